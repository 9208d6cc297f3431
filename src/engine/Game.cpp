/*
 * Keeps one game's state and lets a command change it only when the turn allows. A throw turns the
 * dice into potentials; entering copies one potential into the scores and recounts the totals; the
 * step to the next turn then clears the dice or ends the game.
 */
#include "engine/Game.h"

#include <utility>

namespace {

constexpr int32_t Empty = -1;

} // namespace

TGame::TGame(std::function<uint32_t()> Clock) : FClock(std::move(Clock)) {
    FScores.Fill(Empty);
    FPotential.Fill(Empty);
    ResetBoard();
}

void TGame::ResetBoard() {
    ResetDice(FDice);
    ShowDice(FDice, false);
    FPlaying = false;
}

// Asks nothing: a game in progress is abandoned without a word (docs/deliberate.md).
void TGame::Start() {
    FGenerator.Randomize(FClock());
    FSeed = static_cast<uint16_t>(FGenerator.RandSeed & 0xFFFF);
    FUsed.Fill(false);
    FScores.Fill(0);
    FPlaying = true;
    NextTurn();
    UpdateTotals();
}

TGame::TEntry TGame::NextTurn() {
    int used = 0;
    for (int c = 1; c <= CategoryCount; ++c)
        if (FUsed[c]) ++used;

    if (used == CategoryCount) {
        ResetBoard();
        return {TEntryResult::GameOver, FTotals.Total, FSeed};
    }
    ShowDice(FDice, false);
    ResetDice(FDice);
    FRollNo = 1;
    return {TEntryResult::NextTurn};
}

// A throw with every die held still uses up one of the turn's throws (docs/deliberate.md).
bool TGame::Throw() {
    if (!FPlaying || FRollNo > LastThrow) return false;
    ThrowDice(FDice, FGenerator);
    ShowDice(FDice, true);
    ++FRollNo;

    uint16_t values[DiceCount];
    for (int i = 1; i <= DiceCount; ++i) values[i - 1] = FDice[i].Value;
    CalcPotentials(FPotential, values);
    // An entered category keeps showing its score, not this throw's points: a 3 in Ones stays 3.
    for (int c = 1; c <= CategoryCount; ++c)
        if (FUsed[c]) FPotential[c] = FScores[c];
    UpdateTotals();
    return true;
}

bool TGame::ToggleHold(int Die) {
    // The dice come on show only with a throw, so a blank die cannot be held; the next throw would
    // skip it and leave it blank.
    if (Die < 1 || Die > DiceCount || !FDice.Visible) return false;
    ::ToggleHold(FDice[Die]);
    return true;
}

TGame::TEntry TGame::Enter(int Category) {
    if (!FPlaying || Category < 1 || Category > CategoryCount || FUsed[Category]) return {};
    // Until the turn's first throw FPotential still holds points from earlier dice, which must not
    // be entered again.
    if (FRollNo <= 1) return {TEntryResult::NoThrowYet};
    FScores[Category] = FPotential[Category];
    FUsed[Category] = true;
    // Must come before NextTurn, which hands out FTotals.Total as the final score when the last
    // category is used.
    UpdateTotals();
    return NextTurn();
}

int TGame::UpperEntered() const {
    int entered = 0;
    for (int c = 1; c <= UpperCount; ++c)
        if (FUsed[c]) ++entered;
    return entered;
}

bool TGame::UpperDone() const {
    return UpperEntered() == UpperCount;
}

bool TGame::UpperStarted() const {
    return UpperEntered() > 0;
}

// The totals count the entered categories alone: an open category is empty
// whatever its potential.
void TGame::UpdateTotals() {
    TScoreArray entered;
    for (int c = 1; c <= CategoryCount; ++c) entered[c] = FUsed[c] ? FScores[c] : Empty;
    CalcTotals(entered, FTotals);
}
