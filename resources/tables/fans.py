"""Where the mode browser puts a game's fan of sub-modes, to tell whether it stays on the screen."""

COLUMNS, ROWS = 4, 6
BUTTON_RADIUS = 56

# Window width and height, tile width and height.
WINDOWS = ((640, 1136, 144, 144), (768, 1024, 174, 130))


def _mirrored(upper, middle=()):
    return [*upper, *middle, *((x, -y) for x, y in upper)]


# To the right, in cell widths and cell heights.
STRAIGHT = {
    2: _mirrored([(1.1, 0.55)]),
    3: _mirrored([(0.9, 1)], [(1.3, 0)]),
    4: _mirrored([(0.8, 1.5), (1.3, 0.55)]),
    5: _mirrored([(0.5, 1.85), (1.1, 1)], [(1.3, 0)]),
    9: _mirrored([(1, 3.3), (1.5, 2.626), (1.825, 1.738), (2, 0.888)], [(2.05, 0)]),
}
# Up and to the right, in cell heights both ways.
DIAGONAL = {4: [(2, 0), (1.6, 0.9), (0.9, 1.6), (0, 2)]}

DIRECTIONS = {
    "right": lambda x, y: (x, y),
    "left": lambda x, y: (-x, y),
    "up": lambda x, y: (-y, x),
    "down": lambda x, y: (y, -x),
    "up-right": lambda x, y: (x, y),
    "up-left": lambda x, y: (-x, y),
    "down-right": lambda x, y: (x, -y),
    "down-left": lambda x, y: (-x, -y),
}


def fitting_directions(place, count):
    """For the tile at `place` in the browser's order; the roomiest first."""
    shaped = [name for name in DIRECTIONS if count in (DIAGONAL if "-" in name else STRAIGHT)]
    room = {name: min(_room(place, count, name, *window) for window in WINDOWS) for name in shaped}
    return sorted((name for name in shaped if room[name] >= BUTTON_RADIUS), key=room.get, reverse=True)


def _room(place, count, direction, width, height, tile_width, tile_height):
    """The least distance from a button's centre to the window's edge."""
    cell_width, cell_height = tile_width + 24 / COLUMNS, tile_height + 40 / ROWS
    row, column = divmod(place % (COLUMNS * ROWS), COLUMNS)
    tile_x = width / 2 + cell_width * (column + 0.5 - COLUMNS / 2)
    tile_y = height * (0.114 + 0.055) + cell_height * (ROWS - row - 0.5)

    shape, unit = (DIAGONAL, cell_height) if "-" in direction else (STRAIGHT, cell_width)
    stretch_x, stretch_y = (1.1, 0.8) if height == 1024 and direction in ("up", "down") else (1, 1)
    offsets = (DIRECTIONS[direction](x * unit, y * cell_height) for x, y in shape[count])
    centres = ((tile_x + x * stretch_x, tile_y + y * stretch_y) for x, y in offsets)
    return min(min(x, width - x, y, height - y) for x, y in centres)
