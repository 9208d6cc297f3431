"""The toolkit of the tests that run the real program on an X server, of the bench and of the
screenshot script. Put tests/support on sys.path and import from the package:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
    from desktopkit import Display, MAIN, Report, wait_for, ...

The X server. A test made with pentolo_x11_test (tests/support/x11/X11Test.cmake) runs with
DISPLAY set to the fixture's Xvfb with openbox: Display() drives it. A script of its own starts
one:
    with XServer() as display: ...      Xvfb 1280 x 1024 with openbox, stopped on leaving
                                        (XServer(screen="1600x1200x24"): a larger screen)
    bare_xvfb(logdir) -> (popen, name)  an Xvfb alone, no window manager; end_group(popen)
    with SessionBus(env) as env: ...    a D-Bus session bus of its own, for a program that
                                        wants one (GTK, the accessibility bus)

Display(env=None): the X tools on one display (env's DISPLAY, else this process's).
    run(*args, check=True)              a tool's output; raises on failure unless check=False
    size()                              the screen's width and height
    windows_of(pid), named(name)        shown windows of a process; windows named exactly so
    wait_for_window(popen)              the process's first shown window (fails if it ends)
    wait_for_named(name, timeout=5)     a window of that name, or None
    geometry(win)                       x, y, width, height on the screen, or None
    frame_geometry(win)                 the same with the window manager's frame
    shape_extents(win), mapped(win), wm_state(win) ("Normal", "Iconic" or None), wm_name(win),
    icon_name(win), net_state(win), user_time(win), motif_hints(win), active_window(),
    has_window_manager(), prop(win, name)
    pixel(x, y)                         (r, g, b) of the screen, or None
    count_colour((x, y, w, h), "808080") how many pixels of the screen show a colour
    shot(win="root")                    a Shot: .w, .h, .at(x, y) -> (r, g, b), .row(y, x, n)
    signature(win), settled_signature(win)   a digest of a window's pixels (settled: two
                                        reads agree, the pointer off every window)
    move(x, y), click(x, y, button=1)   each move waits until the pointer is there
    drag(x, y, dx, dy, button=1, paused=popen)   ten steps; the caller waits for the result
    key(*keys), type(text)
    program_round_trip(win)             the program has read every key and click sent so far
    wm_round_trip(win), settle(win)     ... and the window manager every request

Waits, never a pause before a click:
    wait_for(what, predicate, timeout=10)   the first true value; AssertionError on timeout
    holds(predicate, timeout=5)         the first true value, else the last false one
    stays(predicate, seconds)           true at every look for that long

The main window's controls, at 96 dpi relative to the window, read from its design
src/ui/Main.ui (and the About box's from src/ui/About.ui) by tests/support/desktopkit/controls.py:
    MAIN["btnNewGame"] etc.             Rect(x, y, w, h); .centre(scale=1) in device pixels,
                                        .scaled(scale); the names are the window's own:
                                        btnNewGame (Start), btnTop10, btnQuit, btnBoss,
                                        HowPlayBtn, btnAbout, btnRoll, PaintBox1 (the sheet),
                                        Panel1 (the dice row), GroupBox1, lblBonus, Datelbl1,
                                        BitBtn1..BitBtn13, Dice1..Dice5, Label1..Label5,
                                        and every other control the design places
    category(k), die(i)                 BitBtn k, Dice i
    places("topten/Top10.ui")           another window's controls by name, as MAIN
    WINDOW_SIZE, ABOUT_OK, ABOUT_SIZE, PAINT_POINTS, SHEET_GREY, DICE_PANEL_GREEN

The program under test, copied:
    game = GameCopy(exe, prefix)        the program copied to game.exe in a fresh folder
                                        game.work, where its list is game.topten, with a
                                        runtime folder of its own, game.runtime
    game.env(base=None, **more)         base (else os.environ) with that runtime folder
    game.start(env, **popen)            started in game.work, output dropped unless popen
                                        says otherwise; kept in game.procs
    game.list_bytes()                   the list file as written, b"" if none
    first_entry(data)                   (name, quote, points) of a 640-byte list, else None
    game.stop(), game.close()           kill what of game.procs still runs; close also
                                        removes game.work

The screen reader (desktopkit/orca.py):
    switch_on_accessibility(env)        the accessibility bus on env's session bus, switched on
                                        as a screen reader does; the launcher, to stop
    with ScreenReader(env) as reader:   Debian's Orca under a private HOME and session bus,
                                        speaking into ALSA's null device; reader.env for the
                                        program, reader.mark(), said(mark), wait_said(...),
                                        quiet(mark); close(keep_log) ends all by id

Checks:
    report = Report("desktop"); report.check(name, condition, detail="") ...;
    sys.exit(report.finish())           prints each check and the counts; 1 if any failed
    check_main_window(report, display, win, screen=None, offset=(0, 0)) -> x, y, w, h
                                        size, centred, WM_NAME, shaped, on the screen in
                                        full where it is, corners
    painted(display, win, scale=1), wait_painted(display, win)   the first paint has shown
    check_on_screen(report, name, display, win, screen=None, offset=(0, 0))   the screen
                                        comes to show the window as it paints itself, where it
                                        is (the pointer moved off it first); unlike_on_screen(
                                        display, win, screen, offset): None then, else where not
"""
from .checks import (Report, alike, check_main_window, check_on_screen, painted,
                     unlike_on_screen, wait_painted)
from .controls import (ABOUT_LINK, ABOUT_OK, ABOUT_SIZE, ABOUT_URL, DICE_PANEL_GREEN, MAIN,
                       PAINT_POINTS, SHEET_GREY, WINDOW_SIZE, Rect, category, die, places)
from .gamecopy import GameCopy, first_entry
from .orca import ScreenReader, switch_on_accessibility
from .servers import SessionBus, XServer, bare_xvfb, end_group
from .waits import holds, stays, wait_for
from .xdisplay import Display, Shot, run

__all__ = ["ABOUT_LINK", "ABOUT_OK", "ABOUT_SIZE", "ABOUT_URL", "DICE_PANEL_GREEN", "MAIN",
           "PAINT_POINTS", "SHEET_GREY", "WINDOW_SIZE", "Display", "GameCopy", "Rect", "Report", "SessionBus", "Shot", "XServer",
           "alike", "bare_xvfb", "category", "check_main_window", "check_on_screen", "die",
           "end_group", "first_entry", "holds", "painted", "places", "run", "ScreenReader", "stays",
           "switch_on_accessibility", "unlike_on_screen", "wait_for", "wait_painted"]
