#!/usr/bin/env python3
"""cmake --install into a fresh prefix: every file the menu entry and the
metainfo name is installed where they say, and nothing installed is setuid,
setgid or writable by others.

  tst_layout.py CMAKE BUILD_DIR BINDIR DATADIR"""
import os
import stat
import struct
import sys
import tempfile
import xml.etree.ElementTree as ET

from installtools import desktop_entry, install, resolve_exec

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from desktopkit import Report  # noqa: E402

CMAKE, BUILD, BINDIR, DATADIR = sys.argv[1:5]
SIZES = (16, 24, 32, 48, 64, 128, 256)
report = Report("install layout")
check = report.check


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    with tempfile.TemporaryDirectory(prefix="pentolo-install-") as prefix:
        installed = install(CMAKE, BUILD, prefix)
        share = os.path.join(prefix, DATADIR)
        bindir = os.path.join(prefix, BINDIR)

        entries = [f for f in installed if f.startswith(os.path.join(share, "applications") + os.sep)
                   and f.endswith(".desktop")]
        check("one menu entry in share/applications", len(entries) == 1, str(entries))
        if len(entries) != 1:
            return
        desktop = entries[0]
        app_id = os.path.basename(desktop)[:-len(".desktop")]
        entry = desktop_entry(desktop)

        exe = resolve_exec(entry, bindir)
        check("Exec starts the installed program", exe == os.path.join(bindir, "pentolo"),
              f"Exec={entry['Exec']} -> {exe}")
        if "TryExec" in entry:
            check("TryExec names the same program",
                  os.path.basename(entry["TryExec"]) == os.path.basename(entry["Exec"].split()[0]))
        check("the entry is a game", "Game" in entry.get("Categories", "").split(";"),
              entry.get("Categories"))
        check("the entry is named Pentolo", entry.get("Name") == "Pentolo", entry.get("Name"))

        icon = entry["Icon"]
        check("Icon is a theme name, the application's id", icon == app_id, icon)
        theme = os.path.join(share, "icons", "hicolor")
        for n in SIZES:
            png = os.path.join(theme, f"{n}x{n}", "apps", icon + ".png")
            size = png_size(png) if os.path.isfile(png) else None
            check(f"the icon at {n} x {n} is a PNG of that size", size == (n, n), f"{png}: {size}")
        svg = os.path.join(theme, "scalable", "apps", icon + ".svg")
        check("the scalable icon is an SVG drawing",
              os.path.isfile(svg) and ET.parse(svg).getroot().tag.endswith("svg"), svg)

        metainfo = os.path.join(share, "metainfo", app_id + ".metainfo.xml")
        check("the metainfo is installed under the application's id", os.path.isfile(metainfo), metainfo)
        if os.path.isfile(metainfo):
            root = ET.parse(metainfo).getroot()
            check("the metainfo's id is the entry's", root.findtext("id") == app_id, root.findtext("id"))
            launch = root.find("launchable[@type='desktop-id']")
            check("the metainfo launches the installed entry",
                  launch is not None and launch.text == os.path.basename(desktop))
            check("the metainfo's binary is the installed program",
                  root.findtext("provides/binary") == os.path.basename(exe or ""))
            check("the metainfo records release 2.0",
                  any(r.get("version") == "2.0" for r in root.iter("release")))

        for path in installed:
            mode = os.lstat(path).st_mode
            check(f"{os.path.relpath(path, prefix)} is not setuid, setgid or world-writable",
                  not mode & (stat.S_ISUID | stat.S_ISGID | stat.S_IWOTH), oct(mode))
        check("no top-ten list is installed",
              not any(os.path.basename(p) in ("pentT10", "DORP.T10") for p in installed))


main()
sys.exit(report.finish())
