"""Where the main window's controls are: pixels at 96 dots per inch (scale 1), relative to
the window's top left corner, as the window lays them out."""
from typing import NamedTuple


class Rect(NamedTuple):
    x: int
    y: int
    w: int
    h: int

    def centre(self, scale=1):
        """The middle pixel, in device pixels of a screen at that scale."""
        return (self.x + self.w // 2) * scale, (self.y + self.h // 2) * scale

    def scaled(self, scale):
        return Rect(*(round(v * scale) for v in self))


WINDOW = Rect(0, 0, 570, 470)
WINDOW_SIZE = (WINDOW.w, WINDOW.h)

# The dice panel's sunken edge: its dice and hold marks are placed inside it.
_PANEL = (120 + 2, 336 + 2)

MAIN = {
    "PaintBox1": Rect(160, 48, 113, 273),  # the score sheet
    "lblBonus": Rect(72, 292, 57, 17),
    "GroupBox1": Rect(384, 328, 145, 65),
    "btnNewGame": Rect(431, 48, 98, 33),  # Start
    "btnTop10": Rect(431, 88, 98, 33),
    "btnQuit": Rect(431, 128, 98, 33),
    "btnBoss": Rect(431, 168, 98, 65),
    "HowPlayBtn": Rect(432, 248, 97, 33),
    "btnAbout": Rect(431, 288, 98, 33),
    "btnRoll": Rect(55, 336, 58, 57),
    "Panel1": Rect(120, 336, 257, 57),  # the dice row, green
    "Datelbl1": Rect(360, 424, 150, 16),
}
# Category buttons 1 to 6 down the left column, 7 to 13 down the right.
MAIN.update({f"BitBtn{k}": Rect(56, 48 + 40 * (k - 1), 98, 33) for k in range(1, 7)})
MAIN.update({f"BitBtn{k}": Rect(281, 48 + 40 * (k - 7), 96, 33) for k in range(7, 14)})
# The dice and, under each, its hold mark.
MAIN.update({f"Dice{i}": Rect(_PANEL[0] + left, _PANEL[1] + 5, 32, 32)
             for i, left in enumerate((16, 64, 112, 159, 207), 1)})
MAIN.update({f"Label{i}": Rect(_PANEL[0] + left, _PANEL[1] + 38, 33, 17)
             for i, left in enumerate((16, 64, 112, 160, 208), 1)})

# The About box's OK button, relative to the box.
ABOUT_OK = Rect(113, 172, 89, 33)
ABOUT_SIZE = (344, 216)

# Points the main window paints with its settled background, never black (what an X
# window shows before its program has painted it): the four corners inside its round
# shape and the middle of the title strip.
PAINT_POINTS = [(20, 20), (549, 20), (20, 449), (549, 449), (285, 10)]
SHEET_GREY = "808080"  # the grey of a throw's potentials on the sheet
DICE_PANEL_GREEN = "008000"


def category(k):
    """The button of category k, 1 to 13."""
    return MAIN[f"BitBtn{k}"]


def die(i):
    """Die i of the row, 1 to 5."""
    return MAIN[f"Dice{i}"]
