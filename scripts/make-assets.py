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
import struct
import subprocess
import sys
import tempfile
import zlib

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
    """A small picture as a grid of palette letters.

    Places and sizes are given in design pixels; `scale` device pixels make
    one design pixel. Boxes cover whole blocks, shapes are decided for each
    device pixel (so curves and diagonals are drawn at the finer grid) with
    outlines one design pixel thick, and pasted art is enlarged by the Scale2x
    rule, which rounds its diagonals instead of repeating its pixels."""

    def __init__(self, w, h, bg, scale=1):
        assert scale in (1, 2)
        self.w, self.h, self.s = w, h, scale
        self.px = [[bg] * (w * scale) for _ in range(h * scale)]

    @staticmethod
    def from_art(rows, bg=".", scale=1):
        p = Pic(len(rows[0]), len(rows), bg, scale)
        p.art(rows)
        return p

    def dev(self, x, y, c):
        if 0 <= x < self.w * self.s and 0 <= y < self.h * self.s:
            self.px[y][x] = c

    def put(self, x, y, c):
        for j in range(self.s):
            for i in range(self.s):
                self.dev(x * self.s + i, y * self.s + j, c)

    def centre(self, X, Y):
        """The design coordinates of device pixel (X, Y): whole numbers at
        scale 1, a quarter pixel either side of them at scale 2."""
        return (X + 0.5) / self.s - 0.5, (Y + 0.5) / self.s - 0.5

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def art(self, rows, x=0, y=0, skip="_"):
        """Pastes ASCII art; `skip` letters leave the picture as it is."""
        if self.s == 1:
            for dy, row in enumerate(rows):
                for dx, c in enumerate(row):
                    if c != skip:
                        self.put(x + dx, y + dy, c)
            return
        at = lambda i, j: rows[j][i] if 0 <= j < len(rows) and 0 <= i < len(rows[j]) else skip
        for dy, row in enumerate(rows):
            for dx, p in enumerate(row):
                a, b, c, d = at(dx, dy - 1), at(dx + 1, dy), at(dx - 1, dy), at(dx, dy + 1)
                quads = (a if c == a and c != d and a != b else p,
                         b if a == b and a != c and b != d else p,
                         c if d == c and d != b and c != a else p,
                         d if b == d and b != a and d != c else p)
                for q, colour in enumerate(quads):
                    if colour != skip:
                        self.dev(2 * (x + dx) + q % 2, 2 * (y + dy) + q // 2, colour)

    def shape(self, inside, body, edge):
        """Fills the pixels for which inside(x, y) holds, outlining them."""
        s = self.s
        cells = {(X, Y) for Y in range(self.h * s) for X in range(self.w * s) if inside(*self.centre(X, Y))}
        for X, Y in cells:
            rim = any((X + dx * k, Y + dy * k) not in cells
                      for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)) for k in range(1, s + 1))
            self.dev(X, Y, edge if rim else body)

    def recolour(self, old, colour_at):
        """Gives each pixel of colour `old` the colour that colour_at(x, y)
        names for its design coordinates."""
        for Y, row in enumerate(self.px):
            for X, c in enumerate(row):
                if c == old:
                    row[X] = colour_at(*self.centre(X, Y))

    def xpm(self, name):
        used = sorted({c for row in self.px for c in row}, key=lambda c: " .kmGnptgsrLybfcw".index(c))
        assert len(used) <= 17 and set(used) <= set(PALETTE), (name, used)
        lines = ["/* XPM */", "static char *%s[] = {" % name,
                 '"%d %d %d 1",' % (self.w * self.s, self.h * self.s, len(used))]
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
    7: (1, (2, 3, 4)),
    9: (1, (2, 4, 6)),
    17: (3, (3, 7, 11)),
}


def die(pic, x, y, size, value, face="w", pip="k", edge="k"):
    """A die face seen straight on, rounded by leaving its corner pixels."""
    ps, offs = DIE_GRID[size]
    s = size - 1
    pic.fill(x + 1, y, x + s - 1, y + s, edge)
    pic.fill(x, y + 1, x + s, y + s - 1, edge)
    pic.fill(x + 1, y + 1, x + s - 1, y + s - 1, face)
    for gx, gy in PIPS[value]:
        pic.fill(x + offs[gx], y + offs[gy], x + offs[gx] + ps - 1, y + offs[gy] + ps - 1, pip)


def button_die(value, scale=1):
    """The big die of the upper-section buttons: an olive ring, a black border,
    a white face and black pips, with a soft grey shadow to the lower right."""
    p = Pic(20, 20, ".", scale)
    p.fill(2, 2, 18, 18, "g")  # shadow; the die covers most of it
    for x, y in ((18, 2), (2, 18), (18, 18)):
        p.put(x, y, ".")
    die(p, 1, 1, 17, value)
    return p


def category_pictures(scale=1):
    """The seven lower-section buttons: what each category asks of the dice."""
    pics = {}

    p = Pic(20, 20, ".", scale)  # Tris: three equal dice
    die(p, 5, 1, 9, 3)
    die(p, 1, 10, 9, 3)
    die(p, 10, 10, 9, 3)
    pics["cat7"] = p

    p = Pic(20, 20, ".", scale)  # Poker: four equal dice
    for x, y in ((1, 1), (10, 1), (1, 10), (10, 10)):
        die(p, x, y, 9, 4)
    pics["cat8"] = p

    p = Pic(20, 20, ".", scale)  # Full: three of one face over two of another
    for x in (0, 6, 12):
        die(p, x + 1, 2, 7, 4)
    for x in (4, 10):
        die(p, x, 11, 7, 2, face="r", pip="w")
    pics["cat9"] = p

    p = Pic(20, 20, ".", scale)  # small straight: 1-2-3-4, each die over the last
    for i in range(4):
        die(p, 1 + 4 * i, 1 + 4 * i, 7, i + 1)
    pics["cat10"] = p

    p = Pic(20, 20, ".", scale)  # straight: 1-2-3-4-5 fanned out in an arch
    for i, (x, y) in enumerate(((0, 12), (3, 6), (6, 1), (10, 6), (13, 12))):
        die(p, x, y, 7, i + 1)
    pics["cat11"] = p

    p = Pic(20, 20, ".", scale)  # Pentolo: five equal dice, four around one
    for x, y in ((0, 0), (13, 0), (0, 13), (13, 13)):
        die(p, x, y, 7, 5)
    die(p, 5, 5, 9, 5, face="r", pip="w")
    pics["cat12"] = p

    pics["cat13"] = button_die(0, scale)  # Chance: any dice at all
    return pics


def disc(cx, cy, r):
    return lambda x, y: (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r


def face(mood, scale=1):
    """A round yellow face: mood +1 smiles, -1 frowns."""
    p = Pic(20, 20, ".", scale)
    p.shape(disc(10, 10, 9.2), "y", "k")
    p.art(["_w", "w_", "w_"], 4, 5)  # shine
    if mood > 0:
        p.fill(6, 6, 7, 8, "k")
        p.fill(12, 6, 13, 8, "k")
        p.art(["k__________k",
               "_k________k_",
               "__kk____kk__",
               "____kkkk____"], 4, 11)
    else:
        p.art(["kk______kk",
               "__k____k__"], 5, 5)
        p.fill(6, 7, 7, 9, "k")
        p.fill(12, 7, 13, 9, "k")
        p.art(["____kkkk____",
               "__kk____kk__",
               "_k________k_"], 4, 13)
    return p


CROWN = [
    "....................",
    ".........kk.........",
    "........kwyk........",
    "........kyyk........",
    ".........kk.........",
    "........kyyk........",
    "..kk...kwyyyk...kk..",
    ".kwyk..kwyyyk..kwyk.",
    ".kyyk.kwyyyyyk.kyyk.",
    "..kk..kyyyyyyk..kk..",
    "..kyk.kyyyyyyk.kyk..",
    "..kwykyyyyyyyykyyk..",
    "..kwyyyyyyyyyyyyyk..",
    "..kyyyyyyyyyyyyyyk..",
    "..kkkkkkkkkkkkkkkk..",
    "..kyrryyybbyyyrryk..",
    "..kyrryyybbyyyrryk..",
    "..kkkkkkkkkkkkkkkk..",
    "....................",
    "....................",
]


def crossed_box(scale=1):
    p = Pic(20, 20, ".", scale)
    p.fill(3, 3, 16, 16, "k")
    p.fill(4, 4, 15, 15, "w")
    p.fill(5, 15, 15, 15, "s")  # a little depth inside the box
    p.fill(15, 5, 15, 15, "s")
    cross = lambda x, y: (0.5 <= x <= 18.5 and 0.5 <= y <= 18.5
                          and (abs(x - y) <= 1 or abs(x + y - 19) <= 1))
    p.shape(cross, "r", "r")
    return p


def light_bulb(scale=1):
    p = Pic(20, 20, ".", scale)
    glass = disc(10, 7.5, 6.8)
    neck = lambda x, y: 11.5 <= y <= 14.5 and 6.5 <= x <= 12.5
    p.shape(lambda x, y: glass(x, y) or neck(x, y), "y", "k")
    p.art(["_ww", "w__", "w__"], 5, 3)  # shine on the glass
    p.art(["gmmg", "g__g", "g__g", "g__g"], 8, 8)  # filament
    p.art(["kkkkkk",
           "ksssgk",
           "kggggk",
           "ksssgk",
           "kggggk",
           "_kkkk_"], 7, 14)
    return p


def cube_die(p, x, y, size, depth, front="w", top="s", side="g", edge="k"):
    """A die seen from the front, a little from above and from the right.
    Returns the inner corner of the front face for the pips."""
    x1, y1 = x, y + depth  # front face's top left corner
    x2, y2 = x1 + size - 1, y1 + size - 1

    # Each face reaches half a pixel beyond the centres of its outermost pixels.
    def where(px, py):
        if x1 - 0.5 <= px <= x2 + 0.5 and y1 - 0.5 <= py <= y2 + 0.5:
            return front
        k = y1 - py  # rows above the front face
        if 0.5 <= k <= depth + 0.5 and x1 + k - 0.5 <= px <= x2 + k + 0.5:
            return top
        k = px - x2  # columns right of the front face
        if 0.5 <= k <= depth + 0.5 and y1 - k - 0.5 <= py <= y2 - k + 0.5:
            return side
        return None

    p.shape(lambda px, py: where(px, py) is not None, "?", edge)
    p.recolour("?", where)
    p.fill(x1, y1, x2, y1, edge)  # the edges between the faces
    p.fill(x2, y1, x2, y2, edge)
    for k in range(depth + 1):
        p.put(x2 + k, y1 - k, edge)
    return x1 + 1, y1 + 1


def roll_die(scale=1):
    p = Pic(20, 20, ".", scale)
    fx, fy = cube_die(p, 1, 1, 14, 4)
    for gx, gy in PIPS[5]:
        p.fill(fx + 2 + 3 * gx, fy + 2 + 3 * gy, fx + 3 + 3 * gx, fy + 3 + 3 * gy, "k")
    p.fill(9, 3, 10, 3, "k")  # one on top
    p.fill(17, 5, 17, 6, "k")  # two on the side
    p.fill(16, 13, 16, 14, "k")
    return p


def command_pictures(scale=1):
    return {
        "start": face(+1, scale),
        "top10": Pic.from_art(CROWN, scale=scale),
        "quit": crossed_box(scale),
        "boss": face(-1, scale),
        "about": light_bulb(scale),
        "roll": roll_die(scale),
    }


def face_pips(p, x, y, value, size, step, colour):
    """Pips of `size` pixels, `step` apart, from (x, y) on."""
    for gx, gy in PIPS[value]:
        px, py = x + step * gx, y + step * gy
        p.fill(px, py, px + size - 1, py + size - 1, colour)


# The program's icon: two dice, a white one behind a red one, drawn as pixel
# art for each small size. Each layout lists the dice (left, top, front size,
# depth, colours of the front, top and side faces) and flat marks (x0, y0, x1,
# y1 inclusive, colour). The 32-pixel layout is also the scalable drawing the
# larger sizes are rendered from.
ICON_LAYOUTS = {
    16: ([(9, 0, 5, 2, "w", "s", "g"), (0, 5, 9, 2, "r", "r", "m")],
         [(11, 4, 11, 4, "k"), (12, 1, 12, 1, "k")]  # too small a face for a three
         + [(2 + 2 * gx, 9 + 2 * gy, 2 + 2 * gx, 9 + 2 * gy, "w") for gx, gy in PIPS[5]]
         + [(4, 6, 5, 6, "w")]),
    24: ([(10, 0, 11, 3, "w", "s", "g"), (0, 8, 12, 3, "r", "r", "m")],
         [(12 + 3 * i, 5 + 3 * i, 13 + 3 * i, 6 + 3 * i, "k") for i in range(3)] + [(15, 1, 16, 1, "k")]
         + [(2 + 3 * gx, 13 + 3 * gy, 3 + 3 * gx, 14 + 3 * gy, "w") for gx, gy in PIPS[5]]
         + [(6, 9, 8, 9, "w")]),
    32: ([(14, 0, 14, 4, "w", "s", "g"), (0, 11, 16, 4, "r", "r", "m")],
         # a three on the white die, running away from the red die; one on its top
         [(15 + 2 + 3 * i, 5 + 2 + 3 * i, 15 + 3 + 3 * i, 5 + 3 + 3 * i, "k") for i in range(3)]
         + [(20, 2, 21, 2, "k")]
         # a five on the red die, pips 2 pixels wide and 4 apart; one on its top
         + [(3 + 4 * gx, 18 + 4 * gy, 4 + 4 * gx, 19 + 4 * gy, "w") for gx, gy in PIPS[5]]
         + [(9, 12, 11, 13, "w")]),
}
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
ICON_ID = "com.example.Pentolo"


def program_icon(n=32, scale=1):
    """The icon as n x n pixel art."""
    p = Pic(n, n, " ", scale)
    dice, marks = ICON_LAYOUTS[n]
    for x, y, size, depth, front, top, side in dice:
        cube_die(p, x, y, size, depth, front=front, top=top, side=side)
    for x0, y0, x1, y1, c in marks:
        p.fill(x0, y0, x1, y1, c)
    return p


def write_png(pic, path):
    """An RGBA PNG of the picture, "None" transparent."""
    raw = b"".join(b"\0" + b"".join(bytes(PALETTE[c] + (255,)) if PALETTE[c] else b"\0\0\0\0"
                                     for c in row) for row in pic.px)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data)))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", pic.w * pic.s, pic.h * pic.s, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def program_icon_svg():
    """The same icon as a drawing on a 32-unit grid: faces and marks cover the
    pixels they cover in the pixel art, and the black edges, one unit wide,
    run through the centres of the edge pixels."""
    hexc = lambda c: "#%02X%02X%02X" % PALETTE[c]
    pt = lambda x, y: "%g,%g" % (x + 0.5, y + 0.5)
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
           '<g stroke="#000000" stroke-width="1" stroke-linejoin="miter">']
    dice, marks = ICON_LAYOUTS[32]
    for x, y, size, depth, front, top, side in dice:
        x1, y1 = x, y + depth
        x2, y2 = x1 + size - 1, y1 + size - 1
        d = depth
        faces = [(front, [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]),
                 (top, [(x1, y1), (x1 + d, y1 - d), (x2 + d, y1 - d), (x2, y1)]),
                 (side, [(x2, y1), (x2 + d, y1 - d), (x2 + d, y2 - d), (x2, y2)])]
        for c, corners in faces:
            out.append('<polygon fill="%s" points="%s"/>' % (hexc(c), " ".join(pt(*v) for v in corners)))
    out.append("</g>")
    for x0, y0, x1, y1, c in marks:
        out.append('<rect fill="%s" x="%d" y="%d" width="%d" height="%d"/>'
                   % (hexc(c), x0, y0, x1 - x0 + 1, y1 - y0 + 1))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def desktop_icons():
    """The icon theme's files: the drawing as "scalable", the small sizes as
    their own pixel art, the larger ones rendered from the drawing."""
    if not shutil.which("rsvg-convert"):
        sys.exit("make-assets: rsvg-convert (librsvg2-bin) is needed for the icon sizes")
    theme = os.path.join(ASSETS, "icons", "hicolor")
    svg = os.path.join(theme, "scalable", "apps", ICON_ID + ".svg")
    os.makedirs(os.path.dirname(svg), exist_ok=True)
    with open(svg, "w", newline="\n") as f:
        f.write(program_icon_svg())
    for n in ICON_SIZES:
        png = os.path.join(theme, "%dx%d" % (n, n), "apps", ICON_ID + ".png")
        os.makedirs(os.path.dirname(png), exist_ok=True)
        if n in ICON_LAYOUTS:
            write_png(program_icon(n), png)
        else:
            subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), "-o", png, svg], check=True)


def windows_icon():
    """The Windows program's icon (pentolo.ico, built into the .exe): the icon
    theme's sizes up to 256 pixels, each stored as its PNG, as Windows reads
    them since Vista."""
    theme = os.path.join(ASSETS, "icons", "hicolor")
    images = []
    for n in ICON_SIZES:
        with open(os.path.join(theme, "%dx%d" % (n, n), "apps", ICON_ID + ".png"), "rb") as f:
            images.append((n, f.read()))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for n, png in images:
        # width and height 0 stand for 256; 32 bits a pixel
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    for _, png in images:
        out += png
    with open(os.path.join(ASSETS, "pentolo.ico"), "wb") as f:
        f.write(out)


DIGITS = {  # 3 x 5 display digits
    "1": ["_L_", "LL_", "_L_", "_L_", "LLL"],
    "2": ["LL_", "__L", "_L_", "L__", "LLL"],
    "3": ["LL_", "__L", "_L_", "__L", "LL_"],
}


def calculator(scale=1):
    """A pocket calculator: silver case, green display, white and coloured keys."""
    p = Pic(32, 32, " ", scale)
    bx0, by0, bx1, by1 = 6, 1, 26, 30
    rim = lambda v, lo, hi: abs(v - lo) < 0.5 or abs(v - hi) < 0.5
    inside = lambda x, y: (bx0 - 0.5 <= x <= bx1 + 0.5 and by0 - 0.5 <= y <= by1 + 0.5
                           and rim(x, bx0, bx1) + rim(y, by0, by1) < 2)
    p.shape(inside, "s", "k")
    p.fill(bx0 + 1, by0 + 1, bx1 - 2, by0 + 1, "w")  # lit from the upper left
    p.fill(bx0 + 1, by0 + 1, bx0 + 1, by1 - 2, "w")
    p.fill(bx0 + 2, by1 - 1, bx1 - 1, by1 - 1, "g")
    p.fill(bx1 - 1, by0 + 2, bx1 - 1, by1 - 1, "g")
    dx0, dy0, dx1, dy1 = 8, 4, 24, 11
    p.fill(dx0, dy0, dx1, dy1, "w")  # sunken display
    p.fill(dx0, dy0, dx1 - 1, dy1 - 1, "g")
    p.fill(dx0 + 1, dy0 + 1, dx1 - 1, dy1 - 1, "G")
    for i, d in enumerate("123"):
        p.art(DIGITS[d], dx1 - 12 + 4 * i, dy0 + 2)
    for j, ky in enumerate((14, 18, 22, 26)):
        for i, kx in enumerate((9, 13, 17, 21)):
            top, shade = ("r", "m") if (i, j) == (3, 0) else ("b", "n") if i == 3 else ("w", "g")
            p.fill(kx, ky, kx + 2, ky + 1, top)
            p.fill(kx, ky + 2, kx + 2, ky + 2, shade)
    return p


CALC16 = [
    "  kkkkkkkkkkkk  ",
    " kwwwwwwwwwwwsk ",
    " kwgggggggggwgk ",
    " kwgGLGLGLLGwgk ",
    " kwgGLGLGGLGwgk ",
    " kwwwwwwwwwwwgk ",
    " kwswwswwsrrsgk ",
    " kwsggsggsmmsgk ",
    " kwssssssssssgk ",
    " kwswwswwsbbsgk ",
    " kwsggsggsnnsgk ",
    " kwssssssssssgk ",
    " kwswwswwsbbsgk ",
    " kwsggsggsnnsgk ",
    " kggggggggggggk ",
    "  kkkkkkkkkkkk  ",
]


# ---------------------------------------------------------------- background

WIN_W, WIN_H = 570, 470  # the main window, which shows the picture stretched
BG_W, BG_H = 600, 467  # the picture itself
CORNER = 20  # radius of the window's rounded corners
TITLE_H = 40  # the title strip, in window pixels
FOOT_Y = 408  # where the bottom strip, under the date label, begins
TITLE = "Pentolo"
TITLE_PX = 36


def title_font():
    """Lobster Two (fonts-lobster), found through fontconfig."""
    try:
        out = subprocess.run(["fc-match", "-f", "%{family}|%{file}", "Lobster Two:style=Bold Italic"],
                             capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        out = ""
    family, _, path = out.partition("|")
    if "Lobster Two" not in family or not os.path.isfile(path):
        sys.exit("make-assets: the font Lobster Two is missing (Debian package fonts-lobster)")
    return path


def title_masks(bg_w, bg_h, scale):
    """Grey masks of the title at the picture's size: the letters, a fattened
    copy for their rim and a blurred, offset copy for their shadow. Drawn at
    the window's proportions (`scale` pixels to a window pixel) and stretched,
    so the window shows them upright."""
    font = title_font()
    text = ["-font", font, "-pointsize", str(TITLE_PX * scale), "-fill", "white", "-gravity", "North"]
    canvas = ["-size", "%dx%d" % (WIN_W * scale, WIN_H * scale), "xc:black"]
    box = subprocess.run(["convert"] + canvas + text + ["-annotate", "+0+0", TITLE, "-trim", "-format", "%@", "info:"],
                         capture_output=True, text=True, check=True).stdout
    ink_h, ink_y = int(box.split("x")[1].split("+")[0]), int(box.split("+")[2])
    top = (TITLE_H * scale - ink_h) // 2 - ink_y  # centre the ink in the strip
    masks = []
    rim = ["-morphology", "Dilate", "Disk:%g" % (1.5 * scale)]
    for shift, extra in ((0, []), (0, rim), (2 * scale, ["-blur", "0x%d" % (2 * scale)])):
        cmd = ["convert"] + canvas + text + ["-annotate", "%+d%+d" % (shift, top + shift), TITLE] + extra
        cmd += ["-resize", "%dx%d!" % (bg_w, bg_h), "-depth", "8", "gray:-"]
        masks.append(subprocess.run(cmd, capture_output=True, check=True).stdout)
    return masks


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def rounded_rect_depth(x, y):
    """How far (x, y) lies inside the window's shape, and the outward normal
    of the nearest edge."""
    qx = abs(x - WIN_W / 2) - (WIN_W / 2 - CORNER)
    qy = abs(y - WIN_H / 2) - (WIN_H / 2 - CORNER)
    sx = 1 if x > WIN_W / 2 else -1
    sy = 1 if y > WIN_H / 2 else -1
    if qx > 0 and qy > 0:
        r = math.hypot(qx, qy)
        return CORNER - r, (sx * qx / r, sy * qy / r)
    if qx > qy:
        return CORNER - qx, (sx, 0)
    return CORNER - qy, (0, sy)


def base_colour(x, y):
    """The frame's colour at window point (x, y), before the rim is lit."""
    if y < TITLE_H:  # glossy blue title strip
        t = y / TITLE_H
        c = mix((74, 102, 156), (22, 36, 72), t)
        if y < TITLE_H * 0.45:
            c = mix(c, (255, 255, 255), 0.16 * (1 - y / (TITLE_H * 0.45)) + 0.06)
        return c
    if y < TITLE_H + 1:
        return (12, 16, 28)  # seam under the title strip
    if y < FOOT_Y:  # dark grey body, softly lit in the middle, darker right under the title
        c = mix((66, 68, 74), (46, 48, 53), (y - TITLE_H) / (FOOT_Y - TITLE_H))
        glow = max(0.0, 1 - math.hypot((x - WIN_W / 2) / 330, (y - 190) / 260))
        c = mix(c, (96, 99, 106), 0.35 * glow * glow)
        return mix(c, (20, 20, 24), max(0.0, 1 - (y - TITLE_H - 1) / 6) * 0.6)
    if y < FOOT_Y + 1:
        return (24, 24, 28)  # seam over the bottom strip
    if y < FOOT_Y + 2:
        return (250, 250, 252)
    return mix((224, 226, 231), (182, 186, 194), (y - FOOT_Y) / (WIN_H - FOOT_Y))


def frame_colour(x, y):
    depth, (nx, ny) = rounded_rect_depth(x, y)
    c = base_colour(x, y)
    if depth < 1.5:  # dark outline along the shape
        return mix((16, 16, 20), c, max(0.0, depth - 0.5))
    if depth < 4.5:  # a rim lit from the upper left
        lit = -(nx + ny) / math.sqrt(2)
        towards = (255, 255, 255) if lit > 0 else (0, 0, 0)
        return mix(c, towards, abs(lit) * 0.45 * min(1.0, 4.5 - depth))
    return c


def ornament(x, y):
    """Coverage of the gold rules that flank the title, each ending at the
    title in a small diamond."""
    cy = TITLE_H / 2 + 0.5
    best = 0.0
    for inner, outer in ((222, 132), (WIN_W - 222, WIN_W - 132)):
        diamond = 3.2 - (abs(x - inner) + abs(y - cy))
        best = max(best, min(1.0, max(0.0, diamond)))
        lo, hi = sorted((inner, outer))
        if lo <= x <= hi:
            fade = 1 - abs(x - inner) / abs(outer - inner)
            line = max(0.0, 1 - abs(y - cy) / 0.9)
            best = max(best, line * min(1.0, 1.6 * fade))
    return best


BAYER = [[(v + 0.5) / 16 for v in row] for row in ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))]


def background(jpeg_path, tmp, scale=1):
    """The picture at 600 x 467, which the window stretches to its size; with
    scale 2, at twice the window's size, which a screen of twice the density
    shows as it is."""
    bg_w, bg_h = (BG_W, BG_H) if scale == 1 else (WIN_W * scale, WIN_H * scale)
    letters, rim, shadow = title_masks(bg_w, bg_h, scale)
    gold_top, gold_bottom = (255, 240, 170), (236, 170, 40)
    out = bytearray()
    for py in range(bg_h):
        y = (py + 0.5) * WIN_H / bg_h
        for px in range(bg_w):
            x = (px + 0.5) * WIN_W / bg_w
            c = frame_colour(x, y)
            if y < TITLE_H + 4:
                i = py * bg_w + px
                c = mix(c, (240, 196, 80), ornament(x, y))
                c = mix(c, (0, 0, 10), shadow[i] / 255 * 0.75)
                c = mix(c, (50, 26, 0), rim[i] / 255)
                c = mix(c, mix(gold_top, gold_bottom, min(1.0, max(0.0, (y - 9) / 24))), letters[i] / 255)
            d = BAYER[py % 4][px % 4]  # ordered dither: no steps in the soft gradients
            out += bytes(min(255, max(0, int(v + d))) for v in c)
    ppm = os.path.join(tmp, "background.ppm")
    with open(ppm, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (bg_w, bg_h) + out)
    subprocess.run(["convert", ppm, "-strip", "-interlace", "none", "-sampling-factor", "1x1",
                    "-quality", "90", jpeg_path], check=True)


# ---------------------------------------------------------------- main


def pictures_at(scale):
    pictures = {"die%d" % v: button_die(v, scale) for v in range(1, 7)}
    pictures.update(category_pictures(scale))
    pictures.update(command_pictures(scale))
    pictures["icon"] = program_icon(32, scale)
    pictures["calc32"] = calculator(scale)
    pictures["calc16"] = Pic.from_art(CALC16, " ", scale)
    return pictures


def main():
    """Each picture at the window's own pixels and, as name@2x, at twice the
    density, for screens that show two pixels to one."""
    os.makedirs(ASSETS, exist_ok=True)
    count = 0
    for scale, suffix in ((1, ""), (2, "@2x")):
        for name, pic in pictures_at(scale).items():
            want = {"icon": 32, "calc32": 32, "calc16": 16}.get(name, 20)
            assert (pic.w, pic.h, len(pic.px), len(pic.px[0])) == (want, want, want * scale, want * scale), name
            if want == 20:
                assert all(c != " " for row in pic.px for c in row), name  # olive, not None, is see-through
            with open(os.path.join(ASSETS, name + suffix + ".xpm"), "w", newline="\n") as f:
                f.write(pic.xpm(name if scale == 1 else "%s_%dx" % (name, scale)))
            count += 1
    if not shutil.which("convert"):
        sys.exit("make-assets: ImageMagick's convert is needed for the background")
    with tempfile.TemporaryDirectory() as tmp:
        background(os.path.join(ASSETS, "background.jpg"), tmp)
        background(os.path.join(ASSETS, "background@2x.jpg"), tmp, 2)
    desktop_icons()
    windows_icon()
    print("make-assets: wrote %d pictures to %s" % (count + 2, ASSETS))


if __name__ == "__main__":
    main()
