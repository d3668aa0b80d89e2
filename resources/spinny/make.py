"""The colour spinner's banner, which the game tints and sets round a ring of five, six or seven.

It stands with its middle on the inner edge of its sector and points its narrow top at the ring's middle. Its sides
lean in, so that at five sectors, at full size, neighbours meet at their outer corners and never overlap inside;
the ball lands on its top edge.
"""

from resources.kit import *

WIDTH, HEIGHT = 220, 120
TOP = 150
# Rounding grows a shape by its radius, so the outlines keep that far inside the picture.
ROUND = 8


def trapezoid(top_width, bottom_width, top, bottom):
    top_inset = (WIDTH - top_width) / 2
    bottom_inset = (WIDTH - bottom_width) / 2
    return [(top_inset, top), (WIDTH - top_inset, top), (WIDTH - bottom_inset, bottom), (bottom_inset, bottom)]


# Grey on the outer half, so that the tint reads darker where the ring ends.
picture(
    "image/ModeSpinny82/spinBanner.png", WIDTH, HEIGHT,
    polygon(trapezoid(TOP - 2 * ROUND, WIDTH - 2 * ROUND, ROUND, HEIGHT - ROUND), "#DADADA", r=ROUND),
    polygon(trapezoid(TOP - 2 * ROUND - 8, TOP + (WIDTH - TOP) / 2 - 2 * ROUND - 8, ROUND + 4, HEIGHT / 2), PAPER, r=6),
)
