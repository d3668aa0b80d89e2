"""Fields and farms under a daytime sky."""

from ..parts import *


@scene
def meadow():
    petals = (PAPER, ROSE, GOLD, PAPER, LILAC)
    swing = stroke("M318,560V745M372,560V745", CREAM, 3), box(345, 747, 76, 10, POPPY, 5)
    return (
        sky("#7FD0F7", "#C9EFFB", "#FBFBE2", horizon=700),
        sun(170, 190, 62),
        (cloud(560, 300, 250), cloud(90, 420, 170), cloud(390, 130, 110), flock(330, 330, 34, count=3)),
        billows((600, 640, 610, 560), 62, PAPER, 4),
        hill((650, 600, 660, 690, 640), "#A5DDC4", "#C8EDC9"),
        hill((740, 700, 705, 735, 690), "#A9E08A", "#C9EC9B"),
        (poplar(x, y, size, "#6FC78B") for x, y, size in ((92, 730, 84), (128, 722, 108), (690, 722, 90))),
        cottage(205, 716, 62),
        hill((880, 840, 790, 785, 830), "#8DD668", "#B4E476"),
        (shadow(470, 812, 330), swing, tree(470, 812, 440, "#5CC46C", fruit=POPPY)),
        songbird(345, 742, 40),
        hill((900, 915, 960, 965, 925), "#6FCB62", "#8AD76A"),
        (sheep(170, 905, 105), sheep(610, 890, 84, flip=True), sheep(275, 880, 58)),
        grass(3, 22, 970, 1120, "#52B85C"),
        rabbit(450, 1035, 115, flip=True),
        hill((1060, 1075, 1110, 1095, 1040), "#4DB863"),
        (
            flower(x, y, 70 + 70 * near, pick(petals, i), (GOLD, ORANGE)[i % 5 == 2], 5 + i % 2 * 3, "#35A35F")
            for x, y, near, i in spots(5, 20, 1050, 1160)
            if abs(x - 450) > 60
        ),
        (butterfly(345, 940, 46, turn=20), butterfly(640, 940, 34, "#6FA8FF", turn=-18)),
    )


@figure
def windmill(wall=CREAM, cap=POPPY, spin=20):
    lattice = stroke("M1,-46H11V-12H1M6,-46V-12M1,-37.5H11M1,-29H11M1,-20.5H11", WOOD, 0.8)
    sail = group(rect(0, -46, 11, 34, PAPER, opacity=0.92), lattice, line(0, 0, 0, -48, shade(WOOD), 1.8))
    return (
        polygon([(-20, 0), (-11, -62), (11, -62), (20, 0)], lit(wall, 0.62)),
        path("M-14,-61Q-12,-80 0,-82Q12,-80 14,-61Z", lit(cap)),
        (arch(-2, 0, 9, 14, cap), arch(-1, -36, 5, 8, "#7FB8E8")),
        (box(0, -21, 44, 2, WOOD, 1), fence(-21, 21, -21, 5, WOOD)),
        group(around(4, sail), circle(0, 0, 3.2, GOLD)).rotated(spin).at(0, -67),
    )


@scene
def windmills():
    colours = (POPPY, GOLD, "#FF8FB8", "#B58CF0", PAPER, "#FF9548")
    rows = range(-7, 8)
    edge = lambda row, near: (384 + row * (56 + 150 * near), 790 + 346 * near)
    return (
        sky("#6FC3F5", "#BDE6FB", "#FFF1DC", horizon=780),
        (cloud(150, 230, 240), cloud(640, 200, 150), cloud(660, 520, 200), streak(400, 100, 170)),
        billows((700, 690, 730, 680), 70, "#FFFAF2", 2),
        billows((770, 765, 770), 24, "#8FD2A6", 5),
        rect(0, 770, W, H, "#74C874"),
        (windmill(130, 780, 190, "#FFE3C7", "#6F93E0", 55), windmill(668, 776, 120, spin=5)),
        (
            polygon(
                [edge(row - 0.4, 0), edge(row + 0.4, 0), edge(row + 0.4, 1), edge(row - 0.4, 1)], pick(colours, row)
            )
            for row in rows
        ),
        (
            tulip(*edge(row + side, near), 14 + 62 * near, lighter(pick(colours, row), 0.3), "#4FB268")
            for near in (0.08, 0.17, 0.29, 0.44)
            for row in rows
            for side in (-0.2, 0.2)
        ),
        (windmill(410, 792, 500), bush(300, 796, 80), bush(520, 796, 96, berries=PAPER)),
        billows((975, 990, 995, 990, 975), 26, "#5DBE70"),
        hill((1070, 1090, 1100, 1090, 1065), "#4DB56A"),
        (
            tulip(20 + 56 * i, 1170, 125 + i * 37 % 55, pick(colours, i * 5 + 1), "#379F62", turn=i * 7 % 13 - 6)
            for i in range(14)
        ),
        flock(130, 420, 30, count=3),
    )


@figure
def sunflower_head():
    seeds = (circle(*polar(0, 0, 2.05 * i**0.5, 137.5 * i), 0.95, "#F2B85A") for i in range(2, 78))
    petal = lambda colour: path("M0,-18Q12,-34 0,-50Q-12,-34 0,-18", colour, 0.6)
    return around(15, petal("#FFAE24")).rotated(12), around(15, petal("#FFD83D")), orb(0, 0, 21, "#B4713F"), seeds


def sunflower(x, y, size, lean=0, green="#4FAE58"):
    """Given by its head; the stalk runs down out of the picture."""
    stalk = (x, y), (x - lean, y + size), (x - lean, y + size * 3)
    leaves = (leaf(a, b, size * 0.62, green, 42, turn=(62, -62)[i % 2]) for a, b, i in along(*stalk, 6) if i)
    return bow_line(*stalk, shade(green), size / 17), leaves, sunflower_head(x, y, size)


@scene
def sunflowers():
    far = lambda seed, count, top, size: (
        bloom(x, y, size, "#FFD23D", "#C27F45", 9) for x, y, _, _ in spots(seed, count, top, top + size * 1.6)
    )
    return (
        sky("#5CC8E8", "#AEE9EC", "#FFF6C9", horizon=700),
        (rays(190, 250, 14, opacity=0.14), sun(190, 250, 78, "#FFF8D0")),
        (cloud(620, 220, 200), cloud(90, 520, 160)),
        hill((640, 610, 650, 620, 590), "#A9DCB6"),
        (cottage(150, 650, 58), poplar(215, 655, 84, "#62BA86"), poplar(92, 655, 64, "#62BA86")),
        hill((660, 650, 670, 680, 660), "#FFE173", "#C7DB62"),
        (far(1, 46, 690, 18), hill((760, 745, 750, 765), "#A5D25E"), far(2, 34, 745, 36)),
        (hill((850, 835, 845, 830), "#7FC45A"), far(3, 20, 825, 62), hill((960, 950, 965), "#69BA5C")),
        (sunflower(660, 790, 180, 20), sunflower(455, 545, 340, 30), sunflower(170, 800, 250, -20)),
        (sunflower(590, 1010, 200, -10), sunflower(320, 1050, 160, 10), sunflower(60, 1070, 140)),
        stroke("M120,640Q190,560 220,600Q230,640 190,620Q170,560 232,505", PAPER, 3, stroke_dasharray="2 11"),
        (bee(256, 488, 58, turn=-20), bee(650, 400, 42, flip=True)),
    )


@figure
def barn():
    wall = polygon([(-46, 0), (-46, -48), (-32, -78), (0, -94), (32, -78), (46, -48), (46, 0)], "#F0604F")
    boards = (line(x, 0, x, -96, "#DD5049", 0.7) for x in range(-40, 46, 8))
    return (
        patterned(wall, boards),
        stroke("M-50,-44L-34,-79L0,-96L34,-79L50,-44", PAPER, 5),
        rect(-22, -40, 44, 39, "#D24A4C", stroke=PAPER, stroke_width=2.6),
        stroke("M0,-40V-1M-22,-40L0,-1L22,-40M-22,-1L0,-40L22,-1", PAPER, 2),
        (window(0, -63, 17), stroke("M0,-98V-110M-7,-104H7", "#7C6F9B", 1.2), songbird(0, -109, 12, GOLD, GOLD)),
    )


@figure
def cow():
    patch = "#8A76A3"
    return (
        shadow(0, 0, 110),
        stroke("M-42,-56Q-54,-48 -50,-28", PAPER, 3),
        ((line(x, -26, x, -4, PAPER, 9), box(x, -2, 9.5, 6, patch, 2)) for x in (-33, -20, 12, 25)),
        patterned(rect(-44, -66, 80, 46, PAPER, 18), circle(-26, -60, 16, patch), circle(2, -28, 13, patch)),
        group(
            group(stroke("M8,-18q8,-2 8,-11", GOLD, 4), ellipse(21, -11, 9, 5, patch)).paired(),
            patterned(box(0, 0, 32, 42, PAPER, 15), circle(11, -9, 11, "#C7B8DA")),
            box(0, 14, 36, 21, "#FFB9C4", 10),
            group(eye(7, -5), circle(7, 13, 2, "#E0849B")).paired(),
        ).at(36, -62),
    )


@figure
def hen(colour=PAPER):
    return (
        stroke("M-4,-20V0h7M10,-20V0h7", ORANGE, 3),
        ((circle(x, y, 7, POPPY) for x, y in ((14, -88), (24, -91), (35, -58))), path("M34,-76l16,7l-16,6Z", GOLD)),
        path("M-46,-72Q-20,-48 4,-58C0,-96 42,-94 38,-60C46,-4 -46,0 -46,-72", colour),
        (path("M-22,-46Q0,-52 14,-44Q0,-18 -22,-46", shade(colour)), eye(26, -73, 3)),
    )


@figure
def tractor():
    wheel = lambda x, r: (circle(x, -r, r, "#766C9E"), circle(x, -r, r * 0.58, GOLD), circle(x, -r, r * 0.18, CREAM))
    cab = rect(-40, -88, 40, 50, "#DFF4FF", 5, stroke="#3E9FE0", stroke_width=5), box(-20, -91, 54, 7, PAPER, 3)
    return (
        line(30, -50, 30, -76, "#766C9E", 5),
        cab,
        rect(-42, -56, 94, 34, "#3E9FE0", 9),
        wheel(-24, 28),
        wheel(36, 17),
    )


@figure
def haystack():
    straws = (
        line(x, y, x * 1.15, y + 13, "#E5A530", 2.6)
        for x, y in ((-20, -60), (2, -74), (14, -52), (-28, -30), (-6, -40), (26, -28), (6, -20))
    )
    return (
        line(0, -80, 0, -106, WOOD, 4),
        path("M-46,0C-48,-50 -26,-92 0,-92S48,-50 46,0Z", lit("#FFD35C", 0.72)),
        straws,
    )


@scene
def farm():
    furrows = lambda colour, lean: (line(x, 560, x + lean, 900, colour, 9) for x in range(-600, 1400, 44))
    silo = rect(520, 520, 92, 300, lit("#DCE6F5", 0.6)), wedge(566, 522, 50, -90, 90, lit("#6F9BE0", 0.6))
    return (
        sky("#7FD0F5", "#CFF0F7", "#FFF6D0", horizon=560),
        (sun(130, 480, 70, "#FFE680"), cloud(250, 190, 220), cloud(620, 330, 190), flock(480, 150, 32)),
        hill((570, 545, 580, 540, 520), "#B5DEB2"),
        patterned(hill((590, 610, 660, 700, 720), "#FFD866"), furrows("#F7C548", -420)),
        patterned(hill((760, 700, 650, 610, 590), "#A4D86E"), furrows("#8BCB62", 380)),
        (tractor(135, 676, 76, turn=7), tree(690, 640, 90, fruit=GOLD)),
        hill((800, 790, 800, 790), "#8DD36B", "#A8DE72"),
        (silo, (line(521, y, 611, y, "#B4C2E3", 3) for y in range(570, 800, 48)), barn(380, 822, 330)),
        path("M310,822H450Q470,900 400,980Q350,1050 440,1136H170Q170,1030 280,950Q340,890 310,822", "#FBE3A8"),
        (bush(110, 836, 150, berries=POPPY), fence(-10, 250, 862, 46), fence(500, 790, 862, 46)),
        (haystack(676, 850, 130), haystack(618, 862, 70)),
        grass(2, 16, 930, 1130, "#6CC262"),
        cow(560, 1040, 190, flip=True),
        (hen(150, 1010, 92), (songbird(x, y, 40, GOLD, GLOW) for x, y in ((235, 1030), (290, 1052), (345, 1036)))),
        hill((1100, 1125, 1130, 1100), "#5FBE63"),
    )


@figure
def kite(first, second):
    corners = ((0, -50), (36, -14), (0, 50), (-36, -14))
    panels = (polygon([(0, -14), corners[i - 1], corners[i]], (first, second)[i % 2], 0.8) for i in range(4))
    tail = (0, 50), (-34, 90), (8, 160)
    ribbons = (path("M-8,-5L8,5V-5L-8,5Z", (first, second)[i % 2], 1).at(x, y) for x, y, i in along(*tail, 5))
    return bow_line(*tail, PAPER, 1.4), ribbons, panels, stroke("M0,-50V50M-36,-14H36", CREAM, 1.4)


def dragon_kite():
    spine = (470, 270), (300, 90), (40, 250)
    colours = (POPPY, GOLD, TEAL, "#FF8FB8")
    discs = (
        group(line(0, -44, 0, 44, PAPER, 3), circle(0, 0, 27, pick(colours, i)), circle(0, 0, 12, CREAM))
        .scaled(1 - i / 22)
        .at(x, y + 22 * math.sin(i))
        for x, y, i in reversed(along(*spine, 12))
    )
    half = group(
        stroke("M20,-40L36,-76M30,-62l18,-4", GOLD, 8),
        stroke("M14,12Q50,-2 70,22q10,16 26,10", CREAM, 4),
        (circle(21, -14, 13), circle(19, -12, 7, DEEP), leaf(8, -26, 34, TEAL, 26, turn=66)),
        (circle(8, 7, 9, GOLD), polygon([(12, 23), (24, 22), (18, 35)], PAPER, 1)),
    )
    head = (
        burst(0, 0, 70, 52, 12, TEAL, 2),
        orb(0, 0, 50, POPPY),
        path("M-32,20H32Q26,44 0,44T-32,20", "#A83F5F"),
        half.paired(),
    )
    return discs, group(head).rotated(14).at(490, 290)


@scene
def kites():
    strings = (((490, 340), (470, 700), (336, 878)), ((190, 500), (230, 800), (336, 878)))
    strings += (((610, 560), (600, 800), (540, 932)),)
    gust = lambda x, y: stroke(f"M{x},{y}h110a20,20 0 1 0 -18,-30M{x + 30},{y + 16}h60", PAPER, 4, opacity=0.6)
    return (
        sky("#58B4F5", "#A5DDFA", "#E9FAF5", horizon=900),
        (cloud(660, 440, 210), cloud(110, 120, 170), gust(290, 470), gust(70, 330), gust(560, 170)),
        billows((700, 800, 830, 740), 80, "#D9F0FC", 7),
        billows((800, 860, 860, 820), 60, PAPER, 3),
        (water(880, "#7FD9E8", "#4FC0E0"), sailboat(660, 905, 46)),
        (bow_line(*string, "#6F8FD8", 1.8) for string in strings),
        dragon_kite(),
        (kite(190, 490, 200, "#FF6F91", GOLD, turn=22), kite(610, 560, 145, LILAC, PAPER, turn=-14)),
        kite(350, 640, 62, TEAL, GLOW, turn=16),
        hill((1000, 965, 1000, 1000, 960), "#A9DF7B"),
        child(568, 996, 94, "#8B7BEA", GOLD, flip=True),
        hill((1010, 965, 985, 1060, 1090), "#74CC6B", "#5BBF69"),
        (shadow(296, 976, 90), child(294, 974, 142), fox(170, 990, 70)),
        grass(4, 14, 1060, 1136, "#45AE65"),
        (bloom(x, y, 16, pick((PAPER, GLOW), i)) for x, y, _, i in spots(9, 14, 1020, 1120, 0, 480)),
    )


def _wheels(*places):
    return (
        (circle(x, -r, r, "#6B5FA0"), circle(x, -r, r * 0.68, POPPY), circle(x, -r, r * 0.2, GOLD)) for x, r in places
    )


@figure
def locomotive(colour="#2FAE9B"):
    return (
        (polygon([(32, -56), (27, -88), (49, -88), (44, -56)], lit("#6B5FA0")), box(38, -88, 26, 6, GOLD, 2)),
        (arch(8, -56, 15, 16, GOLD), circle(58, -44, 6, GLOW), rect(-20, -60, 78, 38, colour, 12)),
        (rect(x, -60, 3, 38, GOLD) for x in (-2, 22, 44)),
        (rect(-54, -80, 38, 58, POPPY, 3), box(-35, -82, 48, 8, "#6B5FA0", 4), rect(-46, -71, 22, 20, GLOW, 4)),
        (polygon([(52, -22), (70, -3), (50, -3)], POPPY, 1), rect(-62, -25, 120, 8, "#6B5FA0", 2)),
        (_wheels((-34, 18), (4, 14), (36, 10)), line(-28, -13, 10, -11, CREAM, 3)),
    )


@figure
def carriage(colour):
    body = rect(-50, -70, 100, 52, colour, 5), box(0, -72, 108, 8, CREAM, 4), rect(-58, -24, 116, 5, "#6B5FA0")
    return body, (arch(x, -40, 19, 22, CREAM) for x in (-30, 0, 30)), _wheels((-30, 10), (30, 10))


@scene
def steam_train():
    stone = "#F2BE96"
    spans = range(-26, W + 100, 164)
    openings = "".join(f"M{x - 58},{H}V790a58,58 0 0 1 116,0V{H}Z" for x in spans)
    puffs = (
        (568, 452, 20),
        (545, 412, 32),
        (492, 372, 46),
        (415, 335, 58),
        (320, 300, 68),
        (205, 280, 76),
        (80, 250, 84),
    )
    return (
        sky("#6FBDF2", "#B5E3FA", "#EAF8F2", horizon=700),
        (sun(560, 220, 48), streak(230, 100, 190)),
        (
            mountain(170, 385, 760, 465, "#A9C4F0", cap=0.2),
            mountain(670, 340, 760, 510, "#A9C4F0", cap=0.22),
            hill((560, 520, 560, 530, 500), "#BFE6CF"),
            mist(820, 260, "#E6F3E6"),
        ),
        (hill((760, 830, 880, 820, 740), "#A2D9A5"), pinewood(2, 26, 850, 900, 70, "#7CC79F")),
        hill((880, 910, 930, 900, 870), "#8BD184"),
        path("M370,925C480,960 300,1000 250,1136H620C480,1040 560,960 420,925Z", linear("#BDEBF7", "#6FCBF0")),
        path(f"M0,676H{W}V{H}H0Z{openings}", linear(stone, "#E9A585"), fill_rule="evenodd"),
        (arc(x, 790, 66, -90, 90, "#FFE1BF", 13, stroke_dasharray="17 4", stroke_linecap="butt") for x in spans),
        ((rect(x + 90, 800, 16, 340, "#D9917F"), box(x + 82, 800, 60, 12, "#FFE1BF", 3)) for x in spans),
        rect(0, 662, W, 20, "#FFE1BF"),
        ((circle(x + 6, y + 10, r, "#DDE3F7") for x, y, r in puffs), (circle(x, y, r) for x, y, r in puffs)),
        (carriage(-55, 662, 180, LILAC), carriage(150, 662, 180, "#5FA8F0")),
        (
            group(rect(252, 560, 118, 66, GOLD, 8), rect(240, 618, 150, 10, "#6B5FA0")),
            group(_wheels((280, 18), (342, 18))).at(0, 662),
        ),
        ((circle(x, 560, 17, "#7F74B0") for x in (278, 310, 342)), rect(248, 556, 126, 14, "#F2B22E", 5)),
        locomotive(500, 662, 205),
        (hill((990, 1060, 1150, 1150, 1150), "#5FBF75"), hill((1150, 1150, 1150, 1070, 990), "#5FBF75")),
        (pine(x, y, size) for x, y, size in ((70, 1060, 230), (170, 1110, 170), (700, 1070, 250), (610, 1125, 150))),
        sailboat(466, 1050, 70),
    )
