"""Up in the air, out in space and away in stories."""

from ..parts import *


@figure
def balloon(*colours, belt=None):
    """Given by the middle of its envelope."""
    gore = lambda w: f"M0,-50C{w * 1.36},-50 {w * 1.2},10 {w * 0.24},52H{-w * 0.24}C{-w * 1.2},10 {-w * 1.36},-50 0,-50"
    gores = (path(gore(w), pick(colours, i + 1)) for i, w in enumerate((38, 25, 9)))
    trim = belt and (
        stroke("M-50,0Q0,16 50,0", belt, 9),
        (circle(x, y, 2.2, colours[0]) for x, y, _ in along((-50, 0), (0, 16), (50, 0), 11)),
    )
    return (
        (stroke("M-11,54L-8,70M11,54L8,70", "#9A6A58", 1), ellipse(0, 55, 3, 4.5, ORANGE)),
        patterned(path(gore(48), colours[0]), gores, trim, path("M20,-52Q56,-6 4,54H60V-52Z", "#4F3FA4", opacity=0.14)),
        (
            box(0, 53, 25, 4, shade(colours[0]), 2),
            path("M-9,70H9L7,82H-7Z", lit("#D99A5F"), 1),
            box(0, 70, 22, 3, WOOD, 1.5),
        ),
    )


@scene
def balloons():
    patchwork = lambda colour, lean: (line(x, 900, x + lean, H, colour, 30) for x in range(-500, 1300, 96))
    return (
        sky("#9FB9F7", "#F7CFE3", "#FFE9BE", horizon=860),
        (sun(560, 800, 84, "#FFFBE6"), streak(170, 130, 200), streak(620, 420, 190)),
        (crags((850, 790, 840, 810, 870, 830, 800, 850), "#D5B9E8"), billows((870, 900, 890, 860), 44, "#FFF3EE", 6)),
        patterned(hill((960, 920, 950, 985, 990), "#B9DFA0"), patchwork("#D9E895", 300)),
        patterned(hill((1060, 1030, 990, 955, 945), "#8FD08F"), patchwork("#A9DB88", -380)),
        (
            hill((1050, 1075, 1100, 1085, 1060), "#66BF8A"),
            cottage(560, 1010, 50),
            cottage(160, 1078, 62, roof="#7F8FE8"),
            (poplar(x, y, 70, "#4FAF85") for x, y in ((620, 1005), (505, 1020), (95, 1075), (240, 1095))),
        ),
        (balloon(470, 800, 44, LILAC, PAPER), balloon(90, 770, 56, ORANGE, GLOW), balloon(420, 110, 50, TEAL, PAPER)),
        (
            balloon(620, 270, 130, "#FF8FB8", PAPER),
            balloon(135, 290, 120, GOLD, ORANGE),
            cloud(100, 560, 220, PAPER, "#FBE0EA"),
        ),
        (balloon(620, 650, 170, "#4FB8E8", PAPER, belt=GOLD), cloud(690, 790, 170, PAPER, "#FBE0EA")),
        (
            fox(346, 794, 62),
            balloon(340, 480, 400, POPPY, GOLD, CREAM, TEAL, belt=PAPER),
            flock(200, 850, 28, "#B08FCB", 3),
        ),
    )


@figure
def rocket():
    hull = path("M0,-50C20,-34 21,2 13,26H-13C-21,2 -20,-34 0,-50", PAPER)
    flame = "M-9,30Q-14,52 0,78Q14,52 9,30Z"
    return (
        (
            halo(0, 48, 44, GLOW),
            path(flame, ORANGE),
            path(flame, GLOW).scaled(0.6).at(0, 12),
            box(0, 28, 20, 6, "#9A9AD8", 2),
        ),
        path("M15,0Q32,12 29,38L12,24Z", POPPY, 1).paired(),
        patterned(
            hull,
            rect(-20, -52, 40, 22, POPPY),
            rect(-20, 16, 40, 4, GOLD),
            rect(7, -52, 20, 80, "#4F55C4", opacity=0.16),
        ),
        (
            circle(0, -12, 10, "#9A9AD8"),
            circle(0, -12, 7.4, "#8FE6FF"),
            arc(0, -12, 4.6, -80, -10, PAPER, 1.5),
            line(0, 10, 0, 34, shade(POPPY), 3.4),
        ),
    )


@figure
def astronaut():
    return (
        (
            box(-6, -4, 46, 40, "#B9BDEA", 9),
            stroke("M-9,20L-18,42M9,20L20,36L16,46M-16,-8L-36,4M16,-8L36,-24", PAPER, 14),
        ),
        (
            (circle(x, y, 7.5, ORANGE) for x, y in ((-38, 5), (38, -26), (-19, 45), (16, 48))),
            box(0, 4, 38, 42, PAPER, 14),
        ),
        (box(0, 4, 20, 13, "#B9BDEA", 3), circle(-4, 4, 2.6, POPPY), circle(4, 4, 2.6, TEAL)),
        (orb(0, -32, 24, PAPER), box(1, -32, 34, 25, "#5F6FD8", 12), arc(0, -29, 11, -65, -15, PAPER, 3)),
    )


def banded_planet(x, y, radius, colour, band):
    bands = (
        stroke(f"M{-radius},{radius * k}q{radius},{radius * 0.3} {2 * radius},0", band, radius * wide)
        for k, wide in ((-0.62, 0.13), (-0.25, 0.22), (0.12, 0.08), (0.45, 0.18))
    )
    night = ring(-radius * 0.25, -radius * 0.25, radius * 1.35, "#5A3FB0", radius * 0.6, opacity=0.2)
    return patterned(circle(0, 0, radius, colour), bands, night).at(x, y)


@scene
def space():
    hoops = lambda sweep: group(
        stroke(f"M{-r},0A{r},{r * 0.26} 0 0 {sweep} {r},0", colour, wide)
        for r, wide, colour in ((215, 20, "#FFE9C4"), (250, 9, "#FFC2E0"))
    )
    ringed = group(hoops(1), banded_planet(0, 0, 135, "#FFB866", "#FF8F6B"), hoops(0)).rotated(-18).at(290, 280)
    land = path("M-50,-20Q-20,-50 0,-26Q-4,-4 -20,0Q-10,26 -28,30ZM14,6Q40,-20 56,4Q40,44 20,34Z", "#7FE0A0", 3)
    craters = ((130, 1060, 62), (400, 1100, 48), (640, 1075, 56), (290, 1010, 30), (520, 1015, 24))
    saucer = group(
        wedge(0, -4, 22, -90, 90, "#CFF8FF"),
        circle(0, -11, 9, "#8FE06F"),
        eye(0, -13, 3.4),
        ellipse(0, 2, 44, 12, "#FF8FC4"),
        (circle(x, 3, 3, GLOW) for x in (-24, 0, 24)),
    )
    return (
        sky("#8580F0", "#6F68DE", "#A56FDE"),
        (halo(700, 120, 420, "#7FD8FF"), halo(60, 720, 420, alpha("#FF8FD8", 0.8))),
        (
            path("M-20,620C200,420 420,640 790,330V520C480,760 240,560 -20,800Z", PAPER, opacity=0.08),
            stars(11, 130, 1000),
            ringed,
        ),
        (
            halo(130, 800, 110, "#9FE8FF"),
            patterned(circle(0, 0, 54, "#55B8F5"), land).at(130, 800),
            banded_planet(660, 400, 38, "#7FEBD0", "#4FC9C9"),
            orb(600, 870, 20, ROSE),
        ),
        (
            path("M385,790Q330,900 200,980H330Q390,900 405,800Z", linear(alpha(PAPER, 0.7), alpha(PAPER, 0))),
            rocket(470, 630, 350, turn=25),
        ),
        (stroke("M190,600C260,700 330,560 425,640", CREAM, 2.5), astronaut(170, 575, 125, turn=-18)),
        patterned(
            ellipse(384, 1290, 720, 330, "#E3DCFA"),
            (
                (ellipse(x, y, r, r / 3, "#BDB2EE"), ellipse(x + 4, y + 4, r * 0.84, r / 4.4, "#CFC6F5"))
                for x, y, r in craters
            ),
        ),
        (pennant(440, 1000, 84), saucer.scaled(1.2).rotated(-12).at(640, 730)),
    )


@figure
def lollipop(colour, swirl=PAPER):
    coil = "M" + " ".join("{:g},{:g}".format(*polar(0, -72, turn / 40, turn)) for turn in range(0, 1130, 12))
    return (
        line(0, 0, 0, -50, CREAM, 4),
        patterned(circle(0, -72, 28, colour), stroke(coil, swirl, 4)),
        path("M0,-40l-11,-5v10ZM0,-40l11,-5v10Z", GOLD, 1.5),
    )


@figure
def candy_cane(colour=POPPY):
    crook = "M0,0V-78a17,17 0 0 1 34,0v6"
    return stroke(crook, PAPER, 11), stroke(crook, colour, 11, stroke_dasharray="8 8", stroke_linecap="butt")


@figure
def gumdrop(colour):
    return path("M-46,0C-46,-110 46,-110 46,0Z", lit(colour, 0.7), 4), (
        circle(x, y, 3.5, opacity=0.7) for x, y in ((-20, -50), (4, -64), (-28, -20), (0, -32), (22, -40), (24, -14))
    )


def sprinkles(seed, count, top, bottom, left=0, right=W):
    colours = (PAPER, GOLD, "#6FD0F5", "#FF6F9F", LILAC)
    return group(
        box(x, y, 16, 6, pick(colours, i), 3).rotated(i * 53, x, y)
        for x, y, _, i in spots(seed, count, top, bottom, left, right)
    )


def cake_tier(x, foot, width, height, sponge, icing):
    left, top, drips = x - width / 2, foot - height, width // 40
    step = width / drips
    return (
        rect(left, top, width, height, lit(sponge, 0.8), 10),
        rect(left, foot - height * 0.3, width, 10, CREAM),
        (rect(left + step * i, top, step, 36 + i * 17 % 30, icing, step / 2) for i in range(drips)),
        box(x, top + 10, width + 12, 30, icing, 15),
    )


def cone_tower(x, foot, height, scoop):
    wafer = rect(x - 34, foot - height, 68, height, lit("#F7C584", 0.7))
    grid = (
        stroke(f"M{x - 40},{y}l80,60M{x + 40},{y}l-80,60", "#DD9F5F", 2.5) for y in range(foot - height - 60, foot, 30)
    )
    top = foot - height
    return (
        patterned(wafer, grid),
        orb(x, top - 32, 48, scoop),
        (circle(x + k, top + 2, 15, scoop) for k in (-39, -13, 13, 39)),
        ball(x, top - 88, 13, POPPY),
    )


@scene
def sweets():
    road = "M384,860C384,930 250,940 280,1010S480,1060 440,1180"
    scoop_hill = lambda x, y, r, colour: patterned(
        circle(x, y, r, colour),
        (rect(x - r + i * r / 4, y - r, r / 4, r * (0.42 + i * 7 % 3 * 0.11), "#FFF8F5", r / 8) for i in range(8)),
        rect(x - r, y - r, 2 * r, r * 0.3, "#FFF8F5"),
    )
    doughnut = group(
        halo(0, 0, 150, CREAM),
        ring(0, 3, 48, "#F7C584", 46),
        ring(0, 0, 48, "#FF8FB8", 36),
        around(9, box(0, -48, 14, 5, PAPER, 3).rotated(35, 0, -48)),
    )
    return (
        sky("#A5E6F5", "#E0D5FA", "#FFC9E0", horizon=760),
        rays(384, 640, 16, opacity=0.16),
        (
            doughnut.at(170, 200),
            cloud(600, 260, 230, "#FFC6E0", "#F7AED5"),
            cloud(400, 130, 130, PAPER, "#EAD9FA"),
            cloud(130, 450, 170, PAPER, "#FFD9EA"),
        ),
        (
            scoop_hill(90, 790, 210, "#C9B5F5"),
            scoop_hill(690, 780, 220, "#A5E8D0"),
            hill((850, 820, 830, 850), "#FFB5D2", "#FF9FC6"),
        ),
        (cone_tower(205, 860, 230, "#8FE6C9"), cone_tower(563, 860, 230, GLOW)),
        (
            cake_tier(384, 870, 320, 170, "#C98A6B", "#FFF3F5"),
            cake_tier(384, 700, 240, 130, "#FFE09B", "#FF8FB8"),
            cake_tier(384, 570, 160, 110, "#B9A0F2", "#FFF3F5"),
        ),
        (
            stroke("M384,410q2,-36 26,-46", LEAF, 5),
            ball(384, 428, 32, POPPY),
            sprinkles(5, 7, 780, 820, 240, 330),
            sprinkles(6, 7, 780, 820, 440, 530),
            arch(384, 870, 84, 104, PAPER),
            arch(384, 870, 64, 94, "#FF6F9F"),
            (arch(x, 690, 26, 44, "#D98A6B") for x in (320, 384, 448)),
        ),
        (
            stroke(road, PAPER, 74, stroke_linecap="butt"),
            stroke(road, "#8FDCF0", 58, stroke_dasharray="30 30", stroke_linecap="butt"),
            sprinkles(2, 26, 890, 1130, 500, W),
            sprinkles(3, 10, 890, 1130, 0, 210),
        ),
        (
            lollipop(110, 1060, 330, "#FF6F91", turn=-5),
            lollipop(680, 1010, 260, "#9F8BF0", GLOW, turn=6),
            candy_cane(560, 1090, 200, turn=4),
        ),
        (
            gumdrop(x, y, size, colour)
            for x, y, size, colour in (
                (180, 1100, 80, "#6FDCA8"),
                (80, 1125, 66, GOLD),
                (660, 1110, 90, "#6FC0F5"),
                (470, 950, 46, ORANGE),
            )
        ),
    )


@figure
def dragon(hide="#55C9A0", wing=GOLD):
    return (
        (
            path("M2,-8L14,-52L34,-34L20,-30L22,-16Z", shade(wing), 1),
            stroke("M-10,4Q-40,22 -58,0", hide, 8),
            polygon([(-66, 2), (-64, -13), (-51, -4)], POPPY, 1),
        ),
        (
            stroke("M-8,12l-6,12M12,12l-2,12", shade(hide), 6),
            ellipse(0, 2, 25, 14, hide),
            stroke("M16,0Q32,-2 34,-20", hide, 12),
            stroke("M-12,12Q24,20 36,-6", CREAM, 4),
        ),
        (
            stroke("M34,-30l-7,-10M40,-31l-2,-11", CREAM, 3),
            ellipse(39, -23, 12, 10, hide),
            box(50, -20, 20, 12, hide, 6),
            eye(41, -25, 2.2),
        ),
        (
            path("M6,-4L-6,-56L-44,-40Q-28,-36 -30,-24Q-16,-24 -14,-8Z", wing, 1),
            stroke("M6,-4L-6,-56L-44,-40M-6,-56L-29,-25", hide, 2.4),
            symbols.flame(0, 0, 24).rotated(95).at(76, -18),
        ),
    )


def battlements(left, right, top, foot, wall):
    return rect(left, top, right - left, foot - top, wall), (
        rect(x, top - 14, 16, 16, wall, 2) for x in range(left, right - 8, 27)
    )


@scene
def castle():
    wall, roof = "#FFF3E6", "#6F8FF0"
    keep = group(
        (
            turret(300, 700, 54, 250, wall, "#F57FA5"),
            turret(478, 700, 50, 290, wall, "#F57FA5"),
            turret(388, 700, 78, 340, wall, roof),
        ),
        (battlements(290, 495, 560, 720, "#F7E3DD"), (arch(x, 630, 22, 44, roof) for x in (335, 390, 445))),
        (
            battlements(220, 560, 680, 790, wall),
            turret(210, 795, 72, 190, wall, roof),
            turret(566, 795, 72, 190, wall, roof),
        ),
        (box(x, y, 22, 10, "#EBD5D5", 3) for x, y, _, _ in spots(1, 12, 700, 780, 265, 515)),
        (
            arch(388, 790, 96, 104, "#E3C9D0"),
            arch(388, 790, 74, 92, WOOD),
            stroke("M388,700V790M368,706V790M408,706V790", shade(WOOD), 2.5),
        ),
        (path(f"M{x - 14},692h28v56l-14,-12l-14,12Z", POPPY) for x in (298, 478)),
    )
    return (
        sky("#9FB4F7", "#DCCBF7", "#FFE3D0", horizon=780),
        (
            sun(388, 480, 190, "#FFC4C4", 2),
            cloud(650, 330, 210, PAPER, "#EADCF7"),
            cloud(90, 520, 190, PAPER, "#EADCF7"),
            dragon(190, 210, 190, turn=-8),
        ),
        (
            mountain(70, 590, 480, 280, "#BDB4EE"),
            mountain(710, 540, 500, 330, "#BDB4EE"),
            pinewood(3, 34, 820, 870, 84, "#8FC2C4"),
        ),
        (
            hill((900, 800, 775, 800, 900), "#97DB8F", "#74CB85"),
            keep,
            bush(150, 822, 90, berries=ROSE),
            bush(630, 824, 96, berries=ROSE),
        ),
        path("M352,790H424Q440,850 500,880Q540,920 440,960H300Q440,915 410,885Q350,850 352,790", "#FFE9C4"),
        (
            hill((965, 950, 955, 965), "#9FDFF5", "#6FBDF0"),
            ripples(2, 12, 975, 1090),
            duck(560, 1030, 62, PAPER, flip=True),
            duck(625, 1040, 34, "#E3E6F7", flip=True),
        ),
        (
            path("M310,945H435L400,1136H200Z", "#E9BC8A"),
            (
                line(310 - 110 * k, 945 + 191 * k, 435 - 35 * k, 945 + 191 * k, "#D19F72", 3)
                for k in (0.1, 0.22, 0.37, 0.54, 0.74)
            ),
        ),
        (
            fence(200, 310, 1136, 40, CREAM, 191),
            fence(400, 435, 1136, 40, CREAM, 191),
            poplar(80, 950, 180, "#4FB88F"),
            poplar(700, 950, 170, "#4FB88F"),
        ),
        (bush(60, 1140, 250, "#4FB88F", "#FF8FB8"), bush(700, 1145, 240, "#4FB88F", "#FF8FB8")),
    )


SPECTRUM = ("#FF6F76", "#FFA04F", "#FFE066", "#7FDE8A", "#5FC4F5", "#A58BF2")


@figure
def unicorn():
    locks = lambda outline, step: (
        stroke(outline, colour, 6).at(step[0] * i, step[1] * i)
        for i, colour in enumerate(("#FF8FB8", GLOW, "#8FD8FA", LILAC))
    )
    return (
        (locks("M-32,-52Q-54,-62 -52,-38Q-52,-26 -62,-24", (2.4, 3)), locks("M24,-88Q6,-88 4,-72", (-2.2, 6))),
        (stroke("M-18,-34L-14,-2M16,-38L34,-32L32,-18", "#F3EEFF", 7.5), stroke("M-27,-38L-30,-2M9,-36V-2", PAPER, 8)),
        (box(x, y, 8.6, 6, GOLD, 2) for x, y in ((-30, -1), (-14, -1), (9, -1), (32, -17))),
        (
            polygon([(28, -87), (43, -111), (35, -83)], GOLD, 0.6),
            rect(-36, -59, 60, 31, PAPER, 15),
            path("M0,-54L14,-84Q24,-93 34,-85L48,-72Q50,-60 38,-62L28,-65L24,-42Z"),
        ),
        (
            leaf(20, -84, 14, PAPER, 34, turn=-12),
            stroke("M24,-89q8,-2 9,5", "#FF8FB8", 5),
            stroke("M28,-77q3,3 6,0", DEEP, 1.2),
            circle(31, -70, 3, "#FFC9DA"),
            burst(-20, -45, 5.5, 2.6, 5, LILAC, 0.6),
        ),
    )


@scene
def rainbow():
    def island(x, y, width):
        earth = patterned(
            path("M-50,0L-38,22L-22,27L-4,50L14,31L32,25L50,0Z", "#DDA58F"), path("M8,0L-4,50H60V0Z", "#BE8A94")
        )
        return (
            group(
                earth, box(0, 0, 106, 10, "#8FDC7F", 5), (circle(k, 3, 6, "#8FDC7F") for k in (-40, -22, -12, 12, 34))
            )
            .scaled(width / 100)
            .at(x, y)
        )

    smile = group(eye(20, -6, 4.5), circle(34, 10, 8, "#FFA88F")).paired(), stroke("M-12,10q12,14 24,0", DEEP, 3)
    return (
        sky("#7FCBFA", "#BFDFFD", "#F7CFF0"),
        (twinkle(x, y, 16 + i % 3 * 9) for x, y, _, i in spots(4, 12, 60, 480)),
        group(around(12, line(0, -78, 0, -100, GLOW, 11)), circle(0, 0, 62, "#FFE066"), smile).at(170, 190),
        (
            cloud(610, 210, 170),
            circle(384, 640, 200, linear("#9FCDFA", "#A5C9F7", alpha("#B5C9F7", 0.5), alpha("#DFD8F7", 0))),
        ),
        (
            stroke(f"M{384 - r},760V640a{r},{r} 0 0 1 {2 * r},0V760", colour, 29)
            for colour, r in zip(SPECTRUM, range(330, 0, -28))
        ),
        (cloud(120, 800, 330, PAPER, "#E9E0FA"), cloud(650, 800, 330, PAPER, "#E9E0FA", flip=True)),
        (
            island(384, 850, 380),
            unicorn(385, 836, 260),
            (flower(x, 838, 52, colour) for x, colour in ((222, ROSE), (500, GLOW), (545, LILAC))),
        ),
        (island(110, 950, 110), tree(110, 946, 84, "#FFAAC9"), island(660, 970, 90), toadstool(660, 966, 46)),
        (billows((1060, 1110, 1110, 1070), 56, "#F3E3FB", 2), billows((1110, 1150, 1150, 1120), 50, PAPER, 5)),
        (songbird(470, 310, 56, "#FF8FB8"), butterfly(310, 580, 46, GOLD, turn=-20)),
    )
