#!/usr/bin/env python3
"""The real program on a screen of twice the density (QT_SCALE_FACTOR=2) under
Xvfb with openbox, against the same program at 1x: the window's size and shape,
a caption's glyphs twice as tall, and a button picture drawn at the finer grid
rather than a 1x picture with its pixels doubled."""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktopkit import (ABOUT_OK, ABOUT_SIZE, MAIN, WINDOW_SIZE, Display, GameCopy,  # noqa: E402
                        Report, holds, wait_for)

EXE = sys.argv[1]
d = Display()
report = Report("hidpi")
check = report.check


def start(game, scale):
    runtime = tempfile.mkdtemp(dir=game.work)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_SCALE_FACTOR=str(scale))
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("QT_ENABLE_HIGHDPI_SCALING", None)
    proc = game.start(env)

    win = d.wait_for_window(proc)
    # Its first paint has reached the screen once the Start caption shows as a
    # line of ink (one flush draws the whole window; an unpainted window is black
    # all over); a slow, sanitized build takes its time.
    wait_for("its first paint", lambda: 0 < len(caption_rows(d.shot(win), scale)) < 25 * scale)
    return proc, win


def position(win):
    return d.geometry(win)[:2]


def others(proc, win):
    """The program's shown windows other than the main one."""
    return [w for w in d.windows_of(proc.pid) if w != win]


def works_as_at_1x(proc, win):
    """At 2x, in device pixels: a drag on the background moves the window by the
    mouse's travel, the sheet's hint shows over the sheet, and the About box opens
    centred at twice its size and closes with OK."""
    x, y = position(win)
    # Up and left: at 2x the window nearly fills the screen, and the window
    # manager keeps it on the screen.
    d.drag(x + 600, y + 40, -40, -30)
    check("at 2x a drag moves the window by the mouse's travel",
          holds(lambda: position(win) == (x - 40, y - 30)), f"from {(x, y)} to {position(win)}")
    x, y = position(win)

    # The mouse comes onto the sheet and rests there, as a player's does.
    sheet = MAIN["PaintBox1"].scaled(2)
    d.move(x + 2 * 200, y + 2 * 140)
    time.sleep(0.2)
    d.move(x + 2 * 210, y + 2 * 150)
    try:
        hint = wait_for("the sheet's hint", lambda: (others(proc, win) or [None])[0])
        hx, hy, hw, _ = d.geometry(hint)
        check("at 2x the hint shows by the mouse over the sheet",
              x + 320 <= hx <= x + sheet.x + sheet.w and y + 300 <= hy <= y + sheet.y + sheet.h,
              f"at {hx},{hy}")
        check("at 2x the hint's text breaks at twice 160 pixels", hw <= 2 * 170, f"{hw} wide")
    except AssertionError as e:
        check("at 2x the sheet's hint shows", False, str(e))
    d.move(0, 0)
    wait_for("the hint to go", lambda: not others(proc, win))

    # About: the box is centred on the screen.
    bx, by = MAIN["btnAbout"].centre(2)
    d.click(x + bx, y + by)
    about = wait_for("the About box", lambda: (others(proc, win) or [None])[0])
    size = tuple(d.geometry(about)[2:])
    sw, sh = d.size()
    aw, ah = 2 * ABOUT_SIZE[0], 2 * ABOUT_SIZE[1]
    check("at 2x the About box is twice its size", size == (aw, ah), f"{size}")
    check("at 2x the About box is centred on the screen",
          position(about) == ((sw - aw) // 2, (sh - ah) // 2), f"at {position(about)}")
    ax, ay = position(about)
    ok_x, ok_y = ABOUT_OK.centre(2)
    d.click(ax + ok_x, ay + ok_y)
    check("at 2x OK closes the About box",
          holds(lambda: not others(proc, win)), "still shown")


def corner_insets(win, rows):
    """How many pixels of each of the window's top rows, from its left edge, show
    what lies behind it (the screen's root, read off the screen itself)."""
    x, y = position(win)
    screen = d.shot()
    behind = screen.at(0, screen.h - 1)  # a corner of the screen no window covers
    insets = []
    for r in range(rows):
        n = 0
        while n < 60 and screen.at(x + n, y + r) == behind:
            n += 1
        insets.append(n)
    return insets


def caption_rows(shot, s):
    """The rows of the Start button's caption (dark ink right of its 20-pixel picture,
    4 pixels in), in device pixels."""
    b = MAIN["btnNewGame"]
    x0, x1 = (b.x + 4 + 20 + 2) * s, (b.x + b.w - 4) * s
    rows = [y for y in range((b.y + 4) * s, (b.y + b.h - 4) * s)
            if any(sum(shot.at(x, y)) < 150 for x in range(x0, x1))]
    return rows


def main():
    game = GameCopy(EXE, "pentolo-hidpi-")
    shots = {}
    try:
        for scale in (1, 2):
            proc, win = start(game, scale)
            try:
                w, h = d.geometry(win)[2:]
                ww, wh = WINDOW_SIZE
                check(f"at {scale}x the window is {ww * scale} x {wh * scale}",
                      (w, h) == (ww * scale, wh * scale), f"{w}x{h}")
                extents = d.shape_extents(win)
                check(f"at {scale}x the window is shaped over all of it", extents == (w, h),
                      f"shape extents {extents}")
                if scale == 2:
                    insets = corner_insets(win, 40)
                    check("at 2x the round corner is worked out at device pixels",
                          insets and any(i % 2 for i in insets) and insets[0] > insets[39],
                          f"insets of the top rows {insets}")
                shots[scale] = d.shot(win)
                if scale == 2:
                    works_as_at_1x(proc, win)
            finally:
                proc.kill()
                proc.wait()

        one, two = caption_rows(shots[1], 1), caption_rows(shots[2], 2)
        h1 = one[-1] - one[0] + 1 if one else 0
        h2 = two[-1] - two[0] + 1 if two else 0
        check("the caption \"Start\" has ink at 1x", h1 > 5, f"{h1} rows")
        check("at 2x its glyphs are twice as tall", h1 and abs(h2 - 2 * h1) <= 2,
              f"{h1} rows at 1x, {h2} at 2x")

        # The Start picture: 20 x 20 at (435, 55), 40 x 40 device pixels at 2x. Its
        # face's inside (window pixels 4..15 of it) is opaque: there a 1x picture
        # doubled shows in 2 x 2 blocks, whereas around it the button's shading does not.
        shot = shots[2]
        doubled = all(len({shot.at(870 + x + dx, 110 + y + dy) for dx in (0, 1) for dy in (0, 1)}) == 1
                      for y in range(8, 32, 2) for x in range(8, 32, 2))
        check("the Start picture at 2x is not a 1x picture with its pixels doubled", not doubled)
        # Nor a 1x picture smoothed up: the picture at 2x is drawn in the same 16
        # colours, so every colour it shows is one that the 1x button shows too.
        ones = {shots[1].at(435 + x, 55 + y) for y in range(20) for x in range(20)}
        blends = {shot.at(870 + x, 110 + y) for y in range(40) for x in range(40)} - ones
        check("the Start picture at 2x has no colours blended from 1x pixels", not blends,
              f"{len(blends)} colours not in the 1x picture")
    finally:
        game.close()
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
