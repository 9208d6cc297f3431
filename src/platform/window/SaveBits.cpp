/*
 * One event filter shared by all registered windows notes the frame rectangle and time of each
 * hide, and a query unites the rectangles still young enough.
 */
#include "platform/window/SaveBits.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QRect>
#include <QWidget>

namespace {

// Where save-bits windows were when they were hidden, and when.
class TSaveBits : public QObject {
public:
    static TSaveBits& Instance() {
        static TSaveBits instance;
        return instance;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            Forget();
            // The cast holds because SetSaveBits installs this filter on widgets only.
            FGone.append({static_cast<QWidget*>(watched)->frameGeometry(), Clock()});
        }
        // False lets the window still handle its own hide event.
        return false;
    }

    QRegion Recent() {
        Forget();
        QRegion r;
        for (const auto& gone : FGone) r += gone.Rect;
        return r;
    }

private:
    struct TGone {
        QRect Rect;
        qint64 At;
    };
    static constexpr qint64 RecentMs = 1000;

    qint64 Clock() const { return FClock.elapsed(); }
    void Forget() {
        // With hides also pruning, the list stays short without queries. A hide at 5000 still
        // counts at 6000 and is dropped at 6001.
        FGone.removeIf([this](const TGone& gone) { return Clock() - gone.At > RecentMs; });
    }

    TSaveBits() { FClock.start(); }
    QElapsedTimer FClock;
    QList<TGone> FGone;
};

} // namespace

void SetSaveBits(QWidget* window) {
    window->installEventFilter(&TSaveBits::Instance());
}

QRegion RecentlyUncoveredBySaveBits() {
    return TSaveBits::Instance().Recent();
}
