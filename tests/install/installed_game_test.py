#!/usr/bin/env python3
"""The installed game on a real desktop: installed into a fresh prefix and
started from a folder elsewhere, it keeps its top-ten list beside its
installed executable, where Quit writes the 640-byte file.

  installed_game_test.py CMAKE BUILD_DIR BINDIR DATADIR"""
import os
import subprocess
import sys
import tempfile
import time

from installtools import desktop_entry, install, resolve_exec

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktop_checks import check, failures, geometry, run, wait_for  # noqa: E402

CMAKE, BUILD, BINDIR, DATADIR = sys.argv[1:5]
QUIT = (431 + 98 // 2, 128 + 33 // 2)  # the Quit button's centre in the main window


def main():
    with tempfile.TemporaryDirectory(prefix="pentolo-installed-") as work:
        prefix = os.path.join(work, "prefix")
        elsewhere = os.path.join(work, "elsewhere")
        runtime = os.path.join(work, "runtime")
        os.mkdir(elsewhere)
        os.mkdir(runtime, 0o700)
        install(CMAKE, BUILD, prefix)
        entry = desktop_entry(os.path.join(prefix, DATADIR, "applications", "com.example.Pentolo.desktop"))
        exe = resolve_exec(entry, os.path.join(prefix, BINDIR))
        assert exe, f"Exec={entry['Exec']} does not resolve in {prefix}/{BINDIR}"
        listfile = os.path.join(os.path.dirname(exe), "pentT10")
        assert not os.path.exists(listfile), "a list before the first game"

        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        env.pop("QT_QPA_PLATFORM", None)
        proc = subprocess.Popen([exe], env=env, cwd=elsewhere,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            win = wait_for("the main window", lambda: run(
                "xdotool", "search", "--onlyvisible", "--pid", str(proc.pid), check=False).split()
                if proc.poll() is None else None)[0]
            x, y, w, h = geometry(win)
            assert (w, h) == (570, 470), f"main window {w}x{h}"
            time.sleep(0.5)  # painted and taking input
            run("xdotool", "mousemove", str(x + QUIT[0]), str(y + QUIT[1]))
            time.sleep(0.1)
            run("xdotool", "click", "1")
            code = proc.wait(timeout=10)
            check("the installed game ends on Quit", code == 0, f"exit code {code}")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()

        size = os.path.getsize(listfile) if os.path.exists(listfile) else None
        check("the list beside the installed program", size == 640, f"{listfile}: {size}")
        stray = os.listdir(elsewhere)
        check("nothing written to the folder it was started in", not stray, str(stray))
        return not failures


sys.exit(0 if main() else 1)
