"""The table packer refuses, by file and line, what would break the game."""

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
    ("hex_cells", "id", "1", "the ids must be 0 to 60"),
    ("hex_cells", "id", "# 0", "the ids must be 0 to 60"),
    ("hex_cells", "right", "61", "names 61, which is no cell"),
    ("hex_cells", "right", "2", "right is 2, whose left is not this cell"),
    ("hex_cells", "lower_left", "-1", r"hex_cells.csv:\d+: lower_left is -1, but cell 5 stands there"),
    ("hex_cells", "x", "200", "right 1 stands 59, 0 away, not 61, 0"),
    ("hex_cells", "y", "north", "not a number"),
]


def with_cell(text, column, value):
    lines = [line for line in text.splitlines() if line and line[0] != "#"]
    cells = lines[1].split(",")
    cells[lines[0].split(",").index(column)] = value
    return "\n".join([lines[0], ",".join(cells), *lines[2:]])


class TablesTest(unittest.TestCase):
    def test_each_fault_is_refused_with_its_reason(self):
        texts = {name: (ROOT / "resources/tables" / f"{name}.csv").read_text("utf-8") for name in packer.CSV_FILES}
        texts["songs"] = sheets.table(sheets.SOURCES)
        self.pack(texts)
        for name, column, value, complaint in FAULTS:
            with self.subTest(name=name, column=column), self.assertRaisesRegex(ResourceError, complaint):
                self.pack(texts | {name: with_cell(texts[name], column, value)})

    def pack(self, texts):
        with tempfile.TemporaryDirectory() as folder:
            paths = {name: Path(folder, f"{name}.csv") for name in texts}
            for name, path in paths.items():
                path.write_text(texts[name], "utf-8")
            packer.data_file(paths, "key")


if __name__ == "__main__":
    unittest.main()
