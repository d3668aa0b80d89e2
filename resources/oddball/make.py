"""The oddball game's start hint: round arrows for the turning rings and a finger on the one ball of another colour.
It stands over the middle of the rings and has no lettering, so both languages show the same drawing."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

SIZE = 300
MIDDLE = SIZE / 2
TURN = 108


def arrow_round(start):
    head = polar(MIDDLE, MIDDLE, TURN, start + 70)
    return group(
        arc(MIDDLE, MIDDLE, TURN, start, start + 62, PAPER, 12).outlined(3, INK),
        symbols.arrow(*head, 46, PAPER).rotated(start + 160, *head).outlined(3, INK),
    )


def turning_ring():
    odd_x, odd_y = MIDDLE, MIDDLE - 40
    return (
        circle(MIDDLE, MIDDLE, TURN + 34, alpha(INK, 0.35)),
        arrow_round(20), arrow_round(200),
        ball(odd_x, odd_y, 30, CORAL), ring(odd_x, odd_y, 44, PAPER, 5),
        pointing_hand(odd_x, odd_y + 8, 110).outlined(4, INK),
    )


hint = sheet("image/spriteFrame/helpFingers.plist")
for name in ("helpFinger_rotate.png", "helpFinger_rotateCN.png"):
    hint(name, SIZE, SIZE, turning_ring())
