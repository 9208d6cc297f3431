#!/usr/bin/env python3
"""The Debian package as a player has it: installed with apt into a fresh
Debian 12 root, whose packages its Depends alone bring in, played by two
ordinary users on an X display of the host, then purged.

  tst_installed.py DEB CACHE_DIR SOURCE_DIR

CACHE_DIR keeps the root made by debian_root.sh (one a day) and the packages
apt fetched, so that a second run downloads nothing. The test runs in a mount
namespace of its own: whatever happens to it, no mount outlives it."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEB, CACHE, SOURCE = sys.argv[1:4]
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from desktopkit import MAIN, WINDOW_SIZE, Report, XServer, wait_for, wait_painted  # noqa: E402

report = Report("package")
check = report.check
LIST_SIZE = 640
PLAYERS = ("alice", "bob")

if os.environ.get("PENTOLO_PACKAGE_NS") != "1":
    # Mounts made in a private namespace end with its last process.
    os.execvpe("unshare", ["unshare", "--mount", "--propagation", "private", sys.executable,
                           *sys.argv], dict(os.environ, PENTOLO_PACKAGE_NS="1"))


def sh(*args, timeout=600, **kw):
    """Runs a command; its output is shown, and a failure ends the test."""
    r = subprocess.run(args, capture_output=True, text=True, timeout=timeout, **kw)
    if r.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} failed ({r.returncode}):\n{r.stdout}{r.stderr}")
    return r.stdout


def mounted_under(root):
    with open("/proc/self/mountinfo") as f:
        points = [line.split()[4] for line in f]
    return [p for p in points if p == root or p.startswith(root + "/")]


class Root:
    """The unpacked root and what the host lends it: /proc, /dev, the X
    server's sockets (read-only) and the host's cache of fetched packages."""

    def __init__(self, work, tarball):
        self.path = os.path.join(work, "root")
        os.mkdir(self.path)
        sh("tar", "-C", self.path, "--zstd", "-xf", tarball)
        shutil.copy("/etc/resolv.conf", os.path.join(self.path, "etc", "resolv.conf"))
        # The root is thrown away after the test: dpkg need not sync each file.
        with open(os.path.join(self.path, "etc/dpkg/dpkg.cfg.d/unsafe-io"), "w") as f:
            f.write("force-unsafe-io\n")
        # debian-<release>-<arch>-...: fetched packages are kept a release and architecture.
        archives = os.path.join(CACHE, "archives-" + "-".join(os.path.basename(tarball).split("-")[1:3]))
        os.makedirs(os.path.join(archives, "partial"), exist_ok=True)
        sh("mount", "-t", "proc", "proc", self.inside("/proc"))
        sh("mount", "--rbind", "/dev", self.inside("/dev"))
        sh("mount", "--bind", archives, self.inside("/var/cache/apt/archives"))
        os.makedirs(self.inside("/tmp/.X11-unix"), exist_ok=True)
        sh("mount", "--bind", "/tmp/.X11-unix", self.inside("/tmp/.X11-unix"))
        sh("mount", "-o", "remount,bind,ro", self.inside("/tmp/.X11-unix"))

    def inside(self, path):
        return os.path.join(self.path, path.lstrip("/"))

    def run(self, *args, timeout=600):
        return sh("chroot", self.path, *args, timeout=timeout)

    def remove(self):
        for point in reversed(mounted_under(self.path)):
            subprocess.run(["umount", "-l", point], capture_output=True)
        left = mounted_under(self.path)
        if left:  # never delete through a mount: it would reach the host's files
            print(f"left in place, still mounted: {left}", file=sys.stderr)
            return
        shutil.rmtree(self.path, ignore_errors=True)


def play(root, display, player):
    """The player starts the game, presses Start, then Quit and answers Yes
    to "Really quit?"; the game's exit code."""
    home = f"/home/{player}"
    env = ["HOME=" + home, "USER=" + player, "LOGNAME=" + player, "DISPLAY=" + display.env["DISPLAY"],
           "PATH=/usr/local/bin:/usr/bin:/bin:/usr/games"]
    proc = subprocess.Popen(["chroot", root.path, "runuser", "-u", player, "--",
                             "env", "-i", *env, "/usr/games/pentolo"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        def window():
            if proc.poll() is not None:
                raise AssertionError(f"the game ended at start ({proc.returncode}):\n"
                                     + proc.stdout.read())
            return display.run("xdotool", "search", "--onlyvisible", "--name", "^Pentolo$",
                               check=False).split()
        win = wait_for(f"{player}'s main window", window, timeout=30)[0]
        x, y, w, h = display.geometry(win)
        check(f"{player}: the main window is {WINDOW_SIZE[0]} x {WINDOW_SIZE[1]}",
              (w, h) == WINDOW_SIZE, f"{w}x{h}")
        wait_painted(display, win)
        for button in ("btnNewGame", "btnQuit"):  # Start, then Quit during the game
            cx, cy = MAIN[button].centre()
            display.click(x + cx, y + cy)
            if button == "btnNewGame":
                display.program_round_trip(win)
        box = display.wait_for_named("Please confirm", timeout=10)
        if not check(f"{player}: Quit during a game asks", bool(box)):
            return None
        wait_for("the question to have the keyboard", lambda: display.active_window() == int(box))
        display.key("y")
        return proc.wait(timeout=15)
    finally:
        if proc.poll() is None:
            proc.kill()
            out, _ = proc.communicate()
            print(f"{player}'s game, killed; its output:\n{out}", flush=True)


def main():
    started = time.monotonic()
    tarball = sh("bash", os.path.join(HERE, "debian_root.sh"), CACHE, timeout=1800).strip()
    print(f"root {tarball} ready after {time.monotonic() - started:.0f} s", flush=True)

    work = tempfile.mkdtemp(prefix="pentolo-package-")
    root = None
    xserver = XServer(os.path.join(work, "x"))
    try:
        root = Root(work, tarball)
        deb = os.path.basename(DEB)
        shutil.copy(DEB, root.inside("/tmp/" + deb))
        # Without Recommends: the Depends alone must make the game run.
        root.run("env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "install", "-y", "-q",
                 "--no-install-recommends", "/tmp/" + deb)
        print(f"installed after {time.monotonic() - started:.0f} s", flush=True)
        files = root.run("dpkg-query", "-L", "pentolo").split()
        check("the program is /usr/games/pentolo", "/usr/games/pentolo" in files)
        for player in PLAYERS:
            root.run("useradd", "--create-home", "--shell", "/bin/bash", player)

        # The host's X server on a display number of this test's own.
        display = xserver.start()
        lists = {}
        for player in PLAYERS:
            code = play(root, display, player)
            check(f"{player}: the game ends on Quit", code == 0, f"exit code {code}")
            own = root.inside(f"/home/{player}/.local/share/pentolo/pentT10")
            size = os.path.getsize(own) if os.path.exists(own) else None
            check(f"{player}: Quit writes the list in the player's own data folder",
                  size == LIST_SIZE,
                  f"{own[len(root.path):]}: "
                  + ("missing" if size is None else f"{size} bytes")
                  + "; /usr/games cannot be written by a player, so the list must be theirs")
            if size is not None:
                st = os.stat(own)
                folder = os.stat(os.path.dirname(own))
                home = os.stat(root.inside(f"/home/{player}"))
                check(f"{player}: the list and its folder are the player's and no one else may write them",
                      st.st_uid == folder.st_uid == home.st_uid
                      and not (st.st_mode | folder.st_mode) & 0o022,
                      f"list {oct(st.st_mode)} uid {st.st_uid}, folder {oct(folder.st_mode)} "
                      f"uid {folder.st_uid}, home uid {home.st_uid}")
                lists[player] = (st.st_ino, st.st_mtime_ns)
        if len(lists) == len(PLAYERS):
            first = PLAYERS[0]
            st = os.stat(root.inside(f"/home/{first}/.local/share/pentolo/pentT10"))
            check(f"{PLAYERS[1]}'s game leaves {first}'s list alone",
                  (st.st_ino, st.st_mtime_ns) == lists[first])
        beside = root.inside("/usr/games/pentT10")
        check("no list beside the installed program", not os.path.exists(beside))

        root.run("env", "DEBIAN_FRONTEND=noninteractive", "apt-get", "purge", "-y", "-q", "pentolo")
        status = subprocess.run(["chroot", root.path, "dpkg-query", "-W", "-f", "${db:Status-Abbrev}",
                                 "pentolo"], capture_output=True, text=True).stdout.strip()
        check("purged: dpkg knows the package no more", status in ("", "un", "pn"), status)
        left = []
        for path in files:
            if path == "/.":  # dpkg lists the root folder first
                continue
            full = root.inside(path)
            if os.path.islink(full) or os.path.isfile(full):
                left.append(path)
            elif os.path.isdir(full) and subprocess.run(
                    ["chroot", root.path, "dpkg-query", "-S", path],
                    capture_output=True).returncode != 0:
                left.append(path + "/")  # a folder of the package's own
        check("purge leaves none of the package's files", not left, " ".join(left))
    finally:
        xserver.stop()
        if root:
            root.remove()
        if not mounted_under(work):
            shutil.rmtree(work, ignore_errors=True)
    print(f"done after {time.monotonic() - started:.0f} s")


signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # ctest's timeout: clean up first
main()
sys.exit(report.finish())
