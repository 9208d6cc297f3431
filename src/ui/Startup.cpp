#include "ui/Startup.h"

#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/System.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

// Makes the side windows once the main window has painted for the first
// time (on the next turn of the loop, after the picture has gone to the
// screen), or at once when an input event reaches any object first, so
// that no handler ever runs without them.
class TSideWindowsTrigger : public QObject {
public:
    TSideWindowsTrigger(TWindows& Windows, QWidget* Main) : FWindows(Windows), FMain(Main) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->isInputEvent()) {
            FWindows.MakeSideWindows(); // deletes this trigger
            return false;
        }
        // The window's own paint or, where its picture covers it whole, that of
        // the first control painted in it.
        if (event->type() == QEvent::Paint && !FPainted && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == FMain) {
            FPainted = true;
            QTimer::singleShot(0, this, [this] { FWindows.MakeSideWindows(); });
        }
        return false;
    }

private:
    TWindows& FWindows;
    QWidget* FMain;
    bool FPainted = false;
};

} // namespace

TWindows::TWindows(const TSystem& System, TSideWindowsAt When, TPBJustOne* Guard,
                   std::unique_ptr<TTopTenList> TopTenList)
    : TopTen(std::move(TopTenList)), FSystem(System) {
    if (!TopTen) TopTen = std::make_unique<TTopTenList>(TopTenPath(System.ExePath().toStdString()));
    // The program ends when the main window closes, never because the last
    // shown window did: with the main window hidden by Boss, closing the help
    // page would otherwise end the game.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The background decodes on a thread, and the button pictures are read
    // here, while fontconfig still reads its configuration on its own.
    TfrmMain::PrefetchBackground();
    PreloadPictures(QStringLiteral(":/assets"));
    InstallFontSubstitutes();
    Main = std::make_unique<TfrmMain>(System, *TopTen, Guard);
    if (When == TSideWindowsAt::Once)
        MakeSideWindows();
    else
        FTrigger = std::make_unique<TSideWindowsTrigger>(*this, Main.get());
}

void TWindows::MakeSideWindows() {
    if (About) return;
    // Called from the trigger's own filter or timer: it goes when control
    // is back in the loop.
    if (FTrigger) {
        qApp->removeEventFilter(FTrigger.get());
        FTrigger.release()->deleteLater();
    }
    About = std::make_unique<TfrmAbout>(Main.get(), FSystem);
    EnterTop = std::make_unique<TfrmEnterTop>(*TopTen, Main.get());
    Top10 = std::make_unique<TfrmTop10>(*TopTen, Main.get());
    Score = std::make_unique<TScoreFrm>(Main.get());
    Form1 = std::make_unique<TForm1>();
    Main->SetSideWindows({About.get(), EnterTop.get(), Top10.get(), Score.get()});
}

// Freed in the reverse order of their making: the members' own order.
TWindows::~TWindows() = default;
