"""What shows while the game loads, and the night sky of lanes behind the menus."""

from resources.kit import *
from resources.logo.art import wordmark

NIGHT = mix(INK, VIOLET, 0.3)


def lanes(width, height, count, tiles, strength):
    """Faint lanes with tiles falling down them; a tile is (lane, top as a share of the height, colour)."""
    lane = width / count
    for i in range(1, count):
        yield rect(i * lane - 1, 0, 2, height, alpha(PAPER, 0.05))
    for i, top, colour in tiles:
        fill = linear(alpha(colour, 0), alpha(colour, strength))
        yield rect(i * lane + 8, top * height, lane - 16, 0.24 * height, fill, 16)


def keyboard(width, top, height, lit):
    """Eight white keys; `lit` gives the colours of those that are pressed."""
    key = width / 8
    for i in range(8):
        colour = lit.get(i)
        if colour:
            yield rect(i * key + 3, top - 210, key - 6, 210, linear(alpha(colour, 0), alpha(colour, 0.55)))
        yield slab(i * key + 3, top, key - 6, height, colour or "#F4F1FA", 14, 6 if colour else 16)
        yield rect(i * key + 3, top, key - 6, 20, colour or "#F4F1FA")
    for i in (1, 2, 4, 5, 6):
        yield rect(i * key - 0.3 * key, top, 0.6 * key, 20, INK)
        yield rect(i * key - 0.3 * key, top, 0.6 * key, 0.55 * height, INK, 9)
        yield line(i * key - 0.17 * key, top + 14, i * key - 0.17 * key, top + 0.45 * height, SLATE, 4)
    yield rect(0, top - 6, width, 10, INK)


def loading(width, height):
    tiles = ((0, -0.06, SKY), (2, -0.14, CORAL), (3, 0.02, MINT), (5, -0.1, SUN), (7, -0.03, VIOLET), (6, 0.42, ORANGE))
    sparkles = ((0.12, 0.58, 26), (0.33, 0.64, 16), (0.56, 0.6, 22), (0.9, 0.55, 18), (0.2, 0.2, 16), (0.8, 0.19, 24))
    return (
        rect(0, 0, width, height, linear(INK, NIGHT)),
        lanes(width, height, 8, tiles, 0.3),
        halo(width / 2, 0.41 * height, 0.62 * width, VIOLET).faded(0.55),
        [symbols.sparkle(x * width, y * height, size, PAPER).faded(0.7) for x, y, size in sparkles],
        keyboard(width, height - 210, 196, {1: CORAL, 3: SUN, 7: SKY}),
        wordmark().at(width / 2, 0.43 * height),
    )


picture("ui/loading/loadingIp5.png", 640, 1136, loading(640, 1136))
picture("ui/loading/loadingIpad.png", 768, 1024, loading(768, 1024))

MENU_SKY = linear(mix(INK, SKY, 0.22), mix(INK, VIOLET, 0.26))

# The night sky of lanes behind the menus, 640 by 1136, in pieces (`addMenuBackground`): the gradient as a strip of rows,
# which the painter shades from its corners, and a lane's line of one colour. The game draws its five faint tiles
# itself, rounded rectangles of SKY and VIOLET that fade in from nothing at their top to 0.12 at their foot.
picture("ui/menu/menuSky.png", 16, 1136, rect(0, 0, 16, 1136, MENU_SKY))
picture("ui/menu/menuLane.png", 2, 16, rect(0, 0, 2, 16, alpha(PAPER, 0.05)))
