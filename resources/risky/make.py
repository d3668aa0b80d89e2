"""The two faces of the flipping tile, and the plate for a score below zero."""

from resources.kit import *


def face(name, colour, figure, points):
    """It fits a tile of either window, and colour alone tells it from the other at a glance."""
    picture(
        f"image/ModeHardcore40/hardcore_{name}.png", 152, 248,
        rect(0, 0, 152, 248, PAPER, 20), slab(5, 5, 142, 238, colour, 16, 8), figure, text(76, 190, points, 52),
    )


face("add", darker(MINT, 0.12), (burst(76, 88, 64, 50, 12, lighter(MINT, 0.35), r=2), symbols.star(76, 88, 88)), "+100")

SKULL = group(
    circle(76, 78, 48, PAPER), rect(48, 100, 56, 42, PAPER, 12),
    circle(56, 84, 13, INK).paired(76), polygon([(76, 100), (82, 112), (70, 112)], INK, r=1),
    line(66, 127, 66, 140, INK, 4).paired(76),
)
face("sub", CORAL, SKULL, "-200")

picture("image/universal/numBg4.png", 360, 164, slab(0, 0, 360, 164, PAPER, 44, 8))
