"""The Halloween menu: a haunted hill with a sign for each of its four games."""

from resources.kit import *

from .art import BAT, BRAIN_BALL, DUSK, GHOST, NIGHT, PUMPKIN, SLIME, ZOMBIE_HAND

FOLDER = "ui/WSJ"
MOON = "#FFE9A8"


def manor():
    walls = "M-70,0V-90L-84,-90 -48,-150 -22,-106V-150H-34L4,-236 42,-150H30V-84H44L66,-124 92,-76H80V0Z"
    windows = [box(x, y, 14, 24, SUN, 7) for x, y in ((4, -128), (-48, -70), (-12, -70), (58, -52))]
    return group(path(walls, NIGHT, r=2), windows, rect(4, -40, 24, 44, ORANGE, 12))


def tree():
    limbs = (
        ("M0,0C16,-90 -14,-150 10,-250", 30),
        ("M6,-150C50,-170 70,-200 68,-246M10,-246C0,-290 -30,-300 -40,-330M10,-246C30,-280 50,-290 84,-300", 13),
        ("M52,-186Q86,-186 106,-208M46,-284Q48,-316 36,-334", 7),
    )
    return group(stroke(outline, NIGHT, width) for outline, width in limbs)


def night():
    stars = [symbols.sparkle(i * 293 % 768, 30 + i * i * 37 % 330, 8 + i % 3 * 5).faded(0.6) for i in range(1, 26)]
    craters = [circle(x, y, r, darker(MOON, 0.06)) for x, y, r in ((220, 170, 24), (350, 150, 15), (372, 240, 22))]
    bats = [
        BAT.scaled(size).rotated(lean).at(x, y)
        for x, y, size, lean in ((470, 120, 0.8, 14), (560, 170, 0.5, -12), (196, 236, 0.55, -20))
    ]
    stones = [
        rect(x, y, 50, 96, "#51407F", 25).rotated(lean, x, y)
        for x, y, lean in ((96, 950, -8), (620, 900, 7), (520, 960, -4))
    ]
    pickets = [
        polygon([(x, 1136), (x, 1060), (x + 11, 1040), (x + 22, 1060), (x + 22, 1136)], NIGHT).rotated(
            x % 7 - 3, x, 1136
        )
        for x in range(8, 768, 45)
    ]
    return (
        rect(0, 0, 768, 1136, linear(NIGHT, (0.28, DUSK), (0.45, "#C2508F"), "#C2508F")),
        stars,
        halo(290, 220, 280, MOON).faded(0.5),
        circle(290, 220, 126, MOON),
        craters,
        bats,
        manor().at(290, 384),
        path("M0,440Q150,360 300,376T768,420V1136H0Z", "#3D2270"),
        tree().mirrored().at(690, 560),
        path("M0,640Q240,560 440,640T768,600V1136H0Z", "#321B60"),
        path("M290,380C330,470 440,500 400,610S380,800 470,900 420,1060 380,1136H250C340,1020 380,960 340,860S350,620 352,560 300,460 290,380Z", alpha(MOON, 0.1)),
        path("M0,900Q200,850 400,920T768,860V1136H0Z", "#26154C"),
        stones,
        pickets,
        rect(0, 1084, 768, 12, NIGHT),
    )  # fmt: skip


# A capital of the sign's lettering is about this share of its size wide; the name keeps this far from the ends of
# its plate, which are rounded.
LETTER_WIDTH = 0.64
NAME_MARGIN = 24
PLATE_W = 212


def sign(figure, colour, words):
    size = 34 if not words.isascii() else min(32, (PLATE_W - 2 * NAME_MARGIN) / (LETTER_WIDTH * len(words)))
    return (
        halo(110, 96, 100, colour).faded(0.7),
        group(figure).at(110, 92),
        slab(4, 164, PLATE_W, 60, colour, 16),
        text(110, 191, words, size, NIGHT, stroke=NIGHT, stroke_width=0.8 * words.isascii()),
    )


# The figures of the four games, each drawn as it plays on the Halloween night: dark tiles edged in orange, black
# decks and pillars, and the two monster balls.
TILE_W, TILE_H = 38, 50
TILE_BAT = BAT.scaled(0.34).outlined(2, lighter(VIOLET, 0.4))
LANES = (-60, -19, 22)


def tile(lane, y, figure):
    x = LANES[lane]
    return (
        rect(x, y, TILE_W, TILE_H, INK, 6, stroke=ORANGE, stroke_width=3),
        halo(x + TILE_W / 2, y + TILE_H / 2, 20, VIOLET).faded(0.6),
        group(figure).at(x + TILE_W / 2, y + TILE_H / 2),
    )


def lanes(top, bottom):
    return (
        rect(-64, top, 128, bottom - top, "#2A1850", 10),
        [line(x - 2, top + 4, x - 2, bottom - 4, alpha(PAPER, 0.18), 2) for x in LANES[1:]],
    )


def pumpkin_ball(radius):
    k = radius / 28
    face = group(
        polygon([(-15, -4), (-5, -4), (-10, -13)], SUN).paired(),
        path("M-16,5 -8,8 -3,4 3,9 8,4 16,5Q10,17 0,17T-16,5Z", SUN),
    ).scaled(k)
    return group(ball(0, 0, radius, ORANGE), face)


def slime_ball(radius):
    k = radius / 28
    face = group(circle(0, -4, 12), circle(2, -3, 6, INK), path("M-10,11H10Q8,18 0,18T-10,11Z", INK)).scaled(k)
    return group(ball(0, 0, radius, SLIME), face)


def deck(x, top, width, bottom=70):
    return rect(x, top, width, bottom - top, INK), rect(x, top, width, 9, "#505050")


def pillar(top, bottom, cap_y):
    cap = group(rect(-26, -9, 52, 18, "#2B2B2B", 3), ring(-13, 0, 5, "#707070", 2.5))
    return (
        rect(18, top, 40, bottom - top, "#151019"),
        line(46, top + 8, 46, bottom - 8, "#3A3440", 5),
        cap.at(38, cap_y),
    )


def stopwatch(x, y, radius):
    return group(
        rect(-6, -radius - 9, 12, 10, SLATE, 3),
        circle(0, 0, radius + 4, darker(ORANGE)),
        circle(0, 0, radius, PAPER),
        stroke(f"M0,{-radius * 0.62:g}V0L{radius * 0.45:g},{radius * 0.3:g}", INK, 4),
        circle(0, 0, 3.5, CORAL),
    ).at(x, y)


finish = [
    rect(-64 + 16 * i, -74 + 8 * row, 16, 8, PAPER if (i + row) % 2 else INK) for i in range(8) for row in range(2)
]
race = (
    lanes(-74, 62),
    group(finish).inside(rect(-64, -74, 128, 16, PAPER, 10), rect(-64, -66, 128, 8, PAPER)),
    tile(2, -52, GHOST.scaled(0.3)),
    tile(0, 4, TILE_BAT),
    stopwatch(58, 40, 22),
)
streaks = [
    line(x, y, x, y + 20, alpha(PAPER, 0.45), 3)
    for x, y in ((-48, -96), (-34, -90), (-7, -62), (7, -56), (34, -28), (48, -22))
]
arcade = (
    lanes(-74, 66),
    streaks,
    tile(0, -72, BRAIN_BALL.scaled(0.32)),
    tile(1, -38, PUMPKIN.scaled(0.4)),
    tile(2, -4, TILE_BAT),
    symbols.hand(52, 46, 50).rotated(-16, 52, 46),
)
bounce = (
    deck(-92, 14, 44),
    deck(26, -8, 62),
    rect(52, -8, 10, 9, CORAL),
    stroke("M-70,6Q-26,-150 44,-14", alpha(PAPER, 0.75), 4, stroke_dasharray="3 10", stroke_linecap="round"),
    pumpkin_ball(24).rotated(20).at(2, -58),
    [line(-28 + 7 * i, -44 + 9 * i, -38 + 7 * i, -36 + 9 * i, alpha(PAPER, 0.5), 3) for i in range(2)],
)
flappy = (
    pillar(-96, -36, -36),
    pillar(40, 76, 40),
    stroke("M-96,18Q-78,-8 -60,10T-38,4", alpha(PAPER, 0.6), 4, stroke_dasharray="3 9", stroke_linecap="round"),
    slime_ball(25).rotated(-12).at(-16, 0),
    BAT.scaled(0.42).rotated(-10).at(-56, -58),
)
GAMES = (
    ("Arcade", group(race).scaled(1.2).at(0, -4), lighter(VIOLET, 0.6), "ARCADE", "猛鬼街"),
    ("PumpkinHit", group(bounce).scaled(1.1), ORANGE, "DIDEVER ADA", "孟婆汤"),
    ("BrainDunk", group(arcade).scaled(1.2).at(0, -2), SKY, "DADER ADOR", "丢脑子"),
    ("MonsConnect", group(flappy).scaled(1.15), SUN, "RARO DAREROR", "怪物连萌"),
)
for name, figure, colour, english, chinese in GAMES:
    picture(f"{FOLDER}/Mode_{name}_en.png", 220, 228, sign(figure, colour, english))
    picture(f"{FOLDER}/Mode_{name}_cn.png", 220, 228, sign(figure, colour, chinese))

picture(f"{FOLDER}/ModeselectBg.png", 768, 1136, night())
picture(f"{FOLDER}/Mode_ZombieHand.png", 150, 170, ZOMBIE_HAND.scaled(0.95).rotated(8).at(98, 108))
picture(f"{FOLDER}/Mode_Pumpkin.png", 80, 110, PUMPKIN.scaled(0.7).rotated(-10).at(40, 78))
picture(f"{FOLDER}/Mode_Fire.png", 150, 170, halo(75, 95, 75, VIOLET), symbols.flame(75, 76, 130, lighter(VIOLET, 0.3)))
picture(
    f"{FOLDER}/Mode_BackBt.png",
    84,
    84,
    circle(42, 44, 40, darker(ORANGE)),
    circle(42, 41, 39, ORANGE),
    symbols.back(40, 41, 42),
)

# The burst: a puff of smoke, a flock of bats and a few sparks.
BURST = f"{FOLDER}/bianfulizi"
picture(f"{BURST}/smoke.png", 64, 64, halo(32, 32, 32))
picture(f"{BURST}/bat.png", 108, 48, BAT.at(54, 24).outlined(2, lighter(DUSK, 0.5)))
picture(f"{BURST}/spark.png", 24, 24, symbols.sparkle(12, 12, 24))
particles(
    f"{BURST}/xj4_daoju_fuhuo_1.plist",
    "smoke.png",
    count=14,
    life=(0.5, 0.9),
    speed=(60, 180),
    drag=2,
    size=70,
    endSize=150,
    colors=[lighter(VIOLET)],
    fadeOut=0.8,
)
particles(
    f"{BURST}/xj4_daoju_fuhuo_2.plist",
    "bat.png",
    count=16,
    duration=0.4,
    life=(1, 1.6),
    angle=(25, 155),
    speed=(220, 460),
    gravity=(0, 160),
    size=(24, 40),
    endSize=(60, 96),
    rotation=(-25, 25),
)
particles(
    f"{BURST}/xj4_daoju_fuhuo_3.plist",
    "spark.png",
    count=20,
    life=(0.5, 1),
    speed=(160, 380),
    drag=2.5,
    size=(12, 24),
    endSize=4,
    colors=[SUN, SLIME],
    blend="add",
)
