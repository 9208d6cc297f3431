// The dice row over stand-in dice and hold marks, and the generator.
#include "engine/DiceTool.h"

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <vector>

namespace {

struct FakeDie : IDie {
    uint16_t FValue = 0;
    bool FVisible = true;
    uint16_t Value() const override { return FValue; }
    void SetValue(uint16_t v) override {
        // A value above 6 is dropped and the old one stays. 0 must pass, since the reset test
        // expects it as the blank value.
        if (v <= 6) FValue = v;
    }
    bool Visible() const override { return FVisible; }
    void SetVisible(bool visible) override { FVisible = visible; }
    void Roll() override { SetValue(static_cast<uint16_t>(RandomBelow(6) + 1)); }
};

struct FakeMark : IHoldMark {
    std::string FText;
    bool FVisible = true;
    std::string Text() const override { return FText; }
    void SetText(const std::string& text) override { FText = text; }
    void SetVisible(bool visible) override { FVisible = visible; }
};

class DiceRow : public ::testing::Test {
protected:
    // Row holds pointers into these two arrays, so they must live as long as it does.
    std::array<FakeDie, DiceCount> Dies;
    std::array<FakeMark, DiceCount> Marks;
    TDiceRow Row;

    void SetUp() override {
        // Row counts from 1 and the arrays from 0, so Row[3] works on Dies[2] and Marks[2].
        for (int i = 1; i <= DiceCount; ++i) Row[i] = {&Dies[i - 1], false, &Marks[i - 1]};
    }
    // Values 1..5, dice 2 and 4 held, everything shown or hidden.
    void Arrange(bool visible) {
        for (int i = 1; i <= DiceCount; ++i) {
            Dies[i - 1].FValue = static_cast<uint16_t>(i);
            // Set on the fakes directly, so the starting point of the ShowDice test does not rest
            // on ShowDice itself.
            Dies[i - 1].FVisible = Marks[i - 1].FVisible = visible;
        }
        SetHold(Row[2], true);
        SetHold(Row[4], true);
    }
};

TEST_F(DiceRow, SetHoldWritesTheMark) {
    SetHold(Row[3], true);
    EXPECT_TRUE(Row[3].Held);
    EXPECT_EQ(Marks[2].FText, "Hold");
    SetHold(Row[3], false);
    EXPECT_FALSE(Row[3].Held);
    EXPECT_EQ(Marks[2].FText, "");
}

TEST_F(DiceRow, ToggleHoldTwiceRestores) {
    ToggleHold(Row[1]);
    EXPECT_TRUE(Row[1].Held);
    EXPECT_EQ(Marks[0].FText, "Hold");
    ToggleHold(Row[1]);
    EXPECT_FALSE(Row[1].Held);
    EXPECT_EQ(Marks[0].FText, "");
    for (int i = 2; i <= DiceCount; ++i) EXPECT_FALSE(Row[i].Held) << i;
}

TEST_F(DiceRow, ResetDiceBlanksAndReleasesButKeepsVisibility) {
    // Both starting states are needed: a reset that forced the dice visible or hidden would still
    // pass one of them.
    for (bool visible : {true, false}) {
        Arrange(visible);
        ResetDice(Row);
        for (int i = 1; i <= DiceCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Dies[i - 1].FValue, 0);
            EXPECT_FALSE(Row[i].Held);
            EXPECT_EQ(Marks[i - 1].FText, "");
            EXPECT_EQ(Dies[i - 1].FVisible, visible);
            EXPECT_EQ(Marks[i - 1].FVisible, visible);
        }
    }
}

TEST_F(DiceRow, ShowDiceChangesOnlyVisibility) {
    for (bool from : {true, false}) {
        for (bool to : {true, false}) {
            Arrange(from);
            ShowDice(Row, to);
            for (int i = 1; i <= DiceCount; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(Dies[i - 1].FVisible, to);
                EXPECT_EQ(Marks[i - 1].FVisible, to);
                EXPECT_EQ(Dies[i - 1].FValue, i);
                const bool held = i == 2 || i == 4;
                EXPECT_EQ(Row[i].Held, held);
                EXPECT_EQ(Marks[i - 1].FText, held ? "Hold" : "");
            }
        }
    }
}

// --- The generator ----------------------------------------------------------

class DiceGenerator : public ::testing::Test {
protected:
    // RandomClock and RandSeed are globals, so both are saved as the fixture is built and put back
    // in TearDown, which GoogleTest runs even after a failed ASSERT.
    uint32_t (*SavedClock)() = RandomClock;
    uint32_t SavedSeed = RandSeed;
    void TearDown() override {
        RandomClock = SavedClock;
        RandSeed = SavedSeed;
    }
};

uint32_t Noonish() {
    return 45296789;
} // 12:34:56.789 UTC

TEST_F(DiceGenerator, DrawsFollowTheKnownSequence) {
    // Worked out by hand from state 0: the states and the draws below 6.
    struct Step {
        uint32_t State, Draw;
    };
    // The state becomes state * 134775813 + 1 modulo 2^32, and the draw is the upper half of state
    // * 6. The third state, 3698175007, times 6 is 22189050042, which holds 2^32 five times: draw
    // 5.
    const Step steps[] = {{0x00000001u, 0}, {0x08088406u, 0}, {0xDC6DAC1Fu, 5},
                          {0x33DC589Cu, 1}, {0x45DE2B0Du, 1}, {0xABF18B42u, 4}};
    RandSeed = 0;
    for (const Step& s : steps) {
        EXPECT_EQ(RandomBelow(6), s.Draw);
        EXPECT_EQ(RandSeed, s.State);
    }
}

TEST_F(DiceGenerator, DrawUsesTheUpperHalfOfTheProduct) {
    // From the last millisecond of the day, with ranges at the edges.
    struct Step {
        uint32_t N, State, Draw;
    };
    // Each row starts from the state the row before it left, so their order matters. In the last,
    // 658233048 * 13 / 2^32 is about 1.99, so the draw is 1; a remainder by 13 would give 5.
    const Step steps[] = {{6, 3106359292u, 4},
                          {1, 4274149357u, 0},
                          {0xFFFFFFFFu, 1451879330u, 1451879329u},
                          {0, 994124331u, 0},
                          {13, 658233048u, 1}};
    RandSeed = 86399999;
    for (const Step& s : steps) {
        EXPECT_EQ(RandomBelow(s.N), s.Draw) << s.N;
        EXPECT_EQ(RandSeed, s.State) << s.N;
    }
}

TEST_F(DiceGenerator, SeedingAtTheSameMillisecondRepeatsTheThrows) {
    RandomClock = Noonish;
    // Seeds again on each call, so both runs start from one state. The checks inside are EXPECTs
    // because an ASSERT needs a function returning void.
    auto throws = [] {
        std::vector<uint32_t> v;
        EXPECT_EQ(RandomizeFromClock(), 45296789u);
        EXPECT_EQ(RandSeed, 45296789u);
        for (int i = 0; i < 20; ++i) v.push_back(RandomBelow(6));
        return v;
    };
    const auto first = throws();
    RandomBelow(6); // the state moves on between games
    EXPECT_EQ(throws(), first);
}

TEST_F(DiceGenerator, FacesStayWithinOneToSix) {
    RandomClock = Noonish;
    RandomizeFromClock();
    std::array<int, 7> seen{};
    for (int i = 0; i < 6000; ++i) {
        const uint32_t face = RandomBelow(6) + 1;
        // Checked with ASSERT before the count below, because a face above 6 would index past the
        // end of seen.
        ASSERT_GE(face, 1u);
        ASSERT_LE(face, 6u);
        ++seen[face];
    }
    for (int f = 1; f <= 6; ++f) EXPECT_GT(seen[f], 0) << f;
}

TEST_F(DiceGenerator, ClockIsTheUtcTimeOfDay) {
    const uint32_t ms = MillisecondsOfDayUtc();
    const auto secs = static_cast<long>(std::time(nullptr) % 86400);
    ASSERT_LT(ms, 86400000u);
    // Read a moment apart, the two may differ by a second, also across midnight.
    const long diff = (static_cast<long>(ms / 1000) - secs + 86400) % 86400;
    // secs is read after ms, so it may be one second ahead. With ms / 1000 at 43200 and secs at
    // 43201, diff wraps to 86399; 86399 against 0 at midnight gives 86399 too.
    EXPECT_TRUE(diff <= 1 || diff >= 86399) << ms << " vs " << secs;
}

} // namespace
