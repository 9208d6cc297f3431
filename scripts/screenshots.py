#!/usr/bin/env python3
"""Takes screenshots of the game on its own Xvfb + openbox desktop: the start
screen at 1x, 1.5x and 2x (QT_SCALE_FACTOR), then at 1x: at start,
mid-game (grey potentials, holds, a hint), at the end of a game with the
top-ten dialogs, the About box and the scoring help.

    python3 scripts/screenshots.py [path/to/pentolo] [output folder]

Defaults: build/release/pentolo and screenshots/ (kept out of git). The game
speaks the language the environment asks for, as on a desktop:

    LANGUAGE=de python3 scripts/screenshots.py build/release/pentolo screenshots/de"""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXE = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/release/pentolo")
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "screenshots")

sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
from desktopkit import (MAIN, SHEET_GREY, XServer, category, die, wait_for,  # noqa: E402
                        wait_painted)


def margin_crop(d, win, margin=15):
    """The window and a margin around it, as an ImageMagick crop."""
    x, y, w, h = d.geometry(win)
    return "%dx%d+%d+%d" % (w + 2 * margin, h + 2 * margin, max(0, x - margin), max(0, y - margin))


def grab(d, name, crop=None):
    """The screen, or the crop of it, settled: two reads a moment apart agree."""
    d.settled_signature("root", away=False)
    path = os.path.join(OUT, name)
    d.run("import", "-window", "root", *(["-crop", crop, "+repage"] if crop else []), path)
    print("wrote", path)


def scaled_start_shots(d, exe, env, state):
    """The start screen at each density, each run in a runtime folder of its own."""
    for scale, name in (("1", "0-start-1x.png"), ("1.5", "0-start-1.5x.png"), ("2", "0-start-2x.png")):
        runtime = tempfile.mkdtemp(dir=state)
        game = subprocess.Popen([exe], env=dict(env, QT_SCALE_FACTOR=scale, XDG_RUNTIME_DIR=runtime),
                                cwd=os.path.dirname(exe))
        try:
            win = d.wait_for_window(game)
            wait_painted(d, win, float(scale))
            grab(d, name, margin_crop(d, win))
        finally:
            game.kill()
            game.wait()


def main():
    os.makedirs(OUT, exist_ok=True)
    state = tempfile.mkdtemp(prefix="pentolo-shots-")
    server = XServer(state)
    d = server.start()
    work = os.path.join(state, "game")
    os.mkdir(work, 0o700)
    env = dict(d.env, XDG_RUNTIME_DIR=work)
    env.pop("QT_ENABLE_HIGHDPI_SCALING", None)
    exe = os.path.join(work, "pentolo")
    shutil.copy(EXE, exe)
    game = None
    try:
        scaled_start_shots(d, exe, env, state)
        env["QT_SCALE_FACTOR"] = "1"
        game = subprocess.Popen([exe], env=env, cwd=work)
        win = d.wait_for_window(game)
        wait_painted(d, win)
        ox, oy, _, _ = d.geometry(win)
        window_crop = f"600x500+{ox - 15}+{oy - 15}"

        def at(rect):
            cx, cy = rect.centre()
            return ox + cx, oy + cy

        def click(rect):
            """Clicks a control of the main window; the program has handled it on return."""
            d.click(*at(rect))
            d.program_round_trip(win)

        def side_window():
            """The window the game shows beside its main window, once it has the keyboard."""
            side = wait_for("a side window", lambda: [w for w in d.windows_of(game.pid) if w != win])[0]
            wait_for("the side window to have the keyboard", lambda: d.active_window() == int(side))
            return side

        grab(d, "1-start.png", window_crop)
        click(MAIN["btnNewGame"])
        click(MAIN["btnRoll"])
        click(die(1))
        click(die(3))
        click(MAIN["btnRoll"])
        sheet = MAIN["PaintBox1"]
        wait_for("the throw's potentials", lambda: d.count_colour(
            (ox + sheet.x, oy + sheet.y, sheet.w, sheet.h), SHEET_GREY) > 0)
        d.move(*at(category(11)))  # rest on a category for its hint
        wait_for("the hint", lambda: len(d.windows_of(game.pid)) == 2)
        grab(d, "2-mid-game.png", window_crop)
        click(category(13))
        for k in range(1, 13):
            click(MAIN["btnRoll"])
            if k < 12:
                click(category(k))
            else:  # the last one ends the game: the registration takes the keyboard
                d.click(*at(category(k)))
        registration = side_window()
        grab(d, "3-registration.png")
        d.run("xdotool", "type", "--delay", "20", "Ann")
        d.key("Tab")
        d.run("xdotool", "type", "--delay", "20", "Dice are nice")
        d.key("Return")
        wait_for("the top-ten list", lambda: len(d.windows_of(game.pid)) == 2
                 and registration not in d.windows_of(game.pid))
        side_window()
        grab(d, "4-top-ten.png")
        d.key("Return")
        wait_for("the list to close", lambda: len(d.windows_of(game.pid)) == 1)
        grab(d, "5-end.png", window_crop)
        d.click(*at(MAIN["btnAbout"]))
        side_window()
        grab(d, "6-about.png")
        d.key("Return")
        wait_for("the About box to close", lambda: len(d.windows_of(game.pid)) == 1)
        d.click(*at(MAIN["HowPlayBtn"]))
        side_window()
        grab(d, "7-help.png")
    finally:
        if game:
            game.kill()
            game.wait()
        server.stop()
        shutil.rmtree(state, ignore_errors=True)


if __name__ == "__main__":
    main()
