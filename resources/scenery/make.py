"""What several action games show: the far hills, and the hints that ask for a tap."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

# Pale, so that nothing in them is taken for a part of the game.
FAR, NEAR, TREES = lighter(SKY, 0.86), lighter(MINT, 0.8), lighter(MINT, 0.64)


def far_tree(x, foot, size):
    return line(x, foot, x, foot - size, TREES, size / 6), box(x, foot - size, size * 0.8, size * 1.15, TREES, size * 0.4)


picture(
    "image/universal/hills.png", 768, 260,
    path("M-20,260V150L90,50 210,160 330,90 430,170 590,14 790,190V260Z", FAR, r=10),
    path("M590,14 646,63 612,56 590,80 568,54 541,62Z", lighter(SKY, 0.95), r=6),
    ellipse(130, 290, 300, 130, NEAR), ellipse(640, 300, 320, 120, NEAR),
    (far_tree(x, foot, size) for x, foot, size in ((104, 180, 40), (150, 182, 28), (600, 200, 30), (650, 198, 44))),
)

hint = sheet("image/spriteFrame/helpFingers.plist")


def tap(x, y, size):
    return (
        circle(x, y, size * 0.17, SUN), ring(x, y, size * 0.28, SUN, size * 0.05),
        ring(x, y, size * 0.39, SUN, size * 0.03).faded(0.5), pointing_hand(x, y - 2, size),
    )


hint("helpFinger.png", 120, 140, tap(48, 42, 96))
hint("helpFinger_Tower.png", 150, 176, tap(62, 52, 122))


def hop_hint(words):
    """The hop game's hint: its foot stands on the ball, which jumps from the block along the arc to the next."""
    return (
        slab(0, 0, 250, 150, SLATE, 20),
        stroke("M40,96Q95,8 150,70", SUN, 6), symbols.arrow(156, 76, 26, SUN).rotated(132, 156, 76),
        tap(196, 70, 70), text(125, 132, words, 26),
    )


hint("helpFinger_ground.png", 250, 150, hop_hint("Tap to jump"))
hint("helpFinger_groundCN.png", 250, 150, hop_hint("点击跳跃"))
