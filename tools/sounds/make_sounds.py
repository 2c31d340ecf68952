#!/usr/bin/env python3
"""Makes the clips in content/sounds/ from the tables beside this script. Needs sox.

Usage: make_sounds.py [NAME...]    makes the named effects and tunes, or all of them
"""

import functools
import math
import operator
import random
import re
import subprocess
import sys
from array import array
from pathlib import Path

RECIPES = Path(__file__).resolve().parent
SOUNDS = RECIPES.parent.parent / "content" / "sounds"
RATE = 22050
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
HEADROOM = 0.25  # sox clips at 1, and filters and reverb add to a signal
SILENCE = 0.004  # of the peak: where an effect's tail is cut
REVERB_TAIL_SECONDS = 1
TUNE_PEAK_DB = -17
SHORTEST_TUNE_SECONDS = 20

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "hijaz": [0, 1, 4, 5, 7, 8, 10],
}
# The beats on which a bar's melody notes fall, by beats to a bar.
RHYTHMS = {
    3: [[0, 1, 2], [0, 2], [0, 1.5, 2], [0, 1, 1.5, 2], [0, 2, 2.5]],
    4: [[0, 1, 2], [0, 1.5, 2, 3], [0, 2, 3], [0, 1, 1.5, 2], [0, 0.5, 1, 2], [0, 2, 3, 3.5]],
}
# The orders in which the backing picks a chord, as scale steps above its root.
PICKINGS = [[0, 4, 7, 4], [0, 2, 4, 2], [0, 4, 9, 7], [0, 4, 2, 4]]


def read_table(name):
    lines = (RECIPES / name).read_text().splitlines()
    return [line.split() for line in lines if line.strip() and not line.startswith("#")]


def sox(arguments, samples=None):
    """Runs sox repeatably and returns the samples that it prints."""
    stdin = array("f", samples).tobytes() if samples else None
    done = subprocess.run(["sox", "-R", "-V1", *map(str, arguments)], input=stdin, stdout=subprocess.PIPE, check=True)
    return array("f", done.stdout)


def semitone(note):
    """The number of a note such as F#4; A4 is 69."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def add(track, samples, start, gain=1.0):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(operator.add, track[start:end], (gain * sample for sample in samples))


@functools.cache
def play(voice, note):
    """The samples of one note of one voice."""
    rows = [row[1:] for row in read_table("voices.txt") if row[0] == voice]
    if not rows:
        sys.exit(f"voices.txt has no voice {voice}")
    track = []
    for wave, pitch, gain, attack, length, decay, *rest in rows:
        hertz = [440 * 2 ** ((note - 69) / 12) * float(ratio) for ratio in pitch.split(">")]
        if max(hertz) >= RATE / 2:
            continue
        tone = [] if wave.endswith("noise") else [":".join(f"{h:.2f}" for h in hertz)]
        effects = [word.format(f=round(hertz[0])) for word in rest]
        release = float(length) - float(attack) - 0.001
        envelope = ["fade", "t" if decay == "t" else "h", attack, "fade", decay, 0, length, release]
        samples = sox(["-n", *RAW, "-", "synth", length, wave, *tone, "vol", HEADROOM, *effects, *envelope])
        add(track, samples, 0, float(gain))
    return track


def mix(score):
    """Mixes (voice, note, seconds, gain) entries."""
    track = []
    for voice, note, seconds, gain in score:
        add(track, play(voice, note), round(seconds * RATE), gain)
    return track


def scaled(track, peak):
    gain = peak / max(map(abs, track))
    return [gain * sample for sample in track]


def reverberate(track, room):
    if room == "0":
        return track
    return sox([*RAW, "-", *RAW, "-", "pad", 0, REVERB_TAIL_SECONDS, "reverb", room, 60, 70, 0], scaled(track, HEADROOM))


def looped(track, seconds):
    """Folds what rings on past the end back onto the start, so that the join cannot be heard."""
    length = round(seconds * RATE)
    loop = [0.0] * length
    for start in range(0, len(track), length):
        add(loop, track[start : start + length], 0)
    return loop


def trimmed(track):
    floor = SILENCE * max(map(abs, track))
    return track[: max(index for index, sample in enumerate(track) if abs(sample) > floor)]


def save(track, path, peak_db, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    sox([*RAW, "-", "-C", quality, "--comment", "", path], scaled(track, 10 ** (peak_db / 20)))


def make_effect(name, peak, room, loop, *words):
    score = []
    for word in words:
        if word.islower():
            voice = word
        else:
            note, _, seconds = word.partition("@")
            score.append((voice, semitone(note), float(seconds or 0), 1))
    track = reverberate(mix(score), room)
    track = trimmed(track) if loop == "-" else looped(track, float(loop))
    save(track, SOUNDS / "effects" / f"{name}.ogg", float(peak), quality=3)


def nearest_chord_step(step, root):
    return min((s for s in range(-1, 10) if (s - root) % 7 in (0, 2, 4)), key=lambda s: abs(s - step))


def compose_melody(dice, roots, beats):
    """Yields (beat, scale step): two motifs in four-bar phrases, each bar bent to fit its chord."""

    def motif():
        return [(beat, dice.choice([-2, -1, -1, 1, 1, 2])) for beat in dice.choice(RHYTHMS[beats])]

    theme, answer = motif(), motif()
    for bar, root in enumerate(roots):
        if bar % 4 == 0:
            step = 4 if bar % 8 == 0 else 7
        phrase_end = [(0, -1)] if bar % 8 == 7 else [(0, -1), (2, -1)]
        for beat, move in [theme, answer, theme if bar < 4 else motif(), phrase_end][bar % 4]:
            step = max(0, min(9, step + move))
            if beat in (0, 2):
                step = nearest_chord_step(step + move * 0.1, root)
            yield bar * beats + beat, step


def compose_backing(dice, roots, beats, voice):
    """Yields (voice, beat, scale step, gain) for the bass and the chords."""
    picking = dice.choice(PICKINGS)
    for bar, root in enumerate(roots):
        low = root - 7 if root < 4 else root - 14
        yield "bass", bar * beats, low - 7 if root < 4 else low, 0.4
        if voice == "pad":
            yield from ((voice, bar * beats, low + step, 0.3) for step in (0, 4, 9))
        else:
            yield from ((voice, bar * beats + beat, low + picking[beat], 0.4) for beat in range(beats))


def make_tune(name, key, scale, tempo, beats, chords, lead, backing, room):
    dice = random.Random(name)
    beats, beat_seconds = int(beats), 60 / float(tempo)
    bars = 4 * math.ceil(SHORTEST_TUNE_SECONDS / (4 * beats * beat_seconds))
    roots = [int(chords[bar % len(chords)]) - 1 for bar in range(bars)]
    notes = [(lead, beat, step, dice.uniform(0.7, 0.9)) for beat, step in compose_melody(dice, roots, beats)]
    notes += compose_backing(dice, roots, beats, backing)
    score = [
        (voice, semitone(key) + 12 * (step // 7) + SCALES[scale][step % 7], beat * beat_seconds, gain)
        for voice, beat, step, gain in notes
    ]
    track = looped(reverberate(mix(score), room), bars * beats * beat_seconds)
    save(track, SOUNDS / "music" / f"{name}_music.ogg", TUNE_PEAK_DB, quality=2)


def main(wanted):
    recipes = {row[0]: (make_effect, row) for row in read_table("effects.txt")}
    recipes |= {row[0]: (make_tune, row) for row in read_table("tunes.txt")}
    for name in wanted or recipes:
        if name not in recipes:
            sys.exit(f"There is no recipe for {name}")
        make, row = recipes[name]
        make(*row)


if __name__ == "__main__":
    main(sys.argv[1:])
