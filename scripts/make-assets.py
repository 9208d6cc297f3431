#!/usr/bin/env python3
"""Draws every picture Pentolo shows and writes them into assets/.

The button pictures and icons are small 16-colour pixel art written out as
XPM; the main window's background is rendered here pixel by pixel and handed
to ImageMagick (`convert`) for the title lettering and the JPEG encoding.
Run from anywhere: python3 scripts/make-assets.py
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

# The 16 classic VGA colours, one letter each. '.' (olive) is the button
# pictures' background, which the buttons draw transparent; ' ' is "None".
PALETTE = {
    "k": (0, 0, 0),
    "m": (128, 0, 0),
    "G": (0, 128, 0),
    ".": (128, 128, 0),
    "n": (0, 0, 128),
    "p": (128, 0, 128),
    "t": (0, 128, 128),
    "g": (128, 128, 128),
    "s": (192, 192, 192),
    "r": (255, 0, 0),
    "L": (0, 255, 0),
    "y": (255, 255, 0),
    "b": (0, 0, 255),
    "f": (255, 0, 255),
    "c": (0, 255, 255),
    "w": (255, 255, 255),
    " ": None,
}


class Pic:
    """A small picture as a grid of palette letters."""

    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def art(self, rows, x=0, y=0, skip="_"):
        """Pastes ASCII art; `skip` letters leave the picture as it is."""
        for dy, row in enumerate(rows):
            for dx, c in enumerate(row):
                if c != skip:
                    self.put(x + dx, y + dy, c)

    def shape(self, inside, body, edge):
        """Fills the pixels for which inside(x, y) holds, outlining them."""
        cells = {(x, y) for y in range(self.h) for x in range(self.w) if inside(x, y)}
        for x, y in cells:
            rim = any((x + dx, y + dy) not in cells for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            self.put(x, y, edge if rim else body)

    def xpm(self, name):
        used = sorted({c for row in self.px for c in row}, key=lambda c: " .kmGnptgsrLybfcw".index(c))
        assert len(used) <= 17 and set(used) <= set(PALETTE), (name, used)
        lines = ["/* XPM */", "static char *%s[] = {" % name, '"%d %d %d 1",' % (self.w, self.h, len(used))]
        for c in used:
            rgb = PALETTE[c]
            lines.append('"%s c %s",' % (c, "None" if rgb is None else "#%02X%02X%02X" % rgb))
        rows = ['"%s"' % "".join(row) for row in self.px]
        lines.append(",\n".join(rows))
        lines.append("};")
        return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- dice

# Pip places on a face, in units of (low, middle, high) per axis.
PIPS = {
    0: [],
    1: [(1, 1)],
    2: [(2, 0), (0, 2)],
    3: [(2, 0), (1, 1), (0, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
}

# For an outer die size: pip size and the offsets (from the die's corner) of
# the low, middle and high pip rows.
DIE_GRID = {
    6: (1, (2, 2, 3)),  # too small for a middle pip; used for 1..4 only
    7: (1, (2, 3, 4)),
    8: (2, (2, 3, 4)),
    9: (1, (2, 4, 6)),
    11: (1, (3, 5, 7)),
    17: (3, (3, 7, 11)),
}


def die(pic, x, y, size, value, face="w", pip="k", edge="k", grid=None):
    """A die face seen straight on, rounded by leaving its corner pixels."""
    ps, offs = grid or DIE_GRID[size]
    s = size - 1
    pic.fill(x + 1, y, x + s - 1, y + s, edge)
    pic.fill(x, y + 1, x + s, y + s - 1, edge)
    pic.fill(x + 1, y + 1, x + s - 1, y + s - 1, face)
    for gx, gy in PIPS[value]:
        pic.fill(x + offs[gx], y + offs[gy], x + offs[gx] + ps - 1, y + offs[gy] + ps - 1, pip)


def button_die(value):
    """The big die of the upper-section buttons: an olive ring, a black border,
    a white face and black pips, with a soft grey shadow to the lower right."""
    p = Pic(20, 20, ".")
    p.fill(3, 3, 18, 18, "g")  # shadow; the die covers most of it
    p.put(18, 3, ".")
    p.put(3, 18, ".")
    p.put(18, 18, ".")
    die(p, 1, 1, 17, value)
    return p
