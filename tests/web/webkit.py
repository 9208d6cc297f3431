"""The page's folder served on loopback and Debian's Chromium, headless, driven through
chromedriver (python3-selenium), for the page's tests and the bench.

    with Server(folder) as server: server.url            the folder on a free loopback port;
                                                          a file's .gz is handed out where the
                                                          browser takes gzip (as a static
                                                          server with precompressed files
                                                          does); server.sent counts the bytes
    with Browser(scale=1, languages="en-US,en", profile=None) as b:
        b.open(url)                                       navigates, and waits for the game's
                                                          first paint (or the page's message)
        b.shot() -> Shot                                  the page's pixels, at device pixels
        b.click(x, y), b.key(keys)                        at page (CSS) coordinates
        b.js(script)                                      a script's value
Shot: .w, .h, .at(x, y), .find(template) -> (x, y) where a Shot's pixels stand, exactly."""
import functools
import gzip
import http.server
import io
import os
import shutil
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

CHROMIUM = os.environ.get("PENTOLO_CHROMIUM", shutil.which("chromium") or "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("PENTOLO_CHROMEDRIVER",
                              shutil.which("chromedriver") or "/usr/bin/chromedriver")
PAGE_COLOUR = (51, 51, 51)


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        gz = path + ".gz"
        self.served = os.path.basename(path)
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(gz):
            f = open(gz, "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.send_header("Cache-Control", "no-store")
            self.end_headers()
            return f
        return super().send_head()

    def copyfile(self, source, outputfile):
        n = 0
        while chunk := source.read(1 << 16):
            outputfile.write(chunk)
            n += len(chunk)
        self.server.sent += n
        name = getattr(self, "served", "")
        self.server.sent_files[name] = self.server.sent_files.get(name, 0) + n


class Server:
    def __init__(self, folder):
        handler = functools.partial(_Handler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.httpd.sent = 0
        self.httpd.sent_files = {}
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    @property
    def sent(self):
        return self.httpd.sent

    @property
    def sent_files(self):
        return self.httpd.sent_files

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class Shot:
    def __init__(self, image):
        self.image = image.convert("RGB")
        self.w, self.h = self.image.size
        self.px = self.image.tobytes()

    def at(self, x, y):
        i = 3 * (y * self.w + x)
        return tuple(self.px[i:i + 3])

    def crop(self, x, y, w, h):
        return Shot(self.image.crop((x, y, x + w, y + h)))

    def find(self, template, row=None):
        """Where template's pixels stand in this shot, judged by one of its rows (by default
        its middle one) and then by every pixel; None when nowhere."""
        row = template.h // 2 if row is None else row
        needle = template.px[3 * template.w * row:3 * template.w * (row + 1)]
        for y in range(row, self.h - template.h + row + 1):
            line = self.px[3 * self.w * y:3 * self.w * (y + 1)]
            start = 0
            while (i := line.find(needle, start)) >= 0:
                start = i + 1
                if i % 3:
                    continue
                x = i // 3
                if x + template.w <= self.w and self.crop(x, y - row, template.w,
                                                          template.h).px == template.px:
                    return x, y - row
        return None


class Browser:
    def __init__(self, scale=1, languages="en-US,en", profile=None, size=(1000, 800)):
        self.scale = scale
        self.own_profile = profile is None
        self.profile = profile or tempfile.mkdtemp(prefix="pentolo-web-profile-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        args = ["--headless=new", "--enable-unsafe-swiftshader", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-features=Translate",
                f"--window-size={size[0]},{size[1]}", f"--force-device-scale-factor={scale}",
                f"--user-data-dir={self.profile}", f"--lang={languages.split(',')[0]}"]
        # Chromium refuses to start as root inside its sandbox; a player is never root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")
        for a in args:
            options.add_argument(a)
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        # PENTOLO_CHROMEDRIVER_LOG: chromedriver's own log, every message of the page included.
        log = os.environ.get("PENTOLO_CHROMEDRIVER_LOG")
        service = (Service(CHROMEDRIVER, service_args=["--verbose"], log_path=log) if log
                   else Service(CHROMEDRIVER))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
            "window.__errors = []; Error.stackTraceLimit = 50;"
            "addEventListener('error', e => __errors.push(String(e.error && e.error.stack || e.message)));")})

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        try:
            self.driver.quit()
        finally:
            if self.own_profile:
                shutil.rmtree(self.profile, ignore_errors=True)

    def js(self, script):
        return self.driver.execute_script(script)

    def open(self, url, timeout=60):
        self.driver.get(url)
        return self.wait_started(timeout)

    def wait_started(self, timeout=60):
        """The page's state once the game's window has painted or the page says why not:
        'game', 'elsewhere', 'ended' or 'loading' (on timeout)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            state = self.js("""
                const shown = id => document.getElementById(id).style.display == 'flex';
                if (shown('elsewhere')) return 'elsewhere';
                if (shown('ended')) return 'ended';
                return document.getElementById('screen').style.display == 'block' ? 'canvas' : 'loading';""")
            if state != "loading" and state != "canvas":
                return state
            if state == "canvas" and self.window_rect(self.shot()):
                return "game"
            time.sleep(0.1)
        return "loading"

    def errors(self):
        return self.js("return window.__errors") or []

    def shot(self):
        return Shot(Image.open(io.BytesIO(self.driver.get_screenshot_as_png())))

    def window_rect(self, shot):
        """The main window's place on the page in device pixels: the box of what is not the
        page's colour, when it is the window's size."""
        want = (570 * self.scale, 470 * self.scale)
        diff = shot.image.point(lambda v: 0 if v == PAGE_COLOUR[0] else 255)
        bbox = diff.getbbox()
        if not bbox:
            return None
        x0, y0, x1, y1 = bbox
        return (x0, y0, want[0], want[1]) if (x1 - x0, y1 - y0) == want else None

    def click(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def key(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()
