"""Card pictures for the four non-monster kinds, and the three card frames.

The game shows a non-monster card picture at 1.3 times its native size and a
monster at 0.75, so card pictures are 154 x 216: on screen they fill the same
200 x 280 frame that holds a 256 x 256 monster."""

import math

from assetlib import Mvg, Rng, PALETTES, blend

CARD_W, CARD_H = 154, 216
FRAME_W, FRAME_H = 200, 280
STEEL, STEEL_DARK, WOOD, WOOD_DARK = "#c9ced6", "#4a4f5a", "#9a6a3a", "#4d3319"


def card_back(m, r, p):
    """A soft panel in the element's colours with a faint pattern, so that a
    card reads as its element before the player reads the name."""
    m.rect(2, 2, CARD_W - 3, CARD_H - 3, blend(p.light, "#ffffff", 0.45), p.dark, 3, radius=12)
    m.rect(10, 10, CARD_W - 11, CARD_H - 11, blend(p.light, "#ffffff", 0.15), radius=8, opacity=0.9)
    style = r.integer(0, 2)
    if style == 0:
        for i in range(-4, 10):
            x = i * 22
            m.line(x, 10, x + 80, CARD_H - 10, "#ffffff", 6, opacity=0.35)
    elif style == 1:
        for y in range(30, CARD_H - 10, 40):
            for x in range(24, CARD_W - 10, 36):
                m.circle(x + (y // 40 % 2) * 18, y, 5, "#ffffff", opacity=0.4)
    else:
        for k in range(1, 5):
            m.circle(CARD_W / 2, CARD_H / 2, 18 * k, "none", "#ffffff", 3, opacity=0.35)
    m.circle(CARD_W / 2, CARD_H / 2, 58, p.light, opacity=0.55)


def sword(m, cx, cy, p, angle=-45, length=120):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (cx + ux * length * 0.55, cy + uy * length * 0.55)
    base = (cx - ux * length * 0.2, cy - uy * length * 0.2)
    w = 9
    m.polygon([(base[0] + nx * w, base[1] + ny * w), (tip[0] + nx * 2, tip[1] + ny * 2), tip,
               (base[0] - nx * w, base[1] - ny * w)], STEEL, STEEL_DARK, 3)
    m.line(base[0], base[1], tip[0] - ux * 12, tip[1] - uy * 12, "#ffffff", 2, opacity=0.8)
    g = 26
    m.line(base[0] + nx * g, base[1] + ny * g, base[0] - nx * g, base[1] - ny * g, p.dark, 10)
    m.line(base[0] + nx * g, base[1] + ny * g, base[0] - nx * g, base[1] - ny * g, p.accent, 5)
    hilt = (base[0] - ux * 30, base[1] - uy * 30)
    m.line(base[0], base[1], hilt[0], hilt[1], WOOD_DARK, 9)
    m.circle(hilt[0], hilt[1], 7, p.body, p.dark, 3)


def shield(m, cx, cy, p, emblem=0):
    m.path("M %d,%d L %d,%d L %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx - 44, cy - 46, cx + 44, cy - 46, cx + 44, cy, cx + 44, cy + 30, cx + 12, cy + 50, cx, cy + 58,
            cx - 12, cy + 50, cx - 44, cy + 30, cx - 44, cy), p.body, p.dark, 4)
    m.path("M %d,%d L %d,%d L %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx - 30, cy - 34, cx, cy - 34, cx, cy + 44, cx - 10, cy + 38, cx - 30, cy + 22, cx - 30, cy),
           p.light, opacity=0.7)
    if emblem % 4 == 0:
        m.circle(cx, cy - 2, 12, p.accent, p.dark, 3)
    elif emblem % 4 == 1:
        star(m, cx, cy - 2, 20, 8, 5, p.accent, p.dark)
    elif emblem % 4 == 2:
        m.polygon([(cx, cy - 26), (cx + 16, cy - 2), (cx, cy + 22), (cx - 16, cy - 2)], "#4a7fd9", "#1c3670", 3)
    else:
        m.line(cx - 44, cy - 10, cx + 44, cy - 10, p.dark, 8)
        m.line(cx, cy - 46, cx, cy + 56, p.dark, 8)


def heart(m, cx, cy, p, size=1.0):
    s = size
    m.path("M %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f Z" %
           (cx, cy + 44 * s, cx - 70 * s, cy - 4 * s, cx - 34 * s, cy - 62 * s, cx, cy - 26 * s,
            cx + 34 * s, cy - 62 * s, cx + 70 * s, cy - 4 * s, cx, cy + 44 * s), "#e25563", "#7a1f2a", 4)
    m.ellipse(cx - 22 * s, cy - 22 * s, 10 * s, 7 * s, "#ffffff", opacity=0.6)


def star(m, cx, cy, outer, inner, count, fill, stroke, rotation=-90):
    pts = []
    for i in range(count * 2):
        rad = outer if i % 2 == 0 else inner
        a = math.radians(rotation + 180 * i / count)
        pts.append((cx + math.cos(a) * rad, cy + math.sin(a) * rad))
    m.polygon(pts, fill, stroke, 3)


def bolt(m, cx, cy, fill, stroke, size=1.0):
    s = size
    m.polygon([(cx + 10 * s, cy - 60 * s), (cx - 28 * s, cy + 6 * s), (cx - 2 * s, cy + 6 * s),
               (cx - 14 * s, cy + 60 * s), (cx + 30 * s, cy - 10 * s), (cx + 4 * s, cy - 10 * s)], fill, stroke, 4)


def swirl(m, cx, cy, p):
    for k, width in ((44, 9), (30, 7), (16, 5)):
        m.arc(cx, cy, k, 200 - k, 480 - k * 2, p.dark, width + 4)
        m.arc(cx, cy, k, 200 - k, 480 - k * 2, p.light, width)


def flame(m, cx, cy, fill, stroke, size=1.0):
    s = size
    m.path("M %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f "
           "C %.1f,%.1f %.1f,%.1f %.1f,%.1f Z" %
           (cx, cy + 50 * s, cx - 48 * s, cy + 44 * s, cx - 40 * s, cy - 10 * s, cx - 12 * s, cy - 60 * s,
            cx - 8 * s, cy - 24 * s, cx + 8 * s, cy - 30 * s, cx + 20 * s, cy - 44 * s,
            cx + 52 * s, cy - 6 * s, cx + 40 * s, cy + 48 * s, cx, cy + 50 * s), fill, stroke, 4)


def drop(m, cx, cy, fill, stroke, size=1.0):
    s = size
    m.path("M %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f Z" %
           (cx, cy - 56 * s, cx - 16 * s, cy - 24 * s, cx - 40 * s, cy + 40 * s, cx, cy + 40 * s,
            cx + 40 * s, cy + 40 * s, cx + 16 * s, cy - 24 * s, cx, cy - 56 * s), fill, stroke, 4)
    m.ellipse(cx - 12 * s, cy + 12 * s, 6 * s, 10 * s, "#ffffff", opacity=0.6)


def rock(m, cx, cy, fill, stroke, size=1.0):
    s = size
    m.polygon([(cx - 50 * s, cy + 36 * s), (cx - 38 * s, cy - 14 * s), (cx - 8 * s, cy - 40 * s),
               (cx + 30 * s, cy - 30 * s), (cx + 52 * s, cy + 4 * s), (cx + 44 * s, cy + 36 * s)], fill, stroke, 4)
    m.polyline([(cx - 8 * s, cy - 40 * s), (cx, cy - 4 * s), (cx + 44 * s, cy + 36 * s)], stroke, 3)
    m.polyline([(cx, cy - 4 * s), (cx - 38 * s, cy - 14 * s)], stroke, 3)


def element_mark(m, cx, cy, element, p, size=1.0):
    if element == "fire":
        flame(m, cx, cy, p.body, p.dark, size)
        flame(m, cx, cy + 14 * size, p.accent, None, size * 0.5)
    elif element == "water":
        drop(m, cx, cy, p.body, p.dark, size)
    elif element == "wind":
        swirl(m, cx, cy, p)
    elif element == "earth":
        rock(m, cx, cy, p.body, p.dark, size)
    elif element == "holy":
        star(m, cx, cy, 56 * size, 22 * size, 4, p.accent, p.dark)
        star(m, cx, cy, 30 * size, 12 * size, 4, p.body, None, rotation=-45)
    else:
        star(m, cx, cy, 50 * size, 24 * size, 5, p.light, p.dark)


AXE_METALS = [("金", "#e8c547"), ("銀", "#e4e8ee"), ("銅", "#d08a5a"), ("鉄", "#9aa0aa")]


def axe_art(m, r, p, element, card_id, name=""):
    cx, cy = CARD_W / 2 + 6, CARD_H / 2
    length = 150 + card_id % 3 * 10
    top = cy - length / 2
    m.line(cx, top, cx, top + length, WOOD_DARK, 15)
    m.line(cx, top, cx, top + length, WOOD, 9)
    for i in range(3):
        y = top + length - 20 - i * 10
        m.line(cx - 7, y, cx + 7, y - 4, WOOD_DARK, 3)
    metal = next((colour for word, colour in AXE_METALS if word in name), None)
    blade = metal or blend(STEEL, p.body, 0.35)
    shape = card_id % 5
    by = top + 34
    if shape in (0, 3):
        m.path("M %d,%d C %d,%d %d,%d %d,%d L %d,%d C %d,%d %d,%d %d,%d Z" %
               (cx, by - 26, cx - 40, by - 50, cx - 64, by - 16, cx - 62, by + 6,
                cx - 62, by + 10, cx - 64, by + 34, cx - 40, by + 66, cx, by + 34), blade, STEEL_DARK, 4)
        m.arc(cx - 28, by + 8, 30, 150, 210, "#ffffff", 3, opacity=0.7)
    if shape in (1, 3):
        m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
               (cx, by - 18, cx + 30, by - 30, cx + 52, by - 6, cx + 54, by + 8,
                cx + 52, by + 22, cx + 30, by + 46, cx, by + 30), blade, STEEL_DARK, 4)
    if shape == 2:
        m.polygon([(cx, by - 20), (cx - 58, by - 40), (cx - 46, by + 8), (cx - 58, by + 56), (cx, by + 34)], blade, STEEL_DARK, 4)
        m.polygon([(cx, by - 20), (cx + 14, by - 46), (cx + 8, by - 18)], STEEL, STEEL_DARK, 3)
    if shape == 4:
        m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" %
               (cx, by - 30, cx - 80, by - 10, cx - 30, by + 64, cx - 40, by + 10, cx, by + 30), blade, STEEL_DARK, 4)
        m.polygon([(cx, by - 10), (cx + 34, by), (cx, by + 14)], STEEL, STEEL_DARK, 3)
    m.rect(cx - 9, by - 24, cx + 9, by + 36, blend(STEEL_DARK, p.body, 0.3), STEEL_DARK, 3, radius=4)
    m.circle(cx, by + 6, 5, p.accent, p.dark, 2)
    if card_id >= 5:
        for i in range(card_id // 5 % 4):
            m.circle(cx - 4, top + length - 44 - i * 14, 4, p.accent, p.dark, 1.5)


def bottle(m, cx, cy, liquid, p, round_body=True):
    m.rect(cx - 10, cy - 62, cx + 10, cy - 38, "#e6ddc8", "#6b5a3a", 3, radius=3)
    m.rect(cx - 8, cy - 70, cx + 8, cy - 60, WOOD, WOOD_DARK, 2, radius=2)
    if round_body:
        m.circle(cx, cy + 4, 44, "#f2f6fa", "#4a5260", 4, opacity=0.85)
        m.ellipse(cx, cy + 14, 38, 30, liquid, opacity=0.95, start=0, end=180)
        m.rect(cx - 38, cy + 2, cx + 38, cy + 15, liquid)
    else:
        m.rect(cx - 32, cy - 40, cx + 32, cy + 48, "#f2f6fa", "#4a5260", 4, radius=12, opacity=0.85)
        m.rect(cx - 28, cy - 4, cx + 28, cy + 44, liquid, radius=9)
    m.ellipse(cx - 18, cy - 12, 6, 12, "#ffffff", opacity=0.7)


def bomb(m, cx, cy, p):
    m.circle(cx, cy + 8, 46, "#33343c", "#111114", 4)
    m.ellipse(cx - 16, cy - 10, 12, 8, "#ffffff", opacity=0.35)
    m.rect(cx - 12, cy - 50, cx + 12, cy - 34, "#777a85", "#111114", 3, radius=3)
    m.polyline([(cx, cy - 50), (cx + 10, cy - 66), (cx + 26, cy - 70)], WOOD_DARK, 4)
    star(m, cx + 30, cy - 72, 14, 6, 6, p.accent, "#c0502a")


def scroll(m, cx, cy, p):
    m.rect(cx - 40, cy - 50, cx + 40, cy + 50, "#f3e6c4", "#7a6138", 4, radius=4)
    for y in (cy - 50, cy + 50):
        m.rect(cx - 48, y - 8, cx + 48, y + 8, "#d9c18f", "#7a6138", 3, radius=8)
    for i in range(4):
        m.line(cx - 26, cy - 26 + i * 16, cx + 26 - (i % 2) * 14, cy - 26 + i * 16, p.dark, 3, opacity=0.6)
    m.circle(cx + 18, cy + 30, 10, p.body, p.dark, 2)


def gem(m, cx, cy, p, size=1.0):
    s = size
    outline = [(cx - 36 * s, cy - 14 * s), (cx - 18 * s, cy - 36 * s), (cx + 18 * s, cy - 36 * s),
               (cx + 36 * s, cy - 14 * s), (cx, cy + 44 * s)]
    m.polygon(outline, p.body, p.dark, 4)
    m.polygon([(cx - 18 * s, cy - 36 * s), (cx, cy - 14 * s), (cx + 18 * s, cy - 36 * s)], p.light, opacity=0.8)
    m.polygon([(cx - 36 * s, cy - 14 * s), (cx, cy - 14 * s), (cx, cy + 44 * s)], p.light, opacity=0.4)
    m.line(cx - 36 * s, cy - 14 * s, cx + 36 * s, cy - 14 * s, p.dark, 2)


def rope(m, cx, cy):
    for k in range(4):
        m.ellipse(cx, cy + 10 - k * 6, 50 - k * 4, 30 - k * 3, "none", "#5a4020", 12)
        m.ellipse(cx, cy + 10 - k * 6, 50 - k * 4, 30 - k * 3, "none", "#c9a063", 7)
    m.polyline([(cx + 40, cy + 20), (cx + 52, cy + 50), (cx + 40, cy + 70)], "#c9a063", 7)


def lantern(m, cx, cy, p):
    m.arc(cx, cy - 46, 16, 180, 360, "#4a4f5a", 4)
    m.rect(cx - 30, cy - 46, cx + 30, cy - 36, "#5c616d", "#2b2e35", 3, radius=3)
    m.rect(cx - 26, cy - 36, cx + 26, cy + 34, "#fff2b0", "#2b2e35", 4, radius=6, opacity=0.9)
    flame(m, cx, cy + 4, "#ffb030", "#c0502a", 0.45)
    m.rect(cx - 30, cy + 34, cx + 30, cy + 46, "#5c616d", "#2b2e35", 3, radius=3)


def key(m, cx, cy, p):
    m.circle(cx - 24, cy - 30, 24, p.accent, p.dark, 4)
    m.circle(cx - 24, cy - 30, 10, blend(p.light, "#ffffff", 0.4), p.dark, 3)
    m.line(cx - 8, cy - 14, cx + 36, cy + 48, p.dark, 14)
    m.line(cx - 8, cy - 14, cx + 36, cy + 48, p.accent, 8)
    m.line(cx + 22, cy + 28, cx + 38, cy + 18, p.dark, 8)
    m.line(cx + 30, cy + 40, cx + 46, cy + 30, p.dark, 8)


def herb(m, cx, cy, p):
    m.polyline([(cx, cy + 60), (cx - 4, cy + 10), (cx + 4, cy - 40)], "#2f5a27", 6)
    for side, y in ((-1, cy + 30), (1, cy + 10), (-1, cy - 10), (1, cy - 30)):
        m.polygon([(cx, y), (cx + side * 22, y - 22), (cx + side * 50, y - 16), (cx + side * 24, y + 6)],
                  "#5fb04c", "#2f5a27", 3)


def amulet(m, cx, cy, p):
    m.arc(cx, cy - 20, 44, 190, 350, "#8a6d12", 4)
    m.circle(cx, cy + 20, 34, "#e8c547", "#86680f", 4)
    gem(m, cx, cy + 22, p, 0.55)


def boots(m, cx, cy, p):
    m.path("M %d,%d L %d,%d L %d,%d L %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx - 30, cy - 50, cx + 6, cy - 50, cx + 6, cy + 14, cx + 46, cy + 26,
            cx + 50, cy + 50, cx + 20, cy + 52, cx - 30, cy + 50), "#8a5a2b", "#3d2410", 4)
    m.rect(cx - 32, cy - 56, cx + 8, cy - 42, p.body, p.dark, 3, radius=4)
    m.line(cx - 30, cy + 44, cx + 48, cy + 44, "#3d2410", 6)


def fist(m, cx, cy, p):
    m.rect(cx - 34, cy - 30, cx + 34, cy + 34, "#f2d2b0", "#7a4a2a", 4, radius=16)
    for i in range(4):
        x = cx - 34 + i * 17
        m.rect(x, cy - 40, x + 17, cy - 8, "#f2d2b0", "#7a4a2a", 3, radius=8)
    m.rect(cx - 30, cy + 30, cx + 30, cy + 56, p.body, p.dark, 3, radius=4)
    for k in range(3):
        m.line(cx + 44, cy - 30 + k * 24, cx + 64, cy - 36 + k * 24, "#ffffff", 5)


def slashes(m, cx, cy, p, count=3):
    for i in range(count):
        m.arc(cx - 22 * (count - 1) / 2 + i * 22, cy + 50, 60, 225, 315, p.dark, 10)
        m.arc(cx - 22 * (count - 1) / 2 + i * 22, cy + 50, 60, 225, 315, p.light, 5)


def burst(m, cx, cy, p, element):
    star(m, cx, cy, 62, 26, 8, p.accent, p.dark)
    element_mark(m, cx, cy, element, p, 0.45)


def capture(m, cx, cy, p):
    m.circle(cx, cy, 50, "#f4f1ea", p.dark, 4)
    for k in range(-2, 3):
        m.line(cx + k * 18, cy - 46 + abs(k) * 4, cx + k * 18, cy + 46 - abs(k) * 4, p.dark, 2)
        m.line(cx - 46 + abs(k) * 4, cy + k * 18, cx + 46 - abs(k) * 4, cy + k * 18, p.dark, 2)
    m.circle(cx, cy, 50, "none", p.body, 8)
    star(m, cx + 40, cy - 40, 14, 5, 4, "#ffffff", p.dark)


def support(m, cx, cy, p, guard):
    (shield(m, cx, cy + 8, p) if guard else sword(m, cx - 10, cy + 14, p))
    m.polygon([(cx + 40, cy - 70), (cx + 62, cy - 44), (cx + 48, cy - 44), (cx + 48, cy - 20), (cx + 32, cy - 20),
               (cx + 32, cy - 44), (cx + 18, cy - 44)], "#f2a93b", "#7a4a0c", 3)


def rice_ball(m, cx, cy, p):
    m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx, cy - 54, cx + 20, cy - 54, cx + 60, cy + 30, cx + 50, cy + 42, cx + 40, cy + 52, cx - 40, cy + 52,
            cx - 50, cy + 42, cx - 60, cy + 30, cx - 20, cy - 54, cx, cy - 54), "#ffffff", "#6a6a74", 4)
    m.rect(cx - 26, cy + 8, cx + 26, cy + 52, "#2a3a2a", "#141c14", 2)


def bento(m, cx, cy, p):
    m.rect(cx - 56, cy - 40, cx + 56, cy + 44, "#c0503a", "#5a1f14", 4, radius=8)
    m.rect(cx - 48, cy - 32, cx - 2, cy + 36, "#ffffff", "#6a6a74", 2, radius=4)
    m.rect(cx + 4, cy - 32, cx + 48, cy + 2, "#f2b134", "#7a4a0c", 2, radius=4)
    m.rect(cx + 4, cy + 6, cx + 48, cy + 36, "#5fb04c", "#2f5a27", 2, radius=4)
    m.circle(cx - 25, cy + 2, 7, "#e25563")


def apple(m, cx, cy, p):
    m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx, cy - 30, cx - 70, cy - 60, cx - 50, cy + 60, cx, cy + 44, cx + 50, cy + 60, cx + 70, cy - 60, cx, cy - 30),
           "#d9434a", "#6e1f1b", 4)
    m.line(cx, cy - 30, cx + 6, cy - 54, "#5a3a1a", 5)
    m.polygon([(cx + 6, cy - 46), (cx + 34, cy - 60), (cx + 22, cy - 40)], "#5fb04c", "#2f5a27", 2)
    m.ellipse(cx - 24, cy - 10, 7, 12, "#ffffff", opacity=0.5)


def hourglass(m, cx, cy, p):
    for y in (cy - 58, cy + 50):
        m.rect(cx - 40, y, cx + 40, y + 10, WOOD, WOOD_DARK, 3, radius=3)
    m.polygon([(cx - 32, cy - 48), (cx + 32, cy - 48), (cx + 4, cy), (cx + 32, cy + 50), (cx - 32, cy + 50), (cx - 4, cy)],
              "#e8f4ff", "#4a5260", 3, opacity=0.9)
    m.polygon([(cx - 20, cy - 36), (cx + 20, cy - 36), (cx, cy - 6)], "#e8c547")
    m.polygon([(cx - 26, cy + 48), (cx, cy + 24), (cx + 26, cy + 48)], "#e8c547")


def whetstone(m, cx, cy, p):
    m.polygon([(cx - 56, cy + 10), (cx + 40, cy - 20), (cx + 56, cy), (cx - 40, cy + 32)], "#8a8f9c", "#33363d", 4)
    m.polygon([(cx - 56, cy + 10), (cx + 40, cy - 20), (cx + 40, cy - 30), (cx - 56, cy)], "#b0b4be", "#33363d", 3)
    sword(m, cx + 6, cy - 20, p, angle=-30, length=80)


def phone(m, cx, cy, p):
    m.rect(cx - 30, cy - 54, cx + 30, cy + 54, "#33343c", "#111114", 4, radius=10)
    m.rect(cx - 24, cy - 42, cx + 24, cy + 36, "#a3c7f7", radius=3)
    m.circle(cx, cy + 45, 4, "#777a85")
    for i in range(3):
        m.rect(cx - 16 + i * 12, cy - 30, cx - 8 + i * 12, cy - 22, "#ffffff", radius=2)


def cloak(m, cx, cy, p):
    m.path("M %d,%d L %d,%d L %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" %
           (cx - 18, cy - 50, cx + 18, cy - 50, cx + 56, cy + 50, cx + 28, cy + 40, cx, cy + 52, cx - 28, cy + 40, cx - 56, cy + 50),
           "#4a7fd9", "#1c3670", 4)
    m.circle(cx, cy - 46, 8, "#e8c547", "#86680f", 2)
    drop(m, cx + 34, cy - 30, "#a3c7f7", "#1c3670", 0.25)


def paw_glove(m, cx, cy, p):
    m.rect(cx - 40, cy - 30, cx + 40, cy + 50, "#f4d8e0", "#7a4a5a", 4, radius=24)
    m.ellipse(cx, cy + 16, 18, 14, "#e890a8")
    for i, (dx, dy) in enumerate(((-24, -8), (-8, -18), (8, -18), (24, -8))):
        m.circle(cx + dx, cy + dy, 7, "#e890a8")


def soup(m, cx, cy, p):
    for i in range(3):
        x = cx - 20 + i * 20
        m.polyline([(x, cy - 30), (x - 6, cy - 44), (x + 4, cy - 58)], "#ffffff", 4, opacity=0.7)
    m.path("M %d,%d A 56,46 0 0,0 %d,%d Z" % (cx - 56, cy - 14, cx + 56, cy - 14), "#e8e0d0", "#6a5a3a", 4)
    m.ellipse(cx, cy - 14, 56, 10, "#f2a93b", "#6a5a3a", 3)


def radish(m, cx, cy, p):
    m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx - 26, cy - 20, cx - 30, cy + 30, cx - 6, cy + 60, cx, cy + 66, cx + 6, cy + 60, cx + 30, cy + 30, cx + 26, cy - 20),
           "#f4f1ea", "#6a6a74", 4)
    for dx in (-16, 0, 16):
        m.polygon([(cx + dx - 6, cy - 20), (cx + dx * 2, cy - 66), (cx + dx + 6, cy - 20)], "#5fb04c", "#2f5a27", 3)
    m.circle(cx - 9, cy + 4, 3, "#1b1b22")
    m.circle(cx + 9, cy + 4, 3, "#1b1b22")
    m.ellipse(cx, cy + 20, 7, 9, "#7a1f2a")


def cannon(m, cx, cy, p):
    m.polygon([(cx - 50, cy + 10), (cx + 34, cy - 40), (cx + 46, cy - 20), (cx - 38, cy + 30)], "#4a4f5a", "#1b1d22", 4)
    m.circle(cx - 20, cy + 34, 22, WOOD, WOOD_DARK, 4)
    m.circle(cx - 20, cy + 34, 6, WOOD_DARK)
    m.ellipse(cx + 40, cy - 30, 8, 12, "#1b1d22")
    star(m, cx + 56, cy - 44, 16, 6, 6, "#ffd166", "#c0502a")


def mud_ball(m, cx, cy, p):
    m.circle(cx, cy + 6, 46, "#8a6a3a", "#3d2a10", 4)
    for dx, dy, r in ((-16, -8, 8), (14, 14, 6), (18, -16, 5), (-10, 22, 5)):
        m.circle(cx + dx, cy + dy, r, "#6a4f28")
    m.ellipse(cx - 18, cy - 18, 10, 6, "#ffffff", opacity=0.3)


def throwing_orb(m, cx, cy, p, element):
    m.circle(cx, cy + 6, 46, p.body, p.dark, 4)
    m.circle(cx, cy + 6, 34, p.light, opacity=0.5)
    element_mark(m, cx, cy + 6, element, p, 0.42)
    m.ellipse(cx - 18, cy - 16, 10, 6, "#ffffff", opacity=0.5)


def first_aid(m, cx, cy, p):
    """A rolled bandage and a kit with a cross: quick patching up."""
    m.rect(cx - 46, cy - 30, cx + 34, cy + 40, "#f4f1ea", "#6a6a74", 4, radius=8)
    m.rect(cx - 22, cy - 40, cx + 10, cy - 28, "#d8d4cc", "#6a6a74", 3, radius=3)
    m.rect(cx - 18, cy - 14, cx + 6, cy + 30, "#e25563")
    m.rect(cx - 30, cy - 2, cx + 18, cy + 18, "#e25563")
    m.circle(cx + 38, cy + 40, 20, "#ffffff", "#8a8478", 3)
    m.circle(cx + 38, cy + 40, 7, "#d8d4cc", "#8a8478", 2)
    m.polyline([(cx + 22, cy + 52), (cx - 10, cy + 62), (cx - 40, cy + 58)], "#ffffff", 9)


def breath(m, cx, cy, p):
    """A calm face in profile breathing out long curls of air."""
    m.circle(cx - 22, cy, 34, "#f2d2b0", "#7a4a2a", 4)
    m.arc(cx - 30, cy - 4, 6, 20, 160, "#1b1b22", 3)
    m.ellipse(cx + 8, cy + 12, 5, 4, "#7a4a2a")
    for k in range(3):
        y = cy - 18 + k * 18
        m.polyline([(cx + 18, y + 12), (cx + 36, y + 4), (cx + 52, y + 12), (cx + 60, y)], "#ffffff", 5)
        m.polyline([(cx + 18, y + 12), (cx + 36, y + 4), (cx + 52, y + 12), (cx + 60, y)], p.body, 2)
    heart(m, cx + 30, cy - 52, p, 0.35)


def kick(m, cx, cy, p):
    """A boot swinging round in a wide arc."""
    m.arc(cx, cy + 10, 58, 160, 340, "#ffffff", 8, opacity=0.7)
    m.arc(cx, cy + 10, 46, 170, 330, p.light, 5, opacity=0.8)
    m.path("M %d,%d L %d,%d L %d,%d C %d,%d %d,%d %d,%d L %d,%d Z" %
           (cx + 4, cy - 30, cx + 30, cy - 30, cx + 30, cy + 10, cx + 62, cy + 16,
            cx + 64, cy + 40, cx + 40, cy + 42, cx + 4, cy + 40), "#8a5a2b", "#3d2410", 4)
    m.rect(cx + 2, cy - 36, cx + 32, cy - 24, p.body, p.dark, 3, radius=4)
    star(m, cx + 66, cy + 44, 16, 6, 6, p.accent, p.dark)


def flurry(m, cx, cy, p):
    """Many small fists at once, each with its own impact star."""
    for dx, dy, s in ((-34, -34, 0.55), (30, -40, 0.5), (-30, 34, 0.5), (32, 28, 0.6), (0, -2, 0.7)):
        star(m, cx + dx + 14 * s, cy + dy - 10 * s, 26 * s, 10 * s, 7, p.accent, p.dark)
        m.rect(cx + dx - 24 * s, cy + dy - 16 * s, cx + dx + 24 * s, cy + dy + 24 * s, "#f2d2b0", "#7a4a2a", 3, radius=10 * s)
        for i in range(3):
            x = cx + dx - 24 * s + i * 16 * s
            m.rect(x, cy + dy - 26 * s, x + 16 * s, cy + dy - 4 * s, "#f2d2b0", "#7a4a2a", 2, radius=6 * s)


def lotus(m, cx, cy, p):
    """A sitting figure on a lotus, a calm halo behind: meditation."""
    holy = PALETTES["holy"]
    m.circle(cx, cy - 30, 40, holy.light, opacity=0.6)
    for side in (-1, 1):
        for k in range(3):
            m.ellipse(cx + side * (14 + k * 16), cy + 44 - k * 4, 16, 9, "#f4b8c8", "#a04a6a", 2)
    m.ellipse(cx, cy + 44, 16, 10, "#f8d0dc", "#a04a6a", 2)
    m.ellipse(cx, cy + 28, 34, 12, p.body, p.dark, 3)
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d Z" % (cx - 20, cy + 26, cx, cy - 40, cx + 20, cy + 26, cx - 20, cy + 26), p.body, p.dark, 3)
    m.circle(cx, cy - 22, 14, "#f2d2b0", "#7a4a2a", 3)
    m.arc(cx - 5, cy - 22, 3, 20, 160, "#1b1b22", 2)
    m.arc(cx + 5, cy - 22, 3, 20, 160, "#1b1b22", 2)


def sanctuary(m, cx, cy, p):
    """A dome of holy light over a small shrine floor, with a drop of healing."""
    holy = PALETTES["holy"]
    m.ellipse(cx, cy + 46, 62, 14, holy.body, holy.dark, 3)
    m.ellipse(cx, cy + 46, 58, 80, holy.light, holy.dark, 3, opacity=0.55, start=180, end=360)
    m.ellipse(cx, cy + 46, 44, 62, "none", "#ffffff", 3, opacity=0.8, start=190, end=350)
    for k in range(5):
        a = math.radians(200 + k * 35)
        m.line(cx + math.cos(a) * 20, cy + 46 + math.sin(a) * 28, cx + math.cos(a) * 52, cy + 46 + math.sin(a) * 72,
               "#ffffff", 2, opacity=0.7)
    star(m, cx, cy - 2, 20, 8, 4, "#ffffff", holy.dark)
    drop(m, cx, cy + 30, "#7ad88a", "#1f5a2f", 0.35)


def strong_bottle(m, cx, cy, liquid, p, element):
    """The big flask: a burst behind, a heavier bottle with the element's mark
    and a fuse of sparks, so it never reads as the small one."""
    star(m, cx, cy + 4, 74, 40, 10, p.accent, p.dark)
    m.rect(cx - 12, cy - 66, cx + 12, cy - 40, "#e6ddc8", "#6b5a3a", 3, radius=3)
    m.rect(cx - 10, cy - 74, cx + 10, cy - 62, WOOD, WOOD_DARK, 2, radius=2)
    m.polygon([(cx - 24, cy - 42), (cx + 24, cy - 42), (cx + 46, cy + 48), (cx - 46, cy + 48)], "#f2f6fa", "#4a5260", 4, opacity=0.9)
    m.polygon([(cx - 34, cy + 6), (cx + 34, cy + 6), (cx + 44, cy + 44), (cx - 44, cy + 44)], liquid)
    element_mark(m, cx, cy + 22, element, p, 0.3)
    for dx, dy in ((-18, -84), (0, -92), (18, -84)):
        star(m, cx + dx, cy + dy, 8, 3, 4, "#ffffff", p.dark)


def tornado(m, cx, cy, p):
    """A funnel of wind in a glass orb."""
    m.circle(cx, cy + 6, 50, "#f2f6fa", "#4a5260", 4, opacity=0.85)
    for k in range(6):
        w = 40 - k * 6
        y = cy - 28 + k * 12
        m.ellipse(cx + (k % 2) * 4 - 2, y, w, 6, "none", p.dark, 4)
        m.ellipse(cx + (k % 2) * 4 - 2, y, w, 6, "none", p.light, 2)
    m.ellipse(cx - 22, cy - 18, 8, 12, "#ffffff", opacity=0.6)


def boulder_shot(m, cx, cy, p):
    """A great rock flying with speed lines and broken bits."""
    for k in range(4):
        m.line(cx - 70, cy - 24 + k * 16, cx - 30, cy - 24 + k * 16, p.dark, 4, opacity=0.6)
    m.polygon([(cx - 30, cy - 20), (cx - 8, cy - 46), (cx + 34, cy - 40), (cx + 52, cy - 4), (cx + 36, cy + 40),
               (cx - 10, cy + 46), (cx - 38, cy + 18)], "#8a7a62", "#3d3020", 4)
    m.polygon([(cx - 8, cy - 46), (cx + 34, cy - 40), (cx + 14, cy - 12), (cx - 18, cy - 22)], "#b0a080", opacity=0.8)
    m.polyline([(cx + 4, cy - 10), (cx + 16, cy + 10), (cx + 6, cy + 28)], "#3d3020", 3)
    for dx, dy in ((60, -30), (64, 20), (50, 50)):
        m.polygon([(cx + dx, cy + dy), (cx + dx + 8, cy + dy - 6), (cx + dx + 12, cy + dy + 4)], "#8a7a62", "#3d3020", 2)


def parry(m, cx, cy, p):
    """A shield turned aside, an arrow glancing off it."""
    shield(m, cx - 8, cy + 8, p, 0)
    m.arc(cx - 8, cy + 8, 64, 200, 320, "#ffffff", 5, opacity=0.8)
    m.line(cx + 10, cy - 40, cx + 62, cy - 76, WOOD_DARK, 5)
    m.polygon([(cx + 4, cy - 36), (cx + 20, cy - 40), (cx + 12, cy - 52)], STEEL, STEEL_DARK, 2)
    m.polygon([(cx + 58, cy - 80), (cx + 70, cy - 70), (cx + 70, cy - 86)], "#e25563", "#7a1f2a", 2)


def stance(m, cx, cy, p):
    """Two feet planted on a rock that will not move."""
    m.polygon([(cx - 60, cy + 60), (cx - 40, cy + 10), (cx, cy - 4), (cx + 44, cy + 12), (cx + 62, cy + 60)],
              "#8a8f9c", "#33363d", 4)
    for side in (-1, 1):
        x = cx + side * 24
        m.rect(x - 12, cy - 60, x + 12, cy + 4, "#2a3550", "#141a2a", 3, radius=5)
        m.rect(x - 16, cy - 4, x + 18 * side + (0 if side > 0 else 2), cy + 12, "#6a4a2a", "#3a2410", 3, radius=4)
    for k in range(3):
        m.line(cx - 56 + k * 8, cy + 30 + k * 8, cx - 70 + k * 6, cy + 30 + k * 8, "#ffffff", 3, opacity=0.7)
        m.line(cx + 56 - k * 8, cy + 30 + k * 8, cx + 70 - k * 6, cy + 30 + k * 8, "#ffffff", 3, opacity=0.7)


def diamond_guard(m, cx, cy, p):
    """A golden shield set with diamonds, shining."""
    gold = PALETTES["holy"]
    shield(m, cx, cy, gold, 0)
    for dx, dy, size in ((0, -2, 1.0), (-20, -26, 0.5), (20, -26, 0.5), (0, 30, 0.5)):
        gem(m, cx + dx, cy + dy, PALETTES["water"], 0.32 * size / 0.5 if size != 1.0 else 0.45)
    for x, y in ((cx - 50, cy - 50), (cx + 52, cy - 40), (cx + 46, cy + 50)):
        star(m, x, y, 12, 4, 4, "#ffffff", gold.dark)


def iron_shield(m, cx, cy, p):
    """A round iron shield with rivets and a boss."""
    m.circle(cx, cy, 52, "#9aa0aa", "#3a3e46", 4)
    m.circle(cx, cy, 40, "none", "#5a5e68", 3)
    for k in range(8):
        a = math.tau * k / 8
        m.circle(cx + math.cos(a) * 46, cy + math.sin(a) * 46, 4, "#c9ced6", "#3a3e46", 1.5)
    m.circle(cx, cy, 14, "#c9ced6", "#3a3e46", 3)
    m.ellipse(cx - 18, cy - 22, 10, 6, "#ffffff", opacity=0.5)


def rampart(m, cx, cy, p):
    """A tall tower shield of stone blocks, battlements on top."""
    m.rect(cx - 42, cy - 50, cx + 42, cy + 62, "#b0a88e", "#4a4434", 4)
    for k in range(3):
        m.rect(cx - 42 + k * 32, cy - 68, cx - 22 + k * 32, cy - 50, "#b0a88e", "#4a4434", 3)
    for row in range(5):
        y = cy - 50 + row * 22
        m.line(cx - 42, y, cx + 42, y, "#4a4434", 2)
        for k in range(3):
            x = cx - 42 + (k * 28 + (14 if row % 2 else 0))
            m.line(x, y, x, y + 22, "#4a4434", 2)
    m.rect(cx - 6, cy + 6, cx + 6, cy + 30, "#3a3426", radius=3)


LIQUIDS = {"fire": "#f26b3a", "water": "#4aa8f0", "wind": "#7ad88a", "earth": "#b08a4a", "holy": "#fff2a8", "none": "#e25563"}

# Motifs picked from words in the card's name, so a bottle looks like a
# bottle; the first entry whose word appears wins, and a name with none of
# them falls back to a motif chosen by the id.
ACTION_MOTIFS = [
    (("キャプチャー", "捕"), lambda m, r, p, e, cx, cy: capture(m, cx, cy, p)),
    (("攻撃サポート",), lambda m, r, p, e, cx, cy: support(m, cx, cy, p, False)),
    (("防御サポート",), lambda m, r, p, e, cx, cy: support(m, cx, cy, p, True)),
    (("二連", "双"), lambda m, r, p, e, cx, cy: (sword(m, cx, cy, p, -45), sword(m, cx, cy, p, -135))),
    (("天地",), lambda m, r, p, e, cx, cy: (bolt(m, cx + 24, cy - 20, p.accent, p.dark, 0.7), sword(m, cx - 6, cy + 6, p, -60, 140))),
    (("斬",), lambda m, r, p, e, cx, cy: (element_mark(m, cx - 20, cy + 30, e, p, 0.5) if e != "none" else None,
                                          sword(m, cx, cy, p, -50))),
    (("受け流し",), lambda m, r, p, e, cx, cy: parry(m, cx, cy, p)),
    (("構え",), lambda m, r, p, e, cx, cy: stance(m, cx, cy, p)),
    (("金剛",), lambda m, r, p, e, cx, cy: diamond_guard(m, cx, cy, p)),
    (("鉄壁",), lambda m, r, p, e, cx, cy: shield(m, cx, cy, p, 1)),
    (("ガード", "守", "壁"), lambda m, r, p, e, cx, cy: shield(m, cx, cy, p, 0)),
    (("手当",), lambda m, r, p, e, cx, cy: first_aid(m, cx, cy, p)),
    (("呼吸",), lambda m, r, p, e, cx, cy: breath(m, cx, cy, p)),
    (("回復", "癒"), lambda m, r, p, e, cx, cy: heart(m, cx, cy + 4, p)),
    (("瞑想",), lambda m, r, p, e, cx, cy: lotus(m, cx, cy, p)),
    (("聖域",), lambda m, r, p, e, cx, cy: sanctuary(m, cx, cy, p)),
    (("聖",), lambda m, r, p, e, cx, cy: element_mark(m, cx, cy, "holy", PALETTES["holy"])),
    (("パンチ", "拳"), lambda m, r, p, e, cx, cy: fist(m, cx, cy, p)),
    (("蹴",), lambda m, r, p, e, cx, cy: kick(m, cx, cy, p)),
    (("乱れ",), lambda m, r, p, e, cx, cy: flurry(m, cx, cy, p)),
    (("打",), lambda m, r, p, e, cx, cy: slashes(m, cx, cy, p, 3)),
    (("砕",), lambda m, r, p, e, cx, cy: (rock(m, cx, cy + 10, p.body, p.dark), bolt(m, cx + 10, cy - 10, p.accent, p.dark, 0.5))),
    (("雷",), lambda m, r, p, e, cx, cy: bolt(m, cx, cy, p.accent, p.dark)),
    (("一撃", "撃"), lambda m, r, p, e, cx, cy: burst(m, cx, cy, p, e)),
]
ACTION_FALLBACK = [
    lambda m, r, p, e, cx, cy: sword(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: shield(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: heart(m, cx, cy + 4, p),
    lambda m, r, p, e, cx, cy: burst(m, cx, cy, p, e),
    lambda m, r, p, e, cx, cy: bolt(m, cx, cy, p.accent, p.dark),
    lambda m, r, p, e, cx, cy: element_mark(m, cx, cy, e, p),
    lambda m, r, p, e, cx, cy: slashes(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: fist(m, cx, cy, p),
]

BATTLE_ITEM_MOTIFS = [
    (("爆炎", "激流"), lambda m, r, p, e, cx, cy: strong_bottle(m, cx, cy, LIQUIDS[e], p, e)),
    (("竜巻",), lambda m, r, p, e, cx, cy: tornado(m, cx, cy, p)),
    (("岩石",), lambda m, r, p, e, cx, cy: boulder_shot(m, cx, cy, p)),
    (("瓶", "水"), lambda m, r, p, e, cx, cy: bottle(m, cx, cy, LIQUIDS[e] if e != "none" else LIQUIDS["holy"], p)),
    (("泥",), lambda m, r, p, e, cx, cy: mud_ball(m, cx, cy, p)),
    (("玉", "弾"), lambda m, r, p, e, cx, cy: throwing_orb(m, cx, cy, p, e)),
    (("上薬草",), lambda m, r, p, e, cx, cy: (herb(m, cx, cy, p), star(m, cx + 40, cy - 50, 14, 5, 4, "#ffffff", "#2f5a27"),
                                             star(m, cx - 40, cy - 20, 10, 4, 4, "#ffffff", "#2f5a27"))),
    (("薬草", "草"), lambda m, r, p, e, cx, cy: herb(m, cx, cy, p)),
    (("城壁",), lambda m, r, p, e, cx, cy: rampart(m, cx, cy, p)),
    (("鉄の盾",), lambda m, r, p, e, cx, cy: iron_shield(m, cx, cy, p)),
    (("盾",), lambda m, r, p, e, cx, cy: shield(m, cx, cy, p, r.integer(0, 3))),
    (("大筒", "砲"), lambda m, r, p, e, cx, cy: cannon(m, cx, cy, p)),
    (("爆", "弾"), lambda m, r, p, e, cx, cy: bomb(m, cx, cy, p)),
    (("巻物", "書"), lambda m, r, p, e, cx, cy: scroll(m, cx, cy, p)),
]
BATTLE_ITEM_FALLBACK = [
    lambda m, r, p, e, cx, cy: bomb(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: bottle(m, cx, cy, LIQUIDS[e], p),
    lambda m, r, p, e, cx, cy: scroll(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: gem(m, cx, cy, p, 1.2),
    lambda m, r, p, e, cx, cy: star(m, cx, cy, 50, 16, 4, STEEL, STEEL_DARK, rotation=r.uniform(0, 40)),
]

FIELD_ITEM_MOTIFS = [
    (("おにぎり", "むすび"), lambda m, r, p, e, cx, cy: rice_ball(m, cx, cy, p)),
    (("弁当",), lambda m, r, p, e, cx, cy: bento(m, cx, cy, p)),
    (("大根",), lambda m, r, p, e, cx, cy: radish(m, cx, cy, p)),
    (("砥石",), lambda m, r, p, e, cx, cy: whetstone(m, cx, cy, p)),
    (("砂時計", "時計"), lambda m, r, p, e, cx, cy: hourglass(m, cx, cy, p)),
    (("ロープ", "縄"), lambda m, r, p, e, cx, cy: rope(m, cx, cy)),
    (("りんご", "林檎"), lambda m, r, p, e, cx, cy: apple(m, cx, cy, p)),
    (("ホーン", "フォン", "電話"), lambda m, r, p, e, cx, cy: phone(m, cx, cy, p)),
    (("マント",), lambda m, r, p, e, cx, cy: cloak(m, cx, cy, p)),
    (("手袋",), lambda m, r, p, e, cx, cy: paw_glove(m, cx, cy, p)),
    (("水筒",), lambda m, r, p, e, cx, cy: bottle(m, cx, cy, "#4aa8f0", p, round_body=False)),
    (("お守り", "護符"), lambda m, r, p, e, cx, cy: amulet(m, cx, cy, p)),
    (("スープ",), lambda m, r, p, e, cx, cy: soup(m, cx, cy, p)),
    (("雫",), lambda m, r, p, e, cx, cy: drop(m, cx, cy, "#7ad88a", "#1f5a2f", 1.0)),
    (("薬", "草"), lambda m, r, p, e, cx, cy: herb(m, cx, cy, p)),
    (("ランタン", "灯"), lambda m, r, p, e, cx, cy: lantern(m, cx, cy, p)),
    (("鍵",), lambda m, r, p, e, cx, cy: key(m, cx, cy, p)),
    (("靴", "ブーツ"), lambda m, r, p, e, cx, cy: boots(m, cx, cy, p)),
]
FIELD_ITEM_FALLBACK = [
    lambda m, r, p, e, cx, cy: rope(m, cx, cy),
    lambda m, r, p, e, cx, cy: bottle(m, cx, cy, "#e25563", p),
    lambda m, r, p, e, cx, cy: herb(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: lantern(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: key(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: amulet(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: boots(m, cx, cy, p),
    lambda m, r, p, e, cx, cy: apple(m, cx, cy, p),
]

MOTIFS = {
    "ActionCard": (ACTION_MOTIFS, ACTION_FALLBACK),
    "BattleItemCard": (BATTLE_ITEM_MOTIFS, BATTLE_ITEM_FALLBACK),
    "FieldItemCard": (FIELD_ITEM_MOTIFS, FIELD_ITEM_FALLBACK),
}


def pick_motif(kind, card_id, name):
    words, fallback = MOTIFS[kind]
    for keys, motif in words:
        if any(k in (name or "") for k in keys):
            return motif
    return fallback[card_id % len(fallback)]


def draw_card(kind, card_id, element, name=""):
    m = Mvg()
    r = Rng(kind, card_id)
    p = PALETTES[element]
    card_back(m, r, p)
    if kind == "AxeCard":
        axe_art(m, r, p, element, card_id, name)
    else:
        pick_motif(kind, card_id, name)(m, r, p, element, CARD_W / 2, CARD_H / 2 + 4)
    return m


FRAME_STYLES = {
    # plain table card, upgraded card, fully upgraded card
    1: ("#9aa3b5", "#3e4556", "#dfe4ee", 0),
    2: ("#5fb3a1", "#1f5248", "#c8f0e6", 1),
    3: ("#e2b93b", "#7a5a0c", "#fff3b8", 2),
}


def draw_frame(level):
    body, dark, light, ornament = FRAME_STYLES[level]
    m = Mvg()
    w, h = FRAME_W, FRAME_H
    border = 12
    m.rect(2, 2, w - 3, h - 3, "none", dark, 4, radius=14)
    m.rect(2 + border / 2 + 2, 2 + border / 2 + 2, w - 3 - border / 2 - 2, h - 3 - border / 2 - 2, "none", body, border, radius=10)
    m.rect(4 + border, 4 + border, w - 5 - border, h - 5 - border, "none", dark, 2, radius=6)
    m.rect(8, 8, w - 9, h - 9, "none", light, 2, radius=10, opacity=0.8)
    for x, y in ((14, 14), (w - 15, 14), (14, h - 15), (w - 15, h - 15)):
        m.polygon([(x, y - 9), (x + 9, y), (x, y + 9), (x - 9, y)], light, dark, 2)
    if ornament >= 1:
        for x in (w / 2,):
            for y in (9, h - 10):
                m.polygon([(x - 18, y), (x, y - 7), (x + 18, y), (x, y + 7)], light, dark, 2)
    if ornament >= 2:
        for x, y in ((9, h / 2), (w - 10, h / 2)):
            m.polygon([(x, y - 18), (x + 7, y), (x, y + 18), (x - 7, y)], "#e25563", "#7a1f2a", 2)
        for x, y in ((14, 14), (w - 15, 14), (14, h - 15), (w - 15, h - 15)):
            m.circle(x, y, 4, "#4a7fd9", "#1c3670", 1.5)
    return m
