"""The tile-colour chooser: the phone that shows the preview, and the swatches of its two bars."""

from resources.kit import *

from . import swatches

# The frame is white all round the phone, and the preview shows through the opening 688 above its lower edge.
SCREEN = (400, 760)
CENTRE = (320, 1136 - 688)
DOODLES = (
    (symbols.note, 50, 150, 46, SKY, -12),
    (symbols.sparkle, 62, 270, 26, SUN, 0),
    (symbols.notes, 50, 700, 48, ORANGE, -8),
    (symbols.sparkle, 588, 130, 34, ORANGE, 0),
    (symbols.notes, 590, 330, 48, MINT, 10),
    (symbols.sparkle, 580, 520, 24, SKY, 0),
    (symbols.note, 590, 690, 46, VIOLET, 14),
)

phone = group(
    rect(0, 0, 640, 1136, PAPER),
    [draw(x, y, size, lighter(colour, 0.45)).rotated(turn, x, y) for draw, x, y, size, colour, turn in DOODLES],
    [rect(98, 190, 10, 50, SLATE, 4), rect(98, 254, 10, 50, SLATE, 4), rect(532, 210, 10, 84, SLATE, 4)],
    rect(108, 36, 434, 830, alpha(INK, 0.12), 52),
    rect(103, 28, 434, 830, INK, 50),
    line(292, 49, 336, 49, SLATE, 7),
    circle(356, 49, 4.5, SLATE),
)
picture("ui/theme/colorSelectBg.png", 640, 1136, phone.without(box(*CENTRE, *SCREEN, r=26)))

for name, colour in (("button_back2", INK), ("button_back2_P", SKY)):
    picture(f"image/universal/{name}.png", 76, 76, circle(38, 38, 36, colour), symbols.back(36, 38, 38))

# A bar shows a few of its swatches at a time: each is a picture of its own, decoded when first shown.
frame = sheet("image/spriteFrame/tileColors.plist", loose=True)


def chip(colour):
    return slab(3, 3, 84, 84, colour, 20)


def strip(colours):
    stripes = [slab(6 + 37.6 * i, 3, 39, 84, colour, 0) for i, colour in enumerate(colours)]
    return group(stripes).inside(rect(6, 3, 188, 84, r=20))


frame("tilesColorDefault.png", 90, 90, chip(swatches.DEFAULT))
for number, colour in enumerate(swatches.FIXED):
    frame(f"tilesColorAll{number}.png", 90, 90, chip(colour))
for number, colours in enumerate(swatches.PALETTES):
    frame(f"tilesColorMulti{number}.png", 200, 90, strip(colours))
frame(
    "tileColorSelect.png", 90, 90,
    circle(46, 45, 27, alpha(INK, 0.3)), circle(45, 42, 26, PAPER), symbols.tick(45, 43, 32, INK),
)  # fmt: skip
