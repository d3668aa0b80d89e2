"""The Halloween games: two nights behind the boards, six haunted tiles, two monster balls and a swarm of bats."""

from resources.kit import *

from resources.halloween_menu.art import BAT, BONE, BRAIN_BALL, DUSK, GHOST, NIGHT, PUMPKIN, SLIME, ZOMBIE_HAND, monster

FOLDER = "HolidayRes/HalloweenRes"
MOON = "#FFE9A8"
WIDTH, HEIGHT = 768, 1136
BALL = 56


def night(glow, hills, moon_x):
    stars = [symbols.sparkle(i * 293 % WIDTH, 40 + i * i * 37 % 420, 8 + i % 3 * 5).faded(0.5) for i in range(1, 24)]
    bats = [BAT.scaled(size).rotated(lean).at(x, y) for x, y, size, lean in ((520, 150, 0.7, 12), (610, 210, 0.45, -10))]
    stones = [rect(x, y, 48, 90, darker(hills, 0.2), 24).rotated(lean, x, y) for x, y, lean in ((80, 980, -8), (640, 960, 6))]
    return (
        rect(0, 0, WIDTH, HEIGHT, linear(NIGHT, (0.4, DUSK), glow)),
        stars,
        halo(moon_x, 230, 260, MOON).faded(0.4),
        circle(moon_x, 230, 110, MOON),
        bats,
        path("M0,760Q200,680 420,740T768,700V1136H0Z", hills),
        path("M0,920Q240,860 460,930T768,890V1136H0Z", darker(hills, 0.25)),
        stones,
    )  # fmt: skip


picture(f"{FOLDER}/halloweenBg01.png", WIDTH, HEIGHT, night("#C2508F", "#3D2270", 250))
picture(f"{FOLDER}/halloweenBg02.png", WIDTH, HEIGHT, night("#FF7D48", "#2E1A55", 540))

# A dark tile with a figure on it; stretched to a board cell, so drawn at the phone's cell size.
CELL_W, CELL_H = 160, 284
FIGURES = (
    GHOST.scaled(1.1),
    PUMPKIN.scaled(1.3),
    BAT.scaled(1.35).outlined(3, lighter(VIOLET, 0.4)),
    BRAIN_BALL.scaled(1.2),
    ZOMBIE_HAND.scaled(1.1),
    monster(SLIME, 1).scaled(1.2),
)
for number, figure in enumerate(FIGURES, 1):
    picture(
        f"{FOLDER}/te{number}.png",
        CELL_W,
        CELL_H,
        rect(0, 0, CELL_W, CELL_H, INK),
        rect(6, 6, CELL_W - 12, CELL_H - 12, "none", 14, stroke=ORANGE, stroke_width=4),
        halo(CELL_W / 2, CELL_H / 2, 74, VIOLET).faded(0.55),
        group(figure).at(CELL_W / 2, CELL_H / 2),
    )

# The balls: a pumpkin and a one-eyed slime, each the hit box of the game that throws it.
R = BALL / 2
picture(
    f"{FOLDER}/xiaoqiu1.png", BALL, BALL,
    ball(R, R, R - 1, ORANGE),
    polygon([(R - 15, R - 4), (R - 5, R - 4), (R - 10, R - 13)], SUN),
    polygon([(R + 5, R - 4), (R + 15, R - 4), (R + 10, R - 13)], SUN),
    path(f"M{R - 16},{R + 5} {R - 8},{R + 8} {R - 3},{R + 4} {R + 3},{R + 9} {R + 8},{R + 4} {R + 16},{R + 5}Q{R + 10},{R + 17} {R},{R + 17}T{R - 16},{R + 5}Z", SUN),
)  # fmt: skip
picture(
    f"{FOLDER}/xiaoqiu2.png", BALL, BALL,
    ball(R, R, R - 1, SLIME),
    circle(R, R - 4, 12, PAPER),
    circle(R + 2, R - 3, 6, INK),
    path(f"M{R - 10},{R + 11}H{R + 10}Q{R + 8},{R + 18} {R},{R + 18}T{R - 10},{R + 11}Z", INK),
)  # fmt: skip

picture(f"{FOLDER}/bat.png", 54, 24, BAT.scaled(0.5).at(27, 12).outlined(1, lighter(DUSK, 0.5)))
for number, spread in ((1, (30, 150)), (2, (0, 360))):
    particles(
        f"{FOLDER}/halloweenBat{number}.plist",
        "bat.png",
        count=10,
        duration=0.3,
        life=(0.8, 1.2),
        angle=spread,
        speed=(60, 140),
        gravity=(0, 40),
        size=(8, 14),
        endSize=(18, 28),
        rotation=(-25, 25),
        fadeOut=0.7,
    )
