#include "ui/Startup.h"

#include "platform/Fonts.h"
#include "platform/System.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit1.h"

#include <QGuiApplication>

TWindows::TWindows() : TWindows(TSystem::Real()) {}

TWindows::TWindows(const TSystem& System) {
    // The program ends when the main window closes, never because the last
    // shown window did: with the main window hidden by Boss, closing the help
    // page would otherwise end the game.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    Main = std::make_unique<TfrmMain>(System);
    About = std::make_unique<TfrmAbout>(Main.get(), System);
    EnterTop = std::make_unique<TfrmEnterTop>(Main.get());
    Top10 = std::make_unique<TfrmTop10>(Main.get());
    Score = std::make_unique<TScoreFrm>(Main.get());
    Form1 = std::make_unique<TForm1>();
    Main->SetSideWindows({About.get(), EnterTop.get(), Top10.get(), Score.get()});
}

TWindows::~TWindows() {
    Form1.reset();
    Score.reset();
    Top10.reset();
    EnterTop.reset();
    About.reset();
    Main.reset();
}
