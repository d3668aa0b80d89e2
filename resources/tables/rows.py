"""CSV rows that know where they stand, so that a complaint can name the file and the line."""

import csv
import math
import re

from resources.pipeline.jobs import ResourceError


class Row:
    def __init__(self, place, cells):
        self.place, self.cells = place, cells

    def require(self, condition, complaint):
        if not condition:
            raise ResourceError(f"{self.place}: {complaint}")

    def text(self, column):
        self.require(column in self.cells, f"there is no column {column}")
        return self.cells[column]

    def texts(self, stem):
        """The Chinese and the English of a pair of columns, in the order of the data file."""
        return self.text(f"{stem}_zh"), self.text(f"{stem}_en")

    def int(self, column):
        """An empty cell is 0."""
        return self._integer(column, self.text(column) or "0")

    def ints(self, column):
        """Numbers joined by "|"."""
        return [self._integer(column, piece) for piece in self.text(column).split("|") if self.text(column)]

    def float(self, column):
        try:
            value = float(self.text(column))
        except ValueError:
            value = math.nan
        self.require(math.isfinite(value), f'{column} is "{self.text(column)}", not a number')
        return value

    def choice(self, column, meanings):
        known = ", ".join(word or "nothing" for word in meanings)
        self.require(self.text(column) in meanings, f'{column} is "{self.text(column)}", not one of: {known}')
        return meanings[self.text(column)]

    def colour(self, column):
        """#RRGGBB, as an integer with red in its lowest byte."""
        self.require(re.fullmatch("#[0-9A-Fa-f]{6}", self.text(column)), f"{column} is not of the form #RRGGBB")
        return int.from_bytes(bytes.fromhex(self.text(column)[1:]), "little")

    def _integer(self, column, text):
        self.require(re.fullmatch("-?[0-9]{1,9}", text), f'{column} has "{text}", not a whole number')
        return int(text)


class Rows(list):
    """The rows of a file whose first line names the columns. Empty lines and lines that start with # are skipped."""

    def __init__(self, path):
        self.path = path
        lines = enumerate(path.read_text(encoding="utf-8").splitlines(), 1)
        parsed = [(number, next(csv.reader([line]))) for number, line in lines if line.strip() and line[0] != "#"]
        self.require(parsed, "the line that names the columns is missing")
        columns = parsed[0][1]
        for number, cells in parsed[1:]:
            row = Row(f"{path}:{number}", dict(zip(columns, cells)))
            row.require(len(cells) == len(columns), f"{len(cells)} cells for {len(columns)} columns")
            self.append(row)

    def require(self, condition, complaint):
        if not condition:
            raise ResourceError(f"{self.path}: {complaint}")

    def column(self, name):
        return [row.int(name) for row in self]

    def where(self, column, value):
        return [row for row in self if row.int(column) == value]
