#!/usr/bin/env python3
"""Writes every picture, music loop and sound effect the game loads, under
resources/. Run it again after the content tables change: monster and card
pictures follow the tables' elements, ranks and names.

    python3 tools/assets/make_assets.py [--resources DIR] [--only pictures|music|sounds] [--jobs N]
"""

import argparse
import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor

# Keep the source folder free of bytecode caches that nobody commits.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards  # noqa: E402
import cast  # noqa: E402
import icons  # noqa: E402
import monsters  # noqa: E402
import music  # noqa: E402
import scenery  # noqa: E402
import sounds  # noqa: E402
from assetlib import Tools, element_of, temp_dir  # noqa: E402

CARD_KINDS = ["ActionCard", "AxeCard", "BattleItemCard", "FieldItemCard"]
ELEMENT_FILES = {"fire": "Fire", "water": "Water", "wind": "Wind", "earth": "Earth", "holy": "Holy", "none": "None"}


def read_table(resources, name):
    """Rows of a content table split the way the game splits them (no quoting);
    an absent table gives no rows."""
    path = os.path.join(resources, "CSV", name + ".csv")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8-sig", newline="") as handle:
        lines = handle.read().splitlines()
    return [line.split(",") for line in lines[1:] if line]


def cell(row, index, default=""):
    return row[index] if index < len(row) else default


def number(text, default=0):
    try:
        return int(text.strip())
    except (ValueError, AttributeError):
        return default


def picture(tools, resources, key, width, height, build, colors=64, dither=False):
    def job(_tools):
        result = build()
        base, mvg = result if isinstance(result, tuple) else ("xc:none", result)
        tools.png(os.path.join(resources, key + ".png"), width, height, mvg, base, colors, dither)
    return (key + ".png", job)


def monster_jobs(tools, resources):
    table = read_table(resources, "MonsterData - data")
    card_table = read_table(resources, "MonsterCard - data")
    jobs = []
    seen_per_plan = {}
    for monster_id, row in enumerate(table):
        name = cell(row, 1)
        info = cell(card_table[monster_id], 13) if monster_id < len(card_table) else ""
        element = element_of(cell(row, 2))
        rank = number(cell(row, 3), 1)
        plan = monsters.body_plan(monster_id, name, info)
        ordinal = seen_per_plan.get(plan, 0)
        seen_per_plan[plan] = ordinal + 1
        jobs.append(picture(tools, resources, "MonsterCard/%d" % monster_id, monsters.SIZE, monsters.SIZE,
                            lambda i=monster_id, e=element, k=rank, n=name, t=info, o=ordinal:
                            monsters.draw_monster(i, e, k, n, t, o)))
    return jobs


def card_jobs(tools, resources):
    jobs = []
    for kind in CARD_KINDS:
        table = read_table(resources, kind + " - data")
        for card_id, row in enumerate(table):
            element = element_of(cell(row, 6))
            jobs.append(picture(tools, resources, "%s/%d" % (kind, card_id), cards.CARD_W, cards.CARD_H,
                                lambda k=kind, i=card_id, e=element, n=cell(row, 3): cards.draw_card(k, i, e, n)))
    for level in cards.FRAME_STYLES:
        jobs.append(picture(tools, resources, "CardFrame/%d" % level, cards.FRAME_W, cards.FRAME_H,
                            lambda v=level: cards.draw_frame(v)))
    return jobs


def field_jobs(tools, resources):
    jobs = []
    for key in scenery.DUNGEONS:
        jobs.append(picture(tools, resources, "Map/" + key, scenery.W, scenery.H, lambda k=key: scenery.dungeon_picture(k), 128, True))
        jobs.append(picture(tools, resources, "Background/Battle/" + key, scenery.W, scenery.H,
                            lambda k=key: scenery.battle_picture(k), 128, True))
    for index, draw in icons.BUFF_FACES.items():
        jobs.append(picture(tools, resources, "Buff/%d" % index, 128, 128, lambda d=draw: icons.face(d, 128)))
    for index, draw in icons.TRAP_FACES.items():
        jobs.append(picture(tools, resources, "Trap/%d" % index, 128, 128, lambda d=draw: icons.face(d, 128)))
    for index, draw in icons.FIELD_SPRITES.items():
        jobs.append(picture(tools, resources, "FieldCard/%d" % index, 128, 128, lambda d=draw: icons.face(d, 128)))
    for index, draw in icons.FIELD_EVENT_PICTURES.items():
        jobs.append(picture(tools, resources, "FieldIcons/%d" % index, 160, 160, lambda d=draw: icons.face(d, 160)))
    return jobs


def ui_jobs(tools, resources):
    jobs = []
    for element, name in ELEMENT_FILES.items():
        jobs.append(picture(tools, resources, "Crystal/" + name, 64, 64, lambda e=element: icons.crystal(e)))
        if element in ("fire", "water", "wind", "earth"):
            jobs.append(picture(tools, resources, "Fragment/" + name, 64, 64, lambda e=element: icons.fragment(e)))
    # Element badges by slot: 0 fire, 1 water, 2 wind, 3 earth, 4 holy, 5 none (the monster badge of 無).
    for slot, element in enumerate(["fire", "water", "wind", "earth", "holy", "none"]):
        jobs.append(picture(tools, resources, "ElementBadge/%d" % slot, 64, 64, lambda e=element: icons.badge(e)))
    for index in icons.CONDITIONS:
        jobs.append(picture(tools, resources, "Condition/%d" % index, 64, 64, lambda i=index: icons.condition_icon(i)))
    jobs.append(picture(tools, resources, "UI/Panel", icons.UI_PANEL_W, icons.UI_PANEL_H, icons.ui_panel))
    jobs.append(picture(tools, resources, "UI/Button", icons.UI_BUTTON_W, icons.UI_BUTTON_H, icons.ui_button))
    jobs.append(picture(tools, resources, "Icon/RemoveStone", 64, 64, icons.remove_stone))
    jobs.append(picture(tools, resources, "Icon/Offered", 64, 64, icons.offered_mark))
    for name, draw in icons.MENU_ICONS.items():
        jobs.append(picture(tools, resources, "Icon/" + name, icons.MENU_ICON_SIZE, icons.MENU_ICON_SIZE,
                            lambda d=draw: icons.menu_icon(d)))
    jobs.append(picture(tools, resources, "Icon/Select", cards.FRAME_W, cards.FRAME_H,
                        lambda: icons.select_mark(cards.FRAME_W, cards.FRAME_H)))
    jobs.append(picture(tools, resources, "Icon/CoolTime", cards.FRAME_W, cards.FRAME_H,
                        lambda: icons.cool_time_overlay(cards.FRAME_W, cards.FRAME_H)))
    for key in scenery.BACKGROUNDS:
        jobs.append(picture(tools, resources, key, scenery.W, scenery.H, lambda k=key: scenery.background_picture(k), 128, True))
    # The title's test battle meets a meadow monster outside any dungeon: it fights on the meadow.
    jobs.append(picture(tools, resources, "Background/Battle", scenery.W, scenery.H,
                        lambda: scenery.battle_picture("Sougen"), 128, True))
    for index in range(len(scenery.ENDING_SKIES)):
        jobs.append(picture(tools, resources, "Ending/%d" % index, scenery.W, scenery.H,
                            lambda i=index: scenery.ending_picture(i), 128, True))
    jobs.append(picture(tools, resources, "Title/Logo", 360, 360, scenery.title_emblem, 96))
    for name, draw in cast.CAST.items():
        jobs.append(picture(tools, resources, "Chara/" + name, cast.W, cast.H, draw))
    return jobs


def battle_effect_jobs(tools, resources):
    """The battle's effect pictures and the marks beside its hit labels."""
    jobs = [picture(tools, resources, "HitLabel/" + kind, 64, 64, lambda k=kind: icons.hit_label_icon(k))
            for kind in ("Weak", "Regist", "Block")]
    jobs.append(picture(tools, resources, "Effect/Hit", 256, 256, icons.hit_burst))
    jobs.append(picture(tools, resources, "Effect/Burst", 256, 256, icons.death_burst))
    jobs.append(picture(tools, resources, "Effect/Heal", 128, 128, icons.heal_mark))
    jobs.append(picture(tools, resources, "Effect/Guard", 128, 128, icons.guard_mark))
    return jobs


def check(resources, keys):
    missing = [key for key in keys
               if not os.path.exists(os.path.join(resources, key)) or os.path.getsize(os.path.join(resources, key)) == 0]
    for key in missing:
        print("make_assets: missing " + key, file=sys.stderr)
    total = sum(os.path.getsize(os.path.join(resources, key)) for key in keys if key not in missing)
    print("make_assets: %d of %d files present, %.1f MB" % (len(keys) - len(missing), len(keys), total / 1e6))
    return 1 if missing else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--resources", default=os.path.normpath(os.path.join(here, "..", "..", "resources")))
    parser.add_argument("--only", action="append", choices=["pictures", "music", "sounds"])
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--check", action="store_true", help="only list files that are missing or empty")
    args = parser.parse_args()
    parts = set(args.only or ["pictures", "music", "sounds"])

    tools = Tools()
    work = temp_dir()
    jobs = []
    if "pictures" in parts:
        try:
            jobs += monster_jobs(tools, args.resources)
        except ValueError as error:  # a broken body table: say where, draw nothing
            print("make_assets: %s" % error, file=sys.stderr)
            return 1
        for group in (card_jobs, field_jobs, ui_jobs, battle_effect_jobs):
            jobs += group(tools, args.resources)
    if "music" in parts:
        jobs += music.music_jobs(args.resources, work)
    if "sounds" in parts:
        jobs += sounds.sound_jobs(args.resources, work)

    if args.check:
        music.clean(work)
        return check(args.resources, [key for key, _ in jobs])

    started = time.monotonic()
    failures = []
    try:
        with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = [(key, pool.submit(job, tools)) for key, job in jobs]
            for key, future in futures:
                try:
                    future.result()
                except Exception as error:  # report every broken asset, not just the first
                    failures.append("%s: %s" % (key, error))
    finally:
        music.clean(work)
    for failure in failures:
        print("make_assets: " + failure, file=sys.stderr)
    print("make_assets: %d files in %.1f s, %d failed" % (len(jobs), time.monotonic() - started, len(failures)))
    if "music" in parts and not failures:
        print(music.loudness_table(tools, args.resources))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
