#pragma once
// The game in progress: its state and the player's commands on it. Each
// command changes the state and says what happened; the main window then shows
// what the game holds. Thirteen turns of up to three throws, each turn ended by
// entering the last throw into one open category.
#include "engine/DiceTool.h"
#include "engine/DorpTool.h"

#include <cstdint>
#include <functional>

class TGame {
public:
    // What entering a category did.
    enum class TEntryResult {
        Refused,    // no game, or the category is already used: nothing changed
        NoThrowYet, // the turn has no throw yet: nothing changed, the player is told
        NextTurn,   // entered; the next turn begins
        GameOver,   // entered the thirteenth category; the game is over
    };
    struct TEntry {
        TEntryResult Result = TEntryResult::Refused;
        // At the game's end: the final total and the game's seed.
        uint16_t Total = 0;
        uint16_t Seed = 0;
    };

    // A turn has this many throws.
    static constexpr int32_t LastThrow = 3;

    // Clock gives the milliseconds since midnight UTC that seed each new game.
    explicit TGame(std::function<uint32_t()> Clock);

    // Begins a new game, abandoning one in progress: every category open, the
    // sheet empty, a new seed, and the first turn before its first throw.
    void Start();
    // Throws the dice that are not held. Refused (false) without a game or
    // after the turn's third throw.
    bool Throw();
    // Holds or releases die 1..5. Refused (false) while the dice are not on show.
    bool ToggleHold(int Die);
    // Enters the turn's last throw into category 1..13.
    TEntry Enter(int Category);

    const TDiceRow& Dice() const { return FDice; }
    // Entered scores; meaningful where Used. -1 everywhere until the first Start.
    const TScoreArray& Scores() const { return FScores; }
    // After each throw: what each open category would score, and the entered
    // score of each used one. -1 everywhere until the first throw of the first
    // game; a new game keeps the last game's until its first throw.
    const TScoreArray& Potential() const { return FPotential; }
    bool Used(int Category) const { return FUsed[Category]; }
    // The totals of the entered categories alone.
    const TSheetTotals& Totals() const { return FTotals; }
    // The low 16 bits of the generator's seed at the last Start.
    uint16_t Seed() const { return FSeed; }
    // The number of the next throw in the turn: 1 before the first, 4 after the third.
    int32_t RollNo() const { return FRollNo; }
    bool Playing() const { return FPlaying; }
    // Whether every upper category has been entered (the bonus is then settled).
    bool UpperDone() const;
    // Whether any upper category has been entered.
    bool UpperStarted() const;

private:
    void ResetBoard();
    // Starts the next turn, or ends the game when every category is used.
    TEntry NextTurn();
    void UpdateTotals();
    // How many of the upper categories are entered.
    int UpperEntered() const;

    std::function<uint32_t()> FClock;
    TRandomGenerator FGenerator;

    TDiceRow FDice;
    TScoreArray FScores;
    TScoreArray FPotential;
    TArray<bool, 1, CategoryCount> FUsed;
    TSheetTotals FTotals;
    uint16_t FSeed = 0;
    int32_t FRollNo = 0;
    bool FPlaying = false;
};
