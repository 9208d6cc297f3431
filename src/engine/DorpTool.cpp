/*
 * Holds the table of the thirteen categories and the two calculations built on it. CalcPotentials
 * turns a throw's faces into points for each category, whether or not it is already used;
 * CalcTotals turns a sheet of entered scores into total, bonus, margin and rating. Both overwrite
 * what the caller hands in and keep no state. Both read Best from the table, so a change there
 * alters scores as well as ratings.
 */
#include "engine/DorpTool.h"

#include "engine/Translate.h"

// The texts stand exactly as the game has always shown them, odd spacing and all
// ("2's-  Always"): docs/deliberate.md.
namespace {
// Rows stand in the order of TCategoryNo, since a row's place gives its number. Best is also the
// score paid for Full, 4 in a row, Straight and Pentolo!; elsewhere it is only the ceiling: five
// dice of the face for 1..6 (Four: 5 * 4 = 20), five sixes, 30, for Tris, Poker and Chance.
const TCategory CategoryTable[] = {
    {QT_TRANSLATE_NOOP("TfrmMain", "One"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all 1's - Always available"),
     "",
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all 1's - Always available"),
     5,
     QT_TRANSLATE_NOOP3("TfrmMain", "One", "spoken"),
     {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("TfrmMain", "Two"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all 2's@Always available"),
     "",
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all 2's-  Always available"),
     10,
     QT_TRANSLATE_NOOP3("TfrmMain", "Two", "spoken"),
     {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("TfrmMain", "Three"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all 3's@Always available"),
     "",
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all 3's - Always available"),
     15,
     QT_TRANSLATE_NOOP3("TfrmMain", "Three", "spoken"),
     {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("TfrmMain", "Four"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all 4's@Always available"),
     "",
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all 4's - Always available"),
     20,
     QT_TRANSLATE_NOOP3("TfrmMain", "Four", "spoken"),
     {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("TfrmMain", "Five"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all 5's@Always available"),
     "",
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all 5's - Always available"),
     25,
     QT_TRANSLATE_NOOP3("TfrmMain", "Five", "spoken"),
     {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("TfrmMain", "Six"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all 6's@Always available"),
     "",
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all 6's - Always available"),
     30,
     QT_TRANSLATE_NOOP3("TfrmMain", "Six", "spoken"),
     {nullptr, nullptr}},
    {QT_TRANSLATE_NOOP("TfrmMain", "Tris"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all dice, \r\nAt least three dice must be equal"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Tris"),
     QT_TRANSLATE_NOOP("TScoreFrm",
                       "Score: sum of all dice, \r\nAt least three dice must be equal"),
     30, QT_TRANSLATE_NOOP3("TfrmMain", "Tris", "spoken"),
     QT_TRANSLATE_NOOP3("TScoreFrm", "Tris", "spoken")},
    {QT_TRANSLATE_NOOP("TfrmMain", "Poker"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all dice\r\nAt least four dice must be equal"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Poker"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all dice\r\nAt least four dice must be equal"),
     30, QT_TRANSLATE_NOOP3("TfrmMain", "Poker", "spoken"),
     QT_TRANSLATE_NOOP3("TScoreFrm", "Poker", "spoken")},
    {QT_TRANSLATE_NOOP("TfrmMain", "Full"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: 25@You must have a tris and a deuce to use this"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Full House"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: 25 - You must have a tris \r\nand a deuce to use this"),
     25, QT_TRANSLATE_NOOP3("TfrmMain", "Full", "spoken"),
     QT_TRANSLATE_NOOP3("TScoreFrm", "Full House", "spoken")},
    {QT_TRANSLATE_NOOP("TfrmMain", "4 in a row"),
     QT_TRANSLATE_NOOP("TfrmMain",
                       "Score: 30@Must have a small straight (i.e. four dice in a row)"),
     QT_TRANSLATE_NOOP("TScoreFrm", "4 in a Row"),
     QT_TRANSLATE_NOOP("TScoreFrm",
                       "Score: 30 - Must have a small \r\nstraight (i.e. four dice in a row)"),
     30, QT_TRANSLATE_NOOP3("TfrmMain", "4 in a row", "spoken"),
     QT_TRANSLATE_NOOP3("TScoreFrm", "4 in a Row", "spoken")},
    {QT_TRANSLATE_NOOP("TfrmMain", "Straight"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: 40@Must have a full straight (i.e. 12345 or 23456)"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Straight"),
     QT_TRANSLATE_NOOP("TScoreFrm",
                       "Score: 40 - Must have a full \r\nstraight (i.e. 12345 or 23456)"),
     40, QT_TRANSLATE_NOOP3("TfrmMain", "Straight", "spoken"),
     QT_TRANSLATE_NOOP3("TScoreFrm", "Straight", "spoken")},
    {QT_TRANSLATE_NOOP("TfrmMain", "Pentolo!"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: 50@All dice must be the same"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Pentolo!"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: 50 - All dice must \r\nbe the same"), 50,
     QT_TRANSLATE_NOOP3("TfrmMain", "Pentolo!", "spoken"),
     QT_TRANSLATE_NOOP3("TScoreFrm", "Pentolo!", "spoken")},
    {QT_TRANSLATE_NOOP("TfrmMain", "Chance"),
     QT_TRANSLATE_NOOP("TfrmMain", "Score: sum of all dice@Always available"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Chance"),
     QT_TRANSLATE_NOOP("TScoreFrm", "Score: sum of all dice \r\n- Always available"), 30,
     QT_TRANSLATE_NOOP3("TfrmMain", "Chance", "spoken"),
     QT_TRANSLATE_NOOP3("TScoreFrm", "Chance", "spoken")},
};
} // namespace

// Shifts the 0-based rows to categories 1..13: row 0, One, becomes Categories[1]. The compiler
// checks the number of rows, not their order.
const TArray<TCategory, 1, CategoryCount> Categories = MakeArray<1, CategoryCount>(CategoryTable);

void CalcPotentials(TScoreArray& Potentials, std::span<const uint16_t> Dice) {
    Potentials.Fill(0);

    // Summed in a pass of its own, because Poker takes the full sum at the fourth equal die, when
    // a fifth die may still be to come.
    uint16_t Sum = 0;
    for (uint16_t d : Dice) Sum = static_cast<uint16_t>(Sum + d);
    Potentials[Chance] = Sum;

    // Faces outside 1..6 cannot come from a thrown die; they are skipped
    // rather than written outside the upper categories.
    int ThreeFace = 0;
    // Bit d-1 stands for face d, so a repeated face does not disturb the straights: 2, 3, 4, 5, 5
    // gives 0x1E.
    uint16_t Mask = 0;
    for (uint16_t d : Dice) {
        if (d < 1 || d > 6) continue;
        Potentials[d] += d;
        // The running sum of face d doubles as a count, reaching 3 * d exactly at the third such
        // die: 4, 4, 4 goes 4, 8, 12. Among five dice at most one face gets there.
        if (Potentials[d] == 3 * d) ThreeFace = d;
        if (Potentials[d] == 4 * d) Potentials[Poker] = Sum;
        if (Potentials[d] == 5 * d) Potentials[FiveOfAKind] = Categories[FiveOfAKind].Best;
        Mask = static_cast<uint16_t>(Mask | (1u << (d - 1)));
    }

    if (ThreeFace != 0) {
        Potentials[Tris] = Sum;
        // The pair must be of another face: 3, 3, 3, 5, 5 leaves Potentials[5] at 10, twice 5.
        // Five equal dice count as a full house too, scoring 25 here besides their 50.
        for (int f = 1; f <= 6; ++f)
            if ((Potentials[f] == 2 * f && f != ThreeFace) || Potentials[FiveOfAKind] != 0)
                Potentials[FullHouse] = Categories[FullHouse].Best;
    }

    auto has = [Mask](uint16_t bits) { return (Mask & bits) == bits; };
    // The masks are the runs 1..4, 2..5 and 3..6. A full straight contains one of them, so it
    // scores 30 here as well.
    if (has(0x0F) || has(0x1E) || has(0x3C))
        Potentials[SmallStraight] = Categories[SmallStraight].Best;
    if (has(0x1F) || has(0x3E)) Potentials[Straight] = Categories[Straight].Best;
}

void CalcTotals(const TScoreArray& Scores, TSheetTotals& Totals) {
    Totals = {};

    uint16_t Best = 0;
    int UpperFilled = 0;
    for (int c = 1; c <= CategoryCount; ++c) {
        if (Scores[c] < 0) continue;
        // A category entered with 0 still adds its best points, and so lowers the rating.
        Best = static_cast<uint16_t>(Best + Categories[c].Best);
        if (c <= UpperCount) ++UpperFilled;
    }
    // The bonus counts in the best points once the upper section is complete, won or
    // not (docs/deliberate.md).
    if (UpperFilled == UpperCount) Best = static_cast<uint16_t>(Best + BonusPoints);

    // Par is three dice of each face: 16 in Four gives +4, 2 in Two gives -4. With all six
    // entered, a margin of 0 means 63 points and earns the bonus.
    for (int c = 1; c <= UpperCount; ++c)
        if (Scores[c] >= 0) Totals.UpperMargin += Scores[c] - 3 * c;

    if (Totals.UpperMargin >= 0 && UpperFilled == UpperCount) Totals.Bonus = BonusPoints;

    // 16 bits, wrapping, as a score is wide in the top-ten file (docs/deliberate.md).
    for (int c = 1; c <= CategoryCount; ++c)
        if (Scores[c] >= 0)
            Totals.Total = static_cast<uint16_t>(Totals.Total + static_cast<uint32_t>(Scores[c]));
    Totals.Total = static_cast<uint16_t>(Totals.Total + Totals.Bonus);

    // With no category entered Best is 0 and cannot be divided by. Otherwise the rating is a
    // percentage rounded down: 2 in One and 8 in Two give 10 * 100 / 15 = 66.
    if (Best == 0)
        Totals.Rating = 0;
    else
        Totals.Rating = static_cast<uint16_t>((uint32_t{Totals.Total} * 100u) / Best);
}
