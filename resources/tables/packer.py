"""Checks the tables and packs them."""

from resources.pipeline.jobs import ResourceError

from . import layout, rules
from .rows import Rows
from .scramble import scrambled, scrambled_json

CSV_FILES = "games sub_modes rewards themes key_tones mixes popular presents sign_in reminders prompts settings hex_cells".split()


def data_file(paths, key):
    sources = {name: Rows(path) for name, path in paths.items()}
    rules.check(sources)
    data = b""
    for name, (count, records) in layout.tables(sources).items():
        if len(records) != count:
            raise ResourceError(f"the data file holds exactly {count} rows of {name}, not {len(records)}")
        data += layout.encode(records)
    return scrambled(data, key)


def pair_levels(path, key):
    rows = Rows(path)
    rules.require_distinct(rows, "id")
    levels = []
    for row in rows:
        points = row.text("points").split()
        row.require(len(points) % 2 == 0 and len(points) <= 30, "points holds up to 15 pairs")
        numbers = {name: row.int(name) for name in ("id", "type", "score")}
        levels.append(numbers | {f"point{n}": point for n, point in enumerate(points, 1)})
    return scrambled_json(levels, key)
