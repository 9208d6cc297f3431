#pragma once
// The program's six windows: made once at start, in their order, and freed in
// the reverse order at the end. The side windows are handed to the main
// window, which opens them, and belong to it for the window manager.
#include <memory>

class TForm1;
class TScoreFrm;
class TSystem;
class TfrmAbout;
class TfrmEnterTop;
class TfrmMain;
class TfrmTop10;

class TWindows {
public:
    // Installs the fonts, then makes the main window, the About box, the two
    // top-ten dialogs, the scoring help and the empty window, all reading the
    // given system. The application object must exist, named "Pentolo".
    explicit TWindows(const TSystem& System);
    TWindows();
    ~TWindows();
    TWindows(const TWindows&) = delete;
    TWindows& operator=(const TWindows&) = delete;

    std::unique_ptr<TfrmMain> Main;
    std::unique_ptr<TfrmAbout> About;
    std::unique_ptr<TfrmEnterTop> EnterTop;
    std::unique_ptr<TfrmTop10> Top10;
    std::unique_ptr<TScoreFrm> Score;
    std::unique_ptr<TForm1> Form1;
};
