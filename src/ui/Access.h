#pragma once
// The main window as a screen reader meets it. Its dice and sheet are painted,
// so Qt cannot tell what they show: these interfaces say it. The main window
// is a frame named by its title, each die a check box named by its place
// and face and checked while held, the hold marks under the dice are left out
// (the dice's state says the same), and the sheet a table.
#include "engine/Arrays.h"
#include "engine/DiceTool.h"
#include "engine/DorpTool.h"

#include <QString>

class QWidget;
class TBitBtn;
class TGame;

// Hands Qt the interfaces above; harmless to call more than once. Call before
// the main window's controls are made, as Qt keeps the first interface it
// finds for a control.
void InstallWindowAccess();

// Leaves a control out of what a reader walks through in its panel: a mark
// whose meaning another control's state already carries.
void HideFromReaders(QWidget* control);

// What the main window tells a screen reader as the game goes on, in Window,
// without moving the reader's focus. Each text is built here alone: the Text
// functions give it, the Tell functions hand it to the reader.

// The entered scores of Game, an open category's negative: what the texts read.
TScoreArray EnteredScores(const TGame& Game);
// The five faces in order, the held ones marked, and the throws left ("4, 4, 1
// held, 6, 3. 2 throws left."); after the last throw, with OnDice, where the
// next key goes.
QString DiceText(const TDiceRow& Dice, int ThrowsLeft, bool OnDice = false);
// After Category was entered into the sheet Entered: the category and its score,
// the points and the rating, then the upper section's margin to par until it is
// complete, the bonus as it completes, and at the game's end that it is over.
QString EntryText(const TScoreArray& Entered, int Category, bool GameOver);
// The sheet on demand: each entered category's score, the upper section's
// subtotal, its margin to par and its distance to the bonus (or the bonus once it
// is complete), the points and the rating.
QString SheetText(const TScoreArray& Entered);
// A Start that abandons a game, with the points the game had.
QString NewGameText(int AbandonedPoints);

// Makes the control that takes Window's focus when Roll gives it up after a
// turn's last throw: it shows nothing, is no Tab stop and takes no click; a
// reader meets it named with the dice, so that the focus on it says them (on
// Windows too: Qt's bridge hands UI Automation the focus change, and Narrator
// and NVDA say the name of what takes the focus).
QWidget* MakeDiceFocus(QWidget* Window);
// Has the dice heard on demand: Roll's description says them before its hint,
// once the turn has a throw, and DiceFocus is named with them.
void DescribeDice(const TGame& Game, QWidget* Roll, QWidget* DiceFocus);

// After a throw; nothing when the focus is on the dice, whose name says it.
void TellThrow(QWidget* Window, const TGame& Game);
// After die Die's hold was toggled: the die, its face, held or released.
void TellHold(QWidget* Window, const TGame& Game, int Die);
void TellEntry(QWidget* Window, const TGame& Game, int Category);
void TellSheet(QWidget* Window, const TGame& Game);
void TellNewGame(QWidget* Window, int AbandonedPoints);

// Each category button's description: what it would score with the throw on the
// table, or the score entered in it, then its rule until the button has had the
// focus once in the game. After every drawing of the sheet.
void DescribeCategories(const TGame& Game, const TArray<TBitBtn*, 1, CategoryCount>& Buttons);
