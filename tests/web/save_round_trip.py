"""A save code written out on the desktop reads into the web version's slot and, written out
there again, is the very same code: the game moves between the desktop and the phone and
back unchanged (the desktop's reading of a code is tested with the program itself)."""

import json


def check_save_code_round_trip(page, url, source, failure):
    code = (source / "tests/data/web/desktop.savecode").read_text().strip()
    page.open(url + "?seed=1")
    page.evaluate(f"Module.reradSetClipboard({json.dumps(code)})")
    steps = [
        "tap SaveDataPanelOn", "frames 1", "tap ImportSave", "tap saveDataPanel/frame/PlayDataNode2",
        "tap ConfirmSaveTransfer", "tap CloseSaveTransfer",
        "expect-text saveDataPanel/frame/PlayDataNode2/levelText 5",
    ]
    answer = page.run("\n".join(steps), "read_in.script")
    if not answer["ok"]:
        raise failure("the desktop's save code does not read in: " + answer["error"])
    page.evaluate("Module.reradSetClipboard('')")
    answer = page.run("tap ExportSave\ntap saveDataPanel/frame/PlayDataNode2\ntap CloseSaveTransfer", "write_out.script")
    if not answer["ok"]:
        raise failure("the slot does not write out: " + answer["error"])
    back = page.evaluate("Module.reradText('rerad_clipboard')")
    if back != code:
        raise failure(f"the code written out in the page differs from the desktop's:\n{back}\n{code}")
    replay = page.evaluate("Module.reradText('rerad_replay')")
    if not replay.startswith("rerad-replay 1\n") or "\nend " not in replay:
        raise failure("the page's replay of the run is not whole: " + replay[:200])
