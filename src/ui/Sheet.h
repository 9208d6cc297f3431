#pragma once
// The score sheet: the grid between the two columns of category buttons, one
// cell beside each button and one more for the upper section's bonus. It holds
// no game of its own: it draws what a game holds and keeps what it drew, which
// the screen reader's table (SheetAccess) reads, since its cells are painted.
#include "engine/Arrays.h"
#include "engine/DorpTool.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class TGame;
class TPaintBox;

// A category's full name in the program's language, as a screen reader says it.
QString SpokenName(int Category);

// How the sheet shows the open categories.
enum class TSheetMode : uint16_t {
    Potentials = 0, // what each would score with the throw, in grey
    Blank = 1,      // nothing
};

// What one category's cell shows.
struct TSheetRow {
    int Category = 0;       // 1..13
    int32_t Cell = 0;       // where it is drawn, 0..13
    QString Name;           // the category's full name, as a screen reader says it
    QString Text;           // the number shown; empty while the cell is blank
    bool Potential = false; // a grey number: what the throw would score, not entered
};

// What the bonus cell shows.
enum class TBonusShows {
    Nothing, // no upper category entered yet: the cell is left as it was
    Margin,  // how far the entered upper categories are from three of each
    Bonus,   // every upper category entered: the bonus won, 35 or 0
};

// Everything the sheet shows, and the figures the window shows beside it.
struct TSheetContent {
    TArray<TSheetRow, 1, CategoryCount> Rows;
    TBonusShows BonusShows = TBonusShows::Nothing;
    QString BonusText; // "+2", "0", "-3" as a margin; "35" or "0" as the bonus
    QColor BonusColour;
    QString Points; // "98"
    QString Rating; // "70%"
};

class TSheet {
public:
    // The grid: two columns of seven cells, numbered down the left column and
    // then down the right one. Categories 1..6 take the left column's first
    // six cells, the bonus its seventh, and categories 7..13 the right column.
    static constexpr int Columns = 2;
    static constexpr int Rows = 7;
    static constexpr int32_t BonusCell = 6;

    static int32_t CellOf(int Category);
    // Cell 0..13 of a sheet of the given size, inside its grid lines.
    static QRect CellRect(int32_t Cell, QSize Sheet);

    // What the sheet shows of a game: entered scores in black, the open
    // categories as Mode says, the bonus cell and the totals of the entered
    // categories alone.
    static TSheetContent Describe(const TGame& Game, TSheetMode Mode);

    // Draws on Box, which the window owns and keeps for as long as the sheet.
    explicit TSheet(TPaintBox& Box);

    // The empty grid: white, blue lines, every cell blank.
    void DrawGrid();
    // Draws every cell as Describe gives it; returns what it drew.
    const TSheetContent& Draw(const TGame& Game, TSheetMode Mode);
    // What the last Draw drew.
    const TSheetContent& Shown() const { return FShown; }

private:
    void DrawCell(int32_t Cell, const QString& Text, const QColor& Colour);

    TPaintBox& FBox;
    TSheetContent FShown;
};
