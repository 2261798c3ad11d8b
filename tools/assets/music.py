"""Background music synthesized with SoX, one loop per cue. A cue is a chord
progression played as an arpeggio over a soft pad, with an optional bass line
and percussion, in sections of eight bars: A, then B (another progression, a
different arpeggio, an octave up for a low lead), then A again and so on, so a field or battle
piece lasts 60 to 90 s before it repeats.

Every bar is rendered with its notes ringing out and laid over the next, and
the tail of the last bar (and of the reverb) is folded back over the start, so
the loop point is as smooth as any bar line. Each cue is mastered to the same
loudness as the player hears it: RMS after the volume the game plays it at
(`volume`, the same numbers as MusicManager) lands on TARGET_RMS."""

import math
import os
import re
import shutil
import subprocess

from assetlib import fix_ogg_serial

RATE = 44100  # SoX's pluck needs 44.1 kHz; the file is resampled on output
OUT_RATE = 22050
SECTION_BARS = 8
# Field and battle pieces last this long before they repeat; story cues play two sections.
LOOP_SECONDS = (60, 90)
TAIL = 3.0  # seconds of ring-out folded back over the start
# What the player hears, in dBFS RMS after the cue's volume.
TARGET_RMS = -24.0
PEAK_LIMIT = -1.0

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
}

ARP_UP = [0, 1, 2, 3, 2, 1, 0, 1]
ARP_WIDE = [0, 2, 1, 3, 4, 3, 2, 1]
ARP_FAST = [0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 5, 3, 2, 1]
ARP_BATTLE = [0, 0, 3, 0, 2, 0, 4, 3, 0, 0, 3, 0, 5, 4, 3, 2]
ARP_SPARSE = [0, None, 2, None, 4, None, 3, None]
ARP_BOUNCE = [0, 3, None, 3, 1, 4, None, 4]


class Cue:
    def __init__(self, bpm, root, scale, chords, volume, lead, pattern, pad="sine", bass=False, drums=None, rain=False,
                 lead_octave=0, b_chords=None, b_pattern=None, long=True):
        self.bpm, self.root, self.scale = bpm, root, SCALES[scale]
        self.chords, self.volume, self.long = chords, volume, long
        # B: the progression moved to the subdominant side, unless the cue names its own.
        self.b_chords = b_chords or [(c + 3) % 7 for c in chords[2:] + chords[:2]]
        self.b_pattern = b_pattern or list(reversed(pattern))
        self.lead, self.pattern, self.pad, self.bass, self.drums, self.rain = lead, pattern, pad, bass, drums, rain
        self.lead_octave = lead_octave

    @property
    def bar(self):
        return 240.0 / self.bpm

    def sections(self):
        """"A" and "B" in play order: as many eight-bar sections as the loop needs."""
        count = 2
        if self.long:
            count = max(2, math.ceil(LOOP_SECONDS[0] / (self.bar * SECTION_BARS) - 1e-9))
        return ["A" if i % 2 == 0 else "B" for i in range(count)]

    def bars(self):
        """(section, degree) of every bar in play order."""
        result = []
        for section in self.sections():
            chords = self.chords if section == "A" else self.b_chords
            result += [(section, chords[i % len(chords)]) for i in range(SECTION_BARS)]
        return result

    @property
    def length(self):
        return self.bar * len(self.bars())

    def midi(self, degree):
        return self.root + 12 * (degree // 7) + self.scale[degree % 7]


# Roots are MIDI numbers (57 = A3, 60 = C4). The fifth column is the volume the game plays
# the cue at (MusicManager); story cues (long=False) play A and B once.
CUES = {
    "Opening": Cue(72, 62, "lydian", [0, 4, 5, 3], 0.5, "pluck", ARP_WIDE, lead_octave=1, long=False),
    "Field/First": Cue(100, 60, "major", [0, 5, 3, 4], 0.5, "pluck", ARP_UP, drums="soft"),
    "Field/Sougen": Cue(108, 65, "major", [0, 3, 4, 0, 5, 3, 1, 4], 1.0, "pluck", ARP_BOUNCE, bass=True, drums="soft"),
    "Field/Shinrin": Cue(96, 62, "dorian", [0, 6, 3, 0], 0.5, "triangle", ARP_WIDE, bass=True),
    "Field/Sandou": Cue(100, 57, "mixolydian", [0, 6, 3, 0, 0, 6, 4, 4], 0.5, "pluck", ARP_UP, bass=True, drums="soft"),
    "Field/Sabaku": Cue(100, 64, "phrygian", [0, 1, 0, 6], 1.0, "pluck", ARP_BOUNCE, bass=True, drums="soft"),
    "Field/Kaigan": Cue(84, 62, "major", [0, 4, 5, 3], 0.5, "sine", ARP_WIDE, lead_octave=1),
    "Field/Douketsu": Cue(70, 57, "minor", [0, 5, 3, 4], 0.5, "sine", ARP_SPARSE),
    "Field/Iseki": Cue(80, 59, "dorian", [0, 3, 0, 4], 0.5, "pluck", ARP_SPARSE, bass=True),
    "Field/Yukiyama": Cue(76, 64, "lydian", [0, 1, 0, 4], 0.5, "sine", ARP_UP, lead_octave=1),
    "Field/Numachi": Cue(88, 58, "minor", [0, 5, 6, 4], 1.0, "triangle", ARP_BOUNCE, bass=True),
    "Field/Akukan": Cue(66, 56, "phrygian", [0, 1, 5, 1], 1.0, "square", ARP_SPARSE, pad="triangle"),
    "Field/Ryunosu": Cue(112, 57, "harmonic", [0, 5, 3, 4], 0.5, "pluck", ARP_FAST, bass=True, drums="battle"),
    "Field/Hijiri": Cue(70, 64, "major", [0, 3, 5, 4], 0.5, "sine", ARP_WIDE, lead_octave=1),
    "NormalBattle": Cue(140, 57, "minor", [0, 5, 6, 4], 0.5, "pluck", ARP_BATTLE, bass=True, drums="battle"),
    "BossBattle": Cue(150, 52, "harmonic", [0, 5, 1, 4], 0.8, "square", ARP_BATTLE, bass=True, drums="boss"),
    "GodBattle": Cue(132, 54, "phrygian", [0, 1, 6, 1], 0.5, "pluck", ARP_FAST, pad="triangle", bass=True, drums="boss"),
    "LastBattle": Cue(156, 55, "harmonic", [0, 5, 3, 4, 0, 5, 1, 4], 0.5, "square", ARP_FAST, bass=True, drums="boss"),
    "TanuTeng": Cue(120, 65, "major", [0, 0, 3, 4], 0.5, "square", ARP_BOUNCE, pad=None, bass=True, drums="soft", long=False),
    "Michael": Cue(80, 62, "lydian", [0, 1, 4, 0], 1.0, "sine", ARP_WIDE, lead_octave=1, long=False),
    "Rainy": Cue(72, 57, "minor", [0, 3, 5, 4], 1.0, "sine", ARP_SPARSE, rain=True),
    "Yukidoke": Cue(88, 60, "major", [0, 2, 3, 4], 0.8, "pluck", ARP_UP, long=False),
    "Wasure": Cue(66, 60, "minor", [0, 5, 2, 4], 0.8, "sine", ARP_SPARSE, pad="triangle", long=False),
}


def hz(midi):
    return "%.2f" % (440.0 * 2 ** ((midi - 69) / 12.0))


def notes_layer(tools, out, wave, notes, length, note_len, envelope=True):
    """Notes (start, midi) as one SoX call: each tone is its own channel,
    delayed to its start and mixed down, so a bar costs a single process."""
    if not notes:
        tools.sox_cmd("-r", RATE, "-c", 1, "-n", "-b", 16, out, "trim", 0, "%.4f" % length)
        return
    args = ["-r", RATE, "-c", len(notes), "-n", "-b", 16, out, "synth", "%.4f" % note_len]
    for _, midi in notes:
        args += [wave, hz(midi)]
    if envelope:
        args += ["fade", "h", "%.4f" % min(0.02, note_len / 4), "%.4f" % note_len, "%.4f" % (note_len * 0.6)]
    args += ["delay"] + ["%.4f" % start for start, _ in notes]
    args += ["remix", "-", "trim", 0, "%.4f" % length]
    tools.sox_cmd(*args)


def chord_tones(cue, degree):
    return [cue.midi(degree + step) for step in (0, 2, 4, 7, 9, 11)]


RING = 1.5  # seconds a bar's notes may ring into the next bar
MIX = {"lead": 1.0, "pad": 0.45, "bass": 0.7, "kick": 0.9, "hat": 0.25, "rain": 0.2}


def render_bar(tools, cue, section, degree, prefix):
    """One bar of every layer, mixed, lasting the bar plus its ring-out."""
    bar = cue.bar
    span = bar + RING
    pattern = cue.pattern if section == "A" else cue.b_pattern
    # B climbs an octave, unless the lead is already high.
    octave = 12 * (cue.lead_octave + (1 if section == "B" and cue.lead_octave == 0 else 0))
    steps = len(pattern)
    step = bar / steps
    tones = chord_tones(cue, degree)
    layers = []
    lead = [(i * step, tones[k] + octave) for i, k in enumerate(pattern) if k is not None]
    length = step * (3 if cue.lead == "pluck" else 0.9)
    layers.append(("lead", prefix + "-lead.wav"))
    notes_layer(tools, layers[-1][1], cue.lead, lead, span, length, envelope=cue.lead != "pluck")
    if cue.pad:
        layers.append(("pad", prefix + "-pad.wav"))
        pad = [tones[0] - 12, tones[1] - 12, tones[2] - 12]
        tools.sox_cmd("-r", RATE, "-c", 3, "-n", "-b", 16, layers[-1][1], "synth", "%.4f" % (bar * 1.15),
                      *sum([[cue.pad, hz(m)] for m in pad], []),
                      "fade", "q", "%.4f" % (bar * 0.25), "%.4f" % (bar * 1.15), "%.4f" % (bar * 0.3), "remix", "-",
                      "pad", 0, "%.4f" % (span - bar * 1.15))
    beat = bar / 4
    if cue.bass:
        layers.append(("bass", prefix + "-bass.wav"))
        notes_layer(tools, layers[-1][1], "triangle", [(i * beat, tones[0] - 24) for i in range(4)], span, beat * 0.8)
    if cue.drums:
        kicks = [0, 2] if cue.drums == "soft" else [0, 1.5, 2, 3.5] if cue.drums == "battle" else [0, 0.75, 1.5, 2, 2.75, 3.5]
        if cue.drums != "soft":
            layers.append(("kick", prefix + "-kick.wav"))
            tools.sox_cmd("-r", RATE, "-c", len(kicks), "-n", "-b", 16, layers[-1][1], "synth", 0.16,
                          *sum([["sine", "110-40"] for _ in kicks], []),
                          "fade", "h", 0.002, 0.16, 0.12, "delay", *["%.4f" % (k * beat) for k in kicks],
                          "remix", "-", "pad", 0, "%.4f" % span, "trim", 0, "%.4f" % span)
        hats = [i * beat / 2 for i in range(8)] if cue.drums != "soft" else [i * beat for i in range(4)]
        layers.append(("hat", prefix + "-hat.wav"))
        tools.sox_cmd("-r", RATE, "-c", len(hats), "-n", "-b", 16, layers[-1][1], "synth", 0.04,
                      *sum([["whitenoise"] for _ in hats], []),
                      "fade", "h", 0.001, 0.04, 0.035, "highpass", 6000, "delay", *["%.4f" % h for h in hats],
                      "remix", "-", "pad", 0, "%.4f" % span, "trim", 0, "%.4f" % span)
    out = prefix + ".wav"
    args = ["-m"] if len(layers) > 1 else []
    for layer, path in layers:
        args += ["-v", MIX[layer], path]
    tools.sox_cmd(*args, "-b", 16, out, "trim", 0, "%.4f" % span)
    return out


def overlay(tools, parts, out, length):
    """Mixes (offset, file) pairs into one file of the given length, each part
    starting at its offset; SoX would otherwise scale every input down."""
    args = ["-m"]
    for offset, path in parts:
        args += ["-v", 1, "|%s -R -V1 %s -p pad %.5f" % (tools.sox, path, offset)]
    tools.sox_cmd(*args, "-b", 16, out, "pad", 0, "%.4f" % length, "trim", 0, "%.4f" % length)


def stats(tools, path):
    """(RMS, peak) of a file in dBFS, from SoX's own meter."""
    result = subprocess.run([tools.sox, path, "-n", "stats"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    found = {}
    for key in ("RMS lev dB", "Pk lev dB"):
        match = re.search(re.escape(key) + r"\s+(-?[0-9.]+|-inf)", result.stderr)
        if not match:
            raise RuntimeError("no %s from sox stats on %s" % (key, path))
        found[key] = float(match.group(1)) if match.group(1) != "-inf" else -120.0
    return found["RMS lev dB"], found["Pk lev dB"]


def render_cue(tools, resources, name, work):
    cue = CUES[name]
    prefix = os.path.join(work, name.replace("/", "-"))
    bars = cue.bars()
    cache = {}
    for section, degree in bars:
        if (section, degree) not in cache:
            cache[(section, degree)] = render_bar(tools, cue, section, degree, "%s-%s%d" % (prefix, section, degree))
    samples = round(cue.length * RATE)
    length = samples / RATE
    full = prefix + "-full.wav"
    overlay(tools, [(i * cue.bar, cache[key]) for i, key in enumerate(bars)], full, length + TAIL)
    if cue.rain:
        rain = prefix + "-rain.wav"
        tools.sox_cmd("-r", RATE, "-c", 1, "-n", "-b", 16, rain, "synth", "%.4f" % (length + TAIL), "pinknoise",
                      "lowpass", 2500, "tremolo", 0.3, 30, "vol", MIX["rain"])
        mixed = prefix + "-mixed.wav"
        tools.sox_cmd("-m", "-v", 1, full, "-v", 1, rain, "-b", 16, mixed)
        full = mixed
    # The room is stereo: the dry mix sits in the middle, its reverb spreads to both sides.
    wet = prefix + "-wet.wav"
    tools.sox_cmd(full, "-c", 2, "-b", 16, wet, "reverb", 30, 50, 70, 100)
    # Fold the ring-out past the loop point back over the start.
    head, tail, loop = prefix + "-head.wav", prefix + "-tail.wav", prefix + "-loop.wav"
    tools.sox_cmd(wet, head, "trim", 0, "%ds" % samples)
    tools.sox_cmd(wet, tail, "trim", "%ds" % samples)
    tools.sox_cmd("-m", "-v", 1, head, "-v", 1, tail, "-b", 16, loop, "trim", 0, "%ds" % samples)
    # Master: what the player hears (file RMS plus the game's volume) lands on the target.
    rms, peak = stats(tools, loop)
    gain = TARGET_RMS - 20 * math.log10(cue.volume) - rms
    gain = min(gain, PEAK_LIMIT - peak)
    # Resample two loops back to back and keep the middle one, so the filter never sees an edge.
    double, target = prefix + "-double.wav", os.path.join(resources, name + ".ogg")
    tools.sox_cmd(loop, loop, "-b", 16, double, "gain", "%.2f" % gain)
    out_samples = round(samples * OUT_RATE / RATE)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tools.sox_cmd(double, "-r", OUT_RATE, "-c", 2, "-C", 2, target, "rate", "-v",
                  "trim", "%ds" % (out_samples // 2), "%ds" % out_samples)
    fix_ogg_serial(target)


def loudness_table(tools, resources):
    """Markdown rows: each cue's length, volume, file RMS and peak, and RMS as heard."""
    rows = ["| cue | length | volume | file RMS | file peak | heard RMS |", "|---|---|---|---|---|---|"]
    for name, cue in CUES.items():
        path = os.path.join(resources, "Music", name + ".ogg")
        rms, peak = stats(tools, path)
        seconds = float(subprocess.run([tools.sox, "--i", "-D", path], stdout=subprocess.PIPE, text=True).stdout)
        rows.append("| %s | %.1f s | %.1f | %.1f dB | %.1f dB | %.1f dB |" % (name, seconds, cue.volume, rms, peak,
                                                                          rms + 20 * math.log10(cue.volume)))
    return "\n".join(rows)


def music_jobs(resources, work):
    music = os.path.join(resources, "Music")
    return [("Music/%s.ogg" % name, lambda tools, name=name: render_cue(tools, music, name, work)) for name in CUES]


def clean(work):
    shutil.rmtree(work, ignore_errors=True)
