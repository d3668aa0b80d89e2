"""The sound switch of the settings screen, and the coloured corner of each of its panels."""

from resources.kit import *

GREEN = darker(MINT, 0.08)
GOLD = darker(SUN, 0.06)

picture("ui/startset/Hex_Bt_1.png", 56, 60, ngon(28, 30, 25, 6, GREEN, r=4), symbols.speaker(28, 30, 31))
picture("ui/startset/Hex_Bt_2.png", 56, 60, ngon(28, 30, 25, 6, SLATE, r=4), symbols.mute(28, 30, 31))

# Glyphs of the same measure as the shared symbols: -50 to 50.
record = circle(0, 0, 50).without(ring(0, 0, 18, width=8), around(2, arc(0, 0, 36, -70, -20, width=6)))
keys = group([rect(-48 + 33 * i, -44, 28, 88, r=6) for i in range(3)]).without(box(-17, -26, 24, 56, r=5).paired(-0.5))
info = group(circle(0, -34, 13), stroke("M-14,-4H2V40M-16,40H20", width=17))
waves = group([arc(-40, 0, radius, 52, 128, width=15) for radius in (20, 47, 74)])
bars = group([rect(-46 + 33 * i, 44 - height, 26, height, r=6) for i, height in enumerate((48, 90, 68))])
letter = box(0, 0, 100, 76, r=10).without(stroke("M-38,-24 0,8 38,-24", width=10))

CORNERS = {
    "paints": (symbols.paints(), CORAL),
    "trophy": (symbols.trophy(), GOLD),
    "star": (symbols.star(), ORANGE),
    "record": (record, darker(ORANGE, 0.08)),
    "keys": (keys, VIOLET),
    "info": (info, SKY),
    "waves": (waves, GREEN),
    "bars": (bars, VIOLET),
    "photo": (symbols.photo(), SKY),
    "letter": (letter, GREEN),
    "dice": (symbols.dice(), GOLD),
    "home": (symbols.home(), CORAL),
}

for name, (glyph, colour) in CORNERS.items():
    emblem = glyph.tinted(PAPER).scaled(0.32).at(32, 28)
    picture(f"ui/startset/mark_{name}.png", 60, 52, rect(0, 0, 100, 100, colour, 26), emblem)

# For the two cells without a button: one grey that is quiet on both black and white.
GREY = "#8C8C9C"
staff = group([stroke(f"M6,{y}q57,22 114,0t114,0", GREY, 2) for y in range(34, 90, 12)]).faded(0.45)
tune = ((48, 70, -12, symbols.note), (120, 46, 6, symbols.notes), (192, 66, 14, symbols.note))
notes = [symbol(0, 0, 56, GREY).rotated(tilt).at(x, y) for x, y, tilt, symbol in tune]
picture("ui/startset/mark_notes.png", 240, 116, group(staff, notes).faded(0.45))
