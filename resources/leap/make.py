"""The jumping squares: the strip of turf that they slide on, and their eye."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

SOIL = rgb(211, 211, 211)


def fringe(y, radius, colour):
    return rect(0, 0, 768, y, colour), [circle(x, y - radius / 3, radius, colour) for x in range(16, 768, 32)]


# Things stand on its top edge. It repeats sideways, and is thin enough for games that stack four.
picture(
    "image/universal/groundS.png", 768, 56,
    rect(0, 0, 768, 56, SOIL), rect(0, 50, 768, 6, darker(SOIL, 0.12)),
    fringe(20, 18, darker(SOIL, 0.12)), fringe(14, 18, MINT), rect(0, 0, 768, 5, lighter(MINT, 0.4)),
)

# Alike either way up, and for the big square; the stone wears it smaller.
picture(
    "image/universal/squareEye.png", 40, 40,
    circle(20, 20, 19, PAPER), circle(20, 20, 10.5, INK), circle(16.5, 16.5, 3.4, PAPER),
)

# The first plays point at each half: a tap there throws that side's square over the stone.
hint = sheet("image/spriteFrame/helpFingers.plist")


def jump_hint(towards):
    def x(value):
        return value if towards > 0 else 200 - value

    square = box(x(34), 150, 44, 44, PAPER, 8).outlined(4, INK)
    arrow = stroke(f"M{x(40)},112Q{x(100)},-10 {x(166)},104", SUN, 9, stroke_dasharray="18 12")
    head = polygon([(x(152), 98), (x(180), 98), (x(168), 126)], SUN, r=2)
    return square, arrow, head, ring(x(126), 150, 30, SUN, 6), pointing_hand(x(126), 150, 96)


hint("helpFinger_BigJumpL.png", 200, 236, jump_hint(1))
hint("helpFinger_BigJumpR.png", 200, 236, jump_hint(-1))
