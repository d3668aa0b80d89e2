"""The two-ball game. Its ground and its four balls serve other games too."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

# In the order of the games' bright colours.
BALL_COLOURS = (rgb(255, 41, 77), rgb(255, 112, 0), rgb(0, 203, 31), rgb(6, 124, 255))

# The size sets play: at 0.8 of it, every pair of tiles leaves room either at the middle or at the edges.
SIZE = 72


def toy_ball(colour):
    return ball(36, 36, 36, colour), burst(38, 38, 17, 8, 5, PAPER, r=2)


def kissing_ball(colour, has_lashes):
    """Looks to the right."""
    eyes = (
        [stroke(f"M{x - 5},28Q{x},34 {x + 5},28M{x - 5},28l-3,-2", INK, 3) for x in (36, 55)]
        if has_lashes
        else [(ellipse(x, 27, 7, 8, PAPER), circle(x + 2.5, 28, 4, INK)) for x in (37, 54)]
    )
    cheek = ellipse(31, 45, 8, 5, lighter(colour, 0.5))
    return ball(36, 36, 36, colour), eyes, cheek, stroke("M55,41Q67,42 58,47Q66,52 54,53", INK, 3.5)


for number, colour in enumerate(BALL_COLOURS, 1):
    picture(f"image/universal/sBall0{number}.png", SIZE, SIZE, toy_ball(colour))
    picture(f"image/ModeFore26/kiss0{number}.png", SIZE, SIZE, kissing_ball(colour, number <= 2))

# Things stand 22 below its top edge. It repeats sideways, and its foot runs into the grey that games put under it.

SOIL = rgb(211, 211, 211)


def tuft(x, height):
    return path(f"M{x - 11},24 {x - 13},{26 - height * 0.7} {x - 4},19 {x},{23 - height} {x + 4},19 "
                f"{x + 13},{26 - height * 0.7} {x + 11},24Z", darker(MINT, 0.12), r=1)


def turf(top, colour):
    return rect(0, 22, 768, top - 22, colour), [circle(x, top - 6, 18, colour) for x in range(16, 768, 32)]


picture(
    "image/universal/ground.png", 768, 214,
    (tuft(x, height) for x, height in ((40, 18), (150, 13), (236, 20), (500, 14), (590, 20), (700, 15))),
    rect(0, 40, 768, 174, SOIL), turf(58, darker(SOIL, 0.12)), turf(50, MINT), rect(0, 22, 768, 6, lighter(MINT, 0.4)),
    (
        slab(x, y, width, width * 0.55, darker(SOIL, 0.08), width * 0.27, 4)
        for x, y, width in (
            (30, 104, 40), (122, 156, 28), (196, 98, 24), (268, 140, 46), (372, 96, 30), (440, 164, 24),
            (520, 112, 42), (618, 158, 32), (700, 100, 26),
        )
    ),
)


def holding_hint(hold, release):
    """Two cards: a finger down with the balls apart, and a finger lifted with the balls together."""

    def card(x, words, is_held):
        reach, way = (84, -90) if is_held else (18, 90)
        return group(
            slab(-124, 4, 248, 232, SLATE, 24),
            circle(-reach, 48, 18, BALL_COLOURS[0]), circle(reach, 48, 18, BALL_COLOURS[3]),
            symbols.arrow(0, 0, 32, SUN).rotated(way, 0, 0).at(-38 if is_held else -66, 48).paired(0),
            (circle(-6, 96, 14, SUN), ring(-6, 96, 22, SUN, 4)) if is_held else ring(-6, 92, 12, lighter(SLATE, 0.4), 4),
            pointing_hand(-6, 94, 84) if is_held else pointing_hand(8, 104, 74).rotated(-14, 8, 104),
            text(0, 204, words, 30),
        ).at(x, 0)

    return card(128, hold, True), card(392, release, False)


hint = sheet("image/spriteFrame/helpFingers.plist")
hint("helpFinger2e.png", 520, 240, holding_hint("Hold", "Let go"))
hint("helpFinger2.png", 520, 240, holding_hint("按住分开", "松开合拢"))
