"""The snake's head, drawn pointing to the right; the game tints it and turns it the way the snake runs."""

from resources.kit import *

# Its middle is the point that must stay on the road, so the head is drawn about it.
HEAD = "M8,14 C30,2 70,4 92,24 C104,34 104,46 92,56 C70,76 30,78 8,66 C0,56 0,24 8,14Z"
picture(
    "image/Mode117Arrow/snakehead001.png", 104, 80,
    path(HEAD, "#E4E4E4"), path(HEAD, PAPER).at(0, -4).inside(path(HEAD, PAPER)),
    (group(circle(66, y, 11, PAPER), circle(69, y, 6.5, INK), circle(71, y - 2, 2, PAPER)) for y in (24, 56)),
    circle(97, 35, 2.5, "#9A9A9A"), circle(97, 45, 2.5, "#9A9A9A"),
)
