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
    if snout == "trunk":
        trunk = [(hx + hr * 0.8, hy + hr * 0.1), (hx + hr * 1.5, hy + hr * 0.3), (hx + hr * 1.7, hy + hr * 1.0)]
        m.polyline(trunk, p.dark, 16)
        m.polyline(trunk, p.body, 10)
    elif snout == "long":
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
    if o.get("goat"):
        # The chimera's second head, a goat's, on a neck out of its back.
        gx, gy = bx - rx * 0.15, by - ry - 34
        m.polyline([(bx + rx * 0.1, by - ry * 0.6), (gx + 4, gy + 18), (gx, gy)], p.dark, 26)
        m.polyline([(bx + rx * 0.1, by - ry * 0.6), (gx + 4, gy + 18), (gx, gy)], "#d8d0b8", 20)
        for side in (-1, 1):
            m.path("M %d,%d Q %d,%d %d,%d" % (gx + side * 8, gy - 12, gx + side * 34, gy - 40, gx + side * 30, gy - 6),
                   "none", "#6a5a40", 7)
        m.ellipse(gx, gy, 18, 16, "#d8d0b8", "#5a5040", 3)
        m.ellipse(gx + 14, gy + 8, 11, 8, "#d8d0b8", "#5a5040", 2)
        m.polygon([(gx + 4, gy + 14), (gx + 10, gy + 36), (gx + 16, gy + 14)], "#f4f1ea", "#5a5040", 1.5)
        eye(m, gx + 4, gy - 4, 5, p, angry=True)
    if o.get("snaketail"):
        # The third head: a snake at the end of its tail.
        sx, sy = bx - rx - 34, by - 50
        # It turns back towards the front, so it stays inside the picture.
        m.ellipse(sx + 10, sy - 12, 16, 11, "#5a9a4a", "#1f4a1a", 3)
        m.polyline([(sx + 25, sy - 10), (sx + 36, sy - 12), (sx + 42, sy - 18)], "#c0304a", 3)
        m.circle(sx + 14, sy - 16, 3.5, "#f2d040", "#1f4a1a", 1)
    if o.get("starbelly"):
        # The star eater's belly shines with the stars it swallowed.
        m.ellipse(bx, by + ry * 0.2, rx * 0.7, ry * 0.6, "#fff2ad", p.dark, 2, opacity=0.85)
        for _ in range(6):
            x, y = bx + r.uniform(-rx * 0.5, rx * 0.5), by + ry * 0.2 + r.uniform(-ry * 0.4, ry * 0.4)
            m.polygon([(x, y - 6), (x + 2, y - 2), (x + 6, y), (x + 2, y + 2), (x, y + 6), (x - 2, y + 2), (x - 6, y), (x - 2, y - 2)],
                      "#ffffff", "#e8b040", 1)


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
    if o.get("rift"):
        # The bird of the rift between worlds: a second, lower pair of wings and tail ribbons
        # that trail off into nowhere.
        for side in (-1, 1):
            m.polygon([(cx + side * rx * 0.5, cy + ry * 0.2), (cx + side * span * 0.9, cy + ry * 0.9),
                       (cx + side * span * 0.55, cy + ry * 0.8), (cx + side * span * 0.6, cy + ry * 1.2),
                       (cx + side * rx * 0.4, cy + ry * 0.6)], blend(wing, p.light, 0.3), p.dark, 3)
            ribbon = [(cx + side * 6, cy + ry * 0.8), (cx + side * 40, 214), (cx + side * 20, 236), (cx + side * 70, 250)]
            m.polyline(ribbon, p.dark, 9)
            m.polyline(ribbon, p.accent, 5)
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
    if o.get("sapling"):
        # A young tree: a few leafy tufts, not yet a crown.
        crown = [(0, -30, 30), (-34, -4, 18), (34, -8, 18)]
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


# Bosses drawn with bodies of their own: each reads as its name at a glance and shares
# its outline with no other monster.
def griffin(m, r, p, s, o):
    """An eagle's head, wings and talons on a lion's body, standing, wings raised."""
    bx, by = 108, 158
    lion, lion_dark = "#c49a3c", "#624816"
    shadow(m, 118, rx=96)
    tail = [(bx - 56, by - 4), (bx - 86, by - 10), (bx - 96, by - 46)]
    m.polyline(tail, lion_dark, 12)
    m.polyline(tail, lion, 7)
    m.ellipse(bx - 96, by - 52, 9, 12, "#8a6a2a", lion_dark, 2)
    for side in (-1, 1):
        tip = bx + side * 10
        wing = [(bx - 10, by - 30), (tip - 70, 26), (tip - 40, 40), (tip - 10, 18), (tip + 10, 44), (tip + 40, 30), (bx + 40, by - 24)]
        # The far wing spreads back, the near one forward, so both show.
        shift = (30, 8) if side > 0 else (-34, -4)
        wing = [wing[0]] + [(x + shift[0], y + shift[1]) for x, y in wing[1:-1]] + [wing[-1]]
        m.polygon(wing, blend(p.body, p.dark, 0.1 + 0.15 * (side > 0)), p.dark, LINE)
        for k in range(3):
            x0, y0 = wing[0]
            x1, y1 = wing[1 + k * 2]
            m.line(x0 + 10, y0, (x0 + x1) / 2, (y0 + y1) / 2, p.dark, 2, opacity=0.6)
    for lx in (bx - 40, bx - 18):
        m.rect(lx - 11, by + 10, lx + 11, 226, blend(lion, lion_dark, 0.2), lion_dark, 3, radius=6)
    m.ellipse(bx, by, 66, 38, lion, lion_dark, LINE)
    for lx in (bx + 30, bx + 52):
        m.rect(lx - 9, by + 10, lx + 9, 218, "#f2b134", "#86680f", 3, radius=4)
        for k in (-7, 0, 7):
            m.polygon([(lx + k - 3, 216), (lx + k + 2, 232), (lx + k + 4, 216)], INK)
    m.polygon([(bx + 30, by - 30), (bx + 70, by - 80), (bx + 92, by - 60), (bx + 66, by + 10)], p.body, p.dark, LINE)
    for k in range(4):
        y = by - 40 + k * 12
        m.polygon([(bx + 50 + k * 4, y), (bx + 62 + k * 4, y + 10), (bx + 70 + k * 4, y - 2)], p.light, p.dark, 1.5)
    hx, hy = 184, 84
    m.circle(hx, hy, 28, "#ffffff", p.dark, LINE)
    m.polygon([(hx - 20, hy - 24), (hx - 30, hy - 46), (hx - 6, hy - 28)], "#ffffff", p.dark, 3)
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d Z" % (hx + 18, hy - 10, hx + 54, hy - 6, hx + 44, hy + 26, hx + 20, hy + 10),
           "#f2b134", "#86680f", 3)
    eye(m, hx + 4, hy - 8, 8, p, angry=True)


def sandworm(m, r, p, s, o):
    """ワーム: a ringed worm reared up out of a sand mound, its round mouth ringed with teeth."""
    cx = 128
    shadow(m, rx=96)
    for k in range(6):
        a = r.uniform(0, math.pi)
        m.circle(cx + math.cos(a) * 96, 214 - math.sin(a) * 16, r.uniform(4, 8), "#e0c890", "#8a6a30", 1.5)
    pts = [(cx - 20 + 30 * math.sin(t / 9 * math.pi * 1.2), 220 - t * 18) for t in range(10)]
    for i, (x, y) in enumerate(pts):
        rad = 34 - i * 0.6
        m.circle(x, y, rad, p.body if i % 2 else blend(p.body, p.dark, 0.2), p.dark, 3)
    hx, hy = pts[-1]
    m.ellipse(hx, hy - 10, 42, 30, p.body, p.dark, LINE)
    m.ellipse(hx, hy - 14, 30, 20, "#5a1a1a", p.dark, 3)
    for k in range(12):
        a = math.tau * k / 12
        x, y = hx + math.cos(a) * 28, hy - 14 + math.sin(a) * 18
        m.polygon([(x - 4, y), (hx + math.cos(a) * 16, hy - 14 + math.sin(a) * 10), (x + 4, y)], "#fff6e0", p.dark, 1)
    m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 100, 232, cx - 40, 186, cx, 200, cx + 40, 186, cx + 100, 232),
           "#e0c890", "#8a6a30", LINE)


def great_worm(m, r, p, s, o):
    """ビッグワーム: seen head on, a gaping maw rising out of a whirl of sand, rows of teeth
    going down its throat, feelers round the rim and young worms at its side."""
    cx, cy = 128, 104
    shadow(m, rx=110)
    m.ellipse(cx, 214, 118, 26, "#e0c890", "#8a6a30", LINE)
    for k in range(3):
        m.ellipse(cx, 214, 100 - k * 28, 20 - k * 5, "none", "#b0904a", 3)
    m.path("M %d,%d L %d,%d Q %d,%d %d,%d L %d,%d Z" % (cx - 60, 214, cx - 84, cy, cx, cy - 110, cx + 84, cy, cx + 60, 214),
           p.body, p.dark, LINE)
    for k in range(4):
        y = 200 - k * 22
        m.arc(cx, y - 40, 60 + k * 4, 60, 120, p.dark, 3)
    m.circle(cx, cy, 78, p.body, p.dark, LINE)
    for ring, (rad, colour) in enumerate(((66, "#4a1018"), (48, "#2a0810"), (30, "#12040a"))):
        m.circle(cx, cy, rad, colour, p.dark, 2)
        teeth = 14 - ring * 3
        for k in range(teeth):
            a = math.tau * (k + ring * 0.5) / teeth
            x, y = cx + math.cos(a) * rad, cy + math.sin(a) * rad
            m.polygon([(x + math.cos(a + 1.57) * 5, y + math.sin(a + 1.57) * 5),
                       (cx + math.cos(a) * (rad - 14), cy + math.sin(a) * (rad - 14)),
                       (x - math.cos(a + 1.57) * 5, y - math.sin(a + 1.57) * 5)], "#fff6e0", p.dark, 1)
    for k in range(7):
        a = math.pi * (1.05 + k * 0.15)
        x, y = cx + math.cos(a) * 78, cy + math.sin(a) * 78
        m.polyline([(x, y), (x + math.cos(a) * 22, y + math.sin(a) * 22 - 6), (x + math.cos(a) * 30 + 6, y + math.sin(a) * 30 - 14)],
                   p.dark, 5)
    for x in (cx - 104, cx + 104):
        m.path("M %d,218 Q %d,170 %d,160" % (x, x + (12 if x < cx else -12), x), "none", p.dark, 14)
        m.path("M %d,218 Q %d,170 %d,160" % (x, x + (12 if x < cx else -12), x), "none", p.light, 9)
        m.circle(x, 158, 6, "#4a1018", p.dark, 2)


def great_croc(m, r, p, s, o):
    """ギュスターヴ: the great crocodile reared out of the water head on, jaws wide open."""
    cx = 128
    shadow(m, rx=100)
    m.ellipse(cx, 214, 120, 24, "#3a7ab0", "#1a3a60", 3)
    for k in range(3):
        m.ellipse(cx, 214, 90 - k * 24, 16 - k * 4, "none", "#8ac0e8", 2)
    m.polygon([(cx - 70, 214), (cx - 52, 120), (cx + 52, 120), (cx + 70, 214)], p.body, p.dark, LINE)
    m.polygon([(cx - 40, 214), (cx - 30, 140), (cx + 30, 140), (cx + 40, 214)], p.light, p.dark, 2)
    for k in range(4):
        m.line(cx - 32 + k * 2, 156 + k * 14, cx + 32 - k * 2, 156 + k * 14, p.dark, 2)
    # Lower jaw forward and down, upper jaw up: the mouth a red cave of teeth.
    m.polygon([(cx - 56, 130), (cx - 40, 190), (cx + 40, 190), (cx + 56, 130)], p.body, p.dark, LINE)
    m.polygon([(cx - 46, 132), (cx - 34, 178), (cx + 34, 178), (cx + 46, 132)], "#a02a34", p.dark, 3)
    m.polygon([(cx - 60, 132), (cx - 44, 30), (cx + 44, 30), (cx + 60, 132)], p.body, p.dark, LINE)
    m.polygon([(cx - 48, 128), (cx - 36, 46), (cx + 36, 46), (cx + 48, 128)], "#c04050", p.dark, 3)
    m.ellipse(cx, 118, 22, 12, "#f48a9a", opacity=0.8)
    for k in range(7):
        y = 50 + k * 11
        for side in (-1, 1):
            x = cx + side * (36 + k * 1.6)
            m.polygon([(x, y), (x - side * 12, y + 5), (x, y + 9)], "#fff6e0", p.dark, 1)
    for k in range(5):
        x = cx - 30 + k * 15
        m.polygon([(x - 5, 176), (x, 160), (x + 5, 176)], "#fff6e0", p.dark, 1)
    for k in range(6):
        m.polygon([(cx - 40 + k * 16, 32), (cx - 34 + k * 16, 18), (cx - 28 + k * 16, 32)], p.dark)
    for side in (-1, 1):
        m.ellipse(cx + side * 44, 34, 16, 13, p.body, p.dark, 3)
        m.ellipse(cx + side * 44, 32, 8, 8, p.accent, p.dark, 2)
        m.ellipse(cx + side * 44, 32, 2.5, 7, INK)
        m.circle(cx + side * 14, 26, 3, INK)
    for side in (-1, 1):
        m.polyline([(cx + side * 66, 200), (cx + side * 96, 176), (cx + side * 104, 196)], p.dark, 16)
        m.polyline([(cx + side * 66, 200), (cx + side * 96, 176), (cx + side * 104, 196)], p.body, 10)
        for k in (-6, 0, 6):
            m.polygon([(cx + side * 104 + k - 3, 194), (cx + side * 104 + k, 206), (cx + side * 104 + k + 3, 194)], "#f4f1ea", p.dark, 1)


def lich(m, r, p, s, o):
    """リッチ: the undying sorcerer, a horned skull under a hood, a dark robe, bony hands and
    a staff with a glowing orb; its horns are dor's."""
    cx = 128
    shadow(m, rx=70)
    m.line(cx + 70, 228, cx + 78, 44, "#4a3a2a", 7)
    for k in range(3, 0, -1):
        m.circle(cx + 78, 36, 10 + k * 6, p.accent, opacity=0.2)
    m.circle(cx + 78, 36, 12, p.accent, p.dark, 2)
    m.circle(cx + 74, 32, 4, "#ffffff")
    m.path("M %d,230 L %d,230 L %d,96 Q %d,60 %d,96 Z" % (cx - 76, cx + 76, cx + 40, cx, cx - 40), p.body, p.dark, LINE)
    for k in range(5):
        x = cx - 60 + k * 30
        m.polygon([(x - 10, 230), (x, 214), (x + 10, 230)], blend(p.body, p.dark, 0.4))
    m.path("M %d,%d Q %d,%d %d,%d" % (cx - 36, 110, cx, 170, cx + 36, 110), "none", p.accent, 4, opacity=0.8)
    for side in (-1, 1):
        sleeve = [(cx + side * 34, 112), (cx + side * 64, 150), (cx + side * 72, 172)]
        m.polyline(sleeve, p.dark, 26)
        m.polyline(sleeve, p.body, 20)
    bone, bone_dark = "#ece6d8", "#5a5448"
    for k in range(4):
        m.line(cx + 64 + k * 4, 170, cx + 68 + k * 3, 184, bone_dark, 5)
        m.line(cx + 64 + k * 4, 170, cx + 68 + k * 3, 184, bone, 3)
    m.circle(cx - 72, 174, 16, p.accent, opacity=0.35)
    for k in range(4):
        m.line(cx - 80 + k * 5, 170, cx - 84 + k * 5, 186, bone_dark, 5)
        m.line(cx - 80 + k * 5, 170, cx - 84 + k * 5, 186, bone, 3)
    for side in (-1, 1):
        horn(m, cx + side * 20, 58, 34, side * 0.7, p, "#f2e6c8")
    m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 46, 118, cx - 46, 30, cx, 30, cx + 46, 30, cx + 46, 118),
           blend(p.body, p.dark, 0.35), p.dark, LINE)
    m.circle(cx, 80, 26, bone, bone_dark, 3)
    m.rect(cx - 14, 94, cx + 14, 110, bone, bone_dark, 2, radius=4)
    for side in (-1, 1):
        m.ellipse(cx + side * 10, 78, 8, 9, INK)
        m.circle(cx + side * 10, 79, 3.5, p.accent)
    m.polygon([(cx - 3, 92), (cx, 86), (cx + 3, 92)], INK)
    for x in range(cx - 10, cx + 11, 5):
        m.line(x, 100, x, 109, bone_dark, 1.5)


def ice_lady(m, r, p, s, o):
    """フラウ: the ice lady of the snow peak, in a bell gown and a long cape she is proud of,
    with an ice tiara and snow around her."""
    cx = 128
    shadow(m, rx=74)
    cape = o.get("cape", "#7a5ac8")
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d Q %d,%d %d,%d Z" % (cx - 30, 100, cx - 110, 170, cx - 100, 232, cx + 100, 232,
                                                           cx + 110, 170, cx + 30, 100), cape, blend(cape, "#000000", 0.5), LINE)
    for k in range(6):
        x = cx - 90 + k * 36
        m.line(cx, 110, x, 228, blend(cape, "#ffffff", 0.3), 2, opacity=0.6)
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d Q %d,%d %d,%d Z" % (cx - 18, 124, cx - 60, 180, cx - 70, 230, cx + 70, 230,
                                                           cx + 60, 180, cx + 18, 124), p.body, p.dark, LINE)
    for k in range(5):
        m.arc(cx, 150, 30 + k * 16, 60, 120, p.dark, 2, opacity=0.5)
    m.ellipse(cx, 230, 70, 8, p.light, p.dark, 2)
    hair = "#d8ecff"
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d Q %d,%d %d,%d Z" % (cx - 28, 70, cx - 44, 120, cx - 30, 126, cx + 30, 126,
                                                           cx + 44, 120, cx + 28, 70), hair, "#6a8ab0", 3)
    m.path("M %d,%d L %d,%d L %d,%d L %d,%d Z" % (cx - 20, 100, cx + 20, 100, cx + 14, 132, cx - 14, 132), p.light, p.dark, 3)
    skin = "#f4f6ff"
    for side in (-1, 1):
        arm = [(cx + side * 18, 106), (cx + side * 34, 138), (cx + side * 16, 150)]
        m.polyline(arm, p.dark, 10)
        m.polyline(arm, skin, 6)
    m.rect(cx - 6, 86, cx + 6, 102, skin, p.dark, 2)
    m.circle(cx, 70, 22, skin, p.dark, 3)
    m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 24, 70, cx - 20, 40, cx, 44, cx + 20, 40, cx + 24, 70), hair, "#6a8ab0", 2)
    for side in (-1, 1):
        m.arc(cx + side * 8, 72, 4, 200, 340, INK, 2)
        m.line(cx + side * 8 - 4, 71, cx + side * 8 - side * 7, 67, INK, 1.5)
    m.arc(cx, 80, 4, 20, 160, "#c04a6a", 2)
    m.polygon([(cx - 20, 50), (cx - 14, 26), (cx - 7, 44), (cx, 16), (cx + 7, 44), (cx + 14, 26), (cx + 20, 50)],
              "#e0f4ff", "#4a7fd9", 2)
    for _ in range(12):
        x, y = r.uniform(20, 236), r.uniform(16, 200)
        if abs(x - cx) < 70 and y > 40:
            continue
        for a in (0, 60, 120):
            t = math.radians(a)
            m.line(x - math.cos(t) * 6, y - math.sin(t) * 6, x + math.cos(t) * 6, y + math.sin(t) * 6, "#ffffff", 2)


def hydra(m, r, p, s, o):
    """オロチ: eight heads on eight necks out of one coiled body."""
    cx = 128
    shadow(m, rx=104)
    heads = []
    for k in range(8):
        a = math.pi * (1.08 + k * 0.12)
        reach = 92 + (k % 2) * 18
        heads.append((cx + math.cos(a) * reach, 176 + math.sin(a) * reach * 1.15, a))
    for hx, hy, a in heads:
        neck = [(cx + math.cos(a) * 20, 190), (cx + (hx - cx) * 0.4, (190 + hy) / 2 + 10), (hx, hy)]
        m.polyline(neck, p.dark, 20)
        m.polyline(neck, p.body, 14)
    m.ellipse(cx, 206, 92, 28, p.body, p.dark, LINE)
    for k in range(5):
        m.arc(cx, 206, 60 - k * 10, 200, 340, p.dark, 2, opacity=0.6)
    m.ellipse(cx, 214, 64, 12, p.light, opacity=0.5)
    for hx, hy, a in heads:
        look = 1 if hx >= cx else -1
        m.ellipse(hx + look * 6, hy, 16, 11, p.body, p.dark, 3)
        m.polygon([(hx + look * 14, hy + 4), (hx + look * 24, hy + 6), (hx + look * 14, hy + 8)], "#ffffff", p.dark, 1)
        m.circle(hx + look * 4, hy - 4, 3.5, p.accent, p.dark, 1)
        m.polyline([(hx + look * 22, hy + 2), (hx + look * 30, hy), (hx + look * 34, hy - 4)], "#c0304a", 2)


def great_dragon(m, r, p, s, o):
    """ガブ: the lord of the dragons' nest, rearing head on with its wings spread across the
    sky, horned, its mouth open over the little ones it eats."""
    cx = 128
    shadow(m, rx=100)
    for side in (-1, 1):
        wing = [(cx + side * 24, 110), (cx + side * 120, 20), (cx + side * 124, 60), (cx + side * 110, 80), (cx + side * 124, 110),
                (cx + side * 100, 120), (cx + side * 112, 156), (cx + side * 40, 150)]
        m.polygon(wing, blend(p.body, p.dark, 0.35), p.dark, LINE)
        for k in (1, 3, 5):
            m.line(cx + side * 24, 112, wing[k][0], wing[k][1], p.dark, 3)
    tail = [(cx + 30, 210), (cx + 86, 222), (cx + 110, 196)]
    m.polyline(tail, p.dark, 18)
    m.polyline(tail, p.body, 12)
    m.polygon([(cx + 104, 192), (cx + 124, 176), (cx + 116, 202)], p.accent, p.dark, 2)
    for side in (-1, 1):
        m.ellipse(cx + side * 40, 210, 24, 20, p.body, p.dark, LINE)
        for k in (-10, 0, 10):
            m.polygon([(cx + side * 40 + k - 3, 224), (cx + side * 40 + k, 234), (cx + side * 40 + k + 3, 224)], "#f4f1ea", p.dark, 1)
    m.ellipse(cx, 168, 50, 56, p.body, p.dark, LINE)
    for k in range(5):
        m.rect(cx - 26 + k * 2, 130 + k * 16, cx + 26 - k * 2, 142 + k * 16, p.light, p.dark, 2, radius=5)
    for side in (-1, 1):
        arm = [(cx + side * 40, 140), (cx + side * 62, 160), (cx + side * 50, 178)]
        m.polyline(arm, p.dark, 16)
        m.polyline(arm, p.body, 10)
    m.polygon([(cx - 24, 120), (cx - 18, 80), (cx + 18, 80), (cx + 24, 120)], p.body, p.dark, LINE)
    for side in (-1, 1):
        horn(m, cx + side * 20, 52, 40, side * 0.9, p, "#f2e6c8")
        horn(m, cx + side * 30, 62, 26, side * 1.3, p, "#f2e6c8")
    m.ellipse(cx, 66, 38, 30, p.body, p.dark, LINE)
    m.ellipse(cx, 92, 30, 16, "#5a0a14", p.dark, 3)
    for k in range(6):
        x = cx - 22 + k * 9
        m.polygon([(x - 3, 82), (x, 92), (x + 3, 82)], "#ffffff", p.dark, 1)
    m.polygon([(cx - 8, 98), (cx, 112), (cx + 8, 98)], "#ffb030", "#c0502a", 1)
    for side in (-1, 1):
        m.ellipse(cx + side * 18, 58, 9, 7, p.accent, p.dark, 2)
        m.ellipse(cx + side * 18, 58, 2.5, 6, INK)
        m.line(cx + side * 30, 48, cx + side * 8, 54, p.dark, 4)
        m.circle(cx + side * 8, 74, 2.5, INK)


# Bodies of their own for monsters whose name a shared plan could not show.
def scorpion(m, r, p, s, o):
    """サソリン: low on eight legs, pincers forward, the tail curled high over its back."""
    cx, cy = 120, 190
    shadow(m, rx=100)
    for side in (-1, 1):
        for k in range(4):
            x = cx - 24 + k * 16
            m.polyline([(x, cy), (x + side * 4 - 10, cy + side * 20 - 4), (x - 16, 226 if side > 0 else cy - 6)], p.dark, 5)
    tail = [(cx - 50, cy - 4), (cx - 84, cy - 30), (cx - 90, cy - 80), (cx - 70, cy - 120), (cx - 36, cy - 134), (cx - 10, cy - 118)]
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(tail, tail[1:])):
        for t in (0, 0.5):
            m.circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 18 - i * 1.6, p.body if t else blend(p.body, p.dark, 0.2), p.dark, 3)
    m.polygon([(cx - 18, cy - 126), (cx + 14, cy - 96), (cx - 2, cy - 108), (cx - 8, cy - 88)], p.accent, p.dark, 2)
    m.ellipse(cx - 10, cy, 56, 24, p.body, p.dark, LINE)
    for k in range(4):
        m.arc(cx - 40 + k * 18, cy, 20, -60, 60, p.dark, 2)
    for side in (-1, 1):
        arm = [(cx + 36, cy - 4 + side * 8), (cx + 66, cy - 24 + side * 10), (cx + 92, cy - 40 + side * 14)]
        m.polyline(arm, p.dark, 10)
        m.polyline(arm, p.body, 6)
        x, y = arm[-1]
        m.polygon([(x - 6, y - 12), (x + 30, y - 18), (x + 12, y - 2), (x + 30, y + 10), (x - 6, y + 12)], p.body, p.dark, 3)
    m.circle(cx + 42, cy - 6, 16, p.body, p.dark, 3)
    eye(m, cx + 44, cy - 12, 5, p, angry=True)
    eye(m, cx + 54, cy - 8, 4, p, angry=True)


def spider(m, r, p, s, o):
    """ドクグモ: head on, a round body hanging from its thread, eight bent legs and a cluster
    of eyes; a web behind."""
    cx, cy = 128, 132
    for k in range(8):
        a = math.tau * k / 8
        m.line(cx, cy - 20, cx + math.cos(a) * 124, cy - 20 + math.sin(a) * 124, "#e8e8f0", 1.5, opacity=0.6)
    for rad in (40, 70, 100):
        pts = [(cx + math.cos(math.tau * k / 8) * rad, cy - 20 + math.sin(math.tau * k / 8) * rad) for k in range(9)]
        m.polyline(pts, "#e8e8f0", 1.5, opacity=0.6)
    m.line(cx, 0, cx, cy - 40, "#e8e8f0", 2)
    shadow(m, rx=70)
    for side in (-1, 1):
        for k in range(4):
            y0 = cy - 10 + k * 10
            knee = (cx + side * (70 + k * 6), cy - 50 + k * 26)
            foot = (cx + side * (96 + k * 4), cy + 20 + k * 26)
            m.polyline([(cx + side * 20, y0), knee, foot], p.dark, 8)
            m.polyline([(cx + side * 20, y0), knee, foot], blend(p.body, p.dark, 0.2), 4)
    m.ellipse(cx, cy + 30, 46, 42, p.body, p.dark, LINE)
    for k in range(3):
        m.polygon([(cx - 14 + k * 14 - 5, cy + 20 + k % 2 * 14), (cx - 14 + k * 14, cy + 8 + k % 2 * 14), (cx - 14 + k * 14 + 5, cy + 20 + k % 2 * 14)],
                  p.accent, p.dark, 1.5)
    m.circle(cx, cy - 16, 26, blend(p.body, p.dark, 0.15), p.dark, LINE)
    for x, y, rad in ((-9, -22, 6), (9, -22, 6), (-18, -12, 4), (18, -12, 4), (-4, -8, 3), (4, -8, 3)):
        m.circle(cx + x, cy + y, rad, "#e84a4a", p.dark, 1.5)
    for side in (-1, 1):
        m.polygon([(cx + side * 4, cy), (cx + side * 10, cy + 14), (cx + side * 12, cy)], "#f4f1ea", p.dark, 1.5)
    m.circle(cx + 10, cy + 22, 4, "#a0e04a", opacity=0.9)


def pillbug(m, r, p, s, o):
    """イワムシ: a rock-eating bug under a domed shell of stone plates, many small legs."""
    cx, cy = 120, 176
    stone = blend(p.body, "#7a7a7a", 0.45)
    shadow(m, rx=96)
    for k in range(7):
        x = cx - 66 + k * 22
        m.polyline([(x, cy + 20), (x + 6, cy + 40), (x + 2, 226)], p.dark, 5)
    m.path("M %d,%d Q %d,%d %d,%d Z" % (cx - 84, cy + 30, cx - 10, cy - 120, cx + 76, cy + 30), stone, p.dark, LINE)
    for k in range(5):
        x = cx - 60 + k * 28
        m.path("M %d,%d Q %d,%d %d,%d" % (x, cy + 28, x + 10, cy - 40 + abs(k - 2) * 16, x + 22, cy + 28), "none", p.dark, 3)
    for _ in range(6):
        m.circle(cx + r.uniform(-56, 40), cy + r.uniform(-40, 16), r.uniform(3, 6), blend(stone, "#ffffff", 0.3), opacity=0.8)
    m.ellipse(cx + 80, cy + 12, 26, 22, blend(stone, p.dark, 0.2), p.dark, LINE)
    m.polyline([(cx + 92, cy - 4), (cx + 108, cy - 36), (cx + 124, cy - 40)], p.dark, 3)
    m.polyline([(cx + 98, cy), (cx + 122, cy - 18), (cx + 132, cy - 14)], p.dark, 3)
    eye(m, cx + 88, cy + 8, 6, p, angry=True)
    m.polygon([(cx + 100, cy + 22), (cx + 110, cy + 30), (cx + 98, cy + 30)], "#f4f1ea", p.dark, 1.5)


def doll(m, r, p, s, o):
    """ノロイ人形: a stitched rag doll with button eyes and a pinned smile, floating a little
    off the ground, its loose thread trailing."""
    cx = 128
    shadow(m, rx=44)
    cloth, stitch = p.body, p.dark
    m.path("M %d,%d Q %d,%d %d,%d" % (cx + 30, 200, cx + 70, 210, cx + 86, 176), "none", "#c04050", 2)
    for side in (-1, 1):
        m.rect(cx + side * 18 - 10, 176, cx + side * 18 + 10, 216, cloth, stitch, 3, radius=8)
        m.line(cx + side * 18 - 8, 196, cx + side * 18 + 8, 196, stitch, 1.5)
    m.path("M %d,%d L %d,%d L %d,%d L %d,%d Z" % (cx - 26, 120, cx + 26, 120, cx + 44, 190, cx - 44, 190),
           o.get("dress", "#5a3a6a"), stitch, LINE)
    for k in range(5):
        x = cx - 40 + k * 20
        m.polygon([(x - 8, 190), (x, 200), (x + 8, 190)], "#f0e8d0", stitch, 1.5)
    for side in (-1, 1):
        arm = [(cx + side * 24, 126), (cx + side * 50, 150), (cx + side * 56, 176)]
        m.polyline(arm, stitch, 16)
        m.polyline(arm, cloth, 11)
    m.circle(cx, 84, 42, cloth, stitch, LINE)
    hair = "#3a2418"
    m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 44, 90, cx - 50, 36, cx, 38, cx + 50, 36, cx + 44, 90,
                                                                 cx, 54, cx - 44, 90), hair, "#140a06", 3)
    for side in (-1, 1):
        m.polyline([(cx + side * 42, 80), (cx + side * 52, 120), (cx + side * 46, 150)], hair, 9)
    m.circle(cx - 16, 88, 9, INK, stitch, 2)
    for a in (45, 135):
        t = math.radians(a)
        m.line(cx - 16 - math.cos(t) * 5, 88 - math.sin(t) * 5, cx - 16 + math.cos(t) * 5, 88 + math.sin(t) * 5, "#f0e8d0", 2)
    m.line(cx + 8, 82, cx + 24, 94, INK, 3)
    m.line(cx + 24, 82, cx + 8, 94, INK, 3)
    m.line(cx - 16, 108, cx + 16, 108, INK, 2)
    for k in range(5):
        x = cx - 14 + k * 7
        m.line(x, 104, x, 112, INK, 1.5)
    m.line(cx + 30, 60, cx + 36, 74, stitch, 1.5)
    m.line(cx + 26, 66, cx + 40, 66, stitch, 1.5)


def armour(m, r, p, s, o):
    """A suit of armour with no one inside: ボウレイ騎士 keeps its sword and shield and a
    ghostly flame in the helm, ウツロ stands hollow, its visor open on the dark."""
    cx = 128
    steel, steel_dark = blend(p.body, "#c0c4cc", 0.55), p.dark
    shadow(m, rx=66)
    for side in (-1, 1):
        m.rect(cx + side * 20 - 13, 168, cx + side * 20 + 13, 222, steel, steel_dark, 3, radius=4)
        m.rect(cx + side * 20 - 17, 216, cx + side * 20 + 17, 230, blend(steel, steel_dark, 0.3), steel_dark, 3, radius=3)
        m.circle(cx + side * 20, 190, 8, blend(steel, "#ffffff", 0.3), steel_dark, 2)
    m.path("M %d,%d L %d,%d L %d,%d L %d,%d Z" % (cx - 40, 96, cx + 40, 96, cx + 30, 172, cx - 30, 172), steel, steel_dark, LINE)
    m.line(cx, 100, cx, 168, steel_dark, 2)
    m.rect(cx - 32, 156, cx + 32, 170, blend(steel, steel_dark, 0.3), steel_dark, 2)
    for side in (-1, 1):
        m.ellipse(cx + side * 44, 102, 20, 14, blend(steel, "#ffffff", 0.2), steel_dark, 3)
        arm = [(cx + side * 46, 110), (cx + side * 54, 140), (cx + side * 50, 166)]
        m.polyline(arm, steel_dark, 18)
        m.polyline(arm, steel, 12)
    helm_top = 36
    if o.get("knight"):
        m.path("M %d,%d Q %d,%d %d,%d" % (cx, helm_top, cx - 30, helm_top - 30, cx - 50, helm_top - 6), "none", "#c0304a", 10)
        m.line(cx + 50, 226, cx + 62, 80, "#d8dce4", 8)
        m.line(cx + 40, 96, cx + 78, 90, "#86680f", 7)
        m.path("M %d,%d L %d,%d L %d,%d Q %d,%d %d,%d Z" % (cx - 82, 110, cx - 34, 110, cx - 34, 160, cx - 58, 196, cx - 82, 160),
               o.get("shield", "#4a5a8a"), steel_dark, LINE)
        m.line(cx - 58, 116, cx - 58, 186, "#e8c547", 4)
        m.line(cx - 76, 138, cx - 40, 138, "#e8c547", 4)
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d L %d,%d Z" % (cx - 28, 96, cx - 30, helm_top, cx, helm_top, cx + 28, 96, cx - 28, 96),
           steel, steel_dark, LINE)
    m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (cx - 28, 94, cx - 30, helm_top, cx, helm_top, cx + 30, helm_top, cx + 28, 94),
           steel, steel_dark, LINE)
    if o.get("hollow"):
        m.ellipse(cx, 70, 20, 20, "#0a0a10", steel_dark, 3)
        m.polygon([(cx - 26, 40), (cx + 26, 40), (cx + 22, 58), (cx - 22, 58)], blend(steel, "#ffffff", 0.2), steel_dark, 3)
        for side in (-1, 1):
            m.circle(cx + side * 8, 72, 2.5, p.accent)
    else:
        m.rect(cx - 22, 62, cx + 22, 72, "#0a0a10", steel_dark, 2, radius=3)
        for side in (-1, 1):
            m.ellipse(cx + side * 10, 67, 6, 3, p.accent)
        for k in range(4):
            x = cx - 20 + k * 13
            m.path("M %d,%d Q %d,%d %d,%d" % (x, 52, x + r.uniform(-8, 8), 30, x + 4, 10 + k % 2 * 10), "none", p.light, 4, opacity=0.7)


def snowman(m, r, p, s, o):
    """ユキダマン: two snowballs, the big one still rolling up snow, with twig arms, coal
    eyes, a carrot nose and a bucket hat."""
    cx = 128
    shadow(m, rx=76)
    snow, snow_dark = "#f4f8ff", "#6a86a8"
    m.circle(cx, 172, 60, snow, snow_dark, LINE)
    m.ellipse(cx - 22, 150, 18, 12, "#ffffff", opacity=0.8)
    for _ in range(8):
        a = r.uniform(0.2, math.pi - 0.2)
        m.circle(cx + math.cos(a) * 62, 172 + math.sin(a) * 58, r.uniform(5, 9), snow, snow_dark, 1.5)
    for side in (-1, 1):
        arm = [(cx + side * 40, 104), (cx + side * 78, 82), (cx + side * 96, 58)]
        m.polyline(arm, "#6a4a2a", 6)
        m.line(cx + side * 78, 82, cx + side * 96, 88, "#6a4a2a", 4)
    m.circle(cx, 92, 40, snow, snow_dark, LINE)
    m.path("M %d,%d Q %d,%d %d,%d" % (cx - 36, 116, cx, 134, cx + 36, 116), "none", p.accent, 10)
    m.polygon([(cx - 28, 60), (cx - 22, 24), (cx + 22, 24), (cx + 28, 60)], "#4a7fd9", "#1c3670", 3)
    m.ellipse(cx, 60, 34, 7, "#4a7fd9", "#1c3670", 3)
    for side in (-1, 1):
        m.circle(cx + side * 14, 84, 5, INK)
    m.polygon([(cx - 4, 94), (cx + 30, 100), (cx - 4, 102)], "#f08a2a", "#a04a10", 2)
    for k in range(5):
        a = math.pi * (0.25 + k * 0.125)
        m.circle(cx + math.cos(a) * 20, 98 + math.sin(a) * 14, 2.5, INK)
    for k in range(3):
        m.circle(cx, 150 + k * 22, 5, INK)


def icicle(m, r, p, s, o):
    """ツララン: an icicle spirit, a cluster of icicles hanging from a chunk of eaves'
    ice, the longest with a face, glinting."""
    cx = 128
    shadow(m, y=238, rx=30)
    ice, ice_dark = "#d8f0ff", "#3a6a9a"
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d Q %d,%d %d,%d Z" % (cx - 90, 40, cx, 6, cx + 90, 40, cx + 86, 62, cx, 70, cx - 86, 62),
           "#f4faff", ice_dark, LINE)
    for x, length in ((-64, 70), (-40, 110), (40, 100), (64, 60), (-86, 40), (86, 44)):
        m.polygon([(cx + x - 11, 58), (cx + x + 1, 58 + length), (cx + x + 11, 58)], ice, ice_dark, 3, opacity=0.95)
    m.polygon([(cx - 30, 60), (cx, 224), (cx + 30, 60)], blend(ice, p.body, 0.25), ice_dark, LINE)
    m.polygon([(cx - 18, 64), (cx - 4, 180), (cx - 8, 64)], "#ffffff", opacity=0.7)
    for side in (-1, 1):
        m.ellipse(cx + side * 9, 96, 4, 6, INK)
        m.circle(cx + side * 9 - 1, 94, 1.5, "#ffffff")
        m.ellipse(cx + side * 16, 108, 5, 3, "#a3c7f7", opacity=0.8)
    m.arc(cx, 110, 6, 20, 160, ice_dark, 2)
    for x, y in ((cx + 50, 170), (cx - 56, 190), (cx + 16, 236)):
        m.polygon([(x, y - 8), (x + 3, y), (x, y + 8), (x - 3, y)], "#ffffff")
        m.polygon([(x - 8, y), (x, y - 3), (x + 8, y), (x, y + 3)], "#ffffff")


def mud(m, r, p, s, o):
    """ドロンコ: a slumped heap of mud with lumps and drips, one arm raised, never quite
    holding its shape."""
    cx = 128
    shadow(m, rx=90)
    mud, mud_dark = "#8a6a48", "#3a2818"
    m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
           (cx - 96, 228, cx - 100, 190, cx - 70, 150, cx - 30, 140, cx - 10, 90, cx + 40, 96, cx + 50, 140,
            cx + 96, 150, cx + 104, 200, cx + 96, 228), mud, mud_dark, LINE)
    m.polyline([(cx + 60, 156), (cx + 86, 110), (cx + 78, 76)], mud_dark, 24)
    m.polyline([(cx + 60, 156), (cx + 86, 110), (cx + 78, 76)], mud, 18)
    for x, y, rad in ((cx + 78, 72, 14), (cx + 66, 66, 8), (cx + 90, 64, 8)):
        m.circle(x, y, rad, mud, mud_dark, 3)
    for _ in range(7):
        x = cx + r.uniform(-70, 60)
        y = r.uniform(150, 200)
        m.ellipse(x, y, r.uniform(6, 12), r.uniform(4, 8), blend(mud, "#ffffff", 0.2), opacity=0.7)
    for x in (cx - 60, cx - 20, cx + 30):
        m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (x - 8, 226, x - 6, 242, x, 244, x + 6, 242, x + 8, 226), mud, mud_dark, 2)
    for side in (-1, 1):
        m.ellipse(cx - 10 + side * 18, 148, 8, 10, "#f4f1ea", mud_dark, 2)
        m.circle(cx - 10 + side * 18, 150, 4, INK)
    m.path("M %d,%d Q %d,%d %d,%d" % (cx - 30, 174, cx - 10, 186, cx + 10, 172), "none", mud_dark, 4)
    m.polygon([(cx + 10, 130), (cx + 20, 112), (cx + 28, 130)], mud, mud_dark, 2)


def vortex(m, r, p, s, o):
    """ユガミ: a tear in space, a spiral turning into itself with broken shards of the
    world round its edge and one eye in the middle."""
    cx, cy = 128, 126
    shadow(m, y=236, rx=40)
    for k in range(60, 0, -1):
        t = k / 60
        a = t * math.tau * 2.5
        rad = 100 * t
        m.circle(cx + math.cos(a) * rad * 0.8, cy + math.sin(a) * rad * 0.8, 6 + 14 * t,
                 blend(p.dark, p.body, t), opacity=0.5)
    for k in range(3):
        pts = []
        for i in range(40):
            t = i / 39
            a = t * math.tau * 1.6 + k * math.tau / 3
            pts.append((cx + math.cos(a) * 96 * t, cy + math.sin(a) * 96 * t))
        m.polyline(pts, p.light, 5, opacity=0.9)
    for _ in range(8):
        a = r.uniform(0, math.tau)
        d = r.uniform(96, 116)
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        m.polygon([(x, y - 10), (x + 9, y + 2), (x - 2, y + 9)], p.accent, p.dark, 2, opacity=0.9)
    m.ellipse(cx, cy, 18, 12, "#ffffff", p.dark, 2)
    m.circle(cx, cy, 7, INK)
    m.circle(cx - 2, cy - 3, 2, "#ffffff")


def winged_soldier(m, r, p, s, o):
    """ツバサ兵: a holy soldier with white wings, a plumed helm, a round shield and a spear."""
    cx = 128
    shadow(m, rx=60)
    for side in (-1, 1):
        wing = [(cx + side * 18, 110), (cx + side * 104, 50), (cx + side * 110, 90), (cx + side * 96, 104), (cx + side * 102, 132),
                (cx + side * 80, 140), (cx + side * 30, 150)]
        m.polygon(wing, "#fffaf0", "#a8a070", 3)
        for k in range(3):
            m.line(cx + side * 30, 128 + k * 6, cx + side * (84 + k * 6), 70 + k * 24, "#d8d0a8", 2)
    m.line(cx + 58, 228, cx + 66, 24, "#8a6a3a", 6)
    m.polygon([(cx + 60, 30), (cx + 68, 0), (cx + 74, 30)], "#e8eef8", "#5a6a80", 2)
    for side in (-1, 1):
        m.rect(cx + side * 16 - 10, 176, cx + side * 16 + 10, 226, "#d8dce4", "#4a5a70", 3, radius=4)
    m.path("M %d,%d L %d,%d L %d,%d L %d,%d Z" % (cx - 30, 104, cx + 30, 104, cx + 36, 186, cx - 36, 186), p.body, p.dark, LINE)
    m.rect(cx - 26, 106, cx + 26, 146, "#e8eef8", "#4a5a70", 3, radius=6)
    m.line(cx, 112, cx, 140, "#e8c547", 3)
    m.line(cx - 10, 124, cx + 10, 124, "#e8c547", 3)
    m.polyline([(cx + 28, 112), (cx + 50, 134), (cx + 60, 120)], p.dark, 14)
    m.polyline([(cx + 28, 112), (cx + 50, 134), (cx + 60, 120)], "#f2d2b0", 9)
    m.circle(cx - 46, 150, 28, p.light, p.dark, LINE)
    m.circle(cx - 46, 150, 12, p.accent, p.dark, 2)
    m.circle(cx, 80, 22, "#f2d2b0", p.dark, 3)
    m.path("M %d,%d Q %d,%d %d,%d L %d,%d Z" % (cx - 25, 80, cx, 40, cx + 25, 80, cx - 25, 80), "#e8eef8", "#4a5a70", 3)
    m.rect(cx - 25, 76, cx + 25, 84, "#e8c547", "#86680f", 2)
    m.path("M %d,%d Q %d,%d %d,%d" % (cx, 48, cx + 24, 26, cx + 40, 40), "none", p.accent, 8)
    for side in (-1, 1):
        m.circle(cx + side * 8, 92, 2.5, INK)
    m.line(cx - 6, 102, cx + 6, 102, p.dark, 2)


def long_dragon(m, r, p, s, o):
    """ヒリュウ and スイリュウ: a long wingless dragon in the sky's way, its body a wave of
    scales with small legs, whiskers and a flowing mane; wind or water around it."""
    shadow(m, rx=70)
    pts = []
    for i in range(22):
        t = i / 21
        pts.append((30 + 170 * t, 200 - 110 * t + 34 * math.sin(t * math.pi * 2.2)))
    for i, (x, y) in enumerate(pts[:-1]):
        rad = 10 + 12 * math.sin(math.pi * min(1.0, 0.2 + i / 24))
        m.circle(x, y, rad, p.body, p.dark, 3)
        if i % 2 == 0:
            m.polygon([(x - 6, y - rad + 2), (x, y - rad - 12), (x + 6, y - rad + 2)], p.accent, p.dark, 1.5)
    for i in (6, 14):
        x, y = pts[i]
        m.polyline([(x, y + 10), (x + 6, y + 28), (x + 16, y + 30)], p.dark, 6)
        for k in (-4, 2, 8):
            m.line(x + 16, y + 30, x + 20 + k, y + 36, p.dark, 2)
    hx, hy = pts[-1]
    for k in range(5):
        m.polygon([(hx - 14, hy - 10 + k * 6), (hx - 44 - k * 4, hy - 22 + k * 12), (hx - 18, hy + k * 6)], p.light, p.dark, 1.5)
    m.ellipse(hx, hy, 26, 18, p.body, p.dark, LINE)
    m.ellipse(hx + 24, hy + 6, 18, 10, p.body, p.dark, 3)
    horn(m, hx - 8, hy - 14, 28, -0.8, p, "#f2e6c8")
    horn(m, hx + 4, hy - 16, 24, -0.5, p, "#f2e6c8")
    m.path("M %d,%d Q %d,%d %d,%d" % (hx + 36, hy + 4, hx + 56, hy + 12, hx + 50, hy + 34), "none", p.dark, 2)
    m.path("M %d,%d Q %d,%d %d,%d" % (hx + 36, hy + 8, hx + 50, hy + 24, hx + 36, hy + 42), "none", p.dark, 2)
    m.circle(hx + 38, hy + 2, 2.5, INK)
    eye(m, hx + 4, hy - 4, 6, p, angry=True)
    for _ in range(5):
        x, y = r.uniform(20, 236), r.uniform(20, 150)
        m.path("M %d,%d q %d,%d %d,%d" % (x, y, 14, -10, 28, 0), "none", p.light, 3, opacity=0.7)


def bee(m, r, p, s, o):
    """A bee side on: striped abdomen with a sting, two pairs of clear wings, legs tucked
    under; the clockwork one is brass, riveted, with a key in its back."""
    brass = o.get("clockwork")
    body, dark = ("#d8a838", "#5a3a10") if brass else ("#f2c230", "#3a2a10")
    stripe = "#8a5a20" if brass else INK
    ax, ay, tx, ty, hx, hy = 92, 150, 150, 132, 190, 118
    shadow(m, 130, rx=76)
    for k in range(3):
        x = tx - 14 + k * 14
        m.polyline([(x, ty + 14), (x - 6, ty + 44), (x - 2, 200 - k * 6)], dark, 4)
    for dx, dy, rx, ry in ((-6, -48, 44, 20), (20, -40, 34, 15)):
        m.ellipse(tx + dx, ty + dy, rx, ry, "#e8f4ff", "#4a6a8a", 2, opacity=0.75)
    m.polygon([(ax - 58, ay + 4), (ax - 80, ay + 12), (ax - 56, ay + 16)], INK, dark, 2)
    m.ellipse(ax, ay, 56, 38, body, dark, LINE)
    for k in range(3):
        x = ax - 30 + k * 22
        m.path("M %d,%d Q %d,%d %d,%d" % (x, ay - 34, x - 8, ay, x, ay + 34), "none", stripe, 9)
    if brass:
        for k in range(5):
            m.circle(ax - 40 + k * 20, ay + 26 - abs(k - 2) * 6, 3, "#f4e0a0", dark, 1)
        m.line(ax - 4, ay - 38, ax - 4, ay - 60, dark, 4)
        m.ellipse(ax - 14, ay - 64, 10, 7, "none", dark, 4)
        m.ellipse(ax + 6, ay - 64, 10, 7, "none", dark, 4)
    m.circle(tx, ty, 24, blend(body, dark, 0.25), dark, LINE)
    m.circle(hx, hy, 22, body, dark, LINE)
    m.polyline([(hx - 4, hy - 18), (hx - 4, hy - 44), (hx - 16, hy - 52)], dark, 3)
    m.polyline([(hx + 6, hy - 18), (hx + 12, hy - 44), (hx + 26, hy - 48)], dark, 3)
    if brass:
        m.circle(hx + 6, hy - 2, 9, "#e84a4a", dark, 2)
        m.circle(hx + 6, hy - 2, 3, "#ffffff")
    else:
        eye(m, hx + 6, hy - 4, 8, p)
        m.arc(hx + 8, hy + 8, 6, 20, 160, dark, 2)


def lava(m, r, p, s, o):
    """マグマル: a lump of cooling lava, dark crust split by glowing cracks, molten rock
    running off it into a trail that hardens behind."""
    cx = 128
    shadow(m, rx=92)
    m.path("M %d,%d Q %d,%d %d,%d" % (cx - 120, 230, cx - 80, 216, cx - 40, 224), "none", "#3a2a2a", 12)
    m.path("M %d,%d Q %d,%d %d,%d" % (cx - 120, 230, cx - 80, 216, cx - 40, 224), "none", "#e8602a", 4)
    pts = []
    for k in range(14):
        a = math.pi + math.pi * k / 13
        rad = r.uniform(70, 86)
        pts.append((cx + math.cos(a) * rad, 212 + math.sin(a) * rad * 1.1))
    pts += [(cx + 84, 226), (cx - 84, 226)]
    for k in range(4, 0, -1):
        m.circle(cx, 160, 40 + k * 14, "#ff8a3a", opacity=0.1)
    m.polygon(pts, "#4a3434", "#1a0e0e", LINE)
    for k in range(7):
        x0, y0 = cx + r.uniform(-60, 60), r.uniform(140, 210)
        crack = [(x0, y0)]
        for _ in range(3):
            x0 += r.uniform(-18, 18)
            y0 += r.uniform(-16, 6)
            crack.append((x0, y0))
        m.polyline(crack, "#ff6a20", 6)
        m.polyline(crack, "#ffd040", 2)
    for x in (cx - 50, cx + 10, cx + 60):
        m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (x - 9, 220, x - 7, 240, x, 242, x + 7, 240, x + 9, 220), "#ff7a2a", "#a03010", 2)
    for side in (-1, 1):
        m.ellipse(cx + side * 22, 170, 10, 7, "#ffd040", "#a03010", 2)
        m.circle(cx + side * 22, 171, 3.5, INK)
    m.path("M %d,%d Q %d,%d %d,%d" % (cx - 20, 194, cx, 186, cx + 20, 194), "none", "#ffb030", 4)


def leech(m, r, p, s, o):
    """ヒルヒル: a fat ringed leech, swollen with what it drank, rearing its round sucker."""
    shadow(m, rx=90)
    pts = [(40 + k * 17, 208 - 60 * math.sin(min(1.0, k / 8) * math.pi * 0.5) ** 2) for k in range(10)]
    for i, (x, y) in enumerate(pts):
        rad = 18 + 14 * math.sin(math.pi * (i + 1) / 11)
        m.ellipse(x, y, rad * 0.8, rad, p.body if i % 2 else blend(p.body, p.dark, 0.25), p.dark, 3)
    m.ellipse(pts[4][0], pts[4][1] + 6, 30, 14, "#c0304a", opacity=0.35)
    hx, hy = pts[-1]
    m.ellipse(hx + 14, hy - 6, 22, 24, p.body, p.dark, LINE)
    m.ellipse(hx + 24, hy - 6, 10, 16, "#7a1a2a", p.dark, 3)
    for k in range(6):
        a = math.tau * k / 6
        m.circle(hx + 24 + math.cos(a) * 6, hy - 6 + math.sin(a) * 11, 1.8, "#fff6e0")
    eye(m, hx + 4, hy - 22, 5, p)


def behemoth(m, r, p, s, o):
    """ベヒーモス: the cave's great beast, a humped mountain of muscle on pillar legs, its
    head low between sweeping horns, tusks up, a ridge of spikes along its back."""
    shadow(m, 124, rx=112)
    hide, dark = p.body, p.dark
    m.polyline([(34, 150), (14, 170), (10, 196)], dark, 16)
    m.polyline([(34, 150), (14, 170), (10, 196)], hide, 10)
    for x, top in ((52, 170), (86, 180), (150, 180), (186, 170)):
        m.rect(x - 18, top, x + 18, 228, blend(hide, dark, 0.3), dark, LINE, radius=8)
        for k in (-10, 0, 10):
            m.polygon([(x + k - 4, 226), (x + k, 234), (x + k + 4, 226)], "#f2e6c8", dark, 1.5)
    m.path("M %d,%d C %d,%d %d,%d %d,%d C %d,%d %d,%d %d,%d Z" %
           (30, 190, 10, 120, 70, 56, 130, 62, 190, 66, 226, 120, 210, 196), hide, dark, LINE)
    for k in range(8):
        t = k / 7
        x = 40 + 150 * t
        y = 96 - 40 * math.sin(math.pi * (0.1 + 0.8 * t)) + 10
        m.polygon([(x - 10, y + 8), (x + 2, y - 26), (x + 10, y + 8)], o.get("spikecolor", "#8a5a2b"), dark, 2)
    m.path("M %d,%d Q %d,%d %d,%d" % (60, 180, 120, 150, 190, 180), "none", blend(hide, "#ffffff", 0.25), 10, opacity=0.5)
    hx, hy = 196, 150
    for side, lean in ((-1, -1), (1, 1)):
        m.path("M %d,%d Q %d,%d %d,%d Q %d,%d %d,%d Z" % (hx + side * 16, hy - 30, hx + side * 70, hy - 70, hx + side * 40, hy - 110,
                                                       hx + side * 52, hy - 64, hx + side * 4, hy - 22), "#f2e6c8", "#6a5a3a", 3)
    m.ellipse(hx, hy, 40, 36, hide, dark, LINE)
    m.ellipse(hx + 10, hy + 20, 26, 16, blend(hide, "#ffffff", 0.2), dark, 3)
    for side in (-1, 1):
        m.polygon([(hx + 10 + side * 16, hy + 26), (hx + 10 + side * 22, hy + 2), (hx + 10 + side * 24, hy + 28)], "#ffffff", dark, 2)
        m.circle(hx + 10 + side * 8, hy + 18, 3, INK)
        m.ellipse(hx + side * 16, hy - 10, 7, 5, p.accent, dark, 2)
        m.circle(hx + side * 16, hy - 10, 2.5, INK)
        m.line(hx + side * 26, hy - 22, hx + side * 6, hy - 14, dark, 4)


def moth(m, r, p, s, o):
    """トキノムシ: a moth that eats time, a clock face on each wing, its hands awry."""
    cx, cy = 128, 124
    shadow(m, rx=60)
    for side in (-1, 1):
        m.path("M %d,%d C %d,%d %d,%d %d,%d Z" % (cx, cy - 6, cx + side * 60, cy - 110, cx + side * 130, cy - 40, cx + side * 6, cy + 10),
               p.body, p.dark, LINE)
        m.path("M %d,%d C %d,%d %d,%d %d,%d Z" % (cx, cy + 4, cx + side * 90, cy + 30, cx + side * 80, cy + 100, cx + side * 4, cy + 20),
               blend(p.body, p.dark, 0.2), p.dark, LINE)
        fx, fy = cx + side * 62, cy - 44
        m.circle(fx, fy, 24, "#fff6e0", p.dark, 3)
        for k in range(12):
            a = math.tau * k / 12
            m.line(fx + math.cos(a) * 18, fy + math.sin(a) * 18, fx + math.cos(a) * 22, fy + math.sin(a) * 22, p.dark, 2)
        a0, a1 = r.uniform(0, math.tau), r.uniform(0, math.tau)
        m.line(fx, fy, fx + math.cos(a0) * 16, fy + math.sin(a0) * 16, INK, 3)
        m.line(fx, fy, fx + math.cos(a1) * 11, fy + math.sin(a1) * 11, INK, 4)
        m.circle(cx + side * 46, cy + 46, 10, p.accent, p.dark, 2)
    m.ellipse(cx, cy + 24, 14, 50, blend(p.body, p.dark, 0.4), p.dark, LINE)
    for k in range(4):
        m.line(cx - 12, cy + 10 + k * 14, cx + 12, cy + 10 + k * 14, p.dark, 2)
    m.circle(cx, cy - 32, 16, blend(p.body, p.dark, 0.3), p.dark, LINE)
    for side in (-1, 1):
        m.path("M %d,%d Q %d,%d %d,%d" % (cx + side * 6, cy - 46, cx + side * 20, cy - 80, cx + side * 40, cy - 86), "none", p.dark, 3)
        eye(m, cx + side * 7, cy - 34, 5, p)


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
    "キマイラ": (quadruped, {"ears": "pointed", "mane": True, "wings": True, "tail": "thin", "teeth": True, "head": 1.15,
                         "goat": True, "snaketail": True}, None),
    "ベヒーモス": (behemoth, {"spikecolor": "#8a5a2b"}, colours("#7a5a3a", "#2e1c0c", "#a88a60", "#e8b040")),
    "オニワニ": (quadruped, {"ears": "none", "low": True, "snout": "long", "teeth": True, "tail": "long", "long": 1.25, "horns": 2}, None),
    "ギュスターヴ": (great_croc, {}, colours("#4a6a5a", "#1a2a22", "#8aa890", "#e8c547")),
    "ヒノコザル": (humanoid, {"tail": "fire", "ears": "round", "face": "#f2c8a0", "angry": True}, None),
    "カッパ": (humanoid, {"plate": True, "beak": True, "shell": True, "big": 1.2},
            colours("#5aa86a", "#1f4a2a", "#b8e0a8", "#e8c547")),
    "ユキオトコ": (humanoid, {"fur": True, "big": 1.2, "face": "#c8d4e0", "angry": True}, WHITE),
    "カエルオウ": (humanoid, {"frog": True, "crown": True, "belly": "#f0f0c0"}, None),
    "モリフクロ": (bird, {"owl": True, "tufts": True}, BROWN),
    "カゼガラス": (bird, {"hook": True, "beak": "#3a3a48", "angry": True}, BLACK),
    "ウミネコン": (bird, {"tufts": True, "breast": "#ffffff", "beak": "#f2d040"}, WHITE),
    "コウモリン": (bird, {"bat": True, "angry": True}, None),
    "グリフォン": (griffin, {}, colours("#f4f1ea", "#4a3010", "#f0d890", "#ffffff")),
    "フブキドリ": (bird, {"crest": True}, WHITE),
    "ハザマ鳥": (bird, {"crest": True, "angry": True, "rift": True}, colours("#6a4a9a", "#2a1a4a", "#b8a0e0", "#f2b134")),
    "トリーン": (tree, {"angry": False, "big": 0.95, "leaf": "#7cc06a", "sapling": True}, None),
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
    "ワーム": (sandworm, {}, colours("#d0a060", "#5a3a10", "#f0d8a0", "#8a5a2b")),
    "ビッグワーム": (great_worm, {}, colours("#8a5a6a", "#3a1a2a", "#c8a0a8", "#f2b134")),
    "リッチ": (lich, {}, colours("#4a2a6a", "#1a0c2a", "#b8a0e0", "#9fe0ff")),
    "フラウ": (ice_lady, {}, colours("#bfe0f4", "#2a4a70", "#ffffff", "#e8c8ff")),
    "オロチ": (hydra, {}, colours("#2a7a7a", "#0e2a2a", "#8ad0c8", "#e84a4a")),
    "ガブ": (great_dragon, {}, colours("#c02a3a", "#4a0a14", "#f4a0a0", "#ffd166")),
    "サソリン": (scorpion, {}, None),
    "ドクグモ": (spider, {}, colours("#5a3a6a", "#1a0a22", "#9a7aa8", "#a0e04a")),
    "イワムシ": (pillbug, {}, None),
    "ノロイ人形": (doll, {}, colours("#e8c8b0", "#5a2a2a", "#f8e8d8", "#e84a4a")),
    "ボウレイ騎士": (armour, {"knight": True}, colours("#7a8aa0", "#1a2230", "#9fe0ff", "#9fe0ff")),
    "ウツロ": (armour, {"hollow": True}, colours("#3a4458", "#0c1020", "#6a7aa8", "#f2b134")),
    "ユキダマン": (snowman, {}, None),
    "ツララン": (icicle, {}, None),
    "ドロンコ": (mud, {}, None),
    "ユガミ": (vortex, {}, colours("#c86aa8", "#2a0a2a", "#f0b8e0", "#9fe0ff")),
    "ツバサ兵": (winged_soldier, {}, None),
    "ヒリュウ": (long_dragon, {}, None),
    "スイリュウ": (long_dragon, {}, None),
    "ハチミツバチ": (bee, {}, None),
    "カラクリ蜂": (bee, {"clockwork": True}, None),
    "マグマル": (lava, {}, None),
    "トキノムシ": (moth, {}, None),
    "ヒルヒル": (leech, {}, colours("#5a4a3a", "#1e140c", "#9a8a6a", "#e84a4a")),
    "ホシクイ": (quadruped, {"ears": "round", "snout": "trunk", "starbelly": True, "tail": "thin", "angry": False},
               colours("#2a3468", "#0c1030", "#6a7ab8", "#f2d040")),
}


# Monsters of a shared plan whose element colours would make them twins.
OWN_COLOURS = {
    "カゲボウシ": colours("#34303c", "#0c0a10", "#5a5468", "#e84a4a"),
    "ドクヌマ草": colours("#8a4a9a", "#2a0e3a", "#c8a0e0", "#a0e04a"),
}

# Shared-plan features a name asks for (the plan's variant bits): the one-eyed statue's
# single glowing eye, the ball of light's rays and ring (no tentacles).
VARIANTS = {"ヒトツメ像": 5, "ヒカリノタマ": 1}

# Bosses stand in an aura of their own colour; the one drawn with a shared plan (ぷにまる) also
# gets a larger body.
BOSSES = {"ぷにまる", "トリーン", "トレント", "グリフォン", "キマイラ", "ワーム", "ビッグワーム", "カッパ", "ギュスターヴ", "ベヒーモス",
          "リッチ", "フラウ", "オロチ", "スーパーたぬ天狗", "雷神", "風神", "ガブ", "ユグラ"}


def species(name):
    return SPECIES.get(name)


# The body names of bodies.csv drawn by this module's plans (the shared plans of
# monsters.py draw the rest). Several names may share a plan when their parts make
# different silhouettes: a rabbit's ears, a lizard's low long body.
BODIES = {
    "rabbit": quadruped, "small_beast": quadruped, "lizard": quadruped, "beast": quadruped, "chimera": quadruped,
    "behemoth": behemoth, "upright": humanoid, "kappa": humanoid, "owl": bird, "bird": bird, "bat": bird, "rift_bird": bird,
    "sapling": tree, "old_tree": tree, "mushroom": mushroom, "grass_ball": grass_ball, "acorn": acorn, "pot": pot,
    "vine": vine, "moss": moss, "skeleton": skeleton, "cactus": cactus, "crab": crab, "shell": shell, "jelly": jelly,
    "oni": oni_god, "tanuki": tanuki_boss, "world_spirit": world_spirit, "griffin": griffin, "sandworm": sandworm,
    "great_worm": great_worm, "great_croc": great_croc, "lich": lich, "ice_lady": ice_lady, "hydra": hydra,
    "great_dragon": great_dragon, "scorpion": scorpion, "spider": spider, "pillbug": pillbug, "doll": doll,
    "armour": armour, "snowman": snowman, "icicle": icicle, "mud": mud, "vortex": vortex,
    "winged_soldier": winged_soldier, "long_dragon": long_dragon, "bee": bee, "lava": lava, "leech": leech,
    "moth": moth,
}
