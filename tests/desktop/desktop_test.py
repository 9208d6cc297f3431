#!/usr/bin/env python3
"""The real program on a real X server with a window manager, driven with
xdotool and read with xprop and xwininfo, as a player's desktop would."""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_checks import check, failures, geometry, holds, passes, run, wait_for  # noqa: E402

EXE = sys.argv[1]


def active_window():
    m = re.search(r"# (0x[0-9a-f]+)", run("xprop", "-root", "_NET_ACTIVE_WINDOW", check=False))
    return int(m.group(1), 16) if m else 0


def whole_geometry(win):
    """The window with the window manager's frame around it."""
    x, y, w, h = geometry(win)
    m = re.search(r"= (\d+), (\d+), (\d+), (\d+)",
                  run("xprop", "-id", win, "_NET_FRAME_EXTENTS", check=False))
    left, right, top, bottom = map(int, m.groups()) if m else (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom


def check_centred(win, what, screen_w, screen_h):
    """The whole window, frame and all, placed as (screen - window) div 2."""
    def centred():
        x, y, w, h = whole_geometry(win)
        return (x, y) == ((screen_w - w) // 2, (screen_h - h) // 2)
    placed = holds(centred)
    x, y, w, h = whole_geometry(win)
    check(f"{what}, frame and all, is centred on the screen", placed,
          f"at {x},{y} size {w}x{h}")


def user_time(win):
    m = re.search(r"= (\d+)", run("xprop", "-id", str(win), "_NET_WM_USER_TIME", check=False))
    return int(m.group(1)) if m else None


def program_round_trip(win):
    """Presses Shift, which does nothing, on our window that has the keyboard (win), and
    waits until the program has read it: what reached the program before it has been
    handled. The program stamps each key it reads into _NET_WM_USER_TIME."""
    before = user_time(win)
    run("xdotool", "key", "shift")
    wait_for("the program to read a key", lambda: user_time(win) not in (None, before))


def wm_round_trip(win):
    """Asks the window manager to keep the window above others and then not, and waits for
    both: the requests sent to it before them have been handled."""
    run("wmctrl", "-i", "-r", str(win), "-b", "add,above")
    wait_for("the window manager to keep the window above", lambda: "ABOVE" in net_state(win))
    run("wmctrl", "-i", "-r", str(win), "-b", "remove,above")
    wait_for("the window manager to let it go", lambda: "ABOVE" not in net_state(win))


def settle(win):
    """The window manager and then the program have handled every request made so far."""
    wm_round_trip(win)
    program_round_trip(win)


def window_signature(win):
    """A digest of the pixels that a window shows."""
    r = subprocess.run(f"import -window {win} png:- | identify -format '%#' -", shell=True,
                       capture_output=True, text=True, timeout=20)
    return r.stdout.strip()


def settled_signature(win):
    """The window's digest once two reads a moment apart agree: a window that has the
    keyboard may not have painted all of itself yet, above all in a sanitized build. The
    pointer goes to the screen's corner first, off every window, so that no hover look or
    hint (a window of its own, but in the screen's pixels the grab reads) is in it."""
    run("xdotool", "mousemove", "0", "0")
    seen = [window_signature(win)]

    def agrees():
        time.sleep(0.2)
        seen.append(window_signature(win))
        return seen[-1] and seen[-1] == seen[-2]
    wait_for("the window's pixels to settle", agrees)
    return seen[-1]


def motif_hints(win):
    """The flags and functions of the window's _MOTIF_WM_HINTS (function 0x01 is all of
    them, 0x20 close), or None."""
    m = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+)",
                  run("xprop", "-id", str(win), "_MOTIF_WM_HINTS", check=False))
    return (int(m.group(1), 16), int(m.group(2), 16)) if m else None


def no_window(name):
    return not run("xdotool", "search", "--name", f"^{name}$", check=False).strip()


def wait_for_window(name):
    deadline = time.time() + 5
    while time.time() < deadline:
        found = run("xdotool", "search", "--name", f"^{name}$", check=False).split()
        if found:
            return found[0]
        time.sleep(0.1)
    return None


def wm_state(win):
    m = re.search(r"window state: (\w+)", run("xprop", "-id", win, "WM_STATE", check=False))
    return m.group(1) if m else None


def wm_name(win):
    m = re.search(r'WM_NAME\(\w+\) = (?:"(.*)")?$', run("xprop", "-id", win, "WM_NAME", check=False),
                  re.M)
    return (m.group(1) or "") if m else None


def icon_name(win):
    m = re.search(r'_NET_WM_ICON_NAME\(\w+\) = "(.*)"$',
                  run("xprop", "-id", win, "_NET_WM_ICON_NAME", check=False), re.M)
    return m.group(1) if m else None


def pixel(x, y):
    return run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "+repage", "txt:-").splitlines()[-1]


def sheet_grey(x, y):
    """How many pixels of the score sheet show the grey of a throw's potentials."""
    out = run("import", "-window", "root", "-crop", f"113x273+{x + 160}+{y + 48}", "+repage",
              "txt:-")
    return out.count("#808080")


def net_state(win):
    return run("xprop", "-id", win, "_NET_WM_STATE", check=False)


def find_window(proc):
    def search():
        out = run("xdotool", "search", "--onlyvisible", "--pid", str(proc.pid), check=False)
        ids = out.split()
        return ids[0] if ids else None
    return wait_for("the main window", search)


def click(x, y, button=1):
    run("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.1)
    run("xdotool", "click", str(button))


def drag(x, y, dx, dy, button=1, paused=None):
    """Drags in ten steps. With paused (a process), that process is stopped over the press
    and the first three steps, so it reads them in one go, as a busy program does."""
    run("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.1)
    if paused:
        paused.send_signal(signal.SIGSTOP)
    run("xdotool", "mousedown", str(button))
    try:
        for i in range(1, 11):
            if paused and i == 4:
                time.sleep(0.1)
                paused.send_signal(signal.SIGCONT)
                time.sleep(0.3)
            run("xdotool", "mousemove", str(x + dx * i // 10), str(y + dy * i // 10))
            time.sleep(0.03)
    finally:
        run("xdotool", "mouseup", str(button))
    time.sleep(0.3)


def main():
    work = tempfile.mkdtemp(prefix="pentolo-desktop-")
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    # As in a Wayland session whose player asked Qt for Wayland: the program runs on X all
    # the same (there is no compositor behind the name, so Qt would fail on Wayland).
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-pentolo-test",
               XDG_SESSION_TYPE="wayland", QT_QPA_PLATFORM="wayland")
    exe = os.path.join(work, "pentolo")
    shutil.copy(EXE, exe)
    topten = os.path.join(work, "pentT10")
    procs = []

    def start():
        p = subprocess.Popen([exe], env=env, cwd=work,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(p)
        return p

    try:
        first = start()
        win = find_window(first)
        x, y, w, h = geometry(win)
        check("the window is 570 x 470", (w, h) == (570, 470), f"{w}x{h}")
        sw, sh = map(int, re.search(r"dimensions:\s+(\d+)x(\d+)", run("xdpyinfo")).groups())
        check("centred on the screen", (x, y) == ((sw - w) // 2, (sh - h) // 2), f"at {x},{y}")
        shape = run("xwininfo", "-shape", "-id", win)
        check("the window is shaped", "Window shape extents" in shape)
        check("WM_NAME names the program", wm_name(win) == "Pentolo", repr(wm_name(win)))
        root = pixel(2, 2)
        check("its corners show what lies behind",
              pixel(x, y) == root and pixel(x + w - 1, y + h - 1) == root
              and pixel(x + 285, y + 1) != root)

        # A left drag on bare background (the title strip) moves the window.
        drag(x + 300, y + 20, 40, 30)
        nx, ny, _, _ = geometry(win)
        check("a left drag on the background moves the window", (nx, ny) == (x + 40, y + 30),
              f"from {x},{y} to {nx},{ny}")
        x, y = nx, ny
        # The move counts from the press, however late the program reads it.
        drag(x + 300, y + 20, -40, -30, paused=first)
        nx, ny, _, _ = geometry(win)
        check("a drag read late still moves the window the whole way", (nx, ny) == (x - 40, y - 30),
              f"from {x},{y} to {nx},{ny}")
        x, y = nx, ny
        # A press and release read together: the window manager must not go on moving the
        # window with the button up.
        run("xdotool", "mousemove", str(x + 300), str(y + 20))
        first.send_signal(signal.SIGSTOP)
        run("xdotool", "mousedown", "1")
        run("xdotool", "mouseup", "1")
        time.sleep(0.1)
        first.send_signal(signal.SIGCONT)
        time.sleep(0.3)
        run("xdotool", "mousemove", str(x + 350), str(y + 60))
        time.sleep(0.3)
        check("a click read late leaves the window where it is", geometry(win)[:2] == (x, y),
              f"now at {geometry(win)[:2]}")
        drag(x + 300, y + 20, 40, 30, button=3)
        check("a right drag does nothing", geometry(win)[:2] == (x, y))

        # Neither resizing, maximising nor full screen changes its size. Each is checked once
        # the window manager and the program have handled the request.
        run("xdotool", "windowactivate", "--sync", win)
        run("xdotool", "windowsize", win, "800", "600", check=False)
        settle(win)
        check("a resize request is refused", geometry(win)[2:] == (570, 470), str(geometry(win)))
        run("wmctrl", "-i", "-r", win, "-b", "add,maximized_vert,maximized_horz", check=False)
        settle(win)
        check("maximising is refused",
              geometry(win)[2:] == (570, 470) and "MAXIMIZED" not in net_state(win))
        run("wmctrl", "-i", "-r", win, "-b", "add,fullscreen", check=False)
        settle(win)
        # Openbox grants full screen; the program undoes it as it hears of it.
        check("full screen is refused",
              holds(lambda: geometry(win)[2:] == (570, 470) and "FULLSCREEN" not in net_state(win)),
              f"{geometry(win)} {net_state(win).strip()}")

        # The top-ten list places itself by the size of the whole window, frame and all.
        click(x + 431 + 49, y + 88 + 16)
        top10 = wait_for_window("Top players list")
        check("Top ten opens the list", bool(top10))
        empty_list = None
        if top10:
            check_centred(top10, "the list", sw, sh)
            empty_list = settled_signature(top10)
            # The window manager offers to minimise the modal list: the main window goes
            # with it, rather than stay behind blocked, and both come back together.
            run("xdotool", "windowminimize", top10)
            gone = holds(lambda: wm_state(win) == "Iconic")
            run("wmctrl", "-i", "-a", top10)
            back = holds(lambda: wm_state(win) == "Normal" and wm_state(top10) == "Normal")
            check("minimising the list takes the main window along and back", gone and back,
                  f"main window went: {gone}, both came back: {back}")
            wait_for("the list to have the keyboard", lambda: active_window() == int(top10))
            run("xdotool", "key", "Return")
            wait_for("the list to close",
                     lambda: not run("xdotool", "search", "--name", "^Top players list$",
                                     check=False).strip())

        # Closing a side window gives the keyboard back to the main window, even when another
        # program was active in between.
        other = subprocess.Popen(["xmessage", "-geometry", "200x80+0+0", "another program"],
                                 env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(other)
        # xmessage does not give its process number to its window: it is found by its class.
        wait_for("the other program's window",
                 lambda: run("xdotool", "search", "--onlyvisible", "--class", "^xmessage$",
                             check=False).strip())

        def shown():
            return run("xdotool", "search", "--onlyvisible", "--pid", str(first.pid),
                       check=False).split()

        for name, button, inside in (("Top players list", (431 + 49, 88 + 16), (340, 90)),
                                     ("Pentolo", (432 + 48, 248 + 16), (150, 300))):
            click(x + button[0], y + button[1])
            wait_for(f"'{name}' to show", lambda: len(shown()) == 2)
            side = int(next(w for w in shown() if w != win))
            wait_for(f"'{name}' to have the keyboard", lambda: active_window() == side)
            click(60, 40)  # the other program
            wait_for("the other program to have the keyboard",
                     lambda: active_window() not in (0, side, int(win)))
            click(x + inside[0], y + inside[1])  # back on the side window
            wait_for(f"'{name}' to have the keyboard again", lambda: active_window() == side)
            run("xdotool", "key", "Return")
            came_back = holds(lambda: active_window() == int(win))
            check(f"closing '{name}' gives the keyboard back to the main window", came_back,
                  f"active window {active_window():#x}")
        other.kill()
        other.wait()

        # A throw shows its potentials in grey. A hint over the sheet gives back what it
        # covered; a restore repaints the sheet with the entered scores only.
        click(x + 431 + 49, y + 48 + 16)
        click(x + 55 + 29, y + 336 + 28)
        run("xdotool", "mousemove", "0", "0")
        check("a throw shows grey potentials", holds(lambda: sheet_grey(x, y) > 100),
              f"{sheet_grey(x, y)} grey pixels")
        program_round_trip(win)
        grey = sheet_grey(x, y)

        def hints():
            return [w for w in shown() if w != win]

        run("xdotool", "mousemove", str(x + 180), str(y + 120))
        hint_shown = holds(lambda: len(hints()) == 1)
        check("the sheet's hint shows over it", hint_shown)
        if hint_shown:
            hint = hints()[0]
            hx, hy, hw, hh = geometry(hint)
            check("the hint lies over the sheet",
                  hx < x + 160 + 113 and hy < y + 48 + 273 and hx + hw > x + 160,
                  f"at {hx},{hy} size {hw}x{hh}")
        check("the hint goes by itself", holds(lambda: not hints()))
        run("xdotool", "mousemove", "0", "0")
        program_round_trip(win)
        check("a hint leaves them", sheet_grey(x, y) == grey,
              f"{sheet_grey(x, y)} grey pixels, {grey} before")

        # A second start brings back a minimised first instance and ends.
        run("xdotool", "windowminimize", win)
        wait_for("the window to be iconic", lambda: wm_state(win) == "Iconic")
        second = start()
        code = second.wait(timeout=10)
        check("a second start ends", code == 0, f"exit code {code}")
        check("the first instance is restored", holds(lambda: wm_state(win) == "Normal", 10),
              wm_state(win))
        check("the second start wrote nothing", not os.path.exists(topten))
        x, y, _, _ = geometry(win)
        check("the restored sheet shows no potentials", holds(lambda: sheet_grey(x, y) == 0),
              f"{sheet_grey(x, y)} grey pixels")

        # Boss: disguised and minimised; a second start undisguises it.
        x, y, _, _ = geometry(win)
        click(x + 431 + 49, y + 168 + 32)
        wait_for("the disguise", lambda: wm_state(win) == "Iconic")
        check("Boss disguises the caption", wm_name(win) == "Calculator", wm_name(win))
        check("the task bar still names the program", icon_name(win) == "Pentolo", icon_name(win))
        third = start()
        code = third.wait(timeout=10)
        check("a start during Boss ends", code == 0, f"exit code {code}")
        check("a start restores the window after Boss",
              holds(lambda: wm_state(win) == "Normal", 10), wm_state(win))
        check("restoring takes the disguise off", holds(lambda: wm_name(win) == "Pentolo"),
              wm_name(win))

        # Quit during a game asks first, in a box in the middle of the screen. A question is
        # answered by Yes or No only: no close box is offered, and neither the window
        # manager's close nor Esc answers it. "N" answers No and the game goes on.
        x, y, _, _ = geometry(win)
        click(x + 431 + 49, y + 128 + 16)
        box = wait_for_window("Please confirm")
        check("Quit during a game asks", bool(box))
        if box:
            check_centred(box, "the question", sw, sh)
            # What the program tells the window manager (openbox offers the close anyway).
            hints = motif_hints(box)
            check("the question asks the window manager for no close box",
                  hints is not None and hints[0] & 1 and not hints[1] & (0x01 | 0x20),
                  f"_MOTIF_WM_HINTS {hints}")
            wait_for("the question to have the keyboard", lambda: active_window() == int(box))
            run("wmctrl", "-i", "-c", box, check=False)
            run("xdotool", "key", "Escape")
            settle(box)
            check("neither a close request nor Esc answers the question",
                  not no_window("Please confirm") and first.poll() is None)
            run("xdotool", "key", "n")
            wait_for("the question to go", lambda: no_window("Please confirm"))
        program_round_trip(win)
        check("No keeps the game going", first.poll() is None)

        # The game played to its end (each throw into the next category) ranks in the empty
        # list: the player registers and the list shows the entry.
        for k in range(1, 14):
            if k > 1:
                click(x + 55 + 29, y + 336 + 28)  # Roll
            cx, cy = ((56 + 49, 48 + 40 * (k - 1) + 16) if k <= 6
                      else (281 + 48, 48 + 40 * (k - 7) + 16))
            click(x + cx, y + cy)
            if k < 13:
                program_round_trip(win)
        registration = wait_for_window("Top player registration")
        check("a finished game ranks in the empty list", bool(registration))
        registered = None
        if registration:
            wait_for("the registration to have the keyboard",
                     lambda: active_window() == int(registration))
            run("xdotool", "type", "Tester")
            run("xdotool", "key", "Return")
            shown_list = wait_for_window("Top players list")
            check("the list shows after the registration", bool(shown_list))
            if shown_list:
                wait_for("the list to have the keyboard",
                         lambda: active_window() == int(shown_list))
                registered = settled_signature(shown_list)
                check("the list shows the new entry", registered != empty_list)
                run("xdotool", "key", "Return")
                wait_for("the list to close", lambda: no_window("Top players list"))

        # Without a game in progress, Quit asks nothing: the list is written as the program ends.
        click(x + 431 + 49, y + 128 + 16)
        code = first.wait(timeout=10)
        check("Quit ends the program", code == 0, f"exit code {code}")
        check("Quit writes a 640-byte list beside the executable",
              os.path.exists(topten) and os.path.getsize(topten) == 640)
        saved = open(topten, "rb").read()
        check("the list holds the registration", b"Tester" in saved)
        written = os.stat(topten).st_mtime_ns

        # The next start loads the list; its access keys work as plain letters.
        second_run = start()
        win = find_window(second_run)
        wait_for("the main window to have the keyboard", lambda: active_window() == int(win))
        run("xdotool", "key", "t")
        top10 = wait_for_window("Top players list")
        check("T opens the top-ten list", bool(top10))
        if top10:
            wait_for("the list to have the keyboard", lambda: active_window() == int(top10))
            check("the next start shows the saved entries",
                  settled_signature(top10) == registered, "the list differs from the saved one")
            run("xdotool", "key", "Return")
            wait_for("the list to close", lambda: no_window("Top players list"))
        wait_for("the main window to have the keyboard", lambda: active_window() == int(win))
        run("xdotool", "key", "a")
        about = wait_for_window("About Pentolo")
        check("A opens the About box", bool(about))
        if about:
            wait_for("the About box to have the keyboard", lambda: active_window() == int(about))
            run("xdotool", "key", "Return")
            wait_for("the About box to close", lambda: no_window("About Pentolo"))
        wait_for("the main window to have the keyboard", lambda: active_window() == int(win))
        run("xdotool", "key", "b")
        check("B hides the window for the boss", holds(lambda: wm_state(win) == "Iconic"))
        run("wmctrl", "-i", "-a", win)
        wait_for("the window to come back", lambda: wm_state(win) == "Normal")

        # Closed by the window manager: the program ends without a question or a save.
        run("wmctrl", "-i", "-c", win)
        code = second_run.wait(timeout=10)
        check("a close by the window manager ends the program", code == 0, f"exit code {code}")
        check("a close by the window manager writes nothing",
              open(topten, "rb").read() == saved and os.stat(topten).st_mtime_ns == written)

        # Q quits; the list loaded at the start is what it writes back.
        third_run = start()
        win = find_window(third_run)
        wait_for("the main window to have the keyboard", lambda: active_window() == int(win))
        run("xdotool", "key", "q")
        code = third_run.wait(timeout=10)
        check("Q quits", code == 0, f"exit code {code}")
        check("Q writes back the list it loaded",
              os.stat(topten).st_mtime_ns != written and open(topten, "rb").read() == saved)
    except Exception as e:  # a step that could not run is a failure too
        check(f"desktop run: {e}", False)
    finally:
        for p in procs:
            if p.poll() is None:
                p.kill()
                p.wait()
        shutil.rmtree(work, ignore_errors=True)

    print(f"desktop: {len(passes)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
