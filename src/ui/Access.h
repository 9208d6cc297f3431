#pragma once
// The main window as a screen reader meets it. Its dice and sheet are painted,
// so Qt cannot tell what they show: these interfaces say it. The main window
// is a frame named by its title, each die a check box named by its place
// and face and checked while held, the hold marks under the dice are left out
// (the dice's state says the same), and the sheet a table.
#include "engine/Arrays.h"
#include "engine/DorpTool.h"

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
// without moving the reader's focus. Each text is built here alone.
// After a throw: the five faces, the held ones marked, and the throws left; after
// the last, where the focus is.
void TellThrow(QWidget* Window, const TGame& Game);
// After die Die's hold was toggled: the die, its face, held or released.
void TellHold(QWidget* Window, const TGame& Game, int Die);
// After Category was entered: the category and its score, the points, and the
// bonus once the upper section is complete; at the game's end, that it is over.
void TellEntry(QWidget* Window, const TGame& Game, int Category);

// Each category button's description: what it would score with the throw on the
// table, or the score entered in it, before its rule. After every drawing of the
// sheet.
void DescribeCategories(const TGame& Game, const TArray<TBitBtn*, 1, CategoryCount>& Buttons);
