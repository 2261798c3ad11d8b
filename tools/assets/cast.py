"""The five people of the story screen, standing, 192 x 320 on a transparent
background: zi, dor, the keeper ジュロウ, the 死神 and the たぬ天狗. Each has
its own body, not a recoloured one: zi is a lean girl with a high ponytail,
a short cape and bare fists, dor a broad 鬼 with two horns and the スマートホーン clipped on them, the
keeper a bark-skinned old tree spirit with a leaf beard and a staff, the 死神
a hooded robe with a scythe, the たぬ天狗 a raccoon dog with a tengu's nose,
fan and wings."""

import math

from assetlib import Mvg, blend

W, H = 192, 320
CX = 96
INK = "#1b1b22"


def shadow(m, width=58):
    m.ellipse(CX, 310, width, 8, "#000000", opacity=0.22)


def eyes(m, y, gap=12, size=4, colour=INK):
    for side in (-1, 1):
        m.circle(CX + side * gap, y, size, colour)
        m.circle(CX + side * gap + 1.5, y - 1.5, size * 0.35, "#ffffff")


def zi():
    """zi, the quick one: a girl who fights with her fists, lean, a high ponytail flying, a
    short cape and scarf, a tunic over leggings and light boots."""
    m = Mvg()
    skin, shirt, cape, dark = "#f2d2b0", "#4a7fd9", "#2d9c8f", "#1c3670"
    hair, hair_dark = "#5a3424", "#2a160e"
    shadow(m, 40)
    # The ponytail behind the head, swinging out to one side.
    m.path("M %d,60 C %d,40 %d,70 %d,120 C %d,150 %d,170 %d,176 C %d,150 %d,110 %d,70 Z" %
           (CX + 14, CX + 56, CX + 70, CX + 62, CX + 58, CX + 70, CX + 52, CX + 40, CX + 44, CX + 24), hair, hair_dark, 3)
    # Leggings and light boots, a step apart.
    for x0, x1 in ((CX - 20, CX - 6), (CX + 6, CX + 20)):
        m.rect(x0, 226, x1, 294, "#2a3550", dark, 3, radius=5)
        m.rect(x0 - 3, 286, x1 + 4, 306, "#6a4a2a", "#3a2410", 3, radius=4)
    # The short cape behind, swept to one side.
    m.path("M %d,132 Q %d,200 %d,232 L %d,222 Q %d,186 %d,132 Z" % (CX - 28, CX - 66, CX - 56, CX - 20, CX - 30, CX + 18),
           cape, blend(cape, "#000000", 0.5), 3)
    # A fitted tunic flaring into a short skirt, belted.
    m.path("M %d,134 Q %d,128 %d,134 L %d,206 L %d,240 L %d,240 L %d,206 Z" %
           (CX - 26, CX, CX + 26, CX + 20, CX + 34, CX - 34, CX - 20), shirt, dark, 3)
    for x in (CX - 16, CX, CX + 16):
        m.line(x, 214, x * 1.0 + (x - CX) * 0.5, 238, dark, 1.5, opacity=0.6)
    m.rect(CX - 22, 200, CX + 22, 209, "#e8c547", "#86680f", 2)
    # Arms raised in a guard, fists wrapped.
    m.polyline([(CX - 26, 142), (CX - 44, 178), (CX - 28, 194)], shirt, 12)
    m.polyline([(CX + 26, 142), (CX + 46, 168), (CX + 38, 138)], shirt, 12)
    for x, y in ((CX - 24, 194), (CX + 38, 132)):
        m.circle(x, y, 10, skin, dark, 3)
        m.line(x - 7, y - 2, x + 7, y - 2, "#ffffff", 3)
    # Scarf ends flying.
    m.polygon([(CX - 18, 128), (CX + 18, 128), (CX + 13, 140), (CX - 13, 140)], cape, blend(cape, "#000000", 0.5), 2)
    m.polygon([(CX - 14, 134), (CX - 52, 122), (CX - 46, 136), (CX - 16, 142)], cape, blend(cape, "#000000", 0.5), 2)
    # Head, hair tied up with a band, fringe over the brow, locks by the cheeks.
    m.circle(CX, 94, 32, skin, dark, 3)
    m.path("M %d,98 Q %d,52 %d,58 Q %d,52 %d,98 Q %d,74 %d,70 Q %d,78 %d,70 Q %d,80 %d,98 Z" %
           (CX - 34, CX - 30, CX, CX + 30, CX + 34, CX + 26, CX + 10, CX, CX - 12, CX - 26, CX - 34), hair, hair_dark, 3)
    for side in (-1, 1):
        m.path("M %d,84 Q %d,110 %d,124 Q %d,108 %d,86 Z" % (CX + side * 32, CX + side * 36, CX + side * 30, CX + side * 26, CX + side * 26),
               hair, hair_dark, 2)
    m.circle(CX + 18, 62, 6, "#e8584a", "#8a2a20", 2)
    # Eyes with lashes, a small smile, a touch of colour on the cheeks.
    eyes(m, 98, 12, 4.5)
    for side in (-1, 1):
        m.line(CX + side * 8, 92, CX + side * 17, 91, INK, 2.5)
        m.line(CX + side * 17, 91, CX + side * 20, 88, INK, 2)
        m.ellipse(CX + side * 19, 108, 5, 3, "#f29a8a", opacity=0.7)
    m.arc(CX, 108, 6, 20, 160, dark, 2.5)
    return m


def dor():
    m = Mvg()
    skin, dark, cloth = "#d9704f", "#5a1f14", "#6a5a3a"
    shadow(m, 66)
    # Thick legs, bare feet.
    for x0, x1 in ((CX - 40, CX - 10), (CX + 10, CX + 40)):
        m.rect(x0, 232, x1, 300, skin, dark, 3, radius=8)
        m.ellipse((x0 + x1) / 2, 302, 18, 7, skin, dark, 3)
    # Tiger-stripe loincloth.
    m.rect(CX - 46, 222, CX + 46, 254, "#e8b040", dark, 3, radius=4)
    for x in range(CX - 40, CX + 44, 14):
        m.polygon([(x, 222), (x + 6, 222), (x + 2, 248)], "#2a2010")
    # Broad chest and belly.
    m.path("M %d,136 Q %d,120 %d,136 L %d,226 L %d,226 Z" % (CX - 58, CX, CX + 58, CX + 48, CX - 48), skin, dark, 4)
    m.arc(CX, 196, 26, 20, 160, blend(skin, dark, 0.45), 3)
    m.rect(CX - 50, 130, CX + 50, 146, cloth, "#2e2414", 2, radius=5)
    # Arms: the left one hangs, the right one holds the axe on the shoulder.
    m.polyline([(CX - 56, 144), (CX - 74, 196), (CX - 66, 226)], skin, 22)
    m.circle(CX - 66, 228, 13, skin, dark, 3)
    m.polyline([(CX + 56, 144), (CX + 76, 176), (CX + 64, 196)], skin, 22)
    # The woodcutter's axe.
    m.line(CX + 54, 214, CX + 70, 40, "#7a5230", 8)
    m.path("M %d,%d C %d,%d %d,%d %d,%d Z" % (CX + 68, 48, CX + 92, 32, CX + 94, 98, CX + 64, 88),
           "#c9ced6", "#4a4f5a", 3)
    m.circle(CX + 64, 196, 13, skin, dark, 3)
    # Big head, wild hair, two horns.
    m.circle(CX, 88, 40, skin, dark, 4)
    m.path("M %d,80 Q %d,36 %d,50 Q %d,30 %d,80 Q %d,60 %d,80 Z" % (CX - 42, CX - 30, CX, CX + 30, CX + 42, CX, CX - 42),
           "#2a1a12", "#120a06", 3)
    horn, horn_dark = "#f2e6c8", "#8a7a5a"
    m.polygon([(CX - 30, 58), (CX - 46, 16), (CX - 16, 52)], horn, horn_dark, 3)
    m.polygon([(CX + 30, 58), (CX + 46, 16), (CX + 16, 52)], horn, horn_dark, 3)
    # The スマートホーン clipped on the horns: a small phone on each, glowing.
    for side in (-1, 1):
        x = CX + side * 36
        m.rect(x - 7, 28, x + 7, 48, "#2a2f3a", "#0e1016", 2, radius=3)
        m.rect(x - 5, 31, x + 5, 44, "#7fe0ff", None, 0, radius=1)
        m.line(x - 7, 38, x - side * 12 - 4, 38, "#c0c0c8", 2)
    # Heavy brows, fangs.
    eyes(m, 90, 15, 5)
    m.line(CX - 26, 78, CX - 6, 84, "#2a1a12", 5)
    m.line(CX + 6, 84, CX + 26, 78, "#2a1a12", 5)
    m.arc(CX, 102, 14, 20, 160, dark, 4)
    m.polygon([(CX - 10, 112), (CX - 6, 122), (CX - 2, 113)], "#ffffff", dark, 1)
    m.polygon([(CX + 2, 113), (CX + 6, 122), (CX + 10, 112)], "#ffffff", dark, 1)
    return m


def keeper():
    m = Mvg()
    bark, bark_dark, leaf, leaf_dark = "#8a6a48", "#3e2a18", "#6aae54", "#2f5a27"
    shadow(m, 60)
    # A long robe of bark that roots into the ground.
    m.path("M %d,130 Q %d,124 %d,130 L %d,300 Q %d,290 %d,304 Q %d,290 %d,300 Z" %
           (CX - 34, CX, CX + 34, CX + 52, CX + 20, CX, CX - 20, CX - 52), bark, bark_dark, 4)
    for x in (CX - 20, CX, CX + 22):
        m.polyline([(x, 150), (x + 4, 210), (x - 3, 290)], bark_dark, 2, opacity=0.7)
    for side in (-1, 1):
        m.polyline([(CX + side * 40, 298), (CX + side * 60, 308), (CX + side * 74, 306)], bark_dark, 5)
    # The staff: a crooked branch with a glowing sap drop.
    m.polyline([(CX - 66, 306), (CX - 62, 200), (CX - 68, 120), (CX - 58, 60)], "#5a3a1c", 9)
    m.polyline([(CX - 58, 66), (CX - 44, 50)], "#5a3a1c", 5)
    m.circle(CX - 58, 52, 12, "#ffe88a", "#c8a020", 3)
    m.circle(CX - 58, 52, 20, "#fff6c0", opacity=0.35)
    # Arms: one on the staff, one held out.
    m.polyline([(CX - 30, 146), (CX - 52, 186), (CX - 62, 180)], bark, 16)
    m.circle(CX - 62, 180, 10, bark, bark_dark, 3)
    m.polyline([(CX + 30, 146), (CX + 50, 190), (CX + 44, 214)], bark, 16)
    m.circle(CX + 44, 216, 10, bark, bark_dark, 3)
    # Head: round, bark-skinned, a crown of leaves and twigs.
    m.circle(CX, 92, 32, "#a8845a", bark_dark, 3)
    for dx, dy, r in ((-28, 66, 16), (-10, 54, 18), (12, 52, 18), (30, 64, 16), (0, 44, 14)):
        m.circle(CX + dx, dy, r, leaf, leaf_dark, 3)
    m.polyline([(CX + 18, 50), (CX + 34, 28), (CX + 40, 34)], "#5a3a1c", 4)
    # Kind old eyes under heavy brows.
    m.arc(CX - 12, 92, 5, 200, 340, INK, 3)
    m.arc(CX + 12, 92, 5, 200, 340, INK, 3)
    m.line(CX - 22, 82, CX - 4, 84, "#e8e0c8", 5)
    m.line(CX + 4, 84, CX + 22, 82, "#e8e0c8", 5)
    # The leaf beard, long to the chest.
    m.path("M %d,104 Q %d,130 %d,176 Q %d,150 %d,104 Q %d,112 %d,104 Z" % (CX - 24, CX - 20, CX, CX + 20, CX + 24, CX, CX - 24),
           leaf, leaf_dark, 3)
    for y in (122, 140, 158):
        m.line(CX - 8, y, CX, y + 8, leaf_dark, 2)
        m.line(CX + 8, y, CX, y + 8, leaf_dark, 2)
    return m


def shinigami():
    m = Mvg()
    robe, robe_dark, bone = "#2a2434", "#0c0a12", "#ece6d8"
    shadow(m, 56)
    # The scythe behind, blade over the head.
    m.line(CX + 58, 306, CX + 44, 30, "#5a4a3a", 7)
    m.path("M %d,34 Q %d,6 %d,56 Q %d,30 %d,46 Z" % (CX + 44, CX - 30, CX - 70, CX - 20, CX + 44),
           "#c8ccd6", "#4a4f5a", 3)
    # A long hooded robe, ragged at the hem, floating above the ground.
    m.path("M %d,60 Q %d,40 %d,60 L %d,290 L %d,276 L %d,294 L %d,276 L %d,294 L %d,278 L %d,290 Z" %
           (CX - 40, CX, CX + 40, CX + 50, CX + 30, CX + 12, CX - 4, CX - 22, CX - 36, CX - 50), robe, robe_dark, 4)
    m.polyline([(CX - 20, 140), (CX - 14, 280)], robe_dark, 3, opacity=0.8)
    m.polyline([(CX + 20, 140), (CX + 16, 280)], robe_dark, 3, opacity=0.8)
    # Sleeves and bony hands on the scythe.
    m.polyline([(CX + 30, 136), (CX + 48, 170)], robe, 22)
    m.circle(CX + 50, 176, 8, bone, "#8a8478", 2)
    m.polyline([(CX - 30, 136), (CX - 8, 190), (CX + 44, 200)], robe, 20)
    m.circle(CX + 48, 200, 8, bone, "#8a8478", 2)
    # The hood's shadow and the pale face with glowing eyes.
    m.path("M %d,110 Q %d,40 %d,110 Q %d,130 %d,110 Z" % (CX - 34, CX, CX + 34, CX, CX - 34), "#08060c")
    m.ellipse(CX, 102, 20, 24, bone, "#8a8478", 2)
    for side in (-1, 1):
        m.ellipse(CX + side * 8, 98, 6, 7, "#1a1420")
        m.circle(CX + side * 8, 98, 2.5, "#9fe0ff")
    m.polygon([(CX - 3, 110), (CX, 104), (CX + 3, 110)], "#4a4440")
    for x in range(CX - 9, CX + 10, 6):
        m.line(x, 116, x, 122, "#4a4440", 2)
    # Wisps of soul light around it.
    for x, y in ((CX - 62, 120), (CX - 70, 210), (CX + 74, 250)):
        m.circle(x, y, 7, "#9fe0ff", opacity=0.55)
        m.circle(x, y, 13, "#9fe0ff", opacity=0.2)
    return m


def tanuteng():
    m = Mvg()
    fur, fur_dark, belly, red = "#a8743a", "#4a2e12", "#f0dcb8", "#d8402a"
    shadow(m, 60)
    # Black-feathered tengu wings behind.
    for side in (-1, 1):
        pts = [(CX + side * 20, 150), (CX + side * 88, 96), (CX + side * 90, 140), (CX + side * 80, 186),
               (CX + side * 70, 220), (CX + side * 30, 200)]
        m.polygon(pts, "#2a2a36", "#0e0e14", 3)
        for k in range(3):
            m.line(CX + side * (40 + k * 14), 130 + k * 18, CX + side * (80 - k * 4), 150 + k * 22, "#4a4a5a", 2)
    # A striped tail.
    m.path("M %d,250 Q %d,250 %d,190 Q %d,210 %d,262 Z" % (CX + 30, CX + 80, CX + 72, CX + 92, CX + 36), fur, fur_dark, 3)
    m.line(CX + 74, 214, CX + 88, 220, fur_dark, 5)
    m.line(CX + 62, 240, CX + 78, 246, fur_dark, 5)
    # Round body in a yamabushi vest with pompoms.
    m.ellipse(CX, 218, 50, 62, fur, fur_dark, 4)
    m.ellipse(CX, 226, 32, 44, belly, "#b89870", 2)
    m.path("M %d,166 L %d,240 L %d,240 L %d,166 Z" % (CX - 40, CX - 44, CX - 26, CX - 18), "#f4f0e8", "#8a8478", 2)
    m.path("M %d,166 L %d,240 L %d,240 L %d,166 Z" % (CX + 40, CX + 44, CX + 26, CX + 18), "#f4f0e8", "#8a8478", 2)
    for y in (180, 204):
        m.circle(CX - 30, y, 6, "#e84a8a", "#8a1a4a", 2)
        m.circle(CX + 30, y, 6, "#e84a8a", "#8a1a4a", 2)
    # Short legs with geta.
    for x in (CX - 24, CX + 24):
        m.ellipse(x, 284, 14, 12, fur, fur_dark, 3)
        m.rect(x - 16, 294, x + 16, 300, "#8a5a2b", "#4a2e12", 2)
        m.rect(x - 12, 300, x - 8, 308, "#4a2e12")
        m.rect(x + 8, 300, x + 12, 308, "#4a2e12")
    # The feather fan raised in the right hand.
    m.polyline([(CX + 44, 200), (CX + 62, 170)], fur, 14)
    m.line(CX + 62, 170, CX + 70, 140, "#8a5a2b", 4)
    for k in range(7):
        a = -70 + k * 20
        x = CX + 70 + 34 * math.cos(math.radians(a - 90))
        y = 140 + 34 * math.sin(math.radians(a - 90))
        m.polygon([(CX + 70, 140), (x - 6, y), (x + 6, y)], "#f4f0e8" if k % 2 else "#dcd4c4", "#8a8478", 1)
    m.polyline([(CX - 44, 200), (CX - 56, 230)], fur, 14)
    # Head: raccoon-dog ears and mask, the long red nose, the small black cap.
    for side in (-1, 1):
        m.polygon([(CX + side * 18, 78), (CX + side * 40, 48), (CX + side * 42, 86)], fur, fur_dark, 3)
    m.circle(CX, 104, 40, fur, fur_dark, 4)
    m.ellipse(CX, 120, 24, 18, belly, "#b89870", 2)
    for side in (-1, 1):
        m.ellipse(CX + side * 16, 100, 13, 10, "#3a2410")
        m.circle(CX + side * 16, 100, 4, "#ffffff")
        m.circle(CX + side * 16, 100, 2, INK)
    m.polygon([(CX - 7, 106), (CX + 7, 106), (CX + 4, 118), (CX - 30, 134), (CX - 6, 116)], red, "#7a1a10", 3)
    m.polygon([(CX - 10, 66), (CX + 10, 66), (CX + 8, 58), (CX - 8, 58)], "#1b1b22", INK, 2)
    m.arc(CX + 6, 126, 6, 10, 150, fur_dark, 2)
    return m


CAST = {"zi": zi, "dor": dor, "keeper": keeper, "shinigami": shinigami, "tanuteng": tanuteng}
