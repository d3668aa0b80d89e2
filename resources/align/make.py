"""The lamps and the hints of the game in which rows are swiped to match a falling grid."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

for name, colour, symbol in (("redSp", CORAL, symbols.close), ("GreenSp", MINT, symbols.tick)):
    picture(f"image/ModeSweep27/{name}.png", 80, 80, circle(40, 40, 39, PAPER), circle(40, 40, 35, colour), symbol(40, 40, 40))

hint = sheet("image/spriteFrame/helpFingers.plist")


def pattern_hint(words):
    """It stands under the falling grid."""
    return (
        rect(1, 1, 438, 58, PAPER, 29), rect(4, 4, 432, 52, INK, 26),
        symbols.arrow(82, 30, 34, SUN), text(268, 29, words, 30),
    )


def swipe_hint(words, plate, lettering):
    """It stands over the grid that the player moves."""
    return (
        rect(1, 1, 438, 86, PAPER, 43), rect(4, 4, 432, 80, plate, 40),
        symbols.arrow(126, 34, 30, lettering).rotated(90, 126, 34).paired(82), pointing_hand(78, 16, 62), text(284, 43, words, 30, lettering),
    )


for suffix, match, swipe in (("", "Match this pattern", "Swipe each row"), ("CN", "对齐上方的图案", "左右滑动每一行")):
    hint(f"helpFinger4{suffix}.png", 440, 60, pattern_hint(match))
    hint(f"helpFinger4_1{suffix}.png", 440, 88, swipe_hint(swipe, darker(SKY, 0.2), PAPER))
    # For the sub-mode that is played on a theme, where it has to be louder.
    hint(f"helpFinger4_2{suffix}.png", 440, 88, swipe_hint(swipe, SUN, INK))
