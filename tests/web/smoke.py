#!/usr/bin/env python3
"""The browser build in headless Chromium, driven as a player's finger would drive it.

Talks to Chromium over its DevTools pipe (--remote-debugging-pipe; JSON messages ended by a
zero byte on file descriptors 3 and 4), so it needs nothing beyond Python and Chromium. It
serves the built site itself, opens it at a phone's size (412 x 915), and checks:
the page loads and shows its first frame, the quote screen shows, a tap dismisses it, a wait
can be entered (a refused one retyped), a reload and a closed tab keep it (the save on
IndexedDB), the backup is a download and a picked file brings it back (a damaged one is
refused), the share button opens the browser's dialog or the game's sheet, a second tab
waits for the first, and the service worker starts the game offline. Screenshots go to OUT_DIR.

    smoke.py SITE_DIR OUT_DIR
"""
import base64
import datetime
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

WIDTH, HEIGHT = 412, 915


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

    def open(self, url):
        target = self.call("Target.createTarget", session=False, url="about:blank")["targetId"]
        self.target = target
        self.session = self.call("Target.attachToTarget", session=False, targetId=target,
                                 flatten=True)["sessionId"]
        self.call("Runtime.enable")
        self.call("Page.enable")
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

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def reload(self, bypass_cache=True):
        # Bypassing the cache also bypasses the service worker.
        self.call("Page.reload", ignoreCache=bypass_cache)

    def pick_file(self, button, path):
        """Taps `button`, expects the page's file chooser and picks `path` in it."""
        self.events = [e for e in self.events if e[0] != "Page.fileChooserOpened"]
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
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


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

    with tempfile.TemporaryDirectory() as profile:
        browser = Browser(profile)
        try:
            started = time.time()
            browser.open(url)
            shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 60)
            check("first frame", shown)
            if not shown:
                raise RuntimeError("no first frame")
            print("smoke: first frame %d ms after navigation (page's own count: %d ms)" %
                  ((time.time() - started) * 1000, browser.evaluate("window.quilloryFirstFrameMs")))
            time.sleep(0.3)
            browser.screenshot(os.path.join(out, "1-quote.png"))
            check("quote screen shows", browser.ask("active QuoteScreen") == "true")
            time.sleep(1.2)  # the quote cannot be tapped away at once
            browser.tap(WIDTH / 2, HEIGHT / 2)
            time.sleep(0.8)
            check("a tap dismisses it", browser.ask("active QuoteScreen") == "false")
            confirm = (browser.ask("point ConfirmAchievementButton") or "none").split()
            check("the first start's achievement shows", len(confirm) == 2)
            if len(confirm) == 2:
                browser.screenshot(os.path.join(out, "2a-achievement.png"))
                browser.tap(float(confirm[0]), float(confirm[1]))
                time.sleep(1.0)
            browser.screenshot(os.path.join(out, "2-main.png"))
            # The browser's back closes the menu, as the back key does.
            menu = (browser.ask("point MenuButton") or "none").split()
            if len(menu) == 2:
                browser.tap(float(menu[0]), float(menu[1]))
                time.sleep(0.8)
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
            browser.close_tab()
            browser.open(url)
            shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 60)
            time.sleep(0.5)
            check("a closed tab keeps the answer",
                  shown and browser.ask("pref rateMessageDismissed") == dismissed and
                  browser.ask("pref finishDate") == entered)
            backup(browser, out, check, entered)
            share(browser, out, check)
            two_tabs(browser, url, out, check, entered)
            # Offline: with the server gone, the service worker's copy starts the game.
            ready = browser.call("Runtime.evaluate", awaitPromise=True, returnByValue=True,
                                 expression="navigator.serviceWorker.ready.then(() => true)")
            check("the service worker is ready", ready.get("result", {}).get("value") is True)
            server.shutdown()
            server.server_close()
            browser.reload(bypass_cache=False)
            time.sleep(0.5)
            shown = browser.wait_for("window.quilloryFirstFrameMs !== undefined", 60)
            check("it starts offline", shown)
            time.sleep(0.5)
            browser.screenshot(os.path.join(out, "6-offline.png"))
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
