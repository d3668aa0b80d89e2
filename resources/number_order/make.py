"""Number order: the box that each number is written on.

Sizes set play. Box centres are 120 apart, so a box is 110 square and a tap between two boxes meets neither. It is
white with a soft bevel, for the game tints it blue; its number is written on it in white.
"""

from resources.kit import *

SIDE = 110

picture(
    "image/Mode131/Box.png", SIDE, SIDE,
    rect(0, 0, SIDE, SIDE, "#C8C8C8", 18),
    rect(0, 0, SIDE, SIDE - 6, PAPER, 18),
    rect(8, 8, SIDE - 16, 10, "#FFFFFF55", 5),
)  # fmt: skip
