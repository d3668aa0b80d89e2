"""The in-and-out ring. Its ball jumps between the two tracks at radii 140 and 238, and the ring is drawn over the ball
and the blocks, so its band lies between the tracks and leaves both clear; a block points away from the ring's middle
when upright."""

from resources.kit import *

INNER, OUTER = 140, 238
HALF = 240

picture(
    "image/ModeRingInside105/ringBg001.png", 2 * HALF, 2 * HALF,
    ring(HALF, HALF, (INNER + OUTER) / 2, alpha(INK, 0.25), 40),
    ring(HALF, HALF, (INNER + OUTER) / 2, PAPER, 30),
    ring(HALF, HALF, (INNER + OUTER) / 2 - 9, alpha(SKY, 0.35), 4),
)

picture(
    "image/ModeRingInside105/ringBlock001.png", 44, 56,
    rect(2, 2, 40, 52, INK, r=10),
    rect(7, 7, 30, 42, CORAL, r=7),
    rect(11, 10, 10, 18, alpha(PAPER, 0.45), r=4),
)
