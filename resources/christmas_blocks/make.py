"""The Christmas block puzzle: snow on the ground, on the board and on the blocks, and the tray's strip."""

from resources.kit import *
from resources.kit.sound import *

FOLDER = "HolidayRes/Christmas/1010/"
SNOW = "#FFFFFF"
SHADE = "#DDE6F2"
CELL = 56


def cap(number):
    """Snow lying on a block's top: a drift of round lumps that hangs a little over its sides."""
    lumps = (
        ((16, 11, 13), (32, 9, 12), (45, 12, 10)),
        ((14, 10, 11), (28, 8, 13), (43, 10, 12)),
        ((20, 10, 15), (40, 11, 12)),
        ((12, 12, 10), (25, 9, 11), (38, 10, 11), (48, 13, 8)),
        ((18, 9, 14), (35, 12, 10), (46, 10, 9)),
    )[number]
    base = rect(4, 4, 48, 9, SNOW, 4)
    drip = ellipse(12 + 8 * number, 16, 4, 5, SNOW)
    return [rect(4, 6, 48, 9, SHADE, 4), base, [circle(x, y, r * 0.6, SNOW) for x, y, r in lumps], drip]


for number in range(5):
    picture(f"{FOLDER}christmas_1010_snow_{number}.png", CELL, CELL, cap(number))

# Along the board's top edge, and down its right side.
picture(
    f"{FOLDER}christmas_1010_snow_5.png", 600, 40,
    rect(10, 14, 580, 14, SHADE, 7), rect(10, 10, 580, 14, SNOW, 7),
    [ellipse(x, 12 + 4 * (x // 60 % 2), 30, 10, SNOW) for x in range(40, 580, 60)],
)
picture(
    f"{FOLDER}christmas_1010_snow_6.png", 22, 420,
    rect(0, 0, 12, 420, SNOW, 6), [ellipse(8, y, 10, 14 + 6 * (y // 70 % 2), SNOW) for y in range(30, 420, 70)],
)

# Drifts across the foot of the window, lighter at the back.
picture(
    f"{FOLDER}christmas_1010_thesnow.png", 768, 140,
    path("M0 40 Q150 10 300 35 Q470 62 620 25 Q700 10 768 20 V140 H0 Z", mix(SNOW, "#4A435E", 0.35)),
    path("M0 80 Q180 55 380 78 Q560 98 768 66 V140 H0 Z", SHADE),
    path("M0 110 Q200 95 420 108 Q600 120 768 102 V140 H0 Z", SNOW),
)

# The band behind the tray.
picture(f"{FOLDER}christmas_1010_xiadi_4.png", 768, 180, rect(0, 0, 768, 180, alpha(SNOW, 0.08)),
        rect(0, 0, 768, 4, alpha(SNOW, 0.25)), rect(0, 176, 768, 4, alpha(SNOW, 0.25)))

# A line swept away: a soft chime and a puff of snow.
sound("HolidayRes/music/CleanLine.mp3", notes(CELESTA, "E6+B6 G6", 0.05, 0.35), noise(0.18, 3000, 9000).gain(0.25))
