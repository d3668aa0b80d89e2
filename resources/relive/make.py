"""The continue screen."""

from resources.kit import *

TEXT_GREY = rgb(96, 112, 128)

picture("ui/relive/relive_continueButton.png", 520, 94, rect(0, 0, 520, 94, "#D2D2D2", 22), rect(0, 0, 520, 88, PAPER, 22))
picture("ui/relive/relive_diamondDisc.png", 56, 56, circle(28, 28, 28, PAPER))
picture("ui/relive/relive_progress.png", 172, 172, ring(86, 86, 78, PAPER, 14))

# The gap is written between the rays, 46 above the middle.
for language, words, size in (("en", "more to beat your best!", 40), ("cn", "只差这一点就破纪录！", 44)):
    rays = [line(150, 60 + rise, 118, 60 + 1.9 * rise, SUN, 8) for rise in (-17, 0, 17)]
    picture(
        f"ui/relive/relive_newRecord_{language}.png",
        560,
        212,
        group(rays, symbols.crown(70, 58, 62)).paired(280),
        text(280, 146, words, size, TEXT_GREY),
    )

picture("action/shipin/shipin_icon.png", 76, 76, symbols.video(38, 38, 70))
keyframes(
    "action/shipin/shipin.csb",
    node("icon", "shipin_icon.png"),
    animation(
        "wiggle",
        40,
        {
            "icon": {
                "rotation": {0: 0, 6: -14, 14: 12, 22: -8, 30: 4, 40: 0},
                "scale": {0: 1, 10: (1.2, "out"), 40: (1, "inOut")},
            }
        },
    ),
)
