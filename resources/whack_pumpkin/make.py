"""Whack the pumpkin: a Halloween garden with nine holes, the pumpkins, alarm clocks and bombs that pop out of them,
the bubble that shields a pumpkin, the bursts of a hit, the time bar, the score pictures and the game's sounds.

The holes stand about 160 apart on the phone's window; an object stands on the point 40 above its hole and is hit
within 80 of the point 57 above that, so each body is about 130 across with its middle 57 up. Keyframes count y
upwards, pictures downwards.
"""

from resources.kit import *
from resources.kit.sound import *

from resources.halloween_menu.art import BAT, DUSK, NIGHT, PUMPKIN, SLIME

WHACK = "image/Whack/"
LAYOUTS = "action/wanshengjie/"
SOUNDS = "music/musicOther/WSJ/"
WINDOWS = {"iph5": (640, 1136), "ipad": (768, 1024)}
LAWN, LAWN_DARK, SOIL, SOIL_DARK, MOON = "#3E7A4E", "#2C5A3E", "#6B4A3A", "#2A1A22", "#FFE9A8"
MIDDLE = 57


# The garden


def ground(width, height):
    """Sky over a hill, and a lawn that darkens towards the front."""
    stars = [symbols.sparkle(i * 293 % width, 20 + i * i * 37 % 200, 8 + i % 3 * 4).faded(0.6) for i in range(1, 18)]
    bats = [BAT.scaled(size).at(x, y) for x, y, size in ((width * 0.46, 150, 0.6), (width * 0.6, 110, 0.4))]
    top = height * 0.24
    return (
        rect(0, 0, width, height, linear(NIGHT, (0.18, DUSK), "#C2508F")),
        stars,
        halo(width * 0.24, 190, 200, MOON).faded(0.5),
        circle(width * 0.24, 190, 64, MOON),
        bats,
        path(f"M0,{top + 40}Q{width * 0.35},{top - 40} {width * 0.7},{top + 10}T{width},{top}V{height}H0Z", "#321B60"),
        path(f"M0,{top + 70}Q{width * 0.5},{top + 20} {width},{top + 60}V{height}H0Z", linear(LAWN, LAWN_DARK)),
        [ellipse(width * (i * 0.173 % 1), top + 120 + i * 97 % (height - top - 160), 40, 10, alpha(SLIME, 0.12))
         for i in range(1, 22)],
    )  # fmt: skip


def foreground(width, height):
    """Grass, a crooked fence and two gravestones along the bottom; clear above."""
    pickets = [
        polygon([(x, height), (x, height - 96), (x + 12, height - 118), (x + 24, height - 96), (x + 24, height)], NIGHT)
        .rotated(x % 7 - 3, x, height)
        for x in range(6, width, 52)
    ]
    stones = [
        group(rect(-28, -80, 56, 90, "#51407F", 26), line(-12, -46, 12, -46, "#3A2D60", 5),
              line(0, -58, 0, -30, "#3A2D60", 5)).rotated(lean).at(x, height - 40)
        for x, lean in ((width * 0.16, -8), (width * 0.86, 6))
    ]  # fmt: skip
    tufts = [
        path(f"M{x},{height}l8,-40 6,30 8,-48 6,46 8,-34 6,46Z", SLIME if x % 3 else darker(SLIME, 0.25))
        for x in range(-10, width, 38)
    ]
    return (
        rect(0, height - 70, width, 4, NIGHT),
        pickets,
        stones,
        tufts,
        rect(0, height - 22, width, 22, darker(LAWN_DARK, 0.3)),
    )


for size, (w, h) in WINDOWS.items():
    picture(f"{WHACK}dadishu_3_{size}.png", w, h, ground(w, h))
    picture(f"{WHACK}dadishu_4_{size}.png", w, h, foreground(w, h))


# The time bar: a frame, its orange fill and, over both, a rim with the clock at its left end.

BAR_W, BAR_H = 440, 44
picture(f"{WHACK}dadishu_7.png", BAR_W, BAR_H, rect(0, 0, BAR_W, BAR_H, NIGHT, 22))
picture(f"{WHACK}dadishu_6.png", BAR_W - 12, BAR_H - 12, rect(0, 0, BAR_W - 12, BAR_H - 12, linear(SUN, ORANGE), 16))
picture(
    f"{WHACK}dadishu_8.png", BAR_W + 20, BAR_H + 20,
    rect(10, 10, BAR_W, BAR_H, "none", 22, stroke=lighter(DUSK, 0.3), stroke_width=4),
    circle(30, 32, 30, NIGHT), circle(30, 32, 25, PAPER), symbols.clock(30, 32, 34, NIGHT),
)  # fmt: skip

# What a hit gives.
for name, words, colour, width in (
    ("jiayi.png", "+1", SUN, 110),
    ("jiasi.png", "+4", MINT, 110),
    ("shijianjiawu.png", "+5s", SKY, 150),
    ("jianwu.png", "-5s", CORAL, 150),
):
    picture(f"{WHACK}{name}", width, 80, text(width / 2, 40, words, 60, colour, stroke=NIGHT, stroke_width=10))


# The objects: their bodies with four clips each, "1" out of the hole, "2" waiting, "3" back in, "4" hit.

ALARM = group(
    line(-30, 44, -40, 58, NIGHT, 10), line(30, 44, 40, 58, NIGHT, 10),
    circle(-38, -40, 20, SUN), circle(38, -40, 20, SUN),
    rect(-6, -66, 12, 14, NIGHT, 3),
    circle(0, 0, 56, CORAL), circle(0, 0, 44, PAPER),
    [line(*polar(0, 0, 36, a), *polar(0, 0, 40, a), NIGHT, 5) for a in range(0, 360, 30)],
    stroke("M0,-30V0L20,12", NIGHT, 8), circle(0, 0, 6, NIGHT),
)  # fmt: skip
BOMB = group(
    stroke("M20,-44Q30,-72 50,-66", "#C9A9E8", 7),
    symbols.sparkle(52, -68, 30, SUN),
    rect(4, -58, 30, 22, "#51407F", 5).rotated(30, 19, -47),
    circle(0, 0, 54, NIGHT),
    ellipse(-20, -20, 14, 10, alpha(PAPER, 0.35)).rotated(-40, -20, -20),
    text(0, 6, "TNT", 30, CORAL),
)  # fmt: skip

for name, file, drawing in (
    ("nangua", "nanguachusheng.csb", PUMPKIN.scaled(1.55).at(0, 0)),
    ("naozhong", "shijian.csb", ALARM),
    ("zhadan", "zhadan.csb", BOMB),
):
    picture(f"{LAYOUTS}{name}.png", 140, 140, group(drawing).at(70, 70))
    picture(f"{LAYOUTS}{name}_shadow.png", 120, 30, ellipse(60, 15, 58, 13, alpha(SOIL_DARK, 0.6)))
    keyframes(
        f"{LAYOUTS}{file}",
        [node("shadow", f"{LAYOUTS}{name}_shadow.png", at=(0, -36)), node("body", f"{LAYOUTS}{name}.png", at=(0, MIDDLE))],
        animation("1", 12, {
            "body": {"at": {0: (0, -30), 8: ((0, MIDDLE + 8), "out"), 12: (0, MIDDLE)},
                     "scale": {0: (0.6, 0.2), 8: (0.95, 1.1), 12: 1}},
            "shadow": {"scale": {0: 0.3, 8: 1}},
        }),
        animation("2", 48, {"body": {"rotation": {0: 0, 12: (-5, "inOut"), 36: (5, "inOut"), 48: (0, "inOut")}}},
                  loop=True),
        animation("3", 12, {
            "body": {"at": {0: (0, MIDDLE), 12: ((0, -30), "in")}, "scale": {0: 1, 12: (0.6, 0.2)}},
            "shadow": {"scale": {0: 1, 12: 0.3}},
        }),
        animation("4", 10, {"body": {"scale": {0: 1, 3: ((1.2, 0.75), "out"), 10: (1, "inOut")}}}),
    )  # fmt: skip


# The holes, in two shapes; a hole puffs its rim as something comes out or goes back.

for variant, (width, stones) in {1: (150, ((-62, 6), (58, -2))), 2: (160, ((-50, -16), (66, 8), (-70, 12)))}.items():
    picture(
        f"{LAYOUTS}dongkou_rim{variant}.png", width + 20, 70,
        ellipse(width / 2 + 10, 38, width / 2 + 8, 28, SOIL),
        ellipse(width / 2 + 10, 32, width / 2 - 10, 19, SOIL_DARK),
        [ellipse(width / 2 + 10 + x, 38 + y, 12, 8, "#8A6A55") for x, y in stones],
    )  # fmt: skip
    keyframes(
        f"{LAYOUTS}dongkou0{variant}.csb",
        node("rim", f"{LAYOUTS}dongkou_rim{variant}.png"),
        animation("1", 12, {"rim": {"scale": {0: 1, 4: ((1.1, 0.9), "out"), 12: (1, "inOut")}}}),
    )


# The skeletal effects, each on a sheet of its own.


def armature(name, parts, *animations, folder=True):
    path_ = f"{WHACK}{name}/" if folder else WHACK
    frame = sheet(f"{path_}{name}0.plist")
    for picture_name, width, height, drawing in parts:
        frame(picture_name, width, height, drawing)
    keyframes(f"{path_}{name}.ExportJson", [node(part[0][:-4], part[0]) for part in parts], *animations,
              sheet=f"{name}0.plist")  # fmt: skip


# The shield: a bubble round the pumpkin; 0 blows it up, 1 wobbles, 2 shivers, 3 bursts it.
armature(
    "dadishu_paopao",
    [("paopao_bubble.png", 170, 170, (circle(85, 85, 80, alpha(SKY, 0.28)), ring(85, 85, 78, alpha(PAPER, 0.8), 5),
                                      arc(85, 85, 62, -70, -20, PAPER, 9).faded(0.8), circle(44, 52, 6, PAPER)))],
    animation("0", 12, {"paopao_bubble": {"at": {0: (0, MIDDLE)}, "scale": {0: 0.2, 8: (1.1, "out"), 12: 1}}}),
    animation("1", 40, {"paopao_bubble": {"at": {0: (0, MIDDLE)},
                                          "scale": {0: 1, 20: ((1.05, 0.96), "inOut"), 40: (1, "inOut")}}}, loop=True),
    animation("2", 12, {"paopao_bubble": {"at": {0: (0, MIDDLE), 3: (-6, MIDDLE), 6: (6, MIDDLE), 12: (0, MIDDLE)}}}),
    animation("3", 10, {"paopao_bubble": {"at": {0: (0, MIDDLE)}, "scale": {0: 1, 10: (1.5, "out")},
                                          "opacity": {0: 255, 10: 0}}}),
)  # fmt: skip

# Where a finger lands: a white star that flashes and shrinks.
armature(
    "dadishu_dianji",
    [("dianji_star.png", 90, 90, burst(45, 45, 44, 16, 8, PAPER, r=2)),
     ("dianji_ring.png", 100, 100, ring(50, 50, 44, alpha(SUN, 0.9), 6))],
    animation("0", 12, {"dianji_star": {"scale": {0: 0.3, 4: (1, "out"), 12: 0.2}, "rotation": {0: 0, 12: 60},
                                        "opacity": {0: 255, 8: 255, 12: 0}},
                        "dianji_ring": {"scale": {0: 0.2, 10: (1.2, "out")}, "opacity": {0: 255, 10: 0}}}),
)  # fmt: skip

# The burst of a hit object or a bubble, drawn white for the game to tint.
SHARDS = 7
armature(
    "dadishu_siwang",
    [("siwang_splash.png", 160, 160, (halo(80, 80, 80, PAPER), burst(80, 80, 70, 34, 9, PAPER, r=6))),
     *((f"siwang_drop{i}.png", 26, 26, circle(13, 13, 12, PAPER)) for i in range(SHARDS))],
    animation("0", 18, {
        "siwang_splash": {"scale": {0: 0.3, 6: (1.1, "out"), 18: 1.2}, "opacity": {0: 255, 8: 230, 18: 0}},
        **{f"siwang_drop{i}": {"at": {0: (0, 0), 16: (tuple(round(v, 2) for v in polar(0, 0, 110, i * 360 / SHARDS)), "out")},
                                "scale": {0: 1, 16: 0.3}, "opacity": {0: 255, 12: 255, 16: 0}}
           for i in range(SHARDS)},
    }),
)  # fmt: skip

# The bomb's blast: a fireball, a ring of smoke and flying sparks.
armature(
    "dayu_zhadan",
    [("zhadan_fire.png", 260, 260, (halo(130, 130, 130, SUN), burst(130, 130, 120, 70, 12, ORANGE, r=10),
                                    circle(130, 130, 60, SUN), circle(130, 130, 30, PAPER))),
     ("zhadan_smoke.png", 300, 300, ring(150, 150, 130, alpha("#51407F", 0.8), 26))],
    animation("0", 30, {
        "zhadan_fire": {"scale": {0: 0.2, 8: (1.2, "out"), 30: 0.9}, "opacity": {0: 255, 16: 255, 30: 0}},
        "zhadan_smoke": {"scale": {0: 0.3, 24: (1.3, "out")}, "opacity": {0: 0, 4: 230, 24: 0}},
    }),
    folder=False,
)  # fmt: skip

# The figures of the older garden game: the alarm clock, the watermelon, the bomb and the hero, each bobbing.
MELON = group(circle(0, 0, 56, "#2F9E4A"),
              [stroke(f"M{x},-54Q{x * 1.6},0 {x},54", "#1E6E34", 8) for x in (-30, 0, 30)],
              ellipse(-22, -24, 12, 8, alpha(PAPER, 0.3)))  # fmt: skip
HERO = group(PUMPKIN.scaled(1.3).at(0, -30), rect(-34, 20, 68, 50, DUSK, 20), line(-34, 34, -56, 16, DUSK, 12),
             line(34, 34, 56, 16, DUSK, 12), rect(-26, 66, 18, 24, NIGHT, 6), rect(8, 66, 18, 24, NIGHT, 6))  # fmt: skip
for name, drawing, size in (("dadishu_naozhong", ALARM, 140), ("dadishu_xigua", MELON, 130),
                            ("dadishu_zhadan", BOMB, 140), ("dadishu_zhujue", HERO, 190)):  # fmt: skip
    part = name.split("_")[1] + ".png"
    armature(
        name,
        [(part, size, size, group(drawing).at(size / 2, size / 2))],
        animation("0", 40, {part[:-4]: {"at": {0: (0, 0), 20: ((0, 10), "inOut"), 40: ((0, 0), "inOut")}}}, loop=True),
    )


# Sounds

sound(f"{SOUNDS}Whack_Shield.mp3", pop(900), delayed(0, crackle(0.15, 6), gain=0.5), notes(CELESTA, "E6 B6", 0.04, 0.2).gain(0.6))
sound(f"{SOUNDS}Whack_pumpkin.mp3", thud(140, 0.16), delayed(0.01, pop(320)), notes(MARIMBA, "C5", 0.05, 0.2).gain(0.5))
sound(f"{SOUNDS}Whack_clock.mp3", notes(GLOCKENSPIEL, "E6 G6 C7", 0.06, 0.4), delayed(0, pop(700), gain=0.5))
sound(f"{SOUNDS}Earth_bomb.mp3", blast(0.7), thud(80, 0.3))
