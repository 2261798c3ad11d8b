#!/usr/bin/env python3
"""The web version's start-up and frame figures, in headless Chromium against nginx with
scripts/web/nginx.conf on a loopback address (a measurement, not a test: it fails only
when the page does not work).

usage: python3 bench/web/web_bench.py [BUILD-WEB] [--runs N] [--screenshots DIR]

Prints, for a 390 x 844 phone (touch, scale 3):
- the time from opening the page to the title on loopback, on a 4G-like link (9 Mbit/s down,
  150 ms round trip) and on a slow-3G-like one (400 kbit/s, 400 ms), first visit and cached
  (a second visit, the service worker answering); the median of N runs (default 1);
- the bytes on the wire before the title, by file;
- a busy battle's frame cost (the game's own work per display frame while an attack plays):
  median and p95 at 1x and 4x CPU throttling, and the WebGL calls and draw calls per frame
  (which the machine's load does not change, unlike the times).
With --screenshots, keeps the title, a battle and the landscape hint on a 390 x 844 phone, a
360 x 640 phone and a 820 x 1180 tablet in DIR.
"""
import argparse
import pathlib
import statistics
import sys
import time

SOURCE = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "tests/web"))
from webpage import PHONE, Browser, Nginx, Page, bytes_before_title  # noqa: E402

LINKS = {
    "loopback": None,
    "4G-like": {"latency": 150, "downloadThroughput": 9_000_000 / 8, "uploadThroughput": 9_000_000 / 8},
    "slow-3G-like": {"latency": 400, "downloadThroughput": 400_000 / 8, "uploadThroughput": 400_000 / 8},
}
DEVICES = {
    "phone-390x844": PHONE,
    "phone-360x640": {"width": 360, "height": 640, "deviceScaleFactor": 2, "mobile": True},
    "tablet-820x1180": {"width": 820, "height": 1180, "deviceScaleFactor": 2, "mobile": True},
}
START_BATTLE = "\n".join(["call PlayerData.NewGameData", "tap TestBattle", "frames 2", "expect-screen Battle",
                          "wait 2.5"])


def throttle(page, link):
    if link:
        page.call("Network.enable")
        page.call("Network.emulateNetworkConditions", offline=False, **link)


def time_to_title(tools, url, link):
    """(first visit ms, cached visit ms, bytes by file on the first visit)."""
    first = Page(tools, listen=True)
    # The first visit's requests are the page's own (not the worker's), so the link slows them.
    first.call("Network.setBypassServiceWorker", bypass=True)
    throttle(first, link)
    first_ms = first.open(url)
    by_file = bytes_before_title(first)
    first.wait_until("!!navigator.serviceWorker.controller", "no service worker", 60)
    first.close(keep_storage=True)
    cached = Page(tools, first.context)
    throttle(cached, link)
    cached_ms = cached.open(url)
    cached.close()
    return first_ms, cached_ms, by_file


# Counts every call on the page's WebGL context, by name, in window.glCalls.
COUNT_GL_CALLS = """
(() => {
  const getContext = HTMLCanvasElement.prototype.getContext;
  window.glCalls = {};
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const gl = getContext.apply(this, args);
    if (gl && !gl.counted && String(args[0]).startsWith('webgl')) {
      gl.counted = true;
      for (const name of Object.getOwnPropertyNames(Object.getPrototypeOf(gl))) {
        const call = gl[name];
        if (typeof call === 'function')
          gl[name] = function (...a) { glCalls[name] = (glCalls[name] || 0) + 1; return call.apply(gl, a); };
      }
    }
    return gl;
  };
})();"""


def battle_frames(tools, url, rate):
    page = Page(tools)
    page.call("Page.addScriptToEvaluateOnNewDocument", source=COUNT_GL_CALLS)
    page.open(url + "?developer=1&seed=1")
    page.call("Emulation.setCPUThrottlingRate", rate=rate)
    page.expect(START_BATTLE + "\ntap AllSelect\ntap AttackStart", "starting the test battle")
    times, calls = page.evaluate("""new Promise(resolve => {
        Module.frameTimes = [];
        glCalls = {};
        setTimeout(() => { const times = Module.frameTimes; Module.frameTimes = null;
                           resolve([times.sort((a, b) => a - b), glCalls]); }, 4000);
    })""")
    page.close()
    if not times:
        return None
    return {"median": statistics.median(times), "p95": times[min(len(times) - 1, int(len(times) * 0.95))],
            "over_16_7": sum(1 for t in times if t > 16.7), "frames": len(times),
            "gl_calls": sum(calls.values()) / len(times),
            "draws": sum(n for name, n in calls.items() if name.startswith("draw")) / len(times)}


def screenshots(tools, url, out):
    out.mkdir(parents=True, exist_ok=True)
    for name, device in DEVICES.items():
        page = Page(tools, device=device)
        page.open(url + "?developer=1&seed=1")
        time.sleep(0.5)
        page.screenshot(out / f"{name}-title.png")
        page.expect(START_BATTLE + "\ntap AllSelect\nframes 30", "a battle")
        time.sleep(0.5)
        page.screenshot(out / f"{name}-battle.png")
        page.call("Emulation.setDeviceMetricsOverride", width=device["height"], height=device["width"],
                  deviceScaleFactor=device["deviceScaleFactor"], mobile=True,
                  screenOrientation={"type": "landscapePrimary", "angle": 90})
        time.sleep(0.5)
        page.screenshot(out / f"{name}-landscape.png")
        page.close()
        print(f"  {out / name}-{{title,battle,landscape}}.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=str(SOURCE / "build-web"))
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    server = Nginx(pathlib.Path(args.build) / "site", SOURCE)
    browser = Browser()
    try:
        print("time to the title (median of %d), first visit / cached:" % args.runs)
        by_file = None
        for name, link in LINKS.items():
            runs = [time_to_title(browser.tools, server.url, link) for _ in range(args.runs)]
            by_file = by_file or runs[0][2]
            first = statistics.median(run[0] for run in runs) / 1000
            cached = statistics.median(run[1] for run in runs) / 1000
            print(f"  {name:13} {first:7.1f} s / {cached:5.1f} s")
        print(f"bytes on the wire before the title: {sum(by_file.values())}")
        for url, size in sorted(by_file.items(), key=lambda item: -item[1]):
            print(f"  {size:9d}  {url.replace(server.url, '/')}")
        print("busy battle frame cost (the game's work per display frame):")
        for rate in (1, 4):
            frames = battle_frames(browser.tools, server.url, rate)
            if frames:
                print(f"  {rate}x CPU: median {frames['median']:.1f} ms, p95 {frames['p95']:.1f} ms,"
                      f" {frames['over_16_7']} of {frames['frames']} frames over 16.7 ms;"
                      f" per frame {frames['gl_calls']:.0f} WebGL calls, {frames['draws']:.1f} draws")
        if args.screenshots:
            print("screenshots:")
            screenshots(browser.tools, server.url, pathlib.Path(args.screenshots))
    finally:
        browser.close()
        server.close()


if __name__ == "__main__":
    main()
