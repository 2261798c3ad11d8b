"""Small pictures: the field card sprites, buff and trap faces, the field event
pictures, element badges, mana fragments and crystals, condition icons and a
few marks used by the card tiles."""

import math

from assetlib import Mvg, PALETTES, blend
from cards import bolt, drop, flame, gem, heart, rock, star, swirl, sword

DARK = "#2b2e35"


def chest(m, cx, cy, s=1.0, open_lid=False):
    w, h = 52 * s, 34 * s
    if open_lid:
        m.circle(cx, cy - 10 * s, 46 * s, "#fff2a8", opacity=0.55)
        for i in range(7):
            a = math.radians(-160 + i * 23)
            m.line(cx + math.cos(a) * 30 * s, cy - 10 * s + math.sin(a) * 30 * s,
                   cx + math.cos(a) * 62 * s, cy - 10 * s + math.sin(a) * 62 * s, "#ffe066", 5 * s)
        m.polygon([(cx - w, cy - 4 * s), (cx - w + 8 * s, cy - 46 * s), (cx + w - 8 * s, cy - 46 * s), (cx + w, cy - 4 * s)],
                  "#8a5a2b", "#3d2410", 4)
    m.rect(cx - w, cy - 4 * s, cx + w, cy + h, "#a0692f", "#3d2410", 4, radius=4)
    if open_lid:
        for i, colour in enumerate(("#e8c547", "#4a7fd9", "#d9534a")):
            m.circle(cx - 24 * s + i * 24 * s, cy - 4 * s, 10 * s, colour, "#3d2410", 2)
    else:
        m.path("M %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f Z" %
               (cx - w, cy - 4 * s, cx - w, cy - 44 * s, cx + w, cy - 44 * s, cx + w, cy - 4 * s), "#8a5a2b", "#3d2410", 4)
    for x in (cx - w * 0.6, cx + w * 0.6):
        m.rect(x - 5 * s, cy - (4 if open_lid else 30) * s, x + 5 * s, cy + h, "#e8c547", "#86680f", 2)
    m.rect(cx - 9 * s, cy - 8 * s, cx + 9 * s, cy + 12 * s, "#e8c547", "#86680f", 3, radius=3)
    m.circle(cx, cy + 2 * s, 3 * s, "#3d2410")


def stairs(m, cx, cy, up):
    for i in range(4):
        x0 = cx - 44 + i * 22
        y0 = cy + 40 - (i + 1) * 18 if up else cy - 32 + i * 18
        m.rect(x0, y0, x0 + 22, cy + 40, blend("#b8b8c0", "#6a6a74", i / 4), DARK, 3)
    ax = cx + (-22 if up else 22)
    ay = cy - 44 if up else cy - 44
    tip = (ax, ay - 14) if up else (ax, ay + 14)
    base = ay + 8 if up else ay - 8
    m.polygon([(ax - 16, base), tip, (ax + 16, base)], "#4fb56a" if up else "#d9884a", DARK, 3)


def door(m, cx, cy):
    m.path("M %d,%d L %d,%d A 30,30 0 0,1 %d,%d L %d,%d Z" % (cx - 30, cy + 46, cx - 30, cy - 20, cx + 30, cy - 20, cx + 30, cy + 46),
           "#8a5a2b", "#3d2410", 4)
    m.path("M %d,%d L %d,%d A 20,20 0 0,1 %d,%d L %d,%d Z" % (cx - 20, cy + 46, cx - 20, cy - 16, cx + 20, cy - 16, cx + 20, cy + 46),
           "#fff2b0", "#3d2410", 3)
    m.polygon([(cx + 36, cy + 10), (cx + 58, cy + 10), (cx + 58, cy + 2), (cx + 72, cy + 16), (cx + 58, cy + 30),
               (cx + 58, cy + 22), (cx + 36, cy + 22)], "#4fb56a", DARK, 3)
    m.rect(cx - 52, cy + 44, cx + 52, cy + 50, "#6a6a74", DARK, 2)


def portal(m, cx, cy):
    for k, colour in ((52, "#5a3d9a"), (40, "#7d5ad1"), (28, "#a98bf0"), (16, "#e0d4ff")):
        m.ellipse(cx, cy, k, k * 1.15, colour, "#2a1a55", 3)
    for i in range(4):
        m.arc(cx, cy, 10 + i * 11, i * 90, i * 90 + 140, "#ffffff", 3, opacity=0.8)


def barrier(m, cx, cy):
    rock(m, cx, cy + 8, "#7a7a84", "#33333a", 1.0)
    m.line(cx - 40, cy - 40, cx + 40, cy + 40, "#c0304a", 12)
    m.line(cx + 40, cy - 40, cx - 40, cy + 40, "#c0304a", 12)


def speech(m, cx, cy):
    m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d L %d,%d L %d,%d Z" %
           (cx - 10, cy + 30, cx - 70, cy + 30, cx - 70, cy - 50, cx, cy - 50, cx + 70, cy - 50, cx + 70, cy + 30,
            cx + 12, cy + 30, cx - 20, cy + 56, cx - 10, cy + 30), "#ffffff", DARK, 4)
    for i in (-1, 0, 1):
        m.circle(cx + i * 24, cy - 10, 8, "#588fa9")


def hidden_back(m, cx, cy):
    m.rect(cx - 50, cy - 56, cx + 50, cy + 56, "#a4a4a4", "#55555c", 4, radius=10)
    for i in range(-3, 4):
        m.line(cx - 50, cy + i * 28 - 28, cx + 50, cy + i * 28 + 28, "#c8c8cc", 5)
        m.line(cx - 50, cy + i * 28 + 28, cx + 50, cy + i * 28 - 28, "#c8c8cc", 5)
    m.rect(cx - 50, cy - 56, cx + 50, cy + 56, "none", "#55555c", 4, radius=10)
    m.polygon([(cx, cy - 26), (cx + 20, cy), (cx, cy + 26), (cx - 20, cy)], "#e8e8ee", "#55555c", 3)


def claws(m, cx, cy):
    for i in range(3):
        x = cx - 30 + i * 30
        m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (x - 10, cy - 50, x + 16, cy - 4, x - 6, cy + 52, x + 2, cy, x - 10, cy - 50),
               "#d9534a", "#6e1f1b", 3)


def sparkle(m, cx, cy, colour, stroke):
    star(m, cx, cy, 46, 12, 4, colour, stroke)
    star(m, cx + 34, cy - 30, 16, 5, 4, colour, stroke)
    star(m, cx - 32, cy + 32, 12, 4, 4, colour, stroke)


def spikes_trap(m, cx, cy):
    m.rect(cx - 56, cy + 22, cx + 56, cy + 40, "#6a6a74", DARK, 3, radius=4)
    for i in range(5):
        x = cx - 44 + i * 22
        m.polygon([(x - 10, cy + 22), (x, cy - 34 + (i % 2) * 14), (x + 10, cy + 22)], "#c9ced6", DARK, 3)


def up_arrow(m, cx, cy, fill, stroke, size=1.0):
    s = size
    m.polygon([(cx, cy - 50 * s), (cx + 40 * s, cy - 6 * s), (cx + 16 * s, cy - 6 * s), (cx + 16 * s, cy + 46 * s),
               (cx - 16 * s, cy + 46 * s), (cx - 16 * s, cy - 6 * s), (cx - 40 * s, cy - 6 * s)], fill, stroke, 4)


def down_arrow(m, cx, cy, fill, stroke, size=1.0):
    s = size
    m.polygon([(cx, cy + 50 * s), (cx + 40 * s, cy + 6 * s), (cx + 16 * s, cy + 6 * s), (cx + 16 * s, cy - 46 * s),
               (cx - 16 * s, cy - 46 * s), (cx - 16 * s, cy + 6 * s), (cx - 40 * s, cy + 6 * s)], fill, stroke, 4)


def cycle_arrows(m, cx, cy, colour, stroke):
    for start in (20, 200):
        m.arc(cx, cy, 38, start, start + 130, stroke, 16)
        m.arc(cx, cy, 38, start, start + 130, colour, 10)
        a = math.radians(start + 130)
        tx, ty = cx + math.cos(a) * 38, cy + math.sin(a) * 38
        dx, dy = -math.sin(a), math.cos(a)
        nx, ny = math.cos(a), math.sin(a)
        m.polygon([(tx + nx * 16, ty + ny * 16), (tx + dx * 20, ty + dy * 20), (tx - nx * 16, ty - ny * 16)], colour, stroke, 3)


def cross(m, cx, cy, fill, stroke, size=1.0):
    s = size
    a, b = 14 * s, 44 * s
    m.polygon([(cx - a, cy - b), (cx + a, cy - b), (cx + a, cy - a), (cx + b, cy - a), (cx + b, cy + a), (cx + a, cy + a),
               (cx + a, cy + b), (cx - a, cy + b), (cx - a, cy + a), (cx - b, cy + a), (cx - b, cy - a), (cx - a, cy - a)],
              fill, stroke, 4)


def pit(m, cx, cy):
    m.ellipse(cx, cy + 14, 56, 30, "#6a5030", "#3d2410", 4)
    m.ellipse(cx, cy + 18, 44, 22, "#141014")
    for x in (-40, -12, 18, 44):
        m.polyline([(cx + x, cy + 4), (cx + x * 0.8, cy - 12), (cx + x * 1.1, cy - 24)], "#3d2410", 3)


def arrow(m, cx, cy, tip_colour):
    m.line(cx - 50, cy + 40, cx + 34, cy - 30, "#8a5a2b", 8)
    m.polygon([(cx + 50, cy - 44), (cx + 20, cy - 32), (cx + 38, cy - 14)], tip_colour, DARK, 3)
    for k in (0, 12):
        m.polygon([(cx - 50 + k, cy + 40 - k), (cx - 66 + k, cy + 32 - k), (cx - 56 + k, cy + 26 - k)], "#e8e8ee", DARK, 2)
    drop(m, cx + 44, cy - 6, tip_colour, DARK, 0.3)


def broken_sword(m, cx, cy):
    p = PALETTES["none"]
    sword(m, cx - 6, cy + 10, p, angle=-60, length=110)
    m.polygon([(cx + 8, cy - 22), (cx + 26, cy - 34), (cx + 20, cy - 14)], "#ffffff")
    down_arrow(m, cx + 36, cy + 24, "#4a7fd9", "#1c3670", 0.4)


def moon(m, cx, cy):
    m.circle(cx, cy, 46, "#3a2f5a", "#14101f", 4)
    m.path("M %d,%d A 46,46 0 1,0 %d,%d A 34,34 0 1,1 %d,%d Z" % (cx + 10, cy - 45, cx + 10, cy + 45, cx + 10, cy - 45),
           "#d8d0f0", "#14101f", 3)
    for x, y in ((cx - 40, cy - 40), (cx + 40, cy + 36), (cx + 44, cy - 30)):
        star(m, x, y, 8, 3, 4, "#d8d0f0", None)


def closed_eye(m, cx, cy, fill, size=1.0):
    s = size
    m.ellipse(cx, cy, 48 * s, 30 * s, fill, "#14101f", 4 * s)
    m.arc(cx, cy - 4 * s, 34 * s, 20, 160, "#ffffff", 5 * s)
    for x in (-22, 0, 22):
        m.line(cx + x * s, cy + 24 * s, cx + x * 1.3 * s, cy + 36 * s, "#ffffff", 4 * s)


BUFF_FACES = {
    0: lambda m, c: (heart(m, c, c + 6, None, 0.85), cross(m, c + 36, c - 34, "#ffffff", "#7a1f2a", 0.35)),
    1: lambda m, c: (cross(m, c, c, "#5fb04c", "#1f5a2f"), sparkle(m, c + 10, c + 6, "#ffffff", None)),
    2: lambda m, c: (up_arrow(m, c, c + 4, "#f2a93b", "#7a4a0c"), star(m, c + 36, c - 36, 18, 7, 5, "#ffe066", "#7a4a0c")),
    3: lambda m, c: cycle_arrows(m, c, c, "#6aa8e8", "#1c3670"),
    4: lambda m, c: sparkle(m, c, c, "#ffe066", "#86680f"),
}

TRAP_FACES = {
    0: lambda m, c: pit(m, c, c),
    1: lambda m, c: arrow(m, c, c, "#8e4fc0"),
    2: lambda m, c: bolt(m, c, c, "#ffe066", "#86680f", 0.9),
    3: lambda m, c: broken_sword(m, c, c),
    4: lambda m, c: (drop(m, c - 20, c + 6, "#c0304a", "#5a0f1c", 0.8), drop(m, c + 30, c + 20, "#c0304a", "#5a0f1c", 0.45)),
    5: lambda m, c: moon(m, c, c),
    6: lambda m, c: spikes_trap(m, c, c),
}

FIELD_SPRITES = {
    0: lambda m, c: m.circle(c, c, 30, "none", "#b8b8c0", 6, opacity=0.7),
    1: lambda m, c: claws(m, c, c),
    2: lambda m, c: chest(m, c, c + 10),
    3: lambda m, c: sparkle(m, c, c, "#ffe066", "#86680f"),
    4: lambda m, c: spikes_trap(m, c, c),
    5: lambda m, c: barrier(m, c, c),
    6: lambda m, c: speech(m, c, c),
    7: lambda m, c: stairs(m, c, c + 8, True),
    8: lambda m, c: stairs(m, c, c + 8, False),
    9: lambda m, c: door(m, c - 10, c),
    10: lambda m, c: portal(m, c, c),
    11: lambda m, c: hidden_back(m, c, c),
}

FIELD_EVENT_PICTURES = {
    2: lambda m, c: chest(m, c, c + 24, 1.3, open_lid=True),
    3: lambda m, c: (m.circle(c, c, 60, "#fff2a8", opacity=0.6), sparkle(m, c, c, "#ffe066", "#86680f")),
    4: lambda m, c: (m.circle(c, c, 64, "#e6d8f0", opacity=0.6), spikes_trap(m, c, c), bolt(m, c + 44, c - 40, "#ffe066", "#86680f", 0.4)),
}


def face(draw, size):
    m = Mvg()
    draw(m, size / 2)
    return m


ELEMENT_BADGE_ORDER = ["fire", "water", "wind", "earth", "holy", "none"]


# Each element's badge has an outline of its own as well as its colour, so a player who cannot
# tell the colours apart still tells the elements apart: fire a triangle, water a drop, wind a
# diamond, earth a square, holy a spiked seal, none a plain circle.
def badge_outline(m, element, fill, stroke):
    c = 32
    if element == "fire":
        m.polygon([(c, 3), (61, 59), (3, 59)], fill, stroke, 3)
    elif element == "water":
        drop(m, c, c + 4, fill, stroke, 0.6)
    elif element == "wind":
        m.polygon([(c, 2), (62, c), (c, 62), (2, c)], fill, stroke, 3)
    elif element == "earth":
        m.rect(5, 5, 59, 59, fill, stroke, 3, radius=5)
    elif element == "holy":
        star(m, c, c, 31, 23, 8, fill, stroke, rotation=-90)
    else:
        m.circle(c, c, 29, fill, stroke, 3)


def badge(element):
    """The element's outline in its colour with its mark in white, readable at 32 px."""
    p = PALETTES[element]
    m = Mvg()
    c = 32
    badge_outline(m, element, p.body, p.dark)
    if element == "fire":
        flame(m, c, c + 12, "#ffffff", None, 0.34)
    elif element == "water":
        for y in (c + 6, c + 16):
            m.arc(c, y - 14, 14, 60, 120, "#ffffff", 4)
    elif element == "wind":
        for k, w in ((15, 5), (8, 4)):
            m.arc(c, c, k, 200 - k, 480 - k * 2, "#ffffff", w)
    elif element == "earth":
        m.polygon([(c - 20, c + 16), (c - 6, c - 12), (c + 2, c), (c + 8, c - 8), (c + 20, c + 16)], "#ffffff")
    elif element == "holy":
        star(m, c, c, 15, 6, 4, "#ffffff", None)
    else:
        m.circle(c, c, 12, "none", "#ffffff", 5)
    return m


def element_tag(m, element, x, y, scale):
    """The element's badge, small, in a corner of another picture: the fragments and crystals
    differ by more than their colour too."""
    m.lines += ["push graphic-context", "translate %s,%s" % (x, y), "scale %s,%s" % (scale, scale)]
    m.lines += badge(element).lines
    m.lines.append("pop graphic-context")


def fragment(element):
    p = PALETTES[element]
    m = Mvg()
    m.polygon([(32, 4), (50, 22), (44, 58), (22, 60), (12, 26)], p.body, p.dark, 3)
    m.polygon([(32, 4), (36, 30), (22, 60), (12, 26)], p.light, opacity=0.6)
    m.line(32, 4, 36, 30, p.dark, 2)
    m.line(36, 30, 44, 58, p.dark, 2)
    star(m, 48, 12, 7, 2.5, 4, "#ffffff", None)
    element_tag(m, element, 36, 36, 0.44)
    return m


def crystal(element):
    p = PALETTES[element]
    m = Mvg()
    gem(m, 32, 28, p, 0.75)
    star(m, 50, 12, 6, 2, 4, "#ffffff", None)
    element_tag(m, element, 36, 36, 0.44)
    return m


CONDITIONS = {
    # darkness, poison, paralysis, weakness, bleeding, battle bonus
    0: lambda m: closed_eye(m, 32, 28, "#3a2f5a", 0.45),
    1: lambda m: (drop(m, 32, 36, "#8e4fc0", "#3a1a55", 0.5), m.circle(46, 16, 5, "#b88ee0"), m.circle(18, 20, 4, "#b88ee0")),
    2: lambda m: bolt(m, 32, 32, "#ffe066", "#86680f", 0.48),
    3: lambda m: down_arrow(m, 32, 32, "#4a7fd9", "#1c3670", 0.55),
    4: lambda m: drop(m, 32, 36, "#c0304a", "#5a0f1c", 0.5),
    5: lambda m: (up_arrow(m, 32, 34, "#f2a93b", "#7a4a0c", 0.5), star(m, 50, 14, 9, 4, 5, "#ffe066", "#7a4a0c")),
}


def condition_icon(index):
    m = Mvg()
    m.circle(32, 32, 30, "#f4f1ea", "#55555c", 2, opacity=0.9)
    CONDITIONS[index](m)
    return m


def remove_stone():
    m = Mvg()
    m.ellipse(32, 38, 24, 20, "#8a8f9c", "#33363d", 3)
    m.ellipse(26, 32, 8, 5, "#ffffff", opacity=0.4)
    m.line(20, 44, 44, 32, "#e8e8ee", 3)
    star(m, 48, 16, 8, 3, 4, "#e0f4ff", "#4a7fd9")
    return m


def offered_mark():
    m = Mvg()
    m.circle(32, 32, 28, "#e8c547", "#86680f", 3)
    star(m, 32, 33, 18, 8, 5, "#fff8d0", "#86680f")
    return m


def select_mark(width, height):
    m = Mvg()
    m.rect(3, 3, width - 4, height - 4, "none", "#ffe066", 6, radius=14)
    m.rect(9, 9, width - 10, height - 10, "none", "#ffffff", 2, radius=10, opacity=0.8)
    return m


def cool_time_overlay(width, height):
    m = Mvg()
    m.rect(0, 0, width - 1, height - 1, "#14141c", radius=14, opacity=0.55)
    cx, cy = width / 2, height / 2
    m.polygon([(cx - 24, cy - 34), (cx + 24, cy - 34), (cx, cy), (cx + 24, cy + 34), (cx - 24, cy + 34), (cx, cy)],
              "#e8e8ee", "#55555c", 3, opacity=0.85)
    return m


# The marks beside a hit's label ("WEAK!!", "REGIST!!", "BLOCK!!"), each its own shape: a burst
# with an arrow up, a round shield with an arrow down, a heater shield.
def hit_label_icon(kind):
    m = Mvg()
    c = 32
    if kind == "Weak":
        star(m, c, c, 31, 19, 9, "#ffe066", "#6a2a8a")
        up_arrow(m, c, c + 2, "#b04ad0", "#3a1050", 0.32)
    elif kind == "Regist":
        m.circle(c, c, 28, "#9fb4e8", "#1c3670", 4)
        down_arrow(m, c, c + 2, "#1c3670", "#0c1a3a", 0.36)
    else:
        m.path("M 8,8 L 56,8 L 56,30 C 56,46 44,56 32,61 C 20,56 8,46 8,30 Z", "#d8d8cc", "#55553c", 4)
        m.line(32, 14, 32, 52, "#8a8a6a", 4)
        m.line(14, 26, 50, 26, "#8a8a6a", 4)
    return m


# The battle's companions of its numbers, drawn white or pale so the game tints them.
def hit_burst():
    """A spiked flash behind a hit's number."""
    m = Mvg()
    c = 128
    star(m, c, c, 120, 52, 12, "#fff6c8", "#ffffff", rotation=-75)
    star(m, c, c, 84, 40, 8, "#ffffff", None, rotation=-60)
    for a in (20, 150, 260):
        x, y = c + 110 * math.cos(math.radians(a)), c + 110 * math.sin(math.radians(a))
        m.line(c + 40 * math.cos(math.radians(a)), c + 40 * math.sin(math.radians(a)), x, y, "#ffffff", 6)
    return m


def death_burst():
    """The flash and rays a defeated monster leaves as it goes."""
    m = Mvg()
    c = 128
    m.circle(c, c, 100, "#fff2c0", opacity=0.35)
    m.circle(c, c, 66, "#ffffff", opacity=0.55)
    for k in range(16):
        a = math.radians(k * 22.5)
        inner, outer = (52, 124) if k % 2 == 0 else (60, 100)
        m.line(c + inner * math.cos(a), c + inner * math.sin(a), c + outer * math.cos(a), c + outer * math.sin(a),
               "#fff6d0", 7 if k % 2 == 0 else 4)
    for k in range(6):
        a = math.radians(30 + k * 60)
        star(m, c + 88 * math.cos(a), c + 88 * math.sin(a), 12, 4, 4, "#ffffff", None)
    return m


def heal_mark():
    m = Mvg()
    c = 64
    m.circle(c, c, 50, "#c8ffd0", opacity=0.45)
    m.rect(c - 14, c - 44, c + 14, c + 44, "#7ee08a", "#1f6a2c", 4, radius=6)
    m.rect(c - 44, c - 14, c + 44, c + 14, "#7ee08a", "#1f6a2c", 4, radius=6)
    m.rect(c - 10, c - 40, c + 10, c + 40, "#7ee08a")
    for x, y, r in ((c + 44, c - 40, 10), (c - 46, c + 38, 8), (c + 40, c + 44, 6)):
        star(m, x, y, r, r * 0.35, 4, "#ffffff", None)
    return m


def guard_mark():
    m = Mvg()
    m.path("M 20,18 L 108,18 L 108,58 C 108,88 88,106 64,118 C 40,106 20,88 20,58 Z", "#8fc4ff", "#1c3670", 5)
    m.path("M 34,30 L 94,30 L 94,58 C 94,80 80,94 64,103 C 48,94 34,80 34,58 Z", "#cfe6ff", None)
    m.line(64, 36, 64, 96, "#4a7fd9", 6)
    return m


# The base camp's menu buttons, one picture each (96 x 96), so the ten buttons read apart at a
# glance. The deck list is a fanned hand of cards; deck editing is a card going into a chest
# along a two-way arrow, so the two card buttons never look alike.
MENU_ICON_SIZE = 96
INK = "#3a2a1a"


def menu_card(m, cx, cy, angle, fill, w=22, h=32):
    a = math.radians(angle)
    ux, uy, nx, ny = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    corners = [(cx + ux * sx * w + nx * sy * h, cy + uy * sx * w + ny * sy * h)
               for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    m.polygon(corners, fill, INK, 3)
    m.circle(cx, cy, 7, "#ffffff", INK, 2)


def menu_deck(m):
    for angle, fill, dx in ((-20, "#4a7fd9", -18), (0, "#e8c547", 0), (20, "#d9534a", 18)):
        menu_card(m, 48 + dx, 50 + abs(dx) * 0.3, angle, fill, 19, 29)


def menu_deck_edit(m):
    m.rect(46, 50, 90, 84, "#a0692f", INK, 3, radius=4)
    m.rect(46, 44, 90, 56, "#8a5a2b", INK, 3, radius=3)
    m.rect(64, 52, 72, 62, "#e8c547", "#86680f", 2)
    menu_card(m, 24, 46, -8, "#4fb56a", 16, 24)
    for y, tip_x, tail_x in ((16, 80, 44), (28, 42, 78)):
        m.line(tail_x, y, tip_x, y, INK, 8)
        m.line(tail_x, y, tip_x, y, "#fff2b0", 4)
        d = 1 if tip_x > tail_x else -1
        m.polygon([(tip_x + d * 10, y), (tip_x - d * 2, y - 9), (tip_x - d * 2, y + 9)], "#fff2b0", INK, 2)


def menu_workshop(m):
    m.polygon([(14, 62), (82, 62), (74, 72), (62, 72), (62, 84), (70, 88), (26, 88), (34, 84), (34, 72), (22, 72)],
              "#6a6a74", INK, 3)
    m.line(34, 52, 70, 16, "#8a5a2b", 9)
    m.polygon([(56, 10), (82, 36), (74, 44), (48, 18)], "#b8b8c0", INK, 3)
    star(m, 24, 30, 12, 4, 4, "#ffe066", "#b07a10")


def menu_offer(m):
    m.rect(20, 62, 76, 88, "#c9b48a", INK, 3, radius=3)
    m.rect(14, 56, 82, 66, "#e0d0a8", INK, 3, radius=3)
    m.path("M 48,12 C 64,30 64,44 48,54 C 32,44 32,30 48,12 Z", "#ffb347", "#b0501a", 3)
    m.path("M 48,28 C 56,38 56,46 48,52 C 40,46 40,38 48,28 Z", "#fff2a8")


def menu_reward(m):
    m.rect(16, 44, 80, 88, "#d9534a", INK, 3, radius=3)
    m.rect(12, 34, 84, 48, "#e86a5a", INK, 3, radius=3)
    m.rect(42, 34, 54, 88, "#e8c547", INK, 2)
    m.ellipse(36, 26, 12, 8, "#e8c547", INK, 3)
    m.ellipse(60, 26, 12, 8, "#e8c547", INK, 3)


def menu_shop(m):
    m.path("M 30,30 C 10,50 14,88 48,88 C 82,88 86,50 66,30 Z", "#b07a3a", INK, 3)
    m.rect(32, 20, 64, 32, "#8a5a2b", INK, 3, radius=4)
    m.circle(48, 60, 14, "#e8c547", "#86680f", 3)
    m.line(48, 52, 48, 68, "#86680f", 3)


def menu_book(m):
    m.path("M 48,26 C 36,18 20,18 10,22 L 10,80 C 20,76 36,76 48,84 Z", "#f4ecd8", INK, 3)
    m.path("M 48,26 C 60,18 76,18 86,22 L 86,80 C 76,76 60,76 48,84 Z", "#f4ecd8", INK, 3)
    for y in (36, 46, 56):
        m.line(18, y, 40, y + 2, "#9a8a6a", 3)
    m.circle(67, 48, 12, "#7d5ad1", INK, 2)


def menu_tutorial(m):
    m.circle(48, 48, 38, "#4fa3d9", INK, 3)
    m.path("M 34,38 C 34,22 62,22 62,38 C 62,50 48,48 48,60", "none", "#ffffff", 9)
    m.circle(48, 74, 5, "#ffffff")


def menu_save(m):
    m.rect(18, 14, 78, 84, "#f4ecd8", INK, 3, radius=4)
    for y in (30, 42, 54):
        m.line(28, y, 66, y, "#9a8a6a", 3)
    m.polygon([(58, 86), (86, 30), (94, 36), (66, 90)], "#4a7fd9", INK, 3)
    m.polygon([(58, 86), (66, 90), (56, 94)], INK)


def menu_dungeon(m):
    m.path("M 8,88 L 8,54 C 8,16 88,16 88,54 L 88,88 Z", "#7a7a84", INK, 3)
    m.path("M 26,88 L 26,58 C 26,34 70,34 70,58 L 70,88 Z", "#1e1a22", INK, 3)
    for x, y in ((18, 44), (32, 28), (64, 28), (78, 44)):
        m.line(x - 4, y, x + 4, y + 2, "#55555c", 3)
    m.polygon([(36, 88), (48, 64), (60, 88)], "#4fb56a", INK, 2)


MENU_ICONS = {
    "MenuDeck": menu_deck, "MenuDeckEdit": menu_deck_edit, "MenuWorkshop": menu_workshop,
    "MenuOffer": menu_offer, "MenuReward": menu_reward, "MenuShop": menu_shop, "MenuBook": menu_book,
    "MenuTutorial": menu_tutorial, "MenuSave": menu_save, "MenuDungeon": menu_dungeon,
}


def menu_icon(draw):
    m = Mvg()
    draw(m)
    return m


# The interface's chrome: light pictures that the game tints with its palette and stretches
# over panels and buttons of any size, so they hold only a soft vertical light and thin bands
# that survive stretching.
UI_PANEL_W, UI_PANEL_H = 64, 256
UI_BUTTON_W, UI_BUTTON_H = 128, 48


def ui_panel():
    """A window's panel: lit from above, a faint sheen along the top."""
    m = Mvg()
    m.rect(0, 0, UI_PANEL_W - 1, 6, "#ffffff", opacity=0.25)
    return "gradient:#ffffff-#9a9aa8", m


def ui_button():
    """A button: a bright top edge, a body that darkens a little downward, and a thin darker
    lip along the bottom that gives it depth to be pressed into."""
    m = Mvg()
    m.rect(0, 0, UI_BUTTON_W - 1, 1, "#ffffff")
    m.rect(0, UI_BUTTON_H - 2, UI_BUTTON_W - 1, UI_BUTTON_H - 1, "#a39a88")
    return "gradient:#ffffff-#efebe3", m
