#!/usr/bin/env python3
"""The page's start-up and size in Debian's headless Chromium, beside the floor: Qt's bare
page with one frameless 570 x 470 window and one line of text (bench/web/floor.cpp), linked
with the same Qt. Both are served on loopback with their files precompressed (gzip -9) where
the browser takes gzip.

    bash scripts/web.sh && /usr/bin/python3 bench/web.py [--runs N]

Prints, as medians of N fresh browser profiles: the bytes downloaded (as sent, compressed)
and the time from navigation to the first frame that shows the window (read from the canvas
right after each of Qt's animation frames)."""
import argparse
import glob
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
project = os.path.dirname(here)
sys.path.insert(0, os.path.join(project, "tests", "web"))
from webkit import Browser, Server  # noqa: E402

# After each of Qt's animation frames, the first one that shows something besides the page's
# colour on the canvas marks the window as painted.
PAINTED_PROBE = """
window.__painted = null;
const raf = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = function (callback) {
  return raf(function (t) {
    callback(t);
    if (window.__painted !== null) return;
    const canvas = document.querySelector('canvas');
    if (!canvas || !canvas.width) return;
    const probe = document.createElement('canvas');
    probe.width = 64; probe.height = 64;
    const ctx = probe.getContext('2d');
    ctx.drawImage(canvas, 0, 0, 64, 64);
    const px = ctx.getImageData(0, 0, 64, 64).data;
    for (let i = 0; i < px.length; i += 4)
      if (px[i + 3] && (px[i] != 51 || px[i + 1] != 51 || px[i + 2] != 51)) {
        window.__painted = performance.now();
        return;
      }
  });
};
"""


def floor_folder(build):
    """The floor's page in a folder of its own, precompressed as the game's is."""
    folder = tempfile.mkdtemp(prefix="pentolo-web-floor-")
    src = os.path.join(build, "bench", "web")
    for name in ("pentolo_web_floor.js", "pentolo_web_floor.wasm", "qtloader.js"):
        shutil.copy(os.path.join(src, name), folder)
    shutil.copy(os.path.join(src, "pentolo_web_floor.html"), os.path.join(folder, "index.html"))
    for name in ("pentolo_web_floor.js", "pentolo_web_floor.wasm"):
        with open(os.path.join(folder, name), "rb") as f, gzip.GzipFile(
                os.path.join(folder, name + ".gz"), "wb", compresslevel=9, mtime=0) as g:
            shutil.copyfileobj(f, g)
    return folder


def measure(folder, runs):
    sent, painted = [], []
    with Server(folder) as server:
        for _ in range(runs):
            with Browser() as b:
                b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                         {"source": PAINTED_PROBE})
                before = server.sent
                b.driver.get(server.url)
                deadline = time.monotonic() + 60
                t = None
                while time.monotonic() < deadline and t is None:
                    t = b.js("return window.__painted")
                    time.sleep(0.05)
                if t is None:
                    sys.exit(f"{folder}: no painted window within a minute")
                painted.append(t)
                sent.append(server.sent - before)
    return statistics.median(sent), statistics.median(painted)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--build", default=os.path.join(project, "build", "web"))
    args = ap.parse_args()
    pages = glob.glob(os.path.join(args.build, "dist", "pentolo-*-web"))
    if not pages:
        sys.exit("no page built: bash scripts/web.sh")
    floor = floor_folder(args.build)
    try:
        game_sent, game_ms = measure(pages[0], args.runs)
        floor_sent, floor_ms = measure(floor, args.runs)
    finally:
        shutil.rmtree(floor, ignore_errors=True)
    print(f"headless Chromium, loopback, medians of {args.runs} fresh profiles")
    print(f"{'':28} {'Pentolo':>12} {'floor':>12} {'ratio':>7}")
    print(f"{'downloaded (compressed)':28} {game_sent / 1e6:>9.2f} MB {floor_sent / 1e6:>9.2f} MB "
          f"{game_sent / floor_sent:>7.2f}")
    print(f"{'navigation to painted':28} {game_ms:>9.0f} ms {floor_ms:>9.0f} ms "
          f"{game_ms / floor_ms:>7.2f}")


if __name__ == "__main__":
    main()
