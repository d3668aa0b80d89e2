"""Checks the tables and packs them."""

import json
import re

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
    rows.require(sorted(rows.column("id")) == list(range(1, 200)), "there is a board for each level from 1 to 199")
    levels, sizes = [], []
    for row in sorted(rows, key=lambda row: row.int("id")):
        size = row.int("type")
        row.require(5 <= size <= 10, "type is the board's size, from 5 to 10")
        row.require(not sizes or size >= sizes[-1], "a level's board is no smaller than the one before")
        row.require(row.int("score") > 0, "score is above 0")
        sizes.append(size)
        paths = _covering_paths(row, size)
        points = [f"{x}|{y}" for cells in paths for x, y in (cells[0], cells[-1])]
        levels.append(
            {"id": row.int("id"), "type": size, "score": row.int("score")}
            | {f"point{n}": point for n, point in enumerate(points, 1)}
        )
    return scrambled_json(levels, key)


def _covering_paths(row, size):
    """The paths of a board, which prove it solvable: each from one ball to the other, one cell at a time, together
    over every cell once."""
    pieces = row.text("paths").split(";")
    row.require(
        all(re.fullmatch(r"[0-9]+\|[0-9]+( [0-9]+\|[0-9]+)*", piece) for piece in pieces),
        "paths are cells x|y apart by spaces, and paths apart by ;",
    )
    paths = [[tuple(int(n) for n in cell.split("|")) for cell in piece.split()] for piece in pieces]
    row.require(len(paths) <= 15, "paths holds up to 15 pairs")
    seen = set()
    for cells in paths:
        row.require(len(cells) >= 2, "a path joins two balls")
        for (x0, y0), (x1, y1) in zip(cells, cells[1:]):
            row.require(abs(x0 - x1) + abs(y0 - y1) == 1, f"{x0}|{y0} and {x1}|{y1} are not side by side")
        for x, y in cells:
            row.require(0 <= x < size and 0 <= y < size, f"{x}|{y} is off the board")
            row.require((x, y) not in seen, f"{x}|{y} is on two paths")
            seen.add((x, y))
    row.require(len(seen) == size * size, "the paths cover every cell")
    return paths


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
