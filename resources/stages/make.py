"""The wording of the panel that opens each level of the race in stages. The game writes the numbers between it."""

from resources.kit import *

HEADING, DETAILS = 80, 167
WELL = alpha(INK, 0.35)


def details(target, time):
    return (
        box(146, DETAILS, 256, 68, WELL, 34),
        text(184, DETAILS, target, 34, anchor="end"),
        box(454, DETAILS, 336, 68, WELL, 34),
        text(490, DETAILS, time, 34, anchor="end"),
    )


picture(
    "image/ModeRace6/levelStart.png", 640, 250,
    symbols.flag(178, HEADING, 56, SUN), text(396, HEADING, "LEVEL", 56, SUN, anchor="end"),
    details("Target", "Time 10 +"),
)
picture(
    "image/ModeRace6/levelStartCN.png", 640, 250,
    symbols.flag(168, HEADING, 56, SUN), text(246, HEADING, "第", 52, SUN), text(394, HEADING, "关", 52, SUN),
    details("目标块数", "时间 10 +"),
)
