"""The game that is played on hearts."""

from resources.kit import *

PINK = rgb(255, 68, 166)
CRACK = "M0,-30 -9,-8 8,4 -5,20 1,46"


def broken_heart(x, y, size):
    heart = symbols.heart(0, 0, 100, PINK)
    left = heart.inside(path(CRACK + "H-60V-60H0Z", INK)).rotated(-9, 0, 46)
    right = heart.inside(path(CRACK + "H60V-60H0Z", INK)).rotated(9, 0, 46)
    return group(left, right).scaled(size / 116).at(x, y)


picture("image/ModeHeartbeat19/heart.png", 96, 96, symbols.heart(48, 48, 96, PINK))
picture("image/universal/numBg2.png", 220, 76, rect(0, 0, 220, 76, lighter(PINK, 0.85), 38))

# The last figure stands 40 right of its middle.
picture("image/universal/numBg3.png", 236, 148, slab(0, 0, 236, 148, PAPER, 40, 8), broken_heart(72, 72, 100))

picture(
    "image/ModeCandle33/jianfen.png", 150, 76,
    group(text(42, 38, "-5", 60, PINK), broken_heart(112, 38, 62)).outlined(4, PAPER),
)
