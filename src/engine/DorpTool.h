#pragma once
// The thirteen scoring categories, what a throw would score in each, and the
// totals of a score sheet.
#include "engine/Arrays.h"

#include <cstdint>
#include <span>

constexpr int CategoryCount = 13;
constexpr int UpperCount = 6; // categories 1..6 earn the bonus
constexpr int BonusPoints = 35;

// Category numbers, in the order of the score sheet; 1..6 count their face.
enum TCategoryNo : int {
    Ones = 1,
    Sixes = 6,
    Tris = 7,
    Poker = 8,
    FullHouse = 9,
    SmallStraight = 10,
    Straight = 11,
    FiveOfAKind = 12,
    Chance = 13,
};
static_assert(Chance == CategoryCount, "the last category is Chance");

// Scores by category; a negative value marks an empty category.
using TScoreArray = TArray<int32_t, 1, CategoryCount>;

// Everything the program says of a category, and its best possible score.
// The texts are English; the windows translate the caption and the hint in
// the main window's context ("TfrmMain"), the help page's name and rule in
// the help page's ("TScoreFrm").
struct TCategory {
    const char* Caption;  // its button's caption
    const char* Hint;     // its button's hint; "@" is a line break when shown
    const char* HelpName; // its name on the scoring help page (none for 1..6: a die)
    const char* HelpText; // its rule there; "\r\n" breaks the line
    int32_t Best;
    // Its full name, where a screen reader says it (the buttons' captions are
    // cut to their room): the caption's words in English, told apart from the
    // caption by the note "spoken" in the main window's context.
    struct TSpoken {
        const char* Text;
        const char* Note;
    } Spoken;
    // The same for the help page's name, in the help page's context (none for
    // 1..6, which the page names by their captions).
    TSpoken HelpSpoken;
};

extern const TArray<TCategory, 1, CategoryCount> Categories;

struct TSheetTotals {
    uint16_t Total = 0;
    uint16_t Bonus = 0;
    uint16_t Rating = 0;
    int32_t UpperMargin = 0;
    bool operator==(const TSheetTotals&) const = default;
};

// What each category would score with the given faces (each 1..6).
void CalcPotentials(TScoreArray& Potentials, std::span<const uint16_t> Dice);

// Total, bonus, rating and upper margin of a sheet; negative scores are empty.
void CalcTotals(const TScoreArray& Scores, TSheetTotals& Totals);
