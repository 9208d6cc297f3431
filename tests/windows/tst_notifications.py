#!/usr/bin/env python3
"""What Narrator and NVDA are told of a game on Windows, under wine on Xvfb with openbox:

    tst_notifications.py ZIP STANDIN_DLL READER_TEXTS

The game from the zip runs in a fresh prefix whose system folder holds, in place of wine's
uiautomationcore.dll (which lacks UiaRaiseNotificationEvent), a stand-in that writes down
each notification the game raises and each focus change Qt's bridge raises, with the name of
what takes the focus (a copy beside the game, as a planted one would be, must stay unused). A
whole game is played by clicks and digit keys with the dice read from the pixels, some turns
to their third throw, the sheet asked for by key 0, then the registration, the list it opens,
the list again from Top ten, a Start, and a Start that abandons that game; the game is
started again with the list Quit wrote, and the list from Top ten cleared. What a Windows
reader is told, in order (the notifications, and the dice's name as they take the focus after
a third throw), must be what the Linux build gives Orca to say of the same moves, the same
dice and the same list (READER_TEXTS plays them; the game's seed is worked out from the
list's file and the time of the first Start): Orca's notifications and the registration's
description, which Orca says as the dialog opens, as notifications, each raised through the
provider of the window it is told in, the active one, as all-processing news of its own kind
and topic; the dice's focus as the dice's focus, its element saying it has the keyboard
focus."""
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, os.path.join(here, "..", "desktop"))
sys.path.insert(0, here)
from board import cell_of, settled_board  # noqa: E402
from desktopkit import MAIN, Display, Report, category, die, wait_for  # noqa: E402
from wine_desktop import DLL_OVERRIDES, WinePrefix  # noqa: E402

LIST_NAME = "pentolo.T10"
SYSTEM_LIBRARY = "c:\\windows\\system32\\uiautomationcore.dll"
REGISTRATION = "Top player registration"
LISTING = "Top players list"
# UI Automation's values: NotificationKind_ActionCompleted, _Other; NotificationProcessing_All.
ACTION_COMPLETED, OTHER, PROCESSING_ALL = 2, 4, 2
# The topic of what the main window says after a move, and of what a dialog says as it opens.
MOVE_TOPICS = {"roll": "Pentolo.Throw", "die": "Pentolo.Hold", "key": "Pentolo.Hold",
               "enter": "Pentolo.Entry", "sheet": "Pentolo.Sheet", "start": "Pentolo.NewGame"}
# The element that takes the focus from Roll after a turn's last throw, by the end of its
# automation id (the object names from the window down).
DICE_FOCUS = "DiceFocus"
DIALOG_TOPICS = {REGISTRATION: "Pentolo.Registration", LISTING: "Pentolo.List"}

d = Display()
report = Report("windows notifications")
check = report.check


class Recording:
    """The stand-in's file of notifications, and which move each followed."""

    def __init__(self, path):
        self.path = path
        self.moves = []  # (move, notifications before it)

    def all(self):
        """What a reader is told: the notifications, and the dice's focus changes."""
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8") as f:
            lines = [json.loads(line) for line in f if line.endswith("\n")]
        return [n for n in lines if n["event"] == "notification"
                or n["activity"].split(".")[-1] == DICE_FOCUS]

    def mark(self, move):
        self.moves.append((move, len(self.all())))

    def quiet(self, what, after, seconds=0.5, timeout=15):
        """Waits until more than `after` notifications are down and none has come for a while."""
        end = time.monotonic() + timeout
        count, since = -1, time.monotonic()
        while time.monotonic() < end:
            now = len(self.all())
            if now != count:
                count, since = now, time.monotonic()
            elif now > after and time.monotonic() - since >= seconds:
                return True
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}'s notification "
                             f"({len(self.all())} written down, {after} before it)")


def main_window(timeout=30):
    def find():
        found = d.run("xdotool", "search", "--onlyvisible", "--name", "^Pentolo$",
                      check=False).split()
        return found[0] if len(found) == 1 else None
    return wait_for("the game's main window", find, timeout)


def click(win, rect):
    x, y, _, _ = d.geometry(win)
    cx, cy = rect.centre()
    d.click(x + cx, y + cy)


def ms_of_day_utc():
    now = datetime.datetime.now(datetime.timezone.utc)
    return ((now.hour * 60 + now.minute) * 60 + now.second) * 1000 + now.microsecond // 1000


def throw(win, rec, moves, before, held):
    """A click on Roll; the faces once the throw shows."""
    moves.append("roll")
    rec.mark("roll")
    click(win, MAIN["btnRoll"])
    s = settled_board(d, win, lambda s: all(s.face(i) for i in range(1, 6))
                      and (s.seen()[0] != before or len(held) == 5))
    faces = [s.face(i) for i in range(1, 6)]
    if not all(f and 1 <= f <= 6 for f in faces):
        raise AssertionError(f"Roll threw no five dice: {faces}")
    return faces


def dialog(name, rec, before):
    """The dialog, once it has the keyboard and has told what it tells as it opens (more
    than `before` notifications down)."""
    found = d.wait_for_named(name, timeout=10)
    if not found:
        raise AssertionError(f"no window '{name}'")
    wait_for(f"'{name}' to have the keyboard", lambda: d.active_window() == int(found, 0))
    rec.quiet(name, before)
    return found


def enter(win, rec, moves, k, last=False):
    """A click on category k; unless it ends the game, until the turn has moved on."""
    moves.append(f"enter {k}")
    rec.mark("enter")
    click(win, category(k))
    if not last:
        settled_board(d, win, lambda s: s.cell(cell_of(k)) == "black" and s.face(1) is None)


def play(win, rec):
    """The moves, as the Linux build's reader_texts takes them, and the time of the first
    Start."""
    moves = ["start"]
    rec.mark("start")
    started = ms_of_day_utc()
    click(win, MAIN["btnNewGame"])
    entered = []
    for turn in range(1, 14):
        faces = throw(win, rec, moves, None, [])
        throws = 3 if turn % 4 == 0 else 2
        for t in range(2, throws + 1):
            best = max(range(1, 7), key=lambda f: (faces.count(f), f))
            held = [i for i in range(1, 6) if faces[i - 1] == best]
            s = settled_board(d, win)
            for i in held:
                if s.held(i):
                    continue
                # Odd turns by clicks, even ones by the digit keys; the first die held by key
                # is released and held again.
                kind = "die" if turn % 2 else "key"
                presses = 3 if kind == "key" and i == held[0] else 1
                for p in range(1, presses + 1):
                    moves.append(f"{kind} {i}")
                    rec.mark(kind)
                    if kind == "die":
                        click(win, die(i))
                    else:
                        d.key(str(i))
                    settled_board(d, win, lambda s, i=i, on=p % 2 == 1: s.held(i) == on)
            s = settled_board(d, win)
            held = [i for i in range(1, 6) if s.held(i)]
            faces = throw(win, rec, moves, faces, held)
        open_ones = [k for k in range(1, 14) if k not in entered]
        k = open_ones[turn % len(open_ones)]
        told = len(rec.all())
        enter(win, rec, moves, k, last=turn == 13)
        entered.append(k)
        if turn == 5:
            # The sheet on demand.
            moves.append("key 0")
            rec.mark("sheet")
            told = len(rec.all())
            d.key("0")
            rec.quiet("the sheet", told)

    dialog(REGISTRATION, rec, told + 1)
    moves.append("register Blind\tBy ear")
    rec.mark("register")
    d.type("Blind")
    d.key("Tab")
    d.type("By ear")
    told = len(rec.all())
    d.key("Return")
    dialog(LISTING, rec, told)
    moves.append("close")
    rec.mark("close")
    d.key("Return")
    wait_for("the list to close", lambda: not d.named(LISTING))

    moves.append("top10")
    rec.mark("list")
    told = len(rec.all())
    click(win, MAIN["btnTop10"])
    dialog(LISTING, rec, told)
    moves.append("close")
    rec.mark("close")
    d.key("Return")
    wait_for("the list to close", lambda: not d.named(LISTING))

    # A new game, and another that abandons it. Each Start reads the clock again, and only the
    # registered game's seed is known: the abandoned game stays without a throw.
    for _ in range(2):
        moves.append("start")
        rec.mark("start")
        click(win, MAIN["btnNewGame"])
        settled_board(d, win, lambda s: all(s.cell(cell_of(k)) == "" for k in range(1, 14)))
    time.sleep(1)
    return moves, started


def seed_of(list_path, started):
    """The milliseconds of the day the first Start read: within seconds after the click, and
    its low 16 bits the game's seed, which the list keeps."""
    data = open(list_path, "rb").read() if os.path.exists(list_path) else b""
    if len(data) != 640:
        raise AssertionError(f"no 640-byte list at {list_path}: {len(data)} bytes")
    seed = int.from_bytes(data[62:64], "little")
    day = 86400000
    found = [(started + delta) % day for delta in range(-1000, 30000)
             if (started + delta) % day & 0xFFFF == seed]
    if len(found) != 1:
        raise AssertionError(f"seed {seed}: {len(found)} times of day after {started}")
    return found[0]


def clear(win, rec):
    """The list from Top ten, Clear and Yes, and the list closed: the moves."""
    rec.mark("list")
    click(win, MAIN["btnTop10"])
    listing = dialog(LISTING, rec, 0)
    rec.mark("clear")
    told = len(rec.all())
    d.key("alt+c")
    question = d.wait_for_named("Please confirm", timeout=10)
    if not question:
        raise AssertionError("Clear asks nothing")
    wait_for("the question to have the keyboard", lambda: d.active_window() == int(question, 0))
    d.key("y")
    wait_for("the question to go", lambda: not d.named("Please confirm"))
    wait_for("the list to have the keyboard", lambda: d.active_window() == int(listing, 0))
    rec.quiet("the Clear", told)
    rec.mark("close")
    d.key("Return")
    wait_for("the list to close", lambda: not d.named(LISTING))
    return ["top10", "clear", "close"]


def linux_texts(program, time_of_day, moves, top_ten=None):
    with tempfile.NamedTemporaryFile("w", suffix=".moves", delete=False) as f:
        f.write("\n".join(moves) + "\n")
    try:
        env = dict(os.environ, LANGUAGE="en")
        out = subprocess.run([program, str(time_of_day), f.name] + ([top_ten] if top_ten else []),
                             env=env, timeout=120,
                             capture_output=True, text=True, check=True).stdout
    finally:
        os.unlink(f.name)
    return [json.loads(line) for line in out.splitlines() if line.strip()]


def compare(what, heard, linux, rec, whole_game):
    """What the Windows build told of `what` against what the Linux build gives Orca to say."""
    notices = [n for n in heard if n["event"] == "notification"]
    texts = [n["text"] for n in heard]
    expected = [n["text"] for n in linux]
    first = next((i for i, (a, b) in enumerate(zip(texts, expected)) if a != b),
                 min(len(texts), len(expected)))
    check(f"{what}: the {len(texts)} texts are what the Linux build tells Orca, in its order",
          texts == expected and len(texts) > (40 if whole_game else 1),
          "" if texts == expected else
          f"from the {first + 1}th: {texts[first:first + 3]} against {expected[first:first + 3]}")
    # Orca says the dice's name as they take the focus, and so do Windows readers; what it
    # says of a notification or of a dialog that opens, they are told by a notification.
    ways = [(n["event"], m["by"]) for n, m in zip(heard, linux)]
    check(f"{what}: the dice's focus as a focus, the rest as notifications",
          all(w in {("focus", "focus"), ("notification", "notification"),
                    ("notification", "description")} for w in ways)
          and (not whole_game or ("focus", "focus") in ways
               and ("notification", "description") in ways),
          str(sorted(set(ways))))
    check(f"{what}: the dice's element says it has the keyboard focus",
          all(n["focused"] for n in heard if n["event"] == "focus"),
          str([n for n in heard if n["event"] == "focus" and not n["focused"]][:2]))
    check(f"{what}: each in the window the Linux build tells it in",
          [n["title"] for n in heard] == [n["window"] or "Pentolo" for n in linux],
          str(sorted({(n["title"], m["window"]) for n, m in zip(heard, linux)})))
    check(f"{what}: each notification through the provider of the active window, handed back after",
          all(n["active"] and n["providers"] == 1 for n in notices),
          str([n for n in notices if not (n["active"] and n["providers"] == 1)][:2]))
    check(f"{what}: each through the system's library, not the one beside the game",
          all(n["library"].lower() == SYSTEM_LIBRARY for n in heard),
          str(sorted({n["library"] for n in heard})))
    check(f"{what}: each notification with all-processing",
          all(n["processing"] == PROCESSING_ALL for n in notices),
          str(sorted({n["processing"] for n in notices})))
    # What a dialog says as it opens is other news, of the dialog's topic; what the main window
    # says in answer to a move, an action completed, of the move's topic.
    wrong = []
    bounds = [at for _, at in rec.moves[1:]] + [len(heard)]
    for (move, at), end in zip(rec.moves, bounds):
        for n in heard[at:end]:
            if n["event"] != "notification":
                continue
            if n["title"] in DIALOG_TOPICS:
                kind, topic = OTHER, "Pentolo.Clear" if move == "clear" else DIALOG_TOPICS[
                    n["title"]]
            else:
                kind, topic = ACTION_COMPLETED, MOVE_TOPICS.get(move)
            # A move without a topic of its own here (a Start) has one all the same.
            good_topic = n["activity"] == topic if topic else n["activity"].startswith("Pentolo.")
            if n["kind"] != kind or not good_topic:
                wrong.append((move, n["text"], n["activity"], n["kind"]))
    check(f"{what}: each notification carries the topic and kind of what it answers", not wrong,
          str(wrong[:3]))


def run(archive, standin, reader_texts):
    prefix = WinePrefix("uia")
    try:
        prefix.make()
        # The system's library, where the system keeps it; and a copy beside the game, as
        # one planted there would be, which the game must not take for it.
        shutil.copy(standin, prefix.unix("C:\\windows\\system32\\uiautomationcore.dll"))
        with zipfile.ZipFile(archive) as z:
            z.extractall(prefix.unix("C:\\Games"))
        top = os.listdir(prefix.unix("C:\\Games"))[0]
        folder = prefix.unix(f"C:\\Games\\{top}")
        shutil.copy(standin, os.path.join(folder, "uiautomationcore.dll"))

        def start(record):
            """The game, its stand-in writing to `record` in the prefix's folder."""
            path = os.path.join(prefix.folder, record)
            game = prefix.start(f"C:\\Games\\{top}\\pentolo.exe", cwd=folder, env={
                "WINEDLLOVERRIDES": DLL_OVERRIDES + ",uiautomationcore=n",
                "PENTOLO_UIA_RECORD": "Z:" + path.replace("/", "\\")})
            return game, Recording(path), main_window()

        game, rec, win = start("notifications.jsonl")
        moves, started = play(win, rec)
        # A game is under way: Quit asks first, Yes by default.
        click(win, MAIN["btnQuit"])
        question = d.wait_for_named("Please confirm", timeout=10)
        if question:
            wait_for("the question to have the keyboard",
                     lambda: d.active_window() == int(question, 0))
            d.key("Return")
        code = game.wait(timeout=30)
        check("Quit ends the game", code == 0, f"exit code {code}")
        list_path = os.path.join(folder, LIST_NAME)
        time_of_day = seed_of(list_path, started)
        compare("the game", rec.all(), linux_texts(reader_texts, time_of_day, moves), rec, True)

        # Started again with the list Quit wrote: the list from Top ten, cleared. (The Clear
        # waits for this run: only the list Quit writes holds the first game's seed.)
        with tempfile.TemporaryDirectory() as keep:
            written = shutil.copy(list_path, os.path.join(keep, LIST_NAME))
            game, rec, win = start("cleared.jsonl")
            moves = clear(win, rec)
            click(win, MAIN["btnQuit"])
            code = game.wait(timeout=30)
            check("Quit ends the game again", code == 0, f"exit code {code}")
            compare("the Clear", rec.all(), linux_texts(reader_texts, 0, moves, written), rec,
                    False)
    finally:
        prefix.close()


def main():
    try:
        run(*sys.argv[1:4])
    except Exception as e:  # a step that could not run is a failure too
        import traceback
        traceback.print_exc()
        check(f"run: {e}", False)
    finally:
        d.run("xdotool", "keyup", "Return", "Tab", check=False)
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
