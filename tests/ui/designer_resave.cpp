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
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDesignerComponents::initializeResources();
    // The editor's objects belong to the application, its widgets to this function, so
    // that all of them go before the program ends.
    QDesignerFormEditorInterface* core = QDesignerComponents::createFormEditor(&app);
    const std::unique_ptr<QDesignerWidgetBoxInterface> box(
        QDesignerComponents::createWidgetBox(core, nullptr));
    core->setWidgetBox(box.get());
    QDesignerComponents::createTaskMenu(core, &app);
    QDesignerComponents::initializePlugins(core);
    new QDesignerIntegration(core, &app);
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const std::unique_ptr<QDesignerFormWindowInterface> form(
            core->formWindowManager()->createFormWindow(nullptr));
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
