"""On the shore, on the sea and under it."""

from ..parts import *


@figure
def starfish(colour="#FF8A70"):
    return burst(0, 0, 44, 18, 5, colour, 7), around(5, group(circle(0, -16, 3, CREAM), circle(0, -30, 2.2, CREAM)))


@figure
def crab(colour="#FF6B52"):
    half = group(
        stroke("M24,-18l18,2l6,14M20,-12l14,4l3,8M24,-30Q44,-34 44,-50M10,-38v-12", shade(colour), 4),
        wedge(44, -58, 14, 15, 335, colour),
        (circle(10, -53, 6.5), circle(9, -53, 3.2, DEEP)),
    )
    return shadow(0, 0, 100), half.paired(), ellipse(0, -24, 32, 19, colour), stroke("M-8,-26q8,8 16,0", DEEP, 2)


@figure
def parasol(colour=POPPY):
    canopy = path("M-56,-70Q0,-126 56,-70" + "q-11.2,7 -22.4,0" * 5, PAPER)
    stripes = (
        path(f"M0,-100Q{x * 0.8},-92 {x},-70v9h22.4v-9Q{(x + 22.4) * 0.8},-92 0,-100", colour)
        for x in (-56, -11.2, 33.6)
    )
    return line(0, 0, 0, -102, CREAM, 2.4), patterned(canopy, stripes)


@figure
def sandcastle(sand="#F2BE72"):
    keep = lambda x, w, h: (
        rect(x - w / 2, -h, w, h, lit(sand, 0.7)),
        (rect(x - w / 2 + w * k * 0.38, -h - 6, w * 0.24, 7, sand) for k in range(3)),
    )
    return (
        shadow(0, 0, 130),
        pennant(0, -76, 30, TEAL),
        keep(0, 32, 72),
        rect(-40, -34, 80, 34, sand),
        keep(-40, 24, 48),
        keep(40, 24, 48),
        arch(0, 0, 18, 24, "#D1925F"),
        arch(0, -46, 8, 13, "#D1925F"),
    )


@scene
def seaside():
    shore = lambda lift: [y - lift for y in (790, 830, 805, 850, 835, 880)]
    towel = patterned(
        polygon([(330, 975), (540, 965), (600, 1030), (360, 1045)], PAPER),
        (line(x, 960, x + 44, 1050, "#5FBDF0", 20) for x in range(340, 560, 44)),
    )
    beach_ball = group(
        circle(0, 0, 34),
        (wedge(0, 0, 34, 120 * i, 120 * i + 60, c) for i, c in enumerate((POPPY, GOLD, "#4FA9F0"))),
        circle(0, 0, 7),
    )
    return (
        sky("#55C4F5", "#ABE8FA", "#F0FCF2", horizon=540),
        (
            sun(520, 250, 66, "#FFF6B8"),
            cloud(640, 480, 210),
            gull(500, 420, 64),
            gull(610, 360, 44),
        ),
        (
            path("M90,545Q170,470 260,545Z", "#7FCFB0"),
            water(540, "#2FB4E8", (0.35, "#5FE0DD"), "#9FF2DD"),
            ripples(2, 24, 555, 770),
        ),
        (sailboat(560, 620, 120), sailboat(430, 566, 44, jib=ROSE)),
        (
            hill(shore(50), alpha(PAPER, 0.3)),
            hill(shore(16), PAPER),
            hill(shore(0), "#F5D79F"),
            hill(shore(-34), "#FFEBB8", "#FFE0A0"),
        ),
        (circle(x, y, 2, "#E8BC7A") for x, y, _, _ in spots(3, 50, 910, 1130)),
        (
            shadow(130, 960, 200),
            palm(96, 960, 620, "#3FBF7F"),
            towel,
            shadow(520, 1000, 260),
            parasol(560, 1000, 290, turn=-10),
        ),
        (
            sandcastle(220, 1050, 130),
            beach_ball.rotated(20).at(660, 1050),
            crab(400, 1090, 70),
            starfish(90, 1070, 56, turn=20),
            starfish(330, 890, 34, LILAC),
        ),
    )


@figure
def branching_coral(colour):
    return stroke(
        "M0,0V-50Q0,-62 -8,-72V-92M0,-22Q-28,-26 -30,-50V-68M-29,-44Q-46,-46 -48,-60"
        "M0,-34Q26,-38 28,-62V-80M26,-50Q44,-52 46,-68M-2,-58Q12,-68 12,-96",
        colour,
        10,
    )


@figure
def sponges(colour):
    tubes = ((-20, 66, -10), (20, 78, 10), (0, 100, 0))
    return (
        group(
            path(f"M-8,0L-13,{-tall}H13L8,0Z", lit(colour), 2),
            ellipse(0, -tall, 15, 6, lighter(colour)),
            ellipse(0, -tall, 9, 3, shade(colour, 0.4)),
        )
        .rotated(turn)
        .at(x * 0.7, 0)
        for x, tall, turn in tubes
    )


@figure
def anemone(colour):
    arms = (
        (
            bow_line((turn / 4, 0), polar(0, 0, 40, turn * 0.5), polar(0, 0, 66, turn), colour, 10),
            circle(*polar(0, 0, 66, turn), 5.5, lighter(colour, 0.6)),
        )
        for turn in range(-75, 76, 15)
    )
    return arms, wedge(0, 2, 28, -90, 90, shade(colour))


def brain_coral(x, y, radius, colour="#9A8BE6"):
    folds = (
        stroke("M-60,0" + "q5,-11 10,0t10,0" * 6, lighter(colour, 0.25), 3).at(row % 7, row)
        for row in range(-42, 50, 13)
    )
    return (
        group(orb(0, 0, 50, colour), clipped(circle(0, 0, 50), folds)).rotated(x % 50 - 25).scaled(radius / 50).at(x, y)
    )


def kelp(x, y, height, colour, width=14):
    return stroke(f"M{x},{y}" + "q22,-30 0,-60t0,-60" * round(height / 120), colour, width)


@figure
def turtle(skin="#9BDC8A", shell="#E5A04F"):
    dome = path("M-38,4C-36,-38 26,-40 30,4Z", shell)
    plates = (
        ngon(x, y, 9, 6, darker(shell, 0.14), 1) for x, y in ((-4, -14), (-24, -8), (16, -8), (-16, -29), (9, -29))
    )
    return (
        (
            leaf(14, 6, 30, shade(skin), 30, turn=150),
            leaf(-28, 6, 24, skin, 34, turn=235),
            line(24, 2, 40, -6, skin, 13),
            ellipse(46, -9, 14, 11, skin),
        ),
        (
            ellipse(-4, 5, 33, 9, CREAM),
            patterned(dome, plates),
            box(-4, 3, 72, 6, lighter(shell), 3),
            leaf(14, 6, 44, skin, 28, turn=212),
        ),
        (eye(49, -12, 2.2), stroke("M50,-4q5,1 8,-2", DEEP, 0.9)),
    )


@figure
def jellyfish(colour="#FFC2E3"):
    arms = (stroke(f"M{x},0q9,14 0,28t0,28", colour, 3.5, opacity=0.8) for x in (-20, -7, 7, 20))
    return (
        halo(0, -6, 80, alpha(colour, 0.7)),
        arms,
        path("M-34,0A34,38 0 0 1 34,0" + "q-8.5,9 -17,0" * 4, colour),
        arc(0, -4, 24, -60, -20, PAPER, 4),
        eye(10, -10, 2.2).paired(),
    )


@scene
def coral_reef():
    return (
        sky("#9FF2EA", "#4CCDE8", "#4FA5EA"),
        shafts(220, -200, ((148, 4), (157, 6), (168, 4), (177, 6), (189, 4)), opacity=0.5),
        (shoal(1, 20, 90, 170, 380, 300, "#3FB5DE"), shoal(4, 12, 500, 600, 740, 700, "#9FE8F7", 24)),
        (
            billows((720, 850, 900, 860, 740), 52, "#4A9FE0", 3),
            (kelp(x, 860, 240 + x % 200, "#45AED6") for x in (30, 95, 680, 740)),
            branching_coral(220, 850, 130, "#4A9FE0"),
        ),
        (
            bubbles(3, 22, 60, 900),
            turtle(400, 450, 330, turn=-14),
            jellyfish(130, 520, 90, turn=-10),
            jellyfish(640, 280, 64, "#E6D5FF", turn=12),
        ),
        hill((1000, 985, 970, 990, 1000), "#FFE6B0", "#FBD59B"),
        (
            branching_coral(130, 930, 250, "#FF7F9F"),
            sponges(660, 930, 190, GOLD),
            branching_coral(560, 980, 150, "#FF9F5F", flip=True),
            kelp(255, 1000, 240, "#5FD8A0", 17),
        ),
        (brain_coral(x, y, r) for x, y, r in ((40, 990, 100), (170, 1020, 76), (730, 1000, 104), (610, 1030, 66))),
        (
            anemone(200, 1090, 150, "#FFA8D8"),
            sponges(60, 1130, 150, "#FF8A5F"),
            anemone(690, 1130, 150, "#7FEBC9"),
            fan(560, 1130, 120, "#3FC29B", 7, 10),
        ),
        (crab(410, 1075, 84), starfish(640, 985, 60, GOLD, turn=14), starfish(310, 1105, 44)),
        (
            fish(390, 790, 130, "#FF8A3C", PAPER, flip=True),
            fish(480, 880, 74, "#FF8A3C", PAPER, flip=True),
            fish(200, 680, 84, GOLD, "#6F7FE8"),
        ),
        bubbles(2, 8, 120, 330, 520, 590),
    )


@scene
def lighthouse():
    shaft = polygon([(410, 770), (442, 400), (528, 400), (560, 770)], PAPER)
    bands = (path(f"M400,{y}l170,-34v62l-170,34Z", POPPY) for y in (470, 594, 718))
    beam = lambda end, angle: polygon(
        [(485, 345), (end, 190), (end, 450)], linear("#FFFBD9", alpha("#FFF3C4", 0.3), angle=angle)
    )
    cliff = polygon([(210, 1000), (270, 880), (310, 860), (335, 770), (780, 750), (780, 1000)], "#B49BD8", 6)
    facets = polygon([(470, 760), (440, 880), (500, 1010), (620, 1010), (590, 860), (640, 760)], "#9A85CF"), polygon(
        [(700, 760), (690, 900), (790, 1000), (790, 760)], "#9A85CF"
    )
    return (
        sky("#7F9BEE", "#C3A9F0", "#FFC4B8", "#FFE3B0", horizon=790),
        (
            stars(5, 36, 300),
            crescent(160, 130, 70),
            cloud(130, 600, 250, "#FFE3E0", "#F7C6D8"),
            cloud(690, 570, 200, "#FFE3E0", "#F7C6D8"),
        ),
        (
            beam(-20, 270),
            beam(900, 90),
            water(780, "#9FB9F2", "#5F8FE8"),
            ripples(1, 10, 795, 880, right=300),
            sailboat(140, 835, 84),
        ),
        (
            cliff,
            clipped(cliff, facets),
            path("M322,782Q320,750 360,748L780,730V775Q700,800 620,780Q520,805 440,782Q380,800 322,782", "#7FCF9B"),
        ),
        (
            cottage(610, 762, 118, PAPER, POPPY, GLOW),
            patterned(shaft, bands, polygon([(505, 400), (520, 770), (570, 770), (570, 400)], "#4F55C4", opacity=0.17)),
        ),
        (arch(478, 770, 36, 60, "#6F7BD0"), arch(482, 565, 20, 32, GLOW), arch(483, 450, 18, 28, GLOW)),
        (
            rect(452, 312, 66, 76, GLOW),
            halo(485, 345, 120, CREAM),
            stroke("M452,312v76M518,312v76", "#6F7BD0", 5),
            circle(485, 345, 17),
        ),
        (
            fence(428, 542, 392, 26, "#6F7BD0"),
            box(485, 398, 128, 15, "#6F7BD0", 6),
            path("M440,314Q485,240 530,314Z", lit(POPPY), 3),
            circle(485, 268, 8, GOLD),
        ),
        (
            waves(930, 110, "#6FA5F0", 20, PAPER),
            rock(200, 1020, 150, "#B49BD8"),
            gull(250, 480, 76),
            gull(140, 690, 46),
        ),
        (cloud(x, 1030, 120, PAPER, "#CFE6FF") for x in (125, 285)),
        (circle(x, y, r) for x, y, r in ((92, 956, 8), (322, 955, 7), (296, 945, 4))),
        (waves(1000, 140, "#5595EA", 70, PAPER), waves(1075, 170, "#4A80E0", 30, "#CFE6FF")),
    )


@figure
def trawler(hull=POPPY):
    body = path("M-62,-26Q10,-22 66,-40Q60,-6 42,4H-48Q-60,-6 -62,-26", hull)
    return (
        (
            line(26, -28, 26, -96, WOOD, 2.4),
            bunting((-56, -28), (-20, -70), (26, -94), 7, (GOLD, TEAL, PAPER), 6),
            line(26, -94, 63, -40, CREAM, 0.8),
        ),
        (
            rect(-30, -76, 12, 20, GOLD, 1),
            rect(-30, -72, 12, 4, hull),
            rect(-40, -56, 50, 34, lit(PAPER, 0.85), 3),
            box(-15, -57, 58, 5, "#5F7FD8", 2),
        ),
        (box(x, -44, 10, 11, "#8FD3F4", 2) for x in (-30, -16, -2)),
        patterned(body, stroke("M-62,-24Q10,-20 66,-38", PAPER, 6), rect(-70, -4, 140, 10, "#5F7FD8")),
        (ring(-22, -13, 5.5, PAPER, 3.2), circle(22, -16, 3, CREAM), circle(38, -19, 3, CREAM)),
    )


@scene
def harbour():
    walls = ("#FF8A70", GOLD, "#6FCBD8", "#FFA8C4", CREAM, "#9FA5F2", "#FFB060", "#8FD8A0")
    roofs = ("#D9604F", "#6F7BD0")
    quay = group(
        townhouse(20 + 104 * i, 690, 204, wall, pick(roofs, i // 2), (4, 3, 4, 5, 3, 4, 5, 4)[i])
        for i, wall in enumerate(walls)
    )
    uphill = ((90, 440, 62), (210, 400, 56), (330, 420, 58), (470, 450, 52), (620, 470, 56))
    buoy = group(
        patterned(polygon([(-22, 0), (-10, -56), (10, -56), (22, 0)], GOLD), rect(-30, -38, 60, 16, POPPY)),
        box(0, 0, 60, 14, POPPY, 7),
        songbird(0, -55, 46, PAPER, PAPER),
    )
    return (
        sky("#74CBF2", "#D9F3F7", horizon=480),
        (cloud(600, 290, 240), cloud(130, 190, 170), gull(380, 160, 80), gull(490, 220, 46)),
        (
            hill((400, 345, 370, 430, 450), "#9BD99F"),
            turret(270, 390, 34, 80, CREAM, "#D9604F"),
            (poplar(x, y, 76, "#5FBC8A") for x, y in ((40, 410), (155, 400), (410, 420), (555, 460), (710, 470))),
        ),
        (cottage(x, y, size, CREAM, "#E8785F") for x, y, size in uphill),
        (
            quay,
            water(730, "#6FD8DE", "#35A9DE"),
            reflected(712, quay, 0.3),
            rect(0, 688, W, 46, "#E3CDB8"),
            rect(0, 684, W, 10, CREAM),
        ),
        (arch(x, 734, 44, 30, "#A99BB8") for x in range(60, W, 108)),
        (
            ripples(7, 30, 750, 1130),
            sailboat(130, 830, 150, "#5F7FD8", jib=POPPY),
            sailboat(650, 810, 110, GOLD, jib=TEAL, flip=True),
        ),
        (
            ellipse(400, 1022, 230, 14, opacity=0.45),
            trawler(400, 1010, 310),
            buoy.at(110, 1070),
            fish(660, 1070, 50, "#DFF4FF", turn=-35),
        ),
    )


@figure
def humpback(back="#5F7FE0"):
    body = path("M50,-2C50,-26 14,-28 -8,-14C-22,-6 -32,-4 -38,-18L-43,-16C-42,8 -20,22 12,22C36,22 50,14 50,-2", back)
    throat = path("M52,2Q30,10 16,6Q-12,18 -40,0V30H52Z", "#E9F5FF"), (
        stroke(f"M52,{y}Q30,{y + 9} 4,{y + 6}", "#B4CFF2", 0.6) for y in (5, 8, 11, 14)
    )
    return (
        (leaf(-40, -15, 19, back, 40, turn=-68), leaf(-41, -15, 19, back, 40, turn=32)),
        patterned(
            body,
            throat,
            (
                circle(x, y, r, lighter(back, 0.35))
                for x, y, r in ((22, -17, 1.4), (16, -15, 1), (27, -14, 0.9), (10, -17, 0.8))
            ),
        ),
        (leaf(10, 9, 24, shade(back), 30, turn=218), eye(25, -1, 1.7), circle(21, 3, 2, ROSE, opacity=0.7)),
    )


@scene
def whale():
    spout = group(
        path("M0,20Q0,-170 70,-176C122,-176 122,-110 86,-110C60,-110 66,-136 50,-128Q16,-100 12,20Z", "#6FD5EE"),
        stroke("M4,10Q8,-70 56,-72", "#A5E8F5", 12),
        (leaf(x, y, 26, "#6FD5EE", 44, turn=160) for x, y in ((118, -100), (82, -66))),
    )
    return (
        sky("#FFD2C2", "#FFF0D5", horizon=470),
        (
            sun(150, 310, 74, "#FFFDF0"),
            cloud(660, 200, 170, PAPER, "#FFE3DA"),
            streak(190, 130, 200),
            flock(400, 130, 34, "#E8A5A0", 3),
        ),
        (
            waves(440, 64, "#9FE6EA", 20),
            sailboat(250, 470, 110, turn=-5),
            waves(466, 96, linear("#5FD5E6", "#45A9EA", "#5F8FE8"), 0, PAPER),
        ),
        clipped(
            rect(0, 490, W, H), shafts(200, 100, ((146, 5), (157, 7), (170, 5), (182, 7)), opacity=0.5, length=1000)
        ),
        (group(spout.paired(), path("M-5,20Q-6,-120 -22,-196a23,23 0 1 1 44,0Q6,-120 5,20Z", "#A5E8F5")).at(500, 470),),
        shoal(3, 16, 60, 840, 280, 950, "#A5E6F7", 26),
        (humpback(384, 640, 610, turn=-6), humpback(520, 925, 220, "#8FA9F5", turn=-12)),
        (
            hill((1050, 1080, 1090, 1060, 1030), "#5F86E0"),
            (kelp(x, 1140, 120 + x % 130, "#5FC9C9", 12) for x in (50, 95, 140, 640, 700)),
        ),
        (
            hill((1100, 1110, 1125, 1100), "#7F8BE8"),
            starfish(400, 1105, 40, ROSE),
            jellyfish(660, 830, 54),
            bubbles(5, 14, 800, 1060),
        ),
    )
