#!/usr/bin/python3
"""A whole game played by keys alone with Debian's screen reader, Orca, listening, judged by
what Orca says: the faces and holds after each throw and each hold key (against the screen's
pixels), and again on demand by Where Am I, on Roll and, after the last throw, where the focus
then is; what a focused category would score (against the sheet as the program reads it out
on the accessibility bus), its rule on its first focus of the game only; each entry with the
points, the rating, the upper section's margin to par and the bonus; the sheet on demand (key
0) mid-game; a Start that abandons a game, after fast keys (Shift+Tab 50 ms apart); at the end
the registration's headlines, total and rank before its name field, the list read with the new
entry first and once, and a Clear (against the list file Quit writes); Boss and the Quit
question heard as before.

Runs with the system's Python, for which Debian packages the accessibility client (pyatspi)."""
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import Board  # noqa: E402
from desktopkit import Display, GameCopy, Report, ScreenReader, wait_for  # noqa: E402

EXE = sys.argv[1]
CATEGORIES = ("One", "Two", "Three", "Four", "Five", "Six", "Tris", "Poker", "Full",
              "4 in a row", "Straight", "Pentolo!", "Chance")
THROW = re.compile(r"^((?:[1-6](?: held)?, ){4}[1-6](?: held)?)\. (.*)$")
LEFT = {1: "2 throws left.", 2: "1 throw left.", 3: "No throw left. Tab to a category."}
RULE = re.compile(r"^Would score (\d+)\. Score")
# A list already holding two games, so that this one ranks second.
BEFORE = [(b"Ace", b"Hard to beat", 999), (b"Low", b"", 1)]


def list_file(entries):
    data = b""
    for name, quote, score in entries:
        data += (bytes([len(name)]) + name.ljust(15, b"\0") + bytes([len(quote)])
                 + quote.ljust(43, b"\0") + score.to_bytes(2, "little") + b"\0\0")
    return data.ljust(640, b"\0")


def par(margin):
    """The upper section's margin to three of each, as said."""
    return (f"{margin} above par" if margin > 0 else f"{-margin} below par" if margin < 0
            else "at par")


def entry(data, rank):
    e = data[64 * (rank - 1):64 * rank]
    return e[1:1 + e[0]], e[17:17 + e[16]], int.from_bytes(e[60:62], "little")


def main():
    began = time.monotonic()
    report = Report("orca")
    check = report.check
    display = Display()
    game = GameCopy(EXE, "pentolo-orca-")
    with open(game.topten, "wb") as f:
        f.write(list_file(BEFORE))
    reader = ScreenReader(game.env(display.env))
    keep_log = os.environ.get("PENTOLO_ORCA_LOG")
    transcript = []
    try:
        reader.start()
        env = dict(reader.env)
        env.pop("QT_QPA_PLATFORM", None)
        # The test reads the sheet on the same bus as Orca, through the same client library.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        import pyatspi
        program = game.start(env)
        win = display.wait_for_window(program)
        reader.wait_said(lambda s: "Start push button." in s, what="the focus on Start")

        def app():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.get_process_id() == program.pid:
                    return a
            return None

        def find(node, role, name):
            if node.getRoleName() == role and node.name == name:
                return node
            for child in node:
                found = child is not None and find(child, role, name)
                if found:
                    return found
            return None
        sheet = wait_for("the sheet on the accessibility bus",
                         lambda: app() and find(app(), "table", "Score sheet"), timeout=20)

        def rows():
            t = sheet.queryTable()
            return [(t.getAccessibleAt(r, 0).name, t.getAccessibleAt(r, 1).name)
                    for r in range(t.nRows)]

        last_mark = [0]

        def press(key, until, what, quiet=0.0):
            """Presses a key and returns what Orca said for it once until accepts it (and,
            with quiet, once Orca has then said nothing more for that long)."""
            mark = last_mark[0] = reader.mark()
            display.key(key)
            said = reader.wait_said(until, mark, what)
            if quiet:
                said = reader.quiet(mark, quiet)
            transcript.append((key, said))
            return said

        def screen(until):
            """The window's pixels once they show what the last key should (or the last
            look, for the check to fail on)."""
            last = [None]

            def look():
                last[0] = Board(display, win)
                return until(last[0]) and last[0]
            try:
                return wait_for("the window's pixels", look)
            except AssertionError:
                return last[0]

        press("s", lambda s: "Roll: 1 push button." in s, "Roll focused")
        # The question of Quit during a game is heard as before, and No brings the focus back.
        said = press("q", lambda s: "Really quit?" in s and any(
            u.endswith(" push button.") for u in s), "the question", quiet=0.6)
        at = said.index("alert Please confirm.") if "alert Please confirm." in said else 0
        check("Quit during a game asks, as an alert",
              said[at:at + 3] == ["alert Please confirm.", "Really quit?", "Yes push button."],
              str(said))
        # Heard to its end (the button's description comes last, and later under load), so
        # that none of it is taken for what Boss says.
        press("n", lambda s: "Roll: 1 push button." in s and "Rolls the dice." in s,
              "Roll focused again", quiet=0.6)
        # Boss is heard as before: the disguised window goes without a word (Orca echoes the
        # key alone), and a second start brings back the window, named Pentolo again, with the
        # focus on Roll.
        mark = last_mark[0] = reader.mark()
        display.key("b")
        wait_for("the disguise", lambda: display.wm_state(win) == "Iconic"
                 and display.wm_name(win) == "Calculator")
        said = reader.quiet(mark, 1.0)
        transcript.append(("b", said))
        check("Boss says nothing but its key", all(u.strip() == "b" for u in said), str(said))
        mark = last_mark[0] = reader.mark()
        code = game.start(env).wait(timeout=20)
        check("a second start during Boss ends", code == 0, f"exit {code}")
        said = reader.wait_said(lambda s: "Rolls the dice." in s, mark, "the window back")
        transcript.append(("second start", said))
        at = said.index("Pentolo frame.") if "Pentolo frame." in said else 0
        check("a second start brings the window back, heard as Pentolo with Roll focused",
              said[at:at + 3] == ["Pentolo frame.", "Roll: 1 push button.", "Rolls the dice."]
              and not any("Calculator" in u for u in said), str(said))
        # Fast keys, as a practised player presses them: Shift+Tab three times 50 ms apart from
        # Roll reaches Chance past Boss and About, and Orca ends on it, its score said in full.
        said = press("Return", lambda s: any(THROW.match(u) for u in s), "the prelude's throw")
        faces = [int(f.split()[0]) for f in
                 next(THROW.match(u) for u in said if THROW.match(u)).group(1).split(", ")]
        mark = last_mark[0] = reader.mark()
        display.run("xdotool", "key", "--delay", "50", "shift+Tab", "shift+Tab", "shift+Tab")
        said = reader.wait_said(lambda s: "Chance push button." in s and any(
            RULE.match(u) for u in s[s.index("Chance push button."):]), mark, "Chance focused")
        said = reader.quiet(mark, 0.6)
        transcript.append(("shift+Tab x3, 50 ms apart", said))
        at = len(said) - 1 - said[::-1].index("Chance push button.")
        check("fast Shift+Tabs end on Chance, said in full with what it would score",
              at + 1 < len(said) and said[at + 1].startswith(
                  f"Would score {sum(faces)}. Score: sum of all dice")
              and not any(u.endswith(" push button.") for u in said[at + 1:]), str(said))
        said = press("Return", lambda s: any(u.startswith("Chance: ") for u in s), "the entry")
        # A Start now abandons the game: said with its points, the focus staying on Roll.
        said = press("s", lambda s: any(u.startswith("New game.") for u in s), "the new game",
                     quiet=0.6)
        check("a Start that abandons a game says so, with its points",
              f"New game. The last game ended at {sum(faces)} points." in said, str(said))

        entered = {}
        focused = set()  # the categories that have had the focus in this game
        released_once = False
        for turn in range(1, 14):
            throws = 1 + turn % 3
            if turn == 7:
                # The sheet on demand: what is entered, the upper section, points and rating.
                r = rows()
                upper = sum(v for k, v in entered.items() if k <= 6)
                margin = int(r[13][1]) if r[13][0] == "Average" and r[13][1] else 0
                expect = ", ".join(f"{CATEGORIES[k - 1]}: {v}"
                                   for k, v in sorted(entered.items())) + ". "
                if all(k in entered for k in range(1, 7)):
                    expect += (f"Upper section {upper}, bonus 35. " if r[13][1] == "35" else
                               f"Upper section {upper}, no bonus. ")
                elif upper < 63:
                    expect += (f"Upper section {upper}: {par(margin)}, {63 - upper} short of "
                               "the bonus. ")
                else:
                    expect += f"Upper section {upper}: {par(margin)}, enough for the bonus. "
                expect += f"Points {r[14][1]}. Rating {r[15][1].rstrip('%')} percent."
                said = press("0", lambda s: any(u.startswith(expect[:12]) for u in s),
                             "the sheet")
                check("key 0 says the sheet: the scores, the upper section, points, rating",
                      expect in said, f"said {said}, expected {expect!r}")
            for throw in range(1, throws + 1):
                said = press("Return", lambda s: any(THROW.match(u) for u in s), "the throw")
                spoken = next(THROW.match(u) for u in said if THROW.match(u))
                faces = [int(f.split()[0]) for f in spoken.group(1).split(", ")]
                held = [f.endswith("held") for f in spoken.group(1).split(", ")]
                s = screen(lambda s: [s.face(i) for i in range(1, 6)] == faces)
                check(f"turn {turn}, throw {throw}: the faces said are the faces shown",
                      [s.face(i) for i in range(1, 6)] == faces and
                      [s.held(i) for i in range(1, 6)] == held,
                      f"said {spoken.group(1)!r}, shown {[s.face(i) for i in range(1, 6)]}"
                      f" held {[s.held(i) for i in range(1, 6)]}")
                check(f"turn {turn}, throw {throw}: the throws left are said",
                      spoken.group(2) == LEFT[throw], spoken.group(0))
                check(f"turn {turn}, throw {throw}: the throw is said once",
                      sum(bool(THROW.match(u)) for u in reader.quiet(last_mark[0], 0.8))
                      == 1, str(said))
                if throw == 3:
                    check(f"turn {turn}: after the last throw the focus says the dice, no "
                          "window before them", "Pentolo frame." not in said, str(said))
                if turn <= 2:
                    # Where Am I says the dice again: on Roll before its hint, after the last
                    # throw where the focus went.
                    where = (f"Roll: {throw + 1} push button {spoken.group(0)} Rolls the dice."
                             if throw < 3 else spoken.group(0))
                    said = press("KP_Enter", lambda s: where in s, "Where Am I")
                    check(f"turn {turn}, throw {throw}: Where Am I says the dice and the throws"
                          " left", where in said, str(said))
                if throw < throws:
                    # Hold the dice of the most frequent face, by their keys.
                    best = max(range(1, 7), key=lambda f: (faces.count(f), f))
                    for i in range(1, 6):
                        if held[i - 1] != (faces[i - 1] == best):
                            state = "released" if held[i - 1] else "held"
                            text = f"Die {i}: {faces[i - 1]}, {state}."
                            said = press(str(i), lambda s: text in s, text)
                            s = screen(lambda s: s.held(i) == (state == "held"))
                            check(f"turn {turn}: key {i} says die {i} {state} as shown",
                                  s.held(i) == (state == "held"), str(said))
                    if not released_once:
                        i = faces.index(best) + 1
                        said = press(str(i), lambda s: f"Die {i}: {best}, released." in s,
                                     "the release")
                        s = screen(lambda s: not s.held(i))
                        check("a hold key on a held die says it released", not s.held(i))
                        press(str(i), lambda s: f"Die {i}: {best}, held." in s, "the hold")
                        released_once = True
                if throw == 3 and turn == 2:
                    # A hold after the last throw: Where Am I says the dice as they now are.
                    i = next(i for i in range(1, 6) if not held[i - 1])
                    press(str(i), lambda s: f"Die {i}: {faces[i - 1]}, held." in s, "the hold")
                    now_held = [h or j == i - 1 for j, h in enumerate(held)]
                    where = ", ".join(f"{f} held" if h else str(f)
                                      for f, h in zip(faces, now_held)) + ". " + LEFT[3]
                    said = press("KP_Enter", lambda s: where in s, "Where Am I")
                    check("after a hold, Where Am I says the dice as held now", where in said,
                          str(said))
            # What the program scores this throw at, as its sheet reads.
            sheet_rows = wait_for("the sheet's potentials", lambda: all(
                r[1].startswith("possible ") for k, r in enumerate(rows()[:13], 1)
                if k not in entered) and rows())
            possible = {k: int(sheet_rows[k - 1][1].split()[1])
                        for k in range(1, 14) if k not in entered}
            value, target = max((v, -k) for k, v in possible.items())
            target = -target
            # Tab from Roll passes the commands, from the window it goes to the categories:
            # every focused category says its caption, then what it would score and its rule.
            for _ in range(20):
                said = press("Tab", lambda s: any(u.endswith(" push button.") for u in s),
                             "the focused button", quiet=0.6)
                button = next(u for u in said if u.endswith(" push button."))[:-len(
                    " push button.")]
                if button in CATEGORIES:
                    k = CATEGORIES.index(button) + 1
                    at = said.index(button + " push button.")
                    after = said[at + 1] if at + 1 < len(said) else ""
                    if k in focused:
                        check(f"turn {turn}: focused {button} again says what it would score "
                              "alone", after == f"Would score {possible.get(k)}." and
                              k in possible, f"{after!r}, the sheet reads {possible.get(k)}")
                    else:
                        check(f"turn {turn}: focused {button} says what it would score, then "
                              "its rule, the first time in the game",
                              after.startswith(f"Would score {possible.get(k)}. Score")
                              and k in possible, f"{after!r}, the sheet reads {possible.get(k)}")
                        focused.add(k)
                    if k == target:
                        break
            else:
                check(f"turn {turn}: Tab reaches {CATEGORIES[target - 1]}", False)
            entered[target] = value
            upper_done = target <= 6 and all(c in entered for c in range(1, 7))
            text = f"{CATEGORIES[target - 1]}: {value} entered."
            # After the last entry the registration opens, and says the total and the rank.
            said = press("Return", lambda s: any(u.startswith(text) for u in s) and (
                "Roll: 1 push button." in s if turn < 13 else "Name: text." in s), "the entry")
            spoken = next(u for u in said if u.startswith(text))
            now = wait_for("the sheet's points", lambda: (r := rows()) and r[14][1] != ""
                           and int(r[14][1]) == sum(entered.values()) + (
                               35 if r[13] == ("Bonus", "35") else 0) and r)
            expect = f"{text} Points {now[14][1]}. Rating {now[15][1].rstrip('%')} percent."
            if upper_done:
                expect += " Bonus 35." if now[13] == ("Bonus", "35") else " No bonus."
            elif now[13][0] == "Average" and now[13][1]:
                expect += f" Upper section {par(int(now[13][1]))}."
            if turn == 13:
                expect += " Game over."
            check(f"turn {turn}: entering {CATEGORIES[target - 1]} says the score, the points"
                  + (" and the bonus" if upper_done else ""), spoken == expect,
                  f"said {spoken!r}, expected {expect!r}")
            if turn < 13:
                check(f"turn {turn}: the entry is said before the focus on Roll",
                      said.index(spoken) < said.index("Roll: 1 push button."), str(said))
        total = int(now[14][1])

        # The registration: Orca speaks the dialog with its headlines, the total and the rank,
        # then the name field.
        said = reader.wait_said(lambda s: "Name: text." in s, last_mark[0], "the name field")
        opens = ("Top player registration dialog Congratulations! You've entered the top ten! "
                 f"Total {total}, rank 2.")
        check("the registration opens with its headlines, the total and the rank, then the name"
              " field", opens in said and said.index(opens) < said.index("Name: text."),
              str(said))
        registration = display.wait_for_named("Top player registration")
        wait_for("the registration to have the keyboard",
                 lambda: display.active_window() == int(registration, 0))
        display.type("Keys")
        display.key("Tab")
        display.type("No mouse")
        said = press("Return", lambda s: any(u.startswith("New entry: ") for u in s),
                     "the list")
        listed = next(u for u in said if u.startswith("New entry: "))
        expect = (f"New entry: 2, Keys, {total}, No mouse. 1, Ace, 999, Hard to beat. "
                  "3, Low, 1.")
        check("the list is read as it opens, the new entry first and once", listed == expect,
              f"said {listed!r}, expected {expect!r}")
        listing = display.wait_for_named("Top players list")
        wait_for("the list to have the keyboard",
                 lambda: display.active_window() == int(listing, 0))
        # Clear, confirmed: the list says it is now empty once it has the keyboard again.
        press("c", lambda s: "Are you sure you want to clear the top ten list?" in s,
              "the question", quiet=0.6)
        said = press("y", lambda s: "The list is now empty." in s, "the cleared list")
        check("Clear, confirmed, says the list is now empty",
              "The list is now empty." in said, str(said))
        press("Return", lambda s: "Start push button." in s, "the focus back on Start")
        wait_for("the main window to have the keyboard",
                 lambda: display.active_window() == int(win, 0))
        # Q pressed and not released while the program runs: with a reader listening to
        # keys, Qt's accessibility bridge holds a copy of each key event until the reader
        # answers, and a release that comes as the program ends is never freed (a leak
        # the sanitizer build reports). The release comes after the end, in finally.
        display.run("xdotool", "keydown", "q")
        code = program.wait(timeout=20)
        check("Q ends the program", code == 0, f"exit {code}")
        data = game.list_bytes()
        check("the list file is written as cleared, as the list said",
              len(data) == 640 and all(entry(data, r) == (b"", b"", 0) for r in range(1, 11)),
              repr(data[:192]))
    except Exception as e:
        import traceback
        traceback.print_exc()
        check(f"orca run: {e}", False)
    finally:
        game.stop()
        display.run("xdotool", "keyup", "Return", "Tab", "s", "q", "b", "1", "2", "3", "4", "5",
                    check=False)
        reader.close(keep_log=keep_log)
        game.close()
    # What Orca said for the moves a blind player makes to hear the game on demand, for one
    # turn (the second: three throws and holds) and for the end, for whoever reads the log.
    print("--- what Orca said: the start, turn 2, the sheet, and the end ---")
    enters = [i for i, (k, said) in enumerate(transcript)
              if k == "Return" and any(" entered." in u for u in said)]
    shown = transcript[:enters[0] + 2] if enters else []
    shown += transcript[enters[1] + 1:enters[2] + 1] if len(enters) >= 3 else []
    shown += [t for t in transcript if t[0] == "0"]
    shown += transcript[enters[-1]:] if enters else []
    for key, said in shown:
        print(f"[{key}] " + " | ".join(u.replace("\n", " ") for u in said))
    print(f"run time {time.monotonic() - began:.1f} s")
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
