"""Groves, ponds and terraces, each in its season."""

from ..parts import *


@figure
def cherry_tree(colour="#FFB9D2"):
    puffs = ((-30, -52, 18), (30, -54, 19), (-14, -74, 22), (14, -76, 21), (0, -54, 20))
    crown = (circle(x + 2, y + 3, r, shade(colour, 0.12)) for x, y, r in puffs), (
        circle(x - 1, y - 2, r - 2, colour) for x, y, r in puffs
    )
    return crown, stroke("M0,0Q3,-24 -2,-50M1,-26Q14,-32 20,-46M0,-32Q-14,-36 -20,-48", "#A9707F", 3.6)


def flowering_branch(start, control, end, width, count):
    offset = lambda i: (22 * math.sin(i * 2.4), 26 * math.cos(i * 1.7))
    return bow_line(start, control, end, "#A5687A", width), (
        bloom(
            x + offset(i)[0],
            y + offset(i)[1],
            40 + i * 13 % 30,
            pick(("#FFC2D8", PAPER, "#FF9FC2"), i),
            "#F56F9A",
            turn=i * 25,
        )
        for x, y, i in along(start, control, end, count)
    )


@scene
def blossom():
    cone = path("M-20,790Q250,620 340,420H440Q530,620 800,790Z", "#A9B2EE")
    peak = patterned(
        cone,
        path("M200,400H600V530L490,560L460,520L425,575L392,525L350,572L325,520L280,555Z"),
        path("M410,420Q440,620 530,790H800V420Z", "#4F55C4", opacity=0.14),
    )
    grove = ((40, 800, 150), (170, 795, 110), (290, 790, 76), (720, 800, 150))
    shore = (cherry_tree(x, y, size) for x, y, size in grove), pagoda(590, 800, 270)
    shore = group(shore)
    return (
        sky("#A9D8F7", "#FBE0EE", "#FFF0E3", horizon=740),
        (
            sun(470, 400, 110, "#FFC9C4", 2),
            peak,
            streak(220, 600, 230, opacity=0.85),
            streak(540, 660, 200, opacity=0.85),
            mist(770, 120, "#FFEAF0"),
        ),
        (
            hill((780, 775, 790, 775), "#B5E0B0"),
            water(805, "#CDEBF7", "#8FCBF0"),
            reflected(805, (peak, shore), 0.3),
            shore,
        ),
        (ripples(6, 18, 830, 1040), duck(420, 930, 50, PAPER), duck(360, 940, 28, GLOW)),
        hill((990, 1020, 1080, 1090, 1040), "#9BD89B", "#7FCB95"),
        (cherry_tree(90, 1060, 300, "#FFAAC9"), rabbit(260, 1075, 84), bush(680, 1090, 170, "#FFAAC9", PAPER)),
        flowering_branch((150, 190), (200, 300), (300, 340), 7, 6),
        flowering_branch((240, 190), (330, 90), (450, 80), 7, 7),
        flowering_branch((-20, 110), (220, 240), (540, 200), 15, 17),
        songbird(430, 190, 74, "#8FCF6F"),
        (leaf(x, y, 17, pick(("#FF9FC2", PAPER), i), 44, turn=i * 47) for x, y, _, i in spots(3, 44, 260, 1120)),
    )


def cane(x, width, colour, lean=0, leaves=()):
    """A bamboo as high as the picture, with a spray of leaves at each (y, side)."""
    step = round(width * 3 + 70)
    joints = (
        (
            rect(-width / 2, y, width, step - 3, lit(colour, 0.64), width / 6),
            box(0, y, width * 1.18, width / 5, lighter(colour, 0.4), 4),
        )
        for y in range(-60 - x % 90, H + 60, step)
    )
    sprays = (
        (
            line(0, y, side * 50, y - 26, colour, 3),
            (leaf(side * 46, y - 24, 64 + width, colour, 14, turn=side * turn) for turn in (52, 92, 132)),
        )
        for y, side in leaves
    )
    return group(joints, sprays).rotated(lean, 0, H).at(x, 0)


@figure
def panda(dark="#655F98"):
    limbs = group(ellipse(30, -11, 16, 13, dark), ellipse(33, -11, 6, 7, "#C9BFE3"), circle(21, -92, 10, dark))
    face = group(
        ellipse(12, -72, 7, 9, dark).rotated(-24, 12, -72),
        circle(11, -73, 3.2),
        circle(11, -73, 1.8, DEEP),
        circle(21, -62, 4, "#FFC9D4"),
    )
    return (
        (
            shadow(0, 0, 110),
            orb(0, -30, 32, PAPER),
            limbs.paired(),
            path("M-30,-46Q0,-66 30,-46Q0,-36 -30,-46", dark, 2),
        ),
        (
            ellipse(0, -72, 30, 25),
            face.paired(),
            ellipse(0, -64, 4.2, 3, DEEP),
            stroke("M-5,-58q2.5,3 5,-1q2.5,4 5,1", DEEP, 1.1),
        ),
        (line(4, -18, 34, -62, "#7FCB5A", 4), (leaf(33, -60, 22, "#5FB85A", 18, turn=turn) for turn in (10, 55, 100))),
        stroke("M-27,-45Q-28,-30 -10,-29M28,-45Q30,-33 15,-33", dark, 13),
    )


@scene
def bamboo():
    return (
        sky("#F6FBD5", "#CDEFC0", "#A5DFB5"),
        (cane(x, 16, "#C2E8B8", x % 5 - 2) for x in range(20, W, 67)),
        (cane(x, 25, "#9ED99B", x % 3 - 1, ((200 + x % 300, 1), (520 + x % 170, -1))) for x in (150, 262, 470, 570)),
        (mist(900, 300, "#E6F8D8"), shafts(60, -120, ((150, 5), (159, 7), (171, 4)), CREAM, 0.7)),
        (billows((870, 890, 880, 860), 44, "#97D89F"), hill((930, 905, 915, 930), "#7CCB7F", "#9BD97F")),
        cane(70, 50, "#56B86A", 1, ((180, 1), (470, 1), (730, 1))),
        cane(700, 44, "#6FC46A", -1, ((290, -1), (600, -1))),
        (panda(350, 1040, 370), panda(590, 1050, 150, flip=True, turn=-4), butterfly(560, 800, 44, GOLD, turn=20)),
        hill((1070, 1095, 1105, 1080), "#56B86F"),
        (fan(60, 1140, 190, "#3FA86A"), fan(720, 1150, 170, "#3FA86A"), rock(190, 1110, 80, "#BFCBD0")),
        (leaf(x, y, 38, "#6FC46A", 14, turn=110 + i * 31) for x, y, _, i in spots(2, 7, 100, 640, 180, 600)),
    )


@figure
def lily_pad(colour="#5CC27F"):
    veins = around(9, line(0, -8, 0, -40, lighter(colour, 0.28), 1.3)).rotated(20)
    return wedge(5, 7, 50, 12, 348, "#1F7F9F", opacity=0.22), wedge(0, 0, 50, 12, 348, colour), veins


@figure
def lotus(colour="#FF8FB8"):
    """Seen from above."""
    petal = lambda tip: path("M0,-4C17,-18 14,-38 0,-50C-14,-38 -17,-18 0,-4", linear(tip, lighter(tip, 0.8)))
    rings = ((1, 0, shade(colour, 0.08)), (0.82, 22.5, colour), (0.56, 0, lighter(colour, 0.4)))
    crown = (around(8, petal(tip)).scaled(size).rotated(turn) for size, turn, tip in rings)
    return (
        circle(4, 6, 42, "#1F7F9F", opacity=0.18),
        crown,
        around(14, circle(0, -11, 1.8, ORANGE)),
        circle(0, 0, 9, GOLD),
        around(5, circle(0, -4.5, 1.2, "#D99A2F")),
    )


@figure
def koi(colour=PAPER, marks="#FF6B3D"):
    """Seen from above, swimming up and bending to the right."""
    body = path("M4,-50C20,-48 20,-20 10,2Q2,22 14,40Q-14,26 -14,-8C-14,-30 -10,-50 4,-50", colour)
    fins = ((15, -24, 20, 112), (-12, -24, 20, -122), (12, 37, 26, 112), (12, 37, 26, 172), (-9, 12, 11, -150))
    return (
        path("M4,-50C20,-48 20,-20 10,2Q2,22 14,40Q-14,26 -14,-8C-14,-30 -10,-50 4,-50", "#1F7F9F", opacity=0.2).at(
            6, 7
        ),
        group(leaf(x, y, size, lighter(colour, 0.4), 36, turn=turn) for x, y, size, turn in fins).faded(0.85),
        patterned(
            body,
            circle(4, -38, 6.5, marks),
            ellipse(-6, -14, 13, 10, marks),
            circle(10, -6, 6, marks),
            circle(-2, 18, 8, marks),
        ),
        (circle(-5, -41, 1.6, DEEP), circle(13, -39, 1.6, DEEP), stroke("M1,-22Q-3,-6 -2,8", alpha(PAPER, 0.6), 1.5)),
    )


@figure
def dragonfly(colour="#5F7FF0"):
    wings = group(
        ellipse(28, -20, 27, 7, opacity=0.75).rotated(-12, 0, -20),
        ellipse(24, -10, 23, 6, opacity=0.6).rotated(14, 0, -10),
    )
    return (
        wings.paired(),
        line(0, -10, 0, 46, colour, 4),
        line(0, -24, 0, -8, colour, 9),
        circle(4, -31, 5, shade(colour)).paired(),
    )


@scene
def lotus_pond():
    pads = (
        (70, 110, 270),
        (270, 40, 160),
        (60, 350, 150),
        (720, 380, 220),
        (660, 1010, 330),
        (400, 1100, 190),
        (110, 960, 240),
        (740, 760, 130),
        (20, 740, 110),
    )
    rings = ((384, 590, 250), (560, 170, 70), (330, 900, 50))
    return (
        rect(0, 0, W, H, radial("#A9F0E3", "#62D0D6", "#4FB9D6", radius=0.75)),
        (
            ellipse(x, y, 16 + i % 4 * 5, 12 + i % 3 * 4, "#3FA9C4", opacity=0.16).rotated(i * 40, x, y)
            for x, y, _, i in spots(1, 40, 0, H)
        ),
        (
            ring(x, y, radius * k, PAPER, 3, opacity=0.5 - k * 0.28)
            for x, y, radius in rings
            for k in (0.55, 0.85, 1.15)
        ),
        (
            koi(275, 570, 330, turn=8),
            koi(495, 620, 310, "#FFB03C", CREAM, turn=188),
            koi(470, 250, 120, "#FF7F5F", PAPER, turn=-70),
        ),
        (
            lily_pad(x, y, size, pick(("#5CC27F", "#86D478", "#45B588"), i), turn=i * 83 + 120)
            for i, (x, y, size) in enumerate(pads)
        ),
        (lotus(185, 215, 230), lotus(570, 940, 270), lotus(690, 450, 120, "#FFC9DD"), frog(140, 985, 130)),
        (
            dragonfly(620, 250, 110, turn=-35),
            (leaf(x, y, 30, "#FFC2D8", 40, turn=x) for x, y in ((350, 330), (310, 880), (620, 720), (130, 640))),
        ),
    )


def terrace(x, y, width, top):
    """One paddy around a hilltop: a grassy wall under a bank that holds water or young rice."""
    rim = [
        (-0.6, -0.2),
        (-0.97, -0.03),
        (-0.82, 0.16),
        (-0.4, 0.2),
        (0, 0.3),
        (0.5, 0.24),
        (0.85, 0.17),
        (1, 0),
        (0.6, -0.2),
        (0, -0.26),
        (-0.6, -0.2),
    ]
    outline = lambda scale: f"M{curve([(round(a * width * scale), round(b * width * scale * 0.9)) for a, b in rim])}Z"
    wall = (path(outline(1), "#4FAE72").at(0, drop) for drop in (20, 10))
    gaps = max(2, width // 66)
    front = (
        (a + (c - a) * i / gaps, b + (d - b) * i / gaps)
        for (a, b), (c, d) in zip(rim[2:6], rim[3:7])
        for i in range(gaps)
    )
    shoots = (tuft(round(a * (width - 26)), round(b * width * 0.9 - 13), 11 + width / 60, "#5FB86A") for a, b in front)
    return group(wall, path(outline(1), "#A5DC72"), path(outline(1 - 7 / width), top).at(0, -3), shoots).at(x, y)


@figure
def buffalo(hide="#8585B8"):
    return (
        stroke("M-32,-24V-3M-18,-24V-3M12,-24V-3M26,-24V-3", shade(hide), 10),
        (stroke("M-43,-50q-9,8 -7,24", hide, 3), rect(-44, -64, 82, 46, hide, 22)),
        group(
            group(stroke("M8,-14Q34,-14 26,-34", CREAM, 6), ellipse(19, -5, 8, 4, hide)).paired(),
            box(0, 0, 28, 38, shade(hide), 13),
            box(0, 12, 26, 15, "#C9BFE3", 7),
            eye(7, -4, 2.2).paired(),
        ).at(38, -52),
        songbird(-14, -63, 30, PAPER, PAPER),
    )


@figure
def planter(coat=POPPY):
    hat = polygon([(-28, -80), (0, -104), (28, -80)], lit("#FFE08F", 0.5), 1.5)
    return child(0, 0, 96, coat), hat, tuft(30, -62, 30, "#4FAE58")


@scene
def rice_terraces():
    flooded, young, ripe = linear("#E6FAF2", "#7FD5F0", angle=120), "#BFE878", "#FFE178"
    tops = (flooded, young, flooded, ripe, flooded, young)
    slope = lambda x, y, count, width, drift: (
        terrace(x + drift * i, y + 38 * i, width + 92 * i, pick(tops, i + x) if i else young)
        for i in reversed(range(count))
    )
    karst = lambda x, y, wide, colour: path(
        f"M{x - wide},700"
        f"C{x - wide * 0.5},{y + 120} {x - wide * 0.6},{y} {x},{y}S{x + wide * 0.5},{y + 160} {x + wide},700Z",
        colour,
    )
    return (
        sky("#FFD9B8", "#FFEFC9", "#FFF8E0", horizon=520),
        (sun(400, 250, 76, "#FFB08A", 2), flock(150, 170, 40, "#8FB5C9")),
        (
            (karst(x, y, 130, "#B9D9D6") for x, y in ((60, 280), (270, 330), (540, 300), (720, 240))),
            mist(560, 220, "#FFF3DE"),
        ),
        (
            (karst(x, y, 150, "#8FCBB8") for x, y in ((150, 370), (420, 430), (660, 380))),
            mist(640, 170, "#F3F8E0"),
            billows((640, 650, 640), 24, "#8FD09B"),
        ),
        (
            slope(612, 560, 6, 100, 34),
            tree(660, 562, 84),
            cottage(590, 570, 60, CREAM, "#D98E5F"),
            streak(400, 520, 170, opacity=0.8),
        ),
        slope(120, 690, 9, 130, -22),
        (
            palm(70, 700, 170),
            cottage(150, 705, 86, CREAM, "#D98E5F"),
            planter(400, 850, 84),
            buffalo(540, 1010, 140, flip=True),
            planter(250, 1040, 120, "#6F8FF0"),
        ),
    )


@figure
def maple_leaf(colour):
    half = "M0,-50L10,-28L20,-33L17,-6L32,-20L35,-10L48,-12L42,6L48,11L22,28L24,36L0,32Z"
    return (
        path(half, colour, 1).mirrored(),
        path(half, darker(colour, 0.08), 1),
        line(0, -14, 0, 52, darker(colour, 0.25), 3),
    )


def birch(x, foot, width, bark=CREAM):
    marks = (
        box(x + (-1, 1)[i % 2] * width / 4, y, width / 2, width / 7, "#B98F8A", 3)
        for i, y in enumerate(range(220 + x % 60, foot - 30, 74))
    )
    return (
        path(f"M{x - width * 0.4},0H{x + width * 0.4}L{x + width / 2},{foot}H{x - width / 2}Z", lit(bark, 0.7)),
        marks,
    )


@figure
def hedgehog():
    spines = clipped(rect(-70, -70, 140, 66), burst(-6, -8, 54, 42, 18, "#A9705F", 1.5))
    face = path("M8,-2Q4,-40 28,-34Q40,-20 58,-16Q50,0 8,-2", "#FFE2BE")
    return (
        stroke("M-24,-4V0M20,-4V0", "#8A5560", 8),
        spines,
        face,
        eye(34, -20, 3),
        circle(57, -16, 4.5, DEEP),
        ball(-12, -64, 15, POPPY),
        leaf(-12, -77, 16, turn=40),
    )


@scene
def autumn():
    colours = ("#FF7A45", GOLD, "#F2574A", "#FFA53C")
    canopy = (
        lambda heights, radius, colour, seed: billows([H - y for y in heights], radius, colour, seed)
        .scaled(1, -1)
        .at(0, H)
    )
    return (
        sky("#FFE2A8", "#FFF3D0", "#FFD9A0", horizon=800),
        (sun(400, 560, 80, "#FFFDF0"), (birch(x, 800, 14, "#FBD9A8") for x in (40, 215, 290, 500, 560, 740))),
        (
            poplar(x, 790, 190 + x % 70, pick(("#FFC878", "#FFB47F"), x // 90), "#E8A070")
            for x in (30, 120, 210, 290, 510, 590, 680, 760)
        ),
        hill((780, 765, 775, 770), "#FFC566", "#FBA94F"),
        path(
            "M385,772C330,830 480,860 380,940Q260,1020 220,1136H600Q520,1030 520,950C530,850 380,830 420,772Z",
            "#FFE9B8",
        ),
        (
            tree(200, 840, 200, "#FF8A47"),
            tree(590, 830, 180, "#F2655A"),
            shadow(400, 912, 170),
            deer(385, 910, 250, "#C9784F", "#9A6558"),
        ),
        (birch(100, 1000, 50), birch(670, 980, 44), shafts(200, -100, ((152, 5), (162, 6)), CREAM, 0.45)),
        (
            canopy((330, 230, 150, 200, 310), 66, "#FFCB55", 2),
            canopy((230, 150, 70, 110, 210), 60, "#FFA545", 5),
            canopy((130, 70, -20, -40, -40), 56, "#F76F4A", 3),
        ),
        (
            maple_leaf(x, y, 40 + i % 3 * 12, pick((GLOW, "#FF8A47", "#FFD96B"), i), turn=i * 67)
            for x, y, _, i in spots(8, 20, 0, 190, 0, 560)
        ),
        (
            bush(90, 1020, 210, "#F2744F"),
            bush(690, 1000, 190, "#FF9A3C", POPPY),
            hill((1050, 1090, 1150, 1100, 1040), "#EE8544"),
        ),
        (hedgehog(250, 1080, 100), toadstool(590, 1085, 84), toadstool(650, 1095, 52)),
        (
            maple_leaf(x, y, 26 + i % 4 * 9, pick(colours, i), turn=i * 67)
            for x, y, _, i in spots(6, 22, 220, 1120)
            if abs(x - 410) > 90 or not 640 < y < 920
        ),
    )
