#pragma once
// The score sheet's cells 0..13, laid out by hand for its 113 x 273 box: split
// at x 56, row lines every 38 pixels, each cell 2 pixels inside its lines and
// 52 x 35 (273 div 7 less 4). The window tests check the sheet against it, and
// the desktop tests (tests/desktop/board.py) read it from here, so that the
// hand-worked table stands once.
#include <QRect>

inline constexpr int SheetCellCount = 14;

inline QRect SheetCell(int c) {
    static const QRect cells[SheetCellCount] = {
        {2, 2, 52, 35},    {2, 40, 52, 35},   {2, 78, 52, 35},   {2, 116, 52, 35},
        {2, 154, 52, 35},  {2, 192, 52, 35},  {2, 230, 52, 35},  {58, 2, 52, 35},
        {58, 40, 52, 35},  {58, 78, 52, 35},  {58, 116, 52, 35}, {58, 154, 52, 35},
        {58, 192, 52, 35}, {58, 230, 52, 35},
    };
    return cells[c];
}
