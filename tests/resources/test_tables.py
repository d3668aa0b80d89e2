"""The table packer refuses, by file and line, what would break the game."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))

from resources.pipeline.jobs import ResourceError
from resources.songs import sheets
from resources.tables import packer

# The file, a column of its first row, a value for it, and the complaint.
FAULTS = [
    ("games", "id", "10200", "games.csv: the ids must be 10001 to 10116"),
    ("games", "name_en", "Much too wide a name", r"games.csv:\d+: .* points wide where 138 fit"),
    ("games", "name_zh", "四个大字", "160 points wide"),
    ("games", "name_zh", "", "needed in both languages"),
    ("games", "colour", "red", "not of the form #RRGGBB"),
    ("games", "title", "", "not one of: black, white"),
    ("games", "fan", "up", "stays on the screen only as: down-right$"),
    ("games", "continue_from", "1|2", "needs 4 numbers"),
    ("games", "continue_price", "ten", "not a whole number"),
    ("games", "vip_price", "5", "VIP games, and only they"),
    ("sub_modes", "mode", "2", "count up from 1"),
    ("rewards", "id", "102", "the same id as"),
    ("rewards", "mode", "7", "does not list this sub-mode"),
    ("rewards", "p3", "0", "cannot be 0"),
    ("rewards", "p1", "nan", "not a number"),
    ("rewards", "help_limit", "1", "must be above 1"),
    ("rewards", "line1_en", "much too long " * 4, "where 620 fit"),
    ("rewards", "line2_zh", "", "needed in both languages"),
    ("rewards", "title_en", "a, b", r"rewards.csv:\d+: 16 cells for 15 columns"),
    ("themes", "tile_skin", "tileSkin1", "only they, have a tile skin"),
    ("songs", "price", "100", "first song must be free"),
    ("songs", "note_cap", "1", "at least 2"),
    ("songs", "stars", "1|2|3", "six rising numbers"),
    ("mixes", "games", "10001", "two or three games"),
    ("popular", "reward", "99", "no such id"),
    ("key_tones", "id", "# 1", "exactly 35 rows of key tones, not 34"),
    ("knife_levels", "id", "2", "knife_levels.csv: the ids must be 1 to 63"),
    ("knife_levels", "knifeCount", "0", "needs a knife to throw"),
    ("knife_levels", "spinTime2", "0", "a time above 0"),
    ("knife_levels", "stoneScale", "", "not a number"),
    ("hex_cells", "id", "1", "the ids must be 0 to 60"),
    ("hex_cells", "id", "# 0", "the ids must be 0 to 60"),
    ("hex_cells", "right", "61", "names 61, which is no cell"),
    ("hex_cells", "right", "2", "right is 2, whose left is not this cell"),
    ("hex_cells", "lower_left", "-1", r"hex_cells.csv:\d+: lower_left is -1, but cell 5 stands there"),
    ("hex_cells", "x", "200", "right 1 stands 59, 0 away, not 61, 0"),
    ("hex_cells", "y", "north", "not a number"),
]

# The brick breaker's tables: the file, the line (from 1, after the column names), a column, its new value, and the
# complaint.
BRICK_FAULTS = [
    ("brick_colours", 2, "id", "103", "101 upwards without a gap"),
    ("brick_colours", 1, "high", "#F0F0F0", "unreadable on high: contrast 1.0"),
    ("brick_colours", 1, "low", "#FFCF33", "unreadable on low"),
    ("brick_art", 5, "id", "205", "101 and 201 to 204"),
    ("brick_art", 1, "doubled", "", "needs both pictures"),
    ("brick_balls", 1, "id", "102", "101, is missing"),
    ("brick_balls", 1, "price", "10", "is free"),
    ("brick_rates", 1, "coin", "", "each of empty, coin, triangle, block is needed"),
    ("brick_rates", 1, "block", "36", "add up to 100"),
    ("brick_rates", 2, "max", "10", "max must rise"),
    ("brick_rates", -1, "max", "99999", "the last max must reach"),
    ("brick_rates", 2, "id", "9", "the ids must rise"),
]

# The connect-the-pairs boards: the line, a column, its new value, and the complaint.
PAIR_FAULTS = [
    (0, "id", "200", "a board for each level from 1 to 199"),
    (0, "type", "11", "from 5 to 10"),
    (40, "type", "5", "no smaller than the one before"),
    (0, "score", "0", "score is above 0"),
    (1, "paths", "0|0 a|1", "cells x|y apart by spaces"),
    (1, "paths", "0|0 1|1", "0|0 and 1|1 are not side by side"),
    (1, "paths", "0|4 0|5", "0|5 is off the board"),
    (1, "paths", "0|0 0|1;0|1 0|2", "0|1 is on two paths"),
    (1, "paths", "0|0 0|1 0|2", "the paths cover every cell"),
]


def with_cell(text, column, value, line=1):
    lines = [line for line in text.splitlines() if line and line[0] != "#"]
    cells = lines[line].split(",")
    cells[lines[0].split(",").index(column)] = value
    lines[line] = ",".join(cells)
    return "\n".join(lines)


class TablesTest(unittest.TestCase):
    def test_each_fault_is_refused_with_its_reason(self):
        texts = {name: (ROOT / "resources/tables" / f"{name}.csv").read_text("utf-8") for name in packer.CSV_FILES}
        texts["songs"] = sheets.table(sheets.SOURCES)
        self.pack(texts)
        for name, column, value, complaint in FAULTS:
            with self.subTest(name=name, column=column), self.assertRaisesRegex(ResourceError, complaint):
                self.pack(texts | {name: with_cell(texts[name], column, value)})

    def test_each_brick_table_fault_is_refused_with_its_reason(self):
        texts = {name: (ROOT / "resources/tables" / f"{name}.csv").read_text("utf-8") for name, *_ in BRICK_FAULTS}
        for name in texts:
            self.pack_brick(name, texts[name])
        for name, line, column, value, complaint in BRICK_FAULTS:
            with self.subTest(name=name, line=line, column=column), self.assertRaisesRegex(ResourceError, complaint):
                self.pack_brick(name, with_cell(texts[name], column, value, line))

    def test_brick_tables_hold_the_keys_that_the_game_reads(self):
        texts = {name: (ROOT / "resources/tables" / f"{name}.csv").read_text("utf-8") for name, *_ in BRICK_FAULTS}
        colours = self.pack_brick("brick_colours", with_cell(texts["brick_colours"], "high", "#102030"))
        self.assertEqual([colours[0][key] for key in ("red1", "green1", "blue1")], [0x10, 0x20, 0x30])
        rates = self.pack_brick("brick_rates", texts["brick_rates"])
        self.assertEqual(set(rates[0]), {"id", "min", "max", "empty", "coin", "triangle", "block"})
        self.assertEqual(set(self.pack_brick("brick_art", texts["brick_art"])[0]), {"id", "normal", "special"})
        self.assertEqual(
            set(self.pack_brick("brick_balls", texts["brick_balls"])[0]), {"id", "name", "point", "tailing"}
        )

    def test_each_pair_board_fault_is_refused_with_its_reason(self):
        text = (ROOT / "resources/tables/pair_levels.csv").read_text("utf-8")
        self.pack_pairs(text)
        for line, column, value, complaint in PAIR_FAULTS:
            with self.subTest(line=line, column=column), self.assertRaisesRegex(ResourceError, complaint):
                self.pack_pairs(with_cell(text, column, value, line + 1))

    def pack_pairs(self, text):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, "pair_levels.csv")
            path.write_text(text, "utf-8")
            return packer.pair_levels(path, "key")

    def pack_brick(self, name, text):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder, f"{name}.csv")
            path.write_text(text, "utf-8")
            return json.loads(getattr(packer, name)(path))

    def pack(self, texts):
        with tempfile.TemporaryDirectory() as folder:
            paths = {name: Path(folder, f"{name}.csv") for name in texts}
            for name, path in paths.items():
                path.write_text(texts[name], "utf-8")
            packer.data_file(paths, "key")


if __name__ == "__main__":
    unittest.main()
