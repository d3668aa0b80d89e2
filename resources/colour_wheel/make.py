"""The colour wheel: a quarter disc that the game tints and mirrors into four, and the stick that turns over it."""

from resources.kit import *

R = 300
# The corner of the quarter is the wheel's centre, at the lower left; a faint rim keeps the quarters apart.
picture(
    "image/ModeWheel87/wheel_01.png", R, R,
    wedge(0, R, R - 2, 0, 90, PAPER),
    arc(0, R, R - 18, 4, 86, "#E6E6E6", 8),
)  # fmt: skip

# Turns about a point near its foot, which the hub covers.
picture(
    "image/ModeWheel87/wheel_02.png", 44, 320,
    rect(10, 40, 24, 280, PAPER, r=12),
    polygon([(22, 0), (42, 46), (2, 46)], PAPER, r=4),
    rect(18, 56, 5, 250, "#E0E0E0", r=2),
)  # fmt: skip
