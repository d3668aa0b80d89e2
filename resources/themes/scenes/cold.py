"""Snow and ice."""

from ..parts import *

SNOW_SHADE = "#CFE0F8"


@figure
def cable_car(colour=POPPY):
    """It hangs from the origin."""
    panes = (rect(x, 46, 19, 22, "#DFF4FF", 4) for x in (-32, -9.5, 13))
    body = patterned(rect(-40, 36, 80, 62, lit(colour, 0.8), 15), rect(-40, 76, 80, 6))
    return stroke("M0,0q12,14 0,36", "#6B6FB0", 4), circle(0, 0, 6, "#6B6FB0"), body, box(0, 35, 60, 8, PAPER, 4), panes


@figure
def skier(coat=ORANGE):
    return (
        stroke("M-44,0H40q9,0 12,-8", POPPY, 4),
        stroke("M-2,-5L10,-24L-12,-38", "#5F6CC8", 11),
        stroke("M4,-64Q-16,-76 -34,-68", GOLD, 6),
        line(-11, -41, 7, -60, coat, 19),
        (line(24, -46, -34, -26, "#6B6FB0", 2), stroke("M6,-58L12,-44L24,-46", shade(coat), 7)),
        (
            circle(16, -77, 12, "#FFD2B0"),
            wedge(15, -79, 13, -110, 70, TEAL),
            circle(8, -94, 5),
            box(22, -77, 12, 6, DEEP, 3),
        ),
    )


@scene
def snowy_peaks():
    return (
        sky("#55A5F5", "#8CCBFA", "#C9E9FD", horizon=700),
        (sun(130, 150, 44, "#FFFBEA"), streak(620, 210, 190), streak(130, 370, 150)),
        (mountain(70, 400, 520, 440, "#AFC2F2"), mountain(690, 350, 560, 490, "#AFC2F2")),
        mountain(400, 200, 900, 660, "#8FA6EC", cap=0.44),
        (cloud(640, 680, 200), cloud(90, 720, 170), mist(850, 200, "#E9F1FD", 0.85)),
        (pinewood(1, 44, 800, 850, 80, "#9DBFE3"), hill((800, 850, 880, 860, 820), "#E6EFFD", SNOW_SHADE)),
        (smoke(612, 770, 13), cottage(575, 884, 104, "#E39A66", POPPY, GLOW, snow=True)),
        (pine(x, y, size, "#58A8B0", PAPER) for x, y, size in ((690, 890, 150), (480, 890, 84))),
        hill((850, 895, 975, 1030, 1040), PAPER, "#EAF2FE"),
        (stroke(f"M{90 + d},{900 + d}Q250,930 190,975T370,1040", SNOW_SHADE, 4) for d in (0, 10)),
        skier(410, 1056, 112, turn=12),
        (pine(x, y, size, "#3F9DA0", PAPER) for x, y, size in ((70, 1110, 290), (175, 1150, 170), (690, 1150, 220))),
        line(-10, 640, 780, 400, "#6B6FB0", 3),
        (cable_car(250, 561, 135), cable_car(600, 455, 76, GOLD)),
        snowfall(4, 40),
    )


@figure
def penguin(coat="#5D68B8", scarf=None):
    half = group(
        ellipse(31, -38, 7, 24, shade(coat)).rotated(-24, 31, -38),
        ellipse(13, -2, 12, 5, ORANGE),
    )
    front = (
        ellipse(0, -33, 23, 28),
        group(ellipse(9, -72, 11.5, 13), eye(9, -74, 2.8), circle(15, -66, 3.4, ROSE)).paired(),
    )
    return (
        shadow(0, 1, 84),
        half.paired(),
        path("M0,-100C28,-100 26,-70 31,-44C38,10 -38,10 -31,-44C-26,-70 -28,-100 0,-100", lit(coat, 0.8)),
        front,
        polygon([(-5, -69), (5, -69), (0, -62)], ORANGE, 1.2),
        scarf and (stroke("M-25,-57Q0,-47 25,-57", scarf, 8), stroke("M14,-52L19,-31", shade(scarf), 8)),
    )


@figure
def iceberg():
    outline = polygon([(-70, 0), (-52, -44), (-34, -50), (-12, -100), (14, -78), (30, -84), (52, -30), (70, 0)])
    facets = polygon([(-12, -100), (2, -50), (-8, 0), (80, 0), (80, -100)], "#BDE4F8")
    return patterned(outline, facets, polygon([(30, -84), (24, -36), (38, 0), (80, 0)], "#9DD0F2"))


def floe(x, y, width):
    top = [(-50, 0), (-38, -11), (-6, -15), (34, -12), (50, -1), (38, 10), (4, 14), (-32, 11)]
    side = ((0, 11, "#8FDCF2"), (0, 6, "#B7E2F8"), (0, 3, "#B7E2F8"), (0, 0, PAPER))
    return group(polygon(top, colour, 1.5).at(a, b) for a, b, colour in side).scaled(width / 100).at(x, y)


@scene
def penguins():
    bergs = iceberg(170, 620, 290), iceberg(640, 620, 190, flip=True), iceberg(440, 620, 70)
    return (
        sky("#9FD3F7", "#F3DDF3", "#FFE9CF", horizon=620),
        (sun(450, 470, 84, "#FFFBE6"), streak(170, 170, 230), streak(600, 270, 170), flock(330, 250, 30)),
        (water(620, "#8ADDF0", "#3FA9E8"), reflected(620, bergs, 0.3), bergs, ripples(3, 30, 640, 1130)),
        (floe(640, 700, 170), penguin(625, 700, 62), penguin(672, 704, 48), floe(90, 740, 110)),
        floe(370, 930, 660),
        (penguin(270, 940, 300, scarf=POPPY, turn=3), penguin(500, 930, 255, scarf=GOLD, turn=-4)),
        (penguin(392, 990, 128, "#A9B2DA"), fish(170, 985, 62, "#FF9E7A", turn=14)),
        symbols.heart(392, 670, 44, "#FF7F9F"),
        (floe(690, 1100, 150), floe(70, 1110, 120), snowfall(2, 50)),
    )


@figure
def polar_bear():
    fur = "#FBFDFF"
    return (
        shadow(4, 0, 150),
        stroke("M-26,-30V-8h4M18,-30V-8h4", SNOW_SHADE, 16),
        (circle(-60, -52, 6, fur), circle(45, -91, 6.5, SNOW_SHADE)),
        path(
            "M-60,-44C-62,-80 -14,-74 14,-76Q30,-78 42,-87Q56,-96 68,-92L86,-97Q92,-86 80,-79Q54,-64 44,-40"
            "V-9q9,1 8,9H26L22,-26Q-8,-18 -34,-28L-38,-9q9,1 8,9H-56Z",
            fur,
        ),
        (eye(65, -86, 2), circle(86.5, -94, 3.4, DEEP)),
    )


def curtain(heights, tall, colour):
    """A ribbon of northern light, which rises from a wavy hem."""
    glow = linear(alpha(colour, 0), (0.55, alpha(colour, 0.35)), (0.94, alpha(colour, 0.95)), alpha(CREAM, 0.9))
    hem = lambda x: heights[0] + (heights[1] - heights[0]) * x / W + 58 * math.sin(x / 92 + heights[2])
    reach = lambda x: tall * (0.8 + 0.14 * math.sin(x / 41) + 0.08 * math.sin(x / 9))
    return group(rect(x, round(hem(x) - reach(x)), 11, round(reach(x)), glow, 5) for x in range(-6, W, 12))


@scene
def aurora():
    peaks = mountain(120, 620, 520, 230, "#8E9BE8", "#E6F3FF", 0.5), mountain(
        620, 590, 620, 260, "#8E9BE8", "#E6F3FF", 0.5
    )
    blocks = (stroke(f"M-100,{y}Q0,{y + 14} 100,{y}", "#B4C6F2", 2.5) for y in (-30, -58, -82))
    joints = stroke("M-62,0V-25M10,0V-23M-30,-24V-51M36,-24V-51M-52,-54V-78M4,-52V-75M50,-54V-78", "#B4C6F2", 2.5)
    dome = patterned(path("M-100,0A100,100 0 0 1 100,0Z", lit("#F2F8FF", 0.72)), blocks, joints)
    igloo = group(dome, halo(-44, -10, 90, GLOW), arch(-44, 4, 76, 62, "#E6EFFD"), arch(-48, 4, 46, 46, GOLD))
    return (
        sky("#8A86EE", "#5E7FDF", "#63C2DA", horizon=820),
        stars(6, 80, 640),
        (curtain((250, 330, 0.6), 330, "#FF9BE3"), curtain((520, 300, 2.2), 340, "#6DFFC4")),
        curtain((560, 620, 4.4), 200, "#8DF6FF").faded(0.6),
        (mountain(380, 700, 420, 150, "#A2B4F0", "#E6F3FF", 0.5), peaks),
        (water(840, "#7FEBD0", "#6C9BEA"), reflected(840, peaks), ripples(2, 12, 850, 930)),
        (pinewood(3, 12, 850, 900, 110, "#6685D6", 0, 200), hill((880, 935, 945, 915, 890), "#DCE8FF", "#BFCFF8")),
        (pine(700, 930, 190, "#5B8FCB", "#EAF2FF"), igloo.scaled(0.95).at(570, 975)),
        hill((1010, 995, 1030, 1080, 1090), "#C3D6FB", "#A9BBF3"),
        (polar_bear(200, 1040, 165), polar_bear(400, 1068, 80)),
    )


@figure
def snowman():
    return (
        shadow(0, 0, 70),
        stroke("M-16,-46L-40,-62m7,5l-1,-9M16,-46L40,-58m-7,4l7,4", WOOD, 2.4),
        (orb(0, -23, 25, PAPER), orb(0, -61, 18, PAPER)),
        stroke("M-15,-47Q0,-40 15,-47M8,-44L12,-29", POPPY, 6),
        (box(0, -86, 22, 18, "#6B5FA0", 3), box(0, -81, 22, 4, POPPY), box(0, -77, 34, 4, "#6B5FA0", 2)),
        (eye(-6, -65, 2), eye(6, -65, 2), polygon([(0, -62), (-15, -57), (0, -57)], ORANGE, 0.6)),
        (circle(-1, y, 2, "#6B5FA0") for y in (-31, -22, -13)),
    )


@scene
def winter_village():
    homes = ((110, 690, 70, "#FFC9A8"), (640, 670, 74, "#B6E3D4"), (255, 715, 62, "#F7B6CF"))
    near_homes = ((130, 900, 165, "#F2796B", TEAL), (610, 880, 150, "#FFD37A", POPPY))
    garlands = (((-15, -70), (0, -60), (12, -74)), ((-21, -44), (0, -32), (19, -50)), ((-27, -18), (0, -6), (26, -24)))
    lights = group(
        circle(x, y, 1.9, pick((GOLD, POPPY, "#8FE3FF"), i)) for loop in garlands for x, y, i in along(*loop, 6)
    )
    return (
        sky("#8A8FEA", "#B9A5F0", "#FFC9DA", horizon=660),
        (stars(2, 30, 380), moon(200, 220, 76), streak(300, 290, 220, opacity=0.4), streak(620, 380, 170, opacity=0.4)),
        (hill((540, 500, 570, 540, 480), "#C9C2F6"), pinewood(5, 36, 570, 630, 70, "#9F9FE6")),
        hill((660, 640, 610, 630, 650), "#E4E2FD", "#D0D3F8"),
        (turret(440, 650, 54, 150, "#FFF0DC", "#7F7FD8"), circle(438, 538, 19, GLOW), stroke("M438,526v12h9", WOOD, 3)),
        cottage(498, 660, 88, "#FFF0DC", POPPY, GLOW, snow=True),
        (cottage(x, y, size, wall, POPPY, GLOW, snow=True) for x, y, size, wall in homes),
        hill((800, 780, 790, 770, 790), "#F3F3FF", "#DDE2FB"),
        ((smoke(x + size * 0.36, y - size * 1.1, 15), halo(x, y, 150, GLOW)) for x, y, size, _, _ in near_homes),
        (cottage(x, y, size, wall, door, GLOW, snow=True) for x, y, size, wall, door in near_homes),
        (halo(384, 800, 220, GLOW), pine(384, 945, 330, "#3FAF8F"), lights.scaled(3.3).at(384, 945)),
        (halo(384, 610, 70, GLOW), symbols.star(384, 606, 56, GOLD)),
        (symbols.gift(330, 940, 50, POPPY), symbols.gift(440, 946, 42, LILAC)),
        hill((1010, 990, 1020, 1000, 980), PAPER, "#E9EDFE"),
        (snowman(560, 1075, 180), fox(200, 1065, 100), pine(40, 1130, 200, "#58A8B0", PAPER), snowfall(7, 110)),
    )
