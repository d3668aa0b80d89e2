"""The leg stretch: the round runner on stick legs. The code tints it, so it is white with dark eyes."""

from resources.kit import *

picture(
    "image/universal/ball67.png", 50, 50,
    circle(25, 25, 24, PAPER),
    ellipse(18, 21, 4, 6, INK), ellipse(32, 21, 4, 6, INK),
    circle(19, 19, 1.5, PAPER), circle(33, 19, 1.5, PAPER),
)
