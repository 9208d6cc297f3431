#!/usr/bin/env python3
"""A whole game played with the keyboard alone, as a player without a mouse plays it: S starts,
Enter rolls, 1 to 5 hold and release the dice, Tab and Enter enter a category; then the
registration is typed and the list shown, and Q quits. Each step is checked on the screen's
pixels (faces, hold marks, the sheet's cells) and the registration in the file Quit writes."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import cell_of, settled_board  # noqa: E402
from desktopkit import Display, GameCopy, Report, first_entry, wait_for  # noqa: E402

EXE = sys.argv[1]
# Tab from Roll passes Top ten, Start, Quit and How to Play before the open categories.
TABS_PAST_THE_COMMANDS = 4


def main():
    report = Report("keyboard")
    check = report.check
    display = Display()
    game = GameCopy(EXE, "pentolo-keys-")
    env = game.env()
    env.pop("QT_QPA_PLATFORM", None)
    program = game.start(env)
    try:
        win = display.wait_for_window(program)
        wait_for("the main window to have the keyboard",
                 lambda: display.active_window() == int(win, 0))

        def key(*names):
            """Presses the keys on the window that has the keyboard, and waits until the
            program has read the last of them (it stamps each key it reads on its window)."""
            before = display.user_time(win)
            display.key(*names)
            wait_for(f"the program to read {names}",
                     lambda: display.user_time(win) not in (None, before))

        def screen(until=lambda s: True):
            """The screen once two grabs agree and, where the test knows what the last key
            should show, once it shows it (or the last grab, for the check to fail on)."""
            return settled_board(display, win, until)

        key("s")
        entered = []
        for turn in range(1, 14):
            key("Return")  # Roll has the keyboard at the start of each turn
            s = screen(lambda s: all(s.face(i) for i in range(1, 6)))
            faces = [s.face(i) for i in range(1, 6)]
            check(f"turn {turn}: Enter throws five dice", all(f and 1 <= f <= 6 for f in faces),
                  str(faces))
            # Hold the dice of the most frequent face by their number keys, and one more
            # press on the first of them and back to show that a key releases too.
            best = max(range(1, 7), key=lambda f: (faces.count(f), f))
            held = [i for i in range(1, 6) if faces[i - 1] == best]
            key(*[str(i) for i in held])
            s = screen(lambda s: [s.held(i) for i in range(1, 6)] == [i in held for i in range(1, 6)])
            check(f"turn {turn}: keys {held} hold those dice",
                  [s.held(i) for i in range(1, 6)] == [i in held for i in range(1, 6)])
            key(str(held[0]))
            s = screen(lambda s: not s.held(held[0]))
            released = not s.held(held[0])
            key(str(held[0]))
            s = screen(lambda s: s.held(held[0]))
            check(f"turn {turn}: a second press releases a die and a third holds it again",
                  released and s.held(held[0]))
            key("Return")
            s = screen()
            check(f"turn {turn}: the held dice keep their faces through the next throw",
                  all(s.face(i) == faces[i - 1] for i in held),
                  f"before {faces}, after {[s.face(i) for i in range(1, 6)]}")
            # Tab to an open category (a different one each turn) and enter it with Enter.
            open_ones = [k for k in range(1, 14) if k not in entered]
            j = turn % len(open_ones)
            category = open_ones[j]
            key(*["Tab"] * (TABS_PAST_THE_COMMANDS + 1 + j))
            key("Return")
            entered.append(category)
            if turn < 13:
                s = screen(lambda s: s.cell(cell_of(category)) == "black")
                check(f"turn {turn}: Tab and Enter entered category {category}",
                      all(s.cell(cell_of(k)) == ("black" if k in entered else "")
                          for k in range(1, 14)) and s.face(1) is None,
                      str([s.cell(cell_of(k)) for k in range(1, 14)]))

        # The game ranks in the empty list: the name and the quote are typed, Enter registers.
        registration = wait_for("the registration",
                                lambda: display.wait_for_named("Top player registration"))
        wait_for("the registration to have the keyboard",
                 lambda: display.active_window() == int(registration, 0))
        display.type("Keys")
        display.key("Tab")
        display.type("No mouse")
        display.key("Return")
        listing = display.wait_for_named("Top players list")
        check("Enter registers and the list shows", bool(listing))
        wait_for("the list to have the keyboard",
                 lambda: display.active_window() == int(listing, 0))
        display.key("Return")
        wait_for("the list to close", lambda: not display.named("Top players list"))
        wait_for("the main window to have the keyboard",
                 lambda: display.active_window() == int(win, 0))
        s = screen(lambda s: all(s.cell(cell_of(k)) == "black" for k in range(1, 14)))
        check("the finished game stays on show",
              all(s.cell(cell_of(k)) == "black" for k in range(1, 14)))

        display.key("q")
        code = program.wait(timeout=20)
        check("Q ends the program", code == 0, f"exit {code}")
        data = game.list_bytes()
        entry = first_entry(data)
        check("the list file holds the registration typed", entry is not None
              and entry[:2] == (b"Keys", b"No mouse") and entry[2] > 0, repr(data[:64]))
    except Exception as e:
        import traceback
        traceback.print_exc()
        check(f"keyboard run: {e}", False)
    finally:
        game.stop()
        # A key left down would repeat into the next test.
        display.run("xdotool", "keyup", "Return", "Tab", "s", "q", "1", "2", "3", "4", "5",
                    check=False)
        game.close()
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
