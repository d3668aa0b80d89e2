"""The cutter board's pictures and sounds.

The cutter is a disc with its arms drawn as a child over it, both 120 points square and centred, so that the arms turn
with the disc: at rotation 0 the bar points up and down, and the corner up and right. The bar of progress is one point
wide and stretched 604 times, across the board and its walls. The item buttons are 100 by 120, with the price at
(28, 23) and the diamond at (73, 24) from their lower left corner."""

from resources.kit import *
from resources.kit.sound import *

FOLDER = "image/Mode145"
CUTTER = 120
MIDDLE = CUTTER / 2
ARM = 8


def arrow_head(x, y, degrees):
    return polygon([polar(x, y, 14, degrees), polar(x, y, 12, degrees + 135), polar(x, y, 12, degrees - 135)], PAPER)


def disc(colour, *inside):
    return group(circle(MIDDLE, MIDDLE + 3, 30, alpha(INK, 0.25)), circle(MIDDLE, MIDDLE, 30, colour), ring(MIDDLE, MIDDLE, 24, alpha(PAPER, 0.6), 3), *inside)


def arm(degrees):
    """From the middle to near the edge, in the direction given clockwise from straight up."""
    end = polar(MIDDLE, MIDDLE, MIDDLE - 22, degrees)
    return group(line(MIDDLE, MIDDLE, *end, PAPER, ARM), arrow_head(*polar(MIDDLE, MIDDLE, MIDDLE - 18, degrees), degrees))


picture(f"{FOLDER}/scale_003.png", CUTTER, CUTTER, disc(SKY))
picture(f"{FOLDER}/scale_002.png", CUTTER, CUTTER, disc(ORANGE, symbols.bolt(MIDDLE, MIDDLE, 30, SUN)))
picture(f"{FOLDER}/scale_005.png", CUTTER, CUTTER, group(arm(0), arm(180), circle(MIDDLE, MIDDLE, 8, PAPER)).outlined(2, INK))
picture(f"{FOLDER}/scale_004.png", CUTTER, CUTTER, group(arm(0), arm(90), circle(MIDDLE, MIDDLE, 8, PAPER)).outlined(2, INK))

# The items: a faster cut and a fresh cutter, each over its price, and the faster cut while it waits to be used.
BW, BH = 100, 120


def item(colour, *icon, price=True):
    return group(
        slab(4, 4, BW - 8, BH - 8, colour, r=18),
        rect(10, 76, BW - 20, 40, alpha(INK, 0.35), r=12) if price else None,
        *icon,
    )


def small_cutter(x, y):
    return group(
        circle(x, y, 18, PAPER),
        line(x, y, x, y - 30, PAPER, 6),
        line(x, y, x + 30, y, PAPER, 6),
        circle(x, y, 10, SKY),
    )


picture(f"{FOLDER}/scale_007.png", BW, BH, item(SKY, symbols.bolt(50, 42, 54, SUN)))
picture(f"{FOLDER}/scale_008.png", BW, BH, item(SUN, symbols.bolt(50, 58, 80, PAPER).glowing(8, PAPER), price=False))
picture(f"{FOLDER}/scale_006.png", BW, BH, item(MINT, small_cutter(44, 48), symbols.plus(76, 22, 26, PAPER)))

picture(f"{FOLDER}/pix10.png", 1, 14, rect(0, 0, 1, 14, PAPER))
picture(f"{FOLDER}/howtoplay_14.png", 110, 110, symbols.hand(55, 55, 96, PAPER).shadowed(3, 4))

# A cut that holds rises a step each time, up to the fifth.
for step, tune in enumerate(("C5+G5", "D5+A5", "E5+B5", "G5+D6", "A5+E6"), 1):
    sound(f"music/musicOther/scale/OK0{step}.mp3", delayed(0, whoosh(0.18, 900, 5000), gain=0.35), notes(CELESTA, tune, 0.05, 0.5), level=0.85)
sound("music/musicOther/scale/PUT.mp3", thud(260, 0.12), delayed(0.02, pop(900), gain=0.6), level=0.75)
sound("music/musicOther/USEDIAMOND.mp3", notes(GLOCKENSPIEL, "E6 B6", 0.06, 0.4), delayed(0, pop(1200), gain=0.4), level=0.75)
