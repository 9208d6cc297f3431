#include "ui/BossTool.h"

#include "platform/system/CodePage.h"
#include "platform/window/WindowManager.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The caption is kept as the window system hands it to a single-byte buffer
// of 256 characters read with a limit of 255, the terminating null included:
// at most 254 characters survive (docs/deliberate.md).
constexpr std::size_t CaptionLimit = 255;
char SavedCaption[256] = {};
QIcon SavedIcon;
// Guarded, so that a window destroyed while disguised ends the disguise
// instead of leaving a dangling handle behind.
QPointer<QWidget> DisguisedWindow;

} // namespace

void BossOn(QWidget* Window, const QString& Caption, const QIcon& Icon) {
    if (BossActive()) return;
    const std::string caption = ToAnsi(WindowCaption(Window));
    const std::size_t n = std::min(caption.size(), CaptionLimit - 1);
    std::memcpy(SavedCaption, caption.data(), n);
    SavedCaption[n] = '\0';
    SavedIcon = WindowClassIcon(Window);
    SetWindowCaption(Window, Caption);
    if (!Icon.isNull()) SetWindowClassIcon(Window, Icon);
    DisguisedWindow = Window;
}

void BossOff() {
    if (!BossActive()) return;
    SetWindowCaption(DisguisedWindow, FromAnsi(SavedCaption));
    SetWindowClassIcon(DisguisedWindow, SavedIcon);
    DisguisedWindow = nullptr;
}

bool BossActive() {
    return !DisguisedWindow.isNull();
}
