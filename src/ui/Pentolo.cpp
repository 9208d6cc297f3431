// Start-up: the application's title, the six windows in their order, then
// the message loop. The program reads no command line: not even Qt is
// handed the arguments.
#include "components/PBJustOne.h"
#include "platform/Fonts.h"
#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "ui/About.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit1.h"

#include <QApplication>

int main() {
    static char name[] = "pentolo";
    static char* args[] = {name, nullptr};
    int count = 1;
    QApplication::setApplicationName("Pentolo");
    QApplication app(count, args);
    InstallFontSubstitutes();

    frmMain = new TfrmMain;
    frmAbout = new TfrmAbout;
    frmEnterTop = new TfrmEnterTop;
    frmTop10 = new TfrmTop10;
    ScoreFrm = new TScoreFrm;
    Form1 = new TForm1;

    // A second instance has handed over to the first one and ends as soon
    // as the loop starts, without showing anything.
    if (!frmMain->PBJustOne1->IsSecondInstance()) frmMain->show();
    const int result = app.exec();

    delete Form1;
    delete ScoreFrm;
    delete frmTop10;
    delete frmEnterTop;
    delete frmAbout;
    delete frmMain;
    return result;
}
