#!/usr/bin/env python3
"""The installer and the uninstaller as a player meets them with the game running, under wine
on Xvfb with openbox, in a fresh wine prefix:

    tst_setup_running.py SETUP.EXE WINTOOL.EXE

Installed silently for the player alone: the player's own programs folder, the entry in the
player's registry (publisher, website, version), none in the machine's. Over the running game,
by its pages: the users page offers the player alone first, the installer asks before it
touches a file, Cancel leaves everything as it was with the game running, OK ends the game in
order and installs, and the finish page's Run starts the game again; in German on a German
desktop. Silently: a hung game stops the install with a non-zero exit code and nothing
changed; a file held open by another program stops it likewise with not one file replaced,
and once let go every file is replaced. A newer installed version is asked about (No changes
nothing), silently replaced. The entry's uninstall by its pages asks first, and Cancel
leaves everything. The quiet uninstall of the entry: with a hung game nothing is
removed, with the game running the game ends in order and nothing is left. As a player
without rights under Program Files (the prefix of an unprivileged user, Program Files root's):
the install for the player alone works, the one for everyone stops with nothing changed.

WINTOOL.EXE (wintool.cpp) reads the installer's windows and controls from inside the prefix
and holds a file open as Windows programs do."""
import getpass
import hashlib
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, here)
from desktopkit import Display, Report, holds, wait_for  # noqa: E402
from wine_desktop import WinePrefix  # noqa: E402

# The player's list: beside the game wherever the player may write, as in a folder of
# their own.
LIST_NAME = "pentolo.T10"
UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pentolo"
PUBLISHER = "The Pentolo developers"
WEBSITE = "https://www.orvek-software.example/"

d = Display()
report = Report("setup with the game running")
check = report.check


class Setup:
    """The prefix, the installer and the tool, for one user of the prefix."""

    def __init__(self, prefix, setup, tool, user):
        self.prefix, self.setup, self.tool, self.user = prefix, setup, tool, user
        self.folder = f"C:\\users\\{user}\\AppData\\Local\\Programs\\Pentolo"
        self.game = self.folder + "\\pentolo.exe"

    def unix(self, path=""):
        return self.prefix.unix(self.folder + ("\\" + path if path else ""))

    def windows(self):
        """Every shown window and control: dicts of depth, cls, checked, rect, text."""
        found = []
        for line in self.output(self.tool, "windows")[1].splitlines():
            parts = line.split("\t")
            if len(parts) != 9:
                continue
            found.append(dict(depth=int(parts[0]), cls=parts[2], checked=int(parts[3]),
                              rect=tuple(int(p) for p in parts[4:8]), text=parts[8].strip()))
        return found

    def texts(self):
        return [w["text"] for w in self.windows() if w["text"]]

    def wait_text(self, what, part, timeout=20):
        """The controls once one shows a text with part in it (None after the time)."""
        return holds(lambda: (lambda ws: ws if any(part in w["text"] for w in ws) else None)(
            self.windows()), timeout)

    def click_text(self, text):
        """A click on the shown button with that text, as a player's, its window brought to
        the front first (the game's window may cover the installer's)."""
        top = None
        for w in self.windows():
            if w["depth"] == 0:
                top = w
            elif w["cls"] == "Button" and w["text"].replace("&", "") == text:
                self.raise_window(top)
                left, t, right, bottom = w["rect"]
                d.click((left + right) // 2, (t + bottom) // 2)
                return True
        return False

    def raise_window(self, top):
        """The X window of a top-level window (by its place) to the front."""
        if not top:
            return
        cx, cy = (top["rect"][0] + top["rect"][2]) // 2, (top["rect"][1] + top["rect"][3]) // 2
        best = None
        for x in d.run("xdotool", "search", "--onlyvisible", "--name", ".", check=False).split():
            g = d.geometry(x)
            if g and g[0] <= cx < g[0] + g[2] and g[1] <= cy < g[1] + g[3]:
                if best is None or g[2] * g[3] < best[1]:
                    best = (x, g[2] * g[3])
        if best:
            d.run("xdotool", "windowactivate", "--sync", best[0], check=False)

    def output(self, *args):
        """A Windows console program's exit code and output (into a file: a wineserver this
        start may bring up keeps a pipe open to its end)."""
        with tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace") as f:
            code = subprocess.run(["wine", *args], env=self.prefix.env, timeout=60, stdout=f,
                                  stderr=subprocess.DEVNULL).returncode
            f.seek(0)
            return code, f.read()

    def entry(self, hive="HKCU"):
        """The uninstall entry's values in the user's (or HKLM: the machine's) registry, as
        the system reads them (wine writes its files later), or None."""
        code, out = self.output("reg", "query", hive + "\\" + UNINSTALL_KEY)
        if code != 0:
            return None
        values = {}
        for line in out.splitlines():
            parts = line.strip().split("    ")
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def start_game(self):
        game = self.prefix.start(self.game)
        wait_for("the installed game's window", lambda: d.run(
            "xdotool", "search", "--onlyvisible", "--name", "^Pentolo$", check=False).split(), 30)
        return game

    def digest(self):
        """Every file the installer put in the installed folder and its contents' digest: not
        the player's list, which the game writes beside itself there each time it ends."""
        root = self.unix()
        found = {}
        for folder, _, files in os.walk(root):
            for f in files:
                p = os.path.join(folder, f)
                if os.path.relpath(p, root) == LIST_NAME:
                    continue
                found[os.path.relpath(p, root)] = hashlib.sha256(open(p, "rb").read()).hexdigest()
        return found

    def list_file(self):
        """The player's list beside the installed game, or None."""
        p = os.path.join(self.unix(), LIST_NAME)
        return open(p, "rb").read() if os.path.exists(p) else None


def set_version(setup, version):
    return setup.prefix.run("reg", "add", "HKCU\\" + UNINSTALL_KEY, "/v", "DisplayVersion",
                            "/d", version, "/f")


def silent_install(s):
    code = s.prefix.run(s.setup, "/S")
    check("the silent install for the player ends well", code == 0, f"exit code {code}")
    check("it is in the player's own programs folder", os.path.exists(s.unix("pentolo.exe")),
          s.unix())
    check("with its Start-menu entry in the player's menu", os.path.exists(s.prefix.unix(
        f"C:\\users\\{s.user}\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Pentolo.lnk")))
    entry = s.entry() or {}
    check("its uninstall entry is in the player's registry, with publisher and website",
          entry.get("Publisher") == PUBLISHER and entry.get("URLInfoAbout") == WEBSITE
          and entry.get("DisplayVersion") == "2.0" and entry.get("InstallLocation") == s.folder
          and "QuietUninstallString" in entry, repr(entry))
    check("and none in the machine's", s.entry("HKLM") is None)
    return s.digest()


ENGLISH = dict(me="Install just for me",
               everyone="Install for anyone using this computer (asks for administrator rights)",
               next="Next >", install="Install", running="Pentolo is running and must end first.",
               aborted="Installation Aborted", run="Run Pentolo", finish="Finish")
GERMAN = dict(me="Installation nur für mich",
              everyone="Installation für alle Benutzer dieses Computers (fragt nach "
                       "Administratorrechten)",
              next="Weiter >", install="Installieren",
              running="Pentolo läuft und muss zuerst beendet werden.",
              aborted="Abbruch der Installation", run="Pentolo ausführen", finish="Fertigstellen")


def through_pages(s, words, german=False):
    """The installer started by a player, through the users page and the folder page by
    clicks, until it asks about the running game: the installer's process and whether it
    asked."""
    p = s.prefix.start(s.setup, env=s.prefix.german() if german else None)
    page = s.wait_text("the users page", words["me"])
    radios = {w["text"]: w["checked"] for w in page or [] if w["checked"] >= 0}
    check(f"the users page offers '{words['me']}', chosen, and '{words['everyone']}'",
          radios == {words["me"]: 1, words["everyone"]: 0}, repr(radios))
    s.click_text(words["next"])
    folder = s.wait_text("the folder page", s.folder)
    check("the folder page proposes the player's own programs folder", bool(folder))
    s.click_text(words["install"])
    return p, bool(s.wait_text("the installer's question", words["running"]))


def interactive_over_running_game(s, installed):
    game = s.start_game()
    p, asked = through_pages(s, ENGLISH)
    check("Install asks first: the game runs", asked, repr(s.texts()[:20]))
    check("and nothing is touched while it asks", s.digest() == installed)
    s.click_text("Cancel")
    check("Cancel: the installer says it stopped",
          bool(s.wait_text("the aborted page", ENGLISH["aborted"])))
    s.click_text("Cancel")
    code = p.wait(timeout=30)
    check("and ends as cancelled", code == 1, f"exit code {code}")
    check("with the game still running", game.poll() is None)
    check("and every file as it was", s.digest() == installed)

    # In German, on a German desktop; OK closes the game in order.
    p, asked = through_pages(s, GERMAN, german=True)
    check("on a German desktop the installer asks in German", asked, repr(s.texts()[:20]))
    s.click_text("OK")
    try:
        code = game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        code = None
    check("OK ends the game by itself, in order", code == 0, f"exit code {code}")
    finish = s.wait_text("the finish page", GERMAN["run"])
    run = [w["checked"] for w in finish or [] if w["text"] == GERMAN["run"]]
    check("the finish page offers to start the game, chosen", run == [1], repr(run))
    s.click_text(GERMAN["finish"])
    code = p.wait(timeout=30)
    check("the installer ends well", code == 0, f"exit code {code}")
    # The game's own window (Qt's class): the shell may show a window of that name first.
    started = holds(lambda: [w for w in s.windows() if w["depth"] == 0
                             and w["cls"].startswith("Qt") and w["text"] == "Pentolo"], 30)
    check("and the finish page started the game", bool(started))
    code = s.prefix.run(s.setup, "/S")
    gone = holds(lambda: not d.run("xdotool", "search", "--onlyvisible", "--name", "^Pentolo$",
                                   check=False).split(), 30)
    check("a silent install over it ends it and installs", code == 0 and gone,
          f"exit code {code}")
    listed = s.list_file()
    check("the game ended in order: its list is beside it, and the upgrade kept it",
          listed is not None and len(listed) == 640)


def silent_with_hung_game(s, installed):
    game = s.start_game()
    game.send_signal(signal.SIGSTOP)
    try:
        code = s.prefix.run(s.setup, "/S")
        check("silently, a hung game stops the install: not 0", code not in (0, None),
              f"exit code {code}")
        check("with every file as it was", s.digest() == installed)
    finally:
        game.send_signal(signal.SIGCONT)
    return game


def file_in_use(s, installed):
    """Every installed file marked; one held open: the upgrade replaces none; let go, all."""
    for rel in installed:
        with open(os.path.join(s.unix(), rel), "ab") as f:
            f.write(b"old")
    marked = s.digest()
    said = os.path.join(s.prefix.folder, "held")
    with open(said, "w") as out:
        held = subprocess.Popen(["wine", s.tool, "hold", s.folder + "\\platforms\\qwindows.dll"],
                                env=s.prefix.env, stdin=subprocess.PIPE, stdout=out,
                                stderr=subprocess.DEVNULL)
    try:
        holding = holds(lambda: open(said).read().strip() == "held", 30)
        check("another program holds platforms\\qwindows.dll", holding, open(said).read().strip())
        code = s.prefix.run(s.setup, "/S")
        check("silently, a file in use stops the upgrade: not 0", code not in (0, None),
              f"exit code {code}")
        check("and not one file is replaced", s.digest() == marked)
    finally:
        held.stdin.close()
        held.wait(timeout=30)
    code = s.prefix.run(s.setup, "/S")
    check("let go, the upgrade ends well", code == 0, f"exit code {code}")
    check("and replaces every file", s.digest() == installed)


def downgrade(s, installed):
    set_version(s, "9.0")
    p = s.prefix.start(s.setup)
    s.wait_text("the users page", ENGLISH["me"])
    s.click_text(ENGLISH["next"])
    box = s.wait_text("the downgrade's question", "Pentolo 9.0 is installed")
    check("over a newer version the installer asks first", bool(box))
    s.click_text("No")
    code = p.wait(timeout=30)
    check("No ends it as cancelled", code == 1, f"exit code {code}")
    check("leaving the newer version's entry", (s.entry() or {}).get("DisplayVersion") == "9.0")
    code = s.prefix.run(s.setup, "/S")
    check("silently it replaces the newer version", code == 0
          and (s.entry() or {}).get("DisplayVersion") == "2.0", f"exit code {code}")
    check("with every file", s.digest() == installed)


def interactive_uninstall(s, installed):
    """The entry's uninstall, as Installed apps starts it, with the game running: it asks
    before it removes a file; Cancel leaves everything."""
    game = s.start_game()
    s.prefix.start(s.folder + "\\uninstall.exe")
    s.wait_text("the uninstaller's page", "Uninstall")
    s.click_text("Uninstall")
    asked = s.wait_text("the uninstaller's question", ENGLISH["running"])
    check("Uninstall asks first: the game runs", bool(asked), repr(s.texts()[:20]))
    check("and nothing is removed while it asks", s.digest() == installed)
    s.click_text("Cancel")
    check("Cancel: the uninstaller says it stopped",
          bool(s.wait_text("the aborted page", "Uninstallation Aborted")))
    s.click_text("Cancel")
    check("with the game still running", game.poll() is None)
    check("every file there, and the entry", s.digest() == installed and s.entry() is not None)
    return game


def quiet_uninstall(s, before, game):
    """The entry's quiet uninstall, as a packaging tool runs it."""
    command = (s.entry() or {}).get("QuietUninstallString", "")
    exe, args = s.folder + "\\uninstall.exe", ["/S", "_?=" + s.folder]
    check("the entry's quiet uninstall runs the uninstaller in place, silently",
          command == f'"{exe}" ' + " ".join(args), command)
    game.send_signal(signal.SIGSTOP)
    try:
        code = s.prefix.run(exe, *args)
        check("with a hung game the uninstall stops: not 0", code not in (0, None),
              f"exit code {code}")
        check("and removes nothing", os.path.exists(s.unix("pentolo.exe"))
              and s.entry() is not None)
    finally:
        game.send_signal(signal.SIGCONT)
    time.sleep(1)
    code = s.prefix.run(exe, *args)
    check("with the game running the uninstall ends well", code == 0, f"exit code {code}")
    try:
        ended = game.wait(timeout=30)
    except subprocess.TimeoutExpired:
        ended = None
    check("having ended the game in order", ended == 0, f"exit code {ended}")
    s.prefix.wait_idle()
    # The player's programs folder is Windows' own (made by the install where it was not yet).
    programs = os.path.relpath(os.path.dirname(s.unix()), s.prefix.unix("C:\\"))
    left = sorted(s.prefix.files() - before - {programs})
    check("nothing is left behind", not left, ", ".join(left[:10]))
    check("nor the entry", s.entry() is None)


def for_everyone(s, before):
    """For everyone (wine gives its user an administrator's rights already, so nothing is
    asked): Program Files, the machine's registry and Start menu; its uninstaller knows it."""
    code = s.prefix.run(s.setup, "/S", "/AllUsers")
    folder = "C:\\Program Files\\Pentolo"
    entry = s.entry("HKLM") or {}
    check("for everyone it installs under Program Files", code == 0
          and os.path.exists(s.prefix.unix(folder + "\\pentolo.exe")), f"exit code {code}")
    check("with the entry in the machine's registry", entry.get("InstallLocation") == folder
          and entry.get("Publisher") == PUBLISHER, repr(entry))
    check("and the entry in everyone's Start menu", os.path.exists(s.prefix.unix(
        "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Pentolo.lnk")))
    check("the player's own install untouched", s.entry() is None
          and not os.path.exists(s.unix()))
    code = s.prefix.run(folder + "\\uninstall.exe", "/S", "_?=" + folder)
    s.prefix.wait_idle()
    check("its quiet uninstall ends well", code == 0, f"exit code {code}")
    left = sorted(s.prefix.files() - before)
    check("and leaves nothing behind, nor the entry", not left and s.entry("HKLM") is None,
          ", ".join(left[:10]))


def as_player(setup, tool):
    """Everything above for the player alone, in one prefix."""
    prefix = WinePrefix("running")
    try:
        prefix.make()
        before = prefix.files()
        s = Setup(prefix, setup, tool, getpass.getuser())
        installed = silent_install(s)
        interactive_over_running_game(s, installed)
        game = silent_with_hung_game(s, installed)
        code = prefix.run(s.setup, "/S")
        check("the game going on again, the silent install ends it and installs", code == 0
              and game.wait(timeout=30) == 0, f"exit code {code}")
        file_in_use(s, installed)
        downgrade(s, installed)
        game = interactive_uninstall(s, installed)
        quiet_uninstall(s, before, game)
        for_everyone(s, prefix.files())
    finally:
        prefix.close()


def without_rights(setup, tool):
    """A player who may not write under Program Files: wine run as an unprivileged user, in
    a prefix of that user's whose Program Files is root's, as Windows has it."""
    try:
        user = pwd.getpwnam("pentolo-test")
    except KeyError:
        check("the user pentolo-test is there (scripts/setup.sh)", False)
        return
    if os.geteuid() != 0:
        check("root, to act as the player without rights", False)
        return
    prefix = WinePrefix("norights")
    os.chown(prefix.folder, user.pw_uid, user.pw_gid)
    home = os.path.join(prefix.folder, "home")
    os.mkdir(home)
    os.chown(home, user.pw_uid, user.pw_gid)
    # The installer and the tool, where that user may read them.
    for f in (setup, tool):
        shutil.copy(f, prefix.folder)
    for f in os.listdir(prefix.folder):
        os.chmod(os.path.join(prefix.folder, f), 0o755)

    def as_user():
        os.setgroups([])
        os.setgid(user.pw_gid)
        os.setuid(user.pw_uid)
    prefix.env = dict(prefix.env, HOME=home, USER=user.pw_name, LOGNAME=user.pw_name)

    def run(*args):
        return subprocess.run(["wine", *args], env=prefix.env, preexec_fn=as_user, timeout=120,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode

    def idle():
        subprocess.run(["wineserver", "-w"], env=prefix.env, preexec_fn=as_user, timeout=120)
    try:
        subprocess.run(["wine", "wineboot", "--init"], env=prefix.env, preexec_fn=as_user,
                       check=True, timeout=120, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        idle()
        program_files = prefix.unix("C:\\Program Files")
        os.chown(program_files, 0, 0)
        os.chmod(program_files, 0o755)
        local_setup = os.path.join(prefix.folder, os.path.basename(setup))
        code = run(local_setup, "/S", "/AllUsers")
        idle()
        check("without rights, the install for everyone stops: not 0", code not in (0, None),
              f"exit code {code}")
        check("and leaves Program Files as it was", os.listdir(program_files) == [] or
              "Pentolo" not in os.listdir(program_files), repr(os.listdir(program_files)))
        code = run(local_setup, "/S")
        idle()
        mine = prefix.unix(f"C:\\users\\{user.pw_name}\\AppData\\Local\\Programs\\Pentolo\\pentolo.exe")
        check("the install for the player alone ends well", code == 0, f"exit code {code}")
        check("in the player's own programs folder, the player's", os.path.exists(mine)
              and os.stat(mine).st_uid == user.pw_uid, mine)
        text = open(os.path.join(prefix.path, "user.reg"), encoding="utf-8",
                    errors="replace").read()
        check("with the entry in the player's registry",
              "[" + UNINSTALL_KEY.replace("\\", "\\\\") + "]" in text)
    finally:
        subprocess.run(["wineserver", "-k"], env=prefix.env, preexec_fn=as_user,
                       stderr=subprocess.DEVNULL)
        prefix.close()


def main():
    setup, tool = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    for part in (as_player, without_rights):
        try:
            part(setup, tool)
        except Exception as e:  # a step that could not run is a failure too
            import traceback
            traceback.print_exc()
            check(f"{part.__name__}: {e}", False)
    d.run("xdotool", "keyup", "Return", check=False)
    return report.finish()


if __name__ == "__main__":
    sys.exit(main())
