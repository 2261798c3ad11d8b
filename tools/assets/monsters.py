"""Monster pictures: one creature per id, built from a body plan picked by the
id and features picked by a generator seeded with the id, coloured by the
monster's element. The background stays transparent so the encyclopedia can
tint an uncaught monster into a dark silhouette."""

import math

import bodies
import creatures
from assetlib import Mvg, Palette, Rng, PALETTES, blend

SIZE = 256
LINE = 4


def shadow(m, cx=128, y=236, rx=72):
    m.ellipse(cx, y, rx, 9, "#000000", opacity=0.18)


def eye(m, x, y, r, p, look=(1, 0), angry=False, glow=False):
    if glow:
        m.circle(x, y, r, p.accent, p.dark, 2)
        m.circle(x, y, r * 0.45, "#ffffff")
        return
    m.circle(x, y, r, "#ffffff", p.dark, 2)
    m.circle(x + look[0] * r * 0.35, y + look[1] * r * 0.35, r * 0.5, "#1b1b22")
    m.circle(x + look[0] * r * 0.35 - r * 0.18, y - r * 0.2, r * 0.16, "#ffffff")
    if angry:
        m.line(x - r * 1.1, y - r * 1.3, x + r * 1.0, y - r * 0.7, p.dark, 3)


def horn(m, x, y, length, lean, p):
    tip = (x + lean * length * 0.6, y - length)
    m.polygon([(x - 7, y), tip, (x + 7, y)], p.light, p.dark, 3)


def spikes(m, pts, height, p, fill=None):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = dy / length, -dx / length
        m.polygon([(x0, y0), (mx + nx * height, my + ny * height), (x1, y1)], fill or p.dark, p.dark, 2)


def spots(m, r, cx, cy, rx, ry, p, count):
    for _ in range(count):
        a = r.uniform(0, math.tau)
        d = r.uniform(0.1, 0.7)
        m.ellipse(cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d,
                  r.uniform(5, 10), r.uniform(4, 8), p.light, opacity=0.8)


def slime(m, r, p, v, s):
    cx, base = 128, 222
    w, h = r.uniform(72, 92) * s, r.uniform(90, 125) * s
    pointed = v % 3 == 1
    top = base - h
    peak = "%.1f,%.1f" % (cx, top - (22 if pointed else 0))
    ctrl = 0.15 if pointed else 0.55
    d = ("M %.1f,%.1f C %.1f,%.1f %.1f,%.1f %s C %.1f,%.1f %.1f,%.1f %.1f,%.1f Z" %
         (cx - w, base, cx - w, base - h * 0.75, cx - w * ctrl, top, peak,
          cx + w * ctrl, top, cx + w, base - h * 0.75, cx + w, base))
    shadow(m, rx=w + 6)
    if v >= 8:
        m.ellipse(cx + w + 4, base - 22, 30, 24, blend(p.body, p.dark, 0.2), p.dark, LINE)
        eye(m, cx + w, base - 28, 5, p)
    m.path(d, p.body, p.dark, LINE)
    m.ellipse(cx - w * 0.45, top + h * 0.3, w * 0.18, h * 0.12, p.light, opacity=0.7)
    if v & 2:
        for i in range(r.integer(2, 4)):
            x = cx - w * 0.7 + i * w * 0.45
            m.ellipse(x, base + 2, 8, 11, p.body, p.dark, 3)
    ey = base - h * 0.45
    if v & 4:
        eye(m, cx, ey, 16, p, look=(0, 0.3))
    else:
        gap = w * 0.35
        eye(m, cx - gap, ey, 10, p, angry=v & 1)
        eye(m, cx + gap, ey, 10, p, angry=v & 1)
    m.arc(cx, ey + 14, 14, 20, 160, p.dark, 3)
    if v & 1:
        m.polygon([(cx - 24, top + 6), (cx - 18, top - 18), (cx - 6, top - 2), (cx, top - 22),
                   (cx + 6, top - 2), (cx + 18, top - 18), (cx + 24, top + 6)], p.accent, p.dark, 3)


def beast(m, r, p, v, s):
    bx, by = 112, 150
    rx, ry = r.uniform(58, 72) * s, r.uniform(34, 44) * s
    hx, hy, hr = bx + rx + 10, by - ry - 2, r.uniform(26, 34) * s
    shadow(m, bx + 10, rx=rx + 24)
    tail = [(bx - rx + 6, by - 6), (bx - rx - 22, by - 30), (bx - rx - 30, by - 62 - v * 2)]
    m.polyline(tail, p.dark, 14)
    m.polyline(tail, p.body, 8)
    legw = 13 * s
    for lx in (bx - rx * 0.6, bx - rx * 0.25, bx + rx * 0.25, bx + rx * 0.6):
        m.rect(lx - legw / 2, by + ry * 0.4, lx + legw / 2, 224, blend(p.body, p.dark, 0.25), p.dark, 3, radius=5)
    m.ellipse(bx, by, rx, ry, p.body, p.dark, LINE)
    if v & 2:
        spikes(m, [(bx - rx * 0.8 + i * rx * 0.32, by - ry * 0.9 + abs(i - 2) * 5) for i in range(6)], 16, p)
    if v & 4:
        spots(m, r, bx, by, rx, ry, p, 5)
    m.ellipse(bx, by + ry * 0.35, rx * 0.6, ry * 0.4, p.light, opacity=0.5)
    ear = r.uniform(18, 28)
    m.polygon([(hx - hr * 0.7, hy - hr * 0.4), (hx - hr * 0.55, hy - hr - ear), (hx - hr * 0.05, hy - hr * 0.8)], p.body, p.dark, 3)
    m.polygon([(hx + hr * 0.1, hy - hr * 0.8), (hx + hr * 0.5, hy - hr - ear), (hx + hr * 0.75, hy - hr * 0.35)], p.body, p.dark, 3)
    m.circle(hx, hy, hr, p.body, p.dark, LINE)
    m.ellipse(hx + hr * 0.75, hy + hr * 0.3, hr * 0.45, hr * 0.32, p.light, p.dark, 3)
    m.circle(hx + hr * 1.1, hy + hr * 0.2, 4, p.dark)
    eye(m, hx + hr * 0.2, hy - hr * 0.2, 8, p, angry=True)
    if v & 1:
        horn(m, hx - hr * 0.3, hy - hr * 0.7, 30, -0.6, p)
        horn(m, hx + hr * 0.25, hy - hr * 0.8, 34, 0.4, p)
    if v >= 7:
        m.polygon([(hx + hr * 0.5, hy + hr * 0.5), (hx + hr * 0.6, hy + hr * 1.0), (hx + hr * 0.75, hy + hr * 0.5)], "#ffffff", p.dark, 2)


def bird(m, r, p, v, s):
    cx, cy = 128, 140
    rx, ry = r.uniform(36, 46) * s, r.uniform(46, 58) * s
    span = r.uniform(84, 108) * s
    feathers = 3 + v % 3
    shadow(m, rx=50)
    for side in (-1, 1):
        pts = [(cx + side * rx * 0.6, cy - ry * 0.4)]
        for i in range(feathers + 1):
            t = i / feathers
            x = cx + side * (rx * 0.6 + span * (1 - t * 0.35))
            y = cy - ry * 0.9 + t * ry * 1.4
            pts.append((x, y))
            if i < feathers:
                pts.append((x - side * 14, y + ry * 1.4 / feathers * 0.5))
        pts.append((cx + side * rx * 0.6, cy + ry * 0.4))
        m.polygon(pts, blend(p.body, p.dark, 0.15), p.dark, LINE)
    tail = 3 + v % 2
    for i in range(tail):
        x = cx - 20 + i * 40 / max(1, tail - 1)
        m.polygon([(cx - 10, cy + ry * 0.7), (x - 9, 222), (x + 9, 222), (cx + 10, cy + ry * 0.7)], p.body, p.dark, 3)
    m.ellipse(cx, cy, rx, ry, p.body, p.dark, LINE)
    m.ellipse(cx, cy + ry * 0.25, rx * 0.6, ry * 0.55, p.light, opacity=0.6)
    hy = cy - ry - 14
    if v & 1:
        for i in (-1, 0, 1):
            m.polygon([(cx + i * 8 - 5, hy - 20), (cx + i * 16, hy - 52), (cx + i * 8 + 5, hy - 20)], p.accent, p.dark, 2)
    m.circle(cx, hy, 28 * s, p.body, p.dark, LINE)
    m.polygon([(cx - 9, hy + 4), (cx, hy + 26 + (v & 2) * 5), (cx + 9, hy + 4)], "#f2b134", p.dark, 3)
    eye(m, cx - 12, hy - 6, 7, p, angry=v & 4)
    eye(m, cx + 12, hy - 6, 7, p, angry=v & 4)


def serpent(m, r, p, v, s):
    waves = r.uniform(1.5, 3.0)
    amp = r.uniform(12, 26)
    shadow(m, rx=84)
    segs = 18
    body = []
    for i in range(segs + 1):
        t = i / segs
        x = 44 + 150 * t
        y = 214 - 120 * t ** 2 + amp * math.sin(t * math.pi * waves)
        body.append((x, y, (9 + 20 * t) * s))
    for i, (x, y, rad) in enumerate(body[:-1]):
        fill = p.body if i % 2 == 0 or not v & 4 else blend(p.body, p.light, 0.5)
        m.circle(x, y, rad, fill, p.dark, 3)
    if v & 2:
        spikes(m, [(x, y - rad) for x, y, rad in body[4:-1:2]], 12, p, p.accent)
    hx, hy, hr = body[-1]
    hx += 6
    m.ellipse(hx, hy, hr * 1.35, hr, p.body, p.dark, LINE)
    m.polygon([(hx + hr * 0.4, hy + hr * 0.55), (hx + hr * 0.55, hy + hr * 1.15), (hx + hr * 0.75, hy + hr * 0.5)], "#ffffff", p.dark, 2)
    if v & 1:
        m.polyline([(hx + hr * 1.3, hy + 4), (hx + hr * 1.3 + 18, hy + 8), (hx + hr * 1.3 + 26, hy + 2)], "#c0304a", 4)
        m.polyline([(hx + hr * 1.3 + 18, hy + 8), (hx + hr * 1.3 + 26, hy + 14)], "#c0304a", 4)
    if v >= 6:
        horn(m, hx - hr * 0.4, hy - hr * 0.8, 26, -0.5, p)
    eye(m, hx + hr * 0.3, hy - hr * 0.3, 7, p, angry=True)


def golem(m, r, p, v, s):
    cx = 128
    tw, th = r.uniform(54, 68) * s, r.uniform(56, 70) * s
    top = 150 - th
    shadow(m, rx=86)
    stone = blend(p.body, "#7a7a7a", 0.35)
    for lx in (cx - tw * 0.55, cx + tw * 0.55):
        m.rect(lx - 16, 180, lx + 16, 226, blend(stone, p.dark, 0.2), p.dark, LINE, radius=6)
    m.rect(cx - tw, top, cx + tw, 190, stone, p.dark, LINE, radius=14)
    aw = 22 + v % 3 * 4
    for side in (-1, 1):
        ax = cx + side * (tw + aw * 0.6)
        m.rect(ax - aw * 0.6, top + 8, ax + aw * 0.6, 200 - (v & 1) * 20, blend(stone, p.dark, 0.15), p.dark, LINE, radius=10)
        m.circle(ax, 206 - (v & 1) * 20, aw * 0.7, stone, p.dark, LINE)
    hw = 24 + (v & 2) * 4
    m.rect(cx - hw, top - 44, cx + hw, top + 4, stone, p.dark, LINE, radius=8)
    if v & 4:
        eye(m, cx, top - 20, 10, p, glow=True)
    else:
        m.rect(cx - hw * 0.7, top - 25, cx + hw * 0.7, top - 15, p.accent, p.dark, 2, radius=4)
    m.rect(cx - tw * 0.45, top + 22, cx + tw * 0.45, top + 60, p.body, p.dark, 3, radius=6)
    m.circle(cx, top + 41, 10, p.accent, p.dark, 2)
    for _ in range(2 + v % 3):
        x0, y0 = r.uniform(cx - tw * 0.8, cx + tw * 0.8), r.uniform(top + 70, 180)
        m.polyline([(x0, y0), (x0 + r.uniform(-12, 12), y0 + 10), (x0 + r.uniform(-12, 12), y0 + 20)], p.dark, 2)
    if v >= 5:
        for side in (-1, 1):
            x = cx + side * (tw + 6)
            m.polygon([(x - 10, top + 10), (x, top - 24), (x + 10, top + 10)], p.light, p.dark, 3)


def ghost(m, r, p, v, s):
    cx, cy = 128, 104
    rad = r.uniform(52, 64) * s
    bottom = 200 + (v & 1) * 10
    bumps = 3 + v % 3
    shadow(m, y=238, rx=44)
    d = "M %.1f,%.1f A %.1f,%.1f 0 0,1 %.1f,%.1f L %.1f,%.1f" % (cx - rad, cy, rad, rad, cx + rad, cy, cx + rad, bottom)
    step = 2 * rad / bumps
    for i in range(bumps):
        x1 = cx + rad - (i + 1) * step
        d += " Q %.1f,%.1f %.1f,%.1f" % (x1 + step / 2, bottom + (18 if i % 2 == 0 else -12), x1, bottom)
    d += " Z"
    body = blend(p.body, "#ffffff", 0.35)
    m.path(d, body, p.dark, LINE, opacity=0.92)
    for side in (-1, 1):
        m.ellipse(cx + side * (rad + 8), cy + 40, 16, 10, body, p.dark, 3)
    m.ellipse(cx - rad * 0.45, cy - rad * 0.45, rad * 0.22, rad * 0.14, "#ffffff", opacity=0.6)
    er = 9 + (v & 2) * 2
    if v & 4:
        eye(m, cx - 20, cy + 4, er, p, glow=True)
        eye(m, cx + 20, cy + 4, er, p, glow=True)
    else:
        m.ellipse(cx - 20, cy + 4, er * 0.8, er * 1.2, "#1b1b22")
        m.ellipse(cx + 20, cy + 4, er * 0.8, er * 1.2, "#1b1b22")
    m.ellipse(cx, cy + 36, 12, 8 + (v & 1) * 6, "#1b1b22")
    if v >= 6:
        m.polygon([(cx - 30, cy - rad + 6), (cx - 22, cy - rad - 26), (cx - 8, cy - rad + 2), (cx, cy - rad - 30),
                   (cx + 8, cy - rad + 2), (cx + 22, cy - rad - 26), (cx + 30, cy - rad + 6)], p.accent, p.dark, 3)


def plant(m, r, p, v, s):
    cx, hy = 128, r.uniform(88, 104)
    petals = 5 + v % 5
    pr = r.uniform(24, 32) * s
    shadow(m, rx=60)
    green = blend("#4c9a4a", p.body, 0.3)
    m.polyline([(cx, 228), (cx - 8, 190), (cx + 6, 150), (cx, hy)], p.dark, 16)
    m.polyline([(cx, 228), (cx - 8, 190), (cx + 6, 150), (cx, hy)], green, 10)
    for side, y in ((-1, 190), (1, 165), (-1, 150)):
        tip = (cx + side * r.uniform(56, 76), y - r.uniform(10, 30))
        m.polygon([(cx, y), (cx + side * 24, y - 24), tip, (cx + side * 30, y + 6)], green, p.dark, 3)
    m.polygon([(cx - 50, 228), (cx - 30, 206), (cx, 218), (cx + 30, 206), (cx + 50, 228)], blend(green, p.dark, 0.3), p.dark, 3)
    for i in range(petals):
        a = math.tau * i / petals + v * 0.3
        m.ellipse(cx + math.cos(a) * pr * 1.5, hy + math.sin(a) * pr * 1.5, pr * 0.85, pr * 0.85, p.body, p.dark, 3)
    m.circle(cx, hy, pr * 1.25, p.accent, p.dark, LINE)
    if v & 1:
        m.ellipse(cx, hy + 8, pr * 0.8, pr * 0.45, "#3a1020", p.dark, 2)
        for i in range(5):
            x = cx - pr * 0.6 + i * pr * 0.3
            m.polygon([(x - 4, hy + 2), (x, hy + 12), (x + 4, hy + 2)], "#ffffff")
        eye(m, cx - 10, hy - 12, 6, p, angry=True)
        eye(m, cx + 10, hy - 12, 6, p, angry=True)
    else:
        eye(m, cx - 11, hy - 4, 7, p)
        eye(m, cx + 11, hy - 4, 7, p)
        m.arc(cx, hy + 8, 8, 20, 160, p.dark, 3)


def insect(m, r, p, v, s):
    ax, ay = 96, 156
    arx, ary = r.uniform(42, 54) * s, r.uniform(32, 42) * s
    tx, ty = ax + arx + 16, ay - 10
    hx, hy = tx + 34, ty - 14
    legs = 4 if v & 2 else 3
    shadow(m, 120, rx=90)
    if v & 1:
        for dy, rot in ((0, -35), (14, -15)):
            m.ellipse(tx - 20, ty - 40 + dy, 48, 18, p.light, p.dark, 2, opacity=0.55)
    for i in range(legs):
        lx = tx - 16 + i * 14
        for side in (-1, 1):
            kx = lx + side * 22 - 10
            m.polyline([(lx, ty + 6), (kx, ty - 16 if side < 0 else ty + 24), (kx + side * 8 - 14, 226)], p.dark, 5)
    m.ellipse(ax, ay, arx, ary, p.body, p.dark, LINE)
    for i in range(3):
        x = ax - arx * 0.5 + i * arx * 0.4
        m.arc(x, ay, ary * 0.8, -70, 70, p.dark, 2)
    m.circle(tx, ty, 22 * s, blend(p.body, p.dark, 0.2), p.dark, LINE)
    m.circle(hx, hy, 18 * s, p.body, p.dark, LINE)
    m.polyline([(hx - 4, hy - 14), (hx - 12, hy - 44), (hx - 28, hy - 52)], p.dark, 3)
    m.polyline([(hx + 6, hy - 14), (hx + 10, hy - 46), (hx + 24, hy - 56)], p.dark, 3)
    if v & 4:
        m.polygon([(hx + 12, hy + 8), (hx + 30, hy + 18), (hx + 14, hy + 16)], p.light, p.dark, 2)
        m.polygon([(hx + 4, hy + 14), (hx + 18, hy + 30), (hx + 4, hy + 22)], p.light, p.dark, 2)
    eye(m, hx + 6, hy - 4, 6, p, glow=v >= 5)
    if v >= 8:
        m.polyline([(ax - arx, ay), (ax - arx - 20, ay + 6), (ax - arx - 30, ay - 6)], p.dark, 5)


def dragon(m, r, p, v, s):
    bx, by = 112, 160
    rx, ry = r.uniform(50, 60) * s, r.uniform(36, 42) * s
    wing = r.uniform(70, 96) * s
    shadow(m, 118, rx=92)
    wing_pts = [(bx - 10, by - ry + 6), (bx - 40, by - ry - wing), (bx - 6, by - ry - wing * 0.7),
                (bx + 14, by - ry - wing * 0.95), (bx + 24, by - ry - wing * 0.45), (bx + 40, by - ry - wing * 0.6),
                (bx + 34, by - ry + 10)]
    m.polygon(wing_pts, blend(p.body, p.dark, 0.3), p.dark, LINE)
    tail = [(bx - rx + 10, by + 10), (bx - rx - 26, by + 30), (bx - rx - 36, by + 60), (bx - rx - 20, by + 66)]
    m.polyline(tail, p.dark, 16)
    m.polyline(tail, p.body, 10)
    tx, ty = tail[-1]
    m.polygon([(tx - 4, ty - 10), (tx + 18, ty), (tx - 4, ty + 10)], p.accent, p.dark, 3)
    for lx in (bx - rx * 0.5, bx + rx * 0.5):
        m.rect(lx - 12, by + ry * 0.3, lx + 12, 226, blend(p.body, p.dark, 0.2), p.dark, 3, radius=6)
    m.ellipse(bx, by, rx, ry, p.body, p.dark, LINE)
    m.ellipse(bx + 6, by + ry * 0.35, rx * 0.6, ry * 0.45, p.light, opacity=0.7)
    heads = 2 if v >= 8 else 1
    for h in range(heads):
        hx, hy = bx + rx + 26 - h * 10, by - ry - 30 + h * 40
        m.polygon([(bx + rx * 0.5, by - ry * 0.6), (hx - 10, hy - 6), (hx, hy + 16), (bx + rx * 0.8, by)], p.body, p.dark, LINE)
        if v & 1:
            horn(m, hx - 8, hy - 12, 30, -0.7, p)
        horn(m, hx + 2, hy - 14, 24 + (v & 2) * 4, -0.3, p)
        m.ellipse(hx, hy, 24, 17, p.body, p.dark, LINE)
        m.ellipse(hx + 20, hy + 5, 16, 10, p.body, p.dark, LINE)
        m.circle(hx + 30, hy + 2, 2.5, p.dark)
        eye(m, hx - 2, hy - 4, 6, p, angry=True)
    if v & 4:
        spikes(m, [(bx - rx * 0.7 + i * rx * 0.35, by - ry * 0.95 + abs(i - 2) * 4) for i in range(5)], 12, p, p.accent)


def orb(m, r, p, v, s):
    cx, cy = 128, 118
    rad = r.uniform(46, 58) * s
    shadow(m, y=234, rx=40)
    if v & 2:
        for i in range(5 + v % 3):
            x = cx - rad * 0.8 + i * rad * 1.6 / (4 + v % 3)
            wob = r.uniform(-16, 16)
            m.polyline([(x, cy + rad * 0.6), (x + wob, cy + rad + 30), (x - wob * 0.5, 224)], p.dark, 11)
            m.polyline([(x, cy + rad * 0.6), (x + wob, cy + rad + 30), (x - wob * 0.5, 224)], p.body, 6)
    rays = 8 + v % 4 * 2
    if not v & 2 or v >= 8:
        for i in range(rays):
            a = math.tau * i / rays
            a0, a1 = a - 0.14, a + 0.14
            m.polygon([(cx + math.cos(a0) * rad * 0.9, cy + math.sin(a0) * rad * 0.9),
                       (cx + math.cos(a) * (rad + 28), cy + math.sin(a) * (rad + 28)),
                       (cx + math.cos(a1) * rad * 0.9, cy + math.sin(a1) * rad * 0.9)], p.light, p.dark, 3)
    if v & 1:
        m.ellipse(cx, cy, rad + 18, 14, "none", p.accent, 5)
    m.circle(cx, cy, rad, p.body, p.dark, LINE)
    m.circle(cx, cy, rad * 0.62, "#ffffff", p.dark, 3)
    m.circle(cx + 4, cy + 3, rad * 0.36, p.accent, p.dark, 2)
    m.ellipse(cx + 4, cy + 3, rad * 0.1, rad * 0.3, "#1b1b22")
    m.circle(cx - rad * 0.2, cy - rad * 0.22, rad * 0.1, "#ffffff")
    if v & 4:
        for i in range(3):
            a = math.pi * (1.1 + i * 0.4)
            eye(m, cx + math.cos(a) * rad * 0.82, cy + math.sin(a) * rad * 0.82, 7, p)


BODY_PLANS = [slime, beast, bird, serpent, golem, ghost, plant, insect, dragon, orb]

# Words in a monster's name (or, failing that, its card text) that say which
# body plan fits; the first plan with a matching word wins. A monster with none
# of them gets the plan its id picks.
PLAN_WORDS = [
    (dragon, ("リュウ", "竜", "ドラ", "ガブ")),
    (bird, ("鳥", "ドリ", "フクロ", "ガラス", "カラス", "ウミネコ", "コウモリ", "グリフォン", "ツバサ", "鷲", "羽", "天狗")),
    (serpent, ("ヘビ", "蛇", "ワーム", "ウナギ", "オロチ", "ヒル")),
    (insect, ("バチ", "蜂", "グモ", "クモ", "サソリ", "ムシ", "虫", "カニ", "ヤドカリ", "カブト")),
    (plant, ("クサ", "タンポ", "キノコ", "ツタ", "トレント", "サボ", "ゴケ", "草", "樹", "若木", "老樹")),
    (ghost, ("ボウレイ", "レイ", "ノロイ", "リッチ", "カゲボウシ", "ウツロ", "ユガミ", "ヤマビコ", "フラウ", "ホネ", "ミイラ", "霊", "精")),
    (golem, ("イシ", "ゴーレム", "像", "兵", "人形", "ツボ", "騎士", "カラクリ", "ユキダマ", "雷神", "風神", "神")),
    (beast, ("ウサ", "モグ", "リス", "ヤマネ", "ザル", "サル", "ネコ", "オオカミ", "キマイラ", "ベヒーモス", "ワニ", "トカゲ",
             "カエル", "カッパ", "オトコ", "獣", "ギュスターヴ")),
    (orb, ("タマ", "ダマ", "目", "ツメ", "クラゲ", "ホシ", "シオフキ", "ツララ", "ヒダルマ", "マグマ", "ユグラ", "玉")),
    (slime, ("ぷに", "スライム", "ドロ", "ヌマ")),
]


# The bodies of bodies.csv drawn with this module's shared plans; the named
# bodies of creatures.py come first.
SHARED_BODIES = {"slime": slime, "golem": golem, "ghost": ghost, "flower": plant, "insect": insect,
                 "serpent": serpent, "dragon": dragon, "orb": orb}
_body_table = None


def body_table():
    """bodies.csv, read once; a broken row raises ValueError naming its line."""
    global _body_table
    if _body_table is None:
        _body_table = bodies.load()
    return _body_table


def plan_of_body(body):
    plan = creatures.BODIES.get(body) or SHARED_BODIES.get(body)
    if plan is None:
        raise ValueError("bodies.csv: no drawing for body %r" % body)
    return plan


def body_plan(monster_id, name, info):
    """The body table's plan for the name; a monster not in it yet gets one from the
    words of its name or card text (and the content checker asks for its row)."""
    table = body_table()
    if name in table:
        return plan_of_body(table[name])
    known = creatures.species(name)
    if known:
        return known[0]
    for text in (name or "", info or ""):
        for plan, words in PLAN_WORDS:
            if any(word in text for word in words):
                return plan
    return BODY_PLANS[monster_id % len(BODY_PLANS)]


def tinted(p, r):
    """The element's palette shifted lighter or darker, so two monsters of one
    element and body plan still differ at a glance."""
    shift = r.uniform(-0.3, 0.3)
    toward = p.light if shift > 0 else p.dark
    return Palette(blend(p.body, toward, abs(shift)), p.dark, p.light, p.accent)


def draw_monster(monster_id, element, rank, name="", info="", ordinal=None):
    """The same arguments always give the same creature. `ordinal` counts the
    monsters drawn before this one with the same body plan; it spreads them
    over the plan's variants so none of them repeats another's features."""
    m = Mvg()
    r = Rng("MonsterCard", monster_id)
    known = creatures.species(name)
    plan = body_plan(monster_id, name, info)
    if known:
        if known[0] is not plan:
            raise ValueError("%s: bodies.csv says %s, the species table draws %s" % (name, body_table().get(name), known[0].__name__))
        return draw_species(m, r, known, element, name)
    variant = (ordinal if ordinal is not None else monster_id // len(BODY_PLANS)) % 10
    variant = creatures.VARIANTS.get(name, variant)
    scale = 0.9 + 0.025 * max(0, min(rank, 8))
    boss = name in creatures.BOSSES
    if boss:
        scale *= 1.12
    sx, sy = r.uniform(0.8, 1.06), r.uniform(0.8, 1.06)
    if (variant // 2) % 2:
        sx = -sx
    palette = creatures.OWN_COLOURS.get(name) or tinted(PALETTES[element], r)
    if boss:
        aura(m, palette)
        variant = max(variant, 8)
        sx, sy = abs(sx) / sx * 1.0, 1.0
    # Stretch and mirror about the ground point under the creature.
    m.lines.append("push graphic-context")
    m.lines.append("affine %.3f,0,0,%.3f,%.2f,%.2f" % (sx, sy, 128 * (1 - sx), 236 * (1 - sy)))
    plan(m, r, palette, variant, scale)
    m.lines.append("pop graphic-context")
    return m


def aura(m, p):
    """Bosses stand in a glow of their own colour, so they read as bosses on the field."""
    for k in range(4, 0, -1):
        m.circle(128, 132, 40 + k * 22, p.light, opacity=0.14)


def draw_species(m, r, known, element, name):
    plan, parts, own = known
    palette = own or tinted(PALETTES[element], r)
    if name in creatures.BOSSES and plan not in (creatures.tanuki_boss, creatures.world_spirit):
        aura(m, palette)
    sx, sy = r.uniform(0.94, 1.04), r.uniform(0.94, 1.04)
    m.lines.append("push graphic-context")
    m.lines.append("affine %.3f,0,0,%.3f,%.2f,%.2f" % (sx, sy, 128 * (1 - sx), 236 * (1 - sy)))
    plan(m, r, palette, 1.0, parts)
    m.lines.append("pop graphic-context")
    return m
