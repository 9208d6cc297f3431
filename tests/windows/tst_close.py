#!/usr/bin/env python3
"""The game from the zip under wine on Xvfb with openbox, ended as Windows ends a program other
than by Quit, each end in the same fresh prefix, the list file read back after each:

    tst_close.py ZIP

  - a whole game and its registration, then a close of the window by the window manager during
    the next game (as the task bar's close and Alt+F4: WM_SYSCOMMAND's close, then WM_CLOSE):
    the program ends at once, asking nothing, and the list holds the registration;
  - a Clear confirmed, then the end of the session during a game (wineboot's, which sends
    WM_QUERYENDSESSION and WM_ENDSESSION to the program's windows, as a logout or a shutdown
    does): the list is the cleared one."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, os.path.join(here, "..", "desktop"))
sys.path.insert(0, here)
from board import cell_of, settled_board  # noqa: E402
from desktopkit import MAIN, Display, Report, category, first_entry, holds, wait_for  # noqa: E402
from windows_desktop_test import LIST_NAME, click, main_window  # noqa: E402
from wine_desktop import WinePrefix, unpack  # noqa: E402

d = Display()
report = Report("windows close")
check = report.check


def keyboard_to(win, what):
    wait_for(f"{what} to have the keyboard", lambda: d.active_window() == int(win, 0))


def read_list(path):
    return open(path, "rb").read() if os.path.exists(path) else b""


def game_in_progress(win):
    """Start and a first throw: what a close during a game would ask about, were it Quit."""
    click(win, MAIN["btnNewGame"])
    click(win, MAIN["btnRoll"])
    settled_board(d, win, lambda s: all(s.face(i) for i in range(1, 6)))


def registration_then_close(prefix, program, folder, list_path):
    game = prefix.start(program, cwd=folder)
    win = main_window()
    # A whole game, each first throw into the next category; the empty list takes any total.
    click(win, MAIN["btnNewGame"])
    for k in range(1, 14):
        click(win, MAIN["btnRoll"])
        click(win, category(k))
        if k < 13:
            s = settled_board(d, win, lambda s: s.cell(cell_of(k)) == "black")
            if s.cell(cell_of(k)) != "black":
                check(f"turn {k}: a throw and a click enter category {k}", False)
                return
    registration = d.wait_for_named("Top player registration", timeout=10)
    if not check("the game ranks in the empty list", bool(registration)):
        return
    keyboard_to(registration, "the registration")
    d.type("Closer")
    d.key("Return")
    listing = d.wait_for_named("Top players list", timeout=10)
    if check("the list shows after the registration", bool(listing)):
        keyboard_to(listing, "the list")
        d.key("Return")
        wait_for("the list to close", lambda: not d.named("Top players list"))
    game_in_progress(win)
    d.run("wmctrl", "-i", "-c", win)
    code = game.wait(timeout=30)
    check("a close by the window manager during a game ends the game, asking nothing",
          code == 0, f"exit code {code}")
    entry = first_entry(read_list(list_path))
    check("the list it writes holds the registration",
          entry is not None and entry[0] == b"Closer" and entry[2] > 0, repr(entry))


def clear_then_end_of_session(prefix, program, folder, list_path):
    before = read_list(list_path)
    game = prefix.start(program, cwd=folder)
    win = main_window()
    keyboard_to(win, "the main window")
    d.key("t")
    listing = d.wait_for_named("Top players list", timeout=10)
    if not check("T opens the list", bool(listing)):
        return
    keyboard_to(listing, "the list")
    d.key("alt+c")
    question = d.wait_for_named("Please confirm", timeout=10)
    if not check("Clear asks first", bool(question)):
        return
    keyboard_to(question, "the question")
    d.key("y")
    wait_for("the question to go", lambda: not d.named("Please confirm"))
    keyboard_to(listing, "the list")
    d.key("Return")
    wait_for("the list to close", lambda: not d.named("Top players list"))
    game_in_progress(win)
    code = prefix.run("wineboot", "--end-session")
    check("the session ends", code == 0, f"wineboot's exit code {code}")
    check("and the game with it", holds(lambda: game.poll() is not None, 30))
    after = read_list(list_path)
    check("the list it writes holds the Clear",
          len(after) == 640 and first_entry(before)[0] == b"Closer"
          and all(after[k * 64] == 0 for k in range(10)), repr(after[:64]))


def main():
    prefix = WinePrefix("close")
    try:
        prefix.make()
        folder = unpack(sys.argv[1], prefix.unix("C:\\Games"))
        program = f"C:\\Games\\{os.path.basename(folder)}\\pentolo.exe"
        list_path = os.path.join(folder, LIST_NAME)
        registration_then_close(prefix, program, folder, list_path)
        if first_entry(read_list(list_path)):
            clear_then_end_of_session(prefix, program, folder, list_path)
    except Exception as e:  # a step that could not run is a failure too
        import traceback
        traceback.print_exc()
        check(f"close run: {e}", False)
    finally:
        prefix.close()
        # A key left down would repeat into the next test.
        d.run("xdotool", "keyup", "Return", check=False)
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
