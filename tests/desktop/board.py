"""What the main window shows, read from the screen's pixels: the dice's faces, their hold
marks and what each cell of the score sheet holds, for tests that check another way of
reading the game against the screen."""
import subprocess

# Places in the window (pixels at scale 1): the dice panel's client area starts at
# 122, 338; die i at its left edge below, 5 pixels down; its hold mark 38 down.
DICE_LEFT = (16, 64, 112, 159, 207)
MARK_LEFT = (16, 64, 112, 160, 208)
PANEL = (122, 338)
# The sheet and its cells: cell c in column c // 7 and row c % 7.
SHEET = (160, 48)
# The pips of each face on the 3 x 3 grid, numbered row by row.
FACES = {frozenset(): 0, frozenset({4}): 1, frozenset({0, 8}): 2, frozenset({0, 4, 8}): 3,
         frozenset({0, 2, 6, 8}): 4, frozenset({0, 2, 4, 6, 8}): 5,
         frozenset({0, 2, 3, 5, 6, 8}): 6}


class Screen:
    """One grab of the whole screen; pixels by window coordinates of the window at (x, y)."""

    def __init__(self, x, y):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, timeout=20, check=True).stdout
        # P6 header: magic, width, height, maximum, each followed by white space.
        fields, at = [], 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            start = at
            while not ppm[at:at + 1].isspace():
                at += 1
            fields.append(ppm[start:at])
        self.width = int(fields[1])
        self.data = ppm[at + 1:]
        self.x, self.y = x, y

    def pixel(self, wx, wy):
        i = ((self.y + wy) * self.width + self.x + wx) * 3
        return tuple(self.data[i:i + 3])

    def count(self, left, top, w, h, colour):
        return sum(self.pixel(left + i, top + j) == colour for j in range(h) for i in range(w))

    def face(self, die):
        """The face of die 1..5: 0 for a blank face, None when the die is not shown."""
        left, top = PANEL[0] + DICE_LEFT[die - 1], PANEL[1] + 5
        if self.pixel(left + 1, top + 1) != (255, 255, 255):
            return None
        # At the die's size of 32 the pips are 8 pixels across, 9 apart, from 3 in.
        pips = frozenset(c for c in range(9)
                         if self.pixel(left + 3 + 9 * (c % 3) + 4, top + 3 + 9 * (c // 3) + 4)
                         == (0, 0, 0))
        return FACES.get(pips, -1)

    def held(self, die):
        """Whether the hold mark under die 1..5 shows: dark writing on the green panel."""
        left, top = PANEL[0] + MARK_LEFT[die - 1], PANEL[1] + 38
        return any(sum(self.pixel(left + i, top + j)) < 100 for j in range(17) for i in range(33))

    def cell(self, c):
        """What sheet cell c holds: "black" (an entered score or the bonus), "grey" (what a
        category would score), "green" or "red" (the upper margin), or "" (blank)."""
        left, top = SHEET[0] + (c // 7) * 56 + 2, SHEET[1] + (c % 7) * 38 + 2
        for name, colour in (("black", (0, 0, 0)), ("grey", (128, 128, 128)),
                             ("green", (0, 128, 0)), ("red", (255, 0, 0))):
            if self.count(left, top, 52, 35, colour) >= 3:
                return name
        return ""


def cell_of(category):
    """The sheet cell of category 1..13."""
    return category - 1 if category <= 6 else category
