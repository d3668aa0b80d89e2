"""The note samples of the five instruments, and the classic click."""

from resources.kit import Job, generate
from resources.kit.sound import DRUMS, HARP, KOTO, NYLON_GUITAR, PIANO, WOODBLOCK, notes, sound, tone

from . import recording

# The program, and the keys in which the sound font plays it well; other notes are the nearest key, resampled.
PITCHED = {
    "Piano": (PIANO, range(21, 109)),
    "Guitar": (NYLON_GUITAR, range(28, 89)),
    "Zither": (KOTO, range(36, 91)),
    "Harp": (HARP, [*range(24, 47), *range(51, 80)]),  # the keys between sound an octave high
}
# Decibels under the strongest overtone to which a thinner fundamental is lifted: the sound font's low harp strings
# sound as overtones alone.
FUNDAMENTAL_FLOORS = {"Harp": -6}
# A melody walks over the kit: its pitch class picks the piece and its octave tunes it. Bass notes are the kick.
KIT_BY_PITCH_CLASS = (38, 37, 45, 39, 47, 48, 42, 50, 54, 40, 56, 46)
KICK, HIGHEST_BASS_NOTE = 36, 54

LETTERS = "C C# D D# E F F# G G# A A# B".split()
DEGREES = "1 #1 2 #2 3 4 #4 5 #5 6 #6 7".split()
OCTAVES = {2: "low", 3: "AFL", 4: "Bass", 5: "Alto", 6: "Areble"}
LETTERED_WITHIN_OCTAVES = (37, 39, 42, 85, 87, 92)


def file_name(key):
    octave, pitch_class = key // 12 - 1, key % 12
    if key == 96:
        return "Areble_double_1.mp3"
    if octave in OCTAVES and key not in LETTERED_WITHIN_OCTAVES:
        return f"{OCTAVES[octave]}_{DEGREES[pitch_class]}.mp3"
    letter = LETTERS[pitch_class]
    return f"{letter[0]}{octave}{letter[1:]}.mp3"


KEYS = [key for key in range(21, 109) if key != 34]  # the note map has no low B flat

for instrument, (program, compass) in PITCHED.items():
    take = Job(recording.record, program, list(compass))
    for key in KEYS:
        played = min(compass, key=lambda near: abs(near - key))
        floor = [FUNDAMENTAL_FLOORS[instrument]] if instrument in FUNDAMENTAL_FLOORS else []
        generate(
            f"music/{instrument}_mp3/{file_name(key)}",
            recording.pitched_note,
            take,
            compass.index(played),
            played,
            key,
            *floor,
        )

pieces = [KICK, *KIT_BY_PITCH_CLASS]
take = Job(recording.record, DRUMS, pieces)
for key in KEYS:
    slot, semitones = (0, (key - 42) / 4) if key <= HIGHEST_BASS_NOTE else (1 + key % 12, 2 * (key // 12 - 6))
    generate(f"music/Drum_mp3/{file_name(key)}", recording.drum_note, take, slot, semitones)

for instrument in (*PITCHED, "Drum"):
    generate(f"music/{instrument}_mp3/silence.mp3", recording.silence)

sound("music/Classic_mp3/click.mp3", notes(WOODBLOCK, "C5", 0.05, 0.12), tone(0.11, 1050).gain(0.7), level=1.3)
