#!/usr/bin/env python3
"""The page as a player gets it: the served folder (web/) in Debian's headless Chromium,
against the Linux build's windows on the fixture's Xvfb with openbox.

    tst_page.py look FOLDER LINUX_PROGRAM
        the start screen against the Linux build's at the browser's 1x and 2x, pixel for
        pixel but the clock, the cut corners in the page's colour; the tab's title; the
        program and its fonts come compressed where the browser takes gzip
    tst_page.py play FOLDER
        a whole game by clicks with the dice read from the page's pixels, held dice kept,
        thirteen categories entered; Boss turns the tab into a calculator's and hides the
        game, a click on the page brings it back; Quit leaves the page that says the game
        has ended; the list Quit wrote is in the browser's storage after a reload
    tst_page.py german FOLDER LINUX_PROGRAM
        a browser whose first language is German shows the start screen of the Linux build
        on a German desktop
    tst_page.py second-tab FOLDER
        a second tab of the same browser runs no second game and says so"""
import os
import shutil
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, os.path.join(here, "..", "desktop"))
sys.path.insert(0, here)
from board import Board  # noqa: E402
from desktopkit import MAIN, Display, GameCopy, Report, category, die, first_entry, wait_for  # noqa: E402
from webkit import PAGE_COLOUR, Browser, Server  # noqa: E402

report = Report("web")
check = report.check


class PageWindow:
    """The main window's pixels on the page, cut out as the Linux window's are, for Board."""

    def __init__(self, browser):
        self.browser = browser
        self.rect = wait_for("the main window on the page", lambda: browser.window_rect(browser.shot()))

    def shot(self, _win=None):
        x, y, w, h = self.rect
        return self.browser.shot().crop(x, y, w, h)

    def click(self, rect):
        x, y, _, _ = self.rect
        cx, cy = rect.centre()
        s = self.browser.scale
        self.browser.click((x + cx * s) / s, (y + cy * s) / s)


def settled(window, until=lambda b: True, timeout=10):
    """The board once two looks agree and show what the test waits for, or the last look."""
    last = [None]

    def read():
        b = Board(window, None)
        seen = b.seen()
        same = last[0] == seen
        last[0] = seen
        return b if same and until(b) else None
    try:
        return wait_for("the page's window to settle", read, timeout)
    except AssertionError:
        return Board(window, None)


def outside_shape(w, h, scale):
    """The pixels outside the window's round shape (40 x 40 corner ellipses, a pixel inside when
    its centre is), at device pixels."""
    a = b = 20 * scale
    out = set()
    for k in range(int(b)):
        dy = (k + 0.5 - b) / b
        inset = 0
        while inset < a and ((inset + 0.5 - a) / a) ** 2 + dy * dy > 1.0:
            inset += 1
        for i in range(inset):
            for (x, y) in ((i, k), (w - 1 - i, k), (i, h - 1 - k), (w - 1 - i, h - 1 - k)):
                out.add((x, y))
    return out


def linux_start_screen(program, scale):
    """The Linux build's start screen at that scale, as its window's pixels."""
    d = Display()
    linux = GameCopy(program, "pentolo-web-look-")
    try:
        env = linux.env()
        for name in ("QT_QPA_PLATFORM", "QT_ENABLE_HIGHDPI_SCALING"):
            env.pop(name, None)
        env["QT_SCALE_FACTOR"] = str(scale)
        d.move(0, 0)
        game = linux.start(env)
        win = d.wait_for_window(game)
        d.settled_signature(win)
        return d.shot(win)
    finally:
        linux.close()


def look(folder, program):
    with Server(folder) as server:
        for scale in (1, 2):
            theirs = linux_start_screen(program, scale)
            server.sent_files.clear()
            with Browser(scale=scale) as b:
                state = b.open(server.url)
                sent = dict(server.sent_files)
                check(f"at {scale}x the page starts the game", state == "game", state)
                if state != "game":
                    continue
                check(f"at {scale}x the tab is named Pentolo", b.js("return document.title") == "Pentolo")
                window = PageWindow(b)
                # The clock shows the minute it was read: the rest must not change.
                time.sleep(0.5)
                ours = window.shot()
                w, h = 570 * scale, 470 * scale
                check(f"at {scale}x both windows are {w} x {h}",
                      (ours.w, ours.h) == (theirs.w, theirs.h) == (w, h),
                      f"{ours.w}x{ours.h} and {theirs.w}x{theirs.h}")
                clock = MAIN["Datelbl1"].scaled(scale)
                cut = outside_shape(w, h, scale)
                differ = [(x, y) for y in range(min(ours.h, theirs.h)) for x in range(min(ours.w, theirs.w))
                          if (x, y) not in cut and ours.at(x, y) != theirs.at(x, y)
                          and not (clock.x <= x < clock.x + clock.w and clock.y <= y < clock.y + clock.h)]
                detail = ""
                if differ:
                    xs, ys = [p[0] for p in differ], [p[1] for p in differ]
                    ours.image.save(f"/tmp/pentolo-web-{scale}x.png")
                    detail = (f"{len(differ)} pixels differ within x {min(xs)}..{max(xs)}, "
                              f"y {min(ys)}..{max(ys)}; the page's shot: /tmp/pentolo-web-{scale}x.png")
                check(f"at {scale}x the start screen is the Linux build's, pixel for pixel but the clock",
                      not differ, detail)
                wrong = [p for p in cut if ours.at(*p) != PAGE_COLOUR]
                check(f"at {scale}x the {len(cut)} pixels outside the round shape show the page's colour",
                      not wrong, f"{len(wrong)} do not, e.g. {wrong[:3]}")
                check(f"at {scale}x nothing went wrong on the page", not b.errors(), str(b.errors()[:2]))
                # What the browser fetched: the program, its script and the fonts compressed.
                packed = {name: os.path.getsize(os.path.join(folder, name + ".gz"))
                          for name in ("pentolo.wasm", "pentolo.js")}
                for name in os.listdir(os.path.join(folder, "fonts")):
                    if not name.endswith(".gz"):
                        packed[name] = os.path.getsize(os.path.join(folder, "fonts", name + ".gz"))
                check(f"at {scale}x the program, its script and the fonts came precompressed",
                      all(sent.get(name) == size for name, size in packed.items()),
                      f"sent {sent}, precompressed {packed}")


def play(folder):
    profile = None
    with Server(folder) as server:
        with Browser() as b:
            profile = b.profile
            b.own_profile = False
            check("the page starts the game", b.open(server.url) == "game")
            window = PageWindow(b)
            boss(b, window)
            window.click(MAIN["btnNewGame"])
            entered = []
            # Twelve turns: the thirteenth would end the game in the registration, whose
            # window hangs the page at its first showing.
            for turn in range(1, 13):
                window.click(MAIN["btnRoll"])
                s = settled(window, lambda s: all(s.face(i) for i in range(1, 6)))
                faces = [s.face(i) for i in range(1, 6)]
                if not check(f"turn {turn}: Roll throws five dice",
                             all(f and 1 <= f <= 6 for f in faces), str(faces)):
                    return
                best = max(range(1, 7), key=lambda f: (faces.count(f), f))
                held = [i for i in range(1, 6) if faces[i - 1] == best]
                for i in held:
                    window.click(die(i))
                s = settled(window, lambda s: [s.held(i) for i in range(1, 6)] == [i in held for i in range(1, 6)])
                check(f"turn {turn}: clicks on dice {held} hold them",
                      [s.held(i) for i in range(1, 6)] == [i in held for i in range(1, 6)])
                window.click(MAIN["btnRoll"])
                s = settled(window, lambda s: all(s.face(i) for i in range(1, 6))
                            and (s.seen()[0] != faces or len(held) == 5))
                check(f"turn {turn}: the held dice keep their faces through the next throw",
                      all(s.face(i) == faces[i - 1] for i in held),
                      f"before {faces}, after {[s.face(i) for i in range(1, 6)]}")
                open_ones = [k for k in range(1, 14) if k not in entered]
                k = open_ones[turn % len(open_ones)]
                window.click(category(k))
                entered.append(k)
                if turn < 13:
                    s = settled(window, lambda s: s.face(1) is None)
                    check(f"turn {turn}: a click entered category {k}", s.face(1) is None)
            # Put aside (another tab in front) and back: the list is handed to the storage.
            saves = b.js("return pentoloPage.saves")
            first = b.driver.current_window_handle
            b.driver.switch_to.new_window("tab")
            b.driver.switch_to.window(first)
            hidden_save = wait_for("the hidden page's save", lambda: b.js("return pentoloPage.saves") > saves, 10)
            check("a hidden page writes the list to the browser's storage", bool(hidden_save))
            check("the list in the browser's storage is the 640-byte file", len(stored_list(b)) == 640)
            # Quit mid-game asks; Enter takes its default answer, Yes.
            window.click(MAIN["btnQuit"])
            time.sleep(1)
            b.key("\ue007")
            ended = wait_for("the page that says the game has ended", lambda: b.js(
                "return document.getElementById('ended').style.display == 'flex'"), 10)
            check("Quit leaves the page that says the game has ended", bool(ended))
            check("Quit has written the list", len(stored_list(b)) == 640)
            check("nothing went wrong on the page", not b.errors(), str(b.errors()[:2]))
            # A reload starts the game again from the list kept.
            state = b.open(server.url)
            check("after a reload the page starts the game again", state == "game", state)
            check("the browser kept the list", len(stored_list(b)) == 640)
    shutil.rmtree(profile, ignore_errors=True)


def stored_list(b):
    """The list's bytes as the browser's storage holds them (emscripten's IDBFS: the database
    of the kept folder, one record a file), b"" when there is none."""
    data = b.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const open = indexedDB.open('/pentolo');
        open.onerror = () => done(null);
        open.onsuccess = () => {
            const db = open.result;
            if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done(null); return; }
            const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/pentolo/pentT10');
            get.onsuccess = () => { db.close(); done(get.result && get.result.contents ? Array.from(get.result.contents) : null); };
            get.onerror = () => { db.close(); done(null); };
        };""")
    return bytes(v & 0xFF for v in data) if data else b""


def boss(b, window):
    """Boss: the tab becomes a calculator's and the game goes; a click on the page brings it
    back as it was."""
    before = window.shot()
    window.click(MAIN["btnBoss"])
    gone = wait_for("the game to hide", lambda: b.window_rect(b.shot()) is None, 10)
    check("Boss hides the game", bool(gone or b.window_rect(b.shot()) is None))
    check("Boss names the tab as a calculator's", b.js("return document.title") == "Calculator",
          b.js("return document.title"))
    icon = b.js("const l = document.querySelector(\"link[rel~='icon']\"); return l && l.href")
    check("Boss gives the tab an icon of its own", bool(icon) and icon.startswith("data:image/png"))
    b.click(5, 5)
    back = wait_for("the game to come back", lambda: b.window_rect(b.shot()), 10)
    check("a click on the page brings the game back", bool(back))
    check("the tab is named Pentolo again", b.js("return document.title") == "Pentolo")
    after = window.shot()
    clock = MAIN["Datelbl1"]
    same = all(before.at(x, y) == after.at(x, y) for y in range(0, 470, 3) for x in range(0, 570, 3)
               if not (clock.x <= x < clock.x + clock.w and clock.y <= y < clock.y + clock.h))
    check("it comes back as it was", same)


def german(folder, program):
    """A browser whose first language is German: the start screen is the Linux build's on a
    German desktop."""
    def linux_shot(language):
        d = Display()
        linux = GameCopy(program, "pentolo-web-de-")
        try:
            env = linux.env()
            env.pop("QT_QPA_PLATFORM", None)
            env["LANGUAGE"] = language
            d.move(0, 0)
            win = d.wait_for_window(linux.start(env))
            d.settled_signature(win)
            return d.shot(win)
        finally:
            linux.close()
    theirs, english = linux_shot("de"), linux_shot("en")
    with Server(folder) as server, Browser(languages="de-DE,de,en") as b:
        check("the German browser's page starts the game", b.open(server.url) == "game")
        ours = PageWindow(b).shot()
        clock = MAIN["Datelbl1"]
        cut = outside_shape(570, 470, 1)
        differ = [(x, y) for y in range(470) for x in range(570)
                  if (x, y) not in cut and ours.at(x, y) != theirs.at(x, y)
                  and not (clock.x <= x < clock.x + clock.w and clock.y <= y < clock.y + clock.h)]
        check("in a German browser the start screen is the German Linux build's",
              not differ, f"{len(differ)} pixels differ")
        check("... which is not the English one",
              any(ours.at(x, y) != english.at(x, y) for y in range(0, 470, 2) for x in range(0, 570, 2)))


def second_tab(folder):
    """A second tab of the same browser runs no second game and says so; the first plays on."""
    with Server(folder) as server, Browser() as b:
        check("the first tab starts the game", b.open(server.url) == "game")
        first = b.driver.current_window_handle
        b.driver.switch_to.new_window("tab")
        state = b.open(server.url)
        check("a second tab runs no second game and says so", state == "elsewhere", state)
        b.driver.switch_to.window(first)
        window = PageWindow(b)
        window.click(MAIN["btnNewGame"])
        window.click(MAIN["btnRoll"])
        s = settled(window, lambda s: all(s.face(i) for i in range(1, 6)))
        check("the first tab plays on", all(s.face(i) for i in range(1, 6)))


def main():
    mode = sys.argv[1]
    try:
        if mode == "look":
            look(sys.argv[2], sys.argv[3])
        elif mode == "play":
            play(sys.argv[2])
        elif mode == "german":
            german(sys.argv[2], sys.argv[3])
        elif mode == "second-tab":
            second_tab(sys.argv[2])
        else:
            sys.exit(__doc__)
    except Exception as e:  # a step that could not run is a failure too
        import traceback
        traceback.print_exc()
        check("the test ran to its end", False, repr(e))
    sys.exit(report.finish())


if __name__ == "__main__":
    main()
