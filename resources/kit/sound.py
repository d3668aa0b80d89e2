"""Effects and jingles as short recipes: `from resources.kit.sound import *`. Times are seconds, pitches hertz."""

import dataclasses
import re

from ..pipeline.jobs import RESOURCES, ResourceError
from ..pipeline.plan import generate

# General MIDI programs, and keys of the drum kit
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 0, 8, 9, 10, 11, 12, 13
NYLON_GUITAR, UPRIGHT_BASS, PIZZICATO, HARP, TIMPANI, STRINGS, TRUMPET, BRASS = 24, 32, 45, 46, 47, 48, 56, 61
KOTO, KALIMBA, WOODBLOCK, APPLAUSE, DRUMS = 107, 108, 115, 126, -1
KICK, SNARE, CLAP, LOW_TOM, HI_HAT, CRASH, TAMBOURINE, MARACAS, TRIANGLE, SLEIGH_BELLS = (
    36,
    38,
    39,
    41,
    42,
    49,
    54,
    70,
    81,
    83,
)


@dataclasses.dataclass(frozen=True)
class Layer:
    """One voice of a sound, at full scale unless `gain` says otherwise: SoX's `synth`, or `notes` of the sound font."""

    seconds: float
    release: float
    synth: str = ""
    attack: float = 0
    curve: float = 1
    program: int = 0
    notes: tuple = ()
    start: float = 0
    volume: float = 1

    def after(self, seconds):
        return dataclasses.replace(self, start=self.start + seconds)

    def gain(self, factor):
        return dataclasses.replace(self, volume=self.volume * factor)


def sound(path, *layers, level=1, loop=None):
    """An MP3, or a WAV under any other ending. `level` 1 is a little below the notes; `loop` is a loop's length."""
    code = [RESOURCES / "pipeline" / name for name in ("audio.py", "mixdown.py")]
    generate(path, _mix_down, _flattened(layers), level, loop, path.endswith(".mp3"), code)


def synth(seconds, effects, attack=0.002, hold=0, curve=3):
    """SoX's `synth SECONDS effects`, which rises for `attack`, holds, and dies away; a higher `curve` dies sooner."""
    if attack <= 0 or attack + hold >= seconds:
        raise ResourceError("the attack and the hold must leave time to die away")
    return Layer(seconds, seconds - attack - hold, effects, attack, curve)


def tone(seconds, pitch, to=None, wave="sine", tremolo=0, **envelope):
    """A "sine", "triangle", "square" or "sawtooth" that may glide `to` another pitch."""
    sweep = f"{pitch}/{to}" if to else pitch
    return synth(
        seconds, f"{wave} {sweep} gain -6 lowpass {min(6 * max(pitch, to or 0), 9000)}{_flutter(tremolo)}", **envelope
    )


def noise(seconds, low, high, tremolo=0, **envelope):
    return synth(seconds, f"pinknoise gain -6 highpass {low} lowpass {high}{_flutter(tremolo)}", **envelope)


def notes(program, tune, step=0.1, ring=0.5, transpose=0):
    """`tune` has a word for each `step`: a note ("C#5", a MIDI key), a chord ("C4+E4"), "-" to hold or "." to rest."""
    words, events = str(tune).split(), []
    for index, word in enumerate(words):
        if word not in ("-", "."):
            held = next((n for n, later in enumerate(words[index + 1 :], 1) if later != "-"), len(words) - index)
            length = held * step + (ring if index + held == len(words) else 0)
            events += [(index * step, length, midi_key(name) + transpose) for name in word.split("+")]
    return Layer(len(words) * step + ring, ring, program=program, notes=tuple(events))


def drum(key, ring=0.4):
    return notes(DRUMS, key, 0.05, ring)


def midi_key(name):
    if name.isdigit():
        return int(name)
    if not (match := re.fullmatch(r"([A-G])([#b]?)(\d)", name)):
        raise ResourceError(f'"{name}" is not a note')
    return 12 * (int(match[3]) + 1) + "C D EF G A B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]]


# Much-used gestures


def whoosh(seconds, pitch, to):
    """Air that sweeps from one pitch to another."""
    centres = [round(pitch * (to / pitch) ** (i / 4)) for i in range(5)]
    bands = [noise(seconds / 2, centre * 3 // 4, centre * 4 // 3, attack=seconds / 5, curve=1.5) for centre in centres]
    return [band.after(seconds * i / 8).gain((0.5, 0.8, 1, 0.8, 0.5)[i]) for i, band in enumerate(bands)]


def thud(pitch=160, seconds=0.18):
    """Something landing; the knock on top lets small loudspeakers carry it."""
    return [tone(seconds, pitch, pitch // 3), noise(0.04, 2 * pitch, 10 * pitch).gain(0.6)]


def pop(pitch=500):
    return [tone(0.09, pitch, pitch * 3), noise(0.015, 1500, 5000).gain(0.25)]


def blast(seconds=0.8):
    return [noise(seconds, 40, 900), noise(seconds / 3, 600, 6000).gain(0.7), tone(seconds / 2, 120, 35).gain(0.8)]


def crackle(seconds, count, low=1500, high=7000):
    """Irregular snaps that thin out."""
    shares = [(i * 0.618 % 1) ** 1.5 for i in range(count)]
    return [noise(0.025, low, high).after(seconds * share).gain(0.8 - 0.6 * share) for share in shares]


def delayed(seconds, *layers, gain=1):
    return [layer.after(seconds).gain(gain) for layer in _flattened(layers)]


def _flutter(rate):
    return f" tremolo {rate} 70" if rate else ""


def _flattened(layers):
    return [layer for item in layers for layer in ([item] if isinstance(item, Layer) else _flattened(item))]


def _mix_down(layers, level, loop, as_mp3, _code):
    # Imported late, as NumPy would slow every build; its files are among the arguments so that changes still count.
    from ..pipeline.mixdown import mix_down

    return mix_down(layers, level, loop, as_mp3)
