"""The cannons, and the hints that show how they are aimed."""

from resources.kit import *

BRASS = darker(SUN, 0.05)
STEEL = lighter(SLATE, 0.15)

# The turret turns about its middle and hides a ball that lies there. Its white rim sets it off from dark tiles.
picture(
    "image/Mode25Fire/canon.png", 108, 108,
    circle(54, 54, 54, PAPER), ball(54, 54, 51, CORAL),
    around(8, circle(54, 11, 3.5, lighter(CORAL, 0.6)), 54, 54), circle(54, 54, 35, darker(CORAL, 0.35)),
)

# Its middle stands on the turret's top edge, so the round breech at its foot covers the turret's middle.
BARREL = "M6,134 11,52H57L62,134A28,28 0 0 1 6,134Z"
picture(
    "image/Mode25Fire/canon2.png", 68, 168,
    path(BARREL, PAPER, r=3), rect(2, 27, 64, 30, PAPER, 10),
    group(rect(0, 0, 68, 168, SLATE), rect(16, 0, 9, 136, STEEL, 4), rect(46, 0, 22, 168, darker(SLATE, 0.3)),
          rect(0, 96, 68, 10, BRASS)).inside(path(BARREL, INK)),
    slab(5, 30, 58, 24, BRASS, 7, 6), ball(34, 134, 12, BRASS),
)

# A cannon stands on each end. The width sets play: the two balls leave too little room between them for a tile.
picture(
    "image/Mode25Fire/canonBridge.png", 116, 36,
    rect(0, 0, 116, 36, PAPER, 18), slab(2, 2, 112, 32, BRASS, 16, 5), ball(58, 17, 9, CORAL),
    circle(22, 16, 4, darker(BRASS, 0.35)).paired(58),
)


def sight(x, y):
    marks = group(ring(x, y, 30, CORAL, 6), around(4, line(x, y - 42, x, y - 20, CORAL, 6), x, y))
    return marks.outlined(3, PAPER)


def line_of_fire(degrees):
    """From the cannon, which is below the picture, up to a sight."""
    dots = (circle(*polar(240, 880, reach, degrees), 7, CORAL, stroke=PAPER, stroke_width=3) for reach in range(250, 390, 30))
    return dots, sight(*polar(240, 880, 440, degrees))


# The upper half is empty, so that the hint shows below the help panel. The game puts a finger on the first tile.
hint = sheet("image/spriteFrame/helpFingers.plist")
hint("helpFinger3.png", 480, 660, line_of_fire(0))
hint("helpFinger3s.png", 480, 660, (line_of_fire(degrees) for degrees in (-20, 0, 20)))
