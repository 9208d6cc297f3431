// Writes each form it is handed back as Qt Designer saves it: the form loaded
// into Designer's own form editor and its contents written out, as File >
// Save does, with no plugins of ours (a newcomer's Designer has none).
#include <QApplication>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerWidgetBoxInterface>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDesignerComponents::initializeResources();
    QDesignerFormEditorInterface* core = QDesignerComponents::createFormEditor(nullptr);
    core->setWidgetBox(QDesignerComponents::createWidgetBox(core, nullptr));
    QDesignerComponents::createTaskMenu(core, nullptr);
    QDesignerComponents::initializePlugins(core);
    new QDesignerIntegration(core, nullptr);
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QDesignerFormWindowInterface* form = core->formWindowManager()->createFormWindow(nullptr);
        form->setFileName(path);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly) || !form->setContents(&in)) {
            std::fprintf(stderr, "%s: Designer cannot read it\n", argv[i]);
            return 2;
        }
        in.close();
        const QByteArray saved = form->contents().toUtf8();
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(saved) != saved.size()) {
            std::fprintf(stderr, "%s: cannot write it\n", argv[i]);
            return 3;
        }
    }
    return 0;
}
