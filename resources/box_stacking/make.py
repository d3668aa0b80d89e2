"""Box stacking: its restart button, in the upper left corner over the green backdrop."""

from resources.kit import *

SIDE = 84

picture(
    "image/universal/helpfingerR.png", SIDE, SIDE,
    circle(SIDE / 2, SIDE / 2, SIDE / 2 - 2, PAPER).shadowed(2, 2),
    stroke("M 58 30 A 20 20 0 1 0 62 46", INK, 8),
    polygon([(50, 18), (68, 22), (62, 38)], INK, r=2),
)  # fmt: skip
