"""One X display, driven with xdotool and wmctrl and read with xprop, xwininfo and
ImageMagick's import, as a player's desktop would be."""
import os
import signal
import re
import subprocess
import time

from .waits import holds, wait_for

# A pointer move of a drag, apart from the next: a player's hand, not a jump.
DRAG_STEP_S = 0.03


def run(*args, check=True, env=None):
    """A tool's standard output as text; a failing tool raises unless check is off."""
    r = subprocess.run(args, capture_output=True, text=True, timeout=20, env=env)
    if check and r.returncode != 0:
        raise RuntimeError(f"{args}: {r.returncode} {r.stderr.strip()}")
    return r.stdout


class Shot:
    """A window's (or the root's) pixels at one moment, read as 8-bit PPM."""

    def __init__(self, display, win):
        data = subprocess.run(["import", "-window", str(win), "-depth", "8", "ppm:-"],
                              capture_output=True, check=True, timeout=20, env=display.env).stdout
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        self.w, self.h = int(m.group(1)), int(m.group(2))
        assert m.group(3) == b"255", "8-bit samples expected"
        self.px = data[m.end():]

    def at(self, x, y):
        """The red, green and blue at (x, y)."""
        i = 3 * (y * self.w + x)
        return tuple(self.px[i:i + 3])

    def row(self, y, x=0, n=None):
        """The samples of n pixels of row y from x on (to the row's end if n is None)."""
        i = 3 * (y * self.w + x)
        return self.px[i:i + 3 * ((self.w - x) if n is None else n)]


class Display:
    """The X tools run on one display: the one in env, or this process's own."""

    def __init__(self, env=None):
        self.env = dict(os.environ if env is None else env)

    def run(self, *args, check=True):
        return run(*args, check=check, env=self.env)

    # The screen.
    def size(self):
        return tuple(map(int, re.search(r"dimensions:\s+(\d+)x(\d+)", self.run("xdpyinfo")).groups()))

    def pixel(self, x, y):
        """The red, green and blue of a pixel of the screen, or None if it cannot be read."""
        out = self.run("import", "-window", "root", "-crop", f"1x1+{x}+{y}", "+repage",
                       "-depth", "8", "txt:-", check=False)
        m = re.search(r"#([0-9A-Fa-f]{6})", out.splitlines()[-1] if out else "")
        return tuple(bytes.fromhex(m.group(1))) if m else None

    def count_colour(self, rect, colour):
        """How many pixels of the screen's rectangle (x, y, w, h) show colour (RRGGBB)."""
        x, y, w, h = rect
        out = self.run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                       "-depth", "8", "txt:-")
        return out.upper().count("#" + colour.upper())

    def shot(self, win="root"):
        return Shot(self, win)

    # Finding windows.
    def windows_of(self, pid):
        """The shown windows of a process, oldest first."""
        return self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False).split()

    def named(self, name):
        """The windows whose name is exactly name."""
        return self.run("xdotool", "search", "--name", f"^{name}$", check=False).split()

    def wait_for_window(self, proc, timeout=10.0):
        """The first shown window of a process (a Popen); fails if the process ends first."""
        def search():
            if proc.poll() is not None:
                raise AssertionError(f"the program ended ({proc.returncode}) before its window showed")
            found = self.windows_of(proc.pid)
            return found[0] if found else None
        return wait_for("the program's window", search, timeout)

    def wait_for_named(self, name, timeout=5.0):
        """The first window named name, or None if none shows within the timeout."""
        end = time.monotonic() + timeout
        while True:
            found = self.named(name)
            if found or time.monotonic() > end:
                return found[0] if found else None
            time.sleep(0.05)

    # What a window's properties say.
    def geometry(self, win):
        """x, y, width and height of the window on the screen, or None if it cannot be read."""
        out = self.run("xwininfo", "-id", str(win), check=False)
        m = [re.search(rf"{k}:\s+(-?\d+)", out) for k in
             ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
        return tuple(int(g.group(1)) for g in m) if all(m) else None

    def frame_geometry(self, win):
        """The window with the window manager's frame around it."""
        x, y, w, h = self.geometry(win)
        m = re.search(r"= (\d+), (\d+), (\d+), (\d+)", self.prop(win, "_NET_FRAME_EXTENTS"))
        left, right, top, bottom = map(int, m.groups()) if m else (0, 0, 0, 0)
        return x - left, y - top, w + left + right, h + top + bottom

    def shape_extents(self, win):
        """Width and height of the window's shape, or None if it has none."""
        m = re.search(r"Window shape extents:\s+(\d+)x(\d+)",
                      self.run("xwininfo", "-shape", "-id", str(win), check=False))
        return (int(m.group(1)), int(m.group(2))) if m else None

    def mapped(self, win):
        return "IsViewable" in self.run("xwininfo", "-id", str(win), check=False)

    def prop(self, win, name):
        return self.run("xprop", "-id", str(win), name, check=False)

    def wm_state(self, win):
        m = re.search(r"window state: (\w+)", self.prop(win, "WM_STATE"))
        return m.group(1) if m else None

    def wm_name(self, win):
        m = re.search(r'^WM_NAME\(\w+\) = (?:"(.*)")?$', self.prop(win, "WM_NAME"), re.M)
        return (m.group(1) or "") if m else None

    def icon_name(self, win):
        m = re.search(r'_NET_WM_ICON_NAME\(\w+\) = "(.*)"$', self.prop(win, "_NET_WM_ICON_NAME"),
                      re.M)
        return m.group(1) if m else None

    def net_state(self, win):
        return self.prop(win, "_NET_WM_STATE")

    def user_time(self, win):
        m = re.search(r"= (\d+)", self.prop(win, "_NET_WM_USER_TIME"))
        return int(m.group(1)) if m else None

    def motif_hints(self, win):
        """The flags and functions of the window's _MOTIF_WM_HINTS, or None."""
        m = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+)", self.prop(win, "_MOTIF_WM_HINTS"))
        return (int(m.group(1), 16), int(m.group(2), 16)) if m else None

    def active_window(self):
        m = re.search(r"# (0x[0-9a-f]+)", self.run("xprop", "-root", "_NET_ACTIVE_WINDOW",
                                                   check=False))
        return int(m.group(1), 16) if m else 0

    def has_window_manager(self):
        return "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)

    # The mouse and the keyboard. Every pointer move waits until the pointer is there.
    def pointer(self, *before):
        """Where the pointer is on the screen, read after the xdotool commands before."""
        out = self.run("xdotool", *before, "getmouselocation")
        m = re.search(r"x:(-?\d+) y:(-?\d+)", out)
        return int(m.group(1)), int(m.group(2))

    def move(self, x, y):
        # Not xdotool's --sync, which waits for ever when the pointer is there already.
        if self.pointer("mousemove", str(x), str(y)) != (x, y):
            wait_for(f"the pointer to reach {x},{y}", lambda: self.pointer() == (x, y), 5)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.run("xdotool", "click", str(button))

    def drag(self, x, y, dx, dy, button=1, paused=None, until=None):
        """Drags from (x, y) by (dx, dy) in ten steps. With paused (a Popen), that process is
        stopped over the press and the first three steps, so it reads them in one go, as a
        busy program does. With until (a predicate), the button stays down at the end, the mouse
        stirring by a pixel and back to the end, until it holds or 10 s have passed, as a
        player holds it until the window has followed: a compositor that takes the move over
        from the program (mutter) can be slower under load than a third-of-a-second drag, and
        drops a move whose button is already up.
        The caller checks what the drag did."""
        self.move(x, y)
        if paused:
            paused.send_signal(signal.SIGSTOP)
        self.run("xdotool", "mousedown", str(button))
        try:
            for i in range(1, 11):
                if paused and i == 4:
                    # Stopped a while with the press and three moves queued.
                    time.sleep(0.1)
                    paused.send_signal(signal.SIGCONT)
                    time.sleep(0.3)
                self.run("xdotool", "mousemove", str(x + dx * i // 10), str(y + dy * i // 10))
                time.sleep(DRAG_STEP_S)
            if until and not holds(until, 0.5):
                # A compositor that starts its move late (mutter under load) moves the window
                # only at the next motion, as the mouse's travel is over by then: the mouse
                # goes on stirring, as a player's hand does, and comes back to the end each
                # time until the window has followed.
                end = (str(x + dx), str(y + dy))
                deadline = time.monotonic() + 10.0
                while not until() and time.monotonic() < deadline:
                    self.run("xdotool", "mousemove", str(x + dx + 1), str(y + dy + 1))
                    self.run("xdotool", "mousemove", *end)
                    time.sleep(0.2)
        finally:
            self.run("xdotool", "mouseup", str(button))

    def key(self, *keys):
        self.run("xdotool", "key", *keys)

    def type(self, text):
        self.run("xdotool", "type", text)

    # Round trips: after these, the requests made before have been handled.
    def program_round_trip(self, win):
        """Presses Shift, which does nothing, on the window that has the keyboard (one of
        this program's), and waits until the program has read it. The program stamps each
        key it reads into _NET_WM_USER_TIME."""
        before = self.user_time(win)
        self.key("shift")
        wait_for("the program to read a key", lambda: self.user_time(win) not in (None, before))

    def wm_round_trip(self, win):
        """Asks the window manager to keep the window above others and then not, and waits
        for both."""
        self.run("wmctrl", "-i", "-r", str(win), "-b", "add,above")
        wait_for("the window manager to keep the window above", lambda: "ABOVE" in self.net_state(win))
        self.run("wmctrl", "-i", "-r", str(win), "-b", "remove,above")
        wait_for("the window manager to let it go", lambda: "ABOVE" not in self.net_state(win))

    def settle(self, win):
        """The window manager and then the program have handled every request made so far."""
        self.wm_round_trip(win)
        self.program_round_trip(win)

    # A window's picture.
    def signature(self, win):
        """A digest of the pixels that a window shows."""
        r = subprocess.run(f"import -window {win} png:- | identify -format '%#' -", shell=True,
                           capture_output=True, text=True, timeout=20, env=self.env)
        return r.stdout.strip()

    def settled_signature(self, win, interval=0.2, away=True):
        """The window's digest once two reads apart agree: a window may not have painted all
        of itself yet, above all in a sanitized build. With away, the pointer goes to the
        screen's corner first, off every window, so that no hover look or hint is in it."""
        if away:
            self.move(0, 0)
        seen = [self.signature(win)]

        def agrees():
            time.sleep(interval)
            seen.append(self.signature(win))
            return seen[-1] and seen[-1] == seen[-2]
        wait_for("the window's pixels to settle", agrees)
        return seen[-1]
