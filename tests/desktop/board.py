"""What the main window shows, read from its pixels: the dice's faces, their hold marks and
what each cell of the score sheet holds, for tests that check another way of reading the game
against the screen. Places are the toolkit's (desktopkit.MAIN), at scale 1."""
import pathlib
import re

from desktopkit import MAIN, wait_for

# The pips of each face on the 3 x 3 grid, numbered row by row.
FACES = {frozenset(): 0, frozenset({4}): 1, frozenset({0, 8}): 2, frozenset({0, 4, 8}): 3,
         frozenset({0, 2, 6, 8}): 4, frozenset({0, 2, 4, 6, 8}): 5,
         frozenset({0, 2, 3, 5, 6, 8}): 6}
# The sheet's cells 0..13 inside PaintBox1 as (left, top, width, height), from the table the
# window tests use (tests/support/SheetCells.h), which is worked out by hand.
_CELLS_TABLE = (pathlib.Path(__file__).resolve().parents[1] / "support" / "SheetCells.h").read_text()
SHEET_CELLS = [tuple(map(int, m)) for m in
               re.findall(r"\{(\d+), (\d+), (\d+), (\d+)\}", _CELLS_TABLE)]
assert len(SHEET_CELLS) == 14, SHEET_CELLS
CELL_COLOURS = (("black", (0, 0, 0)), ("grey", (128, 128, 128)), ("green", (0, 128, 0)),
                ("red", (255, 0, 0)))


class Board:
    """One look at the main window win."""

    def __init__(self, display, win):
        self.shot = display.shot(win)

    def face(self, die):
        """The face of die 1..5: 0 for a blank face, None when the die is not shown."""
        left, top, _, _ = MAIN[f"Dice{die}"]
        if self.shot.at(left + 1, top + 1) != (255, 255, 255):
            return None
        # At the die's size of 32 the pips are 8 pixels across, 9 apart, from 3 in.
        pips = frozenset(c for c in range(9)
                         if self.shot.at(left + 7 + 9 * (c % 3), top + 7 + 9 * (c // 3))
                         == (0, 0, 0))
        return FACES.get(pips, -1)

    def held(self, die):
        """Whether the hold mark under die 1..5 shows: dark writing on the green panel."""
        left, top, w, h = MAIN[f"Label{die}"]
        return any(sum(self.shot.at(left + i, top + j)) < 100 for j in range(h) for i in range(w))

    def cell(self, c):
        """What sheet cell 0..13 holds: "black" (an entered score or the bonus), "grey" (what a
        category would score), "green" or "red" (the upper margin), or "" (blank)."""
        sheet = MAIN["PaintBox1"]
        x, y, w, h = SHEET_CELLS[c]
        left, top = sheet.x + x, sheet.y + y
        for name, colour in CELL_COLOURS:
            if sum(self.shot.at(left + i, top + j) == colour
                   for j in range(h) for i in range(w)) >= 3:
                return name
        return ""

    def seen(self):
        """Everything it reads, to compare two looks."""
        return ([self.face(i) for i in range(1, 6)], [self.held(i) for i in range(1, 6)],
                [self.cell(c) for c in range(len(SHEET_CELLS))])


def settled_board(display, win, until=lambda b: True):
    """The main window once two looks agree and show what the test waits for (until), or the
    last look, for the check to fail on."""
    last = [None, None]

    def read():
        b = Board(display, win)
        seen = b.seen()
        same = seen == last[0]
        last[:] = [seen, b]
        return b if same and until(b) else None
    try:
        return wait_for("the window's pixels", read)
    except AssertionError:
        return last[1]


def cell_of(category):
    """The sheet cell of category 1..13."""
    return category - 1 if category <= 6 else category
