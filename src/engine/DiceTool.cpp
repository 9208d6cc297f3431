/*
 * Blanks, holds and throws the dice, drawing the faces from one 32-bit state that each draw
 * advances.
 */
#include "engine/DiceTool.h"

#include "engine/Translate.h"

const char* HoldMark(const TDiceSlot& Slot) {
    return Slot.Held ? QT_TRANSLATE_NOOP("TfrmMain", "Hold") : "";
}

void ResetDice(TDiceRow& Dice) {
    for (int i = 1; i <= DiceCount; ++i) {
        Dice[i].Value = BlankFace;
        SetHold(Dice[i], false);
    }
}

void ShowDice(TDiceRow& Dice, bool Visible) {
    Dice.Visible = Visible;
}

void SetHold(TDiceSlot& Slot, bool Held) {
    Slot.Held = Held;
}

void ToggleHold(TDiceSlot& Slot) {
    SetHold(Slot, !Slot.Held);
}

uint32_t TRandomGenerator::Random(uint32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    // The high half of the 64-bit product scales the state to 0..n-1: with n 6, a state of
    // 0x80000000 gives 3, thrown as a 4.
    return static_cast<uint32_t>((uint64_t{RandSeed} * n) >> 32);
}

void ThrowDice(TDiceRow& Dice, TRandomGenerator& Generator) {
    for (int i = 1; i <= DiceCount; ++i)
        if (!Dice[i].Held) Dice[i].Value = static_cast<uint16_t>(Generator.Random(Faces) + 1);
}
