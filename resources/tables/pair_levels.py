"""Makes pair_levels.csv: boards of the connect-the-pairs puzzle, each with the paths that cover it.

A board is a path through every cell, bent at random and cut into pieces: the ends of each piece are a pair of balls,
and the pieces together are a way to solve it with every cell covered. Run it from the repository's root:

    python3 -m resources.tables.pair_levels
"""

import random
from pathlib import Path

LEVELS = 199
# Levels come in blocks of 30, each a size larger, up to 10 x 10.
BLOCK = 30
SMALLEST, LARGEST = 5, 10
SHORTEST_PIECE = 3
HEADER = """\
# Levels of the connect-the-pairs puzzle, made by pair_levels.py. type is the board's size; paths holds, pair by pair
# and separated by ";", the cells x|y from one ball to the other: together they cover the board.
id,type,score,paths
"""


# Levels drawn again, once or more, because the game's own search, which its bot plays by, gave up on the first board.
REDRAWN = {152: 1, 162: 1, 167: 1, 179: 1, 187: 1, 188: 1}


def board_size(level):
    return min(SMALLEST + (level - 1) // BLOCK, LARGEST)


def pairs_on(size, draw):
    """More pairs on larger boards: 4 or 5 on the smallest, about one more a size, and more again on the largest,
    whose long winding paths would leave too many ways to go wrong."""
    return size - 1 + draw.randint(0, 1) + (size >= 9) * draw.randint(1, 2) + (size >= 10)


def score_of(size):
    return 10 * (size - SMALLEST + 1)


def neighbours(cell, size):
    x, y = cell
    for dx, dy in ((0, 1), (0, -1), (-1, 0), (1, 0)):
        if 0 <= x + dx < size and 0 <= y + dy < size:
            yield x + dx, y + dy


def bent_path(size, draw):
    """A path through every cell: rows to and fro, then many random turns of one end onto a neighbour."""
    path = [(x if y % 2 == 0 else size - 1 - x, y) for y in range(size) for x in range(size)]
    for _ in range(size * size * 40):
        if draw.random() < 0.5:
            path.reverse()
        place = {cell: index for index, cell in enumerate(path)}
        joined = place[draw.choice(list(neighbours(path[0], size)))]
        if joined > 1:
            path = path[:joined][::-1] + path[joined:]
    return path


def cut(path, pieces, draw):
    """Cuts the path into pieces of at least SHORTEST_PIECE cells, or gives None when the ends of one touch."""
    spare = len(path) - pieces * SHORTEST_PIECE
    marks = sorted(draw.randint(0, spare) for _ in range(pieces - 1))
    lengths = [b - a + SHORTEST_PIECE for a, b in zip([0] + marks, marks + [spare])]
    result, start = [], 0
    for length in lengths:
        piece = path[start : start + length]
        (x0, y0), (x1, y1) = piece[0], piece[-1]
        if abs(x0 - x1) + abs(y0 - y1) == 1:
            return None
        result.append(piece)
        start += length
    return result


def level(number):
    draw = random.Random(1000 + number + 100000 * REDRAWN.get(number, 0))
    size = board_size(number)
    while True:
        pieces = cut(bent_path(size, draw), pairs_on(size, draw), draw)
        if pieces:
            return size, pieces


def main():
    rows = []
    for number in range(1, LEVELS + 1):
        size, pieces = level(number)
        paths = ";".join(" ".join(f"{x}|{y}" for x, y in piece) for piece in pieces)
        rows.append(f"{number},{size},{score_of(size)},{paths}\n")
    Path(__file__).with_name("pair_levels.csv").write_text(HEADER + "".join(rows), encoding="utf-8")


if __name__ == "__main__":
    main()
