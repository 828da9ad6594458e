#!/usr/bin/env python3
"""The browser build in headless Chromium, driven as a player's finger would drive it.

Talks to Chromium over its DevTools pipe (--remote-debugging-pipe; JSON messages ended by a
zero byte on file descriptors 3 and 4), so it needs nothing beyond Python and Chromium. It
serves the built site itself, opens it at a phone's size (412 x 915), and checks:
the page loads and shows its first frame, the quote screen shows, a tap dismisses it, a wait
can be entered (a refused one retyped), a reload and a closed tab keep it (the save on
IndexedDB), the backup is a download and a picked file brings it back (a damaged one is
refused), the share button opens the browser's dialog or the game's sheet, a finished
Thing's picture downloads or goes to the share sheet as a PNG, a second tab
waits for the first, and the service worker starts the game offline from its decoded copies.
Before that, the page's weight: every character of the texts in its cut-down fonts, a .gz copy
of each file, the server's choice of encoding, and the whole first load gzipped against its
budget; the first start goes through a slow phone line (its time is printed, as are the
offline start's and the frames' while the menu opens). Screenshots go to OUT_DIR, the menu and
the help in German and French among them.

    smoke.py SITE_DIR OUT_DIR
"""
import base64
import datetime
import gzip
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

WIDTH, HEIGHT = 412, 915
# The page's budget: everything its first load fetches, gzipped, and the line it is loaded
# through for the cold start's figure (a slow phone connection, in bytes per second).
BUDGET_GZIPPED = 1200 * 1000
SLOW_LINE = 1100 * 1000

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
sys.path.insert(0, HERE)
import font_coverage  # noqa: E402  (tests/web/font_coverage.py)
import serve as site_server  # noqa: E402  (web/serve.py, what `make serve` runs)

# Installed before the page's own scripts: the time each animation frame's work takes, so the
# test can say what a drawn frame costs in this build.
FRAME_TIMER = """(function () {
  var request = window.requestAnimationFrame.bind(window);
  window.quilloryFrameTimes = [];
  window.requestAnimationFrame = function (callback) {
    return request(function (now) {
      var start = performance.now();
      callback(now);
      window.quilloryFrameTimes.push(performance.now() - start);
    });
  };
})();"""


class Browser:
    def __init__(self, profile):
        chromium = shutil.which("chromium") or shutil.which("chromium-browser")
        if not chromium:
            sys.exit("smoke: chromium is not installed (scripts/install-web-deps.sh)")
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        os.set_inheritable(to_browser_r, True)
        os.set_inheritable(from_browser_w, True)

        def pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        args = [chromium, "--headless", "--remote-debugging-pipe", "--no-first-run",
                "--disable-gpu", "--user-data-dir=" + profile, "--window-size=%d,%d" % (WIDTH, HEIGHT),
                "--autoplay-policy=user-gesture-required", "about:blank"]
        if os.getuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, preexec_fn=pipes, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.buffer = b""
        self.next_id = 0
        self.console = []
        self.events = []  # other messages from the browser: (method, params)
        self.session = None

    def _read(self):
        while b"\0" not in self.buffer:
            chunk = self.inp.read(65536)
            if not chunk:
                raise RuntimeError("chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=True, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session and self.session:
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read()
            if reply.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", "")))
                                for a in reply["params"]["args"])
                self.console.append(text)
            elif "method" in reply:
                self.events.append((reply["method"], reply.get("params", {})))
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply.get("result", {})

    def open(self, url, throttle=None):
        """A new tab on URL; THROTTLE (bytes per second) slows its network down to that."""
        target = self.call("Target.createTarget", session=False, url="about:blank")["targetId"]
        self.target = target
        self.session = self.call("Target.attachToTarget", session=False, targetId=target,
                                 flatten=True)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Accessibility.enable")
        self.call("Page.addScriptToEvaluateOnNewDocument", source=FRAME_TIMER)
        self.call("Network.enable")
        if throttle:
            self.call("Network.emulateNetworkConditions", offline=False, latency=40,
                      downloadThroughput=throttle, uploadThroughput=throttle)
        self.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                  deviceScaleFactor=1, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        # The page's file chooser comes to the test instead of a dialog.
        self.call("Page.setInterceptFileChooserDialog", enabled=True)
        self.call("Page.navigate", url=url)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result.get("result", {}).get("value")

    def ask(self, question):
        return self.evaluate("Module.ccall('quillory_web_query','string',['string'],[%s])"
                             % json.dumps(question))

    def wait_for(self, expression, seconds):
        end = time.time() + seconds
        while time.time() < end:
            try:
                if self.evaluate(expression):
                    return True
            except RuntimeError:
                pass  # the page is still being replaced by the reload
            time.sleep(0.05)
        return False

    def wait_event(self, method, seconds):
        """The parameters of the next message `method` from the browser, or None."""
        end = time.time() + seconds
        while True:
            for i, (name, params) in enumerate(self.events):
                if name == method:
                    del self.events[i]
                    return params
            if time.time() >= end:
                return None
            time.sleep(0.05)
            self.evaluate("1")  # reads what the browser sent meanwhile

    def tap_object(self, name):
        point = (self.ask("point " + name) or "none").split()
        if len(point) != 2:
            return False
        self.tap(float(point[0]), float(point[1]))
        return True

    def tap(self, x, y):
        point = [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(0.08)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.1)

    def type(self, text):
        # A key press with text, as a hardware or on-screen keyboard sends it (keydown,
        # keypress, keyup): SDL reads typed text from the keypress.
        for ch in text:
            code = ord(ch)
            self.call("Input.dispatchKeyEvent", type="keyDown", key=ch, text=ch,
                      unmodifiedText=ch, windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)
            self.call("Input.dispatchKeyEvent", type="keyUp", key=ch,
                      windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)

    def key(self, key, code, keycode):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                      windowsVirtualKeyCode=keycode, nativeVirtualKeyCode=keycode)

    def accessible(self):
        """The page as a screen reader gets it (the browser's accessibility tree): a list of
        (role, name, properties) of the nodes it does not ignore."""
        nodes = self.call("Accessibility.getFullAXTree").get("nodes", [])
        found = []
        for node in nodes:
            if node.get("ignored"):
                continue
            props = {p["name"]: p.get("value", {}).get("value") for p in node.get("properties", [])}
            found.append((node.get("role", {}).get("value"),
                          node.get("name", {}).get("value", ""), props, node))
        return found

    def press_accessible(self, role, name):
        """Presses the first node of that role whose name holds `name` as a screen reader
        does: the element's own click, not a touch on the canvas."""
        for r, n, _, node in self.accessible():
            if r == role and name in n and "backendDOMNodeId" in node:
                target = self.call("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])
                self.call("Runtime.callFunctionOn", objectId=target["object"]["objectId"],
                          functionDeclaration="function () { this.click(); }")
                return True
        return False

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def reload(self, bypass_cache=True):
        # Bypassing the cache also bypasses the service worker.
        self.call("Page.reload", ignoreCache=bypass_cache)

    def pick_file(self, button, path):
        """Taps `button` twice (bringing a backup back asks for a second press, and the first
        opens no file chooser), expects the page's file chooser and picks `path` in it."""
        self.events = [e for e in self.events if e[0] != "Page.fileChooserOpened"]
        if not self.tap_object(button):
            return False
        if self.wait_event("Page.fileChooserOpened", 0.6) is not None:
            return False
        if self.ask("text %s/0" % button) != "Confirm":
            return False
        if not self.tap_object(button):
            return False
        opened = self.wait_event("Page.fileChooserOpened", 5)
        if not opened or "backendNodeId" not in opened:
            return False
        self.call("DOM.setFileInputFiles", files=[path], backendNodeId=opened["backendNodeId"])
        return True

    def close_tab(self):
        self.call("Page.close")
        time.sleep(1.0)
        self.session = None

    def close(self):
        try:
            self.call("Browser.close", session=False)
        except RuntimeError:
            pass
        self.process.wait(timeout=20)


def serve(site):
    server = site_server.server(site, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def weigh(site, check):
    """The page's files raw and as the server sends them gzipped, against the budget."""
    raw = gzipped = 0
    rows = []
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if name.endswith((".gz", ".br")) or not os.path.isfile(path):
            continue
        size = os.path.getsize(path)
        with open(path, "rb") as f:
            data = f.read()
        packed = path + ".gz"
        ok = os.path.exists(packed)
        if ok:
            with open(packed, "rb") as f:
                ok = gzip.decompress(f.read()) == data
        check("%s has its .gz copy" % name, ok)
        packed_size = os.path.getsize(packed) if ok else size
        rows.append("%s %d/%d" % (name, size, packed_size))
        raw += size
        gzipped += packed_size
    print("smoke: page files (raw/gzipped bytes): " + ", ".join(rows))
    print("smoke: page %.2f MB raw, %.3f MB gzipped (budget %.1f MB)" %
          (raw / 1e6, gzipped / 1e6, BUDGET_GZIPPED / 1e6))
    check("the page is within its budget gzipped", gzipped <= BUDGET_GZIPPED)
    return gzipped


def negotiation(base, site, check):
    """What the server sends for each Accept-Encoding: brotli's copy where it is taken and
    there is one, else gzip's, else the file itself, every one decoding to the file."""
    path = os.path.join(site, "quillory.wasm")
    with open(path, "rb") as f:
        data = f.read()
    brotli = shutil.which("brotli")
    cases = [("", None), ("gzip", "gzip"), ("br;q=0, gzip", "gzip"),
             ("gzip, deflate, br", "br" if os.path.exists(path + ".br") else "gzip")]
    for accepted, expected in cases:
        request = urllib.request.Request(base + "quillory.wasm",
                                         headers={"Accept-Encoding": accepted})
        with urllib.request.urlopen(request) as response:
            encoding = response.headers.get("Content-Encoding")
            body = response.read()
            kind = response.headers.get("Content-Type")
        if encoding == "gzip":
            body = gzip.decompress(body)
        elif encoding == "br" and brotli:
            body = subprocess.run([brotli, "-d", "-c"], input=body, capture_output=True,
                                  check=True).stdout
        check("Accept-Encoding %r gets %s" % (accepted, expected or "the file"),
              encoding == expected and body == data and kind == "application/wasm")


def transferred(browser):
    """Bytes the page's requests took on the wire so far, and how many were gzipped."""
    encodings = {}
    for method, params in browser.events:
        if method == "Network.responseReceived":
            headers = {k.lower(): v for k, v in params["response"].get("headers", {}).items()}
            encodings[params["requestId"]] = headers.get("content-encoding", "")
    total = sum(p.get("encodedDataLength", 0) for m, p in browser.events
                if m == "Network.loadingFinished")
    return total, sorted(e for e in set(encodings.values()) if e), \
        sum(1 for e in encodings.values() if e), len(encodings)


def frame_times(browser):
    """The median and the slowest of the animation frames' work since the last call (ms)."""
    times = sorted(browser.evaluate("window.quilloryFrameTimes.splice(0)") or [])
    if not times:
        return None
    return times[len(times) // 2], times[-1], len(times)


def cached_copies(browser, site, check):
    """The service worker's copies of the big files are their decoded bytes, whole."""
    script = """caches.keys().then((keys) => caches.open(keys[0])).then((cache) =>
      Promise.all(%s.map((name) => cache.match(name).then((r) => r ? r.arrayBuffer().then(
        (b) => [name, b.byteLength, Array.from(new Uint8Array(b.slice(0, 4))),
                r.headers.get('Content-Encoding')]) : [name, -1, [], null]))))"""
    names = ["quillory.wasm", "quillory.data", "quillory.js", "index.html"]
    result = browser.call("Runtime.evaluate", awaitPromise=True, returnByValue=True,
                          expression=script % json.dumps(names))
    copies = result.get("result", {}).get("value") or []
    for name, length, head, encoding in copies:
        path = os.path.join(site, name)
        with open(path, "rb") as f:
            start = list(f.read(4))
        check("the worker keeps %s decoded (%d bytes)" % (name, length),
              length == os.path.getsize(path) and head == start and not encoding)
    check("the worker keeps all of them", len(copies) == len(names))


def backup(browser, out, check, entered):
    """The backup in a browser: exported as a download, a damaged file picked back is refused
    with the game untouched, the good one brings the game back."""
    downloads = os.path.join(out, "downloads")
    shutil.rmtree(downloads, ignore_errors=True)
    os.makedirs(downloads)
    browser.call("Browser.setDownloadBehavior", session=False, behavior="allow",
                 downloadPath=os.path.abspath(downloads))
    time.sleep(1.2)  # the quote of the new start, tapped away
    browser.tap(WIDTH / 2, HEIGHT / 2)
    time.sleep(0.8)
    browser.tap_object("MenuButton")
    time.sleep(0.8)
    browser.tap_object("SettingsButton")
    time.sleep(1.0)
    # The settings slide in from the side: their buttons are on the screen once it is open.
    point = [float(v) for v in (browser.ask("point BackupImportButton") or "").split()[:2]
             if v.lstrip("-").isdigit()]
    check("the settings show", len(point) == 2 and 0 < point[0] < WIDTH and 0 < point[1] < HEIGHT)
    browser.screenshot(os.path.join(out, "7-settings.png"))
    browser.tap_object("BackupExportButton")
    saved = os.path.join(downloads, "backup.json")
    for _ in range(50):
        if os.path.exists(saved):
            break
        time.sleep(0.1)
    text = ""
    if os.path.exists(saved):
        time.sleep(0.3)
        with open(saved, encoding="utf-8") as f:
            text = f.read()
    check("the backup is downloaded", '"quillory-save"' in text and entered in text)
    said = browser.ask("text BackupExportButton/1")
    check("the settings say so (%s)" % said, said == "Downloaded as backup.json")
    browser.screenshot(os.path.join(out, "8-downloaded.png"))
    # The game moves on after the backup: the sound is switched off.
    browser.tap_object("SoundButton")
    time.sleep(0.3)
    check("the sound is switched off", browser.ask("pref soundOff") == "1")
    damaged = os.path.join(downloads, "damaged.json")
    with open(damaged, "w", encoding="utf-8") as f:
        f.write(text[: len(text) // 2])
    picked = browser.pick_file("BackupImportButton", os.path.abspath(damaged))
    check("the import opens the file chooser", picked)
    refusal = "Not a save of this game: nothing was changed"
    browser.wait_for("Module.ccall('quillory_web_query','string',['string'],"
                     "['text BackupImportButton/1']) === %s" % json.dumps(refusal), 5)
    said = browser.ask("text BackupImportButton/1")
    check("a damaged file is refused (%s)" % said, said == refusal)
    check("and the game is untouched", browser.ask("pref soundOff") == "1" and
          browser.ask("pref finishDate") == entered)
    browser.screenshot(os.path.join(out, "9-refused.png"))
    picked = browser.pick_file("BackupImportButton", os.path.abspath(saved))
    browser.wait_for("Module.ccall('quillory_web_query','string',['string'],"
                     "['pref soundOff']) !== '1'", 5)
    time.sleep(0.5)
    check("the good file brings the game back", picked and
          browser.ask("pref soundOff") in ("", "0") and
          browser.ask("pref finishDate") == entered and
          browser.ask("active QuoteScreen") == "true")
    browser.screenshot(os.path.join(out, "10-imported.png"))


def share(browser, out, check):
    """The share button: the browser's own dialog where it has one, else the game's sheet."""
    time.sleep(1.2)
    browser.tap(WIDTH / 2, HEIGHT / 2)  # the quote of the game brought back
    time.sleep(0.8)
    has_dialog = browser.evaluate("typeof navigator.share === 'function'")
    browser.tap_object("MenuButton")
    time.sleep(0.8)
    browser.tap_object("ShareButton")
    time.sleep(0.8)
    if not has_dialog:
        check("without a share dialog the game's sheet opens",
              browser.ask("active ShareCard") == "true")
        browser.screenshot(os.path.join(out, "11-share-sheet.png"))
        browser.tap_object("ShareCancelButton")
        time.sleep(0.8)
    # The first share's achievement, confirmed; the menu again.
    if browser.tap_object("ConfirmAchievementButton"):
        time.sleep(1.0)
    if browser.ask("active EscapeButton") != "true":
        browser.tap_object("MenuButton")
        time.sleep(0.8)
    # A browser with a share dialog (a phone's), stood in for by one that records its text.
    browser.evaluate("navigator.share = function (data) { window.quilloryShared = data;"
                     " return Promise.resolve(); }; navigator.canShare = function () {"
                     " return true; }; 1")
    browser.tap_object("ShareButton")
    time.sleep(0.8)
    shared = browser.evaluate("window.quilloryShared ? window.quilloryShared.text : ''") or ""
    check("with one the browser's dialog gets the text, no sheet",
          "http" in shared and browser.ask("active ShareCard") == "false")
    browser.evaluate("history.back()")  # the menu closes
    time.sleep(0.8)


def png_size(data):
    """The width and height a PNG's header gives, or None for anything else."""
    if len(data) < 24 or data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


def picture(browser, out, check, entered):
    """A finished Thing's picture: a download where the browser cannot share files, the
    system's share sheet with the PNG where it can. The game is brought to a finished egg by a
    backup made from the one exported before."""
    downloads = os.path.join(out, "downloads")
    with open(os.path.join(downloads, "backup.json"), encoding="utf-8") as f:
        save = json.load(f)
    started = (datetime.date.fromisoformat(entered) - datetime.timedelta(days=4)).isoformat()
    save["values"].update({
        "currentThing": {"text": "egg"}, "firstTime": {"int": 1}, "days": {"int": 4},
        "timesButtonPressed": {"int": 4}, "n": {"float": 6.0}, "thingComplete": {"int": 1},
        "shared": {"int": 0},
        "shelf": {"text": json.dumps([{"kind": "egg", "days": 4, "date": entered,
                                        "started": started, "theme": "bright"}],
                                      separators=(",", ":"))},
    })
    crafted = os.path.join(downloads, "finished-egg.json")
    with open(crafted, "w", encoding="utf-8") as f:
        json.dump(save, f)
    if browser.ask("active EscapeButton") != "true":
        browser.tap_object("MenuButton")
        time.sleep(0.8)
    browser.tap_object("SettingsButton")
    time.sleep(1.0)
    picked = browser.pick_file("BackupImportButton", os.path.abspath(crafted))
    browser.wait_for("Module.ccall('quillory_web_query','string',['string'],"
                     "['pref thingComplete']) === '1'", 5)
    time.sleep(1.5)
    browser.tap(WIDTH / 2, HEIGHT / 2)  # the quote of the game brought back
    time.sleep(1.0)
    check("a finished egg is brought back", picked and browser.ask("pref thingComplete") == "1"
          and browser.ask("active ShareThingButton") == "true")
    name = "quillory-egg-%s.png" % entered
    # A browser that cannot share files (this one, or one told so): the picture downloads.
    browser.evaluate("navigator.canShare = function (data) { return !(data && data.files); }; 1")
    browser.tap_object("ShareThingButton")
    saved = os.path.join(downloads, name)
    for _ in range(50):
        if os.path.exists(saved):
            break
        time.sleep(0.1)
    data = b""
    if os.path.exists(saved):
        time.sleep(0.3)
        with open(saved, "rb") as f:
            data = f.read()
    check("the picture downloads as a PNG of 1080 x 1350 (%s)" % (png_size(data),),
          png_size(data) == (1080, 1350))
    said = browser.ask("text PictureLine")
    check("the sheet says so (%s)" % said, said == "Downloaded as " + name and
          browser.ask("active PictureCopyButton") == "false")
    browser.screenshot(os.path.join(out, "11b-picture-downloaded.png"))
    browser.tap_object("PictureCloseButton")
    time.sleep(0.5)
    # A browser that shares files (a phone's), stood in for by one that records what it got.
    browser.evaluate("navigator.canShare = function () { return true; };"
                     " navigator.share = function (data) { var f = data.files && data.files[0];"
                     " window.quilloryPicture = f ? [f.name, f.type, f.size] : [];"
                     " return Promise.resolve(); }; 1")
    browser.tap_object("ShareThingButton")
    time.sleep(0.8)
    got = browser.evaluate("window.quilloryPicture || []") or []
    check("with file sharing the share sheet gets the PNG (%s)" % (got,),
          len(got) == 3 and got[0] == name and got[1] == "image/png" and got[2] > 10000 and
          browser.ask("active PictureSheet") == "false")
    check("and the game counts as shared", browser.ask("pref shared") == "1")
    browser.screenshot(os.path.join(out, "11c-picture-shared.png"))
    # Which earns the first share's achievement again: confirmed.
    browser.wait_for("Module.ccall('quillory_web_query','string',['string'],"
                     "['active ConfirmAchievementButton']) === 'true'", 5)
    time.sleep(1.0)
    if browser.tap_object("ConfirmAchievementButton"):
        time.sleep(1.0)


def named(tree, role, text):
    """The nodes of that role whose name holds the text."""
    return [(n, props) for r, n, props, _ in tree if r == role and text in n]


def read_out(browser):
    """What the page's polite live region holds, as the accessibility tree has it."""
    tree = browser.accessible()
    by_id = {node["nodeId"]: (r, n, node) for r, n, _, node in tree}
    lines = []

    def texts(node_id):
        r, n, node = by_id.get(node_id, (None, "", {}))
        if r == "StaticText":
            lines.append(n)
        for child in node.get("childIds", []):
            texts(child)

    for r, n, props, node in tree:
        if props.get("live") == "polite":
            texts(node["nodeId"])
    return " ".join(lines)


def reader_main(browser, check):
    """The main screen to a screen reader before a wait: its buttons by name, Evolve shown but
    taking no press, the dots as a line; then the menu opened from the page's own element, the
    theme a switch that is off, every kind and language a button."""
    tree = browser.accessible()
    check("the reader has the menu button", bool(named(tree, "button", "Menu")))
    check("and the Thing", bool(named(tree, "button", "Your Thing")))
    evolve = named(tree, "button", "Evolve")
    check("Evolve is there but takes no press yet", bool(evolve) and evolve[0][1].get("disabled") is True)
    check("the dots read as a line", bool(named(tree, "StaticText", "1 of 7 dots waiting")))
    check("the canvas itself is hidden from it",
          not [1 for r, _, _, _ in tree if r == "canvas"])
    pressed = browser.press_accessible("button", "Menu")
    time.sleep(0.8)
    check("pressing the page's Menu opens the menu",
          pressed and browser.ask("active EscapeButton") == "true")
    tree = browser.accessible()
    theme = named(tree, "switch", "Dark theme")
    check("the theme toggle is a switch, off", bool(theme) and theme[0][1].get("checked") == "false")
    check("every kind is a button", all(named(tree, "button", k) for k in
                                       ("Heart", "Butterfly", "Flower", "Kimon", "Egg", "Cake")))
    check("and every language", all(named(tree, "button", k) for k in ("English", "Deutsch", "Français")))
    check("what the closed main screen had is gone", not named(tree, "button", "Evolve"))
    browser.evaluate("history.back()")
    time.sleep(0.8)
    check("back to the main screen", bool(named(browser.accessible(), "button", "Evolve")))


def reader_focus(browser, out, check):
    """The page's focus and the game's ring are one: Tab from the page moves the ring and the
    focus together, on the element of the control in the ring."""
    seen = []
    for _ in range(2):
        browser.key("Tab", "Tab", 9)
        time.sleep(0.4)
        seen.append((browser.ask("focus"),
                     browser.evaluate("document.activeElement.textContent || ''")))
    print("smoke: Tab: ring and page focus " + repr(seen))
    browser.screenshot(os.path.join(out, "5b-reader-focus.png"))
    check("Tab puts the ring and the page's focus on the menu",
          seen[0] == ("MenuButton", "Menu"))
    check("the next Tab on the next control, both", seen[1][0] not in ("MenuButton", "none") and
          seen[1][1] not in ("Menu", ""))


def two_tabs(browser, url, out, check, entered):
    """A second tab waits with a word for the first one, and starts on the save once it closes."""
    first = browser.target
    browser.open(url)
    time.sleep(3.0)
    check("a second tab waits for the first",
          browser.evaluate("window.quilloryWaitingForTab === true && "
                           "window.quilloryFirstFrameMs === undefined"))
    browser.screenshot(os.path.join(out, "12-second-tab.png"))
    browser.call("Target.closeTarget", session=False, targetId=first)
    shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 20)
    time.sleep(0.5)
    check("and starts when it closes", shown and browser.ask("pref finishDate") == entered and
          not browser.evaluate("window.quilloryWaitingForTab"))


def languages(browser, out, check):
    """The menu and the help in German and in French, drawn with the page's cut-down fonts:
    the screenshots show the umlauts, the accents and the quotation marks."""
    time.sleep(1.2)
    browser.tap(WIDTH / 2, HEIGHT / 2)  # the quote of the start
    time.sleep(0.8)
    for button, title, name in (("Deutsch", "Menü", "de"), ("Français", "Menu", "fr")):
        if browser.ask("active EscapeButton") != "true":
            browser.tap_object("MenuButton")
            time.sleep(0.8)
        browser.tap_object(button)
        time.sleep(0.8)
        said = browser.ask("text MenuTitle")
        check("the menu in %s (%s)" % (button, said), said == title)
        tree = browser.accessible()
        theme = {"de": "Dunkles Design", "fr": "Thème sombre"}[name]
        check("the reader reads it in %s too" % button, bool(named(tree, "switch", theme)) and
              browser.evaluate("document.getElementById('reader').lang") == name)
        browser.screenshot(os.path.join(out, "13-menu-%s.png" % name))
        browser.tap_object("HelpButton")
        time.sleep(1.0)
        check("the help opens in %s" % button, browser.ask("active HelpScreen") == "true")
        browser.screenshot(os.path.join(out, "14-help-%s.png" % name))
        browser.evaluate("history.back()")
        time.sleep(0.8)


def main():
    site, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    server = serve(site)
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    failures = []

    def check(what, ok):
        print("smoke: %-40s %s" % (what, "ok" if ok else "FAILED"))
        if not ok:
            failures.append(what)

    gaps = font_coverage.check(os.path.join(HERE, "..", ".."), site)
    for line in gaps:
        print("smoke: " + line)
    check("the fonts have every character of the texts", not gaps)
    gzipped = weigh(site, check)
    negotiation(url.rsplit("/", 1)[0] + "/", site, check)

    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            # A cold start, nothing cached, through a slow phone line.
            started = time.time()
            browser.open(url, throttle=SLOW_LINE)
            shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 60)
            check("first frame", shown)
            if not shown:
                raise RuntimeError("no first frame")
            wire, kinds, packed, requests = transferred(browser)
            print("smoke: cold first frame at %.1f MB/s: %d ms after navigation (page's own "
                  "count: %d ms); %d of %d responses compressed (%s), %.3f MB on the wire" %
                  (SLOW_LINE / 1e6, (time.time() - started) * 1000,
                   browser.evaluate("window.quilloryFirstFrameMs"), packed, requests,
                   ", ".join(kinds), wire / 1e6))
            check("the server sends the page compressed", packed >= 4)
            check("the first load's transfer is within the budget",
                  wire <= BUDGET_GZIPPED and wire <= gzipped * 1.05)
            browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                         downloadThroughput=-1, uploadThroughput=-1)
            time.sleep(0.3)
            browser.screenshot(os.path.join(out, "1-quote.png"))
            check("quote screen shows", browser.ask("active QuoteScreen") == "true")
            quote = (browser.ask("text Quote") or "?").split()[0]
            buttons = []
            for _ in range(30):
                buttons = [n for r, n, _, _ in browser.accessible() if r == "button"]
                if any(quote in n for n in buttons):
                    break
                time.sleep(0.1)
            check("the reader reads the quote as a button that goes on (%s)" % buttons,
                  any(quote in n for n in buttons))
            time.sleep(1.2)  # the quote cannot be tapped away at once
            browser.tap(WIDTH / 2, HEIGHT / 2)
            time.sleep(0.8)
            check("a tap dismisses it", browser.ask("active QuoteScreen") == "false")
            confirm = (browser.ask("point ConfirmAchievementButton") or "none").split()
            check("the first start's achievement shows", len(confirm) == 2)
            said = read_out(browser)
            check("the achievement is read out (%s)" % said, "Achievement unlocked!" in said)
            check("and read on its card",
                  bool(named(browser.accessible(), "StaticText", "Achievement unlocked!")) and
                  bool(named(browser.accessible(), "button", "Wonderful!")))
            if len(confirm) == 2:
                browser.screenshot(os.path.join(out, "2a-achievement.png"))
                browser.tap(float(confirm[0]), float(confirm[1]))
                time.sleep(1.0)
            browser.screenshot(os.path.join(out, "2-main.png"))
            reader_main(browser, check)
            # The browser's back closes the menu, as the back key does.
            menu = (browser.ask("point MenuButton") or "none").split()
            frame_times(browser)
            if len(menu) == 2:
                browser.tap(float(menu[0]), float(menu[1]))
                time.sleep(0.8)
            timing = frame_times(browser)
            if timing:
                print("smoke: the menu opening: %d frames, median %.2f ms, slowest %.2f ms" %
                      (timing[2], timing[0], timing[1]))
            opened = browser.ask("active EscapeButton") == "true"
            browser.screenshot(os.path.join(out, "2b-menu.png"))
            browser.evaluate("history.back()")
            time.sleep(0.8)
            check("the browser's back closes the menu",
                  opened and browser.ask("active EscapeButton") == "false")
            point = (browser.ask("point InputField") or "none").split()
            check("wait field is there", len(point) == 2)
            if len(point) == 2:
                # Too short a wait first: the error sound is the game's first sound, and the
                # taps before it have unlocked the browser's audio.
                browser.tap(float(point[0]), float(point[1]))
                time.sleep(0.2)
                check("the page's text field takes the keys",
                      browser.evaluate("document.activeElement.tagName") == "INPUT")
                browser.type("5")
                browser.key("Enter", "Enter", 13)
                time.sleep(0.5)
                check("the sound plays (audio context running)",
                      browser.evaluate("!!(Module.SDL2 && Module.SDL2.audioContext && "
                                       "Module.SDL2.audioContext.state === 'running')"))
                said = read_out(browser)
                check("the refusal is read out (%s)" % said, "Too short for this Thing!" in said)
                browser.tap(float(point[0]), float(point[1]))
                # The page focuses its text field a frame after the tap; on a busy machine that
                # frame can come late, and keys sent before it go nowhere.
                check("after the refusal it takes the keys again",
                      browser.wait_for("document.activeElement.tagName === 'INPUT'", 3))
                # Backspace and the digit often reach the game within one frame: it must apply
                # them in their order.
                browser.key("Backspace", "Backspace", 8)
                browser.type("8")
                browser.key("Enter", "Enter", 13)
                time.sleep(1.0)
            entered = browser.ask("pref finishDate")
            expected = (datetime.date.today() + datetime.timedelta(days=8)).isoformat()
            check("a wait can be entered (finishDate %s)" % entered, entered == expected)
            browser.screenshot(os.path.join(out, "3-waiting.png"))
            tree = browser.accessible()
            left = named(tree, "StaticText", "until your next Evolution Dot")
            check("the reader reads the countdown (%s)" % (left[0][0] if left else "none"),
                  bool(left) and "min" in left[0][0])
            evolve = named(tree, "button", "Evolve")
            check("and Evolve takes presses now", bool(evolve) and not evolve[0][1].get("disabled"))

            time.sleep(2.5)  # the store writes within a second; IndexedDB follows
            browser.reload()
            time.sleep(0.5)
            shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 60)
            time.sleep(1.0)
            kept = browser.ask("pref finishDate") if shown else None
            check("a reload keeps it (finishDate %s)" % kept, bool(entered) and kept == entered)
            browser.screenshot(os.path.join(out, "4-reloaded.png"))
            time.sleep(0.5)
            browser.tap(WIDTH / 2, HEIGHT / 2)
            time.sleep(0.8)
            check("the countdown is back", browser.ask("active QuoteScreen") == "false" and
                  browser.ask("active InputField") == "false")
            browser.screenshot(os.path.join(out, "5-countdown-after-reload.png"))
            # A tab closed soon after a change (the store writes a change at once after a quiet second).
            later = (browser.ask("point RateLaterButton") or "none").split()
            if len(later) == 2:
                browser.tap(float(later[0]), float(later[1]))  # "No thanks"
                time.sleep(0.3)
            dismissed = browser.ask("pref rateMessageDismissed")
            check("the rating request is answered", dismissed == "1")
            reader_focus(browser, out, check)
            browser.close_tab()
            browser.open(url)
            shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 60)
            time.sleep(0.5)
            check("a closed tab keeps the answer",
                  shown and browser.ask("pref rateMessageDismissed") == dismissed and
                  browser.ask("pref finishDate") == entered)
            backup(browser, out, check, entered)
            share(browser, out, check)
            picture(browser, out, check, entered)
            two_tabs(browser, url, out, check, entered)
            # Offline: with the server gone, the service worker's copy starts the game.
            ready = browser.call("Runtime.evaluate", awaitPromise=True, returnByValue=True,
                                 expression="navigator.serviceWorker.ready.then(() => true)")
            check("the service worker is ready", ready.get("result", {}).get("value") is True)
            cached_copies(browser, site, check)
            server.shutdown()
            server.server_close()
            browser.reload(bypass_cache=False)
            time.sleep(0.5)
            shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 60)
            check("it starts offline", shown)
            if shown:
                print("smoke: offline first frame: %d ms (page's own count)" %
                      browser.evaluate("window.quilloryFirstFrameMs"))
            time.sleep(0.5)
            browser.screenshot(os.path.join(out, "6-offline.png"))
            languages(browser, out, check)
            # The sounds (IMA ADPCM in the page) all read, none refused at the start or later.
            check("every sound reads", not [line for line in browser.console
                                            if "not a sound" in line or "could not play" in line])
        except RuntimeError as error:
            failures.append(str(error))
        finally:
            for line in browser.console:
                print("console: " + line)
            browser.close()
            server.shutdown()
            server.server_close()
    if failures:
        print("smoke: FAILED: " + "; ".join(failures))
        return 1
    print("smoke: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
