// The dice row and the generator.
#include "engine/DiceTool.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Values 1..5, dice 2 and 4 held, the row shown or hidden.
TDiceRow Arranged(bool visible) {
    // Returned by value, so each pass of a test's loops changes a row of its own.
    TDiceRow row;
    for (int i = 1; i <= DiceCount; ++i) row[i].Value = static_cast<uint16_t>(i);
    SetHold(row[2], true);
    SetHold(row[4], true);
    // One flag serves the whole row; visibility is not kept per die.
    row.Visible = visible;
    return row;
}

TEST(DiceRow, HoldMarkFollowsTheHold) {
    TDiceRow row;
    // The std::string makes this a comparison of text; two character pointers would be compared by
    // address.
    EXPECT_EQ(std::string(HoldMark(row[3])), "");
    SetHold(row[3], true);
    EXPECT_TRUE(row[3].Held);
    EXPECT_EQ(std::string(HoldMark(row[3])), "Hold");
    SetHold(row[3], false);
    EXPECT_FALSE(row[3].Held);
    EXPECT_EQ(std::string(HoldMark(row[3])), "");
}

TEST(DiceRow, ToggleHoldTwiceRestores) {
    TDiceRow row;
    ToggleHold(row[1]);
    EXPECT_TRUE(row[1].Held);
    EXPECT_EQ(std::string(HoldMark(row[1])), "Hold");
    ToggleHold(row[1]);
    EXPECT_FALSE(row[1].Held);
    EXPECT_EQ(std::string(HoldMark(row[1])), "");
    for (int i = 2; i <= DiceCount; ++i) EXPECT_FALSE(row[i].Held) << i;
}

TEST(DiceRow, ResetDiceBlanksAndReleasesButKeepsVisibility) {
    for (bool visible : {true, false}) {
        TDiceRow row = Arranged(visible);
        ResetDice(row);
        EXPECT_EQ(row.Visible, visible);
        for (int i = 1; i <= DiceCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(row[i].Value, BlankFace);
            EXPECT_FALSE(row[i].Held);
        }
    }
}

TEST(DiceRow, ShowDiceChangesOnlyVisibility) {
    for (bool from : {true, false}) {
        // This includes the pairs where from equals to, where ShowDice must leave the row as it
        // was.
        for (bool to : {true, false}) {
            TDiceRow row = Arranged(from);
            ShowDice(row, to);
            EXPECT_EQ(row.Visible, to);
            for (int i = 1; i <= DiceCount; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(row[i].Value, i);
                EXPECT_EQ(row[i].Held, i == 2 || i == 4);
            }
        }
    }
}

// From state 0 the draws below 6 are 0, 0, 5, 1, 1, 4 (worked out by hand in
// DrawsFollowTheKnownSequence below): the faces 1, 1, 6, 2, 2, 5.
TEST(DiceRow, ThrowGivesEachUnheldDieOneDrawLeftToRight) {
    struct Case {
        const char* Name;
        std::array<bool, DiceCount> Held;
        std::array<uint16_t, DiceCount> Faces; // from a row of 3s
        uint32_t StateAfter;
    };
    // In the second case dice 1, 3 and 5 take the draws 0, 0 and 5 and show 1, 1 and 6, while dice
    // 2 and 4 keep their 3s. Three draws leave the third state of the known sequence, 0xDC6DAC1F.
    const Case cases[] = {
        {"none held", {false, false, false, false, false}, {1, 1, 6, 2, 2}, 0x45DE2B0Du},
        {"2 and 4 held", {false, true, false, true, false}, {1, 3, 1, 3, 6}, 0xDC6DAC1Fu},
        {"only 5 thrown", {true, true, true, true, false}, {3, 3, 3, 3, 1}, 0x00000001u},
        {"all held", {true, true, true, true, true}, {3, 3, 3, 3, 3}, 0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TDiceRow row;
        for (int i = 1; i <= DiceCount; ++i) {
            row[i].Value = 3;
            SetHold(row[i], c.Held[i - 1]);
        }
        // A new generator starts from state 0, which the expected faces rely on; one shared by the
        // cases would carry its state over.
        TRandomGenerator generator;
        ThrowDice(row, generator);
        for (int i = 1; i <= DiceCount; ++i) EXPECT_EQ(row[i].Value, c.Faces[i - 1]) << i;
        // The state shows how many draws were taken. With all dice held it is the only sign that
        // none was used up, as the faces stay 3 either way.
        EXPECT_EQ(generator.RandSeed, c.StateAfter);
        for (int i = 1; i <= DiceCount; ++i) EXPECT_EQ(row[i].Held, c.Held[i - 1]) << i;
    }
}

// --- The generator ----------------------------------------------------------

constexpr uint32_t Noonish = 45296789; // 12:34:56.789 UTC

TEST(DiceGenerator, DrawsFollowTheKnownSequence) {
    // Worked out by hand from state 0: the states and the draws below 6.
    struct Step {
        uint32_t State, Draw;
    };
    const Step steps[] = {{0x00000001u, 0}, {0x08088406u, 0}, {0xDC6DAC1Fu, 5},
                          {0x33DC589Cu, 1}, {0x45DE2B0Du, 1}, {0xABF18B42u, 4}};
    // Left unseeded: the first expected state, 1, is 0 * 134775813 + 1.
    TRandomGenerator g;
    for (const Step& s : steps) {
        EXPECT_EQ(g.Random(6), s.Draw);
        EXPECT_EQ(g.RandSeed, s.State);
    }
}

TEST(DiceGenerator, DrawUsesTheUpperHalfOfTheProduct) {
    // From the last millisecond of the day, with ranges at the edges.
    struct Step {
        uint32_t N, State, Draw;
    };
    // For 0xFFFFFFFF the product is state * 2^32 - state, so its upper half is one less than the
    // state. A range of 0 draws 0 but still moves the state on.
    const Step steps[] = {{6, 3106359292u, 4},
                          {1, 4274149357u, 0},
                          {0xFFFFFFFFu, 1451879330u, 1451879329u},
                          {0, 994124331u, 0},
                          {13, 658233048u, 1}};
    TRandomGenerator g;
    g.Random(6); // seeding replaces whatever state the draws had reached
    // The state becomes exactly the number given: 86399999 is 24 * 3600 * 1000 - 1.
    g.Randomize(86399999);
    EXPECT_EQ(g.RandSeed, 86399999u);
    for (const Step& s : steps) {
        EXPECT_EQ(g.Random(s.N), s.Draw) << s.N;
        EXPECT_EQ(g.RandSeed, s.State) << s.N;
    }
}

TEST(DiceGenerator, FacesStayWithinOneToSix) {
    TRandomGenerator g;
    g.Randomize(Noonish);
    std::array<int, 7> seen{};
    for (int i = 0; i < 6000; ++i) {
        const uint32_t face = g.Random(6) + 1;
        ASSERT_GE(face, 1u);
        ASSERT_LE(face, 6u);
        ++seen[face];
    }
    // The fixed seed gives the same 6000 draws on each run, so this cannot fail by chance.
    for (int f = 1; f <= 6; ++f) EXPECT_GT(seen[f], 0) << f;
}

} // namespace
