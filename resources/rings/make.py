"""The pillar hop's ring, seen a little from the side, in two halves: the ball passes in front of the back half and
behind the front one.

The game shows it at 0.74 of this size: 243 points high, the 230 of the gap between its pillars and a rim.
"""

from resources.kit import *

WIDTH, HEIGHT = 136, 328
X, Y = WIDTH / 2, HEIGHT / 2
OUTER_X, OUTER_Y = 60, 160
TUBE = 18
GOLD = SUN


def hoop(colour, shine):
    outer = ellipse(X, Y, OUTER_X, OUTER_Y, colour)
    # Lit from the top left, so the shade stays on the lower right of the tube.
    lit = ellipse(X - 3, Y - 5, OUTER_X - 5, OUTER_Y - 6, shine)
    return group(outer, lit).without(ellipse(X, Y, OUTER_X - TUBE, OUTER_Y - TUBE, INK))


# The far half is in shade; the near one catches the light from the top left.
picture("image/ModeCircle43/circle1.png", WIDTH, HEIGHT, hoop(darker(GOLD, 0.35), darker(GOLD, 0.2)))
picture(
    "image/ModeCircle43/circle1_2.png", WIDTH, HEIGHT,
    hoop(GOLD, lighter(GOLD, 0.5)).inside(rect(X, 0, WIDTH, HEIGHT, INK)),
)
