#!/usr/bin/env python3
"""Makes the web version's font: the Japanese face of Noto Sans CJK cut down to the characters
the game can show (every character of its content and of the texts in its code, plus ASCII,
kana, CJK punctuation and the full-width forms), with the font's licence beside it.

usage: make_font_subset.py SOURCE.ttc OUTPUT.otf LICENCE-SOURCE ROOT
ROOT is the project folder: its resources/ and src/ are read.
"""
import io
import pathlib
import shutil
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

JAPANESE_FACE = "Noto Sans CJK JP"
RANGES = [(0x20, 0x7E), (0x3000, 0x30FF), (0xFF00, 0xFFEF)]
SKIPPED = {"\n", "\r", "\t", "\ufeff"}


def text_files(folder):
    """Every file below folder that reads as UTF-8 text; pictures and sounds do not."""
    for path in sorted(folder.rglob("*")):
        if not path.is_file():
            continue
        data = path.read_bytes()
        if b"\0" in data:
            continue
        try:
            yield path, data.decode("utf-8")
        except UnicodeDecodeError:
            continue


def wanted_characters(root):
    chars = {chr(c) for start, end in RANGES for c in range(start, end + 1)}
    for folder in (root / "resources", root / "src"):
        for _, text in text_files(folder):
            chars.update(text)
    return {c for c in chars if c not in SKIPPED and not 0xD800 <= ord(c) <= 0xDFFF}


def japanese_face(source):
    collection = TTCollection(source)
    for font in collection.fonts:
        if font["name"].getDebugName(4) == JAPANESE_FACE:
            return font
    sys.exit(f"{source}: has no face named {JAPANESE_FACE}")


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, output, licence, root = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3], pathlib.Path(sys.argv[4])
    font = japanese_face(source)
    cmap = font.getBestCmap()
    chars = wanted_characters(root)
    present = sorted(ord(c) for c in chars if ord(c) in cmap)
    # Content the font cannot show is the content checker's to report; the subset simply lacks it.
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=present)
    subsetter.subset(font)
    output.parent.mkdir(parents=True, exist_ok=True)
    # Rewritten only when it changes, so an unchanged font does not repack the web data.
    fresh = io.BytesIO()
    font.save(fresh)
    if not output.exists() or output.read_bytes() != fresh.getvalue():
        output.write_bytes(fresh.getvalue())
    licence_copy = output.with_name(output.stem + "-LICENSE.txt")
    if not licence_copy.exists() or licence_copy.read_bytes() != pathlib.Path(licence).read_bytes():
        shutil.copyfile(licence, licence_copy)
    print(f"{output}: {len(present)} characters, {output.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main()
