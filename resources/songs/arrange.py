"""Turns a tune into rows of tiles: gives it a left hand, then shapes the rows after its rhythm and its price."""

from dataclasses import dataclass
from enum import Enum, auto
from itertools import takewhile

from .tune import Step

LOWEST_BASS = 43  # the bass keeps to the octave from here up, and the lead-in to the next
LONGEST_TILE = 4  # steps; a screen's height
WIDEST_GAP = 4  # steps
CALM_STEP_SECONDS = 0.28  # at this pace or slower the left hand moves on every step of a held note
CLASHES = (1, 6, 11)  # semitones, within an octave


class Kind(Enum):
    PLAIN = auto()
    LONG = auto()
    DOUBLE = auto()
    BIG = auto()
    HIDDEN = auto()


@dataclass(frozen=True)
class Level:
    rows_between_doubles: int
    big_tiles: int
    longest_big_tile: int  # taps
    speed_rise: int  # percent a star


LEVELS = {  # by price
    0: Level(24, 1, 6, 7),
    200: Level(16, 1, 6, 8),
    400: Level(13, 2, 8, 8),
    700: Level(11, 2, 8, 9),
    1200: Level(9, 3, 12, 9),
}


@dataclass
class Row:
    kind: Kind
    steps: list
    gap: int = 0  # empty steps above it

    @property
    def hits(self):
        """What it counts towards the stars."""
        return {Kind.HIDDEN: 0, Kind.DOUBLE: 2}.get(self.kind, 1)


def arrange(tune):
    """The song game shows the first row once and the last never, so the tune lies between a lead-in and a rest.

    The lead-in is the tonic. It sounds again with every double row, so those go where the harmony holds the tonic.
    """
    if tune.price not in LEVELS:
        raise tune.fault(f"its price is none of {sorted(LEVELS)}")
    level, steps = LEVELS[tune.price], tune.steps()
    lead_in = _within_octave(tune.tonic, LOWEST_BASS + 12)
    _add_left_hand(steps, tune)
    rows = _follow_rhythm(steps)
    _place_big_tiles(rows, level)
    _place_doubles(rows, level, tune, lead_in)

    # The gap before the repeat fills up the last bar, or is a short rest of its own if that is full.
    missing = -len(steps) % tune.bar_steps or (3 if tune.bar_steps % 3 == 0 else 2)
    rows += [_rest() for _ in range(missing - WIDEST_GAP)]
    rows[-1].gap = min(missing, WIDEST_GAP)
    return [Row(Kind.PLAIN, [Step(beat=0, onset=[lead_in])]), *rows, _rest()]


def _rest():
    return Row(Kind.HIDDEN, [Step(beat=0)])


def _within_octave(pitch_class, lowest):
    return lowest + (pitch_class - lowest) % 12


def _clashes(pitch, others):
    return any((other - pitch) % 12 in CLASHES for other in others)


def _add_left_hand(steps, tune):
    """A bass note where a bar or a harmony begins, and a broken chord on the pulse and under held notes.

    Every sample is equally loud, so the left hand plays one note at a time and stays below the melody.
    """
    harmony, turn = None, 0
    for step, following in zip(steps, steps[1:] + [Step(beat=0)]):
        melody = step.onset + step.held + step.late
        if not melody:
            continue
        on_pulse = tune.pulse and step.beat % tune.pulse == 0
        renews = step.chord and (step.beat == 0 or (step.bass, step.chord) != harmony)
        fills = step.held and (on_pulse or tune.step_seconds >= CALM_STEP_SECONDS)

        if renews and (tune.pulse or following.held):
            harmony, turn = (step.bass, step.chord), 0
            choices = [_within_octave(step.bass, LOWEST_BASS)]
        elif on_pulse or fills or (step.late and not step.onset):  # a tap must sound at once
            figure = _broken_chord(step, tune)
            choices = figure[turn % 2 :] + figure[: turn % 2]
            choices.sort(key=lambda pitch: _clashes(pitch, step.onset + step.held))
            turn += 1
        else:
            continue
        step.onset += [pitch for pitch in choices if pitch < min(melody) - 2][:1]


def _broken_chord(step, tune):
    """Fifth, tenth, octave and root, for a chord in open position. Before the first chord there is only the tonic."""
    root, third, fifth = (step.chord * 2)[:3] if step.chord else [tune.tonic] * 3
    low = _within_octave(root, LOWEST_BASS)
    return [_within_octave(fifth, low + 1), _within_octave(third, low + 12), low + 12, low]


def _follow_rhythm(steps):
    """A note is a tile as long as it is held, and a rest is a hidden row."""
    rows = []
    for step in steps:
        if not step.onset + step.held + step.late:
            rows.append(Row(Kind.HIDDEN, [step]))
        elif step.held and not step.late:
            rows[-1].kind = Kind.LONG
            rows[-1].steps.append(step)
        else:
            rows.append(Row(Kind.PLAIN, [step]))

    # The finger leaves a very long note early, as a singer would to breathe. Every tune breathes at least once.
    long_rows = [index for index, row in enumerate(rows) if row.kind == Kind.LONG]
    breaths = [index for index in long_rows if len(rows[index].steps) >= LONGEST_TILE]
    if not breaths and all(row.kind != Kind.HIDDEN for row in rows):
        breaths = long_rows[len(long_rows) // 2 :][:1]
    for index in reversed(breaths):
        _release(rows, index, min(len(rows[index].steps) - 1, LONGEST_TILE))
    return rows


def _release(rows, index, kept):
    """Cuts a row down to its first steps, with rests for the others."""
    steps = rows[index].steps
    shortened = Row(Kind.LONG if kept > 1 else Kind.PLAIN, steps[:kept])
    rows[index : index + 1] = [shortened, *(_rest() for _ in steps[kept:])]


def _place_big_tiles(rows, level):
    """The best run of even notes in each stretch of the song is drummed out on one tile. The opening is spared."""
    opening, shortest = 8, 3
    stretch = (len(rows) - opening) // level.big_tiles

    def run(start, end):
        """Plain rows, and the held note that they lead to if they are few."""
        found = list(takewhile(lambda row: row.kind == Kind.PLAIN, rows[start:end]))
        if len(found) == shortest - 1 and start + len(found) < end and rows[start + len(found)].kind == Kind.LONG:
            found.append(rows[start + len(found)])
        return [row.steps[0] for row in found[: level.longest_big_tile]]

    for first in reversed(range(opening, opening + stretch * level.big_tiles, stretch)):
        end = first + stretch - 1  # so that two big tiles never touch
        runs = [(start, steps) for start in range(first, end) if len(steps := run(start, end)) >= shortest]
        if runs:
            start, steps = max(runs, key=lambda run: (sum(not step.late for step in run[1]), -run[1][0].beat, run[0]))
            _release(rows, start + len(steps) - 1, 1)
            rows[start : start + len(steps)] = [Row(Kind.BIG, steps)]


def _place_doubles(rows, level, tune, lead_in):
    """Accents become double rows: the strongest beat within reach of every few rows."""

    def suits(index):
        row, step = rows[index], rows[index].steps[0]
        is_short = row.kind == Kind.PLAIN or (row.kind == Kind.LONG and len(row.steps) == 2)
        in_tune = tune.tonic in step.chord and not _clashes(lead_in, step.onset)
        return is_short and in_tune and not step.held and max(step.onset) > lead_in + 2 and lead_in not in step.onset

    def weakness(index):
        beat = rows[index].steps[0].beat
        return (beat != 0, beat % (tune.pulse or tune.bar_steps) != 0, index)

    spacing = level.rows_between_doubles
    start = spacing // 2 + 2
    while start < len(rows):
        reach = range(start, min(start + spacing, len(rows)))
        index = min(filter(suits, reach), key=weakness, default=None)
        if index is not None:
            _release(rows, index, 1)
            rows[index].kind = Kind.DOUBLE
        start = reach.stop if index is None else index + spacing
