"""What the tests of the real program on an X server share: running the X tools,
waiting for a condition instead of pausing, and reporting each check."""
import re
import subprocess
import time

failures = []
passes = []


def run(*args, check=True):
    """A tool's standard output as text; a failing tool raises unless check is off."""
    r = subprocess.run(args, capture_output=True, text=True, timeout=20)
    if check and r.returncode != 0:
        raise RuntimeError(f"{args}: {r.returncode} {r.stderr.strip()}")
    return r.stdout


def wait_for(what, predicate, timeout=10.0):
    """The predicate's first true value; a timeout fails the test."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def holds(predicate, timeout=5.0):
    """Whether the predicate comes true within the timeout."""
    try:
        wait_for("", predicate, timeout)
        return True
    except AssertionError:
        return False


def check(name, condition, detail=""):
    print(("ok   " if condition else "FAIL ") + name + (f" ({detail})" if detail else ""),
          flush=True)
    (passes if condition else failures).append(name)


def geometry(win):
    """Where the server has the window on the screen, and its size: x, y, width, height."""
    out = run("xwininfo", "-id", str(win))
    g = {k: int(re.search(rf"{k}:\s+(-?\d+)", out).group(1))
         for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return g["Absolute upper-left X"], g["Absolute upper-left Y"], g["Width"], g["Height"]
