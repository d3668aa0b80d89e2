"""The tilt game's hint: a tap throws the ball up, and tilting the phone steers it."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

hint = sheet("image/spriteFrame/helpFingers.plist")


def up_hint():
    """The phone tipped each way behind an arrow up, and the finger that throws the ball; on the sky, no card."""
    phone = group(box(0, 0, 34, 56, SLATE, 7), box(0, -2, 26, 42, lighter(SKY, 0.55), 3))
    return (
        phone.rotated(-22, 0, 0).at(30, 58), phone.rotated(22, 0, 0).at(170, 58),
        symbols.arrow(100, 30, 40, ORANGE),
        ring(100, 80, 17, ORANGE, 5), pointing_hand(100, 78, 62).outlined(3, INK), pointing_hand(100, 78, 62),
    )


hint("helpFinger_up.png", 200, 140, up_hint())
