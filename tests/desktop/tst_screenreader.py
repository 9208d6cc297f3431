#!/usr/bin/python3
"""A whole game played through the accessibility bus alone, as a screen reader user plays it:
Start, Roll, the dice and the categories pressed by their accessible actions, the dice and the
sheet read as the bus gives them, and each reading checked against the screen's pixels, and the
registration checked against the top-ten file written at the end. The change events that the
program sends itself (a die's face and hold, a sheet cell) are checked too: Orca speaks none of
them (desktop_orca checks what it does speak), but a client that keeps names and states in a
cache, as the accessibility library does, reads stale dice and cells without them.

Runs with the system's Python, for which Debian packages the accessibility client (pyatspi)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import Board, cell_of  # noqa: E402
from desktopkit import (Display, GameCopy, Report, SessionBus, first_entry,  # noqa: E402
                        holds, switch_on_accessibility, wait_for)

EXE = sys.argv[1]
CATEGORIES = ("One", "Two", "Three", "Four", "Five", "Six", "Tris", "Poker", "Full",
              "4 in a row", "Straight", "Pentolo!", "Chance")


def main():
    report = Report("screen reader")
    check = report.check
    display = Display()
    game = GameCopy(EXE, "pentolo-reader-")
    bus = SessionBus()
    env = bus.start()
    launcher = switch_on_accessibility(env)
    # The client connects to the bus named in this process's environment when first imported.
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
    import pyatspi
    from gi.repository import GLib

    heard = []

    def pump():
        """Lets the client take in what the program announced, as a reader's loop does."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return True

    def listen(event):
        try:
            heard.append((event.type, event.source.name, event.source.getRoleName()))
        except Exception:  # an object gone by the time its event is read
            pass
    pyatspi.Registry.registerEventListener(
        listen, "object:property-change:accessible-name", "object:state-changed:checked")

    env = game.env(env)
    env.pop("QT_QPA_PLATFORM", None)
    program = game.start(env)

    def application():
        pump()
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == program.pid:
                return app
        return None

    def walk(node):
        yield node
        for child in node:
            if child is not None:
                yield from walk(child)

    def find(root, role, name=None, starts=None):
        for node in walk(root):
            if node.getRoleName() == role and (name is None or node.name == name) and (
                    starts is None or node.name.startswith(starts)):
                return node
        return None

    def press(node):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        check(f"{node.name} offers Press", "Press" in names, str(names))
        actions.doAction(names.index("Press"))

    def checked(node):
        return node.getState().contains(pyatspi.STATE_CHECKED)

    def sensitive(node):
        return node.getState().contains(pyatspi.STATE_SENSITIVE)

    def table_rows(table):
        t = table.queryTable()
        return [(t.getAccessibleAt(r, 0).name, t.getAccessibleAt(r, 1).name)
                for r in range(t.nRows)]

    try:
        app = wait_for("the program on the accessibility bus", application, timeout=20)
        frame = wait_for("the main window", lambda: find(app, "frame", "Pentolo"))
        win = display.wait_for_window(program)

        # Before the first game: the commands, the dice hidden, no hold mark among them.
        start = find(frame, "push button", "Start")
        roll = find(frame, "push button", starts="Roll")
        quit_button = find(frame, "push button", "Quit")
        check("the commands are buttons named by their captions",
              start is not None and roll is not None and quit_button is not None
              and roll.name == "Roll")
        check("a category button describes its rule as its hint shows it",
              find(frame, "push button", "Two").description
              == "Score: sum of all 2's\nAlways available")
        dice_panel = find(frame, "panel", "Dice")
        check("the dice panel holds the five dice and nothing else",
              dice_panel is not None and [(c.getRoleName(), c.name) for c in dice_panel]
              == [("check box", f"Die {i}") for i in range(1, 6)],
              str([(c.getRoleName(), c.name) for c in dice_panel] if dice_panel else None))
        dice = list(dice_panel) if dice_panel else []
        sheet = find(frame, "table", "Score sheet")
        check("the sheet is a table", sheet is not None)
        labels = [c for c in find(frame, "panel", "Score")]
        points, rating = labels[2], labels[3]
        buttons = {name: find(frame, "push button", name) for name in CATEGORIES}

        press(start)
        wait_for("the first turn", lambda: pump() and roll.name == "Roll: 1")
        # A category before the turn's first throw: an alert with its text and its button.
        press(buttons["Chance"])
        alert = wait_for("the alert", lambda: find(app, "alert"))
        said = [(n.getRoleName(), n.name) for n in walk(alert) if n.name]
        check("the message is an alert with its text and button",
              said[:1] == [("alert", "Pentolo")]
              and ("label", "You must roll your dice first!") in said
              and ("push button", "OK") in said, str(said))
        press(find(alert, "push button", "OK"))
        wait_for("the alert to go", lambda: find(app, "alert") is None)

        entered = {}
        for turn in range(1, 14):
            throws = 1 + turn % 3
            held_faces = {}
            for throw in range(1, throws + 1):
                heard.clear()
                press(roll)
                wait_for(f"throw {throw} of turn {turn}",
                         lambda: pump() and roll.name == f"Roll: {throw + 1}" or not sensitive(roll))
                screen = Board(display, win)
                faces = [screen.face(i) for i in range(1, 6)]

                def read_as_shown():
                    pump()
                    return [d.name for d in dice] == [f"Die {i}: {f}" for i, f in
                                                       enumerate(faces, 1)]
                ok = all(f and 1 <= f <= 6 for f in faces) and holds(read_as_shown)
                check(f"turn {turn}, throw {throw}: the dice read as the screen shows them",
                      ok, f"screen {faces}, read {[d.name for d in dice]}")
                if throw == 1:
                    # Every die comes up from blank: each one's new name is announced.
                    check(f"turn {turn}: the dice's faces are announced", holds(
                        lambda: pump() and {n for t, n, _ in heard
                                            if t == "object:property-change:accessible-name"}
                        >= {f"Die {i}: {f}" for i, f in enumerate(faces, 1)}), str(heard[:6]))
                check(f"turn {turn}, throw {throw}: held dice keep their faces",
                      all(faces[i - 1] == f for i, f in held_faces.items()),
                      f"held {held_faces}, now {faces}")
                # The sheet: open categories read as possible scores and show grey,
                # entered ones read and show their scores.
                rows = wait_for("the sheet", lambda: pump() and table_rows(sheet))
                for k, name in enumerate(CATEGORIES, 1):
                    read = rows[k - 1]
                    shown = screen.cell(cell_of(k))
                    if k in entered:
                        good = read == (name, str(entered[k])) and shown == "black"
                    else:
                        good = read[0] == name and read[1].startswith("possible ") and (
                            shown == "grey")
                    if not good:
                        check(f"turn {turn}: {name} reads as the sheet shows it", False,
                              f"read {read}, screen {shown}")
                if throw < throws:
                    # Hold the dice of the most frequent face, and only them.
                    best = max(range(1, 7), key=lambda f: (faces.count(f), f))
                    held_faces = {i: f for i, f in enumerate(faces, 1) if f == best}
                    pressed = [i for i in range(1, 6) if checked(dice[i - 1]) != (i in held_faces)]
                    for i in pressed:
                        press(dice[i - 1])

                    def holds_read():
                        pump()
                        screen = Board(display, win)
                        return all(checked(dice[i - 1]) == (i in held_faces)
                                   and screen.held(i) == (i in held_faces) for i in range(1, 6))
                    check(f"turn {turn}: held dice read checked where the screen marks them",
                          holds(holds_read))
                    if pressed:
                        check(f"turn {turn}: each press of a die announces its hold",
                              holds(lambda: pump() and {
                                  n.split(":")[0] for t, n, _ in heard
                                  if t.startswith("object:state-changed:checked")}
                                  >= {f"Die {i}" for i in pressed}), str(heard[-5:]))
            rows = table_rows(sheet)
            open_rows = [(int(rows[k - 1][1].split()[1]), -k) for k in range(1, 14)
                         if k not in entered]
            value, k = max(open_rows)
            k = -k
            entered[k] = value
            heard.clear()
            press(buttons[CATEGORIES[k - 1]])
            if turn < 13:
                wait_for(f"turn {turn + 1}", lambda: pump() and roll.name == "Roll: 1")
            rows = wait_for("the entry on the sheet",
                            lambda: pump() and table_rows(sheet)[k - 1][1] == str(value)
                            and table_rows(sheet))
            if turn < 13:  # the last entry's registration covers the sheet for now
                screen = Board(display, win)
                check(f"turn {turn}: {CATEGORIES[k - 1]} entered with {value}, shown in black",
                      screen.cell(cell_of(k)) == "black"
                      and all(screen.cell(cell_of(c)) == "" for c in range(1, 14)
                              if c not in entered))
            check(f"turn {turn}: the points read as the sheet's and the label's",
                  holds(lambda: pump() and rows[14] == ("Points", points.name)),
                  f"{rows[14]} {points.name}")
            if turn == 1:
                check("the entry is announced",
                      any(t == "object:property-change:accessible-name" for t, _, r in heard
                          if r == "table cell"), str(heard[-6:]))

        total = int(points.name)
        upper = sum(v for k, v in entered.items() if k <= 6)
        check("the points are the entered scores and the bonus",
              total == sum(entered.values()) + (35 if upper >= 63 else 0), f"{total} {entered}")
        check("the sheet reads the bonus row", table_rows(sheet)[13][0] == "Bonus")

        # The game ranks in the empty list: registration by the fields' names.
        dialog = wait_for("the registration", lambda: find(app, "dialog",
                                                             "Top player registration"))
        name_field = find(dialog, "text", "Name:")
        quote_field = find(dialog, "text", "Quote:")
        check("the registration's fields are named by their captions",
              name_field is not None and quote_field is not None)
        name_field.queryEditableText().setTextContents("Reader")
        quote_field.queryEditableText().setTextContents("Heard every die")
        press(find(dialog, "push button", "Ok"))
        listing = wait_for("the list", lambda: find(app, "dialog", "Top players list"))
        check("the list reads the new entry",
              find(listing, "label", "Reader") is not None
              and find(listing, "label", "Heard every die") is not None)
        press(find(listing, "push button", "Ok"))
        wait_for("the list to go", lambda: pump() and not listing.getState().contains(
            pyatspi.STATE_SHOWING))

        # The finished game stays on show: every category read and shown as entered.
        screen = Board(display, win)
        rows = table_rows(sheet)
        check("after the game the sheet reads and shows every entry",
              all(rows[k - 1] == (CATEGORIES[k - 1], str(v)) and screen.cell(cell_of(k)) == "black"
                  for k, v in entered.items()), str(rows))
        press(quit_button)
        code = program.wait(timeout=20)
        check("Quit, pressed through its action, ends the program", code == 0, f"exit {code}")
        data = game.list_bytes()
        check("the list file holds the game as read",
              first_entry(data) == (b"Reader", b"Heard every die", total),
              f"{len(data)} bytes, first entry {data[:64]!r}")
    except Exception as e:  # a failure to find or act: reported as a failing check
        import traceback
        traceback.print_exc()
        check(f"screen reader run: {e}", False)
    finally:
        game.stop()
        launcher.terminate()
        launcher.wait()
        bus.stop()
        game.close()
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
