#!/usr/bin/env python3
"""The real program in the desktop's language: started once in English (no language asked
for) and once under LANGUAGE=de, on the same list. In German the Start button's caption is
drawn differently; a turn plays (Start, Roll, the throw into Chance) as in English; Quit
asks its question in German and writes the list byte for byte as the English run writes it,
its names and quotes in the same code page."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from board import Board  # noqa: E402
from desktopkit import (MAIN, Display, GameCopy, Report, category, first_entry,  # noqa: E402
                        wait_for, wait_painted)

EXE = sys.argv[1]
CHANCE = 13
CHANCE_CELL = 13  # the last cell of the sheet's right column


def a_list():
    """A 640-byte list whose first entry has letters of the single-byte code page."""
    name, quote = "Jürgen".encode("cp1252"), "Grüße aus Köln, señor!".encode("cp1252")
    entry = (bytes([len(name)]) + name.ljust(15, b"\0") + bytes([len(quote)]) +
             quote.ljust(43, b"\0") + (250).to_bytes(2, "little") + (1234).to_bytes(2, "little"))
    return entry + bytes(64 * 9)


def play(display, report, label, language):
    """Starts the program with the given LANGUAGE (None: none asked for), plays one turn and
    quits; what it showed and wrote."""
    check = report.check
    game = GameCopy(EXE, f"pentolo-language-{label}-")
    with open(game.topten, "wb") as f:
        f.write(a_list())
    env = game.env()
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    if language:
        env["LANGUAGE"] = language
    seen = {}
    try:
        program = game.start(env)
        win = display.wait_for_window(program)
        wait_painted(display, win)
        start = MAIN["btnNewGame"]
        shot = display.shot(win)
        seen["start"] = [shot.at(start.x + i, start.y + j)
                         for j in range(start.h) for i in range(start.w)]

        def click(rect, read=True):
            cx, cy = rect.centre()
            x, y, _, _ = display.geometry(win)
            display.click(x + cx, y + cy)
            if read:
                display.program_round_trip(win)

        click(MAIN["btnNewGame"])
        click(MAIN["btnRoll"])
        board = wait_for("five dice thrown", lambda: (lambda b: b if all(
            b.face(i) for i in range(1, 6)) else None)(Board(display, win)))
        check(f"{label}: Roll throws five dice", bool(board))
        click(category(CHANCE))
        entered = wait_for("Chance entered",
                           lambda: Board(display, win).cell(CHANCE_CELL) == "black")
        check(f"{label}: the throw goes into Chance, in black on the sheet", entered)

        # A game is in progress: Quit asks first; Enter answers Yes.
        click(MAIN["btnQuit"], read=False)  # the question takes the keyboard
        question = wait_for("the question", lambda: [w for w in display.windows_of(program.pid)
                                                     if w != win] or None)[0]
        seen["question"] = display.wm_name(question)
        wait_for("the question to have the keyboard",
                 lambda: display.active_window() == int(question, 0))
        display.key("Return")
        code = program.wait(timeout=10)
        check(f"{label}: Yes ends the program", code == 0, f"exit code {code}")
        seen["list"] = game.list_bytes()
    finally:
        game.stop()
        game.close()
    return seen


def main():
    report = Report("language")
    check = report.check
    display = Display()
    english = play(display, report, "english", None)
    german = play(display, report, "german", "de")
    check("English asks \"Please confirm\"", english.get("question") == "Please confirm",
          repr(english.get("question")))
    check("German asks \"Bitte bestätigen\"", german.get("question") == "Bitte bestätigen",
          repr(german.get("question")))
    check("the Start caption is drawn differently in German",
          english.get("start") and german.get("start") and english["start"] != german["start"])
    check("English writes the 640-byte list it read", english.get("list") == a_list(),
          repr(first_entry(english.get("list", b""))))
    check("German writes the list byte for byte as English",
          german.get("list") == english.get("list"), repr(first_entry(german.get("list", b""))))
    sys.exit(report.finish())


if __name__ == "__main__":
    main()
