"""Shared by the install tests: an install of the build into a fresh prefix,
and the menu entry read as the desktop reads it."""
import configparser
import os
import subprocess


def install(cmake, build_dir, prefix):
    """cmake --install of the build into prefix; the files installed, as paths."""
    r = subprocess.run([cmake, "--install", build_dir, "--prefix", prefix],
                       capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise RuntimeError(f"cmake --install failed ({r.returncode}): {r.stdout}{r.stderr}")
    installed = []
    for top, _, files in os.walk(prefix):
        installed += [os.path.join(top, f) for f in files]
    return installed


def desktop_entry(path):
    """The [Desktop Entry] group of a .desktop file."""
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def resolve_exec(entry, bindir):
    """The program the entry's Exec starts, found on a PATH of the installed
    bin folder alone; None when it does not resolve there."""
    program = entry["Exec"].split()[0]
    if os.path.isabs(program):
        return program if os.access(program, os.X_OK) else None
    candidate = os.path.join(bindir, program)
    return candidate if os.path.isfile(candidate) and os.access(candidate, os.X_OK) else None
