#!/usr/bin/env python3
"""The web version's home-screen icons and favicon: two crossed cards with a star, the
colours of the title. Written to scripts/web/icons/ (the page's files, not the game's):
icon-192.png, icon-512.png, icon-maskable-512.png (the drawing inside the centre 80 %, the
safe zone a launcher's mask keeps) and favicon.ico.

usage: python3 tools/assets/webicons.py [OUTPUT-DIR]
"""
import os
import sys

from assetlib import Mvg, Tools
from cards import star

BACKGROUND = "#1d1a2e"
CARD_FACES = ("#e8c060", "#5a8fd9")


def emblem(size, scale, rounded):
    """The drawing on a size x size square; `scale` shrinks it towards the centre."""
    m = Mvg()
    radius = size * 0.18 if rounded else 0
    m.rect(0, 0, size - 1, size - 1, BACKGROUND, radius=radius)
    c = size / 2
    s = size / 512 * scale
    w, h = 150 * s, 220 * s
    for face, lean in zip(CARD_FACES, (-14, 14)):
        dx = lean * 4 * s
        m.polygon([(c + dx - w / 2 - lean * s, c - h / 2), (c + dx + w / 2 - lean * s, c - h / 2),
                   (c + dx + w / 2 + lean * s, c + h / 2), (c + dx - w / 2 + lean * s, c + h / 2)],
                  face, "#2b2e35", max(2, 8 * s))
    star(m, c, c, 88 * s, 38 * s, 5, "#fff2c0", "#86680f")
    return m


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../scripts/web/icons")
    tools = Tools()
    tools.png(os.path.join(out, "icon-192.png"), 192, 192, emblem(192, 1.0, True), colors=128)
    tools.png(os.path.join(out, "icon-512.png"), 512, 512, emblem(512, 1.0, True), colors=128)
    # A maskable icon fills the square; the launcher cuts its own shape from the middle.
    tools.png(os.path.join(out, "icon-maskable-512.png"), 512, 512, emblem(512, 0.8, False), colors=128)
    favicon = os.path.join(out, "favicon.png")
    tools.png(favicon, 48, 48, emblem(48, 1.0, True), colors=128)
    tools.run([tools.convert, favicon, "-define", "icon:auto-resize=48,32,16", os.path.join(out, "favicon.ico")])
    os.remove(favicon)


if __name__ == "__main__":
    main()
