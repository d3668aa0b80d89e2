"""The turret game's wall mounts."""

from resources.kit import *

STEEL = lighter(SLATE, 0.15)
BRASS = darker(SUN, 0.05)

# Bolted to the left wall, which is the picture's left edge; the game turns it round for the right wall. The turret
# turns about the middle of the socket, 20 points out from the wall.
picture(
    "image/ModeCannon98/dizuo001.png", 64, 128,
    rect(-30, 2, 92, 124, darker(SLATE, 0.35), 26),
    rect(-30, 6, 86, 116, STEEL, 22),
    rect(-30, 14, 70, 100, SLATE, 16),
    circle(20, 64, 34, darker(SLATE, 0.45)),
    ring(20, 64, 34, lighter(STEEL, 0.3), 3),
    (circle(44, y, 5, BRASS) for y in (22, 106)),
)
