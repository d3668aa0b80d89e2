"""The jumping squares: the strip of turf that they slide on, and their eye."""

from resources.kit import *

SOIL = rgb(211, 211, 211)


def fringe(y, radius, colour):
    return rect(0, 0, 768, y, colour), [circle(x, y - radius / 3, radius, colour) for x in range(16, 768, 32)]


# Things stand on its top edge. It repeats sideways, and is thin enough for games that stack four.
picture(
    "image/universal/groundS.png", 768, 56,
    rect(0, 0, 768, 56, SOIL), rect(0, 50, 768, 6, darker(SOIL, 0.12)),
    fringe(20, 18, darker(SOIL, 0.12)), fringe(14, 18, MINT), rect(0, 0, 768, 5, lighter(MINT, 0.4)),
)

# Alike either way up, and for the big square; the stone wears it smaller.
picture(
    "image/universal/squareEye.png", 40, 40,
    circle(20, 20, 19, PAPER), circle(20, 20, 10.5, INK), circle(16.5, 16.5, 3.4, PAPER),
)
