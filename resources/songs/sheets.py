"""Writes a song's sheet and its row of the song table, and checks what the game relies on."""

import csv
import io
from pathlib import Path
from statistics import mean

from ..pipeline.jobs import Job, ResourceError
from .arrange import LEVELS, Kind, arrange
from .tune import Tune

SOURCES = sorted(Path(__file__).with_name("abc").glob("*.abc"))
SONG_COUNT = 55
FEWEST_SOUNDING_TILES = 64
MOST_NOTES_AT_ONCE = 4  # more would clip
NOTE_CAP = 10
PRELOADED = {38, 40, 41, *range(43, 85), 86, 88, 89, 91, 93, 94, 95, 96}  # playing any other note reads a file

SILENCE = 109
WAIT, CUT, SINGLE = 0, 1, 100
CLOSING_CODES = {Kind.PLAIN: 2, Kind.LONG: 2, Kind.DOUBLE: 101, Kind.BIG: 102, Kind.HIDDEN: 127}
GAP_CODES = (0, 16, 15, 14, 13)  # by steps

TILE_HEIGHT = 284  # points, in a window 1136 high
TICKS = 240
TICK_SECONDS = TILE_HEIGHT / 1200 / TICKS  # in the song game, whatever its speed
STAR_PASSES = (0.3, 0.65, 1, 1.6, 2.3, 3)  # times through the song


def sheet(path):
    tune = Tune(path)
    rows = arrange(tune)
    _check(tune, rows)
    lines = (
        f'  <chapter MusicNum="{pitch}" Duration="{tick}" TileMode="{code}" Space="{space}"/>'
        for row in rows
        for pitch, tick, code, space in _chapters(row, tune)
    )
    return "\n".join(["<song>", *lines, "</song>", ""])


def _chapters(row, tune):
    chapters = []
    for step in row.steps:
        # The song speeds up and the ticks do not, so late notes are timed for a little above the starting speed.
        tick = min(TICKS - 1, round(0.9 * step.late_share * tune.step_seconds / TICK_SECONDS))
        notes = [(pitch, 0) for pitch in sorted(step.onset, reverse=True)] + [(pitch, tick) for pitch in step.late]
        chapters += [[pitch, tick, WAIT, 0] for pitch, tick in notes or [(SILENCE, 0)]]
        chapters[-1][2] = CUT
    is_single = row.kind == Kind.PLAIN and len(chapters) == 1
    chapters[-1][2:] = SINGLE if is_single else CLOSING_CODES[row.kind], GAP_CODES[row.gap]
    return chapters


def _check(tune, rows):
    shown = rows[:-1]
    steps = [step for row in shown for step in row.steps]
    if strays := {pitch for step in steps for pitch in step.onset + step.late} - PRELOADED:
        raise tune.fault(f"the notes {sorted(strays)} are not preloaded")
    if (sounding := sum(bool(step.onset) for step in steps)) < FEWEST_SOUNDING_TILES:
        raise tune.fault(f"only {sounding} tiles sound, and it takes {FEWEST_SOUNDING_TILES}")
    if any(step.late and not step.onset for step in steps):
        raise tune.fault("a late note is too low to have a note on the beat under it")
    if any(len(step.onset) + (row.kind == Kind.DOUBLE) > MOST_NOTES_AT_ONCE for row in shown for step in row.steps):
        raise tune.fault(f"more than {MOST_NOTES_AT_ONCE} notes start at once")
    if lacking := set(Kind) - {row.kind for row in shown}:
        raise tune.fault(f"its rhythm leaves no place for {sorted(kind.name for kind in lacking)} tiles")


def song_table():
    """An argument for `generate` that arrives as the path of the song table's CSV."""
    return Job(table, SOURCES, origin="songs/abc")


def table(paths):
    """The song table as CSV, in the order of the ids."""
    tunes = sorted(map(Tune, paths), key=lambda tune: tune.id)
    arrangements = [arrange(tune) for tune in tunes]
    _check_collection(tunes, arrangements)
    rows = [_table_row(tune, rows) for tune, rows in zip(tunes, arrangements)]
    text = io.StringIO()
    writer = csv.DictWriter(text, rows[0])
    writer.writeheader()
    writer.writerows(rows)
    return text.getvalue()


def _table_row(tune, rows):
    hits = sum(row.hits for row in rows)
    return {
        "id": tune.id,
        "name_zh": tune.title_zh,
        "name_en": tune.title_en,
        "sheet": tune.name,
        "subtitle_zh": tune.author_zh,
        "subtitle_en": tune.author_en,
        "tempo": round(40 * tune.step_seconds),
        "price": tune.price,
        "speed": round(TILE_HEIGHT / tune.step_seconds / 10),
        "note_cap": NOTE_CAP,
        "stars": "|".join(str(round(hits * passes)) for passes in STAR_PASSES),
        "speed_rise": LEVELS[tune.price].speed_rise,
        "new": tune.is_new,
    }


def _check_collection(tunes, arrangements):
    if [tune.id for tune in tunes] != list(range(1, SONG_COUNT + 1)):
        raise ResourceError(f"the songs' X: numbers must run from 1 to {SONG_COUNT}")
    if tunes[0].price:
        raise tunes[0].fault("the first song must be free")

    seen = {}
    for tune, rows in zip(tunes, arrangements):
        melody = [max(step.onset) for row in rows for step in row.steps if step.onset]
        intervals = tuple(pitch - melody[1] for pitch in melody[1:24])
        for what, value in ("English title", tune.title_en), ("Chinese title", tune.title_zh), ("opening", intervals):
            if seen.setdefault((what, value), tune) is not tune:
                raise tune.fault(f"it has the {what} of {seen[what, value].name}.abc")

    paces = [mean(_pace(*song) for song in zip(tunes, arrangements) if song[0].price == price) for price in LEVELS]
    if paces[1:] != sorted(paces[1:]) or paces[0] > paces[2]:
        raise ResourceError(f"dearer songs must be harder, but by price they take {paces} hits a second")


def _pace(tune, rows):
    return sum(row.hits for row in rows) / (tune.step_seconds * sum(len(row.steps) + row.gap for row in rows))
