"""The X servers and buses a desktop run needs: Xvfb with openbox (the fixture that ctest's
x11_start also starts), a bare Xvfb, and a session bus."""
import os
import signal
import subprocess
import tempfile
from pathlib import Path

from .xdisplay import Display

XSERVER_SH = Path(__file__).resolve().parent.parent / "x11" / "xserver.sh"


class XServer:
    """Xvfb (1280 x 1024, or screen, "WxHxDEPTH") with openbox, started by
    tests/support/x11/xserver.sh into a state folder of its own; a context manager:

        with XServer() as display:   # a Display whose env names the server
            ...
    """

    def __init__(self, state=None, env=None, screen=None):
        self.state = Path(state or tempfile.mkdtemp(prefix="pentolo-x-")) / "x"
        self.screen = screen
        self.env = dict(os.environ if env is None else env)
        self.display = None

    def start(self):
        env = dict(os.environ, PENTOLO_X11_SCREEN=self.screen) if self.screen else None
        subprocess.run(["bash", str(XSERVER_SH), "start", str(self.state)], check=True,
                       stdout=subprocess.DEVNULL, env=env)
        name = (self.state / "display").read_text().strip()
        # Qt picks the X platform from DISPLAY; nothing may point it elsewhere.
        env = {k: v for k, v in self.env.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        self.display = Display(dict(env, DISPLAY=name))
        return self.display

    def stop(self):
        subprocess.run(["bash", str(XSERVER_SH), "stop", str(self.state)], stdout=subprocess.DEVNULL)

    def __enter__(self):
        return self.start()

    def __exit__(self, *_):
        self.stop()


def bare_xvfb(logdir, size="1024x768x24"):
    """An Xvfb with no window manager, on a display number it picks itself, in a process
    group of its own (end it with end_group): the Popen and the display's name."""
    log = os.path.join(logdir, "xvfb.log")
    read, write = os.pipe()
    p = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                          "-screen", "0", size], pass_fds=(write,),
                         stdout=subprocess.DEVNULL, stderr=open(log, "w"), start_new_session=True)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        end_group(p)
        raise RuntimeError("Xvfb did not start: " + open(log).read())
    return p, ":" + number


def end_group(p):
    """Ends a process started in a session of its own, with everything it started."""
    if p.poll() is None:
        try:
            os.killpg(p.pid, signal.SIGTERM)
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()
        except ProcessLookupError:
            pass


class SessionBus:
    """A D-Bus session bus of its own, as a desktop session has; a context manager whose
    value is the environment to hand a program (env with DBUS_SESSION_BUS_ADDRESS)."""

    def __init__(self, env=None):
        self.env = dict(os.environ if env is None else env)
        self.pid = None

    def start(self):
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=self.env, check=True, capture_output=True,
                             text=True, timeout=20).stdout.split()
        address, self.pid = out[0], int(out[1])
        return dict(self.env, DBUS_SESSION_BUS_ADDRESS=address)

    def stop(self):
        if self.pid:
            try:
                os.kill(self.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            self.pid = None

    def __enter__(self):
        return self.start()

    def __exit__(self, *_):
        self.stop()
