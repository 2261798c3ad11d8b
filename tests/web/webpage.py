"""The web version in a real headless Chromium, served by nginx with scripts/web/nginx.conf
on a loopback address: what the browser test and the web benchmark share.
"""
import base64
import json
import os
import pathlib
import shutil
import socket
import subprocess
import tempfile
import time

PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}
CANVAS_W, CANVAS_H = 720, 1280
START_TIMEOUT = 90
NGINX = "/usr/sbin/nginx"


class Failure(Exception):
    pass


class DevTools:
    """Chromium's DevTools protocol over the pipe of --remote-debugging-pipe. Network events
    are kept per session (Page.network_events) for the pages that ask for them."""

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
        self.events = {}  # session id -> [event], for the sessions that listen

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
            if "method" in answer and answer.get("sessionId") in self.events:
                self.events[answer["sessionId"]].append(answer)

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 1 << 20)
            if not chunk:
                raise Failure("the browser closed")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)


class Page:
    """One tab with its own storage (or a given context's), emulating a device."""

    DEFAULT_CONTEXT = "default"  # the profile's own storage: not an incognito-like context

    def __init__(self, tools, context=None, device=PHONE, touch=True, listen=False):
        self.tools = tools
        self.own_context = context is None
        self.context = context or tools.send("Target.createBrowserContext")["browserContextId"]
        where = {} if self.context == self.DEFAULT_CONTEXT else {"browserContextId": self.context}
        self.target = tools.send("Target.createTarget", url="about:blank", **where)["targetId"]
        self.session = tools.send("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        if listen:
            tools.events[self.session] = []
            self.call("Network.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", **device)
        if touch:
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self, keep_storage=False):
        self.tools.events.pop(self.session, None)
        self.tools.send("Target.closeTarget", targetId=self.target)
        if self.own_context and not keep_storage:
            self.tools.send("Target.disposeBrowserContext", browserContextId=self.context)

    def call(self, method, **params):
        return self.tools.send(method, self.session, **params)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise Failure(f"{expression}: {details.get('exception', {}).get('description') or details.get('text')}")
        return result["result"].get("value")

    def network_events(self):
        return self.tools.events.get(self.session, [])

    def open(self, url):
        self.call("Page.navigate", url=url)
        return self.wait_for_title()

    def reload(self):
        self.evaluate("window.reradOldDocument = true")  # its title is not the new page's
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
        shown = self.evaluate("[...document.querySelectorAll('body > div')].filter(e => e.offsetParent !== null"
                              " || getComputedStyle(e).position === 'fixed' && getComputedStyle(e).display !== 'none')"
                              ".map(e => e.id + ': ' + e.innerText.trim()).join(' | ')")
        raise Failure(f"no title screen within {START_TIMEOUT} s (the page shows {shown})")

    def page_state(self):
        return self.evaluate("""(() => {
                const error = document.getElementById('error');
                if (error && error.style.display === 'block') return {error: error.textContent};
                if (window.reradOldDocument || !window.Module || !Module.calledRun) return {};
                return {screen: Module.runScript('screen').output.trim(), at: performance.now()};
            })()""") or {}

    def shown(self, element):
        return self.evaluate(f"(() => {{ const e = document.getElementById({json.dumps(element)});"
                             " return !!e && getComputedStyle(e).display !== 'none'; })()")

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

    def canvas_point(self, canvas_x, canvas_y):
        rect = self.evaluate("(() => { const r = Module.canvas.getBoundingClientRect();"
                             " return [r.left, r.top, r.width, r.height]; })()")
        return (rect[0] + (canvas_x + CANVAS_W / 2) / CANVAS_W * rect[2],
                rect[1] + (CANVAS_H / 2 - canvas_y) / CANVAS_H * rect[3])

    def touch(self, node):
        """A real finger on the node's centre, through the browser's own touch events."""
        self.settle()
        x, y = self.canvas_point(*node["position"])
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap_element(self, element):
        """A real finger on the centre of one of the page's own elements (by id)."""
        x, y = self.evaluate(f"(() => {{ const r = document.getElementById({json.dumps(element)})"
                             ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def wait_until(self, expression, what, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.05)
        raise Failure(f"{what} within {seconds} s")

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        path.write_bytes(base64.b64decode(data))


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Nginx:
    """Debian's nginx serving the site with the project's configuration, on a loopback port.
    stop() and start() again keep the port (the same origin for the browser's storage)."""

    def __init__(self, site, source):
        # (not resolved: a test may swap a link to serve another build at the same root)
        self.site, self.source = pathlib.Path(site).absolute(), pathlib.Path(source).resolve()
        self.dir = pathlib.Path(tempfile.mkdtemp(prefix="rerad-nginx-"))
        self.port = free_port()
        self.process = None
        # Debian's brotli modules (their own load lines name paths relative to Debian's prefix).
        modules = "\n".join(f"load_module {module};" for module in
                            sorted(pathlib.Path("/usr/lib/nginx/modules").glob("ngx_http_brotli_*.so")))
        temp = " ".join(f"{kind}_temp_path {self.dir}/{kind};" for kind in ("client_body", "proxy", "fastcgi",
                                                                             "uwsgi", "scgi"))
        (self.dir / "nginx.conf").write_text(f"""{modules}
daemon off;
worker_processes 1;
pid {self.dir}/nginx.pid;
error_log {self.dir}/error.log;
events {{ worker_connections 64; }}
http {{
    access_log off;
    {temp}
    server {{
        listen 127.0.0.1:{self.port};
        root {self.site};
        include {self.source / 'scripts/web/nginx.conf'};
    }}
}}
""")
        self.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def start(self):
        self.process = subprocess.Popen([NGINX, "-e", str(self.dir / "error.log"), "-p", str(self.dir),
                                         "-c", str(self.dir / "nginx.conf")],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure("nginx did not start: " + self.process.stderr.read().decode(errors="replace"))
            try:
                with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                    return
            except OSError:
                time.sleep(0.05)
        raise Failure("nginx did not listen within 10 s")

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            self.process.wait()

    def close(self):
        self.stop()
        shutil.rmtree(self.dir, ignore_errors=True)


class Browser:
    """Chromium with a fresh profile, closed with everything it made."""

    def __init__(self):
        self.chromium = shutil.which("chromium")
        if not self.chromium:
            raise Failure("no chromium")
        self.profile = tempfile.mkdtemp(prefix="rerad-chromium-")
        self.tools = DevTools(self.chromium, self.profile)

    def close(self):
        self.tools.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def wire_bytes(events, before_ms=None):
    """Bytes the browser took from the network per URL (compressed as sent), for the requests
    sent before `before_ms` (the page's Date.now()) when given."""
    urls, sizes = {}, {}
    for event in events:
        params = event["params"]
        if event["method"] == "Network.requestWillBeSent":
            if before_ms is None or params.get("wallTime", 0) * 1000 < before_ms:
                urls[params["requestId"]] = params["request"]["url"]
        elif event["method"] == "Network.loadingFinished" and params["requestId"] in urls:
            url = urls[params["requestId"]]
            sizes[url] = sizes.get(url, 0) + int(params.get("encodedDataLength", 0))
    return sizes


def bytes_before_title(page):
    """Bytes on the wire before the title, by URL: what the page fetched before it began on
    the later files."""
    page.wait_until("Module.laterFilesFrom !== undefined", "the page did not begin on the later files")
    page.evaluate("new Promise(resolve => setTimeout(resolve, 200))")  # the last events come in
    return wire_bytes(page.network_events(), page.evaluate("Module.laterFilesFrom"))
