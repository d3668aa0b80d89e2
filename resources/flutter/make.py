"""The pillar game: its four fliers, which look to the right, and the carving on its pillars.

The game shows the fliers at 0.28 of this size and measures them by their box: 63 points, which leaves 60 to spare in a gap
of 230 after the 106 of a flap.
"""

from resources.kit import *

SIZE = 224


def eye(x, y, radius):
    return (
        circle(x, y, radius, PAPER), circle(x + 0.25 * radius, y, 0.56 * radius, INK),
        circle(x + 0.08 * radius, y - 0.24 * radius, 0.2 * radius, PAPER),
    )


def smile(x, y, width=30):
    return stroke(f"M{x - width / 2},{y}q{width / 2},{width * 0.55} {width},0", INK, 9)


def bee():
    body = circle(120, 128, 94, SUN)
    stripes = [ring(230, 128, radius, INK, 24) for radius in (130, 180)]
    return (
        ellipse(66, 44, 30, 44, lighter(SKY, 0.45)).rotated(-38, 66, 44),
        ellipse(104, 38, 24, 36, lighter(SKY, 0.68)).rotated(-6, 104, 38),
        path("M4,138 40,116V156Z", INK, r=3),
        stroke("M160,50Q166,24 186,18", INK, 8), circle(190, 17, 12, INK),
        group(ball(120, 128, 94, SUN), stripes).inside(body),
        eye(146, 108, 25), eye(192, 108, 20), smile(170, 152),
    )


def owl():
    body = circle(116, 122, 98, VIOLET)
    return (
        path("M56,62 54,8 106,32Z", darker(VIOLET), r=5), path("M150,32 198,8 196,70Z", darker(VIOLET), r=5),
        group(ball(116, 122, 98, VIOLET), ellipse(140, 204, 66, 56, lighter(VIOLET, 0.6))).inside(body),
        path("M74,128Q36,104 4,124Q14,186 74,176Q92,152 74,128Z", darker(VIOLET, 0.3), r=3),
        eye(112, 98, 36), eye(180, 98, 33), path("M134,126H164L152,156Z", SUN, r=4),
    )


def piglet():
    pink = mix(CORAL, "#FFA6C8", 0.75)
    return (
        stroke("M30,150q-24,4 -22,-14", darker(pink), 10),
        path("M150,40 190,10 192,70Z", darker(pink), r=6),
        ball(116, 124, 96, pink), path("M96,50 112,8 146,46Z", darker(pink), r=6),
        path("M84,128Q70,66 8,62Q2,86 20,98Q10,118 34,124Q38,146 84,128Z", PAPER, r=2).outlined(6, darker(pink, 0.3)),
        eye(132, 96, 22), eye(180, 94, 19),
        box(180, 142, 80, 56, darker(pink, 0.16), 28), ellipse(168, 142, 7, 12, INK), ellipse(196, 142, 7, 12, INK),
    )


def bat():
    blue = darker(SKY, 0.12)
    return (
        path("M92,46 96,6 134,34Z", darker(blue), r=5), path("M156,36 196,8 194,66Z", darker(blue), r=5),
        ball(124, 126, 94, blue),
        path("M92,136Q70,60 6,56Q22,84 6,112Q34,116 26,150Q54,142 62,172Z", mix(blue, INK, 0.6), r=3),
        eye(134, 104, 26), eye(186, 104, 22),
        path("M144,158H158L151,180Z", PAPER, r=2), path("M170,158H184L177,180Z", PAPER, r=2),
        stroke("M134,150Q164,168 194,150", INK, 9),
    )


for number, flier in enumerate((bee, owl, piglet, bat), 1):
    picture(f"image/universal/ball0{number}.png", SIZE, SIZE, flier())

# Only light and shade, since the stone has the player's colour.

SHADE, LIGHT = alpha("#000000", 0.2), alpha(PAPER, 0.3)
picture(
    "image/universal/pillarFlutes.png", 108, 680,
    [(box(x + 2, 341, 12, 548, LIGHT, 6), box(x, 340, 12, 548, SHADE, 6)) for x in (21, 43, 65, 87)],
)
picture(
    "image/universal/pillarFrieze.png", 118, 54,
    (ring(19, 27, 11, LIGHT, 4), circle(19, 27, 4, SHADE), ring(99, 27, 11, LIGHT, 4), circle(99, 27, 4, SHADE)),
    [ngon(x, 27, 7, 4, LIGHT) for x in (44, 59, 74)], [rect(34, y, 50, 3, SHADE, 1.5) for y in (12, 39)],
)
