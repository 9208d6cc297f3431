#pragma once
// The dice row: five dice, each with a held flag and a "Hold" mark, and the
// program's one random generator that throws them.
//
// The row works over two small interfaces instead of concrete widgets, so that
// the rules and the generator stay free of any window library; the die face
// control and the hold label of the main window implement them.
#include "engine/Arrays.h"

#include <cstdint>
#include <string>

constexpr int DiceCount = 5;

// What the dice row needs of a die control.
class IDie {
public:
    virtual ~IDie() = default;
    virtual uint16_t Value() const = 0;
    virtual void SetValue(uint16_t v) = 0; // 0..6 stored; above 6 ignored
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void Roll() = 0; // one draw of the generator
};

// What the dice row needs of the label under a die.
class IHoldMark {
public:
    virtual ~IHoldMark() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetVisible(bool visible) = 0;
};

struct TDiceSlot {
    IDie* Die = nullptr; // not owned
    bool Held = false;
    IHoldMark* HoldMark = nullptr; // not owned
};

using TDiceRow = TArray<TDiceSlot, 1, DiceCount>;

void ResetDice(TDiceRow& Dice);
void ShowDice(TDiceRow& Dice, bool Visible);
void SetHold(TDiceSlot& Slot, bool Held);
void ToggleHold(TDiceSlot& Slot);

// --- The random generator ---------------------------------------------------

// The generator's state: 0 at program start.
extern uint32_t RandSeed;

// Milliseconds since midnight UTC of the current time of day, 0..86399999.
uint32_t MillisecondsOfDayUtc();

// Where seeding reads the clock; tests put a fixed time of day here.
extern uint32_t (*RandomClock)();

// Seeds the generator from RandomClock and returns the new state.
uint32_t RandomizeFromClock();

// A draw below n: 0..n-1 (0 when n is 0).
uint32_t RandomBelow(uint32_t n);
