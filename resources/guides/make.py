"""The gestures of the tip popups."""

from resources.kit import *

SKIN = "#FFC9A0"

phone = group(
    box(0, 0, 140, 240, INK, 26),
    box(0, -2, 120, 204, "#7443E0", 14),
    symbols.dice(0, -8, 78).rotated(-12, 0, -8),
    [symbols.sparkle(x, y, size, SUN) for x, y, size in ((-32, -72, 26), (34, 58, 20))],
    box(0, 109, 40, 5, SLATE, 2.5),
)
palm = path("M-66,20C-96,40 -84,110 -44,142H46C74,120 80,80 72,40Z", darker(SKIN, 0.1))
fingers = [line(66, y, 80, y - 5, SKIN, 25) for y in (4, 33, 62)]
thumb = stroke("M-62,104Q-88,70 -70,18", SKIN, 32)
cuff = rect(-54, 136, 108, 26, SKY, 10)
swings = group(arc(0, 0, 128, 38, 68, ORANGE, 9), arc(0, 0, 154, 44, 62, SUN, 9)).paired()

# The popup rests it at -30 degrees, so it is drawn leaning the other way.
picture(
    "ui/SearchLayer/shake001.png", 380, 380,
    group(swings, palm, phone, fingers, thumb, cuff).at(0, -8).rotated(24).at(190, 190),
)  # fmt: skip
picture(
    "icon_drag.png", 200, 260,
    rect(72, 8, 24, 100, linear(alpha(SKY, 0), SKY), 12),
    circle(84, 100, 26, alpha(SKY, 0.45)),
    symbols.hand(98, 172, 160),
)  # fmt: skip
