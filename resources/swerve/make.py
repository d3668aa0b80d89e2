"""The swerve game's hints: a tap on either half moves the runner that way, over or beside the road."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

hint = sheet("image/spriteFrame/helpFingers.plist")


def side_hint(way):
    """The runner beside the road, the arrow of its move, and the finger; `way` is -1 for the left half."""
    flip = (lambda x: 170 - x) if way > 0 else (lambda x: x)
    return (
        circle(85, 78, 72, alpha(SLATE, 0.85)),
        rect(flip(124) - 5, 24, 10, 80, lighter(SLATE, 0.5), 4), rect(flip(104) - 12, 52, 24, 24, CORAL, 3),
        symbols.arrow(flip(62), 64, 36, SUN).rotated(-90 * -way, flip(62), 64),
        ring(85, 98, 15, SUN, 5), pointing_hand(85, 96, 52),
    )


hint("helpFinger_swapL.png", 170, 156, side_hint(-1))
hint("helpFinger_swapR.png", 170, 156, side_hint(1))
