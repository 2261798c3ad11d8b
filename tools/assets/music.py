"""Background music: short loops synthesized with SoX, one per cue. A cue is
a chord progression played as an arpeggio over a soft pad, with an optional
bass line and percussion; the progression repeats so the file loops cleanly
on a bar line."""

import os
import shutil

from assetlib import fix_ogg_serial

RATE = 44100  # SoX's pluck needs 44.1 kHz; the file is resampled on output
OUT_RATE = 22050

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
    def __init__(self, bpm, root, scale, chords, repeat, lead, pattern, pad="sine", bass=False, drums=None, rain=False,
                 lead_octave=0):
        self.bpm, self.root, self.scale = bpm, root, SCALES[scale]
        self.chords, self.repeat = chords, repeat
        self.lead, self.pattern, self.pad, self.bass, self.drums, self.rain = lead, pattern, pad, bass, drums, rain
        self.lead_octave = lead_octave

    @property
    def bar(self):
        return 240.0 / self.bpm

    @property
    def length(self):
        return self.bar * len(self.chords) * self.repeat

    def midi(self, degree):
        return self.root + 12 * (degree // 7) + self.scale[degree % 7]


# Roots are MIDI numbers (57 = A3, 60 = C4). Every cue lasts 8 to 20 s.
CUES = {
    "Opening": Cue(72, 62, "lydian", [0, 4, 5, 3], 1, "pluck", ARP_WIDE, lead_octave=1),
    "Field/First": Cue(100, 60, "major", [0, 5, 3, 4], 2, "pluck", ARP_UP, drums="soft"),
    "Field/Sougen": Cue(108, 65, "major", [0, 3, 4, 0, 5, 3, 1, 4], 1, "pluck", ARP_BOUNCE, bass=True, drums="soft"),
    "Field/Shinrin": Cue(96, 62, "dorian", [0, 6, 3, 0], 2, "triangle", ARP_WIDE, bass=True),
    "Field/Sandou": Cue(100, 57, "mixolydian", [0, 6, 3, 0, 0, 6, 4, 4], 1, "pluck", ARP_UP, bass=True, drums="soft"),
    "Field/Sabaku": Cue(100, 64, "phrygian", [0, 1, 0, 6], 2, "pluck", ARP_BOUNCE, bass=True, drums="soft"),
    "Field/Kaigan": Cue(84, 62, "major", [0, 4, 5, 3], 1, "sine", ARP_WIDE, lead_octave=1),
    "Field/Douketsu": Cue(70, 57, "minor", [0, 5, 3, 4], 1, "sine", ARP_SPARSE),
    "Field/Iseki": Cue(80, 59, "dorian", [0, 3, 0, 4], 1, "pluck", ARP_SPARSE, bass=True),
    "Field/Yukiyama": Cue(76, 64, "lydian", [0, 1, 0, 4], 1, "sine", ARP_UP, lead_octave=1),
    "Field/Numachi": Cue(88, 58, "minor", [0, 5, 6, 4], 1, "triangle", ARP_BOUNCE, bass=True),
    "Field/Akukan": Cue(66, 56, "phrygian", [0, 1, 5, 1], 1, "square", ARP_SPARSE, pad="triangle"),
    "Field/Ryunosu": Cue(112, 57, "harmonic", [0, 5, 3, 4], 2, "pluck", ARP_FAST, bass=True, drums="battle"),
    "Field/Hijiri": Cue(70, 64, "major", [0, 3, 5, 4], 1, "sine", ARP_WIDE, lead_octave=1),
    "NormalBattle": Cue(140, 57, "minor", [0, 5, 6, 4], 2, "pluck", ARP_BATTLE, bass=True, drums="battle"),
    "BossBattle": Cue(150, 52, "harmonic", [0, 5, 1, 4], 3, "square", ARP_BATTLE, bass=True, drums="boss"),
    "GodBattle": Cue(132, 54, "phrygian", [0, 1, 6, 1], 2, "pluck", ARP_FAST, pad="triangle", bass=True, drums="boss"),
    "LastBattle": Cue(156, 55, "harmonic", [0, 5, 3, 4, 0, 5, 1, 4], 1, "square", ARP_FAST, bass=True, drums="boss"),
    "TanuTeng": Cue(120, 65, "major", [0, 0, 3, 4], 2, "square", ARP_BOUNCE, pad=None, bass=True, drums="soft"),
    "Michael": Cue(80, 62, "lydian", [0, 1, 4, 0], 1, "sine", ARP_WIDE, lead_octave=1),
    "Rainy": Cue(72, 57, "minor", [0, 3, 5, 4], 1, "sine", ARP_SPARSE, rain=True),
    "Yukidoke": Cue(88, 60, "major", [0, 2, 3, 4], 1, "pluck", ARP_UP),
    "Wasure": Cue(66, 60, "minor", [0, 5, 2, 4], 1, "sine", ARP_SPARSE, pad="triangle"),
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


def render_bar_layers(tools, cue, degree, prefix):
    bar = cue.bar
    steps = len(cue.pattern)
    step = bar / steps
    tones = chord_tones(cue, degree)
    octave = 12 * cue.lead_octave
    lead = [(i * step, tones[k] + octave) for i, k in enumerate(cue.pattern) if k is not None]
    length = step * (3 if cue.lead == "pluck" else 0.9)
    layers = {}
    layers["lead"] = prefix + "-lead.wav"
    notes_layer(tools, layers["lead"], cue.lead, lead, bar, length, envelope=cue.lead != "pluck")
    if cue.pad:
        layers["pad"] = prefix + "-pad.wav"
        pad = [(0.0, tones[0] - 12), (0.0, tones[1] - 12), (0.0, tones[2] - 12)]
        tools.sox_cmd("-r", RATE, "-c", 3, "-n", "-b", 16, layers["pad"], "synth", "%.4f" % bar,
                      *sum([[cue.pad, hz(m)] for _, m in pad], []),
                      "fade", "q", "%.4f" % (bar * 0.2), "%.4f" % bar, "%.4f" % (bar * 0.2), "remix", "-")
    if cue.bass:
        layers["bass"] = prefix + "-bass.wav"
        beat = bar / 4
        notes_layer(tools, layers["bass"], "triangle", [(i * beat, tones[0] - 24) for i in range(4)], bar, beat * 0.8)
    if cue.drums:
        beat = bar / 4
        kicks = [0, 2] if cue.drums == "soft" else [0, 1.5, 2, 3.5] if cue.drums == "battle" else [0, 0.75, 1.5, 2, 2.75, 3.5]
        if cue.drums != "soft":
            layers["kick"] = prefix + "-kick.wav"
            tools.sox_cmd("-r", RATE, "-c", len(kicks), "-n", "-b", 16, layers["kick"], "synth", 0.16,
                          *sum([["sine", "110-40"] for _ in kicks], []),
                          "fade", "h", 0.002, 0.16, 0.12, "delay", *["%.4f" % (k * beat) for k in kicks],
                          "remix", "-", "trim", 0, "%.4f" % bar)
        hats = [i * beat / 2 for i in range(8)] if cue.drums != "soft" else [i * beat for i in range(4)]
        layers["hat"] = prefix + "-hat.wav"
        tools.sox_cmd("-r", RATE, "-c", len(hats), "-n", "-b", 16, layers["hat"], "synth", 0.04,
                      *sum([["whitenoise"] for _ in hats], []),
                      "fade", "h", 0.001, 0.04, 0.035, "highpass", 6000, "delay", *["%.4f" % h for h in hats],
                      "remix", "-", "trim", 0, "%.4f" % bar)
    return layers


MIX = {"lead": 1.0, "pad": 0.45, "bass": 0.7, "kick": 0.9, "hat": 0.25, "rain": 0.2}


def render_cue(tools, resources, name, work):
    cue = CUES[name]
    prefix = os.path.join(work, name.replace("/", "-"))
    bars = {}
    for degree in sorted(set(cue.chords)):
        bars[degree] = render_bar_layers(tools, cue, degree, "%s-%d" % (prefix, degree))
    sequence = cue.chords * cue.repeat
    mixed = []
    for layer in bars[cue.chords[0]]:
        out = "%s-%s.wav" % (prefix, layer)
        tools.sox_cmd(*[bars[d][layer] for d in sequence], out)
        mixed.append((layer, out))
    if cue.rain:
        rain = prefix + "-rain.wav"
        tools.sox_cmd("-r", RATE, "-c", 1, "-n", "-b", 16, rain, "synth", "%.4f" % cue.length, "pinknoise",
                      "lowpass", 2500, "tremolo", 0.3, 30)
        mixed.append(("rain", rain))
    target = os.path.join(resources, name + ".ogg")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    args = ["-m"] if len(mixed) > 1 else []
    for layer, path in mixed:
        args += ["-v", MIX[layer], path]
    # Quiet on purpose: the game sets each cue's volume (0.5 to 1) on top.
    args += ["-r", OUT_RATE, "-c", 1, "-C", 3, target, "reverb", 30, 50, 70, "trim", 0, "%.4f" % cue.length,
             "fade", "t", 0, "%.4f" % cue.length, 0.02, "gain", "-n", -9]
    tools.sox_cmd(*args)
    fix_ogg_serial(target)


def music_jobs(resources, work):
    music = os.path.join(resources, "Music")
    return [("Music/%s.ogg" % name, lambda tools, name=name: render_cue(tools, music, name, work)) for name in CUES]


def clean(work):
    shutil.rmtree(work, ignore_errors=True)
