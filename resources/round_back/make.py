"""The round back button that several games tint grey: a ring around an arrow pointing left."""

from resources.kit import *

SIDE = 64

picture(
    "image/Mode152/fuseBallz_BackBt.png", SIDE, SIDE,
    ring(SIDE / 2, SIDE / 2, SIDE / 2 - 4, PAPER, 6),
    stroke("M36,18 22,32 36,46", PAPER, 7),
    line(24, 32, 46, 32, PAPER, 7),
)  # fmt: skip
