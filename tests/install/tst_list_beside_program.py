#!/usr/bin/env python3
"""The installed game on a real desktop: installed into a fresh prefix and
started from a folder elsewhere, it keeps its top-ten list beside its
installed executable, where Quit writes the 640-byte file.

  tst_list_beside_program.py CMAKE BUILD_DIR BINDIR DATADIR"""
import os
import subprocess
import sys
import tempfile

from installtools import desktop_entry, install, resolve_exec

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktopkit import MAIN, WINDOW_SIZE, Display, Report, wait_painted  # noqa: E402

CMAKE, BUILD, BINDIR, DATADIR = sys.argv[1:5]
report = Report("installed game")
check = report.check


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
            d = Display(env)
            win = d.wait_for_window(proc)
            x, y, w, h = d.geometry(win)
            assert (w, h) == WINDOW_SIZE, f"main window {w}x{h}"
            wait_painted(d, win)
            qx, qy = MAIN["btnQuit"].centre()
            d.click(x + qx, y + qy)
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
    return report.finish()


sys.exit(main())
