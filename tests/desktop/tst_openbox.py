#!/usr/bin/env python3
"""The real program on a real X server with a window manager, driven with
xdotool and read with xprop and xwininfo, as a player's desktop would."""
import os
import select
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktopkit import (MAIN, SHEET_GREY, WINDOW_SIZE, Display, GameCopy, Report,  # noqa: E402
                        category, check_main_window, holds, stays, wait_for)

EXE, SESSION_MANAGER = sys.argv[1], sys.argv[2]
d = Display()
report = Report("desktop")
check = report.check


def centre(name, x, y):
    """A control's centre on the screen, the main window being at (x, y)."""
    cx, cy = MAIN[name].centre()
    return x + cx, y + cy


def click(name, x, y):
    d.click(*centre(name, x, y))


def check_centred(win, what, screen_w, screen_h):
    """The whole window, frame and all, placed as (screen - window) div 2."""
    def centred():
        x, y, w, h = d.frame_geometry(win)
        return (x, y) == ((screen_w - w) // 2, (screen_h - h) // 2)
    placed = holds(centred)
    x, y, w, h = d.frame_geometry(win)
    check(f"{what}, frame and all, is centred on the screen", placed,
          f"at {x},{y} size {w}x{h}")


def sheet_grey(x, y):
    """How many pixels of the score sheet show the grey of a throw's potentials."""
    sheet = MAIN["PaintBox1"]
    return d.count_colour((x + sheet.x, y + sheet.y, sheet.w, sheet.h), SHEET_GREY)


def no_window(name):
    return not d.named(name)


def forget(path):
    """The file removed, so that the next one there is what the program writes."""
    if os.path.exists(path):
        os.remove(path)


class SessionManager:
    """The test's session manager (session_manager_probe), serving one client: its address
    for the client's SESSION_MANAGER, the lines it says, and what it is told."""

    def __init__(self, procs):
        self.proc = subprocess.Popen([SESSION_MANAGER], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE)
        procs.append(self.proc)
        self.pending = b""
        self.address = self.said(timeout=10).partition("=")[2]

    def said(self, timeout=10):
        """Its next line, or "" if it says none within the timeout."""
        end = time.monotonic() + timeout
        while b"\n" not in self.pending:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                return ""
            chunk = os.read(self.proc.stdout.fileno(), 256)
            if not chunk:
                return ""
            self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        return line.decode()

    def tell(self, line):
        self.proc.stdin.write(line.encode() + b"\n")
        self.proc.stdin.flush()


def main():
    game = GameCopy(EXE, "pentolo-desktop-")
    # As in a Wayland session whose player asked Qt for Wayland: the program runs on X all
    # the same (there is no compositor behind the name, so Qt would fail on Wayland).
    env = game.env(WAYLAND_DISPLAY="wayland-pentolo-test", XDG_SESSION_TYPE="wayland",
                   QT_QPA_PLATFORM="wayland")
    topten = game.topten

    def start_with(environment):
        return game.start(environment)

    def start():
        return start_with(env)

    try:
        first = start()
        win = d.wait_for_window(first)
        x, y, w, h = check_main_window(report, d, win)
        sw, sh = d.size()

        # A left drag on bare background (the title strip) moves the window.
        d.drag(x + 300, y + 20, 40, 30)
        moved = holds(lambda: d.geometry(win)[:2] == (x + 40, y + 30))
        nx, ny, _, _ = d.geometry(win)
        check("a left drag on the background moves the window", moved,
              f"from {x},{y} to {nx},{ny}")
        x, y = nx, ny
        # The move counts from the press, however late the program reads it.
        d.drag(x + 300, y + 20, -40, -30, paused=first)
        moved = holds(lambda: d.geometry(win)[:2] == (x - 40, y - 30))
        nx, ny, _, _ = d.geometry(win)
        check("a drag read late still moves the window the whole way", moved,
              f"from {x},{y} to {nx},{ny}")
        x, y = nx, ny
        # A press and release read together: the window manager must not go on moving the
        # window with the button up.
        d.run("xdotool", "windowactivate", "--sync", win)  # for the round trip below
        d.move(x + 300, y + 20)
        first.send_signal(signal.SIGSTOP)
        d.run("xdotool", "mousedown", "1")
        d.run("xdotool", "mouseup", "1")
        time.sleep(0.1)  # the program stopped a while with both queued
        first.send_signal(signal.SIGCONT)
        d.program_round_trip(win)  # it has read the press and the release
        d.move(x + 350, y + 60)
        check("a click read late leaves the window where it is",
              stays(lambda: d.geometry(win)[:2] == (x, y), 0.3), f"now at {d.geometry(win)[:2]}")
        d.drag(x + 300, y + 20, 40, 30, button=3)
        check("a right drag does nothing", stays(lambda: d.geometry(win)[:2] == (x, y), 0.3))

        # Neither resizing, maximising nor full screen changes its size. Each is checked once
        # the window manager and the program have handled the request.
        d.run("xdotool", "windowactivate", "--sync", win)
        d.run("xdotool", "windowsize", win, "800", "600", check=False)
        d.settle(win)
        check("a resize request is refused", d.geometry(win)[2:] == WINDOW_SIZE, str(d.geometry(win)))
        d.run("wmctrl", "-i", "-r", win, "-b", "add,maximized_vert,maximized_horz", check=False)
        d.settle(win)
        check("maximising is refused",
              d.geometry(win)[2:] == WINDOW_SIZE and "MAXIMIZED" not in d.net_state(win))
        d.run("wmctrl", "-i", "-r", win, "-b", "add,fullscreen", check=False)
        d.settle(win)
        # Openbox grants full screen; the program undoes it as it hears of it.
        check("full screen is refused",
              holds(lambda: d.geometry(win)[2:] == WINDOW_SIZE and "FULLSCREEN" not in d.net_state(win)),
              f"{d.geometry(win)} {d.net_state(win).strip()}")

        # The top-ten list places itself by the size of the whole window, frame and all.
        click("btnTop10", x, y)
        top10 = d.wait_for_named("Top players list")
        check("Top ten opens the list", bool(top10))
        empty_list = None
        if top10:
            check_centred(top10, "the list", sw, sh)
            empty_list = d.settled_signature(top10)
            # The window manager offers to minimise the modal list: the main window goes
            # with it, rather than stay behind blocked, and both come back together.
            d.run("xdotool", "windowminimize", top10)
            gone = holds(lambda: d.wm_state(win) == "Iconic")
            d.run("wmctrl", "-i", "-a", top10)
            back = holds(lambda: d.wm_state(win) == "Normal" and d.wm_state(top10) == "Normal")
            check("minimising the list takes the main window along and back", gone and back,
                  f"main window went: {gone}, both came back: {back}")
            wait_for("the list to have the keyboard", lambda: d.active_window() == int(top10))
            d.key("Return")
            wait_for("the list to close", lambda: no_window("Top players list"))

        # Closing a side window gives the keyboard back to the main window, even when another
        # program was active in between.
        other = subprocess.Popen(["xmessage", "-geometry", "200x80+0+0", "another program"],
                                 env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        game.procs.append(other)
        # xmessage does not give its process number to its window: it is found by its class.
        wait_for("the other program's window",
                 lambda: d.run("xdotool", "search", "--onlyvisible", "--class", "^xmessage$",
                             check=False).strip())

        def shown():
            return d.windows_of(first.pid)

        for name, button, inside in (("Top players list", "btnTop10", (340, 90)),
                                     ("Pentolo", "HowPlayBtn", (150, 300))):
            click(button, x, y)
            wait_for(f"'{name}' to show", lambda: len(shown()) == 2)
            side = int(next(w for w in shown() if w != win))
            wait_for(f"'{name}' to have the keyboard", lambda: d.active_window() == side)
            d.click(60, 40)  # the other program
            wait_for("the other program to have the keyboard",
                     lambda: d.active_window() not in (0, side, int(win)))
            d.click(x + inside[0], y + inside[1])  # back on the side window
            wait_for(f"'{name}' to have the keyboard again", lambda: d.active_window() == side)
            d.key("Return")
            came_back = holds(lambda: d.active_window() == int(win))
            check(f"closing '{name}' gives the keyboard back to the main window", came_back,
                  f"active window {d.active_window():#x}")
        other.kill()
        other.wait()

        # A throw shows its potentials in grey. A hint over the sheet gives back what it
        # covered; a restore repaints the sheet with the entered scores only.
        click("btnNewGame", x, y)
        click("btnRoll", x, y)
        d.move(0, 0)
        check("a throw shows grey potentials", holds(lambda: sheet_grey(x, y) > 100),
              f"{sheet_grey(x, y)} grey pixels")
        d.program_round_trip(win)
        grey = sheet_grey(x, y)

        def hints():
            return [w for w in shown() if w != win]

        d.move(x + 180, y + 120)
        hint_shown = holds(lambda: len(hints()) == 1)
        check("the sheet's hint shows over it", hint_shown)
        if hint_shown:
            hint = hints()[0]
            hx, hy, hw, hh = d.geometry(hint)
            sheet = MAIN["PaintBox1"]
            check("the hint lies over the sheet",
                  hx < x + sheet.x + sheet.w and hy < y + sheet.y + sheet.h and hx + hw > x + sheet.x,
                  f"at {hx},{hy} size {hw}x{hh}")
        check("the hint goes by itself", holds(lambda: not hints()))
        d.move(0, 0)
        d.program_round_trip(win)
        check("a hint leaves them", sheet_grey(x, y) == grey,
              f"{sheet_grey(x, y)} grey pixels, {grey} before")

        # A second start brings back a minimised first instance and ends.
        d.run("xdotool", "windowminimize", win)
        wait_for("the window to be iconic", lambda: d.wm_state(win) == "Iconic")
        second = start()
        code = second.wait(timeout=10)
        check("a second start ends", code == 0, f"exit code {code}")
        check("the first instance is restored", holds(lambda: d.wm_state(win) == "Normal", 10),
              d.wm_state(win))
        check("the second start wrote nothing", not os.path.exists(topten))
        x, y, _, _ = d.geometry(win)
        check("the restored sheet shows no potentials", holds(lambda: sheet_grey(x, y) == 0),
              f"{sheet_grey(x, y)} grey pixels")

        # Boss: disguised and minimised; a second start undisguises it.
        x, y, _, _ = d.geometry(win)
        click("btnBoss", x, y)
        wait_for("the disguise", lambda: d.wm_state(win) == "Iconic")
        check("Boss disguises the caption", d.wm_name(win) == "Calculator", d.wm_name(win))
        check("the task bar still names the program", d.icon_name(win) == "Pentolo", d.icon_name(win))
        third = start()
        code = third.wait(timeout=10)
        check("a start during Boss ends", code == 0, f"exit code {code}")
        check("a start restores the window after Boss",
              holds(lambda: d.wm_state(win) == "Normal", 10), d.wm_state(win))
        check("restoring takes the disguise off", holds(lambda: d.wm_name(win) == "Pentolo"),
              d.wm_name(win))

        # Quit during a game asks first, in a box in the middle of the screen. A question is
        # answered by Yes or No only: no close box is offered, and neither the window
        # manager's close nor Esc answers it. "N" answers No and the game goes on.
        x, y, _, _ = d.geometry(win)
        click("btnQuit", x, y)
        box = d.wait_for_named("Please confirm")
        check("Quit during a game asks", bool(box))
        if box:
            check_centred(box, "the question", sw, sh)
            # What the program tells the window manager (openbox offers the close anyway).
            hints = d.motif_hints(box)
            check("the question asks the window manager for no close box",
                  hints is not None and hints[0] & 1 and not hints[1] & (0x01 | 0x20),
                  f"_MOTIF_WM_HINTS {hints}")
            wait_for("the question to have the keyboard", lambda: d.active_window() == int(box))
            d.run("wmctrl", "-i", "-c", box, check=False)
            d.key("Escape")
            d.settle(box)
            check("neither a close request nor Esc answers the question",
                  not no_window("Please confirm") and first.poll() is None)
            d.key("n")
            wait_for("the question to go", lambda: no_window("Please confirm"))
        d.program_round_trip(win)
        check("No keeps the game going", first.poll() is None)

        # The game played to its end (each throw into the next category) ranks in the empty
        # list: the player registers and the list shows the entry.
        for k in range(1, 14):
            if k > 1:
                click("btnRoll", x, y)
            cx, cy = category(k).centre()
            d.click(x + cx, y + cy)
            if k < 13:
                d.program_round_trip(win)
        registration = d.wait_for_named("Top player registration")
        check("a finished game ranks in the empty list", bool(registration))
        registered = None
        if registration:
            wait_for("the registration to have the keyboard",
                     lambda: d.active_window() == int(registration))
            d.type("Tester")
            d.key("Return")
            shown_list = d.wait_for_named("Top players list")
            check("the list shows after the registration", bool(shown_list))
            if shown_list:
                wait_for("the list to have the keyboard",
                         lambda: d.active_window() == int(shown_list))
                registered = d.settled_signature(shown_list)
                check("the list shows the new entry", registered != empty_list)
                d.key("Return")
                wait_for("the list to close", lambda: no_window("Top players list"))

        # Closed by the window manager during the next game: the program ends without a
        # question, and the list it writes holds the registration.
        click("btnNewGame", x, y)
        click("btnRoll", x, y)
        d.program_round_trip(win)
        d.run("wmctrl", "-i", "-c", win)
        code = first.wait(timeout=10)
        check("a close by the window manager during a game ends the program at once",
              code == 0, f"exit code {code}")
        check("the close writes a 640-byte list beside the executable",
              os.path.exists(topten) and os.path.getsize(topten) == 640)
        saved = open(topten, "rb").read()
        check("the list holds the registration", b"Tester" in saved)

        # The next start loads the list; its access keys work as plain letters.
        second_run = start()
        win = d.wait_for_window(second_run)
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win))
        d.key("t")
        top10 = d.wait_for_named("Top players list")
        check("T opens the top-ten list", bool(top10))
        if top10:
            wait_for("the list to have the keyboard", lambda: d.active_window() == int(top10))
            check("the next start shows the saved entries",
                  d.settled_signature(top10) == registered, "the list differs from the saved one")
            d.key("Return")
            wait_for("the list to close", lambda: no_window("Top players list"))
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win))
        d.key("a")
        about = d.wait_for_named("About Pentolo")
        check("A opens the About box", bool(about))
        if about:
            wait_for("the About box to have the keyboard", lambda: d.active_window() == int(about))
            d.key("Return")
            wait_for("the About box to close", lambda: no_window("About Pentolo"))
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win))
        d.key("b")
        check("B hides the window for the boss", holds(lambda: d.wm_state(win) == "Iconic"))
        d.run("wmctrl", "-i", "-a", win)
        wait_for("the window to come back", lambda: d.wm_state(win) == "Normal")

        # Q quits without a game in progress, asking nothing; the list loaded at the start is
        # what it writes back.
        written = os.stat(topten).st_mtime_ns
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win))
        d.key("q")
        code = second_run.wait(timeout=10)
        check("Q quits", code == 0, f"exit code {code}")
        check("Q writes back the list it loaded",
              os.stat(topten).st_mtime_ns != written and open(topten, "rb").read() == saved)

        # SIGTERM during a game: the Clear confirmed in the run reaches the file.
        third_run = start()
        win = d.wait_for_window(third_run)
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win))
        d.key("t")
        top10 = d.wait_for_named("Top players list")
        if top10:
            wait_for("the list to have the keyboard", lambda: d.active_window() == int(top10))
            d.key("alt+c")
            box = d.wait_for_named("Please confirm")
            check("Clear asks first", bool(box))
            if box:
                wait_for("the question to have the keyboard", lambda: d.active_window() == int(box))
                d.key("y")
                wait_for("the question to go", lambda: no_window("Please confirm"))
            d.key("Return")
            wait_for("the list to close", lambda: no_window("Top players list"))
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win))
        d.key("s")
        d.key("Return")  # Roll
        d.program_round_trip(win)
        third_run.send_signal(signal.SIGTERM)
        code = third_run.wait(timeout=10)
        check("SIGTERM during a game ends the program in order", code == 0, f"exit code {code}")
        cleared = open(topten, "rb").read()
        check("the list it writes holds the Clear",
              len(cleared) == 640 and b"Tester" in saved
              and all(cleared[k * 64] == 0 for k in range(10)), repr(cleared[:64]))

        # SIGHUP while a modal window is open: the list is written again, here where it had
        # gone.
        fourth_run = start()
        win = d.wait_for_window(fourth_run)
        wait_for("the main window to have the keyboard", lambda: d.active_window() == int(win))
        d.key("a")
        about = d.wait_for_named("About Pentolo")
        forget(topten)
        fourth_run.send_signal(signal.SIGHUP)
        code = fourth_run.wait(timeout=10)
        check("SIGHUP with the About box open ends the program in order", bool(about) and code == 0,
              f"About box {about}, exit code {code}")
        check("and writes the list it holds",
              os.path.exists(topten) and open(topten, "rb").read() == cleared)

        # A kill ends the program without a word: the old file stands as it was.
        written = os.stat(topten).st_mtime_ns
        fifth_run = start()
        win = d.wait_for_window(fifth_run)
        fifth_run.kill()
        fifth_run.wait(timeout=10)
        check("a kill leaves the old list whole", os.stat(topten).st_mtime_ns == written
              and open(topten, "rb").read() == cleared)

        # The end of the session, as a logout ends it: the session manager asks for a save
        # before the shutdown, which writes the list while the game goes on; then it tells the
        # game to end, which writes the list and ends it.
        manager = SessionManager(game.procs)
        sixth_run = start_with(dict(env, SESSION_MANAGER=manager.address))
        win = d.wait_for_window(sixth_run)
        check("the game joins the session", manager.said() == "registered")
        forget(topten)
        manager.tell("save")
        check("the game saves for the session's end", manager.said() == "saved")
        check("and the save writes the list",
              os.path.exists(topten) and open(topten, "rb").read() == cleared)
        check("the game goes on until the session ends", sixth_run.poll() is None)
        forget(topten)
        manager.tell("die")
        code = sixth_run.wait(timeout=10)
        check("the session's end ends the game in order", code == 0, f"exit code {code}")
        check("and writes the list", os.path.exists(topten) and open(topten, "rb").read() == cleared)
    except Exception as e:  # a step that could not run is a failure too
        check(f"desktop run: {e}", False)
    finally:
        game.close()

    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
