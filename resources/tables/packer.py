"""Checks the tables and packs them."""

import json

from resources.pipeline.jobs import ResourceError

from . import layout, rules
from .rows import Rows
from .scramble import scrambled, scrambled_json

CSV_FILES = (
    "games sub_modes rewards themes key_tones mixes popular presents sign_in reminders prompts settings knife_levels"
    " hex_cells"
).split()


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


def brick_colours(path):
    def record(row):
        return {"id": row.int("id"), **_channels(row.colour("high"), "1"), **_channels(row.colour("low"), "2")}

    return _json_rows(map(record, rules.check_brick_colours(Rows(path))))


def brick_art(path):
    def record(row):
        return {"id": row.int("id"), "normal": row.text("normal"), "special": row.text("doubled")}

    return _json_rows(map(record, rules.check_brick_art(Rows(path))))


def brick_balls(path):
    def record(row):
        return {"id": row.int("id"), "name": row.text("name"), "point": row.int("price"), "tailing": row.text("trail")}

    return _json_rows(map(record, rules.check_brick_balls(Rows(path))))


def brick_rates(path):
    def record(row):
        return {column: row.int(column) for column in ("id", "min", "max", *rules.RATE_SHARES)}

    return _json_rows(map(record, rules.check_brick_rates(Rows(path))))


def _channels(colour, suffix):
    """Of an integer with red in its lowest byte."""
    return {f"{name}{suffix}": colour >> shift & 0xFF for name, shift in (("red", 0), ("green", 8), ("blue", 16))}


def _json_rows(records):
    return json.dumps(list(records), indent=1).encode()
