#!/usr/bin/env python3
"""The web version in a real headless Chromium with a phone's screen (390 x 844 points,
touch, 3 pixels a point), served on a loopback address.

usage: browser_test.py BUILD-WEB SOURCE-DIR

Checks that the title screen comes up with its Japanese text drawn, that a real touch on
"つづきから" opens the load list, that a save made in the page is still there after a reload
(and whole after a tab closed mid-store), and that every end-to-end script under tests/scripts plays in the page as it does headless.
Keeps a screenshot (BUILD-WEB/test/title.png) and reports the budgets (download size, time
to the title, busy battle frame) in BUILD-WEB/test/budgets.json. Exits 77 (skipped) only
when there is no browser, or no web build of the current sources, saying which
(`bash scripts/setup.sh test` builds it first).
"""
import base64
import gzip
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

import save_round_trip  # beside this file

SKIP = 77
PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
CANVAS_W, CANVAS_H = 720, 1280
START_TIMEOUT = 60


class Failure(Exception):
    pass


class DevTools:
    """Chromium's DevTools protocol over the pipe of --remote-debugging-pipe."""

    def __init__(self, chromium, profile):
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def wire_pipes():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        flags = ["--headless", "--remote-debugging-pipe", f"--user-data-dir={profile}", "--no-first-run",
                 "--no-default-browser-check", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--autoplay-policy=user-gesture-required", "about:blank"]
        if os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")  # Chromium refuses root otherwise (a CI container)
        self.process = subprocess.Popen([chromium] + flags, preexec_fn=wire_pipes, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.buffer = b""
        self.next_id = 0

    def close(self):
        self.process.kill()
        self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)

    def send(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self.receive()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise Failure(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise Failure("the browser closed")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)


class Page:
    """One tab with its own storage, emulating the phone."""

    def __init__(self, tools, context=None):
        self.tools = tools
        self.context = context or tools.send("Target.createBrowserContext")["browserContextId"]
        self.target = tools.send("Target.createTarget", url="about:blank", browserContextId=self.context)["targetId"]
        self.session = tools.send("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", **PHONE)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self, keep_storage=False):
        self.tools.send("Target.closeTarget", targetId=self.target)
        if not keep_storage:
            self.tools.send("Target.disposeBrowserContext", browserContextId=self.context)

    def call(self, method, **params):
        return self.tools.send(method, self.session, **params)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def open(self, url):
        self.call("Page.navigate", url=url)
        return self.wait_for_title()

    def reload(self):
        self.call("Page.reload", ignoreCache=True)
        return self.wait_for_title()

    def wait_for_title(self):
        """Milliseconds from the page opening to the title screen."""
        self.first_screen_ms = None
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            try:
                state = self.page_state()
            except Failure:  # the old page went away under the call
                state = {}
            if "error" in state:
                raise Failure("the page shows an error: " + state["error"])
            if state.get("screen") and self.first_screen_ms is None:
                self.first_screen_ms = state["at"]
            if state.get("screen") == "Title":
                return state["at"]
            time.sleep(0.02)
        raise Failure(f"no title screen within {START_TIMEOUT} s")

    def page_state(self):
        return self.evaluate("""(() => {
                const error = document.getElementById('error');
                if (error && error.style.display === 'block') return {error: error.textContent};
                if (!window.Module || !Module.calledRun) return {};
                return {screen: Module.runScript('screen').output.trim(), at: performance.now()};
            })()""") or {}

    def run(self, script, name="page.script"):
        return self.evaluate(f"Module.runScript({json.dumps(script)}, {json.dumps(name)})")

    def expect(self, script, what):
        answer = self.run(script)
        if not answer["ok"]:
            raise Failure(f"{what}: {answer['error']}")
        return answer["output"]

    def node(self, name):
        """The dumped node (path, text, position) a script names."""
        lines = self.expect(f"dump {name}", f"find {name}").splitlines()
        return json.loads(lines[0])

    def settle(self):
        """Waits for ten smooth display frames in a row: a software-rendered browser can stall
        for a moment, and a finger held through a stall is a long press, not a tap."""
        self.evaluate("""new Promise(resolve => {
            let last = performance.now(), smooth = 0;
            const deadline = last + 10000;
            function frame(now) {
                smooth = now - last < 50 ? smooth + 1 : 0;
                last = now;
                if (smooth >= 10 || now > deadline) resolve(); else requestAnimationFrame(frame);
            }
            requestAnimationFrame(frame);
        })""")

    def touch(self, node):
        """A real finger on the node's centre, through the browser's own touch events."""
        self.settle()
        rect = self.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                             " return [r.left, r.top, r.width, r.height]; })()")
        x = rect[0] + (node["position"][0] + CANVAS_W / 2) / CANVAS_W * rect[2]
        y = rect[1] + (CANVAS_H / 2 - node["position"][1]) / CANVAS_H * rect[3]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def wait_until(self, expression, what, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise Failure(f"{what} within {seconds} s")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        path.write_bytes(base64.b64decode(data))


def ink(png, crop=None):
    """The standard deviation of the picture's brightness (0 for a flat colour)."""
    command = ["convert", str(png)] + (["-crop", crop, "+repage"] if crop else []) + \
              ["-colorspace", "Gray", "-format", "%[fx:standard_deviation]", "info:"]
    return float(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def check_title_and_touch(page, url, out):
    opened_ms = (page.open(url), page.first_screen_ms)
    page.expect("expect-screen Title", "the title screen")
    button = page.node("SaveDataPanelOn")
    label = page.node("SaveDataPanelOn/label")
    if label.get("text") != "つづきから":
        raise Failure(f"the title's load button reads {label.get('text')!r}, not つづきから")
    if not page.evaluate("FS.analyzePath('/fonts/NotoSansCJKjp-Regular-Subset.otf').exists"):
        raise Failure("the page has no font")
    time.sleep(0.3)  # the title's fade-in
    shot = out / "title.png"
    page.screenshot(shot)
    if ink(shot) < 0.05:
        raise Failure(f"the page is blank ({shot})")
    # The label's box on the screenshot (3 pixels a point) must hold drawn glyphs.
    rect = page.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                         " return [r.left, r.top, r.width, r.height]; })()")
    scale = rect[2] / CANVAS_W * PHONE["deviceScaleFactor"]
    cx = (rect[0] + (label["position"][0] + CANVAS_W / 2) * rect[2] / CANVAS_W) * PHONE["deviceScaleFactor"]
    cy = (rect[1] + (CANVAS_H / 2 - label["position"][1]) * rect[3] / CANVAS_H) * PHONE["deviceScaleFactor"]
    w, h = 200 * scale, 40 * scale
    if ink(shot, f"{int(w)}x{int(h)}+{int(cx - w / 2)}+{int(cy - h / 2)}") < 0.05:
        raise Failure(f"つづきから is not drawn on the title ({shot})")

    if page.run("expect-text saveDataPanel/frame/heading ロード")["ok"]:
        raise Failure("the load list is open before the touch")
    page.touch(button)
    page.wait_until("Module.runScript('expect-text saveDataPanel/frame/heading ロード').ok",
                    "a touch on つづきから did not open the load list")
    return opened_ms


SAVE_INTO_SLOT_3 = "\n".join([
    "call PlayerData.NewGameData", "tap TestMenu", "frames 2", "expect-screen Menu", "tap ShowSaveDataPanel",
    "frames 1", "tap saveDataPanel/frame/PlayDataSaveNode3", "frames 1",
    "expect-text saveDataPanel/frame/PlayDataSaveNode3/nameText re＆rad"])


def check_save_survives_reload(page):
    page.expect("tap CloseSaveDataPanel\nframes 1\n" + SAVE_INTO_SLOT_3, "saving into slot 3")
    page.wait_until("Module.filesPersisted()", "the save did not reach the browser's storage")
    page.reload()
    page.expect("\n".join(["tap SaveDataPanelOn", "frames 2",
                           "expect-text saveDataPanel/frame/PlayDataNode3/nameText re＆rad",
                           "expect-text saveDataPanel/frame/PlayDataNode3/levelText 5"]),
                "the save in slot 3 after a reload")


def check_closed_tab_keeps_a_whole_save(tools, url):
    """A tab closed while its save is still being stored leaves the old save or the new one."""
    first = Page(tools)
    first.open(url)
    first.expect(SAVE_INTO_SLOT_3, "saving into slot 3")
    first.close(keep_storage=True)
    second = Page(tools, first.context)
    second.open(url)
    slot = second.expect("tap SaveDataPanelOn\nframes 2\ndump saveDataPanel/frame/PlayDataNode3/nameText",
                         "the load list after a closed tab").splitlines()[0]
    unreadable = second.evaluate("FS.readdir('/data').filter(name => name.includes('unreadable'))")
    second.close()
    if json.loads(slot)["text"] not in ("Empty", "re＆rad") or unreadable:
        raise Failure(f"a tab closed while saving left slot 3 as {slot} and {unreadable}")


def play_from_start(tools, url, script):
    """Plays a script from the game's very start in a fresh page, as --script does headless."""
    page = Page(tools)
    handover = json.dumps({"name": script.name, "text": script.read_text(encoding="utf-8")})
    page.call("Page.addScriptToEvaluateOnNewDocument", source=f"window.reradStartScript = {handover};")
    page.call("Page.navigate", url=url + "?seed=1")
    deadline = time.monotonic() + START_TIMEOUT
    try:
        while time.monotonic() < deadline:
            answer = page.evaluate("""(() => {
                const error = document.getElementById('error');
                if (error && error.style.display === 'block') return {ok: false, error: error.textContent};
                return window.Module && Module.startScriptResult;
            })()""")
            if answer:
                return answer
            time.sleep(0.05)
        raise Failure(f"{script.name} did not finish within {START_TIMEOUT} s")
    finally:
        page.close()


def check_scripts(tools, url, source):
    scripts = sorted((source / "tests/scripts").glob("*.script"))
    for script in scripts:
        started = time.monotonic()
        answer = play_from_start(tools, url, script)
        if not answer["ok"]:
            raise Failure(f"{script.name} in the page: {answer['error']}")
        print(f"  {script.name}: passed ({time.monotonic() - started:.1f} s)")
    answer = play_from_start(tools, url, source / "tests/scripts/failing/missing_node.script")
    if answer["ok"] or "missing_node.script:3: node not found" not in answer["error"]:
        raise Failure(f"a failing step does not fail in the page: {answer}")
    return len(scripts)


def busy_battle_frames(page):
    page.expect("\n".join(["call PlayerData.NewGameData", "tap TestBattle", "frames 2", "expect-screen Battle",
                           "wait 2.5", "tap AllSelect", "tap AttackStart"]), "starting the test battle")
    # The page's own loop plays the attack; each display frame's cost is recorded.
    times = page.evaluate("""new Promise(resolve => {
        Module.frameTimes = [];
        setTimeout(() => { const times = Module.frameTimes; Module.frameTimes = null;
                           resolve(times.sort((a, b) => a - b)); }, 4000);
    })""")
    if len(times) < 30:
        raise Failure(f"the attack played only {len(times)} frames in 4 s")
    return {"mean_ms": round(sum(times) / len(times), 2), "p95_ms": round(times[int(len(times) * 0.95)], 2),
            "max_ms": round(times[-1], 2), "frames": len(times)}


def download_sizes(build):
    sizes = {}
    for name in ["index.html", "rerad.js", "rerad.wasm", "rerad.data"]:
        sizes[name] = len(gzip.compress((build / name).read_bytes(), 9))
    sizes["total"] = sum(sizes.values())
    return sizes


def newer_source(build, source):
    """A source file changed since the web version was built, or None."""
    built = min((build / name).stat().st_mtime for name in ("rerad.wasm", "rerad.data"))
    for folder in ("src", "resources", "scripts/web", "tools/web"):
        for path in (source / folder).rglob("*"):
            if path.is_file() and path.stat().st_mtime > built:
                return path
    return None


def serve(build, source):
    server = subprocess.Popen([sys.executable, str(source / "scripts/web/serve.py"), str(build), "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline().strip()
    if not line.startswith("serving "):
        server.kill()
        raise Failure("the page server did not start")
    return server, line.split(" ", 1)[1]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, source = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    if not (build / "index.html").is_file():
        print(f"SKIPPED: no web version in {build}: build it with bash scripts/setup.sh web")
        return SKIP
    changed = newer_source(build, source)
    if changed:
        print(f"SKIPPED: the web version in {build} is older than {changed}: rebuild it with bash scripts/setup.sh web")
        return SKIP
    chromium = shutil.which("chromium")
    if not chromium:
        print("SKIPPED: no chromium: install it with bash scripts/setup.sh test")
        return SKIP
    out = build / "test"
    out.mkdir(exist_ok=True)
    server, url = serve(build, source)
    profile = tempfile.mkdtemp(prefix="rerad-chromium-")
    tools = DevTools(chromium, profile)
    try:
        page = Page(tools)
        opened_ms = check_title_and_touch(page, url, out)
        print(f"title with its Japanese text, and a touch opens the load list (screenshot {out / 'title.png'})")
        check_save_survives_reload(page)
        page.close()
        print("a save made in the page is there after a reload")
        check_closed_tab_keeps_a_whole_save(tools, url)
        print("a tab closed while saving leaves a whole save")
        page = Page(tools)
        save_round_trip.check_save_code_round_trip(page, url, source, Failure)
        page.close()
        print("a save code from the desktop reads in and writes out again the same; the page's replay is whole")
        count = check_scripts(tools, url, source)
        print(f"{count} end-to-end scripts play in the page; a failing step fails there too")
        page = Page(tools)
        page.open(url + "?seed=1")
        budgets = {"download_gzip_bytes": download_sizes(build), "page_open_to_title_ms": round(opened_ms[0]),
                   "page_open_to_first_screen_ms": round(opened_ms[1]),
                   "busy_battle_frame": busy_battle_frames(page)}
        (out / "budgets.json").write_text(json.dumps(budgets, indent=2) + "\n")
        print("budgets:", json.dumps(budgets))
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        tools.close()
        server.kill()
        shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
