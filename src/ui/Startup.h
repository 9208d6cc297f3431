#pragma once
// The program's six windows: made once at start, in their order, and freed in
// the reverse order at the end. The side windows are handed to the main
// window, which opens them; the About box and the two top-ten dialogs belong
// to it for the window manager.
#include "topten/TopTool.h"

#include <memory>

class QObject;
class TForm1;
class TPBJustOne;
class TScoreFrm;
class TSystem;
class TfrmAbout;
class TfrmEnterTop;
class TfrmMain;
class TfrmTop10;

class TWindows {
public:
    enum class TSideWindowsAt {
        Once,           // with the main window
        AfterFirstPaint // after the main window's first paint, or before the first input event
    };

    // Starts decoding the background, reads the pictures and installs the
    // fonts, then makes the main window, the About box, the two top-ten
    // dialogs, the scoring help and the empty window; the main window and the
    // About box read the given system. The application object must exist,
    // named "Pentolo". Start-up shows the main window sooner by making the
    // five others after its first paint; they are still made before any input
    // is handled (and never, in a test that does not show the main window).
    // Guard, if given, is the single-instance guard start-up made first; the
    // main window takes it over. TopTen, if given, is the top-ten list to
    // play with; by default it is the one beside the program.
    explicit TWindows(const TSystem& System, TSideWindowsAt When = TSideWindowsAt::Once,
                      TPBJustOne* Guard = nullptr, std::unique_ptr<TTopTenList> TopTen = {});
    ~TWindows();
    TWindows(const TWindows&) = delete;
    TWindows& operator=(const TWindows&) = delete;

    // Makes the five side windows unless they exist.
    void MakeSideWindows();

    // Made first and freed last: every window that shows it holds it.
    std::unique_ptr<TTopTenList> TopTen;
    std::unique_ptr<TfrmMain> Main;
    std::unique_ptr<TfrmAbout> About;
    std::unique_ptr<TfrmEnterTop> EnterTop;
    std::unique_ptr<TfrmTop10> Top10;
    std::unique_ptr<TScoreFrm> Score;
    std::unique_ptr<TForm1> Form1;

private:
    const TSystem& FSystem;
    std::unique_ptr<QObject> FTrigger; // watches for the moment to make them
};
