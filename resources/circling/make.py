"""The circling ball's board: the big ball, the boxes round it and the hint.

The small ball ("sBall_k", 80 high at scale 0.95) runs 190 + 40 = 230 from the middle of the big ball, on the boxes'
middle ring. A box is as big as the scaled ball, so that their corners meet where their middles do: the game measures
between corners. At the inner ring (150) a box's outer edge, 188 out, stays behind the big ball's rim, 190 out. Both
are tinted by the game, so they are drawn in white and greys.
"""

from resources.kit import *

BIG = 380
picture(
    "image/universal/superBigBall.png", BIG, BIG,
    ball(BIG / 2, BIG / 2, BIG / 2 - 1, PAPER),
    ring(BIG / 2, BIG / 2, BIG / 2 - 26, alpha(PAPER, 0.6), 6),
)

BOX = 76
picture(
    "image/universal/box65.png", BOX, BOX,
    rect(1, 1, BOX - 2, BOX - 2, "#C8C8C8", r=12),
    rect(5, 5, BOX - 10, BOX - 14, PAPER, r=9),
    rect(16, 14, BOX - 32, BOX - 34, "#E2E2E2", r=5),
    rect(12, 10, 14, 8, alpha(PAPER, 0.9), r=4),
)


def tap_hint(words, size):
    return (
        slab(0, 120, 460, 84, SLATE, 42, 4),
        text(230, 160, words, size, PAPER),
        ring(230, 64, 18, PAPER, 5).faded(0.8),
        symbols.hand(236, 96, 92, PAPER).outlined(3, INK),
    )


hint = sheet("image/spriteFrame/helpFingers.plist")
hint("helpFinger_surfer.png", 460, 210, tap_hint("Tap to knock the boxes away", 30))
hint("helpFinger_surferCN.png", 460, 210, tap_hint("点击屏幕 把方块打飞", 34))
