#pragma once
// The windows that the main window opens: the About box, the two top-ten
// dialogs and the scoring help. Each is made the first time it is asked for,
// so that a window a player never opens costs nothing, and every later ask
// gets the same window, which keeps its fields (the registration's last name)
// from one showing to the next.
#include <memory>

class QWidget;
class TScoreFrm;
class TSystem;
class TTopTenList;
class TfrmAbout;
class TfrmEnterTop;
class TfrmTop10;

class TSideWindows {
public:
    // The About box reads the system; the top-ten dialogs show and change
    // the list. Both must outlive the holder.
    TSideWindows(const TSystem& System, TTopTenList& TopTen);
    ~TSideWindows();
    TSideWindows(const TSideWindows&) = delete;
    TSideWindows& operator=(const TSideWindows&) = delete;

    // The window the side windows belong to for the window manager: the main
    // window, which names itself as it is made, before it can ask for any.
    void SetOwner(QWidget* Owner) { FOwner = Owner; }

    TfrmAbout& About();
    TfrmEnterTop& EnterTop();
    TfrmTop10& Top10();
    TScoreFrm& Score();

    // Whether any side window has been made yet.
    bool AnyMade() const { return FAbout || FEnterTop || FTop10 || FScore; }

private:
    const TSystem& FSystem;
    TTopTenList& FTopTen;
    QWidget* FOwner = nullptr;
    std::unique_ptr<TfrmAbout> FAbout;
    std::unique_ptr<TfrmEnterTop> FEnterTop;
    std::unique_ptr<TfrmTop10> FTop10;
    std::unique_ptr<TScoreFrm> FScore;
};
