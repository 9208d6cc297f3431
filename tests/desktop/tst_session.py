#!/usr/bin/env python3
"""The real program in a session of its own, on an Xvfb of its own, as a player would run it:

  tst_session.py PENTOLO gnome   GNOME's compositor, mutter, nested in the Xvfb as a Wayland
                                  compositor with Xwayland; the program is started with
                                  WAYLAND_DISPLAY and DISPLAY both set, as in a Wayland session
  tst_session.py PENTOLO bare    the Xvfb alone, no window manager

The mouse moves on the outer Xvfb, as a player's does: the compositor passes it on to the
window as it would a real one. The program's windows are read on the display it runs on."""
import glob
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktopkit import (MAIN, Display, GameCopy, Report, bare_xvfb,  # noqa: E402
                        check_main_window, check_on_screen, end_group, holds, stays)

EXE, MODE = sys.argv[1], sys.argv[2]
report = Report(f"{MODE} session")
check = report.check


def start_mutter(work, runtime, outer, procs):
    """mutter nested in the outer display, as a Wayland compositor with Xwayland: the
    environment of a client in its session."""
    for tool in ("mutter", "dbus-run-session", "Xwayland"):
        if not shutil.which(tool):
            raise RuntimeError(f"{tool} is not installed (see scripts/setup.sh)")
    home = os.path.join(work, "home")
    os.mkdir(home)
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "WAYLAND_", "XDG_", "DBUS_")) and k != "XAUTHORITY"}
    env.update(DISPLAY=outer, XDG_RUNTIME_DIR=runtime, HOME=home,
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_DATA_HOME=os.path.join(home, "data"))
    log_path = os.path.join(work, "mutter.log")
    p = subprocess.Popen(["dbus-run-session", "--", "mutter", "--nested", "--wayland"], env=env,
                         stdin=subprocess.DEVNULL, stdout=open(log_path, "w"),
                         stderr=subprocess.STDOUT, start_new_session=True)
    procs.append(p)

    def names():
        log = open(log_path).read()
        x = re.search(r"Using public X11 display (:\d+)", log)
        w = re.search(r"Using Wayland display name '([^']+)'", log)
        auth = glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*"))
        return (x.group(1), w.group(1), auth[0]) if x and w and auth else None

    found = holds(lambda: p.poll() is None and names(), timeout=30)
    if not found:
        raise RuntimeError("mutter did not come up: " + open(log_path).read()[-2000:])
    xdisplay, wayland, xauthority = found
    client = dict(env, DISPLAY=xdisplay, WAYLAND_DISPLAY=wayland, XAUTHORITY=xauthority,
                  XDG_SESSION_TYPE="wayland")
    inner = Display(client)
    wm = holds(inner.has_window_manager, timeout=20)
    if not wm:
        raise RuntimeError("mutter's Xwayland does not answer: " + open(log_path).read()[-2000:])
    return client


def main():
    if MODE not in ("gnome", "bare"):
        print(f"usage: {sys.argv[0]} PENTOLO gnome|bare", file=sys.stderr)
        return 2
    game = GameCopy(EXE, f"pentolo-{MODE}-")
    work, runtime, exe, topten = game.work, game.runtime, game.exe, game.topten
    servers = []

    def start(env):
        return game.start(env, stderr=subprocess.PIPE, text=True)

    def without_window(env, what, expected):
        """A start that must end at once with one line on standard error."""
        p = subprocess.run([exe], env=env, cwd=work, capture_output=True, text=True, timeout=20)
        lines = p.stderr.splitlines()
        check(f"{what}: the program says so in one line and ends",
              p.returncode != 0 and len(lines) == 1 and expected in lines[0],
              f"exit code {p.returncode}, standard error {p.stderr!r}")

    try:
        xvfb, outer_name = bare_xvfb(work)
        servers.append(xvfb)
        base = {k: v for k, v in os.environ.items()
                if not k.startswith(("QT_", "WAYLAND_", "XDG_")) and k not in ("DISPLAY", "XAUTHORITY")}
        base["XDG_RUNTIME_DIR"] = runtime
        outer = Display(dict(base, DISPLAY=outer_name))
        if MODE == "gnome":
            client = start_mutter(work, runtime, outer_name, servers)
            # What a player's session may hold, and what would take Qt to Wayland by itself.
            client["QT_QPA_PLATFORM"] = "wayland"
            without_window({k: v for k, v in client.items() if k != "DISPLAY"}, "only Wayland",
                           "Wayland")
        else:
            client = dict(base, DISPLAY=outer_name)
            without_window(base, "no display", "no display")
            without_window(dict(base, DISPLAY=":999"), "an X display that does not answer",
                           ":999")
        inner = Display(client)
        # Where the inner display lies on the outer one, for the mouse.
        ox, oy = 0, 0
        if MODE == "gnome":
            nested = outer.run("xdotool", "search", "--onlyvisible", "--name", "^mutter$",
                               check=False).split()
            if nested:
                ox, oy = outer.geometry(nested[0])[:2]

        first = start(client)
        win = holds(lambda: inner.windows_of(first.pid), timeout=10)
        check("the window is on X", bool(win),
              "" if win or first.poll() is None else f"ended: {first.stderr.read()!r}")
        if not win:
            return 1
        win = win[0]
        x, y, w, h = check_main_window(report, inner, win, screen=outer, offset=(ox, oy))

        def moved_by_drag():
            return inner.geometry(win)[:2] == (x + 40, y + 30)

        outer.drag(ox + x + 300, oy + y + 20, 40, 30, until=moved_by_drag)
        moved = holds(moved_by_drag)
        check("a drag on the background moves the window", moved,
              f"from {x},{y} to {inner.geometry(win)[:2]}")
        x, y = inner.geometry(win)[:2]

        # Boss: minimised and disguised where a window manager iconifies; hidden where none
        # runs. Either way the window must stay so, and the program must go on.
        bx, by = MAIN["btnBoss"].centre()
        outer.click(ox + x + bx, oy + y + by)
        if MODE == "gnome":
            gone = holds(lambda: inner.wm_state(win) == "Iconic")
            check("Boss minimises the window", gone, f"WM_STATE {inner.wm_state(win)}")
            check("it stays minimised",
                  stays(lambda: inner.wm_state(win) == "Iconic", 1.5),
                  f"WM_STATE {inner.wm_state(win)}, mapped: {inner.mapped(win)}")
        else:
            gone = holds(lambda: not inner.mapped(win))
            check("Boss hides the window", gone)
            check("it stays hidden", stays(lambda: not inner.mapped(win), 1.5))
        check("Boss disguises it", inner.wm_name(win) == "Calculator", repr(inner.wm_name(win)))
        check("the program goes on", first.poll() is None)

        second = start(client)
        try:
            code = second.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = "none: it is still running"
        check("a second start ends", code == 0, f"exit code {code}")
        back = holds(lambda: inner.mapped(win) and inner.wm_state(win) in (None, "Normal"))
        check("a second start brings the window back", back,
              f"WM_STATE {inner.wm_state(win)}, mapped: {inner.mapped(win)}")
        check("undisguised", holds(lambda: inner.wm_name(win) == "Pentolo"),
              repr(inner.wm_name(win)))
        check("where it was", inner.geometry(win)[:2] == (x, y),
              f"at {inner.geometry(win)[:2]}, was at {x},{y}")

        # Clicked once the player sees it again, all of it where it was on the outer screen.
        check_on_screen(report, "the screen shows it again", inner, win, outer, (ox, oy))
        qx, qy = MAIN["btnQuit"].centre()
        outer.click(ox + x + qx, oy + y + qy)
        try:
            code = first.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = "none: it is still running"
        check("Quit ends the program", code == 0, f"exit code {code}")
        check("Quit saves the list", os.path.exists(topten) and os.path.getsize(topten) == 640)
    except Exception as e:  # a step that could not run is a failure too
        check(f"{MODE} session: {e}", False)
    finally:
        game.stop()
        for p in reversed(servers):
            end_group(p)
        game.close()

    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
