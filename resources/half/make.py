"""The hint of the board that is played on its other half."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand


def halves_hint(look, tap):
    """A card on each side of the divider. The upper half is empty, so that they show below the help panel."""
    eye = path("M-44,0Q0,-46 44,0Q0,46 -44,0Z", PAPER, r=2), circle(0, 0, 18, SKY), circle(0, 0, 9, INK)
    finger = circle(-4, -24, 12, SUN), ring(-4, -24, 19, SUN, 3), pointing_hand(-4, -26, 66)

    def card(x, figure, words):
        plate = slab(-98, 0, 196, 148, SLATE, 22).outlined(3, PAPER)
        return group(plate, group(figure).at(0, 52), text(0, 114, words, 30)).at(x, 332)

    arrow = circle(260, 404, 34, SUN), symbols.arrow(260, 404, 40, INK).rotated(90, 260, 404)
    return card(104, eye, look), card(416, finger, tap), arrow


hint = sheet("image/spriteFrame/helpFingers.plist")
hint("helpFinger_half.png", 520, 490, halves_hint("Look here", "Tap here"))
hint("helpFinger_halfCN.png", 520, 490, halves_hint("看这边", "点这边"))
