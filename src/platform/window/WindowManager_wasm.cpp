// The page as the window manager: Qt's WebAssembly platform stacks, moves and
// frames the windows on the page itself. The page has no task bar: its tab
// shows the main window's caption and icon instead.
#include "platform/window/WindowManager.h"

#include <QBuffer>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <emscripten/val.h>

namespace {

using emscripten::val;

// The tab's caption and icon follow the first window shown: the main window.
class TTabNames : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::Show && type != QEvent::WindowTitleChange &&
            type != QEvent::WindowIconChange)
            return false;
        if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!FTabWindow && type == QEvent::Show && w->windowType() == Qt::Window) FTabWindow = w;
        if (w != FTabWindow) return false;
        const QString title =
            w->windowTitle().isEmpty() ? QGuiApplication::applicationName() : w->windowTitle();
        val::global("document").set("title", title.toStdString());
        if (type != QEvent::WindowTitleChange) ShowIcon(w->windowIcon());
        return false;
    }

private:
    static void ShowIcon(const QIcon& icon) {
        if (icon.isNull()) return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        icon.pixmap(QSize(32, 32)).save(&buffer, "PNG");
        const std::string url = "data:image/png;base64," + png.toBase64().toStdString();
        val document = val::global("document");
        val link = document.call<val>("querySelector", std::string("link[rel~='icon']"));
        if (link.isNull()) {
            link = document.call<val>("createElement", std::string("link"));
            link.set("rel", std::string("icon"));
            document["head"].call<void>("appendChild", link);
        }
        link.set("href", url);
    }

    QPointer<QWidget> FTabWindow;
};

} // namespace

Qt::WindowFlags BorderlessWindowFlags() {
    return Qt::Window | Qt::FramelessWindowHint;
}

bool StartSystemMove(QWidget*, QPoint) {
    // Qt's page moves only framed windows by their title: the caller moves this one itself.
    return false;
}

void CancelSystemMove(QWidget*) {}

QMargins FrameExtentsToCome(QWidget*) {
    // Qt draws the frames on the page itself and knows them from the start.
    return {};
}

QPoint ScreenOrigin(QWidget* window) {
    return window->window()->mapToGlobal(QPoint(0, 0));
}

bool WindowsGetIconified() {
    // Nothing on a page takes a minimised window: it stays drawn unless hidden.
    return false;
}

void KeepOldWindowNames() {
    static TTabNames names;
    qApp->installEventFilter(&names);
}

QIcon WindowClassIcon(QWidget* w) {
    return w->windowIcon();
}

void SetWindowClassIcon(QWidget* w, const QIcon& icon) {
    w->setWindowIcon(icon);
}
