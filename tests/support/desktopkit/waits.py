"""Waiting for a condition instead of pausing for a guessed time."""
import time

POLL_S = 0.05


def wait_for(what, predicate, timeout=10.0):
    """The predicate's first true value; AssertionError naming what when the timeout passes."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(POLL_S)


def holds(predicate, timeout=5.0):
    """The predicate's first true value within the timeout, else its last (false) value:
    for a check that reports rather than stops."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(POLL_S)


def stays(predicate, seconds):
    """Whether the predicate is true at every look for that long: for a check that
    something does not happen."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not predicate():
            return False
        time.sleep(POLL_S)
    return bool(predicate())
