"""The swing game's hammer, and its hint: a tap turns the ball's swing the other way."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

# The game covers the head, the bottom 76 x 76, and a thin line down the handle's middle in the girders' colour, and
# hangs the hammer by the middle of its top.
picture(
    "image/ModeSwing31/chuizi.png", 76, 190,
    rect(29, 10, 18, 110, lighter(SLATE, 0.45), 4), rect(33, 12, 10, 106, lighter(SLATE, 0.7), 3),
    circle(38, 11, 11, SLATE), circle(38, 11, 5, lighter(SLATE, 0.7)),
    rect(0, 114, 76, 76, SLATE, 10), rect(6, 120, 64, 12, lighter(SLATE, 0.3), 5),
)

hint = sheet("image/spriteFrame/helpFingers.plist")


def swing_hint():
    """An arrow each way along the ball's arc, and the finger that turns it; on the sky, without a card."""
    return (
        arc(90, -80, 130, 148, 212, SLATE, 7),
        symbols.arrow(157, 26, 30, ORANGE).rotated(58, 157, 26), symbols.arrow(23, 26, 30, ORANGE).rotated(-58, 23, 26),
        ring(90, 56, 17, ORANGE, 5), pointing_hand(90, 54, 62).outlined(3, INK), pointing_hand(90, 54, 62),
    )


hint("helpFinger_swing.png", 180, 120, swing_hint())
