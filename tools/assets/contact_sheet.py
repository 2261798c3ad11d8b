#!/usr/bin/env python3
"""Tiles every monster picture into one contact sheet, each labelled with its id,
name and body, so the whole cast can be looked over at once (two monsters with
one silhouette stand out on a sheet where they hide in the game).

    python3 tools/assets/contact_sheet.py OUT.png [--resources DIR] [--chara]

--chara adds the story cast (Chara/*.png) on a second sheet beside OUT.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bodies  # noqa: E402


def japanese_font():
    """A face with Japanese glyphs for the labels, or None (labels then show boxes)."""
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}", ":lang=ja"], capture_output=True, text=True, check=True)
        return out.stdout.strip() or None
    except (OSError, subprocess.CalledProcessError):
        return None


def montage(tiles, out, columns, tile):
    """tiles: (path, label) pairs."""
    command = ["montage", "-background", "#5a5f6a", "-fill", "#ffffff", "-pointsize", "13"]
    font = japanese_font()
    if font:
        command += ["-font", font]
    for path, label in tiles:
        command += ["-label", label, path]
    command += ["-tile", "%dx" % columns, "-geometry", "%s+4+4" % tile, out]
    subprocess.run(command, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("out")
    parser.add_argument("--resources", default=os.path.normpath(os.path.join(here, "..", "..", "resources")))
    parser.add_argument("--chara", action="store_true")
    args = parser.parse_args()

    names = bodies.monster_names(args.resources)
    table = bodies.load()
    tiles = []
    for monster_id, name in enumerate(names):
        path = os.path.join(args.resources, "MonsterCard", "%d.png" % monster_id)
        if os.path.exists(path):
            tiles.append((path, "%d %s [%s]" % (monster_id, name, table.get(name, "?"))))
    montage(tiles, args.out, 10, "160x160")
    print("contact_sheet: %d monsters on %s" % (len(tiles), args.out))
    if args.chara:
        folder = os.path.join(args.resources, "Chara")
        cast = sorted(f for f in os.listdir(folder) if f.endswith(".png"))
        out = os.path.splitext(args.out)[0] + "-chara.png"
        montage([(os.path.join(folder, f), f[:-4]) for f in cast], out, len(cast), "192x320")
        print("contact_sheet: %d characters on %s" % (len(cast), out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
