"""The tiles that are more than a tinted plate."""

import math

from resources.kit import *

SQUARE, WIDE = (144, 144), (174, 130)
EDGE = 7
INDIGO, ROSE, TEAL = "#3D3594", "#F0457C", "#12B5C9"


def plate(width, height, colour, *scene):
    """The shape of every tile, with `scene` on its face."""
    face = rect(0, 0, width, height - EDGE, colour, 20)
    return group(rect(0, 0, width, height, darker(colour, 0.25), 20), group(face, scene).inside(face))


# A name is written across these, and a wide window stretches their middle third, so figures keep to the corners.


def flutter():
    wing = path("M0,0C-6,-16 -20,-18 -26,-12C-20,-10 -22,-6 -17,-4C-19,0 -10,6 0,0Z")
    flier = group(wing.at(-7, -1), box(0, 0, 24, 24, SUN, 7), circle(5, -3, 2.6, INK), arc(4, 2, 5, 130, 210, INK, 2))
    pillars = [rect(106, y, 26, 60, lighter(VIOLET, 0.72), 8) for y in (-22, 116)]
    clouds = symbols.cloud(24, 128, 50).faded(0.3)
    return plate(*SQUARE, "#12A9CC", clouds, pillars, flier.scaled(0.9).rotated(-14).at(36, 27))


def waves():
    def swell(y, shift):
        return path(f"M{shift - 48},{y}q12,-12 24,0" + "t24,0" * 9 + "V144H-48Z", alpha(PAPER, 0.16))

    chevrons = stroke("M-9,0 0,-9 9,0M-9,11 0,2 9,11", SUN, 5)
    slower = chevrons.rotated(180).tinted(PAPER).scaled(0.7).at(40, 31)
    return plate(*SQUARE, "#0E9CC8", swell(110, 0), swell(123, 24), chevrons.at(19, 24), slower)


def storm():
    drops = ((104, 12), (124, 24), (16, 104), (32, 118), (112, 116), (130, 102), (84, 22), (66, 10))
    rain = [line(x, y, x - 4, y + 11, lighter(SKY), 3, opacity=0.5) for x, y in drops]
    cloud = symbols.cloud(27, 18, 40, lighter(INDIGO, 0.7))
    return plate(*SQUARE, INDIGO, rain, cloud, symbols.bolt(28, 30, 26))


def frozen():
    icicles = [
        polygon([(x - 7, 8), (x + 7, 8), (x, tip)], r=1.5) for x, tip in ((16, 38), (33, 26), (106, 24), (126, 34))
    ]
    snow = path("M0,0H144V14Q120,22 100,13T56,14T0,15Z")
    glints = stroke("M150,40 40,150", alpha(PAPER, 0.13), 26), stroke("M150,76 76,150", alpha(PAPER, 0.13), 9)
    return plate(*SQUARE, "#3F8CF0", glints, icicles, snow, symbols.snowflake(22, 115, 26).faded(0.8))


def hurdles():
    runner = group(
        circle(6, -14, 5), stroke("M3,-7 -2,4 10,5 19,10M-2,4 -8,11 -17,8M-9,-3 -3,-8 3,-6 10,-2 15,-6", PAPER, 4.5)
    )
    hurdle = group(stroke("M-11,0V18M11,0V18", PAPER, 3.5), box(0, 0, 30, 8, SUN, 3))
    track = rect(0, 122, 144, 22, alpha(INK, 0.18))
    return plate(*SQUARE, "#C93DB9", track, runner.at(28, 28), hurdle.at(118, 107), hurdle.at(26, 107).faded(0.45))


def hearts():
    pulse = stroke("M0,118H10L16,108 23,129 30,102 36,118H42", alpha(PAPER, 0.55), 3.5)
    return plate(
        *SQUARE,
        ROSE,
        pulse,
        symbols.heart(26, 25, 32).tinted(PAPER),
        symbols.heart(122, 20, 18).tinted(PAPER).faded(0.55),
    )


ILLUSTRATED = {
    "flappyBg3.png": flutter,
    "upDownBg2.png": waves,
    "lightingBg2.png": storm,
    "IceBlock2.png": frozen,
    "jumpBg2c.png": hurdles,
    "heartBg2.png": hearts,
}

# The featured games carry no name.


def sky_tower(width, height):
    floors = [
        slab(-size / 2 + lean, 46 - 19 * floor, size, 19, colour, 5, 4)
        for floor, (size, lean, colour) in enumerate(((84, 0, VIOLET), (72, 3, ROSE), (62, -2, ORANGE), (54, 1, SUN)))
    ]
    arriving = slab(-8, -46, 54, 19, PAPER, 5, 4), stroke("M-34,-42H-18M-28,-32H-18", alpha(PAPER, 0.7), 3.5)
    clouds = [symbols.cloud(x, y, size).faded(0.3) for x, y, size in ((14, 66, 46), (width - 10, 88, 52))]
    return plate(width, height, TEAL, clouds, group(floors, arriving).at(width / 2, height - EDGE - 65))


def hue_climb(width, height):
    colours = (ROSE, SUN, MINT, SKY, ORANGE)
    bar = lambda y, first: [box(36 * i - 72, y, 32, 13, colours[(i + first) % 5], 6.5) for i in range(5)]
    trail = [circle(0, 22 + 13 * i, 8 - 2 * i, MINT, opacity=0.5 - 0.14 * i) for i in range(1, 4)]
    scene = group(bar(-16, 0), group(bar(-46, 2)).faded(0.6), trail, halo(0, 14, 34, MINT), ball(0, 14, 14, MINT))
    return plate(width, height, "#4B49CC", scene.at(width / 2, (height - EDGE) / 2))


def spinner(colour, cap):
    arm = group(line(0, 0, 0, -30, colour, 22), circle(0, -32, 18, colour))
    weight = group(circle(0, -32, 11, cap), circle(0, -32, 5, INK, opacity=0.55))
    return group(around(3, arm).shadowed(4), around(3, weight), circle(0, 0, 12, PAPER), circle(0, 0, 5, colour))


def finger_spinner(width, height):
    whirl = around(3, arc(0, 0, 54, 38, 84, alpha(PAPER, 0.65), 4))
    scene = group(whirl, spinner(SUN, PAPER)).rotated(16).scaled(height / 144)
    return plate(width, height, "#7443E0", scene.at(width / 2, (height - EDGE) / 2 + 2))


def juggled_spinners(width, height):
    flight = stroke("M-46,4Q-40,-44 -4,-46M48,14Q44,42 12,48", alpha(PAPER, 0.7), 4, stroke_dasharray="1 10")
    pair = spinner(PAPER, SKY).scaled(0.68).rotated(40).at(22, -20), spinner(SUN, CORAL).scaled(0.58).rotated(-10).at(
        -26, 30
    )
    return plate(width, height, ORANGE, group(flight, pair).scaled(height / 144).at(width / 2, (height - EDGE) / 2))


def song_game(width, height):
    """The keys only; a dancing note is laid over it."""
    key, top = width / 6, height - EDGE - 36
    whites = [rect(key * i + 1, top, key - 2, 50, PAPER, 4) for i in range(6)]
    blacks = [box(key * i, top + 8, key * 0.56, 24, INK, 3) for i in (1, 2, 4, 5)]
    return plate(width, height, "#139FEA", halo(width / 2, 52, 80, lighter(SKY, 0.5)), whites, blacks)


FEATURED = {
    "stack_icon": sky_tower,
    "rovudududer_icon": hue_climb,
    "SpinnyFidget_icon": finger_spinner,
    "FidgetSpinner_icon": juggled_spinners,
    "nivaro2_icon": song_game,
}


def vip_frame(width, height, progress):
    """Lies on the VIP tile: a gleam crosses it while the crown hops. It starts and ends at rest."""
    hop = math.sin(math.pi * progress) ** 2
    gleam = group(rect(-14, -140, 28, 280), rect(22, -140, 9, 280)).rotated(24).faded(0.3)
    gleam = gleam.at(-80 + (width + 140) * progress, height / 2).inside(rect(0, 0, width, height - EDGE, r=20))
    crown = symbols.crown(0, 0, 62).rotated(9 * math.sin(4 * math.pi * progress) * hop).at(0, -24 - 6 * hop)
    sparkles = [
        symbols.sparkle(x, y, 9 + 14 * math.sin(math.pi * min(max(2 * progress - start, 0), 1)))
        for x, y, start in ((-47, -34, 0), (48, -14, 0.9), (42, -46, 0.45))
    ]
    word = text(0, 32, "VIP", 44, stroke=PAPER, stroke_width=2)
    return group(gleam, group(crown, sparkles, word).scaled(height / 144).at(width / 2, (height - EDGE) / 2))


def vip_strip(path, size, columns, rows=7):
    width, height = size
    count = columns * rows
    frames = (vip_frame(*size, i / (count - 1)).at(i % columns * width, i // columns * height) for i in range(count))
    picture(path, columns * width, rows * height, frames)
