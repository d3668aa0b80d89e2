"""The bottle of the 2D bottle flip: a white glass that the game tints, and what stays untinted over it.

The game's body is a rectangle as wide as the glass whose top corners are cut 20 across and 60 down, so the shoulders
start 60 below the top and the neck is about 12 across."""

from resources.kit import *

W, H = 52, 150
SHOULDER = 62
NECK_LEFT, NECK_RIGHT = 19, 33

GLASS = path(
    f"M {NECK_LEFT} 12 L {NECK_RIGHT} 12 L {NECK_RIGHT} 30 C {NECK_RIGHT} 44 {W - 2} 46 {W - 2} {SHOULDER} "
    f"L {W - 2} {H - 10} Q {W - 2} {H} {W - 12} {H} L 12 {H} Q 2 {H} 2 {H - 10} L 2 {SHOULDER} "
    f"C 2 46 {NECK_LEFT} 44 {NECK_LEFT} 30 Z",
    PAPER,
)

picture("image/BottleFlip/bottle001.png", W, H, GLASS, rect(NECK_LEFT - 3, 0, NECK_RIGHT - NECK_LEFT + 6, 14, PAPER, r=3))

picture(
    "image/BottleFlip/bottle002.png",
    W,
    H,
    # The cap, a label round the middle and the light down the left of the glass.
    rect(NECK_LEFT - 3, 0, NECK_RIGHT - NECK_LEFT + 6, 14, "#3A3F4B", r=3),
    rect(NECK_LEFT - 3, 10, NECK_RIGHT - NECK_LEFT + 6, 3, "#262A33"),
    rect(2, 82, W - 4, 34, alpha(PAPER, 0.9)),
    rect(2, 86, W - 4, 3, alpha(INK, 0.25)),
    rect(2, 109, W - 4, 3, alpha(INK, 0.25)),
    rect(8, SHOULDER + 2, 5, 16, alpha(PAPER, 0.55), r=2.5),
    rect(8, 122, 5, 18, alpha(PAPER, 0.45), r=2.5),
    rect(W - 9, SHOULDER + 4, 3, 74, alpha(INK, 0.12), r=1.5),
)
