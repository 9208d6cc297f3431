#include "platform/ReaderNotice.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>

namespace {

// Readers fetch a notice's name when they come to its event: texts told one
// after the other go to different notices, so that none overwrites another
// still waiting.
constexpr int NoticeCount = 4;

class TNoticeBar;

// One notice: no object of its own, registered with Qt by its bar.
class TNotice : public QAccessibleInterface {
public:
    explicit TNotice(TNoticeBar* bar) : FBar(bar) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? FText : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

    QString FText;

private:
    TNoticeBar* FBar;
};

// The bar: listed by no window, so that neither a walk through a window nor
// flat review meets it.
class TNoticeBar : public QAccessibleInterface {
public:
    explicit TNoticeBar(QWidget* window) : FWindow(window) {
        for (int i = 0; i < NoticeCount; ++i) {
            FNotices[i] = new TNotice(this);
            FNoticeIds[i] = QAccessible::registerAccessibleInterface(FNotices[i]);
        }
    }
    ~TNoticeBar() override {
        for (QAccessible::Id id : FNoticeIds) QAccessible::deleteAccessibleInterface(id);
    }

    void Tell(const QString& text) {
        FLast = text;
        if (!QAccessible::isActive()) return;
        TNotice* notice = FNotices[FNext];
        FNext = (FNext + 1) % NoticeCount;
        notice->FText = text;
        QAccessibleEvent event(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }

    QString FLast;

    // The interface.
    bool isValid() const override { return !FWindow.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return FWindow ? FWindow->window()->windowHandle() : nullptr;
    }
    // Its parent is the application, not the window: a reader speaks the ancestors a
    // notice has beside its focus, and a dialog would be named again before each text.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < NoticeCount ? FNotices[index] : nullptr;
    }
    int childCount() const override { return NoticeCount; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < NoticeCount; ++i)
            if (FNotices[i] == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> FWindow;
    std::array<TNotice*, NoticeCount> FNotices{};
    std::array<QAccessible::Id, NoticeCount> FNoticeIds{};
    int FNext = 0;
};

bool TNotice::isValid() const {
    return FBar->isValid();
}
QWindow* TNotice::window() const {
    return FBar->window();
}
QAccessibleInterface* TNotice::parent() const {
    return FBar;
}

// Keeps a window's bar registered with Qt while the window lives.
class TNoticeHolder : public QObject {
public:
    explicit TNoticeHolder(QWidget* window) : QObject(window), FBar(new TNoticeBar(window)) {
        setObjectName(QStringLiteral("ReaderNotices"));
        FBarId = QAccessible::registerAccessibleInterface(FBar);
    }
    ~TNoticeHolder() override { QAccessible::deleteAccessibleInterface(FBarId); }

    TNoticeBar* FBar;

private:
    QAccessible::Id FBarId;
};

TNoticeBar* BarOf(const QWidget* window) {
    auto* holder = window ? window->findChild<TNoticeHolder*>(QStringLiteral("ReaderNotices"),
                                                              Qt::FindDirectChildrenOnly)
                          : nullptr;
    return holder ? holder->FBar : nullptr;
}

} // namespace

void TellReader(QWidget* Window, const QString& Text) {
    if (!Window) return;
    TNoticeBar* bar = BarOf(Window);
    if (!bar) bar = (new TNoticeHolder(Window))->FBar;
    bar->Tell(Text);
}

namespace {

// Tells once its window becomes active, then goes.
class TTellOnActivation : public QObject {
public:
    TTellOnActivation(QWidget* window, const QString& text) : QObject(window), FText(text) {
        setObjectName(QStringLiteral("ReaderNoticeWaiting"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            // After the activation's own events, which the reader speaks first.
            QTimer::singleShot(0, parent(),
                               [window = static_cast<QWidget*>(parent()), text = FText] {
                                   TellReader(window, text);
                               });
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    QString FText;
};

} // namespace

void TellReaderWhenActive(QWidget* Window, const QString& Text) {
    if (!Window) return;
    delete Window->findChild<TTellOnActivation*>(QStringLiteral("ReaderNoticeWaiting"),
                                                 Qt::FindDirectChildrenOnly);
    if (Window->isActiveWindow())
        TellReader(Window, Text);
    else
        new TTellOnActivation(Window, Text);
}

QString LastToldReader(const QWidget* Window) {
    const TNoticeBar* bar = BarOf(Window);
    return bar ? bar->FLast : QString();
}
