"""The program copied into a work folder of its own, where it keeps its top-ten list, with a
runtime folder of its own so that its single-instance guard keeps away from a real session's."""
import os
import shutil
import subprocess
import tempfile


class GameCopy:
    def __init__(self, exe, prefix):
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.exe = os.path.join(self.work, "pentolo")
        shutil.copy(exe, self.exe)
        self.topten = os.path.join(self.work, "pentT10")
        self.procs = []  # ended by stop(); a test may add other programs of its own

    def env(self, base=None, **more):
        """base (this process's environment if None) with the private runtime folder."""
        return dict(os.environ if base is None else base, XDG_RUNTIME_DIR=self.runtime, **more)

    def start(self, env, **popen):
        """The copy started in its folder, its output dropped unless popen says otherwise."""
        popen = dict(dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL), **popen)
        p = subprocess.Popen([self.exe], env=env, cwd=self.work, **popen)
        self.procs.append(p)
        return p

    def list_bytes(self):
        """The top-ten file as written, b"" if there is none."""
        return open(self.topten, "rb").read() if os.path.exists(self.topten) else b""

    def stop(self):
        """Kills whatever of procs still runs."""
        for p in self.procs:
            if p.poll() is None:
                p.kill()
                p.wait()

    def close(self):
        """stop(), then the work folder removed."""
        self.stop()
        shutil.rmtree(self.work, ignore_errors=True)


def first_entry(data):
    """Name, quote and points of the first entry of a 640-byte top-ten file; None if data is
    not one."""
    if len(data) != 640:
        return None
    return data[1:1 + data[0]], data[17:17 + data[16]], int.from_bytes(data[60:62], "little")
