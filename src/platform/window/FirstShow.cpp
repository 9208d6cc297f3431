/*
 * Waits for a control's first Show event with an event filter, which then runs the work and goes
 * away.
 */
#include "platform/window/FirstShow.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

class TFirstShowHook : public QObject {
public:
    // The control owns the hook, so one never shown still frees it.
    TFirstShowHook(QWidget* control, std::function<void()> work)
        : QObject(control), FWork(std::move(work)) {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Unhooked before the work runs, so showing again cannot repeat it.
            watched->removeEventFilter(this);
            const auto work = std::move(FWork);
            deleteLater();
            work();
        }
        return false;
    }

private:
    std::function<void()> FWork;
};

} // namespace

void WhenFirstShown(QWidget* control, std::function<void()> Work) {
    new TFirstShowHook(control, std::move(Work));
}
