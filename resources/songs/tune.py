"""Reads a song's ABC source, through abc2midi, into steps of melody and harmony."""

import re
import struct
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

from ..pipeline.jobs import ResourceError, run_tool

MELODY_CHANNEL, BASS_CHANNEL, CHORD_CHANNEL = range(3)
GRID = 24  # parts of a step to which MIDI times are rounded; abc2midi starts notes a tick late


@dataclass
class Step:
    """The time of one tile."""

    beat: int  # steps since the start of its bar
    onset: list = field(default_factory=list)  # pitches that start with the step
    late: list = field(default_factory=list)  # pitches that start within it, all at `late_share` of its length
    late_share: Fraction = Fraction(0)
    held: list = field(default_factory=list)  # pitches that still sound from an earlier step
    bass: int | None = None  # pitch class
    chord: tuple = ()  # pitch classes, the root first


class Tune:
    """What the head of a source says. The music itself is read by `steps`."""

    def __init__(self, path):
        self.name = path.stem
        self.text = path.read_text(encoding="utf-8")
        self.id = int(self._field(r"X:(\d+)"))
        self.title_en, self.title_zh = self._field(r"T:(.+)\nT:(.+)")
        self.author_en, self.author_zh = self._field(r"C:(.+)\nC:(.+)")
        self.price = int(self._field(r"%%price (\d+)"))
        self.is_new = int(self._field(r"%%new ([01])", 0))

        step, per_minute = self._field(r"Q:(\d+/\d+)=(\d+)")
        self.step_length, self.step_seconds = Fraction(step), 60 / int(per_minute)
        beats, beat_unit = map(int, self._field(r"M:(\d+)/(\d+)"))
        self.bar_steps = int(Fraction(beats, beat_unit) / self.step_length)
        in_threes = self.bar_steps == 3 or (beat_unit == 8 and beats % 3 == 0)
        self.pulse = int(self._field(r"%%pulse (\d+)", 3 if in_threes else 2))

        letter, accidental = self._field(r"K:([A-G])([#b]?).*")
        tonic = "C.D.EF.G.A.B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental]
        self.tonic = (tonic + int(self._field(r"%%MIDI transpose (-?\d+)", 0))) % 12

    def fault(self, reason):
        return ResourceError(f"{self.name}.abc: {reason}")

    def _field(self, pattern, default=None):
        found = re.search(f"^{pattern}$", self.text, re.MULTILINE)
        if found:
            return found[1] if len(found.groups()) == 1 else found.groups()
        if default is None:
            raise self.fault(f"no line matches {pattern!r}")
        return default

    def steps(self):
        """The whole tune with its repeats played out. The first chord symbol marks the first full bar."""
        notes = self._notes()
        downbeat = min((start for start, _, _, channel in notes if channel == BASS_CHANNEL), default=None)
        if downbeat is None:
            raise self.fault("it has no chord symbols")
        notes = [(start - downbeat, end - downbeat, pitch, channel) for start, end, pitch, channel in notes]
        first = min(start for start, *_ in notes) // 1
        last = -(-max(end for _, end, _, channel in notes if channel == MELODY_CHANNEL) // 1)
        return [self._step(time, notes) for time in range(first, last)]

    def _step(self, time, notes):
        step = Step(beat=time % self.bar_steps)
        for start, end, pitch, channel in notes:
            if channel == MELODY_CHANNEL:
                if start == time:
                    step.onset.append(pitch)
                elif time < start < time + 1:
                    if step.late and step.late_share != start - time:
                        raise self.fault(f"bar {time // self.bar_steps + 1} has two late notes in one step")
                    step.late.append(pitch)
                    step.late_share = start - time
                elif start < time < end:
                    step.held.append(pitch)
            elif start == time and channel == BASS_CHANNEL:
                step.bass = pitch % 12
            elif start == time:
                step.chord += (pitch % 12,)
        return step

    def _notes(self):
        """(start, end, pitch, channel) with times in steps. Bass and chord are struck on every step, to be sampled."""
        orders = f"%%MIDI chordattack 0\n%%MIDI gchord {'b' * self.bar_steps}"
        score = re.sub(r"^K:.*$", rf"\g<0>\n{orders}", self.text, count=1, flags=re.MULTILINE)
        with tempfile.TemporaryDirectory() as folder:
            abc, midi = Path(folder, "song.abc"), Path(folder, "song.mid")
            abc.write_text(score, encoding="utf-8")
            report = run_tool("abc2midi", abc, "-o", midi).decode()
            if complaint := re.search(r"^(Error|Warning).*", report, re.MULTILINE):
                raise self.fault(complaint[0])
            quarter, notes = _read_midi(midi.read_bytes())

        def in_steps(ticks):
            return Fraction(round(GRID * ticks / (4 * quarter * self.step_length)), GRID)

        return [(in_steps(start), in_steps(end), pitch, channel) for start, end, pitch, channel in notes]


def _read_midi(data):
    """The ticks of a quarter note, and (start, end, pitch, channel) of every note in the order of their starts."""
    track_count, quarter = struct.unpack_from(">HH", data, 10)
    notes, offset = [], 14
    for _ in range(track_count):
        (length,) = struct.unpack_from(">I", data, offset + 4)
        notes += _read_track(iter(data[offset + 8 : offset + 8 + length]))
        offset += 8 + length
    return quarter, sorted(notes)


def _read_track(stream):
    """abc2midi gives every event its status byte and ends every track with its meta event."""
    note_off, note_on, program, pressure, meta, end_of_track = 0x8, 0x9, 0xC, 0xD, 0xFF, 0x2F

    def number():
        value = 0
        while (byte := next(stream)) & 0x80:
            value = value << 7 | byte & 0x7F
        return value << 7 | byte

    time, sounding = 0, {}
    while True:
        time += number()
        status = next(stream)
        kind, channel = divmod(status, 16)
        if status == meta:
            if next(stream) == end_of_track:
                return
            size = number()
        else:
            size = 1 if kind in (program, pressure) else 2
        values = [next(stream) for _ in range(size)]
        if kind == note_on:
            sounding[channel, values[0]] = time
        elif kind == note_off and (channel, values[0]) in sounding:
            yield sounding.pop((channel, values[0])), time, values[0], channel
