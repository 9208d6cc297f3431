#!/usr/bin/env python3
"""The Windows build as a player gets it, under wine on Xvfb with openbox, each in a fresh
wine prefix:

    windows_desktop_test.py installer SETUP.EXE
        installed silently for the player (their own programs folder); the Start-menu entry and
        the installed programs' entry in the player's registry are there;
        the installed game is checked and played (below); with the list beside it read-only,
        Quit keeps the player's own in %APPDATA%; the silent uninstall leaves nothing behind
        but that list
    windows_desktop_test.py zip ZIP
        unpacked; the game is checked and played from there, its list beside it; started on a
        German desktop, it speaks German
    windows_desktop_test.py start-screen ZIP LINUX_PROGRAM
        the start screen of the game from the zip against the Linux build's, pixel for
        pixel but the clock, at 1x and on a screen of twice the density

Checked and played: the window (570 x 470, centred, named, shaped, its corners), its
controls where the toolkit places them (the side windows they open), a drag by the
background (also one the program reads late), a refused resize, the help page, the sheet's
hint, the access keys, a second start that
brings back the minimised first and ends, a whole game by clicks with the dice read from the
pixels, the registration, and the list file that Quit writes; About's link opens its address
through the shell."""
import getpass
import os
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, os.path.join(here, "..", "desktop"))
sys.path.insert(0, here)
from board import Board, cell_of, settled_board  # noqa: E402
from desktopkit import (ABOUT_LINK, ABOUT_OK, ABOUT_URL, DICE_PANEL_GREEN, MAIN, Display, GameCopy, Report,  # noqa: E402
                        category, check_main_window, die, first_entry, holds, wait_for)
from wine_desktop import WinePrefix, unpack  # noqa: E402

# The default install: the player's own, in their programs folder and Start menu.
INSTALL_DIR = f"C:\\users\\{getpass.getuser()}\\AppData\\Local\\Programs\\Pentolo"
START_MENU_ENTRY = (f"C:\\users\\{getpass.getuser()}\\AppData\\Roaming\\Microsoft\\Windows"
                    "\\Start Menu\\Programs\\Pentolo.lnk")
UNINSTALL_KEY = "Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Pentolo"
LIST_NAME = "pentolo.T10"

d = Display()
report = Report("windows desktop")
check = report.check


def main_window(timeout=30):
    """The game's shown main window (wine names its X window as the program does)."""
    def find():
        found = d.run("xdotool", "search", "--onlyvisible", "--name", "^Pentolo$",
                      check=False).split()
        return found[0] if len(found) == 1 else None
    return wait_for("the game's main window", find, timeout)


def screen(win, until=lambda s: True):
    """The main window's pixels once two grabs agree and show what the test waits for (or
    the last grab, for the check to fail on)."""
    return settled_board(d, win, until)


def click(win, rect):
    x, y, _, _ = d.geometry(win)
    cx, cy = rect.centre()
    d.click(x + cx, y + cy)


def side_window(name, win, button, close_at=None):
    """A button of the main window opens the side window named so; it closes by a click on
    close_at (a Rect in the side window) or by Enter."""
    click(win, MAIN[button])
    side = d.wait_for_named(name, timeout=10)
    check(f"{button} opens '{name}'", bool(side))
    if not side:
        return
    wait_for(f"'{name}' to have the keyboard", lambda: d.active_window() == int(side, 0))
    if close_at:
        click(side, close_at)
    else:
        d.key("Return")
    check(f"'{name}' closes", holds(lambda: not d.named(name)))


def check_controls(win):
    """The controls are where the toolkit places them: the dice row's green panel fills its
    place, the sheet's cells are white, and the buttons there open what they open."""
    x, y, _, _ = d.geometry(win)
    panel = MAIN["Panel1"]
    inner = (x + panel.x + 2, y + panel.y + 2, panel.w - 4, panel.h - 4)
    green = d.count_colour(inner, DICE_PANEL_GREEN)
    check("the dice row's green panel is in its place", green >= inner[2] * inner[3] * 9 // 10,
          f"{green} of {inner[2] * inner[3]} pixels green")
    s = Board(d, win)
    check("the sheet's cells are in their place and blank",
          [s.cell(c) for c in range(14)] == [""] * 14 and s.face(1) is None)
    side_window("About Pentolo", win, "btnAbout", ABOUT_OK)
    side_window("Top players list", win, "btnTop10")


def shown_windows():
    """Every shown window on the display (wine gives its windows no process number)."""
    return set(d.run("xdotool", "search", "--onlyvisible", "--name", "", check=False).split())


def as_a_desktop_window(game, win):
    """A drag on the background moves the window by the mouse's travel; a resize request is
    refused; How to Play opens the help page, which Return closes; a rest of the mouse on the
    sheet shows its hint over it; the access keys work as plain letters."""
    x, y, _, _ = d.geometry(win)
    d.drag(x + 300, y + 20, 40, 30, until=lambda: d.geometry(win)[:2] == (x + 40, y + 30))
    moved = holds(lambda: d.geometry(win)[:2] == (x + 40, y + 30))
    check("a drag on the background moves the window by the mouse's travel", moved,
          f"from {x},{y} to {d.geometry(win)[:2]}")
    # The move counts from the press, however late the program reads it.
    x, y, _, _ = d.geometry(win)
    d.drag(x + 300, y + 20, -40, -30, paused=game,
           until=lambda: d.geometry(win)[:2] == (x - 40, y - 30))
    moved = holds(lambda: d.geometry(win)[:2] == (x - 40, y - 30))
    check("a drag read late still moves the window the whole way", moved,
          f"from {x},{y} to {d.geometry(win)[:2]}")
    d.run("xdotool", "windowsize", win, "800", "600", check=False)
    # Wine reads no key for the display kit's round trip: the request is given a second.
    time.sleep(1)
    check("a resize request is refused", holds(lambda: d.geometry(win)[2:] == (570, 470)),
          str(d.geometry(win)))

    def pages():
        return set(d.run("xdotool", "search", "--onlyvisible", "--name", "^Pentolo$",
                         check=False).split()) - {win}
    click(win, MAIN["HowPlayBtn"])
    help_page = holds(lambda: list(pages()), 10)
    check("How to Play opens the help page, named \"Pentolo\"", bool(help_page))
    if help_page:
        wait_for("the help page to have the keyboard",
                 lambda: d.active_window() == int(help_page[0], 0))
        d.key("Return")
        check("Return closes it", holds(lambda: not pages()))

    # The hint is a window of its own; wine shows helper windows of its own too, so the hint
    # is the new window that comes up over the sheet.
    x, y, _, _ = d.geometry(win)
    sheet = MAIN["PaintBox1"]

    def over_sheet():
        found = []
        for w in shown_windows() - before:
            g = d.geometry(w)
            if g is None:  # gone since the search: wine's helper windows come and go
                continue
            hx, hy, hw, _ = g
            if x + sheet.x <= hx < x + sheet.x + sheet.w and y + sheet.y <= hy < y + sheet.y + sheet.h:
                found.append((w, hw))
        return found
    before = shown_windows()
    d.move(x + sheet.x + 20, y + sheet.y + 20)
    d.move(x + sheet.x + 30, y + sheet.y + 30)
    hint = holds(over_sheet, 10)
    check("a rest on the sheet shows its hint over the sheet", bool(hint), str(hint))
    if hint:
        check("the hint's text breaks at 160 pixels", hint[0][1] <= 170, f"{hint[0][1]} wide")
    d.move(0, 0)
    check("the hint goes", holds(lambda: not over_sheet(), 10))

    for key, name in (("t", "Top players list"), ("a", "About Pentolo")):
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win, 0))
        d.key(key)
        side = d.wait_for_named(name, timeout=10)
        check(f"{key.upper()} opens '{name}'", bool(side))
        if side:
            wait_for(f"'{name}' to have the keyboard", lambda: d.active_window() == int(side, 0))
            d.key("Return")
            wait_for(f"'{name}' to close", lambda: not d.named(name))


def about_link(prefix, win):
    """A click on the About box's link has the shell open its address in the browser."""
    click(win, MAIN["btnAbout"])
    about = d.wait_for_named("About Pentolo", timeout=10)
    if not about:
        check("About opens for its link", False)
        return
    click(about, ABOUT_LINK)
    opened = holds(lambda: prefix.opened() == [ABOUT_URL], 10)
    check(f"About's link opens {ABOUT_URL}", opened, repr(prefix.opened()))
    click(about, ABOUT_OK)
    check("About closes after its link", holds(lambda: not d.named("About Pentolo")))


def second_start(prefix, program, win, cwd):
    """A second start brings back the first, minimised by the window manager as a player
    minimises it (the task bar under Windows), and ends."""
    d.run("xdotool", "windowminimize", win)
    wait_for("the window to be iconic", lambda: d.wm_state(win) == "Iconic")
    second = prefix.start(*program, cwd=cwd)
    code = second.wait(timeout=30)
    check("a second start ends", code == 0, f"exit code {code}")
    back = holds(lambda: d.wm_state(win) == "Normal", 10)
    check("the first is brought back", back, d.wm_state(win))
    if not back:  # for the rest of the run
        d.run("wmctrl", "-i", "-a", win)
        wait_for("the window to come back", lambda: d.wm_state(win) == "Normal")
    # The ended second start's windows go with its process, which wine's server tears down
    # a moment after the exit.
    def named_pentolo():
        return d.run("xdotool", "search", "--onlyvisible", "--name", "^Pentolo$",
                     check=False).split()
    check("and no second window shows", holds(lambda: named_pentolo() == [win]),
          str([(w, d.geometry(w)) for w in named_pentolo()]))
    # Boss minimises the window through the system, and disguises it.
    click(win, MAIN["btnBoss"])
    wait_for("the window to be iconic", lambda: d.wm_state(win) == "Iconic")
    check("Boss disguises the window", holds(lambda: d.wm_name(win) == "Calculator", 10),
          repr(d.wm_name(win)))
    code = prefix.start(*program, cwd=cwd).wait(timeout=30)
    check("a start after Boss ends", code == 0, f"exit code {code}")
    back = holds(lambda: d.wm_state(win) == "Normal", 10)
    check("and brings the first back", back, d.wm_state(win))
    check("with its own name again", holds(lambda: d.wm_name(win) == "Pentolo", 10),
          repr(d.wm_name(win)))
    if not back:
        d.run("wmctrl", "-i", "-a", win)
        wait_for("the window to come back", lambda: d.wm_state(win) == "Normal")


def play(win, name, quote):
    """A whole game by clicks: Start; each turn Roll, the dice of the most frequent face held
    by a click on each, Roll again, and a category (a different one each turn) entered; then
    the registration."""
    click(win, MAIN["btnNewGame"])
    entered = []
    for turn in range(1, 14):
        click(win, MAIN["btnRoll"])
        s = screen(win, lambda s: all(s.face(i) for i in range(1, 6)))
        faces = [s.face(i) for i in range(1, 6)]
        check(f"turn {turn}: Roll throws five dice", all(f and 1 <= f <= 6 for f in faces),
              str(faces))
        if not all(f and 1 <= f <= 6 for f in faces):
            return False
        best = max(range(1, 7), key=lambda f: (faces.count(f), f))
        held = [i for i in range(1, 6) if faces[i - 1] == best]
        for i in held:
            click(win, die(i))
        s = screen(win, lambda s: [s.held(i) for i in range(1, 6)] == [i in held for i in range(1, 6)])
        check(f"turn {turn}: clicks on dice {held} hold them",
              [s.held(i) for i in range(1, 6)] == [i in held for i in range(1, 6)])
        click(win, MAIN["btnRoll"])
        # What the second throw shows once it shows (unless every die was held).
        s = screen(win, lambda s: all(s.face(i) for i in range(1, 6))
                   and (s.seen()[0] != faces or len(held) == 5))
        check(f"turn {turn}: the held dice keep their faces through the next throw",
              all(s.face(i) == faces[i - 1] for i in held),
              f"before {faces}, after {[s.face(i) for i in range(1, 6)]}")
        open_ones = [k for k in range(1, 14) if k not in entered]
        k = open_ones[turn % len(open_ones)]
        click(win, category(k))
        entered.append(k)
        if turn < 13:
            s = screen(win, lambda s: s.cell(cell_of(k)) == "black")
            check(f"turn {turn}: a click entered category {k}",
                  all(s.cell(cell_of(j)) == ("black" if j in entered else "") for j in range(1, 14))
                  and s.face(1) is None, str([s.cell(cell_of(j)) for j in range(1, 14)]))
    registration = d.wait_for_named("Top player registration", timeout=10)
    check("the finished game ranks in the empty list", bool(registration))
    if not registration:
        return False
    wait_for("the registration to have the keyboard",
             lambda: d.active_window() == int(registration, 0))
    d.type(name)
    d.key("Tab")
    d.type(quote)
    d.key("Return")
    listing = d.wait_for_named("Top players list", timeout=10)
    check("the list shows after the registration", bool(listing))
    if listing:
        wait_for("the list to have the keyboard", lambda: d.active_window() == int(listing, 0))
        d.key("Return")
        wait_for("the list to close", lambda: not d.named("Top players list"))
    return True


def session(prefix, program, cwd, list_path, name, quote):
    """The game started, checked, played and quit; its list read where it belongs."""
    first = prefix.start(*program, cwd=cwd)
    win = main_window()
    check_main_window(report, d, win)
    check_controls(win)
    about_link(prefix, win)
    as_a_desktop_window(first, win)
    second_start(prefix, program, win, cwd)
    played = play(win, name, quote)
    if played:
        s = screen(win, lambda s: all(s.cell(cell_of(k)) == "black" for k in range(1, 14)))
        check("the finished game stays on show",
              all(s.cell(cell_of(k)) == "black" for k in range(1, 14)))
    click(win, MAIN["btnQuit"])
    code = first.wait(timeout=30)
    check("Quit ends the game", code == 0, f"exit code {code}")
    data = open(list_path, "rb").read() if os.path.exists(list_path) else b""
    entry = first_entry(data)
    check(f"Quit wrote the 640-byte list to {list_path}", len(data) == 640, f"{len(data)} bytes")
    check("the list holds the registration", entry is not None
          and entry[:2] == (name.encode(), quote.encode()) and entry[2] > 0, repr(data[:64]))


def installer(setup):
    prefix = WinePrefix("setup")
    try:
        prefix.make()
        before = prefix.files()
        code = prefix.run(setup, "/S")
        prefix.wait_idle()
        exe = prefix.unix(INSTALL_DIR + "\\pentolo.exe")
        check("the silent install ends well", code == 0, f"exit code {code}")
        check("the program is in the player's own programs folder", os.path.exists(exe))
        check("the Start menu has its entry", os.path.exists(prefix.unix(START_MENU_ENTRY)))
        registry = prefix.registry()
        added = prefix.files() - before
        check("what it added is seen", os.path.relpath(exe, prefix.unix("C:\\")) in added,
              f"{len(added)} files and folders added")
        user_registry = open(os.path.join(prefix.path, "user.reg"), encoding="utf-8",
                             errors="replace").read()
        check("the player's installed programs list it",
              UNINSTALL_KEY in user_registry and '"DisplayName"="Pentolo"' in user_registry
              and '"UninstallString"=' in user_registry)
        if not os.path.exists(exe):
            return
        # The player may write their own programs folder: the game keeps its list beside
        # itself there.
        list_path = prefix.unix(INSTALL_DIR + "\\" + LIST_NAME)
        session(prefix, [INSTALL_DIR + "\\pentolo.exe"], prefix.folder, list_path,
                "Installed", "From the setup")
        prefix.wait_idle()
        own = players_own_list(prefix, list_path)

        code = prefix.run(INSTALL_DIR + "\\uninstall.exe", "/S")
        # The uninstaller carries on from a copy of itself in the temporary folder.
        prefix.wait_idle()
        check("the silent uninstall ends well", code == 0, f"exit code {code}")
        left = sorted(prefix.files() - before)
        # The player's programs folder is Windows' own, made by the install where it was not.
        kept = [os.path.relpath(p, prefix.unix("C:\\"))
                for p in (own, os.path.dirname(own), os.path.dirname(prefix.unix(INSTALL_DIR)))]
        check("the uninstall leaves nothing behind but the player's own list",
              left == sorted(kept), ", ".join(left[:10]))
        registry = prefix.registry()
        check("nor the installed programs' entry", UNINSTALL_KEY not in registry)
    finally:
        prefix.close()


def players_own_list(prefix, beside):
    """Where a player may not write beside the installed game, Quit keeps a list of the
    player's own in the roaming application data, started from the one beside it: its path.

    A read-only list beside stands for an install the player may not write (for everyone,
    under Program Files)."""
    os.chmod(beside, 0o444)
    before = open(beside, "rb").read()
    own = prefix.unix(f"C:\\users\\{getpass.getuser()}\\AppData\\Roaming\\Pentolo\\{LIST_NAME}")
    game = prefix.start(INSTALL_DIR + "\\pentolo.exe")
    win = main_window()
    click(win, MAIN["btnQuit"])
    code = game.wait(timeout=30)
    check("a start with a read-only list beside quits", code == 0, f"exit code {code}")
    data = open(own, "rb").read() if os.path.exists(own) else b""
    check(f"Quit wrote the player's own list, {own}", data == before,
          f"{len(data)} bytes, the list beside holds {len(before)}")
    check("the list beside is left as it was", open(beside, "rb").read() == before)
    prefix.wait_idle()
    return own


def portable(archive):
    prefix = WinePrefix("zip")
    try:
        prefix.make()
        # Unpacked where a player might, on drive C.
        folder = unpack(archive, prefix.unix("C:\\Games"))
        top = os.path.basename(folder)
        program = f"C:\\Games\\{top}\\pentolo.exe"
        session(prefix, [program], folder, os.path.join(folder, LIST_NAME),
                "Portable", "From the zip")
        prefix.wait_idle()
        in_german(prefix, program, folder)
        appdata = prefix.unix("C:\\users")
        stray = [os.path.join(f, n) for f, _, names in os.walk(appdata) for n in names
                 if n == LIST_NAME]
        check("no list elsewhere", not stray, str(stray))
    finally:
        prefix.close()


def in_german(prefix, program, cwd):
    """On a German desktop the game speaks German: Windows hands it the player's language."""
    game = prefix.start(program, cwd=cwd, env=prefix.german())
    win = main_window()
    click(win, MAIN["btnTop10"])
    listing = d.wait_for_named("Rangliste", timeout=10)
    check("on a German desktop the list's window is \"Rangliste\"", bool(listing),
          repr([d.wm_name(w) for w in d.run("xdotool", "search", "--onlyvisible", "--name", ".",
                                            check=False).split()]))
    if listing:
        wait_for("the list to have the keyboard", lambda: d.active_window() == int(listing, 0))
        d.key("Return")
        wait_for("the list to close", lambda: not d.named("Rangliste"))
    click(win, MAIN["btnQuit"])
    code = game.wait(timeout=30)
    check("and Quit ends it", code == 0, f"exit code {code}")
    prefix.wait_idle()


def settled_shot(win):
    """The window's pixels once two grabs agree, the pointer off every window."""
    d.move(0, 0)
    d.settled_signature(win)
    return d.shot(win)


def start_screen(archive, linux_program):
    prefix = WinePrefix("look")
    linux = GameCopy(linux_program, "pentolo-look-")
    try:
        prefix.make()
        folder = unpack(archive, prefix.unix("C:\\Games"))
        program = f"C:\\Games\\{os.path.basename(folder)}\\pentolo.exe"
        compare_start_screens(prefix, program, folder, linux, 1)
        # A screen of twice the density, as Windows has it: 192 dots an inch in the player's
        # settings; the Linux build at the same density by Qt's scale factor.
        code = prefix.run("reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels",
                          "/t", "REG_DWORD", "/d", "192", "/f")
        prefix.wait_idle()
        check("the prefix is set to 192 dots an inch", code == 0, f"exit code {code}")
        compare_start_screens(prefix, program, folder, linux, 2)
    finally:
        linux.close()
        prefix.close()


def compare_start_screens(prefix, program, folder, linux, scale):
    """The start screen of the Windows game against the Linux build's at the same density,
    pixel for pixel but the clock."""
    clock = MAIN["Datelbl1"].scaled(scale)
    # The pointer off where the window comes up: a button found under it at start
    # shows its hover look, and under wine keeps it after the pointer has left.
    d.move(0, 0)
    windows_game = prefix.start(program, cwd=folder)
    win = main_window()
    ours = settled_shot(win)
    windows_game.kill()
    prefix.wait_idle()
    env = linux.env()
    for name in ("QT_QPA_PLATFORM", "QT_ENABLE_HIGHDPI_SCALING"):
        env.pop(name, None)
    env["QT_SCALE_FACTOR"] = str(scale)
    d.move(0, 0)
    linux_game = linux.start(env)
    lwin = d.wait_for_window(linux_game)
    theirs = settled_shot(lwin)
    linux.stop()
    size = (570 * scale, 470 * scale)
    check(f"at {scale}x both windows are {size[0]} x {size[1]}",
          (ours.w, ours.h) == (theirs.w, theirs.h) == size,
          f"{ours.w}x{ours.h} and {theirs.w}x{theirs.h}")
    differ = [(x, y) for y in range(min(ours.h, theirs.h)) for x in range(min(ours.w, theirs.w))
              if ours.at(x, y) != theirs.at(x, y)
              and not (clock.x <= x < clock.x + clock.w and clock.y <= y < clock.y + clock.h)]
    detail = ""
    if differ:
        xs, ys = [p[0] for p in differ], [p[1] for p in differ]
        # The grabs as they were compared (the Windows game has ended by now).
        out = tempfile.mkdtemp(prefix="pentolo-look-diff-")
        for name, shot in (("windows", ours), ("linux", theirs)):
            with open(os.path.join(out, f"{name}-{scale}x.ppm"), "wb") as f:
                f.write(b"P6 %d %d 255\n" % (shot.w, shot.h) + shot.px)
        detail = (f"{len(differ)} pixels differ within x {min(xs)}..{max(xs)}, "
                  f"y {min(ys)}..{max(ys)}; the shots are in {out}")
    check(f"at {scale}x the start screen is the Linux build's, pixel for pixel but the clock",
          not differ, detail)


def main():
    mode = sys.argv[1]
    try:
        if mode == "installer":
            installer(sys.argv[2])
        elif mode == "zip":
            portable(sys.argv[2])
        elif mode == "start-screen":
            start_screen(sys.argv[2], sys.argv[3])
        else:
            sys.exit(__doc__)
    except Exception as e:  # a step that could not run is a failure too
        import traceback
        traceback.print_exc()
        check(f"{mode} run: {e}", False)
    finally:
        # A key left down would repeat into the next test.
        d.run("xdotool", "keyup", "Return", "Tab", check=False)
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
