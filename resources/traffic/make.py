"""The road crossing: cars seen from above, which drive to the right, and what grows on the grass.

A car is measured by its box. At this height it passes a ball in the next lane, even one that overshoots its hop.
"""

from resources.kit import *

HEIGHT = 56
GLASS = mix(INK, SKY, 0.3)


def wheels(*xs):
    return [box(x, y, 20, 10, INK, 4) for x in xs for y in (5, HEIGHT - 5)]


def body(length, colour, r):
    shell = rect(0, 4, length, 48, colour, r)
    lamps = [(box(length - 4, y, 12, 9, lighter(SUN, 0.7), 4), box(1, y, 8, 9, darker(CORAL), 3)) for y in (15, 41)]
    return group(shell, rect(0, 46, length, 6, darker(colour, 0.18)), lamps).inside(shell)


def cabin(x, length, colour):
    return rect(x, 10, length, 36, GLASS, 11), rect(x + 9, 12, length - 25, 32, lighter(colour, 0.3), 6)


def runabout():
    return wheels(22, 76), body(100, SKY, 20), cabin(14, 60, SKY)


def taxi():
    checks = [box(49 + 6 * (i % 2), 19 + 6 * i, 6, 6, INK) for i in range(4)]
    return wheels(24, 86), body(112, SUN, 14), cabin(22, 64, SUN), box(52, 28, 16, 28, PAPER, 3), checks


def coupe():
    stripes = [[rect(x, y, length, 4, PAPER) for y in (22, 30)] for x, length in ((5, 16), (31, 29), (78, 30))]
    return wheels(24, 88), body(112, CORAL, 18), cabin(22, 54, CORAL), stripes


def racer():
    return (
        line(26, 8, 26, 48, INK, 5), line(86, 8, 86, 48, INK, 4),
        [box(x, y, width, 13, INK, 4) for x, width in ((26, 26), (86, 20)) for y in (7, 49)],
        path("M10,18 44,11H60L108,25V31L60,45H44L10,38Z", ORANGE, r=3),
        box(7, 28, 12, 46, PAPER, 3), box(106, 28, 9, 40, PAPER, 3),
        box(54, 28, 30, 19, GLASS, 9), circle(51, 28, 7, PAPER), line(76, 28, 98, 28, PAPER, 3),
    )


def fruit_lorry():
    fruit = [ball(18 + 17 * i, y, 9, (ORANGE, SUN, CORAL)[(i + y) % 3]) for i in range(5) for y in (20, 36)]
    return (
        wheels(22, 46, 120), body(144, MINT, 10), rect(0, 3, 102, 50, PAPER, 5), rect(6, 9, 91, 38, SLATE, 3), fruit,
        rect(118, 10, 16, 36, GLASS, 6), rect(106, 11, 18, 34, lighter(MINT, 0.3), 4),
    )


for number, (length, car) in enumerate(((100, runabout), (112, taxi), (112, coupe), (112, racer), (144, fruit_lorry))):
    picture(f"image/universal/roadCar_{number}.png", length, HEIGHT, car())

# Small and flat, so that nothing looks as if it stood in the ball's way.

BLADES = rgb(136, 204, 70)


def tuft(x, y):
    return stroke(f"M{x - 4},{y}l-5,-9M{x},{y}v-13M{x + 4},{y}l5,-9", BLADES, 3.5)


def daisy(x, y, colour):
    return around(5, circle(x, y - 5.5, 4.2, colour), x, y), circle(x, y, 3.5, SUN)


PINK = lighter(CORAL, 0.55)
for number, (tufts, daisies) in enumerate((
    (((96, 34), (300, 62), (520, 30), (742, 58)), ((190, 50, PAPER), (212, 32, PAPER), (630, 52, PINK))),
    (((30, 60), (236, 36), (452, 64), (668, 36)), ((128, 28, PINK), (560, 46, PAPER))),
    (((150, 62), (172, 54), (430, 30), (600, 64)), ((40, 30, PAPER), (286, 30, PINK), (690, 26, PAPER))),
)):
    picture(f"image/universal/meadow{number}.png", 768, 80, [tuft(*at) for at in tufts], [daisy(*at) for at in daisies])
