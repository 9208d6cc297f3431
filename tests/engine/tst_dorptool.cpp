/*
 * Checks how a throw is scored in each category and how a score sheet is totalled. Potentials runs
 * CalcPotentials on a throw, and AsList turns the result, which counts from 1, into a list from 0
 * that compares in one go. Throws worked out in a table are followed by all possible ones, checked
 * against rules written separately here. Sheet builds partly filled sheets for CalcTotals, with -1
 * for an empty category.
 */
#include "engine/DorpTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

TScoreArray Potentials(std::vector<uint16_t> dice) {
    TScoreArray p;
    // -99 is no possible score, so a category that CalcPotentials failed to write shows up in the
    // comparison.
    p.Fill(-99);
    CalcPotentials(p, dice);
    return p;
}

std::array<int32_t, CategoryCount> AsList(const TScoreArray& a) {
    std::array<int32_t, CategoryCount> r{};
    for (int c = 1; c <= CategoryCount; ++c) r[c - 1] = a[c];
    return r;
}

struct PotentialCase {
    std::vector<uint16_t> dice;
    std::array<int32_t, CategoryCount> expected;
};

TEST(CalcPotentials, KnownThrows) {
    // For 2 2 3 3 3 the twos give 4, the threes 9, three equal dice the sum 13, the full house 25
    // and the last category 13 again.
    const PotentialCase cases[] = {
        {{1, 1, 1, 1, 1}, {5, 0, 0, 0, 0, 0, 5, 5, 25, 0, 0, 50, 5}},
        {{5, 5, 5, 5, 5}, {0, 0, 0, 0, 25, 0, 25, 25, 25, 0, 0, 50, 25}},
        {{2, 2, 3, 3, 3}, {0, 4, 9, 0, 0, 0, 13, 0, 25, 0, 0, 0, 13}},
        {{3, 3, 3, 2, 2}, {0, 4, 9, 0, 0, 0, 13, 0, 25, 0, 0, 0, 13}},
        {{6, 6, 6, 6, 2}, {0, 2, 0, 0, 0, 24, 26, 26, 0, 0, 0, 0, 26}},
        {{2, 2, 3, 3, 4}, {0, 4, 6, 4, 0, 0, 0, 0, 0, 0, 0, 0, 14}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15}},
        {{6, 5, 4, 3, 2}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20}},
        {{1, 3, 4, 5, 6}, {1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 19}},
        {{1, 1, 2, 3, 4}, {2, 2, 3, 4, 0, 0, 0, 0, 0, 30, 0, 0, 11}},
        {{1, 2, 3, 5, 6}, {1, 2, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 17}},
    };
    for (const auto& c : cases) EXPECT_EQ(AsList(Potentials(c.dice)), c.expected);
}

// Every one of the 7776 throws against the rules stated by face counts.
TEST(CalcPotentials, AllThrowsMatchRulesByFaceCounts) {
    // The code is read as five digits in base 6, lowest first: 7 gives the dice 2 2 1 1 1.
    for (int code = 0; code < 7776; ++code) {
        std::vector<uint16_t> dice;
        int rest = code;
        for (int i = 0; i < 5; ++i, rest /= 6) dice.push_back(static_cast<uint16_t>(rest % 6 + 1));

        std::array<int, 7> count{};
        int sum = 0;
        for (auto d : dice) ++count[d], sum += d;
        const int most = *std::max_element(count.begin() + 1, count.end());
        const bool hasPair =
            std::any_of(count.begin() + 1, count.end(), [](int n) { return n == 2; });
        auto run = [&](int from, int len) {
            for (int f = from; f < from + len; ++f)
                if (count[f] == 0) return false;
            return true;
        };

        std::array<int32_t, CategoryCount> expected{};
        for (int f = 1; f <= 6; ++f) expected[f - 1] = f * count[f];
        expected[6] = most >= 3 ? sum : 0;
        expected[7] = most >= 4 ? sum : 0;
        // Five equal dice count as a full house too, although no face then occurs exactly twice.
        expected[8] = ((most == 3 && hasPair) || most == 5) ? 25 : 0;
        expected[9] = (run(1, 4) || run(2, 4) || run(3, 4)) ? 30 : 0;
        expected[10] = (run(1, 5) || run(2, 5)) ? 40 : 0;
        expected[11] = most == 5 ? 50 : 0;
        expected[12] = sum;

        ASSERT_EQ(AsList(Potentials(dice)), expected) << "throw code " << code;
    }
}

TEST(CalcPotentials, IgnoresFacesOutsideTheDie) {
    const auto p = Potentials({0, 7, 1, 1, 1});
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ(p[13], 10); // the sum still counts every value given
}

TEST(Categories, CaptionsHintsAndBestScores) {
    EXPECT_STREQ(Categories[1].Hint, "Score: sum of all 1's - Always available");
    EXPECT_STREQ(Categories[7].Hint,
                 "Score: sum of all dice, \r\nAt least three dice must be equal");
    EXPECT_STREQ(Categories[10].Caption, "4 in a row");
    EXPECT_STREQ(Categories[12].Caption, "Pentolo!");
    const int32_t best[] = {5, 10, 15, 20, 25, 30, 30, 30, 25, 30, 40, 50, 30};
    static_assert(std::size(best) == CategoryCount);
    for (int c = 1; c <= CategoryCount; ++c) EXPECT_EQ(Categories[c].Best, best[c - 1]) << c;
}

TScoreArray Sheet(std::initializer_list<std::pair<int, int32_t>> filled) {
    TScoreArray s;
    // Empty is -1 because 0 is a score that can be entered.
    s.Fill(-1);
    for (auto [c, v] : filled) s[c] = v;
    return s;
}

struct TotalsCase {
    const char* name;
    TScoreArray sheet;
    TSheetTotals expected; // Total, Bonus, Rating, UpperMargin
};

TEST(CalcTotals, Sheets) {
    TScoreArray allBest, allZero;
    for (int c = 1; c <= CategoryCount; ++c) allBest[c] = Categories[c].Best, allZero[c] = 0;
    // At par the six upper scores make 63, which is 3 * (1 + ... + 6), and earn 35. The rating
    // then sets 98 against 105 + 35, giving 70; one short, 62 of 140 gives 44. Five upper scores
    // of 75 earn no bonus, as the sixth is still empty.
    const TotalsCase cases[] = {
        {"empty", Sheet({}), {0, 0, 0, 0}},
        {"only 12", Sheet({{12, 50}}), {50, 0, 100, 0}},
        {"only 1 with 4", Sheet({{1, 4}}), {4, 0, 80, 1}},
        {"only 1 with 0", Sheet({{1, 0}}), {0, 0, 0, -3}},
        {"upper at par",
         Sheet({{1, 3}, {2, 6}, {3, 9}, {4, 12}, {5, 15}, {6, 18}}),
         {98, 35, 70, 0}},
        {"upper one short",
         Sheet({{1, 3}, {2, 6}, {3, 9}, {4, 12}, {5, 15}, {6, 17}}),
         {62, 0, 44, -1}},
        {"five upper far above par",
         Sheet({{1, 5}, {2, 10}, {3, 15}, {4, 20}, {5, 25}}),
         {75, 0, 100, 30}},
        {"all best", allBest, {375, 35, 100, 42}},
        {"all zero", allZero, {0, 0, 0, -63}},
    };
    for (const auto& c : cases) {
        // Starts from nonzero fields, so a CalcTotals that added to them or skipped one would
        // fail.
        TSheetTotals t{1, 2, 3, 4};
        CalcTotals(c.sheet, t);
        EXPECT_EQ(t, c.expected) << c.name << ": " << t.Total << " " << t.Bonus << " " << t.Rating
                                 << " " << t.UpperMargin;
    }
}

TEST(CalcTotals, TotalWrapsAtSixteenBits) {
    // 65530 + 10 is 65540, and less 65536 that leaves 4.
    const auto s = Sheet({{13, 65530}, {12, 10}});
    TSheetTotals t;
    CalcTotals(s, t);
    EXPECT_EQ(t.Total, 4);
}

TEST(CalcTotals, AnyNegativeScoreIsEmpty) {
    TSheetTotals t;
    // Only the 12 counts: it is par for category 4 and 60 percent of its best, 20. Had the -7 been
    // added, the total would be 5.
    CalcTotals(Sheet({{3, -7}, {4, 12}}), t);
    EXPECT_EQ(t.Total, 12);
    EXPECT_EQ(t.UpperMargin, 0);
    EXPECT_EQ(t.Rating, 60);
}

} // namespace
