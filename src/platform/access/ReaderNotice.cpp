/*
 * Gives a window one holder, made with its first text and kept as its child, and passes each text
 * through it to the system's notices. A text for a window not yet active waits in an event filter,
 * also a child of the window, and takes the same path on activation. Both go when the window is
 * destroyed.
 */
#include "platform/access/ReaderNotice.h"

#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace {

// A window's last text and its system's notices, while the window lives.
class TNoticeHolder : public QObject {
public:
    explicit TNoticeHolder(QWidget* window)
        : QObject(window), FSystem(MakeSystemReaderNotices(window)) {
        setObjectName(QStringLiteral("ReaderNotices"));
    }

    QString FLast;
    std::unique_ptr<TSystemReaderNotices> FSystem;
};

// Without Q_OBJECT the class shares QObject's meta-object, so the object name alone picks out the
// holder: no other direct child may bear it.
TNoticeHolder* HolderOf(const QWidget* window) {
    return window ? window->findChild<TNoticeHolder*>(QStringLiteral("ReaderNotices"),
                                                      Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void Tell(QWidget* window, const QString& text, TReaderNews news, const char* topic) {
    if (!window) return;
    TNoticeHolder* holder = HolderOf(window);
    if (!holder) holder = new TNoticeHolder(window);
    // Kept before the hand-over, so LastToldReader gives the text even when no reader listens.
    holder->FLast = text;
    holder->FSystem->Tell(text, news, topic);
}

// Tells once its window becomes active, then goes.
class TTellOnActivation : public QObject {
public:
    TTellOnActivation(QWidget* window, const QString& text, const char* topic)
        : QObject(window), FText(text), FTopic(topic) {
        setObjectName(QStringLiteral("ReaderNoticeWaiting"));
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            // After the activation's own events, which the reader speaks first.
            QTimer::singleShot(
                0, parent(),
                [window = static_cast<QWidget*>(parent()), text = FText, topic = FTopic] {
                    Tell(window, text, TReaderNews::Opening, topic);
                });
            // Deletion waits for the event loop, as this filter is still running; taking the
            // filter off now keeps a second activation from telling the text twice.
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    QString FText;
    // Not copied: the characters must outlive the wait, as a literal's do.
    const char* FTopic;
};

} // namespace

void TellReader(QWidget* Window, const QString& Text, const char* Topic) {
    Tell(Window, Text, TReaderNews::Action, Topic);
}

void TellReaderWhenActive(QWidget* Window, const QString& Text, const char* Topic) {
    if (!Window) return;
    // A newer text replaces the one still waiting; deleting null does nothing.
    delete Window->findChild<TTellOnActivation*>(QStringLiteral("ReaderNoticeWaiting"),
                                                 Qt::FindDirectChildrenOnly);
    if (Window->isActiveWindow())
        Tell(Window, Text, TReaderNews::Opening, Topic);
    else
        new TTellOnActivation(Window, Text, Topic);
}

void DescribeOpeningDialog(QWidget* Window, const QString& Text, const char* Topic) {
    if (!Window) return;
    if (Window->accessibleDescription() != Text) Window->setAccessibleDescription(Text);
    // Where readers say the description themselves, telling it too would repeat it; LastToldReader
    // then stays as it was.
    if (!ReadersSayOpeningDescription()) TellReaderWhenActive(Window, Text, Topic);
}

QString LastToldReader(const QWidget* Window) {
    const TNoticeHolder* holder = HolderOf(Window);
    return holder ? holder->FLast : QString();
}
