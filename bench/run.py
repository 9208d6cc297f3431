#!/usr/bin/env python3
"""Prints the program's performance figures against two floors, a bare Qt window and the same window showing one line of text, and beside a small game of the GNOME desktop (gnome-mines).

Builds the Release preset, starts its own X server (Xvfb -noreset) with
openbox, and measures, as medians over several runs with the floors and
gnome-mines measured in the same run:
  - start-up: from launch to the main window mapped, and to its picture on the
    X server (xstart_probe polls the screen at five points of the window until
    they show what the settled window shows: what each program shows there 1.5 s
    after mapping, alike in two calibration starts and never the black of an
    unpainted window), and the CPU time the program had used by then (less
    disturbed by other load on the machine than wall time);
  - peak memory (VmHWM) a second after the first paint;
  - a second start while the program runs: from launch until it has handed
    over to the running instance and ended;
  - wake-ups (context switches of all threads) over an idle minute, the
    program with a game in progress (Start and Roll clicked);
  - the in-process cost of a throw and of a game (bench_game, offscreen).

    bench/run.py [--runs N] [--idle-runs N] [--idle-seconds S] [--no-build]
"""
import argparse
import json
import os
import platform
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "release"
sys.path.insert(0, str(ROOT / "tests" / "support"))
from desktopkit import (DICE_PANEL_GREEN, MAIN, PAINT_POINTS, SessionBus, XServer,  # noqa: E402
                        die)

# GTK 3 with a header bar drawn by itself; Debian's gnome-mines, started with a
# session bus of its own as in a desktop session.
MINES = Path("/usr/games/gnome-mines")
# Window-relative points that every window measured paints: the main window's
# four corners inside its rounded shape and the middle of its top edge. They
# fall inside gnome-mines's window too (610 x 482, header bar and board).
POINTS = PAINT_POINTS
# Where the mouse waits: outside the window, so that no hint or hover shows.
MOUSE_AWAY = (0, 0)
# What a window shows here before its program has painted it.
UNPAINTED = "000000"
SETTLE_S = 1.0


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build():
    if not (BUILD / "build.ninja").exists():
        run(["cmake", "--preset", "release"], cwd=ROOT, stdout=subprocess.DEVNULL)
    run(["cmake", "--build", "--preset", "release", "--target",
         "pentolo", "bare_window", "text_window", "bench_game", "xstart_probe"], cwd=ROOT)


class Launch:
    """One start of a program under xstart_probe, in its own runtime directory."""

    def __init__(self, exe, env, tmp, expect=None):
        self.runtime = tempfile.mkdtemp(prefix="xdg-", dir=tmp)
        os.chmod(self.runtime, 0o700)
        cmd = [str(BUILD / "bench" / "xstart_probe"),
               "--points", ";".join(f"{x},{y}" for x, y in POINTS)]
        if expect:
            cmd += ["--expect", ",".join(expect)]
        cmd += ["--", str(exe)]
        self.probe = subprocess.Popen(cmd, env=dict(env, XDG_RUNTIME_DIR=self.runtime),
                                      stdout=subprocess.PIPE, text=True)
        line = self.probe.stdout.readline()
        if not line:
            self.probe.wait()
            raise RuntimeError(f"{exe.name} did not show its window")
        self.fields = dict(item.split("=", 1) for item in line.split())
        self.pid = int(self.fields["pid"])
        self.origin = (int(self.fields["x"]), int(self.fields["y"]))

    def field(self, name):
        return self.fields[name]

    def end(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.probe.wait(timeout=10)
        shutil.rmtree(self.runtime, ignore_errors=True)


def status_kb(pid, key):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(key + ":"):
            return int(line.split()[1])
    raise KeyError(key)


def thread_switches(pid):
    """Voluntary and involuntary context switches of each of the process's threads."""
    counts = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            text = (task / "status").read_text()
        except (FileNotFoundError, ProcessLookupError):
            continue  # the thread ended meanwhile
        counts[task.name] = sum(int(line.split()[1]) for line in text.splitlines()
                                if line.startswith(("voluntary_ctxt_switches:",
                                                    "nonvoluntary_ctxt_switches:")))
    return counts


def idle_wakeups(pid, seconds):
    """Context switches of all threads over the period, and the threads at its start and end.

    Polled once a second from outside (which wakes nothing in the program), so that a
    thread that ends during the period (an idle pool thread expiring) still counts with
    what it did before it ended.
    """
    first = thread_switches(pid)
    last, now = dict(first), first
    end = time.monotonic() + seconds
    while (left := end - time.monotonic()) > 0:
        time.sleep(min(1.0, left))
        now = thread_switches(pid)
        last.update(now)
    return sum(last[t] - first.get(t, 0) for t in last), len(first), len(now)


def click(display, origin, control):
    x, y = MAIN[control].centre()
    display.click(origin[0] + x, origin[1] + y)


def second_start(exe, env, first):
    """Milliseconds from launching a second instance beside the first to its end."""
    # A blocking wait, with a watchdog for a hang: a wait with a timeout polls
    # at doubling intervals, and would round a 32-ms start up to 64 ms.
    began = time.perf_counter()
    second = subprocess.Popen([str(exe)], env=dict(env, XDG_RUNTIME_DIR=first.runtime))
    watchdog = threading.Timer(30, second.kill)
    watchdog.start()
    try:
        code = second.wait()
    finally:
        watchdog.cancel()
    took = (time.perf_counter() - began) * 1000
    if code != 0:
        raise RuntimeError(f"a second start ended with {code}")
    try:
        os.kill(first.pid, 0)
    except ProcessLookupError:
        raise RuntimeError("the running instance ended when a second one started")
    return took


def median(values):
    return statistics.median(values)


def spread(values):
    return f"{min(values):.1f}-{max(values):.1f}"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--runs", type=int, default=15, help="start-up runs per program")
    ap.add_argument("--idle-runs", type=int, default=3, help="idle measurements per program")
    ap.add_argument("--idle-seconds", type=float, default=60)
    ap.add_argument("--bench-repetitions", type=int, default=10)
    ap.add_argument("--no-build", action="store_true", help="use the existing Release build")
    args = ap.parse_args()

    if not args.no_build:
        build()

    tmp = Path(tempfile.mkdtemp(prefix="pentolo-bench-"))
    server = XServer(tmp)
    bus = None
    try:
        # Copies beside which no top-ten file lies; the program reads the list there.
        bin_dir = tmp / "bin"
        bin_dir.mkdir()
        programs = {}
        for name, exe in (("pentolo", BUILD / "pentolo"),
                          ("bare_window", BUILD / "bench" / "bare_window"),
                          ("text_window", BUILD / "bench" / "text_window")):
            programs[name] = bin_dir / name
            shutil.copy2(exe, programs[name])
        if not MINES.exists():
            raise RuntimeError(f"{MINES} is missing: bash scripts/setup.sh test installs it")
        programs["gnome-mines"] = MINES

        display = server.start()
        env = {k: v for k, v in display.env.items() if not k.startswith(("QT_", "DBUS_"))}
        env.update(HOME=str(tmp))
        bus = SessionBus(env)
        envs = {name: env for name in programs}
        envs["gnome-mines"] = bus.start()
        display.move(*MOUSE_AWAY)

        # Calibration (also warms the file cache): what each settled window shows,
        # the same in two starts.
        expect = {}
        for name, exe in programs.items():
            seen = []
            for _ in range(2):
                launch = Launch(exe, envs[name], tmp)
                seen.append(launch.field("colours").split(","))
                launch.end()
            expect[name] = seen[0]
            if UNPAINTED in expect[name]:
                raise RuntimeError(f"{name} paints {UNPAINTED} at one of {POINTS}: "
                                   "its first paint could not be told from none")
            if seen[0] != seen[1]:
                raise RuntimeError(f"{name} settles on different pictures at {POINTS}: "
                                   f"{seen[0]} and {seen[1]}")

        keys = ("mapped", "painted", "cpu", "hwm", "rss", "second", "wakeups", "threads",
                "threads_after")
        figures = {name: {key: [] for key in keys} for name in programs}
        order = list(programs)
        for i in range(args.runs):
            # Rotate who goes first, so that none always follows another.
            for name in order[i % len(order):] + order[:i % len(order)]:
                launch = Launch(programs[name], envs[name], tmp, expect[name])
                time.sleep(SETTLE_S)
                f = figures[name]
                f["mapped"].append(float(launch.field("mapped_ms")))
                f["painted"].append(float(launch.field("painted_ms")))
                f["cpu"].append(float(launch.field("cpu_ms")))
                f["hwm"].append(status_kb(launch.pid, "VmHWM") / 1024)
                f["rss"].append(status_kb(launch.pid, "VmRSS") / 1024)
                if name == "pentolo":
                    f["second"].append(second_start(programs[name], env, launch))
                launch.end()
            print(f"\rstart-up runs: {i + 1}/{args.runs}", end="", file=sys.stderr, flush=True)
        print(file=sys.stderr)

        for i in range(args.idle_runs):
            for name in ("pentolo", "bare_window"):  # text adds no timer
                launch = Launch(programs[name], env, tmp, expect[name])
                if name == "pentolo":
                    click(display, launch.origin, "btnNewGame")
                    click(display, launch.origin, "btnRoll")
                    display.move(*MOUSE_AWAY)
                    dx, dy = die(1).centre()
                    shown = display.pixel(launch.origin[0] + dx, launch.origin[1] + dy)
                    if shown == tuple(bytes.fromhex(DICE_PANEL_GREEN)):
                        launch.end()
                        raise RuntimeError("the dice did not show after Start and Roll")
                else:
                    display.move(*MOUSE_AWAY)
                time.sleep(3)  # past any hover or hint timer
                wakeups, threads, threads_after = idle_wakeups(launch.pid, args.idle_seconds)
                figures[name]["wakeups"].append(wakeups * 60 / args.idle_seconds)
                figures[name]["threads"].append(threads)
                figures[name]["threads_after"].append(threads_after)
                launch.end()
                print(f"\ridle runs: {i + 1}/{args.idle_runs} ({name})   ", end="",
                      file=sys.stderr, flush=True)
        print(file=sys.stderr)
    finally:
        if bus:
            bus.stop()
        server.stop()
        shutil.rmtree(tmp, ignore_errors=True)

    out = subprocess.run([str(BUILD / "bench" / "bench_game"),
                          f"--benchmark_repetitions={args.bench_repetitions}",
                          "--benchmark_report_aggregates_only=true",
                          "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    # One repetition reports the run itself and no aggregates.
    game = {b["run_name"]: b for b in json.loads(out)["benchmarks"]
            if b.get("aggregate_name", "median") == "median"}

    p, b, t, m = (figures[name] for name in ("pentolo", "bare_window", "text_window",
                                             "gnome-mines"))
    cpu = next((line.split(":", 1)[1].strip() for line in
                Path("/proc/cpuinfo").read_text().splitlines() if line.startswith("model name")),
               platform.processor())
    print(f"\nPentolo, Release build; {os.cpu_count()} cores ({cpu}); Xvfb -noreset + openbox")
    print(f"medians of {args.runs} start-ups, {args.idle_runs} idle periods of "
          f"{args.idle_seconds:g} s; measured in the same run: the floors bare_window "
          "(no text) and text_window (one line in Liberation Sans), and gnome-mines "
          "(GTK 3, with a session bus)\n")
    rows = [  # label, key, goal, format, whether a ratio means something
        ("start-up to mapped (ms)", "mapped", "", "{:.1f}", True),
        ("start-up to painted (ms)", "painted", "/text <= 1.10", "{:.1f}", True),
        ("CPU time to painted (ms)", "cpu", "/text <= 1.10", "{:.1f}", True),
        ("peak RSS after start (MB)", "hwm", "/mines < 1", "{:.1f}", True),
        ("RSS after start (MB)", "rss", "", "{:.1f}", True),
        ("wake-ups per idle minute", "wakeups", "30-s clock", "{:.0f}", False),
        ("threads, idle period start", "threads", "", "{:.0f}", False),
        ("threads, idle period end", "threads_after", "", "{:.0f}", False),
    ]
    print(f"{'':28}{'pentolo':>9}{'text':>8}{'bare':>8}{'mines':>8}{'/text':>7}{'/bare':>7}"
          f"{'/mines':>7}{'text/bare':>10}  {'goal':14} pentolo range")
    for label, key, goal, fmt, has_ratio in rows:
        pm, tm, bm, mm = (median(f[key]) if f[key] else None for f in (p, t, b, m))

        def ratio(x, y):
            return f"{x / y:.2f}" if has_ratio and x is not None and y else "-"

        def show(x):
            return "-" if x is None else fmt.format(x)

        print(f"{label:28}{show(pm):>9}{show(tm):>8}{show(bm):>8}{show(mm):>8}"
              f"{ratio(pm, tm):>7}{ratio(pm, bm):>7}{ratio(pm, mm):>7}{ratio(tm, bm):>10}  "
              f"{goal:14} {spread(p[key])}")
    sm, tmapped = median(p["second"]), median(t["mapped"])
    print(f"\na second start, launch to its end (ms): {sm:.1f} (range {spread(p['second'])}); "
          f"text floor's launch to mapped {tmapped:.1f}: ratio {sm / tmapped:.2f}, goal <= 1.00")
    print(f"\nin process, offscreen (medians of {args.bench_repetitions} repetitions):")
    for name, label in (("BM_Throw", "one throw: Roll click to sheet drawn"),
                        ("BM_ThrowPainted", "one throw, repaint delivered"),
                        ("BM_Game", "a game of 13 turns, 39 throws")):
        r = game[name]
        print(f"  {label:38}{r['real_time']:>10.3f} {r['time_unit']}  "
              f"(cpu {r['cpu_time']:.3f} {r['time_unit']})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
