"""Body plans with named parts, and the species table that says which plan and
parts each monster has, so a monster reads as its name: a rabbit has long ears,
a mole digging claws, an owl big round eyes, the bosses their own large bodies
and colours. Parts not fixed by the table (spots, stripes, tail length, which
way it looks) still come from the monster's seed."""

import math

import cast
from assetlib import Palette, blend

LINE = 4
INK = "#1b1b22"


def shadow(m, cx=128, y=236, rx=72):
    m.ellipse(cx, y, rx, 9, "#000000", opacity=0.18)


def eye(m, x, y, r, p, angry=False, glow=False, look=1):
    if glow:
        m.circle(x, y, r, p.accent, p.dark, 2)
        m.circle(x, y, r * 0.45, "#ffffff")
        return
    m.circle(x, y, r, "#ffffff", p.dark, 2)
    m.circle(x + look * r * 0.3, y + r * 0.1, r * 0.55, INK)
    m.circle(x + look * r * 0.3 - r * 0.2, y - r * 0.15, r * 0.18, "#ffffff")
    if angry:
        m.line(x - r * 1.1, y - r * 1.3, x + r * 1.0, y - r * 0.7, p.dark, 3)


def horn(m, x, y, length, lean, p, fill=None):
    m.polygon([(x - 7, y), (x + lean * length * 0.6, y - length), (x + 7, y)], fill or p.light, p.dark, 3)


# Quadrupeds: rabbit, mole, dormouse, cat, wolf, lizard, behemoth, chimera.
def quadruped(m, r, p, s, o):
    low = o.get("low", False)
    bx = 112 - 90 * (o.get("long", 1.0) - 1) - 50 * (o.get("head", 1.0) - 1)
    by = 176 if low else 156
    rx = r.uniform(58, 68) * s * o.get("long", 1.0)
    ry = (26 if low else r.uniform(34, 42)) * s
    hr = r.uniform(26, 32) * s * o.get("head", 1.0)
    hx, hy = bx + rx + hr * 0.3, by - ry * (0.2 if low else 0.9)
    shadow(m, bx + 10, rx=rx + 30)
    tail = o.get("tail", "thin")
    if tail != "none":
        end = (bx - rx - 34, by - 50) if tail != "long" else (bx - rx - 40, by + 40)
        pts = [(bx - rx + 6, by - 4), (bx - rx - 20, by - 20 if tail != "long" else by + 10), end]
        width = 22 if tail == "bushy" else 10
        m.polyline(pts, p.dark, width + 6)
        m.polyline(pts, o.get("tailcolor", p.body), width)
        if tail == "fire":
            flame_tip(m, *end, p)
    legs = [bx - rx * 0.6, bx - rx * 0.2, bx + rx * 0.25, bx + rx * 0.62]
    for lx in legs:
        top = by + ry * 0.3
        m.rect(lx - 12 * s, top, lx + 12 * s, 226, blend(p.body, p.dark, 0.25), p.dark, 3, radius=6)
        if o.get("claws"):
            for k in (-8, 0, 8):
                m.polygon([(lx + k - 3, 224), (lx + k + 6, 232), (lx + k + 3, 222)], "#f4f1ea", p.dark, 1.5)
    if o.get("wings"):
        m.polygon([(bx - 10, by - ry), (bx - 50, by - ry - 70), (bx - 10, by - ry - 50), (bx + 10, by - ry - 76),
                   (bx + 26, by - ry - 30), (bx + 20, by - ry + 4)], o.get("wingcolor", p.light), p.dark, 3)
    m.ellipse(bx, by, rx, ry, p.body, p.dark, LINE)
    if o.get("mane"):
        for k in range(9):
            a = math.tau * k / 9
            m.circle(hx + math.cos(a) * hr * 0.95, hy + math.sin(a) * hr * 0.95, hr * 0.45, o.get("manecolor", p.accent), p.dark, 2)
    if o.get("spikes"):
        for i in range(7):
            x = bx - rx * 0.8 + i * rx * 0.27
            y = by - ry * 0.9 + abs(i - 3) * 4
            m.polygon([(x - 9, y + 6), (x + 2, y - 22), (x + 9, y + 6)], o.get("spikecolor", p.dark), p.dark, 2)
    if o.get("stripes"):
        for i in range(4):
            x = bx - rx * 0.5 + i * rx * 0.3
            m.polyline([(x, by - ry * 0.9), (x + 6, by - ry * 0.3), (x - 2, by + ry * 0.2)], p.dark, 5, opacity=0.7)
    if o.get("bandage"):
        for i in range(4):
            y = by - ry * 0.6 + i * ry * 0.4
            m.line(bx - rx * 0.8, y, bx + rx * 0.8, y + 6, "#f0e8d0", 7, opacity=0.9)
    m.ellipse(bx, by + ry * 0.4, rx * 0.6, ry * 0.35, p.light, opacity=0.45)
    ears = o.get("ears", "pointed")
    if ears == "long":
        for dx, lean in ((-0.4, -0.25), (0.2, 0.15)):
            x = hx + dx * hr
            m.ellipse(x + lean * 30, hy - hr - 30, 9 * s, 34 * s, p.body, p.dark, 3)
            m.ellipse(x + lean * 30, hy - hr - 28, 4 * s, 24 * s, o.get("innerear", p.light))
            if o.get("earwings"):
                m.polygon([(x + lean * 30, hy - hr - 40), (x + lean * 30 + 34 * (1 if lean > 0 else -1), hy - hr - 70),
                           (x + lean * 30 + 8, hy - hr - 20)], "#ffffff", p.dark, 2)
    elif ears == "pointed":
        for dx in (-0.6, 0.25):
            x = hx + dx * hr
            m.polygon([(x - 10, hy - hr * 0.6), (x + 2, hy - hr - 22), (x + 14, hy - hr * 0.7)], p.body, p.dark, 3)
    elif ears == "round":
        for dx in (-0.6, 0.45):
            m.circle(hx + dx * hr, hy - hr * 0.8, hr * 0.35, p.body, p.dark, 3)
    m.circle(hx, hy, hr, p.body, p.dark, LINE)
    snout = o.get("snout", "short")
    if snout == "long":
        m.ellipse(hx + hr * 1.0, hy + hr * 0.25, hr * 0.8, hr * 0.38, p.body, p.dark, 3)
        m.circle(hx + hr * 1.75, hy + hr * 0.15, 5, o.get("nose", INK))
        if o.get("teeth"):
            for k in range(4):
                x = hx + hr * (0.7 + k * 0.28)
                m.polygon([(x - 3, hy + hr * 0.55), (x, hy + hr * 0.8), (x + 3, hy + hr * 0.55)], "#ffffff", p.dark, 1)
    else:
        m.ellipse(hx + hr * 0.7, hy + hr * 0.3, hr * 0.42, hr * 0.3, p.light, p.dark, 2)
        m.circle(hx + hr * 1.0, hy + hr * 0.2, 4, o.get("nose", INK))
    if o.get("whiskers"):
        for k in (-1, 0, 1):
            m.line(hx + hr * 0.9, hy + hr * 0.35, hx + hr * 1.6, hy + hr * 0.35 + k * 8, p.dark, 1.5)
    if o.get("blind"):
        m.arc(hx + hr * 0.25, hy - hr * 0.2, 6, 200, 340, INK, 3)
    else:
        eye(m, hx + hr * 0.25, hy - hr * 0.2, 8 * s, p, angry=o.get("angry", True))
    for k in range(o.get("horns", 0)):
        horn(m, hx - hr * 0.4 + k * hr * 0.6, hy - hr * 0.75, 30 + k * 6, -0.7 + k * 0.9, p, o.get("horncolor"))


def flame_tip(m, x, y, p):
    m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
           (x - 12, y + 6, x - 16, y - 10, x - 4, y - 20, x, y - 34, x + 6, y - 20, x + 16, y - 10, x + 12, y + 6),
           "#ffb030", "#c0502a", 2)


# Upright creatures: monkey, kappa, yeti, frog king.
def humanoid(m, r, p, s, o):
    cx = 128
    big = o.get("big", 1.0)
    shadow(m, rx=60 * big)
    bw, top = 44 * s * big, 118 - 10 * big
    if o.get("tail"):
        pts = [(cx - bw * 0.6, 196), (cx - bw - 30, 180), (cx - bw - 36, 130)]
        m.polyline(pts, p.dark, 14)
        m.polyline(pts, p.body, 8)
        if o["tail"] == "fire":
            flame_tip(m, cx - bw - 36, 126, p)
    if o.get("shell"):
        m.ellipse(cx, 166, bw + 16, 58, o.get("shellcolor", "#6a8a3a"), p.dark, LINE)
        for k in range(3):
            m.line(cx - bw, 140 + k * 24, cx + bw, 140 + k * 24, p.dark, 2, opacity=0.6)
    for side in (-1, 1):
        m.ellipse(cx + side * bw * 0.5, 222, 20 * big, 12, blend(p.body, p.dark, 0.25), p.dark, 3)
        m.rect(cx + side * bw * 0.5 - 11 * big, 186, cx + side * bw * 0.5 + 11 * big, 222, blend(p.body, p.dark, 0.2), p.dark, 3, radius=6)
    m.ellipse(cx, 168, bw, 50 * big, p.body, p.dark, LINE)
    m.ellipse(cx, 176, bw * 0.6, 34 * big, o.get("belly", p.light), opacity=0.8)
    for side in (-1, 1):
        pts = [(cx + side * bw * 0.8, 140), (cx + side * (bw + 22), 172), (cx + side * (bw + 14), 200)]
        m.polyline(pts, p.dark, 18 * big)
        m.polyline(pts, p.body, 12 * big)
        m.circle(cx + side * (bw + 14), 202, 10 * big, p.body, p.dark, 3)
    if o.get("fur"):
        for k in range(10):
            x = cx - bw + k * bw * 0.22
            m.polygon([(x - 6, 124), (x, 110 - (k % 2) * 6), (x + 6, 124)], p.light, p.dark, 1.5)
    hr = 34 * s * big
    hy = top - hr * 0.4
    if o.get("ears") == "round":
        for side in (-1, 1):
            m.circle(cx + side * hr * 0.95, hy, hr * 0.32, o.get("face", p.light), p.dark, 3)
    m.circle(cx, hy, hr, p.body, p.dark, LINE)
    face = o.get("face")
    if face:
        m.ellipse(cx, hy + hr * 0.15, hr * 0.75, hr * 0.65, face, p.dark, 2)
    if o.get("plate"):
        m.ellipse(cx, hy - hr * 0.8, hr * 0.6, hr * 0.22, "#dfeef0", p.dark, 3)
        for k in range(7):
            x = cx - hr * 0.75 + k * hr * 0.25
            m.polygon([(x - 5, hy - hr * 0.65), (x, hy - hr * 0.95), (x + 5, hy - hr * 0.65)], "#5aa04a", p.dark, 1.5)
    if o.get("crown"):
        m.polygon([(cx - 20, hy - hr + 6), (cx - 22, hy - hr - 18), (cx - 10, hy - hr - 6), (cx, hy - hr - 24),
                   (cx + 10, hy - hr - 6), (cx + 22, hy - hr - 18), (cx + 20, hy - hr + 6)], "#e8c547", "#86680f", 3)
    if o.get("frog"):
        for side in (-1, 1):
            m.circle(cx + side * hr * 0.5, hy - hr * 0.75, hr * 0.32, p.body, p.dark, 3)
            eye(m, cx + side * hr * 0.5, hy - hr * 0.75, hr * 0.2, p)
        m.arc(cx, hy + hr * 0.1, hr * 0.6, 20, 160, p.dark, 4)
        return
    eye(m, cx - hr * 0.35, hy - hr * 0.05, 7 * big, p, angry=o.get("angry", False))
    eye(m, cx + hr * 0.35, hy - hr * 0.05, 7 * big, p, angry=o.get("angry", False))
    if o.get("beak"):
        m.polygon([(cx - 12, hy + hr * 0.3), (cx, hy + hr * 0.65), (cx + 12, hy + hr * 0.3)], "#f2b134", p.dark, 3)
    else:
        m.arc(cx, hy + hr * 0.35, hr * 0.3, 20, 160, p.dark, 3)


def bird(m, r, p, s, o):
    cx, cy = 128, 144
    rx, ry = r.uniform(38, 46) * s, r.uniform(46, 56) * s
    span = r.uniform(90, 108) * s
    shadow(m, rx=54)
    bat = o.get("bat", False)
    wing = o.get("wingcolor", blend(p.body, p.dark, 0.15))
    for side in (-1, 1):
        if bat:
            pts = [(cx + side * rx * 0.5, cy - ry * 0.5), (cx + side * span, cy - ry * 1.1), (cx + side * (span - 10), cy + 4),
                   (cx + side * span * 0.75, cy - 6), (cx + side * span * 0.62, cy + 22), (cx + side * span * 0.45, cy + 6),
                   (cx + side * rx * 0.5, cy + ry * 0.3)]
        else:
            pts = [(cx + side * rx * 0.6, cy - ry * 0.4)]
            for i in range(5):
                t = i / 4
                x = cx + side * (rx * 0.6 + span * (1 - t * 0.35))
                y = cy - ry * 0.9 + t * ry * 1.4
                pts.append((x, y))
                if i < 4:
                    pts.append((x - side * 14, y + ry * 0.18))
            pts.append((cx + side * rx * 0.6, cy + ry * 0.4))
        m.polygon(pts, wing, p.dark, LINE)
    if not bat:
        for i in range(3):
            x = cx - 18 + i * 18
            m.polygon([(cx - 10, cy + ry * 0.7), (x - 9, 224), (x + 9, 224), (cx + 10, cy + ry * 0.7)], p.body, p.dark, 3)
    if o.get("lion"):
        for lx in (cx - 26, cx + 26):
            m.rect(lx - 10, cy + ry * 0.5, lx + 10, 226, "#c49a3c", "#624816", 3, radius=5)
    m.ellipse(cx, cy, rx, ry, p.body, p.dark, LINE)
    m.ellipse(cx, cy + ry * 0.25, rx * 0.6, ry * 0.55, o.get("breast", p.light), opacity=0.7)
    hy = cy - ry - 12
    hr = 28 * s
    if o.get("crest"):
        for i in (-1, 0, 1):
            m.polygon([(cx + i * 8 - 5, hy - 18), (cx + i * 16, hy - 50), (cx + i * 8 + 5, hy - 18)], p.accent, p.dark, 2)
    if o.get("tufts") or bat:
        for side in (-1, 1):
            m.polygon([(cx + side * hr * 0.3, hy - hr * 0.8), (cx + side * hr * 0.9, hy - hr * 1.6), (cx + side * hr * 0.95, hy - hr * 0.4)],
                      p.body, p.dark, 3)
    m.circle(cx, hy, hr, p.body, p.dark, LINE)
    if o.get("owl"):
        for side in (-1, 1):
            m.circle(cx + side * 12, hy - 2, 13, "#fff6d8", p.dark, 2)
            m.circle(cx + side * 12, hy - 2, 7, "#f2b134")
            m.circle(cx + side * 12, hy - 2, 4, INK)
        m.polygon([(cx - 5, hy + 8), (cx, hy + 20), (cx + 5, hy + 8)], "#f2b134", p.dark, 2)
        return
    if bat:
        m.polygon([(cx - 8, hy + 12), (cx - 4, hy + 20), (cx, hy + 12)], "#ffffff", p.dark, 1)
        m.polygon([(cx, hy + 12), (cx + 4, hy + 20), (cx + 8, hy + 12)], "#ffffff", p.dark, 1)
    else:
        length = 30 if o.get("hook") else 24
        m.polygon([(cx - 9, hy + 4), (cx + (6 if o.get("hook") else 0), hy + length), (cx + 9, hy + 4)], o.get("beak", "#f2b134"), p.dark, 3)
    eye(m, cx - 11, hy - 6, 7, p, angry=o.get("angry", False))
    eye(m, cx + 11, hy - 6, 7, p, angry=o.get("angry", False))


def tree(m, r, p, s, o):
    """A walking tree; the boss one is tall, old and gnarled, with a face in the bark."""
    cx = 128
    big = o.get("big", 1.0)
    bark, bark_dark = o.get("bark", ("#8a6a48", "#3e2a18"))
    leaf = o.get("leaf", "#5fa84a")
    shadow(m, rx=70 * big)
    for side in (-1, 1):
        m.polyline([(cx + side * 20, 200), (cx + side * 50 * big, 224), (cx + side * 70 * big, 230)], bark_dark, 12)
        m.polyline([(cx + side * 20, 200), (cx + side * 50 * big, 224), (cx + side * 70 * big, 230)], bark, 7)
    trunk_top = 160 - 40 * (big - 1)
    m.polygon([(cx - 30 * big, 226), (cx - 20 * big, trunk_top), (cx + 20 * big, trunk_top), (cx + 30 * big, 226)], bark, bark_dark, LINE)
    for k in range(3):
        x = cx - 14 * big + k * 14 * big
        m.polyline([(x, trunk_top + 10), (x + 3, 180), (x - 2, 222)], bark_dark, 2, opacity=0.6)
    for side in (-1, 1):
        arm = [(cx + side * 18 * big, trunk_top + 30), (cx + side * 56 * big, trunk_top + 6), (cx + side * 80 * big, trunk_top - 22)]
        m.polyline(arm, bark_dark, 13)
        m.polyline(arm, bark, 8)
        for k in range(3):
            fx, fy = arm[-1]
            m.line(fx, fy, fx + side * (8 + k * 6), fy - 16 + k * 10, bark_dark, 4)
    crown = [(0, -44, 54), (-46, -20, 40), (46, -20, 40), (-24, -70, 36), (26, -72, 36)]
    for dx, dy, rad in crown:
        m.circle(cx + dx * big, trunk_top + dy * big, rad * big, leaf, blend(leaf, "#000000", 0.5), 3)
    if o.get("fruit"):
        for _ in range(6):
            m.circle(cx + r.uniform(-60, 60) * big, trunk_top + r.uniform(-90, -10) * big, 6, o["fruit"], p.dark, 2)
    fy = trunk_top + 34 * big
    eye(m, cx - 10 * big, fy, 6 * big, p, angry=o.get("angry", True))
    eye(m, cx + 10 * big, fy, 6 * big, p, angry=o.get("angry", True))
    m.ellipse(cx, fy + 20 * big, 9 * big, 6 * big, "#2a1a0a")
    if o.get("beard"):
        m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 16 * big, fy + 26 * big, cx, fy + 80 * big, cx, fy + 90 * big,
                                                       cx, fy + 80 * big, cx + 16 * big, fy + 26 * big), "#8ab86a", "#3a5a2a", 2)


def mushroom(m, r, p, s, o):
    cx = 128
    shadow(m, rx=60)
    m.rect(cx - 26, 140, cx + 26, 222, "#f4ecd8", "#7a6a4a", LINE, radius=14)
    m.path("M %d,150 Q %d,40 %d,150 Z" % (cx - 80, cx, cx + 80), o.get("cap", p.body), p.dark, LINE)
    for _ in range(6):
        m.circle(cx + r.uniform(-50, 50), r.uniform(92, 138), r.uniform(6, 11), "#fff6e8", opacity=0.9)
    eye(m, cx - 12, 176, 7, p)
    eye(m, cx + 12, 176, 7, p)
    m.arc(cx, 190, 8, 20, 160, p.dark, 3)
    for k in range(4):
        m.circle(cx + r.uniform(-70, 70), r.uniform(40, 90), 3, o.get("spore", p.light), opacity=0.7)


def cactus(m, r, p, s, o):
    cx = 128
    shadow(m, rx=56)
    green = "#5a9a4a"
    m.rect(cx - 32, 80, cx + 32, 226, green, "#2f5a27", LINE, radius=30)
    for side, y in ((-1, 140), (1, 120)):
        m.polyline([(cx + side * 30, y + 20), (cx + side * 62, y + 20), (cx + side * 62, y - 20)], "#2f5a27", 26)
        m.polyline([(cx + side * 30, y + 20), (cx + side * 62, y + 20), (cx + side * 62, y - 20)], green, 18)
    for k in range(18):
        x, y = cx + r.uniform(-28, 28), r.uniform(90, 220)
        m.line(x, y, x + r.uniform(-8, 8), y - 8, "#f4f1ea", 2)
    m.circle(cx, 76, 14, "#f48aa8", "#8a2a4a", 2)
    eye(m, cx - 12, 130, 7, p, angry=True)
    eye(m, cx + 12, 130, 7, p, angry=True)
    m.arc(cx, 146, 8, 20, 160, "#2f5a27", 3)


def crab(m, r, p, s, o):
    cx, cy = 128, 168
    shadow(m, rx=90)
    for side in (-1, 1):
        for k in range(3):
            x = cx + side * (30 + k * 16)
            m.polyline([(x, cy + 10), (x + side * 20, cy + 30), (x + side * 24, 228)], p.dark, 6)
    if o.get("shell"):
        # A hermit crab: a spiral shell on its back, claws out in front.
        m.circle(cx - 20, cy - 30, 56, o.get("shellcolor", "#e8c8a0"), "#7a5a3a", LINE)
        for k in range(3):
            m.circle(cx - 20 + k * 6, cy - 30 - k * 4, 40 - k * 12, "none", "#7a5a3a", 3)
        m.ellipse(cx + 30, cy + 6, 36, 24, p.body, p.dark, LINE)
    else:
        m.ellipse(cx, cy, 66, 38, p.body, p.dark, LINE)
        if o.get("helmet"):
            m.path("M %d,%d Q %d,%d %d,%d Z" % (cx - 60, cy - 6, cx, cy - 90, cx + 60, cy - 6), blend(p.body, p.dark, 0.3), p.dark, LINE)
            horn(m, cx, cy - 46, 30, 0, p, p.accent)
    for side in (-1, 1):
        ax = cx + side * 78 + (20 if o.get("shell") else 0)
        m.polyline([(cx + side * 40 + (20 if o.get("shell") else 0), cy - 10), (ax, cy - 40)], p.dark, 10)
        m.circle(ax, cy - 54, 20, p.body, p.dark, LINE)
        m.line(ax - 8, cy - 60, ax + 10, cy - 50, p.dark, 4)
    ex = cx + (30 if o.get("shell") else 0)
    for side in (-1, 1):
        m.line(ex + side * 14, cy - 20, ex + side * 18, cy - 42, p.dark, 4)
        eye(m, ex + side * 18, cy - 46, 7, p)


def shell(m, r, p, s, o):
    cx, cy = 128, 170
    shadow(m, rx=70)
    m.path("M %d,%d Q %d,%d %d,%d Z" % (cx - 70, cy + 30, cx, cy - 110, cx + 70, cy + 30), p.body, p.dark, LINE)
    for k in range(-3, 4):
        m.line(cx, cy + 30, cx + k * 20, cy - 50 + abs(k) * 14, p.dark, 2)
    m.ellipse(cx, cy + 34, 72, 16, p.light, p.dark, 3)
    for k in range(5):
        m.circle(cx - 20 + k * 12 + r.uniform(-4, 4), cy - 90 - k * 14, 6 + k, "#e0f4ff", "#4a7fd9", 2, opacity=0.8)
    eye(m, cx - 16, cy + 6, 7, p)
    eye(m, cx + 16, cy + 6, 7, p)


def jelly(m, r, p, s, o):
    cx, cy = 128, 100
    shadow(m, y=238, rx=40)
    for k in range(6):
        x = cx - 44 + k * 18
        wob = r.uniform(-14, 14)
        m.polyline([(x, cy + 20), (x + wob, cy + 70), (x - wob, cy + 120)], p.dark, 8)
        m.polyline([(x, cy + 20), (x + wob, cy + 70), (x - wob, cy + 120)], p.light, 4)
    m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 60, cy + 24, cx, cy - 90, cx + 60, cy + 24, cx, cy + 44, cx - 60, cy + 24),
           p.body, p.dark, LINE, opacity=0.85)
    m.ellipse(cx - 22, cy - 18, 12, 8, "#ffffff", opacity=0.6)
    eye(m, cx - 14, cy + 4, 7, p)
    eye(m, cx + 14, cy + 4, 7, p)


def oni_god(m, r, p, s, o):
    """雷神 with a ring of drums, 風神 with the wind bag over its shoulders: a 鬼 each,
    large, with its own colours."""
    cx = 128
    skin, skin_dark = o["skin"]
    shadow(m, rx=90)
    if o.get("drums"):
        m.circle(cx, 120, 104, "none", "#c8a040", 8)
        for k in range(8):
            a = math.tau * k / 8 - math.pi / 2
            x, y = cx + math.cos(a) * 104, 120 + math.sin(a) * 104
            m.circle(x, y, 17, "#e8d8b0", "#6a4a1a", 3)
            m.circle(x, y, 8, "none", "#d84a2a", 3)
    if o.get("bag"):
        m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" % (cx - 110, 150, cx - 130, 40, cx - 20, 0, cx, 46,
                                                                 cx + 20, 0, cx + 130, 40, cx + 110, 150), "#e8f4ff", "#4a7fd9", LINE,
               opacity=0.9)
        for k in range(3):
            m.arc(cx - 60 + k * 60, 60, 16, 180, 360, "#4a7fd9", 3)
    for side in (-1, 1):
        m.rect(cx + side * 30 - 15, 186, cx + side * 30 + 15, 226, skin, skin_dark, 3, radius=6)
    m.rect(cx - 50, 188, cx + 50, 210, o.get("cloth", "#e8b040"), skin_dark, 3, radius=4)
    m.ellipse(cx, 160, 60, 44, skin, skin_dark, LINE)
    m.path("M %d,%d Q %d,%d %d,%d" % (cx - 60, 130, cx, 170, cx + 60, 130), "none", o.get("sash", "#f4f0e8"), 10)
    for side in (-1, 1):
        arm = [(cx + side * 54, 140), (cx + side * 86, 116), (cx + side * 96, 84)]
        m.polyline(arm, skin_dark, 24)
        m.polyline(arm, skin, 18)
        m.circle(cx + side * 96, 80, 13, skin, skin_dark, 3)
        if o.get("drums"):
            m.line(cx + side * 96, 80, cx + side * 108, 52, "#6a4a1a", 6)
            m.circle(cx + side * 108, 50, 7, "#e8d8b0", "#6a4a1a", 2)
    hr = 40
    m.circle(cx, 94, hr, skin, skin_dark, LINE)
    hair = o.get("hair", "#2a1a12")
    for k in range(9):
        a = math.pi * (1.05 + k * 0.1)
        m.polygon([(cx + math.cos(a) * hr * 0.8, 94 + math.sin(a) * hr * 0.8), (cx + math.cos(a) * (hr + 26), 94 + math.sin(a) * (hr + 26)),
                   (cx + math.cos(a + 0.16) * hr * 0.8, 94 + math.sin(a + 0.16) * hr * 0.8)], hair, "#000000", 2)
    for side in (-1, 1):
        horn(m, cx + side * 18, 62, 30, side * 0.4, p, "#f2e6c8")
    for side in (-1, 1):
        m.circle(cx + side * 15, 92, 9, "#fff6c0", skin_dark, 2)
        m.circle(cx + side * 15, 92, 4, INK)
        m.line(cx + side * 26, 76, cx + side * 6, 82, hair, 6)
    m.arc(cx, 110, 16, 20, 160, skin_dark, 5)
    for side in (-1, 1):
        m.polygon([(cx + side * 10, 118), (cx + side * 6, 130), (cx + side * 2, 119)], "#ffffff", skin_dark, 1)
    if o.get("drums"):
        for x, y in ((cx - 76, 30), (cx + 80, 200)):
            m.polygon([(x, y), (x + 14, y + 20), (x + 4, y + 20), (x + 14, y + 42), (x - 6, y + 16), (x + 4, y + 16)], "#ffe14a", "#b08a10", 2)


def tanuki_boss(m, r, p, s, o):
    """The prankster grown big in the sub-space: the cast picture of the たぬ天狗, larger,
    in a swirl of sub-space light."""
    for k in range(5, 0, -1):
        m.circle(128, 130, 24 + k * 20, "#b88ee0", opacity=0.12)
    m.lines.append("push graphic-context")
    m.lines.append("affine 0.95,0,0,0.95,37,-58")
    m.lines += cast.tanuteng().lines
    m.lines.append("pop graphic-context")


def world_spirit(m, r, p, s, o):
    """ユグラ: the world tree's own avatar, a tall crowned figure of light rooted in the
    tree, with the four powers it shifts between circling it."""
    cx = 128
    for k in range(7, 0, -1):
        m.circle(cx, 118, 18 + k * 17, "#fff2ad", opacity=0.1)
    # The crown of the world tree behind it, deep green with golden leaves.
    for dx, dy, rad in ((0, 62, 62), (-66, 92, 46), (66, 92, 46), (-40, 40, 42), (42, 40, 42), (-90, 140, 30), (90, 140, 30)):
        m.circle(cx + dx, dy, rad, "#2f6a3a", "#123a1a", 3, opacity=0.9)
    for _ in range(26):
        a = r.uniform(0, math.tau)
        d = r.uniform(30, 110)
        x, y = cx + math.cos(a) * d, 80 + math.sin(a) * d * 0.6
        m.polygon([(x, y - 5), (x + 4, y), (x, y + 5), (x - 4, y)], "#ffe14a", "#b08a10", 1)
    for k in range(16):
        a = math.tau * k / 16
        m.polygon([(cx + math.cos(a - 0.06) * 60, 118 + math.sin(a - 0.06) * 60), (cx + math.cos(a) * 124, 118 + math.sin(a) * 124),
                   (cx + math.cos(a + 0.06) * 60, 118 + math.sin(a + 0.06) * 60)], "#ffffff", opacity=0.35)
    for side in (-1, 1):
        for k in range(3):
            m.polyline([(cx + side * 10, 200), (cx + side * (40 + k * 24), 222 + k * 3), (cx + side * (60 + k * 30), 236)], "#6a4a2a", 8 - k * 2)
    m.path("M %d,210 Q %d,150 %d,96 L %d,96 Q %d,150 %d,210 Z" % (cx - 46, cx - 26, cx - 16, cx + 16, cx + 26, cx + 46),
           "#f4ecd0", "#86680f", LINE)
    for k in range(4):
        m.polyline([(cx - 30 + k * 20, 200), (cx - 18 + k * 12, 150), (cx - 8 + k * 5, 104)], "#e8c547", 2, opacity=0.7)
    for side in (-1, 1):
        wing = [(cx + side * 14, 110), (cx + side * 110, 40), (cx + side * 116, 90), (cx + side * 96, 120), (cx + side * 104, 150),
                (cx + side * 70, 150), (cx + side * 20, 140)]
        m.polygon(wing, "#fffaf0", "#c8a020", 3, opacity=0.9)
        for k in range(3):
            m.line(cx + side * 24, 120, cx + side * (70 + k * 14), 60 + k * 30, "#e8c547", 2)
    m.circle(cx, 78, 24, "#fff8e0", "#86680f", LINE)
    for k in range(7):
        a = math.pi * (1.1 + k * 0.13)
        m.circle(cx + math.cos(a) * 28, 70 + math.sin(a) * 28, 9, "#6ab04c", "#2f5a27", 2)
    m.polygon([(cx - 18, 58), (cx - 14, 36), (cx - 6, 50), (cx, 30), (cx + 6, 50), (cx + 14, 36), (cx + 18, 58)], "#ffe14a", "#b08a10", 2)
    for side in (-1, 1):
        m.ellipse(cx + side * 9, 80, 4, 6, "#9fe0ff", "#1c3670", 1.5)
    m.arc(cx, 88, 6, 20, 160, "#86680f", 2)
    for k, colour in enumerate(("#f26b3a", "#4aa8f0", "#7ad88a", "#c49a3c")):
        a = math.tau * k / 4 + 0.5
        x, y = cx + math.cos(a) * 96, 126 + math.sin(a) * 78
        m.circle(x, y, 15, colour, "#ffffff", 3)
        m.circle(x - 4, y - 4, 4, "#ffffff", opacity=0.8)


def grass_ball(m, r, p, s, o):
    """A ball of grass that rolled itself into a creature."""
    cx, cy = 128, 160
    shadow(m, rx=62)
    m.circle(cx, cy, 62, "#6ab04c", "#2f5a27", LINE)
    for _ in range(40):
        a = r.uniform(0, math.tau)
        d = r.uniform(20, 62)
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        m.line(x, y, x + math.cos(a) * 14, y + math.sin(a) * 14 - 4, r.choice(["#8ad06a", "#4c8a3a", "#a8e080"]), 3)
    eye(m, cx - 18, cy - 6, 9, p)
    eye(m, cx + 18, cy - 6, 9, p)
    m.arc(cx, cy + 12, 10, 20, 160, "#2f5a27", 3)


def acorn(m, r, p, s, o):
    """An acorn in its cap, on little legs, with a twig spear."""
    cx = 128
    shadow(m, rx=50)
    m.line(cx + 56, 226, cx + 64, 60, "#6a4a2a", 6)
    m.polygon([(cx + 56, 66), (cx + 66, 36), (cx + 74, 64)], "#c9ced6", "#4a4f5a", 2)
    for side in (-1, 1):
        m.rect(cx + side * 18 - 7, 196, cx + side * 18 + 7, 226, "#6a4a2a", "#3a2410", 2, radius=4)
    m.ellipse(cx, 152, 50, 62, "#b0783a", "#4a2e12", LINE)
    m.ellipse(cx - 18, 140, 10, 20, "#d8a060", opacity=0.6)
    m.path("M %d,%d Q %d,%d %d,%d Z" % (cx - 56, 118, cx, 40, cx + 56, 118), "#8a6a3a", "#3a2410", LINE)
    for k in range(6):
        m.line(cx - 44 + k * 17, 112, cx - 36 + k * 15, 80, "#3a2410", 2)
    m.line(cx, 58, cx + 6, 40, "#3a2410", 5)
    eye(m, cx - 14, 146, 7, p, angry=True)
    eye(m, cx + 14, 146, 7, p, angry=True)
    m.arc(cx, 166, 8, 20, 160, "#4a2e12", 3)
    m.polyline([(cx + 40, 160), (cx + 60, 150)], "#b0783a", 10)


def pot(m, r, p, s, o):
    """A living jar: a lid that lifts, two eyes glinting inside."""
    cx = 128
    shadow(m, rx=56)
    m.path("M %d,%d C %d,%d %d,%d %d,%d L %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx - 30, 90, cx - 90, 120, cx - 70, 226, cx - 20, 226, cx + 20, 226, cx + 70, 226, cx + 90, 120, cx + 30, 90),
           "#b07a4a", "#4a2e12", LINE)
    for y in (130, 170, 200):
        m.line(cx - 58, y, cx + 58, y, "#4a2e12", 3, opacity=0.6)
    m.ellipse(cx, 90, 34, 10, "#1b1b22", "#4a2e12", 3)
    m.ellipse(cx + 6, 62, 40, 12, "#c89a6a", "#4a2e12", 3)
    m.circle(cx + 6, 50, 8, "#c89a6a", "#4a2e12", 2)
    m.circle(cx - 10, 88, 4, p.accent)
    m.circle(cx + 10, 88, 4, p.accent)
    for side in (-1, 1):
        m.arc(cx + side * 66, 130, 16, 90 - side * 90, 270 - side * 90, "#4a2e12", 8)


def vine(m, r, p, s, o):
    """A vine coiled round a stump, its tip raised like a head."""
    cx = 128
    shadow(m, rx=56)
    m.rect(cx - 30, 120, cx + 30, 226, "#8a6a48", "#3e2a18", LINE, radius=6)
    m.ellipse(cx, 120, 30, 9, "#c8a878", "#3e2a18", 3)
    green, dark = "#4c9a3a", "#1f4a1a"
    for k in range(4):
        y = 212 - k * 26
        m.path("M %d,%d Q %d,%d %d,%d" % (cx - 40, y, cx, y + 18, cx + 40, y - 10), "none", dark, 12)
        m.path("M %d,%d Q %d,%d %d,%d" % (cx - 40, y, cx, y + 18, cx + 40, y - 10), "none", green, 7)
        m.polygon([(cx + 40, y - 10), (cx + 58, y - 22), (cx + 50, y - 2)], "#7ac05a", dark, 2)
    m.polyline([(cx - 40, 134), (cx - 54, 100), (cx - 30, 70)], dark, 12)
    m.polyline([(cx - 40, 134), (cx - 54, 100), (cx - 30, 70)], green, 7)
    m.ellipse(cx - 24, 62, 22, 15, green, dark, 3)
    eye(m, cx - 30, 58, 5, p, angry=True)
    eye(m, cx - 16, 58, 5, p, angry=True)
    m.polyline([(cx - 6, 66), (cx + 10, 60), (cx + 18, 48)], dark, 3)


def moss(m, r, p, s, o):
    """A glowing cushion of moss on a stone, lit from within."""
    cx = 128
    for k in range(4, 0, -1):
        m.circle(cx, 170, 30 + k * 18, "#d8ff8a", opacity=0.12)
    shadow(m, rx=70)
    m.ellipse(cx, 206, 76, 26, "#7a7a86", "#3a3a44", LINE)
    m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 70, 200, cx - 60, 110, cx, 112, cx + 60, 110, cx + 70, 200),
           "#6ab04c", "#2f5a27", LINE)
    for _ in range(40):
        x, y = cx + r.uniform(-60, 60), r.uniform(120, 196)
        m.circle(x, y, r.uniform(2, 5), r.choice(["#a8e070", "#d8ff8a", "#4c8a3a"]), opacity=0.9)
    for _ in range(7):
        x, y = cx + r.uniform(-50, 50), r.uniform(126, 150)
        m.line(x, y, x, y - 16, "#2f5a27", 2)
        m.circle(x, y - 18, 4, "#f0ffa0", "#8ab030", 1.5)
    eye(m, cx - 16, 166, 7, p)
    eye(m, cx + 16, 166, 7, p)
    m.arc(cx, 180, 8, 20, 160, "#2f5a27", 3)


def skeleton(m, r, p, s, o):
    """A rattling skeleton: skull, ribs, bony limbs."""
    cx = 128
    bone, dark = "#ece6d8", "#5a5448"
    shadow(m, rx=50)
    for side in (-1, 1):
        m.polyline([(cx + side * 12, 176), (cx + side * 20, 200), (cx + side * 16, 226)], dark, 9)
        m.polyline([(cx + side * 12, 176), (cx + side * 20, 200), (cx + side * 16, 226)], bone, 5)
        m.ellipse(cx + side * 20, 228, 12, 5, bone, dark, 2)
        m.polyline([(cx + side * 26, 104), (cx + side * 48, 138), (cx + side * 40, 170)], dark, 9)
        m.polyline([(cx + side * 26, 104), (cx + side * 48, 138), (cx + side * 40, 170)], bone, 5)
        m.circle(cx + side * 40, 172, 7, bone, dark, 2)
    m.line(cx, 96, cx, 172, dark, 9)
    m.line(cx, 96, cx, 172, bone, 5)
    for k in range(4):
        y = 108 + k * 14
        w = 30 - k * 4
        m.arc(cx, y - 20, w, 30, 150, dark, 7)
        m.arc(cx, y - 20, w, 30, 150, bone, 4)
    m.ellipse(cx, 174, 24, 9, bone, dark, 3)
    m.circle(cx, 66, 30, bone, dark, LINE)
    m.rect(cx - 16, 82, cx + 16, 100, bone, dark, 3, radius=4)
    for side in (-1, 1):
        m.ellipse(cx + side * 12, 64, 9, 10, "#1b1b22")
        m.circle(cx + side * 12, 64, 3, "#e84a4a")
    m.polygon([(cx - 4, 80), (cx, 72), (cx + 4, 80)], "#1b1b22")
    for x in range(cx - 12, cx + 13, 6):
        m.line(x, 88, x, 98, dark, 2)


def colours(body, dark, light, accent):
    return Palette(body, dark, light, accent)


WHITE = colours("#eef2f6", "#4a5a70", "#ffffff", "#a3c7f7")
BROWN = colours("#8a5a34", "#3d2410", "#c89a6a", "#f0d0a0")
BLACK = colours("#3a3a48", "#141418", "#6a6a7a", "#f2b134")

# Name -> (plan, parts, own colours or None for the element's). Bosses are marked big.
SPECIES = {
    "ハネウサ": (quadruped, {"ears": "long", "earwings": True, "tail": "none", "angry": False, "snout": "short", "innerear": "#f4b8c8"}, None),
    "ツチモグ": (quadruped, {"ears": "none", "snout": "long", "nose": "#f48aa8", "claws": True, "tail": "none", "blind": True, "long": 0.9}, BROWN),
    "トゲヤマネ": (quadruped, {"ears": "round", "spikes": True, "tail": "bushy", "whiskers": True}, None),
    "イワトカゲ": (quadruped, {"ears": "none", "low": True, "tail": "long", "snout": "long", "long": 1.2, "spikes": True}, None),
    "ミイラネコ": (quadruped, {"ears": "pointed", "whiskers": True, "bandage": True, "tail": "thin"}, None),
    "シロオオカミ": (quadruped, {"ears": "pointed", "snout": "long", "tail": "bushy", "teeth": True}, WHITE),
    "コオリウサギ": (quadruped, {"ears": "long", "tail": "none", "angry": False, "innerear": "#a3c7f7"}, WHITE),
    "コダマリス": (quadruped, {"ears": "pointed", "tail": "bushy", "angry": False, "long": 0.8, "tailcolor": "#c89a6a"}, None),
    "キマイラ": (quadruped, {"ears": "pointed", "mane": True, "horns": 2, "wings": True, "tail": "thin", "teeth": True, "head": 1.15}, None),
    "ベヒーモス": (quadruped, {"ears": "none", "horns": 2, "spikes": True, "snout": "long", "teeth": True, "head": 1.25, "long": 1.1,
                          "horncolor": "#f2e6c8", "spikecolor": "#8a5a2b"}, colours("#7a5a3a", "#2e1c0c", "#a88a60", "#e8b040")),
    "オニワニ": (quadruped, {"ears": "none", "low": True, "snout": "long", "teeth": True, "tail": "long", "long": 1.25, "horns": 2}, None),
    "ギュスターヴ": (quadruped, {"ears": "none", "low": True, "snout": "long", "teeth": True, "tail": "long", "long": 1.2, "head": 1.15,
                            "spikes": True}, colours("#4a6a5a", "#1a2a22", "#8aa890", "#e8c547")),
    "ヒノコザル": (humanoid, {"tail": "fire", "ears": "round", "face": "#f2c8a0", "angry": True}, None),
    "カッパ": (humanoid, {"plate": True, "beak": True, "shell": True, "big": 1.2},
            colours("#5aa86a", "#1f4a2a", "#b8e0a8", "#e8c547")),
    "ユキオトコ": (humanoid, {"fur": True, "big": 1.2, "face": "#c8d4e0", "angry": True}, WHITE),
    "カエルオウ": (humanoid, {"frog": True, "crown": True, "belly": "#f0f0c0"}, None),
    "モリフクロ": (bird, {"owl": True, "tufts": True}, BROWN),
    "カゼガラス": (bird, {"hook": True, "beak": "#3a3a48", "angry": True}, BLACK),
    "ウミネコン": (bird, {"tufts": True, "breast": "#ffffff", "beak": "#f2d040"}, WHITE),
    "コウモリン": (bird, {"bat": True, "angry": True}, None),
    "グリフォン": (bird, {"hook": True, "crest": True, "lion": True, "angry": True}, None),
    "フブキドリ": (bird, {"crest": True}, WHITE),
    "ハザマ鳥": (bird, {"crest": True, "angry": True}, colours("#6a4a9a", "#2a1a4a", "#b8a0e0", "#f2b134")),
    "トリーン": (tree, {"angry": False, "big": 0.85, "leaf": "#7cc06a"}, None),
    "トレント": (tree, {"big": 1.25, "beard": True, "fruit": "#d84a2a", "leaf": "#3f7a4a", "bark": ("#6a4a30", "#2e1c0c")}, None),
    "キノコロ": (mushroom, {"cap": "#c0503a"}, None),
    "クサダマ": (grass_ball, {}, None),
    "ドングリ兵": (acorn, {}, None),
    "ツボツボ": (pot, {}, None),
    "ツタマキ": (vine, {}, None),
    "ヒカリゴケ": (moss, {}, None),
    "ホネホネ": (skeleton, {}, None),
    "トゲサボ": (cactus, {}, None),
    "カニカブト": (crab, {"helmet": True}, None),
    "ヤドカリ兵": (crab, {"shell": True}, None),
    "シオフキ": (shell, {}, None),
    "クラゲリ": (jelly, {}, None),
    "雷神": (oni_god, {"skin": ("#e8c040", "#6a4a10"), "drums": True, "cloth": "#d84a2a", "hair": "#2a1a12"}, None),
    "風神": (oni_god, {"skin": ("#5aa86a", "#1f4a2a"), "bag": True, "cloth": "#4a7fd9", "hair": "#f4f0e8"}, None),
    "スーパーたぬ天狗": (tanuki_boss, {}, None),
    "ユグラ": (world_spirit, {}, None),
}


# Monsters of a shared plan whose element colours would make them twins.
OWN_COLOURS = {
    "ユガミ": colours("#c86aa8", "#4a1a3a", "#f0b8e0", "#9fe0ff"),
    "ウツロ": colours("#2a3458", "#0c1020", "#6a7aa8", "#f2b134"),
    "カゲボウシ": colours("#34303c", "#0c0a10", "#5a5468", "#e84a4a"),
    "ノロイ人形": colours("#a8708a", "#3a1a2a", "#e0b8c8", "#e84a4a"),
    "ドクヌマ草": colours("#8a4a9a", "#2a0e3a", "#c8a0e0", "#a0e04a"),
}

# Shared-plan features a name asks for (the plan's variant bits): the one-eyed statue's
# single glowing eye.
VARIANTS = {"ヒトツメ像": 5}

# Bosses drawn with a shared plan get their own colours and a larger body.
BOSS_LOOKS = {
    "グリフォン": colours("#c49a3c", "#4a3010", "#f0d890", "#ffffff"),
    "ワーム": colours("#d0a060", "#5a3a10", "#f0d8a0", "#8a5a2b"),
    "ビッグワーム": colours("#8a5a6a", "#3a1a2a", "#c8a0a8", "#f2b134"),
    "リッチ": colours("#6a4a9a", "#22143a", "#b8a0e0", "#9fe0ff"),
    "フラウ": colours("#bfe0f4", "#2a4a70", "#ffffff", "#e8c8ff"),
    "オロチ": colours("#2a7a7a", "#0e2a2a", "#8ad0c8", "#e84a4a"),
    "ガブ": colours("#c02a3a", "#4a0a14", "#f4a0a0", "#ffd166"),
}
BOSSES = set(BOSS_LOOKS) | {"トリーン", "トレント", "キマイラ", "カッパ", "ギュスターヴ", "ベヒーモス", "雷神", "風神", "スーパーたぬ天狗",
                            "ユグラ", "ぷにまる"}


def species(name):
    return SPECIES.get(name)
