"""The Halloween blocks' score badge: a round pumpkin-orange disc with a small flame, behind the score."""

from resources.kit import *

picture(
    "image/BrickStone112Res/smallCircle001.png", 72, 72,
    circle(36, 36, 34, ORANGE), ring(36, 36, 30, SUN, 4),
)
