"""A fresh Windows under wine for the desktop tests of the zip and the installer: a wine
prefix of its own in a temporary folder, on the X display the test runs on."""
import os
import shutil
import subprocess
import tempfile
import zipfile

# What the prefix is made with: no offer to install wine's .NET and browser parts, and no
# menu entries written to the host's desktop for the Start menu's shortcuts.
DLL_OVERRIDES = "mscoree,mshtml,winemenubuilder.exe=d"


class WinePrefix:
    def __init__(self, name):
        self.folder = tempfile.mkdtemp(prefix=f"pentolo-wine-{name}-")
        self.path = os.path.join(self.folder, "prefix")
        # Wine opens a web address with the desktop's xdg-open; here one that only writes it
        # down, so that no browser starts from a test.
        tools = os.path.join(self.folder, "tools")
        os.mkdir(tools)
        self.opened_file = os.path.join(self.folder, "opened")
        opener = os.path.join(tools, "xdg-open")
        with open(opener, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{self.opened_file}"\n')
        os.chmod(opener, 0o755)
        self.env = dict(os.environ, WINEPREFIX=self.path, WINEDEBUG="-all",
                        WINEDLLOVERRIDES=DLL_OVERRIDES,
                        PATH=tools + os.pathsep + os.environ.get("PATH", ""))
        self.procs = []

    def make(self):
        """The prefix made (wineboot) and its wineserver gone, so that its registry is on disk."""
        subprocess.run(["wine", "wineboot", "--init"], env=self.env, check=True, timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait_idle()

    def unix(self, windows_path):
        """The Unix path of a path on drive C."""
        assert windows_path[:3].upper() == "C:\\", windows_path
        return os.path.join(self.path, "drive_c", *windows_path[3:].split("\\"))

    def run(self, *args, timeout=120):
        """A Windows program run to its end: its exit status."""
        return subprocess.run(["wine", *args], env=self.env, timeout=timeout,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode

    def start(self, *args, cwd=None, env=None):
        """A Windows program started, with env's variables on top of the prefix's; the Popen is
        kept for stop()."""
        p = subprocess.Popen(["wine", *args], env=dict(self.env, **(env or {})),
                             cwd=cwd or self.folder,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(p)
        return p

    def wait_idle(self, timeout=120):
        """Every program of the prefix has ended, and with them its wineserver, which writes
        the registry out as it goes (an uninstaller carries on in a copy of itself after the
        one started has returned)."""
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=timeout)

    def registry(self):
        """The machine's and the user's registry as wine keeps them, as text."""
        text = ""
        for name in ("system.reg", "user.reg"):
            path = os.path.join(self.path, name)
            if os.path.exists(path):
                text += open(path, encoding="utf-8", errors="replace").read()
        return text

    def opened(self):
        """The web addresses the prefix's programs have asked the desktop to open."""
        if not os.path.exists(self.opened_file):
            return []
        return open(self.opened_file).read().split()

    def german(self):
        """The variables under which wine takes German for the desktop's language: wine reads
        the language from the Unix locale, made here for the prefix alone."""
        locales = os.path.join(self.folder, "locales")
        if not os.path.isdir(os.path.join(locales, "de_DE.UTF-8")):
            os.makedirs(locales, exist_ok=True)
            subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                            os.path.join(locales, "de_DE.UTF-8")], check=True, timeout=60)
        return {"LOCPATH": locales, "LC_ALL": "de_DE.UTF-8"}

    def files(self):
        """Every file and folder of drive C but wine's own system folder and the temporary
        folders."""
        root = os.path.join(self.path, "drive_c")
        found = set()
        for folder, dirs, files in os.walk(root):
            rel = os.path.relpath(folder, root)
            parts = rel.lower().split(os.sep)
            if parts[0] == "windows" or "temp" in parts:
                dirs[:] = []
                continue
            found.update(os.path.normpath(os.path.join(rel, n)) for n in dirs + files)
        return found

    def close(self):
        for p in self.procs:
            if p.poll() is None:
                p.kill()
                p.wait()
        subprocess.run(["wineserver", "-k"], env=self.env, stderr=subprocess.DEVNULL)
        shutil.rmtree(self.folder, ignore_errors=True)


def unpack(archive, folder):
    """The portable zip unpacked into folder: the path of the one folder it holds."""
    with zipfile.ZipFile(archive) as z:
        z.extractall(folder)
    tops = os.listdir(folder)
    assert len(tops) == 1, f"the zip holds one folder, not {tops}"
    return os.path.join(folder, tops[0])
