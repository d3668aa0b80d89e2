"""The Halloween select screen: a graveyard night with six captioned pumpkins and a back button."""

from resources.kit import *

from resources.halloween_menu.art import BAT, DUSK, NIGHT

FOLDER = "HolidayRes/HalloweenRes"
WIDTH, HEIGHT = 768, 1136
MOON = "#FFE9A8"
PUMPKIN_SIZE = 190
# The caption's line, 71 above the pumpkin's foot.
BAND_Y = PUMPKIN_SIZE - 71


def night():
    stars = [symbols.sparkle(i * 293 % WIDTH, 30 + i * i * 37 % 300, 12 + i % 3 * 8).faded(0.6) for i in range(1, 22)]
    bats = [BAT.scaled(size).rotated(lean).at(x, y) for x, y, size, lean in ((560, 120, 0.7, 12), (650, 190, 0.45, -10))]
    stones = [rect(x, y, 50, 96, "#51407F", 25).rotated(lean, x, y) for x, y, lean in ((80, 980, -8), (660, 950, 7))]
    return (
        rect(0, 0, WIDTH, HEIGHT, linear(NIGHT, (0.45, DUSK), "#C2508F")),
        stars,
        halo(250, 170, 220, MOON).faded(0.45),
        circle(250, 170, 96, MOON),
        bats,
        path("M0,520Q200,450 420,500T768,470V1136H0Z", "#3D2270"),
        path("M0,760Q240,700 460,770T768,730V1136H0Z", "#321B60"),
        path("M0,930Q200,880 400,950T768,900V1136H0Z", "#26154C"),
        stones,
    )  # fmt: skip


picture(f"{FOLDER}/HallowModeSelect/HallowSelectBg.png", WIDTH, HEIGHT, night())

# A lit pumpkin: its grin glows as its eyes do, wide and tall enough across the middle for the game's name, and reads
# as a face where no name stands on it.
C = PUMPKIN_SIZE / 2
GRIN = (
    f"M8,{BAND_Y - 28}Q16,{BAND_Y - 15} 34,{BAND_Y - 17}Q{C},{BAND_Y - 11} 156,{BAND_Y - 17}"
    f"Q174,{BAND_Y - 15} 182,{BAND_Y - 28}Q186,{BAND_Y + 8} 152,{BAND_Y + 22}"
    f"Q{C},{BAND_Y + 38} 38,{BAND_Y + 22}Q4,{BAND_Y + 8} 8,{BAND_Y - 28}Z"
)
# Teeth stand on the grin's edges, clear of the middle where the name goes.
TEETH = [rect(x, BAND_Y - 22, 12, 12, ORANGE, 2) for x in (42, 136)] + [rect(C - 8, BAND_Y + 23, 16, 14, ORANGE, 2)]
picture(
    f"{FOLDER}/HallowModeSelect/HallowSelectBtn.png", PUMPKIN_SIZE, PUMPKIN_SIZE,
    rect(C - 6, 8, 12, 30, darker(MINT, 0.4), 6),
    ellipse(C - 40, 110, 52, 72, darker(ORANGE, 0.12)),
    ellipse(C + 40, 110, 52, 72, darker(ORANGE, 0.12)),
    ellipse(C, 110, 58, 76, ORANGE),
    polygon([(C - 44, 82), (C - 16, 82), (C - 30, 58)], SUN),
    polygon([(C + 16, 82), (C + 44, 82), (C + 30, 58)], SUN),
    path(GRIN, darker(ORANGE, 0.3)).at(0, 3),
    path(GRIN, SUN),
    TEETH,
)  # fmt: skip

picture(
    f"{FOLDER}/halloweenBack.png", 92, 92,
    circle(46, 48, 44, darker(VIOLET, 0.4)),
    circle(46, 44, 44, VIOLET),
    symbols.back(44, 44, 46),
)  # fmt: skip

keyframes(
    "action/16wanshengjie/16wanshengjie.csb",
    node("button", f"{FOLDER}/HallowModeSelect/HallowSelectBtn.png", tag=22, anchor=(0.5, 0)),
    animation("shake", 81, {
        "button": {
            "rotation": {0: 0, 8: (-8, "inOut"), 16: (8, "inOut"), 24: (-5, "inOut"), 32: (3, "inOut"), 40: (0, "inOut")},
            "scaleY": {40: 1, 48: (0.9, "out"), 56: (1.06, "out"), 64: (1, "bounce")},
        }
    }),
)  # fmt: skip
