#include "ui/Startup.h"

#include "platform/Fonts.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit1.h"

#include <QGuiApplication>

void CreateWindows() {
    // The program ends when the main window closes, never because the last
    // shown window did: with the main window hidden by Boss, closing the help
    // page would otherwise end the game.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    frmMain = new TfrmMain;
    frmAbout = new TfrmAbout;
    frmEnterTop = new TfrmEnterTop;
    frmTop10 = new TfrmTop10;
    ScoreFrm = new TScoreFrm;
    Form1 = new TForm1;
}

void FreeWindows() {
    delete Form1;
    delete ScoreFrm;
    delete frmTop10;
    delete frmEnterTop;
    delete frmAbout;
    delete frmMain;
    Form1 = nullptr;
    ScoreFrm = nullptr;
    frmTop10 = nullptr;
    frmEnterTop = nullptr;
    frmAbout = nullptr;
}
