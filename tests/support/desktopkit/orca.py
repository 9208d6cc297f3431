"""Debian's screen reader, Orca, run as a blind player runs it, for tests that check what it
says: its speech goes through speech-dispatcher and espeak-ng into ALSA's null device, and its
debug output, every utterance on a "SPEECH OUTPUT" line, through a terminal (script), where it
is written line by line. Everything runs under a private HOME on a session bus of its own with
the accessibility bus switched on; every process is ended by its id.

    with ScreenReader(env) as reader:     env: the X display and the runtime folder to use
        reader.env                        hand it to the program under test
        mark = reader.mark()
        ... press keys ...
        reader.wait_said(lambda said: ..., mark)   the utterances since mark, once they please
        reader.said(mark)
"""
import codecs
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from .servers import SessionBus
from .waits import wait_for
from .xdisplay import run

# An utterance may span lines; its settings follow it.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.S)


def switch_on_accessibility(env):
    """Starts the accessibility bus on the session bus of env and switches it on as a screen
    reader does. Returns the bus launcher, to stop afterwards."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the accessibility bus", lambda: subprocess.run(
        ["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], env=env, capture_output=True).returncode == 0)
    run("dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
        "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
        "variant:boolean:true", env=env)
    return launcher


def processes_with_home(home):
    """Ids of the processes whose environment names this HOME: the helpers that outlive the
    programs that started them (speech-dispatcher, the registry, dconf)."""
    want = b"HOME=" + os.fsencode(home) + b"\0"
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) == os.getpid():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as f:
                if want in f.read() + b"\0":
                    found.append(int(name))
        except OSError:
            pass
    return found


class ScreenReader:
    def __init__(self, env):
        self.root = tempfile.mkdtemp(prefix="pentolo-orca-")
        self.home = os.path.join(self.root, "home")
        config = os.path.join(self.home, ".config")
        os.makedirs(config)
        runtime = env.get("XDG_RUNTIME_DIR") or os.path.join(self.root, "runtime")
        os.makedirs(runtime, 0o700, exist_ok=True)
        self.base = {k: v for k, v in env.items() if k not in ("DBUS_SESSION_BUS_ADDRESS",)}
        self.base.update(HOME=self.home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                         XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                         XDG_CACHE_HOME=os.path.join(self.home, ".cache"), LANG="C.UTF-8",
                         LC_ALL="C.UTF-8", GTK_A11Y="atspi", NO_AT_BRIDGE="0")
        # No sound server: speech-dispatcher speaks through ALSA into a null device.
        speechd = os.path.join(config, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", speechd)
        with open(os.path.join(speechd, "speechd.conf"), "a") as f:
            f.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "default"\n'
                    'DefaultModule espeak-ng\n')
        with open(os.path.join(self.home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        self.log = os.path.join(self.root, "orca.log")
        self._pos, self._buf, self._said = 0, "", []
        self._decoder = codecs.getincrementaldecoder("utf-8")("replace")
        self.bus = SessionBus(self.base)
        self.env = None
        self.launcher = None
        self.script = None

    def start(self):
        # Orca will not start beside another Orca of the same user (and its --replace would
        # end that one): wait for one that another test runs to end.
        wait_for("no other screen reader of this user", lambda: subprocess.run(
            ["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode
            != 0, timeout=120)
        self.env = self.bus.start()
        self.launcher = switch_on_accessibility(self.env)
        # Under a terminal Orca's debug output is written line by line.
        self.script = subprocess.Popen(
            ["script", "-q", "-f", "-c", "orca --debug-file=/dev/tty", self.log],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        wait_for("the screen reader to start",
                 lambda: self.script.poll() is None and "Screen reader on" in " ".join(
                     self.said()) or self.script.poll() is not None, timeout=60)
        if self.script.poll() is not None:
            raise AssertionError("the screen reader ended at start:\n" + self.text()[-3000:])
        return self

    def text(self):
        """The whole log, for a report."""
        try:
            with open(self.log, "rb") as f:
                return f.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def _read(self):
        """Takes in what the log gained since the last look: the debug output is large, so
        only the new part is searched."""
        try:
            with open(self.log, "rb") as f:
                f.seek(self._pos)
                data = f.read()
        except OSError:
            return
        self._pos += len(data)
        self._buf += self._decoder.decode(data)
        last = 0
        for m in SPEECH.finditer(self._buf):
            self._said.append(m.group(1).replace("\r\n", "\n"))
            last = m.end()
        rest = self._buf[last:]
        start = rest.rfind("SPEECH OUTPUT:")
        self._buf = rest[start:] if start >= 0 else rest[-32:]

    def mark(self):
        """Where the speech ends now: said(mark) is what was said after it."""
        return len(self.said())

    def said(self, mark=0):
        """Every utterance since mark, in order."""
        self._read()
        return self._said[mark:]

    def wait_said(self, predicate, mark=0, what="speech", timeout=15):
        """The utterances since mark once predicate accepts them; AssertionError (with what
        was said) when the timeout passes."""
        try:
            return wait_for(what, lambda: predicate(self.said(mark)) and self.said(mark),
                            timeout=timeout)
        except AssertionError:
            raise AssertionError(f"timed out waiting for {what}; said: {self.said(mark)}")

    def quiet(self, mark, seconds=1.5, timeout=15):
        """Waits until nothing new has been said for that long; the utterances since mark."""
        end = time.monotonic() + timeout
        last, since = -1, time.monotonic()
        while time.monotonic() < end:
            n = len(self.said(mark))
            if n != last:
                last, since = n, time.monotonic()
            elif time.monotonic() - since >= seconds:
                break
            time.sleep(0.1)
        return self.said(mark)

    def stop(self):
        """Ends Orca (which ignores SIGTERM at its shutdown) and every helper of its HOME, each
        by its id, then the buses."""
        for pid in processes_with_home(self.home):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        if self.script:
            try:
                os.kill(self.script.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.script.wait()
        if self.launcher:
            self.launcher.kill()
            self.launcher.wait()
        self.bus.stop()

    def close(self, keep_log=None):
        """stop(); the log copied to keep_log if given; the private HOME removed."""
        self.stop()
        if keep_log:
            shutil.copy(self.log, keep_log)
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *_):
        self.close()
