"""The colour spinner's banner, which the game tints and sets round a ring of five, six or seven.

It stands with its middle on the inner edge of its sector and points its narrow top at the ring's middle. Its sides
lean in, so that at five sectors, at full size, neighbours meet at their outer corners and never overlap inside;
the ball lands on its top edge.
"""

from resources.kit import *

WIDTH, HEIGHT = 220, 120
TOP = 150
INSET = (WIDTH - TOP) / 2

outline = f"M{INSET},4 L{WIDTH - INSET},4 L{WIDTH - 2},{HEIGHT - 2} L2,{HEIGHT - 2} Z"
# Grey on the outer half, so that the tint reads darker where the ring ends.
picture(
    "image/ModeSpinny82/spinBanner.png", WIDTH, HEIGHT,
    path(outline, "#DADADA", r=10),
    path(f"M{INSET + 2},6 L{WIDTH - INSET - 2},6 L{WIDTH - INSET / 2 - 4},{HEIGHT / 2} L{INSET / 2 + 4},{HEIGHT / 2} Z", PAPER, r=6),
)
