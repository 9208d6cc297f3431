#!/usr/bin/env python3
"""Takes screenshots of the game on its own Xvfb + openbox desktop: the start
screen at 1x, 1.5x and 2x (QT_SCALE_FACTOR), then at 1x: at start,
mid-game (grey potentials, holds, a hint), at the end of a game with the
top-ten dialogs, the About box and the scoring help.

    python3 scripts/screenshots.py [path/to/pentolo] [output folder]

Defaults: build/release/pentolo and screenshots/ (kept out of git)."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EXE = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/release/pentolo")
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "screenshots")


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=20)


def find_window(pid):
    for _ in range(100):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
        if r.stdout.split():
            return r.stdout.split()[0]
        time.sleep(0.05)
    raise RuntimeError("the game's window did not show")


def scaled_start_shots(exe, env, state):
    """The start screen at each density, each run in a runtime folder of its own."""
    for scale, name in (("1", "0-start-1x.png"), ("1.5", "0-start-1.5x.png"), ("2", "0-start-2x.png")):
        runtime = tempfile.mkdtemp(dir=state)
        game = subprocess.Popen([exe], env=dict(env, QT_SCALE_FACTOR=scale, XDG_RUNTIME_DIR=runtime),
                                cwd=os.path.dirname(exe))
        try:
            win = find_window(game.pid)
            time.sleep(0.8)
            subprocess.run(["import", "-window", "root", "-crop", geometry_crop(win), "+repage",
                            os.path.join(OUT, name)], check=True)
            print("wrote", os.path.join(OUT, name))
        finally:
            game.kill()
            game.wait()


def geometry_crop(win):
    """The window and a margin of 15 pixels around it, as an ImageMagick crop."""
    geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win],
                         capture_output=True, text=True, check=True).stdout
    g = dict(line.split("=") for line in geo.split())
    return "%dx%d+%d+%d" % (int(g["WIDTH"]) + 30, int(g["HEIGHT"]) + 30,
                            max(0, int(g["X"]) - 15), max(0, int(g["Y"]) - 15))


def main():
    os.makedirs(OUT, exist_ok=True)
    state = tempfile.mkdtemp(prefix="pentolo-shots-")
    server = os.path.join(ROOT, "tests/support/x11/xserver.sh")
    subprocess.run(["bash", server, "start", state], check=True)
    work = os.path.join(state, "game")
    os.mkdir(work, 0o700)
    with open(os.path.join(state, "display")) as f:
        display = f.read().strip()
    env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=work)
    env.pop("QT_QPA_PLATFORM", None)
    os.environ["DISPLAY"] = display
    exe = os.path.join(work, "pentolo")
    shutil.copy(EXE, exe)
    env.pop("QT_ENABLE_HIGHDPI_SCALING", None)
    scaled_start_shots(exe, env, state)
    env["QT_SCALE_FACTOR"] = "1"
    game = subprocess.Popen([exe], env=env, cwd=work)
    try:
        win = None
        for _ in range(100):
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                               capture_output=True, text=True)
            if r.stdout.split():
                win = r.stdout.split()[0]
                break
            time.sleep(0.05)
        geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win],
                             capture_output=True, text=True, check=True).stdout
        g = dict(line.split("=") for line in geo.split())
        ox, oy = int(g["X"]), int(g["Y"])

        def click(x, y, wait=0.25):
            xdo("mousemove", ox + x, oy + y)
            xdo("click", 1)
            time.sleep(wait)

        def shot(name, whole=False):
            time.sleep(0.3)
            crop = [] if whole else ["-crop", f"600x500+{ox - 15}+{oy - 15}", "+repage"]
            subprocess.run(["import", "-window", "root", *crop, os.path.join(OUT, name)],
                           check=True)
            print("wrote", os.path.join(OUT, name))

        def category(k):
            return (105, 64 + 40 * (k - 1)) if k <= 6 else (329, 64 + 40 * (k - 7))

        roll = (84, 364)
        die = lambda i: (122 + (16, 64, 112, 159, 207)[i - 1] + 16, 343 + 16)

        shot("1-start.png")
        click(480, 64)  # Start
        click(*roll)
        click(*die(1))
        click(*die(3))
        click(*roll)
        xdo("mousemove", ox + 329, oy + 224)  # rest on "4 in a row" for its hint
        time.sleep(1.5)
        shot("2-mid-game.png")
        click(*category(13))
        for k in range(1, 13):
            click(*roll, wait=0.1)
            click(*category(k), wait=0.1 if k < 12 else 0.8)
        shot("3-registration.png", whole=True)
        xdo("type", "--delay", "20", "Ann")
        xdo("key", "Tab")
        xdo("type", "--delay", "20", "Dice are nice")
        xdo("key", "Return")
        time.sleep(0.6)
        shot("4-top-ten.png", whole=True)
        xdo("key", "Return")
        time.sleep(0.4)
        shot("5-end.png")
        click(480, 304, wait=0.6)  # About
        shot("6-about.png", whole=True)
        xdo("key", "Return")
        time.sleep(0.3)
        click(480, 264, wait=0.6)  # How to Play
        shot("7-help.png", whole=True)
    finally:
        game.kill()
        game.wait()
        subprocess.run(["bash", server, "stop", state])
        shutil.rmtree(state, ignore_errors=True)


if __name__ == "__main__":
    main()
