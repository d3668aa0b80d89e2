"""One lake at morning, at sunset and at dusk, and what drifts over it. All stay light enough for dark tiles."""

import math
import random

from resources.kit import *

from .levels import FOLDER as ANIMATIONS
from .tiles import FOLDER, IRIS

WIDTH, HEIGHT = 768, 1386  # covers every window
SHORE = 960
LOOP_FRAMES = 720


def ridge(level, swell, phase, colour):
    def height(x):
        return level - swell * (math.sin(x / 130 + phase) + 0.4 * math.sin(x / 57 + 2 * phase))

    points = [(x, height(x)) for x in range(0, WIDTH + 1, 6)]
    return polygon([*points, (WIDTH, SHORE), (0, SHORE)], colour)


def staff(level):
    """Five lines blown across the sky, with a phrase on them."""

    def height(x, line):
        return level + 15 * line - 0.2 * x + 52 * math.sin(x / 125)

    across = range(-8, WIDTH + 16, 8)
    lines = [stroke("M" + " ".join(f"{x},{height(x, i):.1f}" for x in across), PAPER, 2) for i in range(5)]
    one, two = symbols.note, symbols.notes
    phrase = [(110, 3, one), (235, 1, two), (385, 2, one), (530, 0, two), (660, 2, one)]
    return group(lines, [sign(x, height(x, line) - 6, 56) for x, line, sign in phrase]).faded(0.42)


def landscape(sky, hills, light, light_at, *extras):
    x = light_at[0]
    ripples = [
        box(x + 26 * math.sin(2.4 * i), SHORE + 24 + 30 * i, 190 - 15 * i, 8, light, 4, opacity=0.6 - 0.05 * i)
        for i in range(10)
    ]
    return group(
        rect(0, 0, WIDTH, SHORE, linear(*sky)),
        halo(*light_at, 330, light).faded(0.75),
        extras,
        staff(520),
        ridge(850, 44, 0.4, mix(hills, sky[-1], 0.62)),
        ridge(900, 28, 2.9, mix(hills, sky[-1], 0.3)),
        ridge(940, 12, 5.0, hills),
        rect(0, SHORE, WIDTH, HEIGHT - SHORE, linear(*reversed(sky))),
        ripples,
    )


def clouds(opacity):
    places = (130, 290, 190), (650, 640, 150), (190, 700, 110)
    return group(symbols.cloud(*place) for place in places).faded(opacity)


def starfield():
    chance = random.Random(5)
    places = [(chance.uniform(0, WIDTH), chance.uniform(0, 760), chance.uniform(8, 24)) for _ in range(46)]
    return [symbols.sparkle(*place).faded(chance.uniform(0.4, 0.9)) for place in places]


def drift(name, pictures, count, sizes, seed):
    """An endless rise: every piece crosses the window once a loop, each from its own starting frame."""
    chance = random.Random(seed)
    reach, nodes, tracks = HEIGHT / 2 + 60, [], {}
    for i in range(count):
        x, wrap = chance.uniform(-WIDTH / 2, WIDTH / 2), round(LOOP_FRAMES * (i + 0.5) / count)
        start = reach - 2 * reach * wrap / LOOP_FRAMES
        sway = chance.choice((-1, 1)) * chance.uniform(12, 30)
        nodes.append(node(f"piece{i}", pictures[i % len(pictures)], scale=round(chance.uniform(*sizes), 2)))
        tracks[f"piece{i}"] = {
            "y": {0: start, wrap: reach, wrap + 1: (-reach, "step"), LOOP_FRAMES: start},
            "x": {LOOP_FRAMES * k // 4: (x + sway * (-1) ** k, "inOut") for k in range(5)},
        }
    keyframes(f"{ANIMATIONS}{name}/{name}.ExportJson", nodes, animation("rise", LOOP_FRAMES, tracks, loop=True))


def declare():
    morning = lighter(SKY, 0.35), lighter(SKY, 0.68), "#F2FBFF"
    sunset = "#F9A8E0", "#FFC4C0", "#FFF0BE"
    dusk = lighter(IRIS, 0.12), "#C79BF2", "#FFC9E0"
    moon = circle(560, 300, 62, "#FFF6D6").without(circle(532, 280, 56))
    scenes = {
        "03": landscape(morning, lighter(MINT, 0.25), PAPER, (560, 330), circle(560, 330, 58, "#FFF6C9"), clouds(0.7)),
        "04": landscape(sunset, "#EE8FC4", "#FFFBE6", (384, 790), circle(384, 790, 112, "#FFFBE6"), clouds(0.45)),
        "05": landscape(dusk, lighter(IRIS, 0.2), "#FFEFF7", (560, 300), starfield(), moon),
    }
    for number, scene in scenes.items():
        picture(f"{FOLDER}Sp_MMBg{number}.png", WIDTH, HEIGHT, scene)

    first, second = "xuejian4_bg_paopao1", "xuejian4_bg_paopao2"
    bubble = circle(48, 48, 44, radial(alpha(PAPER, 0.04), (0.7, alpha(PAPER, 0.14)), alpha(PAPER, 0.5)))
    picture(f"{ANIMATIONS}{first}/bubble.png", 96, 96, bubble, arc(48, 48, 31, 290, 335, alpha(PAPER, 0.85), 5))
    drift(first, ["bubble.png"], 18, (0.3, 1), seed=1)

    picture(f"{ANIMATIONS}{second}/firefly.png", 96, 96, halo(48, 48, 48, lighter(SUN, 0.5)), circle(48, 48, 7))
    picture(f"{ANIMATIONS}{second}/note.png", 96, 96, symbols.note(48, 48, 52).glowing(7).faded(0.7))
    drift(second, ["firefly.png", "firefly.png", "note.png"], 24, (0.45, 1), seed=2)
