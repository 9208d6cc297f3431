#include "ui/SideWindows.h"

#include "topten/Entertop.h"
#include "topten/Top10.h"
#include "ui/About.h"
#include "ui/Score.h"

TSideWindows::TSideWindows(const TSystem& System, TTopTenList& TopTen)
    : FSystem(System), FTopTen(TopTen) {}

// Freed in the reverse of the order the program has always made them in (About,
// registration, list, help), whatever order a player opened them in.
TSideWindows::~TSideWindows() {
    FScore.reset();
    FTop10.reset();
    FEnterTop.reset();
    FAbout.reset();
}

TfrmAbout& TSideWindows::About() {
    // FOwner is handed over only at the making, so SetOwner has to come before the first request
    // for a window.
    if (!FAbout) FAbout = std::make_unique<TfrmAbout>(FOwner, FSystem);
    return *FAbout;
}

TfrmEnterTop& TSideWindows::EnterTop() {
    if (!FEnterTop) FEnterTop = std::make_unique<TfrmEnterTop>(FTopTen, FOwner);
    return *FEnterTop;
}

TfrmTop10& TSideWindows::Top10() {
    if (!FTop10) FTop10 = std::make_unique<TfrmTop10>(FTopTen, FOwner);
    return *FTop10;
}

TScoreFrm& TSideWindows::Score() {
    if (!FScore) FScore = std::make_unique<TScoreFrm>(FOwner);
    return *FScore;
}
