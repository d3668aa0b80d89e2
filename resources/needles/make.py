"""The dial and the needles' balls. The game tints both, and shows the dial at 0.6 and the ball 40 points wide."""

from resources.kit import *

# The score stands in the middle in white; the rim and the notches make it read as a dial that turns.
picture(
    "image/universal/box01.png", 360, 360,
    circle(180, 180, 178, "#D9D9D9"), circle(180, 176, 170, PAPER),
    around(12, box(180, 26, 10, 22, "#CFCFCF", 5), 180, 180),
    ring(180, 180, 128, "#EDEDED", 6),
)
picture("image/universal/ball63.png", 63, 63, ball(31.5, 31.5, 31, PAPER))
