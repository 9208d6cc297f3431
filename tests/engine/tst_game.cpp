// The game's flow without any window: throws, holds, entries, the end.
// Expected faces are worked out by hand from the generator's formula
// (state := state * 134775813 + 1; draw := state * 6 >> 32), not by the code's
// own draw.
#include "engine/Game.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using TFaces = std::array<uint16_t, DiceCount>;

TFaces Faces(const TGame& game) {
    TFaces f{};
    for (int i = 1; i <= DiceCount; ++i) f[i - 1] = game.Dice()[i].Value;
    return f;
}

class GameFlow : public ::testing::Test {
protected:
    uint32_t TimeOfDay = 0; // midnight: the generator starts from state 0
    TGame Game{[this] { return TimeOfDay; }};
};

TEST_F(GameFlow, BeforeTheFirstStartNothingIsPlayed) {
    EXPECT_FALSE(Game.Playing());
    EXPECT_EQ(Game.RollNo(), 0);
    for (int c = 1; c <= CategoryCount; ++c) {
        EXPECT_EQ(Game.Scores()[c], -1) << c;
        EXPECT_EQ(Game.Potential()[c], -1) << c;
    }
    EXPECT_FALSE(Game.Throw());
    EXPECT_EQ(Game.Enter(1).Result, TGame::TEntryResult::Refused);
    EXPECT_FALSE(Game.Dice().Visible);
}

TEST_F(GameFlow, MustThrowBeforeEntering) {
    Game.Start();
    EXPECT_EQ(Game.RollNo(), 1);
    EXPECT_EQ(Game.Enter(Chance).Result, TGame::TEntryResult::NoThrowYet);
    EXPECT_FALSE(Game.Used(Chance));
    EXPECT_EQ(Game.Scores()[Chance], 0);
    EXPECT_EQ(Game.RollNo(), 1);
    // Hidden dice cannot be held either.
    EXPECT_FALSE(Game.ToggleHold(1));
    EXPECT_FALSE(Game.Dice()[1].Held);
}

// From state 0 the draws are 0 0 5 1 1 | 4 1 0 | 2 2 0 ...
TEST_F(GameFlow, HeldDiceTakeNoDrawAndKeepTheirFaces) {
    Game.Start();
    EXPECT_EQ(Game.Seed(), 0);
    struct Step {
        std::array<bool, DiceCount> Hold; // held before this throw
        TFaces Faces;
        int32_t RollNoAfter;
    };
    const Step steps[] = {
        {{false, false, false, false, false}, {1, 1, 6, 2, 2}, 2},
        {{true, true, false, false, false}, {1, 1, 5, 2, 1}, 3},
        {{true, true, false, false, false}, {1, 1, 3, 3, 1}, 4},
    };
    for (const Step& step : steps) {
        for (int i = 1; i <= DiceCount; ++i) {
            if (Game.Dice()[i].Held != step.Hold[i - 1]) {
                ASSERT_TRUE(Game.ToggleHold(i));
            }
        }
        ASSERT_TRUE(Game.Throw());
        EXPECT_EQ(Faces(Game), step.Faces);
        EXPECT_EQ(Game.RollNo(), step.RollNoAfter);
        EXPECT_TRUE(Game.Dice().Visible);
    }
    // The last throw, 1 1 3 3 1: a full house, a tris, three 1s and two 3s.
    const TScoreArray& p = Game.Potential();
    EXPECT_EQ(p[FullHouse], 25);
    EXPECT_EQ(p[Tris], 9);
    EXPECT_EQ(p[Ones], 3);
    EXPECT_EQ(p[3], 6);
    EXPECT_EQ(p[Chance], 9);
    EXPECT_EQ(p[Poker], 0);
    // The potentials are not entered: the totals count entered categories only.
    EXPECT_EQ(Game.Totals(), TSheetTotals{});
}

TEST_F(GameFlow, AtMostThreeThrowsATurn) {
    Game.Start();
    for (int t = 1; t <= 3; ++t) ASSERT_TRUE(Game.Throw());
    const TFaces third = Faces(Game);
    EXPECT_FALSE(Game.Throw());
    EXPECT_EQ(Game.RollNo(), 4);
    EXPECT_EQ(Faces(Game), third);
    // Holds may still change after the third throw, with no further effect.
    EXPECT_TRUE(Game.ToggleHold(2));
    EXPECT_FALSE(Game.Throw());
    // Throwing with every die held still uses up a throw.
    Game.Start();
    ASSERT_TRUE(Game.Throw());
    for (int i = 1; i <= DiceCount; ++i) Game.ToggleHold(i);
    const TFaces first = Faces(Game);
    ASSERT_TRUE(Game.Throw());
    EXPECT_EQ(Faces(Game), first);
    EXPECT_EQ(Game.RollNo(), 3);
}

TEST_F(GameFlow, EnteringScoresTheLastThrowAndStartsTheNextTurn) {
    Game.Start();
    Game.Throw(); // 1 1 6 2 2
    const TGame::TEntry entry = Game.Enter(Sixes);
    EXPECT_EQ(entry.Result, TGame::TEntryResult::NextTurn);
    EXPECT_TRUE(Game.Used(Sixes));
    EXPECT_EQ(Game.Scores()[Sixes], 6);
    EXPECT_EQ(Game.RollNo(), 1);
    EXPECT_FALSE(Game.Dice().Visible);
    for (int i = 1; i <= DiceCount; ++i) {
        EXPECT_EQ(Game.Dice()[i].Value, BlankFace);
        EXPECT_FALSE(Game.Dice()[i].Held);
    }
    // Six is 12 short of three sixes.
    EXPECT_EQ(Game.Totals().Total, 6);
    EXPECT_EQ(Game.Totals().UpperMargin, -12);
    EXPECT_EQ(Game.Totals().Rating, 20); // 6 of the best 30

    // A used category cannot take a second entry; its potential is its score.
    Game.Throw(); // 5 2 1 3 3
    EXPECT_EQ(Game.Potential()[Sixes], 6);
    EXPECT_EQ(Game.Enter(Sixes).Result, TGame::TEntryResult::Refused);
    EXPECT_EQ(Game.Scores()[Sixes], 6);
    EXPECT_EQ(Game.RollNo(), 2);
    // A category whose rule the throw misses scores 0 and is used up.
    EXPECT_EQ(Game.Enter(FiveOfAKind).Result, TGame::TEntryResult::NextTurn);
    EXPECT_TRUE(Game.Used(FiveOfAKind));
    EXPECT_EQ(Game.Scores()[FiveOfAKind], 0);
}

// Seeded at 03:25:45.678 UTC (12345678 ms): each turn's one throw, entered
// into category 1, 2, ... 13 in turn, scores 1 4 0 0 0 12 0 0 0 0 0 0 13.
TEST_F(GameFlow, ThirteenEntriesEndTheGameWithTotalAndSeed) {
    TimeOfDay = 12345678;
    Game.Start();
    const int32_t expected[] = {1, 4, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 13};
    static_assert(std::size(expected) == CategoryCount);
    TGame::TEntry entry;
    for (int c = 1; c <= CategoryCount; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(Game.Playing());
        ASSERT_TRUE(Game.Throw());
        entry = Game.Enter(c);
        EXPECT_EQ(Game.Scores()[c], expected[c - 1]);
        EXPECT_EQ(entry.Result, c < CategoryCount ? TGame::TEntryResult::NextTurn
                                                  : TGame::TEntryResult::GameOver);
    }
    EXPECT_FALSE(Game.Playing());
    EXPECT_EQ(entry.Total, 30);
    EXPECT_EQ(entry.Seed, 24910); // 12345678 mod 65536
    EXPECT_EQ(Game.Seed(), 24910);
    // The finished game stays on the sheet: every category used, upper short of the bonus.
    EXPECT_EQ(Game.Totals(), (TSheetTotals{30, 0, 8, -46}));
    EXPECT_FALSE(Game.Dice().Visible);
    EXPECT_FALSE(Game.Throw());
    EXPECT_EQ(Game.Enter(Chance).Result, TGame::TEntryResult::Refused);
}

TEST_F(GameFlow, StartAbandonsTheGameInProgress) {
    Game.Start();
    Game.Throw();
    Game.Enter(Chance);
    Game.Throw();
    TimeOfDay = 86399999;
    Game.Start();
    EXPECT_EQ(Game.Seed(), 86399999 & 0xFFFF);
    EXPECT_EQ(Game.RollNo(), 1);
    EXPECT_FALSE(Game.Dice().Visible);
    for (int c = 1; c <= CategoryCount; ++c) {
        EXPECT_FALSE(Game.Used(c)) << c;
        EXPECT_EQ(Game.Scores()[c], 0) << c;
    }
    EXPECT_EQ(Game.Totals(), TSheetTotals{});
    // Start does not clear the potentials of the last throw.
    EXPECT_NE(Game.Potential()[Chance], -1);
}

TEST_F(GameFlow, StartsAtTheSameMillisecondThrowAlike) {
    auto firstThrows = [this] {
        Game.Start();
        Game.Throw();
        TFaces a = Faces(Game);
        Game.ToggleHold(3);
        Game.Throw();
        return std::array<TFaces, 2>{a, Faces(Game)};
    };
    const auto once = firstThrows();
    EXPECT_EQ(firstThrows(), once);
}

} // namespace
