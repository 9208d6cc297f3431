#pragma once
// The dice row: five dice, each with its face and a held flag, and the
// program's one random generator that throws them. What the row looks like
// on screen is the windows' business: the row only says what to show.
#include "engine/Arrays.h"

#include <cstdint>

constexpr int DiceCount = 5;
constexpr uint16_t BlankFace = 0; // a die showing no pips
constexpr uint16_t Faces = 6;

// One die of the row. A held die is skipped by the next throw and keeps its face.
struct TDiceSlot {
    uint16_t Value = BlankFace; // 0 blank, else 1..6
    bool Held = false;
};

// The five dice, 1..5 from left to right, and whether they are on show: from
// the first throw of a turn until the turn ends.
struct TDiceRow {
    TArray<TDiceSlot, 1, DiceCount> Slots;
    bool Visible = false;

    TDiceSlot& operator[](int i) { return Slots[i]; }
    const TDiceSlot& operator[](int i) const { return Slots[i]; }
};

// The text under a die: "Hold" exactly while it is held (English; the main
// window translates it in its context, "TfrmMain").
const char* HoldMark(const TDiceSlot& Slot);

// Every die blank and released; the row stays shown or hidden.
void ResetDice(TDiceRow& Dice);
// Shows or hides the row; faces and holds stay.
void ShowDice(TDiceRow& Dice, bool Visible);
void SetHold(TDiceSlot& Slot, bool Held);
void ToggleHold(TDiceSlot& Slot);

// The generator: a 32-bit linear congruential state, seeded from the time of
// day. Its formula is fixed, so that a seed recorded in the top-ten list
// always gives the same game.
class TRandomGenerator {
public:
    // Seeds with the milliseconds since midnight UTC, 0..86399999.
    void Randomize(uint32_t MillisecondsOfDay) { RandSeed = MillisecondsOfDay; }
    // A draw below n: 0..n-1 (0 when n is 0).
    uint32_t Random(uint32_t n);

    uint32_t RandSeed = 0; // 0 at program start
};

// Throws every die that is not held, left to right, one draw each: a face
// from 1 to 6. Held dice keep their faces and take no draw.
void ThrowDice(TDiceRow& Dice, TRandomGenerator& Generator);
