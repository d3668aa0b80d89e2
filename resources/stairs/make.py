"""The stairs climbers, facing right and standing on their feet, and the hand that points to a side to tap."""

from resources.kit import *

W, H = 120, 144


def climber(body, horns):
    """A round little monster that looks the way it walks."""
    return (
        ellipse(60, 130, 40, 6, alpha(INK, 0.18)),
        box(38, 122, 22, 16, darker(body, 0.25), r=8),
        box(80, 122, 22, 16, darker(body, 0.25), r=8),
        horns,
        box(60, 72, 104, 104, body, r=44),
        ellipse(44, 88, 30, 20, lighter(body, 0.25)),
        circle(78, 58, 19, PAPER),
        circle(86, 58, 9, INK),
        circle(89, 55, 3, PAPER),
        stroke("M74,94 Q88,104 102,92", INK, 5),
        ellipse(100, 78, 7, 4, alpha(CORAL, 0.6)),
    )


def ears(colour):
    return polygon([(26, 34), (34, 2), (52, 26)], colour, r=4), polygon([(68, 24), (88, 0), (94, 32)], colour, r=4)


def antenna(colour):
    return line(60, 26, 66, 4, INK, 5), circle(66, 6, 8, colour)


LOOKS = ((SKY, ears(darker(SKY, 0.3))), (MINT, antenna(SUN)), (ORANGE, ears(SUN)), (VIOLET, antenna(CORAL)))
for number, (body, horns) in enumerate(LOOKS, start=1):
    # Lowered a little, so that the horns and the antenna stay inside the picture.
    picture(f"image/upStair/upstairMon_0{number}.png", W, H, group(climber(body, horns)).at(0, 8))

# Points left; the hint on the right is the same hand turned over.
picture("image/universal/helpfingerL.png", 110, 110, symbols.hand(55, 55, 96, PAPER).rotated(-90, 55, 55))
