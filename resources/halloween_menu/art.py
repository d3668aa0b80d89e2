"""The figures of Halloween, each about 100 points across and centred on the origin."""

from resources.kit import *

NIGHT, DUSK, SLIME, BONE, BRAIN = "#1A1038", "#5B2A86", "#8BE04A", "#F4EEDF", "#FF9BB8"

BAT = path("M0 -8 L7 -17 L9 -6 Q26 -22 50 -10 Q38 -4 38 8 Q28 0 21 11 Q10 4 0 18 Z", INK).paired(0)

PUMPKIN = group(
    stroke("M0,-34Q0,-48 11,-50", darker(SLIME, 0.4), 9),
    ellipse(-22, 2, 28, 38, darker(ORANGE, 0.14)).paired(),
    ellipse(0, 2, 28, 40, ORANGE),
    polygon([(-29, -2), (-11, -2), (-19, -18)], SUN, r=2).paired(),
    path("M-30,11 -17,15 -11,10 -4,17 4,17 11,10 17,15 30,11Q22,32 0,32T-30,11Z", SUN, r=1),
)

GHOST = group(
    stroke("M-32,6Q-46,2 -50,-12", PAPER, 13).paired(),
    path("M-36,44V-12a36,36 0 0 1 72,0V44q-9,10 -18,0t-18,0t-18,0t-18,0Z"),
    path("M36,44V-12a36,36 0 0 0 -16,-30Q32,0 22,47Q29,51 36,44Z", "#DCD6F2"),
    ellipse(-14, -14, 6, 9, INK).paired(),
    ellipse(0, 9, 8, 11, INK),
    ellipse(-24, 1, 6, 4, BRAIN).paired(),
)

BRAIN_BALL = group(
    group(
        [circle(x, y, r, BRAIN) for x, y, r in ((-14, -20, 19), (-31, -6, 17), (-28, 13, 17), (-10, 16, 19))]
    ).paired(),
    circle(0, 0, 20, BRAIN),
    stroke("M-12,-26q-12,4 -7,15M-38,-2q12,-5 16,6M-10,2q-2,12 -16,15", darker(BRAIN, 0.3), 3.5).paired(),
    line(0, -30, 0, 30, darker(BRAIN, 0.3), 3.5),
)

ZOMBIE_HAND = group(
    stroke("M-13,-8 -24,-30 -20,-42M-4,-12 -7,-38 -1,-50M6,-12 11,-36 19,-44M14,-6 27,-22 35,-24M-14,6 -32,-2 -36,-12", SLIME, 10),
    box(0, 0, 36, 34, SLIME, 13),
    rect(-11, 8, 22, 34, darker(SLIME, 0.15)),
    path("M-16,50V24l7,7 8,-9 8,9 9,-7V50Z", DUSK, r=1),
    stroke("M-6,-2H8M-2,-6V2M4,-6V2", darker(SLIME, 0.5), 2),
    path("M-46,58Q-30,40 0,43T46,58Z", "#3B2560", r=3),
)  # fmt: skip


def monster(colour, eyes):
    places = [(26 * i - 13 * (eyes - 1), -10) for i in range(eyes)]
    radius = 17 if eyes == 1 else 12
    return group(
        path("M-32,-24Q-46,-36 -40,-54Q-32,-42 -16,-38Z", BONE, r=1).paired(),
        slab(-42, -40, 84, 84, colour, 32, 7),
        [(circle(x, y, radius), circle(x + 2, y + 1, radius / 2, INK)) for x, y in places],
        path("M-20,14H20Q16,31 0,31T-20,14Z", INK, r=1),
        polygon([(-14, 13), (-4, 13), (-9, 23)]).paired(),
    )
