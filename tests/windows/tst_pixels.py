#!/usr/bin/env python3
"""Every window of the game from the Windows zip, under wine, against the Linux build's,
pixel for pixel, at 1x and on a screen of twice the density (192 dots an inch in the wine
prefix, Qt's scale factor 2 on Linux):

    tst_pixels.py ZIP LINUX_PROGRAM

Each build is started in turn on one X server of the test's own (Xvfb with openbox, large
enough for the list at 2x), with the same prepared list beside it, and shown the same way:

    the sheet's hint, the help page, About (its message stepped by a Shift-click on the
    icon to the first, as both builds step it; the one it opens with follows the clock),
    the list with nine rows (every digit among the scores), the list's Clear question, the
    main window with a game under way before its first throw, "You must roll your dice
    first!", the Quit question mid-game, and the registration of a game played to its end
    by clicks.

The windows are compared whole but for what differs by chance: the main window's clock,
and in the registration the game's total (the dice follow the clock); the rank is the
same in both, the list's last row being empty below nine scores no game reaches. About's
title is compared by its glyphs' coverage, not its edge pixels' shades (compare()). The
main window with thrown dice and the sheet's scores are not compared: the dice differ from
run to run.

The wine prefix sees none of the host's fonts (hide_host_fonts), as Windows has none of
them: a face the package lacks is drawn from another and shows."""
import os
import sys
import tempfile
import time
from collections import Counter

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, here)
from desktopkit import (MAIN, GameCopy, Report, XServer, category, places,  # noqa: E402
                        wait_for)
from wine_desktop import WinePrefix, unpack  # noqa: E402

# Wide enough for the list at 2x (1366 pixels), which a 1280-pixel screen would cut.
SCREEN = "1600x1200x24"

ABOUT = places("ui/About.ui")
REGISTRATION = places("topten/Entertop.ui")
LIST = places("topten/Top10.ui")

# Nine scores above the best a sheet can reach (375), so that any game ranks tenth, and
# between them every digit; names and quotes with letters of the list's code page.
ROWS = [("Ada", "Dice never lie", 999), ("Björn", "Full house, full heart", 987),
        ("Chloé", "Roll on!", 876), ("Dörte", "Five of a kind", 765),
        ("Ema", "Lucky sevens are not a thing", 654), ("Françoise", "", 543),
        ("Gustavo", "Ñandú", 432), ("Hélène", "Quiet please", 421),
        ("Ivo", "WWWWWWWWWW", 380)]


def prepared_list():
    """The 640-byte list file with ROWS and an empty tenth row, in the Windows code page
    both builds read it in."""
    data = bytearray(640)
    for i, (name, quote, score) in enumerate(ROWS):
        entry = memoryview(data)[i * 64:(i + 1) * 64]
        n, q = name.encode("cp1252"), quote.encode("cp1252")
        entry[0], entry[1:1 + len(n)] = len(n), n
        entry[16], entry[17:17 + len(q)] = len(q), q
        entry[60:62] = score.to_bytes(2, "little")
    return bytes(data)


class Looks:
    """One build's windows, shot one after the other on the display d; the program is
    started by start(), which gives its Popen."""

    def __init__(self, d, scale, start):
        self.d, self.scale, self.start = d, scale, start
        self.shots = {}

    def click(self, win, rect, shift=False):
        x, y, _, _ = self.d.geometry(win)
        cx, cy = rect.centre(self.scale)
        if shift:
            self.d.run("xdotool", "keydown", "shift")
        try:
            self.d.click(x + cx, y + cy)
        finally:
            if shift:
                self.d.run("xdotool", "keyup", "shift")

    def pentolo_windows(self):
        return self.d.run("xdotool", "search", "--onlyvisible", "--name", "^Pentolo$",
                          check=False).split()

    def shown(self, name, win):
        """The window once it has the keyboard and its pixels have settled, the pointer
        off every window, kept under name."""
        self.d.move(0, 0)
        wait_for(f"'{name}' to have the keyboard",
                 lambda: self.d.active_window() == int(win, 0))
        self.d.settled_signature(win)
        self.shots[name] = (self.d.shot(win), self.d.wm_name(win))

    def side(self, name, title, opener, close=("Return",), shift_click=None):
        """A window named title opened by a click, shot, and closed by keys."""
        self.click(*opener)
        win = wait_for(f"'{title}' to show", lambda: (self.d.named(title) or [None])[0])
        if shift_click:
            self.click(win, shift_click, shift=True)
        self.shown(name, win)
        self.d.key(*close)
        wait_for(f"'{title}' to close", lambda: not self.d.named(title))
        return win

    def hint(self, main):
        """The sheet's hint, shown by a rest of the pointer on the sheet: a window of its own
        (wine shows helper windows of its own too, so the new one that comes up over the
        sheet)."""
        x, y, _, _ = self.d.geometry(main)
        sheet = MAIN["PaintBox1"].scaled(self.scale)

        def shown():
            return set(self.d.run("xdotool", "search", "--onlyvisible", "--name", "",
                                  check=False).split())

        def over_sheet():
            for w in shown() - before:
                g = self.d.geometry(w)
                if g and x + sheet.x <= g[0] < x + sheet.x + sheet.w \
                        and y + sheet.y <= g[1] < y + sheet.y + sheet.h:
                    return w
            return None
        before = shown()
        self.d.move(x + sheet.x + 20 * self.scale, y + sheet.y + 20 * self.scale)
        self.d.move(x + sheet.x + 30 * self.scale, y + sheet.y + 30 * self.scale)
        tip = wait_for("the sheet's hint", over_sheet)
        self.d.settled_signature(tip, away=False)
        # Its X name shows nowhere (wine gives it the program's, Qt none).
        self.shots["the sheet's hint"] = (self.d.shot(tip), None)
        self.d.move(0, 0)
        wait_for("the hint to go", lambda: not over_sheet())

    def other_pentolo(self, main):
        """A window named Pentolo besides the main window (the help page, a message box)."""
        found = [w for w in self.pentolo_windows() if w != main]
        return found[0] if len(found) == 1 else None

    def run(self):
        game = self.start()
        try:
            main = wait_for("the main window", lambda: self.other_pentolo(None), 30)
            self.d.settled_signature(main)
            self.hint(main)

            self.click(main, MAIN["HowPlayBtn"])
            page = wait_for("the help page", lambda: self.other_pentolo(main))
            self.shown("help page", page)
            self.d.key("Return")
            wait_for("the help page to close", lambda: not self.other_pentolo(main))

            self.side("About", "About Pentolo", (main, MAIN["btnAbout"]),
                      shift_click=ABOUT["Image1"])

            self.click(main, MAIN["btnTop10"])
            listing = wait_for("the list", lambda: (self.d.named("Top players list") or [None])[0])
            self.shown("list", listing)
            # Clear asks first; No keeps the rows.
            self.side("Clear question", "Please confirm", (listing, LIST["BitBtn2"]),
                      close=("n",))
            # Clear has the focus now: OK closes the list.
            self.click(listing, LIST["BitBtn1"])
            wait_for("the list to close", lambda: not self.d.named("Top players list"))

            before = self.d.settled_signature(main)
            self.click(main, MAIN["btnNewGame"])
            wait_for("the main window to show the game under way",
                     lambda: self.d.settled_signature(main) != before)
            self.shown("main window, a game under way", main)

            self.click(main, category(1))
            box = wait_for("the message box", lambda: self.other_pentolo(main))
            self.shown("'You must roll your dice first!'", box)
            self.d.key("Return")
            wait_for("the message box to close", lambda: not self.other_pentolo(main))

            self.side("Quit question", "Please confirm", (main, MAIN["btnQuit"]), close=("n",))

            # Thirteen turns of one throw each, the categories in order: the clicks go into
            # the program's queue and are handled one after the other.
            for k in range(1, 14):
                self.click(main, MAIN["btnRoll"])
                self.click(main, category(k))
            registration = wait_for("the registration",
                                    lambda: (self.d.named("Top player registration") or [None])[0],
                                    30)
            # The focus from the name field to OK, so that no caret blinks in the shot.
            wait_for("the registration to have the keyboard",
                     lambda: self.d.active_window() == int(registration, 0))
            self.d.key("Tab", "Tab")
            self.shown("registration", registration)
            self.d.key("Escape")
            wait_for("the registration to close",
                     lambda: not self.d.named("Top player registration"))
        finally:
            game.kill()
            game.wait()
        return self.shots


def hide_host_fonts(prefix):
    """Wine hands its programs the host's fontconfig fonts, which a Windows player has not:
    the prefix's programs get a font configuration with no folder, so that the game draws
    with the files it carries alone and a file missing from the package shows."""
    conf = os.path.join(prefix.folder, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                f"<fontconfig><cachedir>{prefix.folder}/fontconfig</cachedir></fontconfig>\n")
    prefix.env["FONTCONFIG_FILE"] = conf


def inside(rect, x, y):
    return rect.x <= x < rect.x + rect.w and rect.y <= y < rect.y + rect.h


def differences(ours, theirs, masks, edges):
    """The pixels where two shots of one size differ, outside the masks (Rects). Within the
    edges (Rects) only the glyphs' coverage is compared: each pixel background, the text's
    colour or between, alike in both."""
    if ours.px == theirs.px:
        return []
    classes = []
    for rect in edges:
        seen = Counter(theirs.at(x, y) for y in range(rect.y, rect.y + rect.h)
                       for x in range(rect.x, rect.x + rect.w)).most_common(2)
        classes.append((rect, [colour for colour, _ in seen]))

    def alike(x, y):
        for rect, colours in classes:
            if inside(rect, x, y):
                def cls(c):
                    return colours.index(c) if c in colours else len(colours)
                return cls(ours.at(x, y)) == cls(theirs.at(x, y))
        return ours.at(x, y) == theirs.at(x, y)
    return [(x, y) for y in range(ours.h) for x in range(ours.w)
            if not any(inside(m, x, y) for m in masks) and not alike(x, y)]


def compare(check, scale, windows, linux):
    masks = {"main window, a game under way": [MAIN["Datelbl1"]],
             "registration": [REGISTRATION["lblScore"]]}
    # Qt blends a CFF face's smoothed edges with a gamma of its own on Windows (2.31, fixed)
    # and the screen's on Linux (1.7): the same glyphs from the same file, their edge pixels
    # in other shades where the text is coloured, About's title alone.
    edges = {"About": [ABOUT["Label1"]]}
    for name in linux:
        if name not in windows:
            check(f"at {scale}x {name} shows on Windows", False)
            continue
        (ours, our_title), (theirs, their_title) = windows[name], linux[name]
        check(f"at {scale}x {name}: the same title", our_title == their_title,
              f"{our_title!r} and {their_title!r}")
        same_size = (ours.w, ours.h) == (theirs.w, theirs.h)
        check(f"at {scale}x {name}: the same size", same_size,
              f"{ours.w}x{ours.h} and {theirs.w}x{theirs.h}")
        if not same_size:
            save(name, scale, ours, theirs)
            continue
        differ = differences(ours, theirs, [m.scaled(scale) for m in masks.get(name, [])],
                             [e.scaled(scale) for e in edges.get(name, [])])
        detail = ""
        if differ:
            xs, ys = [p[0] for p in differ], [p[1] for p in differ]
            detail = (f"{len(differ)} pixels differ within x {min(xs)}..{max(xs)}, "
                      f"y {min(ys)}..{max(ys)}; the shots are in {save(name, scale, ours, theirs)}")
        check(f"at {scale}x {name}: the Linux build's pixels", not differ, detail)


def save(name, scale, ours, theirs):
    """Both shots as PPM files in a folder kept for a look: the folder."""
    out = tempfile.mkdtemp(prefix="pentolo-pixels-")
    for system, shot in (("windows", ours), ("linux", theirs)):
        slug = "".join(c if c.isalnum() else "-" for c in name).strip("-")
        with open(os.path.join(out, f"{slug}-{system}-{scale}x.ppm"), "wb") as f:
            f.write(b"P6 %d %d 255\n" % (shot.w, shot.h) + shot.px)
    return out


def main():
    archive, linux_program = sys.argv[1:3]
    report = Report("windows pixels")
    began = time.monotonic()
    server = XServer(screen=SCREEN)
    d = server.start()
    # Wine takes the display from the environment the prefix is made with.
    os.environ["DISPLAY"] = d.env["DISPLAY"]
    prefix = WinePrefix("pixels")
    hide_host_fonts(prefix)
    linux = GameCopy(linux_program, "pentolo-pixels-")
    try:
        prefix.make()
        folder = unpack(archive, prefix.unix("C:\\Games"))
        program = f"C:\\Games\\{os.path.basename(folder)}\\pentolo.exe"

        def windows_game():
            with open(os.path.join(folder, "pentolo.T10"), "wb") as f:
                f.write(prepared_list())
            d.move(0, 0)
            return prefix.start(program, cwd=folder)

        for scale in (1, 2):
            if scale == 2:
                # Twice the density as Windows has it: 192 dots an inch in the player's
                # settings.
                code = prefix.run("reg", "add", "HKCU\\Control Panel\\Desktop", "/v",
                                  "LogPixels", "/t", "REG_DWORD", "/d", "192", "/f")
                prefix.wait_idle()
                report.check("the prefix is set to 192 dots an inch", code == 0,
                             f"exit code {code}")

            def linux_game():
                with open(linux.topten, "wb") as f:
                    f.write(prepared_list())
                env = linux.env(d.env, QT_SCALE_FACTOR=str(scale))
                for name in ("QT_QPA_PLATFORM", "QT_ENABLE_HIGHDPI_SCALING"):
                    env.pop(name, None)
                d.move(0, 0)
                return linux.start(env)

            windows = Looks(d, scale, windows_game).run()
            prefix.wait_idle()
            theirs = Looks(d, scale, linux_game).run()
            compare(report.check, scale, windows, theirs)
    except Exception as e:  # a step that could not run is a failure too
        import traceback
        traceback.print_exc()
        report.check(f"the windows could be shown: {e}", False)
    finally:
        d.run("xdotool", "keyup", "shift", "Return", "Tab", check=False)
        linux.close()
        prefix.close()
        server.stop()
    print(f"wall time {time.monotonic() - began:.0f} s")
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
