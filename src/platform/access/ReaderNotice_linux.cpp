// Qt 6.4 has no live region a reader follows, and a reader speaks no change of an object
// that lacks its focus; what Orca does speak is a notification that shows. So each window
// that tells something gets a status bar, seen only by readers and listed under the
// application rather than in the window, holding a few notification objects: telling sets
// the next one's name to the text and shows it. Inside a status bar the reader speaks the
// text alone, with no role, and its focus stays where it was.
#include "platform/access/AccessibleLeaf.h"
#include "platform/access/ReaderNotice.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <array>

namespace {

// Readers fetch a notice's name when they come to its event: texts told one
// after the other go to different notices, so that none overwrites another
// still waiting.
constexpr int NoticeCount = 4;

class TNoticeBar;

// One notice: no object of its own, registered with Qt by its bar.
class TNotice : public TAccessibleLeaf {
public:
    explicit TNotice(TNoticeBar* bar) : FBar(bar) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? FText : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }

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
        if (!QAccessible::isActive()) return;
        TNotice* notice = FNotices[FNext];
        FNext = (FNext + 1) % NoticeCount;
        notice->FText = text;
        QAccessibleEvent event(notice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }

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

// Keeps a window's bar registered with Qt while the window lives. Orca speaks a
// notification's text as it is, whatever the news or its topic.
class TLinuxNotices : public TSystemReaderNotices {
public:
    explicit TLinuxNotices(QWidget* window) : FBar(new TNoticeBar(window)) {
        FBarId = QAccessible::registerAccessibleInterface(FBar);
    }
    ~TLinuxNotices() override { QAccessible::deleteAccessibleInterface(FBarId); }

    void Tell(const QString& Text, TReaderNews, const char*) override { FBar->Tell(Text); }

private:
    TNoticeBar* FBar;
    QAccessible::Id FBarId;
};

} // namespace

std::unique_ptr<TSystemReaderNotices> MakeSystemReaderNotices(QWidget* Window) {
    return std::make_unique<TLinuxNotices>(Window);
}

// Orca says an opening dialog's description after its name, before its focused control.
bool ReadersSayOpeningDescription() {
    return true;
}
