#include "engine/DiceTool.h"

#include <chrono>

void ResetDice(TDiceRow& Dice) {
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i].Die->SetValue(0);
        SetHold(Dice[i], false);
    }
}

void ShowDice(TDiceRow& Dice, bool Visible) {
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i].Die->SetVisible(Visible);
        Dice[i].HoldMark->SetVisible(Visible);
    }
}

void SetHold(TDiceSlot& Slot, bool Held) {
    Slot.Held = Held;
    Slot.HoldMark->SetText(Held ? "Hold" : "");
}

void ToggleHold(TDiceSlot& Slot) {
    SetHold(Slot, !Slot.Held);
}

uint32_t RandSeed = 0;

uint32_t MillisecondsOfDayUtc() {
    using namespace std::chrono;
    const auto now = time_point_cast<milliseconds>(system_clock::now());
    const auto sinceMidnight = now - floor<days>(now);
    return static_cast<uint32_t>(sinceMidnight.count());
}

uint32_t (*RandomClock)() = MillisecondsOfDayUtc;

uint32_t RandomizeFromClock() {
    RandSeed = RandomClock();
    return RandSeed;
}

uint32_t RandomBelow(uint32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    return static_cast<uint32_t>((uint64_t{RandSeed} * n) >> 32);
}
