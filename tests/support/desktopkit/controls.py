"""Where the main window's controls are: pixels at 96 dots per inch (scale 1), relative to
the window's top left corner, as the window lays them out. Read from the windows' designs
(src/ui/Main.ui, src/ui/About.ui), the files uic builds the windows from."""
import xml.etree.ElementTree as ET
from pathlib import Path
from typing import NamedTuple

_UI = Path(__file__).resolve().parents[3] / "src" / "ui"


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


def _geometry(widget):
    rect = widget.find("./property[@name='geometry']/rect")
    if rect is None:
        return None
    return Rect(*(int(rect.find(k).text) for k in ("x", "y", "width", "height")))


def _places(ui_file):
    """The window's own rectangle, and each control's by name, relative to the window (a
    control's geometry in a .ui file is relative to the control that holds it)."""
    form = ET.parse(ui_file).getroot().find("widget")
    places = {}

    def walk(widget, origin):
        for child in widget.findall("widget"):
            g = _geometry(child)
            at = origin if g is None else (origin[0] + g.x, origin[1] + g.y)
            if g is not None:
                places[child.get("name")] = Rect(at[0], at[1], g.w, g.h)
            walk(child, at)

    walk(form, (0, 0))
    return _geometry(form), places


def places(design):
    """The controls of another window's design, src/<design> ("topten/Top10.ui"), by name,
    as MAIN holds the main window's."""
    return _places(_UI.parent / design)[1]


WINDOW, MAIN = _places(_UI / "Main.ui")
WINDOW_SIZE = (WINDOW.w, WINDOW.h)

_ABOUT, _ABOUT_CONTROLS = _places(_UI / "About.ui")
# The About box's OK button, relative to the box.
ABOUT_OK = _ABOUT_CONTROLS["BitBtn1"]
# Its web link, relative to the box, and the address it opens.
ABOUT_LINK = _ABOUT_CONTROLS["WebLabel1"]
ABOUT_URL = ET.parse(_UI / "About.ui").find(
    ".//widget[@name='WebLabel1']/property[@name='URL']/string").text
ABOUT_SIZE = (_ABOUT.w, _ABOUT.h)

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
