#!/usr/bin/env python3
"""The web version in a real headless Chromium with a phone's screen (390 x 844 points,
touch, 3 pixels a point), served by nginx with scripts/web/nginx.conf on a loopback address.

usage: browser_test.py BUILD-WEB SOURCE-DIR

Checks, by sizes and states only (never by how long a thing takes):
- the title comes up with its Japanese text drawn, a player's title has no test entries, and
  a real touch on "つづきから" opens the load list;
- the bytes on the wire before the title (as the browser counts them) are within the budget,
  and the music comes after the title;
- Chromium's installability check finds no error (manifest, icons, service worker);
- a second visit with the server gone reaches the title;
- a new build on the host is offered at the next visit and a tap on the offer starts it; a
  host that has only half of a newer build (a file of its first download missing) leaves the
  build that starts, with the server there and without it;
- a save made in the page is there after a reload (and whole after a tab closed mid-store);
- two tabs cannot both play: the second says so, taking over stops the first, and the first
  never writes again;
- saved games cleared under the running game are told on the load list;
- a hidden tab suspends its sound;
- every end-to-end script under tests/scripts plays in the page as it does headless.
Keeps screenshots and the budgets in BUILD-WEB/test/. Exits 77 (skipped) only when there is
no browser or nginx, or no web build of the current sources, saying which
(`bash scripts/setup.sh test` builds it first).
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from webpage import NGINX, PHONE, START_TIMEOUT, Browser, Failure, Nginx, Page, bytes_before_title  # noqa: E402
import save_round_trip  # noqa: E402

SKIP = 77
FIRST_DOWNLOAD_BUDGET = 4_000_000  # bytes on the wire before the title
DEVELOPER = "?developer=1"


def ink(png, crop=None):
    """The standard deviation of the picture's brightness (0 for a flat colour)."""
    command = ["convert", str(png)] + (["-crop", crop, "+repage"] if crop else []) + \
              ["-colorspace", "Gray", "-format", "%[fx:standard_deviation]", "info:"]
    return float(subprocess.run(command, check=True, capture_output=True, text=True).stdout)


def check_first_visit(tools, url, out):
    """The first visit: the bytes before the title, the title itself and a touch on it."""
    page = Page(tools, listen=True)
    # The page's own requests, not the worker's, so that every byte is seen here.
    page.call("Network.setBypassServiceWorker", bypass=True)
    opened_ms = page.open(url)
    before_title = bytes_before_title(page)
    total = sum(before_title.values())
    if total > FIRST_DOWNLOAD_BUDGET:
        raise Failure(f"{total} bytes before the title, over the budget of {FIRST_DOWNLOAD_BUDGET}: {before_title}")
    if any("/files/" in name for name in before_title):
        raise Failure(f"later files were fetched before the title: {sorted(before_title)}")

    page.expect("expect-screen Title", "the title screen")
    for entry in ("TestBattle", "TestMenu"):
        if page.run(f"dump {entry}")["ok"]:
            raise Failure(f"a player's title shows {entry}")
    button = page.node("SaveDataPanelOn")
    label = page.node("SaveDataPanelOn/label")
    if label.get("text") != "つづきから":
        raise Failure(f"the title's load button reads {label.get('text')!r}, not つづきから")
    time.sleep(0.3)  # the title's fade-in
    shot = out / "title.png"
    page.screenshot(shot)
    if ink(shot) < 0.05:
        raise Failure(f"the page is blank ({shot})")
    # The label's box on the screenshot (3 pixels a point) must hold drawn glyphs.
    x, y = page.canvas_point(*label["position"])
    rect = page.evaluate("Module.canvas.getBoundingClientRect().width")
    scale = rect / 720 * PHONE["deviceScaleFactor"]
    w, h = 200 * scale, 40 * scale
    cx, cy = x * PHONE["deviceScaleFactor"], y * PHONE["deviceScaleFactor"]
    if ink(shot, f"{int(w)}x{int(h)}+{int(cx - w / 2)}+{int(cy - h / 2)}") < 0.05:
        raise Failure(f"つづきから is not drawn on the title ({shot})")
    if page.run("expect-text saveDataPanel/frame/heading ロード")["ok"]:
        raise Failure("the load list is open before the touch")
    page.touch(button)
    page.wait_until("Module.runScript('expect-text saveDataPanel/frame/heading ロード').ok",
                    "a touch on つづきから did not open the load list")
    page.wait_until("Module.laterFilesDone === true", "the music did not arrive after the title", 60)
    page.close()
    return {"bytes_before_title": total, "by_file": before_title, "page_open_to_title_ms": round(opened_ms)}


def check_installable_and_offline(tools, server, url):
    # Chromium installs nothing from an incognito-like context: this check has the profile's own.
    page = Page(tools, Page.DEFAULT_CONTEXT)
    page.call("Page.addScriptToEvaluateOnNewDocument", source="""
        window.persistAsked = false;
        if (navigator.storage && navigator.storage.persist) {
            const persist = navigator.storage.persist.bind(navigator.storage);
            navigator.storage.persist = () => { window.persistAsked = true; return persist(); };
        }""")
    page.open(url)
    page.wait_until("!!navigator.serviceWorker.controller", "no service worker took the page")
    if not page.evaluate("window.persistAsked"):
        raise Failure("the page did not ask for persistent storage")
    errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
    if errors:
        raise Failure(f"the page is not installable: {errors}")
    manifest = page.call("Page.getAppManifest")
    if manifest.get("errors"):
        raise Failure(f"the manifest has errors: {manifest['errors']}")
    page.close(keep_storage=True)
    server.stop()
    try:
        second = Page(tools, page.context)
        second.open(url)
        second.expect("expect-screen Title", "the title with the server gone")
        second.close(keep_storage=True)
    finally:
        server.start()


def site_variant(site, folder, build, drop_program=False):
    """The site in `folder` (links to its files) with a page that names another build; with
    `drop_program`, that build's program is not on the host (an upload left halfway)."""
    folder.mkdir()
    for path in site.iterdir():
        if not path.name.startswith("index.html") and path.name != "test":  # the page's own copies go too
            (folder / path.name).symlink_to(path)
    page = (site / "index.html").read_text(encoding="utf-8")
    page, changed = re.subn(r'"build":"[0-9a-f]+"', f'"build":"{build}"', page)
    if drop_program:
        page, dropped = re.subn(r"rerad\.[0-9a-f]{16}\.wasm", "rerad.0000000000000000.wasm", page)
        changed = changed and dropped
    if not changed:
        raise Failure("the page's file list is not as the test knows it")
    (folder / "index.html").write_text(page, encoding="utf-8")


def check_new_build_is_offered(tools, site, source):
    work = pathlib.Path(tempfile.mkdtemp(prefix="rerad-builds-"))
    work.chmod(0o755)  # nginx's workers may run as another user
    served = work / "served"

    def serve(name, build=None, drop_program=False):
        folder = work / name
        if build:
            site_variant(site, folder, build, drop_program)
        else:
            folder.symlink_to(site)
        (work / "next").symlink_to(folder)
        os.replace(work / "next", served)  # nginx reads the root anew at every request

    def visit(context, what):
        page = Page(tools, context)
        page.open(server.url)
        page.wait_until("window.reradUpdateChecked === true", f"{what}: the worker did not look for a new build")
        return page

    serve("a")
    server = Nginx(served, source)
    context = None
    try:
        first = Page(tools)
        context = first.context
        first.open(server.url)
        first.wait_until("!!navigator.serviceWorker.controller", "no service worker took the page")
        build_a = first.evaluate("FILES.build")
        first.close(keep_storage=True)

        build_b = "b" * 16
        serve("b", build_b)
        second = visit(context, "a new build on the host")
        if second.evaluate("FILES.build") != build_a:
            raise Failure("a visit took the new build before it was in the cache")
        if not second.shown("update"):
            raise Failure("a new build on the host is not offered")
        second.evaluate("window.reradOldDocument = true")
        second.tap_element("reload")
        second.wait_for_title()
        if second.evaluate("FILES.build") != build_b:
            raise Failure("a tap on the offer did not start the new build")
        second.close(keep_storage=True)

        serve("c", "c" * 16, drop_program=True)
        third = visit(context, "half of a newer build on the host")
        if third.evaluate("FILES.build") != build_b or third.shown("update"):
            raise Failure("half of a newer build on the host was taken or offered")
        third.close(keep_storage=True)
        server.stop()
        fourth = Page(tools, context)
        fourth.open(server.url)
        if fourth.evaluate("FILES.build") != build_b:
            raise Failure("after half of a newer build, a start with no server is not the last whole build")
        fourth.close(keep_storage=True)
    finally:
        if context:
            tools.send("Target.disposeBrowserContext", browserContextId=context)
        server.close()
        shutil.rmtree(work, ignore_errors=True)


SAVE_INTO_SLOT_3 = "\n".join([
    "call PlayerData.NewGameData", "tap TestMenu", "frames 2", "expect-screen Menu", "tap ShowSaveDataPanel",
    "frames 1", "tap saveDataPanel/frame/PlayDataSaveNode3", "frames 1",
    "expect-text saveDataPanel/frame/PlayDataSaveNode3/nameText re＆rad"])
LOAD_LIST = "tap SaveDataPanelOn\nframes 2\n"


def slot_name(page, slot):
    line = page.expect(f"dump saveDataPanel/frame/PlayDataNode{slot}/nameText", "the load list").splitlines()[0]
    return json.loads(line)["text"]


def check_save_survives_reload(tools, url):
    page = Page(tools)
    page.open(url + DEVELOPER)
    page.expect(SAVE_INTO_SLOT_3, "saving into slot 3")
    page.wait_until("Module.filesPersisted()", "the save did not reach the browser's storage")
    page.reload()
    page.expect(LOAD_LIST + "expect-text saveDataPanel/frame/PlayDataNode3/levelText 5", "the save after a reload")
    if slot_name(page, 3) != "re＆rad":
        raise Failure("the save in slot 3 is gone after a reload")
    page.close()


def check_closed_tab_keeps_a_whole_save(tools, url):
    """A tab closed while its save is still being stored leaves the old save or the new one."""
    first = Page(tools)
    first.open(url + DEVELOPER)
    first.expect(SAVE_INTO_SLOT_3, "saving into slot 3")
    first.close(keep_storage=True)
    second = Page(tools, first.context)
    second.open(url)
    second.expect(LOAD_LIST, "the load list after a closed tab")
    name = slot_name(second, 3)
    unreadable = second.evaluate("FS.readdir('/data').filter(name => name.includes('unreadable'))")
    second.close()
    tools.send("Target.disposeBrowserContext", browserContextId=first.context)
    if name not in ("Empty", "re＆rad") or unreadable:
        raise Failure(f"a tab closed while saving left slot 3 as {name} and {unreadable}")


def check_one_tab_plays(tools, url):
    first = Page(tools)
    first.open(url + DEVELOPER)
    second = Page(tools, first.context)
    second.call("Page.navigate", url=url + DEVELOPER)
    second.wait_until("(() => { const e = document.getElementById('otherTab');"
                      " return e && e.style.display === 'block'; })()", "the second tab did not say another plays")
    if second.evaluate("!!(window.Module && Module.calledRun)"):
        raise Failure("the second tab started the game while the first plays")
    first.expect(SAVE_INTO_SLOT_3, "saving into slot 3 in the first tab")
    first.wait_until("Module.filesPersisted()", "the first tab's save did not reach the storage")

    second.evaluate("document.getElementById('takeOver').click()")
    second.wait_for_title()
    second.expect(LOAD_LIST, "the load list in the tab that took over")
    if slot_name(second, 3) != "re＆rad":
        raise Failure("the tab that took over did not read the first tab's save")
    first.wait_until("Module.mayWrite === false", "the first tab still writes")
    if not first.shown("otherTab"):
        raise Failure("the first tab does not say that another tab took over")
    # Whatever the stopped tab still does never reaches the storage.
    first.expect("tap saveDataPanel/frame/PlayDataSaveNode1\nframes 1",
                 "saving into slot 1 in the stopped tab")
    time.sleep(0.5)
    second.reload()
    second.expect(LOAD_LIST, "the load list after a reload")
    if slot_name(second, 1) != "Empty":
        raise Failure("the stopped tab wrote its save into the storage")
    second.close(keep_storage=True)
    first.close()


def check_cleared_storage_is_told(tools, url):
    page = Page(tools)
    page.open(url + DEVELOPER)
    page.expect(SAVE_INTO_SLOT_3, "saving into slot 3")
    page.wait_until("Module.filesPersisted()", "the save did not reach the storage")
    page.reload()
    page.expect(LOAD_LIST, "the load list")
    origin = url.rstrip("/")
    page.call("Storage.clearDataForOrigin", origin=origin, storageTypes="indexeddb")
    page.wait_until("Module.runScript('expect-text saveDataPanel/frame/PlayDataNode3/nameText Empty').ok",
                    "the load list still shows the cleared save")
    message = page.expect("dump logObj/frame/logText", "the message").splitlines()[0]
    if "消去" not in json.loads(message)["text"]:
        raise Failure(f"the player is not told that the saves were cleared: {message}")
    # The next save reaches the storage as it now is.
    page.expect("tap logObj/frame/CloseLog\nframes 1\ntap CloseSaveDataPanel\nframes 1\n" + SAVE_INTO_SLOT_3,
                "saving after the clearing")
    page.wait_until("Module.filesPersisted()", "the save after the clearing did not reach the storage")
    page.reload()
    page.expect(LOAD_LIST, "the load list after a reload")
    if slot_name(page, 3) != "re＆rad":
        raise Failure("a save after the clearing was lost")
    page.close()


def check_hidden_tab_suspends_sound(tools, url):
    page = Page(tools)
    page.open(url)
    page.touch(page.node("ShowCredit"))  # the first touch opens the sound
    page.wait_until("!!(Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running')",
                    "the sound did not start on a touch")

    def set_visibility(state):
        page.evaluate(f"""(() => {{
            Object.defineProperty(document, 'visibilityState', {{value: '{state}', configurable: true}});
            document.dispatchEvent(new Event('visibilitychange'));
        }})()""")

    set_visibility("hidden")
    page.wait_until("Module.SDL2.audioContext.state === 'suspended'", "a hidden tab's sound is not suspended")
    set_visibility("visible")
    page.wait_until("Module.SDL2.audioContext.state === 'running'", "the sound did not come back")
    page.expect("expect-screen Title", "the game after it was hidden")
    page.close()


def play_from_start(tools, url, script):
    """Plays a script from the game's very start in a fresh page, as --script does headless."""
    page = Page(tools)
    handover = json.dumps({"name": script.name, "text": script.read_text(encoding="utf-8")})
    page.call("Page.addScriptToEvaluateOnNewDocument", source=f"window.reradStartScript = {handover};")
    page.call("Page.navigate", url=url + DEVELOPER + "&seed=1")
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
    # A script that starts from a game under way (its files in NAME.data beside it) needs a data
    # folder the page does not have; the desktop tests play those.
    scripts = sorted(s for s in (source / "tests/scripts").glob("*.script") if not s.with_suffix(".data").is_dir())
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


def newer_source(build, source):
    """A source file changed since the web version was built, or None."""
    built = (build / "site/site.json").stat().st_mtime
    for folder in ("src", "resources", "scripts/web", "tools/web"):
        for path in (source / folder).rglob("*"):
            if path.is_file() and path.stat().st_mtime > built:
                return path
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, source = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    if not (build / "site/site.json").is_file():
        print(f"SKIPPED: no web version in {build}: build it with bash scripts/setup.sh web")
        return SKIP
    changed = newer_source(build, source)
    if changed:
        print(f"SKIPPED: the web version in {build} is older than {changed}: rebuild it with bash scripts/setup.sh web")
        return SKIP
    for tool, package in (("chromium", "chromium"), (NGINX, "nginx")):
        if not shutil.which(tool):
            print(f"SKIPPED: no {package}: install it with bash scripts/setup.sh test")
            return SKIP
    out = build / "test"
    out.mkdir(exist_ok=True)
    try:
        server = Nginx(build / "site", source)
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    browser = Browser()
    tools, url = browser.tools, server.url
    try:
        first = check_first_visit(tools, url, out)
        print(f"title with its Japanese text in {first['bytes_before_title']} bytes, no test entries, and a touch"
              f" opens the load list; the music came after the title (screenshot {out / 'title.png'})")
        check_installable_and_offline(tools, server, url)
        print("installable, and a second visit with the server gone reaches the title")
        check_new_build_is_offered(tools, build / "site", source)
        print("a new build on the host is offered and a tap starts it; half of a newer one leaves the last whole build")
        check_save_survives_reload(tools, url)
        print("a save made in the page is there after a reload")
        check_closed_tab_keeps_a_whole_save(tools, url)
        print("a tab closed while saving leaves a whole save")
        check_one_tab_plays(tools, url)
        print("one tab plays at a time; the tab that took over reads the saves, the stopped one writes nothing")
        check_cleared_storage_is_told(tools, url)
        print("saves cleared under the game are told on the load list, and the next save is kept")
        check_hidden_tab_suspends_sound(tools, url)
        print("a hidden tab suspends its sound and comes back to where it was")
        page = Page(tools)
        save_round_trip.check_save_code_round_trip(page, url, source, Failure)
        page.close()
        print("a save code from the desktop reads in and writes out again the same; the page's replay is whole")
        count = check_scripts(tools, url, source)
        print(f"{count} end-to-end scripts play in the page; a failing step fails there too")
        (out / "budgets.json").write_text(json.dumps(first, indent=2) + "\n")
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        browser.close()
        server.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
