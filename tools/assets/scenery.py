"""Large pictures: the floor pictures of every dungeon (also the battle
backgrounds), the story, opening, menu, title and ending backgrounds, the
title emblem. Each is a soft vertical gradient with a
few low-contrast silhouettes, so the game's Japanese text stays readable on
top of it. They are drawn at half the 720 x 1280 canvas and scaled up."""

import math

from assetlib import Mvg, Rng, blend
from cards import star

W, H = 360, 640


def hills(m, r, base, height, colour, opacity=1.0, bumps=4):
    pts = [(0, H)]
    for i in range(bumps * 4 + 1):
        x = W * i / (bumps * 4)
        y = base - height * (0.5 + 0.5 * math.sin(i / 4 * math.pi + r.uniform(0, 0.6)))
        pts.append((x, y))
    pts.append((W, H))
    m.polygon(pts, colour, opacity=opacity)


def peaks(m, r, base, height, colour, snow=None, count=4):
    step = W / count
    for i in range(-1, count + 1):
        x = i * step + r.uniform(-10, 10)
        h = height * r.uniform(0.7, 1.1)
        m.polygon([(x - step * 0.8, base), (x, base - h), (x + step * 0.8, base)], colour)
        if snow:
            m.polygon([(x - step * 0.22, base - h * 0.72), (x, base - h), (x + step * 0.22, base - h * 0.72),
                       (x + step * 0.08, base - h * 0.78), (x - step * 0.06, base - h * 0.7)], snow)


def trees(m, r, base, colour, count, height=(90, 150)):
    for _ in range(count):
        x = r.uniform(0, W)
        h = r.uniform(*height)
        m.rect(x - 5, base - h * 0.35, x + 5, base + 10, blend(colour, "#000000", 0.2))
        for k in range(3):
            y = base - h * (0.3 + k * 0.25)
            w = h * (0.32 - k * 0.07)
            m.polygon([(x - w, y), (x, y - h * 0.38), (x + w, y)], colour)


def pillars(m, r, colour, count, broken=True):
    for i in range(count):
        x = W * (i + 0.5) / count + r.uniform(-8, 8)
        top = r.uniform(180, 300) if broken else 120
        m.rect(x - 18, top, x + 18, 560, colour)
        m.rect(x - 26, top - 12, x + 26, top, colour)
        m.rect(x - 26, 556, x + 26, 572, colour)
        for k in range(3):
            m.line(x - 9 + k * 9, top + 6, x - 9 + k * 9, 552, blend(colour, "#000000", 0.15), 2)


def stalactites(m, r, colour, count):
    for _ in range(count):
        x = r.uniform(0, W)
        h = r.uniform(40, 160)
        m.polygon([(x - 14, 0), (x, h), (x + 14, 0)], colour)
    for _ in range(count // 2):
        x = r.uniform(0, W)
        h = r.uniform(30, 90)
        m.polygon([(x - 16, H), (x, H - h), (x + 16, H)], colour)


def dunes(m, r, colours):
    for i, colour in enumerate(colours):
        base = 380 + i * 80
        d = "M 0,%d" % H
        d += " L 0,%d" % base
        for k in range(3):
            x0 = k * W / 3
            d += " Q %d,%d %d,%d" % (x0 + W / 6, base - r.uniform(40, 90), x0 + W / 3, base + r.uniform(-10, 20))
        d += " L %d,%d Z" % (W, H)
        m.path(d, colour)


def waves(m, top, colour, rows):
    for i in range(rows):
        y = top + i * 26
        pts = [(x, y + 5 * math.sin(x / 22 + i)) for x in range(0, W + 1, 12)]
        m.polyline(pts, colour, 3, opacity=0.5)


def glow(m, cx, cy, radius, colour, rings=5):
    for k in range(rings, 0, -1):
        m.circle(cx, cy, radius * k / rings, colour, opacity=0.12)


def motes(m, r, colour, count, opacity=0.6, size=(1.5, 3.5)):
    for _ in range(count):
        m.circle(r.uniform(0, W), r.uniform(0, H), r.uniform(*size), colour, opacity=opacity)


def world_tree(m, cx, base, height, trunk, crown, opacity=1.0):
    m.polygon([(cx - 30, base), (cx - 14, base - height * 0.55), (cx + 14, base - height * 0.55), (cx + 30, base)], trunk, opacity=opacity)
    for side in (-1, 1):
        m.polyline([(cx, base - height * 0.45), (cx + side * 60, base - height * 0.62), (cx + side * 110, base - height * 0.66)],
                   trunk, 12, opacity=opacity)
        m.polyline([(cx + side * 20, base), (cx + side * 70, base + 14), (cx + side * 120, base + 20)], trunk, 10, opacity=opacity)
    for dx, dy, rad in ((0, 0.78, 95), (-80, 0.66, 70), (80, 0.66, 70), (-40, 0.9, 60), (45, 0.92, 60)):
        m.circle(cx + dx, base - height * dy, rad, crown, opacity=opacity)


def draw_sougen(m, r):
    m.circle(290, 110, 36, "#fff6d8", opacity=0.8)
    hills(m, r, 430, 60, "#9fd38a", bumps=3)
    hills(m, r, 500, 50, "#7cc06a", bumps=4)
    for _ in range(40):
        x, y = r.uniform(0, W), r.uniform(520, 630)
        m.line(x, y, x + r.uniform(-4, 4), y - 12, "#5a9a4a", 2, opacity=0.7)


def draw_shinrin(m, r):
    trees(m, r, 470, "#3f7a4a", 8, (160, 260))
    trees(m, r, 560, "#2f5f38", 7, (200, 300))
    motes(m, r, "#eaffc8", 40, 0.5)


def draw_sandou(m, r):
    peaks(m, r, 360, 220, "#8b97a8", "#e8edf3", count=3)
    hills(m, r, 470, 60, "#7d8a6a", bumps=2)
    m.polyline([(40, 640), (120, 560), (200, 520), (260, 470), (300, 430)], "#c9b48a", 26, opacity=0.8)


def draw_sabaku(m, r):
    m.circle(90, 130, 48, "#fff0c0", opacity=0.9)
    dunes(m, r, ["#e8b46a", "#d99c52", "#c7853e"])


def draw_kaigan(m, r):
    m.rect(0, 300, W, 470, "#4f9fd0")
    waves(m, 310, "#ffffff", 6)
    m.path("M 0,470 Q 180,440 360,480 L 360,640 L 0,640 Z", "#ecd9a8")
    m.circle(280, 120, 30, "#fffbe8", opacity=0.9)


def draw_douketsu(m, r):
    stalactites(m, r, "#2e241e", 14)
    glow(m, 180, 420, 140, "#f0a060")
    motes(m, r, "#ffcf8a", 20, 0.4)


def draw_iseki(m, r):
    pillars(m, r, "#c8b088", 4)
    m.rect(0, 560, W, H, "#a8906a")


def draw_yukiyama(m, r):
    peaks(m, r, 420, 260, "#b9c8dc", "#ffffff", count=3)
    hills(m, r, 540, 40, "#eef4fb", bumps=2)
    motes(m, r, "#ffffff", 90, 0.85, (1.5, 4))


def draw_numachi(m, r):
    m.rect(0, 430, W, H, "#4a5a3a", opacity=0.8)
    for _ in range(6):
        m.ellipse(r.uniform(0, W), r.uniform(460, 620), r.uniform(30, 70), 8, "#6f8a5a", opacity=0.6)
    for _ in range(26):
        x = r.uniform(0, W)
        m.line(x, 470 + r.uniform(0, 120), x + r.uniform(-10, 10), 360 + r.uniform(0, 80), "#2f3a24", 4)
    motes(m, r, "#c8e08a", 24, 0.5)


def draw_akukan(m, r):
    for _ in range(18):
        x, y, s = r.uniform(0, W), r.uniform(0, H), r.uniform(10, 36)
        m.polygon([(x, y - s), (x + s * 0.6, y), (x, y + s), (x - s * 0.6, y)], r.choice(["#7d5ad1", "#4a2f8a", "#b88ee0"]), opacity=0.6)
    glow(m, 180, 320, 160, "#b88ee0")
    motes(m, r, "#ffffff", 60, 0.7, (0.8, 2))


def draw_ryunosu(m, r):
    peaks(m, r, 480, 240, "#4a2420", count=3)
    glow(m, 180, 560, 200, "#ff7040")
    for _ in range(30):
        m.circle(r.uniform(0, W), r.uniform(300, 640), r.uniform(1, 3), "#ffb060", opacity=0.7)


def draw_hijiri(m, r):
    for i in range(9):
        a = math.radians(90 + (i - 4) * 12)
        m.polygon([(180, 60), (180 + math.cos(a - 0.04) * 900, 60 + math.sin(a - 0.04) * 900),
                   (180 + math.cos(a + 0.04) * 900, 60 + math.sin(a + 0.04) * 900)], "#ffffff", opacity=0.18)
    pillars(m, r, "#f4ecd0", 3, broken=False)
    m.rect(0, 560, W, H, "#e8dcb0")
    glow(m, 180, 60, 120, "#fff6c0")


def draw_first(m, r):
    glow(m, 180, 300, 180, "#ffffff")
    for side in (-1, 1):
        for k in range(3):
            x = 180 + side * (100 + k * 40)
            m.polyline([(x, 0), (x + side * 30, 200), (x - side * 10, 420), (x + side * 20, H)], "#8a6a8a", 18 - k * 4, opacity=0.45)
    motes(m, r, "#ffffff", 50, 0.6)


DUNGEONS = {
    # key: (top colour, bottom colour, scenery)
    "First": ("#e9e2f2", "#b9a8cc", draw_first),
    "Sougen": ("#a8d8f0", "#d8f0c0", draw_sougen),
    "Shinrin": ("#9cc8a0", "#2e5034", draw_shinrin),
    "Sandou": ("#b8cce0", "#9aa07a", draw_sandou),
    "Sabaku": ("#f4d8a0", "#e0a060", draw_sabaku),
    "Kaigan": ("#a0d4f0", "#e8f4fa", draw_kaigan),
    "Douketsu": ("#3a2e28", "#5a463a", draw_douketsu),
    "Iseki": ("#e8d8b8", "#b89c72", draw_iseki),
    "Yukiyama": ("#c8d8ec", "#f4f8fc", draw_yukiyama),
    "Numachi": ("#8a9a78", "#3a4630", draw_numachi),
    "Akukan": ("#1e1430", "#3a2458", draw_akukan),
    "Ryunosu": ("#5a2a22", "#a04a2a", draw_ryunosu),
    "Hijiri": ("#fffaf0", "#f0e0a8", draw_hijiri),
}


def dungeon_picture(key):
    top, bottom, scenery = DUNGEONS[key]
    m = Mvg()
    scenery(m, Rng("Map", key))
    return "gradient:%s-%s" % (top, bottom), m


def battle_picture(key):
    """The battle background of a dungeon: its scenery squeezed into the upper
    half, where the monster stands on it, dimmed so the monster stands out, a lit
    patch of ground under the monster, and dark ground under the hand."""
    top, bottom, scenery = DUNGEONS[key]
    m = Mvg()
    m.lines.append("push graphic-context")
    m.lines.append("affine 1,0,0,0.75,0,-150")
    scenery(m, Rng("Battle", key))
    m.lines.append("pop graphic-context")
    ground = blend(bottom, "#000000", 0.45)
    m.rect(0, 320, W, H, ground)
    m.rect(0, 300, W, 320, ground, opacity=0.5)
    m.rect(0, 0, W, H, "#000000", opacity=0.22)
    m.ellipse(W / 2, 200, 120, 20, blend(bottom, "#ffffff", 0.5), opacity=0.3)
    m.ellipse(W / 2, 200, 70, 11, blend(bottom, "#ffffff", 0.7), opacity=0.3)
    return "gradient:%s-%s" % (blend(top, "#000000", 0.15), blend(bottom, "#000000", 0.25)), m


def bg_title(m, r):
    motes(m, r, "#fff6d8", 60, 0.7, (0.8, 2.2))
    world_tree(m, 180, 560, 420, "#3a2a40", "#4a3a5a", opacity=0.85)
    hills(m, r, 600, 30, "#241a2e", bumps=2)


def bg_opening(m, r):
    motes(m, r, "#ffffff", 120, 0.8, (0.6, 1.8))
    m.circle(260, 140, 40, "#f4f0ff", opacity=0.85)
    world_tree(m, 180, 620, 300, "#101018", "#141420", opacity=0.9)


def bg_monologue(m, r):
    for _ in range(14):
        m.ellipse(r.uniform(0, W), r.uniform(0, H), r.uniform(60, 140), r.uniform(20, 40), "#c8b8e8", opacity=0.12)
    glow(m, 180, 320, 150, "#e0d4ff")


def bg_event(m, r):
    m.circle(280, 110, 34, "#fff8e0", opacity=0.8)
    hills(m, r, 470, 50, "#b8d8a8", opacity=0.8, bumps=3)
    world_tree(m, 90, 520, 300, "#6a5040", "#7aa86a", opacity=0.55)


def bg_menu(m, r):
    motes(m, r, "#fff6d8", 40, 0.6, (0.8, 2))
    m.rect(0, 500, W, H, "#3a3026")
    m.polygon([(50, 500), (130, 380), (210, 500)], "#b88a4a")
    m.polygon([(130, 380), (150, 500), (110, 500)], "#6a4a26")
    glow(m, 270, 480, 70, "#ffb050")
    for a in (-30, 0, 30):
        m.line(250, 500, 290, 470 + a * 0.2, "#5a3a1a", 6)
    m.polygon([(256, 490), (270, 446), (284, 490)], "#ffb030")


BACKGROUNDS = {
    "Background/Title": ("#2a2140", "#6a4a6a", bg_title),
    "Background/Opening0": ("#0c0c1e", "#2a2a48", bg_opening),
    "Background/Opening1": ("#2a2440", "#584a78", bg_monologue),
    "Background/Event": ("#cfe8f7", "#eef6e6", bg_event),
    "Background/Menu": ("#2a2e4a", "#7a5a4a", bg_menu),
}

ENDING_SKIES = [
    ("#0c1024", "#2a2a58"), ("#1e2050", "#6a4a7a"), ("#4a3a7a", "#d07a6a"), ("#d08a6a", "#f4d0a0"),
    ("#a8d0f0", "#f4f0d0"), ("#8cc8f0", "#e0f4ff"), ("#f4e8c8", "#ffffff"),
]


def ending_picture(index):
    top, bottom = ENDING_SKIES[index]
    m = Mvg()
    r = Rng("Ending", index)
    if index < 3:
        motes(m, r, "#ffffff", 80 - index * 25, 0.8, (0.6, 1.8))
    if 2 <= index <= 3:
        m.circle(180, 560, 90, "#ffe0a0", opacity=0.6)
    if index >= 4:
        for _ in range(4):
            m.ellipse(r.uniform(0, W), r.uniform(60, 300), r.uniform(40, 80), r.uniform(12, 20), "#ffffff", opacity=0.7)
    world_tree(m, 180, 600, 260 + index * 30, blend("#201a2a", "#7a6050", index / 6), blend("#2a2a40", "#6aa860", index / 6),
               opacity=0.8)
    return "gradient:%s-%s" % (top, bottom), m


def background_picture(key):
    top, bottom, scenery = BACKGROUNDS[key]
    m = Mvg()
    scenery(m, Rng(key))
    return "gradient:%s-%s" % (top, bottom), m


def title_emblem():
    """The world tree in a ring; the game sets the title text beside it."""
    m = Mvg()
    c = 180
    m.circle(c, c, 160, "#fff8e0", "#86680f", 6, opacity=0.9)
    m.circle(c, c, 146, "none", "#e8c547", 4)
    for i in range(12):
        a = math.radians(i * 30)
        m.circle(c + math.cos(a) * 153, c + math.sin(a) * 153, 5, "#e8c547", "#86680f", 2)
    m.polygon([(c - 22, 290), (c - 10, 200), (c + 10, 200), (c + 22, 290)], "#6a4a2a", "#3d2410", 3)
    for side in (-1, 1):
        m.polyline([(c, 220), (c + side * 46, 196), (c + side * 80, 192)], "#6a4a2a", 9)
        m.polyline([(c + side * 10, 290), (c + side * 50, 300), (c + side * 90, 296)], "#6a4a2a", 8)
    for dx, dy, rad in ((0, 120, 70), (-60, 150, 50), (60, 150, 50), (-30, 90, 44), (34, 92, 44)):
        m.circle(c + dx, dy, rad, "#5fb04c", "#2f5a27", 3)
    for x, y in ((c - 40, 120), (c + 50, 140), (c, 80), (c - 70, 160)):
        star(m, x, y, 10, 4, 4, "#fff2a8", None)
    m.line(c - 110, 300, c + 110, 300, "#86680f", 4)
    return m
