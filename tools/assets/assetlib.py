"""Shared pieces of the asset generator: seeded randomness, element palettes,
MVG drawing, and the calls into ImageMagick and SoX.

Everything here is deterministic: a seed is built from names and ids, never
from the clock, and the tools are told to leave dates and random serials out.
"""

import math
import os
import shutil
import subprocess
import tempfile

MASK64 = (1 << 64) - 1


class Rng:
    """SplitMix64, seeded by hashing the given parts, so a picture depends only
    on its own key and never on the order in which pictures are made."""

    def __init__(self, *parts):
        h = 0xCBF29CE484222325
        for part in parts:
            for byte in str(part).encode("utf-8") + b"\x00":
                h = ((h ^ byte) * 0x100000001B3) & MASK64
        self.state = h

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK64
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK64
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK64
        return z ^ (z >> 31)

    def random(self):
        return (self.next() >> 11) / float(1 << 53)

    def uniform(self, low, high):
        return low + (high - low) * self.random()

    def integer(self, low, high):
        """Inclusive on both ends."""
        return low + self.next() % (high - low + 1)

    def choice(self, items):
        return items[self.next() % len(items)]

    def chance(self, p):
        return self.random() < p


class Palette:
    def __init__(self, body, dark, light, accent):
        self.body = body
        self.dark = dark
        self.light = light
        self.accent = accent


PALETTES = {
    "fire": Palette("#d9534a", "#6e1f1b", "#f6a47c", "#ffd166"),
    "water": Palette("#4a7fd9", "#1c3670", "#a3c7f7", "#e0f4ff"),
    "wind": Palette("#4fb56a", "#1f5a2f", "#ade3a5", "#f0ffe0"),
    "earth": Palette("#c49a3c", "#624816", "#ead08d", "#8a5a2b"),
    "holy": Palette("#e8c547", "#86680f", "#fff2ad", "#ffffff"),
    "none": Palette("#8f8f98", "#3f3f46", "#cacad2", "#e8e8ee"),
}

ELEMENT_BY_TEXT = {"火": "fire", "水": "water", "風": "wind", "土": "earth", "聖": "holy"}
ELEMENTS = ["fire", "water", "wind", "earth", "holy", "none"]


def element_of(text):
    return ELEMENT_BY_TEXT.get((text or "").strip(), "none")


def num(value):
    """Short, stable number text for MVG."""
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def blend(a, b, t):
    """Mix two #rrggbb colours; t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def points(pts):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)


class Mvg:
    """A list of ImageMagick draw primitives. Shapes take a fill and an
    optional outline so each call site reads as one stroke of the brush."""

    def __init__(self):
        self.lines = []

    def text(self):
        return "\n".join(self.lines)

    def shape(self, primitive, fill, stroke=None, width=0, opacity=1.0):
        """One primitive in its own graphic context: IM6 carries fill-opacity
        over into later shapes and turns "fill none" black with it."""
        self.lines.append("push graphic-context")
        if fill and fill != "none":
            self.lines.append("fill %s" % fill)
            if opacity != 1.0:
                self.lines.append("fill-opacity %s" % num(opacity))
        else:
            self.lines.append("fill none")
        if stroke and width > 0:
            self.lines.append("stroke %s" % stroke)
            if opacity != 1.0 and not (fill and fill != "none"):
                self.lines.append("stroke-opacity %s" % num(opacity))
            self.lines.append("stroke-width %s" % num(width))
            self.lines.append("stroke-linejoin round")
            self.lines.append("stroke-linecap round")
        else:
            self.lines.append("stroke none")
        self.lines.append(primitive)
        self.lines.append("pop graphic-context")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=0, opacity=1.0, start=0, end=360):
        self.shape("ellipse %s,%s %s,%s %s,%s" % tuple(map(num, (cx, cy, rx, ry, start, end))),
                   fill, stroke, width, opacity)

    def circle(self, cx, cy, r, fill, stroke=None, width=0, opacity=1.0):
        self.ellipse(cx, cy, r, r, fill, stroke, width, opacity)

    def rect(self, x0, y0, x1, y1, fill, stroke=None, width=0, opacity=1.0, radius=0):
        if radius > 0:
            primitive = "roundrectangle %s,%s %s,%s %s,%s" % tuple(map(num, (x0, y0, x1, y1, radius, radius)))
        else:
            primitive = "rectangle %s,%s %s,%s" % tuple(map(num, (x0, y0, x1, y1)))
        self.shape(primitive, fill, stroke, width, opacity)

    def polygon(self, pts, fill, stroke=None, width=0, opacity=1.0):
        self.shape("polygon " + points(pts), fill, stroke, width, opacity)

    def polyline(self, pts, stroke, width, opacity=1.0):
        self.shape("polyline " + points(pts), None, stroke, width, opacity)

    def line(self, x0, y0, x1, y1, stroke, width, opacity=1.0):
        self.polyline([(x0, y0), (x1, y1)], stroke, width, opacity)

    def path(self, d, fill, stroke=None, width=0, opacity=1.0):
        self.shape("path '%s'" % d, fill, stroke, width, opacity)

    def arc(self, cx, cy, r, start, end, stroke, width, opacity=1.0):
        """An open circular arc (angles in degrees, clockwise from +x)."""
        steps = max(6, int(abs(end - start) / 8))
        pts = []
        for i in range(steps + 1):
            a = math.radians(start + (end - start) * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polyline(pts, stroke, width, opacity)


class Tools:
    """Finds ImageMagick and SoX once and runs them with the flags that keep
    output files byte-for-byte repeatable."""

    def __init__(self):
        # The real convert, when a wrapper shadows it on PATH.
        self.convert = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else shutil.which("convert")
        self.sox = shutil.which("sox")
        if not self.convert or not self.sox:
            raise SystemExit("make_assets: needs ImageMagick's convert and sox on PATH")

    def run(self, args):
        result = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if result.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (args[0], result.returncode, result.stderr.decode(errors="replace")))

    def png(self, out_path, width, height, mvg, base="xc:none", colors=64, dither=False):
        """Render MVG onto a base image and write an 8-bit palette PNG with
        partial transparency kept in tRNS."""
        os.makedirs(os.path.dirname(out_path), exist_ok=True)
        args = [self.convert, "-size", "%dx%d" % (width, height), base]
        if mvg.lines:
            args += ["-draw", mvg.text()]
        args += ["-strip", "-depth", "8", "-dither", "FloydSteinberg" if dither else "None",
                 "-colors", str(colors),
                 "-define", "png:exclude-chunks=date,time",
                 "-define", "png:compression-level=9",
                 out_path]
        self.run(args)

    def sox_cmd(self, *args):
        # -R seeds SoX's noise and dither with a fixed number.
        self.run([self.sox, "-R", "-V1"] + [str(a) for a in args])


def temp_dir():
    return tempfile.mkdtemp(prefix="rerad-assets-")


def fix_ogg_serial(path, serial=0x72656164):
    """SoX picks a random Ogg stream serial on every run; pin it and redo each
    page's checksum so the same run writes the same file."""
    with open(path, "rb") as handle:
        data = bytearray(handle.read())
    pos = 0
    while pos + 27 <= len(data):
        if data[pos:pos + 4] != b"OggS":
            raise RuntimeError("%s: not an Ogg page at byte %d" % (path, pos))
        segments = data[pos + 26]
        body = sum(data[pos + 27:pos + 27 + segments])
        end = pos + 27 + segments + body
        data[pos + 14:pos + 18] = serial.to_bytes(4, "little")
        data[pos + 22:pos + 26] = b"\x00\x00\x00\x00"
        crc = ogg_crc(data[pos:end])
        data[pos + 22:pos + 26] = crc.to_bytes(4, "little")
        pos = end
    with open(path, "wb") as handle:
        handle.write(data)


def _ogg_crc_table():
    table = []
    for i in range(256):
        r = i << 24
        for _ in range(8):
            r = ((r << 1) ^ 0x04C11DB7) if r & 0x80000000 else (r << 1)
        table.append(r & 0xFFFFFFFF)
    return table


_OGG_TABLE = _ogg_crc_table()


def ogg_crc(page):
    crc = 0
    for byte in page:
        crc = ((crc << 8) & 0xFFFFFFFF) ^ _OGG_TABLE[((crc >> 24) ^ byte) & 0xFF]
    return crc
