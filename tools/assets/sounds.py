"""Sound effects: short blips, hits and chimes, each a few SoX tones laid over
one another. A part is (start in seconds, synth arguments, effects)."""

import os

RATE = 44100
OUT_RATE = 22050


def tone(start, length, wave, freq, *effects, fade_out=None):
    fade = ["fade", "h", 0.004, length, fade_out if fade_out is not None else length * 0.7]
    return (start, ["synth", length, wave, freq], fade + list(effects))


def notes(start, step, length, wave, freqs, *effects):
    return [tone(start + i * step, length, wave, f, *effects) for i, f in enumerate(freqs)]


def noise(start, length, *effects, colour="whitenoise"):
    return (start, ["synth", length, colour], ["fade", "h", 0.002, length, length * 0.9] + list(effects))


C5, D5, E5, F5, G5, A5, B5, C6, E6, G6 = 523.25, 587.33, 659.25, 698.46, 783.99, 880.0, 987.77, 1046.5, 1318.5, 1568.0
A4, G4, E4, C4 = 440.0, 392.0, 329.63, 261.63

EFFECTS = {
    "Select": [tone(0, 0.07, "sine", "1200-1600")],
    "Equip": notes(0, 0.06, 0.12, "pluck", [660, 990]),
    "Trash": [noise(0, 0.28, "lowpass", "-1", 1800, "bend", "0,-600,0.28"), tone(0, 0.2, "triangle", "300-90")],
    "Heal": notes(0, 0.08, 0.45, "sine", [C5, E5, G5, C6], "tremolo", 12, 30),
    "Trap": [tone(0, 0.35, "square", "160-60", "lowpass", 1200), noise(0, 0.15, "lowpass", 900)],
    "Success": notes(0, 0.07, 0.35, "pluck", [G5, C6, E6, G6]),
    "ItemGet": notes(0, 0.1, 0.5, "sine", [E6, G6, 2093.0], "tremolo", 18, 40),
    "Warp": [tone(0, 0.8, "sine", "220-1760", "phaser", 0.8, 0.74, 3, 0.4, 0.5, "-t"), noise(0, 0.6, "highpass", 3000)],
    "Draw": [noise(0, 0.09, "bandpass", 3500, "1q"), noise(0.1, 0.09, "bandpass", 4200, "1q")],
    "Dead": [tone(0, 0.6, "square", "420-60", "lowpass", 1500), noise(0.05, 0.5, "lowpass", 600, colour="brownnoise")],
    "Bonus": notes(0, 0.05, 0.3, "pluck", [E6, G6, 2637.0]),
    "SoulGet": notes(0, 0.06, 0.6, "triangle", [E5, A5, C6, E6], "tremolo", 8, 40),
    "Offer": notes(0, 0.15, 1.1, "sine", [C5, G5, C6, E6], "tremolo", 5, 30),
    "Save": notes(0, 0.12, 0.3, "sine", [G5, C6]),
    "UpGrade": notes(0, 0.07, 0.3, "pluck", [C5, E5, G5, C6, E6]),
    "Warning": [tone(0, 0.12, "square", 880, "lowpass", 3000), tone(0.18, 0.12, "square", 880, "lowpass", 3000)],
    "Cancel": [tone(0, 0.1, "sine", "700-420")],
    "Cash": notes(0, 0.07, 0.4, "pluck", [1800, 2400]),
    "Clear": notes(0, 0.12, 0.5, "pluck", [C5, E5, G5]) + [tone(0.36, 0.8, "triangle", C6, "tremolo", 6, 30)],
    "Set": [tone(0, 0.05, "pluck", 320), noise(0, 0.02, "highpass", 2000)],
    "Attack": [noise(0, 0.12, "lowpass", 2500), tone(0, 0.18, "sine", "180-50")],
    "Attack2": [noise(0, 0.18, "lowpass", 1800), tone(0, 0.25, "sine", "160-40"), tone(0.12, 0.25, "sine", "140-35")],
    "Win": notes(0, 0.13, 0.4, "pluck", [C5, E5, G5, C6]) + [tone(0.52, 1.0, "triangle", E6, "tremolo", 6, 25)],
    "Lose": notes(0, 0.25, 0.6, "triangle", [A4, G4, E4, C4 * 0.75]),
    "BlackJack": notes(0, 0.06, 0.25, "pluck", [C6, E6, G6, 2093.0, 2637.0]),
    "Bust": [tone(0, 0.5, "sawtooth", "300-80", "lowpass", 1200)],
    "Rotation": [noise(0, 0.45, "bandpass", 1500, "2q", "tremolo", 14, 80), tone(0, 0.45, "sine", "500-900")],
    # Alerts for the battle's encounter panel: a plain meeting and any other kind.
    "Alert": [tone(0, 0.15, "square", 660, "lowpass", 2500), tone(0.16, 0.22, "square", 990, "lowpass", 2500)],
    "BossAlert": notes(0, 0.14, 0.2, "square", [330, 311, 330, 311], "lowpass", 1800)
    + [tone(0.56, 0.5, "sawtooth", 220, "lowpass", 1500)],
}


def render_effect(tools, resources, name, work):
    parts = EFFECTS[name]
    files = []
    for i, (start, synth, effects) in enumerate(parts):
        part = os.path.join(work, "%s-%d.wav" % (name, i))
        tools.sox_cmd("-r", RATE, "-c", 1, "-n", "-b", 16, part, *synth, *effects, "pad", start, 0)
        files.append(part)
    target = os.path.join(resources, "Sound", name + ".wav")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    mix = ["-m"] + files if len(files) > 1 else files
    tools.sox_cmd(*mix, "-r", OUT_RATE, "-c", 1, "-b", 16, target, "gain", "-n", -4)


def sound_jobs(resources, work):
    return [("Sound/%s.wav" % name, lambda tools, name=name: render_effect(tools, resources, name, work)) for name in EFFECTS]
