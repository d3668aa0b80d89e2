"""The colour-switch game: its ball, coin, changer and the turning shapes that the ball rises through.

The game tests the ball against invisible points laid out from each picture's size, so the sizes are the play:

| picture          | size      | what sets it                                                                         |
|------------------|-----------|--------------------------------------------------------------------------------------|
| Sp_Csdian        | 4 x 4     | the collision point; its scales 5.75 to 13.5 make points 23 to 54 wide               |
| Sp_Csyuandian    | 40 x 40   | the visible dots: 16 on a circle breathing from 120 to 180 leave no gap for the ball |
| Sp_CsBall_1      | 30 x 30   | passes between two nested ring bands with 16 to spare                                |
| Sp_CsCoin        | 44 x 44   | at 1.2 times its size it still sits inside the smallest ring's hole                  |
| Sp_Bianse        | 48 x 48   | with the ball, clears every shape from 225, 275, 300 or 355 below it                 |
| dian_ceshi       | 10 x 10   | a burst piece, scaled 0.8 to 2, is born within 10 of the ball's centre               |
| Cs_Quan2         | 210 x 210 | the smallest ring: band 29, for points 25 (inner ring) or 33 (single ring)           |
| Cs_Quan1         | 360 x 360 | nests round Cs_Quan2 with a 46 gap; band 29, for points 25 or 33                     |
| Cs_Quan3         | 532 x 532 | nests round Cs_Quan1 with a 42 gap; band 44 for points 44; clears 355 below          |
| Cs_Shizi         | 210 x 210 | points 30 at 1 to 3 lengths out: arms 3.5 x 30; two of them meet 2 in at the middle  |
| Cs_Shizi2        | 378 x 378 | points 54: arms 3.5 x 54, across the ball's line from 130 aside, within 640 wide     |
| Cs_Sanjiao       | 299 x 262 | 13 points of 23 a side along 60-degree sides; its turning point sits at 0.34 high    |
| Cs_Fangkuai      | 280 x 280 | 7 points of 40 a side                                                                |
| Cs_Sibianxing    | 433 x 315 | 7 points of 40 a side along sides at 35 degrees                                      |
| scoreStars.plist | -         | 14 stars of the four colours where a coin is taken (scoreStar.png, 32 x 32)          |

Colours 1 to 4 are the game's own tints; a ring holds them clockwise from the top right, a cross from its top arm,
and each side of a polygon takes the corner that its points reach.
"""

import math

from resources.kit import *

FOLDER = "image/RovudUduder/"
COLOURS = {1: rgb(255, 49, 108), 2: rgb(152, 28, 208), 3: rgb(53, 224, 157), 4: rgb(255, 212, 70)}

POINT = 4
DOT = 40


def point_width(base):
    """The width of a collision point on a shape whose point-scale base is `base`."""
    return POINT * base * 0.25


# Ring: outer radius and band width. The band sits between the widths of the points laid on it.
RINGS = {2: (105, 29), 1: (180, 29), 3: (266, point_width(44))}


def band_sector(x, y, outer, inner, start, end, fill):
    """The part of a ring between two angles, clockwise from straight up."""
    (ax, ay), (bx, by) = polar(x, y, outer, start), polar(x, y, outer, end)
    (cx, cy), (dx, dy) = polar(x, y, inner, end), polar(x, y, inner, start)
    return path(
        f"M{ax:g},{ay:g}A{outer:g},{outer:g} 0 0 1 {bx:g},{by:g}L{cx:g},{cy:g}"
        f"A{inner:g},{inner:g} 0 0 0 {dx:g},{dy:g}Z",
        fill,
    )


def colour_ring(radius, band):
    # A sliver of overlap under each seam, so that no background shows between two quarters.
    return [
        band_sector(radius, radius, radius, radius - band, 90 * (n - 1) - 0.4, 90 * n + 0.4, COLOURS[n])
        for n in (1, 2, 3, 4)
    ]


for number, (radius, band) in RINGS.items():
    picture(f"{FOLDER}Cs_Quan{number}.png", 2 * radius, 2 * radius, colour_ring(radius, band))


def colour_cross(width):
    """Arms of `width` reaching 3.5 widths out: top 1, right 2, bottom 3, left 4, round a slate hub."""
    half, reach = 3.5 * width, 3.5 * width
    arms = [
        group(rect(half - width / 2, half - reach, width, reach - width * 0.4, COLOURS[n], r=width * 0.3)).rotated(
            90 * (n - 1), half, half
        )
        for n in (1, 2, 3, 4)
    ]
    return arms, circle(half, half, width * 0.62, SLATE), circle(half, half, width * 0.28, PAPER)


for name, base in (("Cs_Shizi", 30), ("Cs_Shizi2", 54)):
    size = round(7 * point_width(base))
    picture(f"{FOLDER}{name}.png", size, size, colour_cross(point_width(base)))


def polygon_band(corners, width, colours, corners_go_to_starts):
    """Sides of `width` along `corners` (svg coordinates): side k runs from corner k to the next in `colours[k]`.

    Each corner is rounded in the colour of the side whose points reach it, the side it starts (or else ends), and
    that side is laid over the other there.
    """
    count = len(corners)

    def band(start, end, colour):
        return stroke(
            f"M{start[0]:g},{start[1]:g} {end[0]:g},{end[1]:g}", COLOURS[colour], width, stroke_linecap="butt"
        )

    def held(k):
        side = k if corners_go_to_starts else (k - 1) % count
        corner, far = corners[k], corners[(side + 1) % count if side == k else side]
        length = math.dist(corner, far)
        reach = [corner[i] + (far[i] - corner[i]) * 1.5 * width / length for i in (0, 1)]
        return band(corner, reach, colours[side]), circle(*corner, width / 2, COLOURS[colours[side]])

    return [band(corners[k], corners[(k + 1) % count], colours[k]) for k in range(count)], [
        held(k) for k in range(count)
    ]


# Triangle, its points 23 wide: corners on the points' centre line, y downwards.
TRI_POINT = point_width(23)
TRI_W, TRI_H = 299, 262
TRIANGLE = [
    (TRI_POINT / 2, TRI_H - TRI_POINT / 2),
    (TRI_W / 2, TRI_POINT / 2),
    (TRI_W - TRI_POINT / 2, TRI_H - TRI_POINT / 2),
]
# Each side holds the corner it starts from: the left side 4 the lower left, the right side 1 the top, the bottom 2
# the lower right.
picture(f"{FOLDER}Cs_Sanjiao.png", TRI_W, TRI_H, polygon_band(TRIANGLE, TRI_POINT, [4, 1, 2], True))

# Square: each side starts at the next corner clockwise, so the four bars turn like a pinwheel.
SIDE = round(7 * point_width(40))
BAR = point_width(40)
picture(
    f"{FOLDER}Cs_Fangkuai.png",
    SIDE,
    SIDE,
    rect(BAR, 0, SIDE - BAR, BAR, COLOURS[1]),
    rect(SIDE - BAR, BAR, BAR, SIDE - BAR, COLOURS[2]),
    rect(0, SIDE - BAR, SIDE - BAR, BAR, COLOURS[3]),
    rect(0, 0, BAR, SIDE - BAR, COLOURS[4]),
)

# Rhombus: sides at 35 degrees, its points 40 wide.
RH_POINT = point_width(40)
RH_W = round(RH_POINT + 12 * RH_POINT * math.cos(math.radians(35)))
RH_H = round(RH_POINT + 12 * RH_POINT * math.sin(math.radians(35)))
RHOMBUS = [
    (RH_POINT / 2, RH_H / 2),
    (RH_W / 2, RH_POINT / 2),
    (RH_W - RH_POINT / 2, RH_H / 2),
    (RH_W / 2, RH_H - RH_POINT / 2),
]
# Upper left 1 reaches the top, upper right 2 the right corner, lower right 3 the bottom, lower left 4 the left.
picture(f"{FOLDER}Cs_Sibianxing.png", RH_W, RH_H, polygon_band(RHOMBUS, RH_POINT, [1, 2, 3, 4], False))

# Tinted by the game: white, shaded grey towards the lower right.
picture(f"{FOLDER}Sp_Csdian.png", POINT, POINT, circle(POINT / 2, POINT / 2, POINT / 2, PAPER))
picture(f"{FOLDER}Sp_Csyuandian.png", DOT, DOT, ball(DOT / 2, DOT / 2, DOT / 2, PAPER))
picture(f"{FOLDER}Sp_CsBall_1.png", 30, 30, ball(15, 15, 15, PAPER))
picture(f"{FOLDER}dian_ceshi.png", 10, 10, circle(5, 5, 5, PAPER))

# The coin: a star on a dark token, apart from the four colours that decide play.
picture(
    f"{FOLDER}Sp_CsCoin.png",
    44,
    44,
    circle(22, 22, 22, INK),
    ring(22, 22, 17.5, SLATE, 3),
    symbols.star(22, 23, 26, PAPER),
)

# The changer: the four colours in the order of a ring, round a white centre.
picture(
    f"{FOLDER}Sp_Bianse.png",
    48,
    48,
    [wedge(24, 24, 24, 90 * (n - 1) - 0.4, 90 * n + 0.4, COLOURS[n]) for n in (1, 2, 3, 4)],
    circle(24, 24, 6, PAPER),
)

# Where the ball takes a coin: stars of the four colours thrown out and falling.
picture(f"{FOLDER}scoreStar.png", 32, 32, symbols.star(16, 16, 30, PAPER))
particles(
    f"{FOLDER}scoreStars.plist",
    "scoreStar.png",
    count=14,
    life=(0.4, 0.7),
    radius=(8, 16),
    speed=(160, 320),
    drag=2,
    gravity=(0, -300),
    size=(12, 22),
    endSize=6,
    spin=(-240, 240),
    colors=list(COLOURS.values()),
    fadeOut=0.4,
)
