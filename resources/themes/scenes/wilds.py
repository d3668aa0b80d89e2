"""Forests and fire mountains, far from any house."""

from ..parts import *


@figure
def split_leaf(colour):
    """A broad jungle leaf on its stalk."""
    half = "M0,-18Q30,-4 42,-30L14,-34L45,-40Q47,-50 43,-58L13,-50L39,-67Q34,-78 26,-84L9,-68L19,-89Q10,-96 0,-102Z"
    return (
        path(half, colour, 1.5).mirrored(),
        path(half, shade(colour), 1.5),
        line(0, 20, 0, -90, lighter(colour, 0.3), 1.8),
    )


def liana(start, control, end, colour, count=9):
    return bow_line(start, control, end, colour, 6), (
        leaf(x, y, 40, colour, 34, turn=(125, 235)[i % 2] if end[1] - start[1] > 100 else (40, 150)[i % 2])
        for x, y, i in along(start, control, end, count)
    )


@figure
def toucan(coat="#5C5AA8"):
    body = path("M-22,-8C-34,-40 -22,-96 6,-96C30,-96 30,-66 24,-42Q16,-6 -22,-8", coat)
    beak = path("M18,-92C46,-100 72,-88 76,-66Q46,-74 20,-70Z", GOLD)
    return (
        (path("M-20,-20L-34,32L-16,34L-4,-12Z", shade(coat), 2), ellipse(-8, -10, 9, 7, POPPY)),
        patterned(body, ellipse(18, -68, 19, 25, "#FFF3B8")),
        patterned(
            beak,
            path("M18,-79Q50,-84 78,-66V-60H18Z", ORANGE),
            circle(78, -72, 14, POPPY),
            rect(17, -100, 5, 40, "#8FD86F"),
        ),
        (
            path("M-14,-62C10,-56 6,-24 -26,-12Q-30,-44 -14,-62", lighter(coat, 0.16)),
            circle(9, -81, 6, "#6FD0F5"),
            eye(9, -81, 3),
            stroke("M0,-12V2M9,-16V2", ORANGE, 4),
        ),
    )


@figure
def monkey(fur="#B9784F", skin="#FFDDB4"):
    """It hangs by one hand from the origin."""
    face = (
        group(circle(14, 0, 5.5, fur), circle(14, 0, 3, skin)).paired(),
        circle(0, 0, 14, fur),
        circle(4.6, -1, 6, skin).paired(),
        ellipse(0, 5, 9, 6.5, skin),
    )
    return (
        stroke("M0,0Q-8,24 2,50M16,52Q28,64 40,60M6,74Q-8,80 -4,94M14,74Q26,82 20,96", fur, 5.5),
        stroke("M4,72Q-24,76 -24,58q2,-9 9,-6q4,4 -1,7", fur, 3),
        (
            ellipse(10, 62, 11, 16, fur),
            ellipse(11, 64, 6.5, 10, skin),
            (circle(x, y, 3.8, skin) for x, y in ((0, 0), (-4, 95), (20, 97), (40, 60))),
        ),
        group(face, eye(4.5, -1, 1.6).paired(), stroke("M-4,6q4,4 8,0", DEEP, 0.9)).rotated(10).at(16, 36),
        stroke("M42,50Q46,62 36,68", GOLD, 4),
    )


@figure
def tiger_face(fur="#FF9A3C"):
    half = group(
        (circle(33, -34, 14, fur), circle(33, -34, 7, CREAM)),
        patterned(
            path("M0,-40Q50,-42 52,8Q48,42 0,44Z", fur),
            ellipse(16, 34, 38, 20, CREAM),
            path("M54,-8L32,-2L54,2ZM54,8L36,13L54,17ZM0,-42H14L0,-35ZM0,-32H18L0,-25ZM0,-22H10L0,-17Z", "#9A5558"),
        ),
        (eye(19, -2, 4.6), stroke("M0,20q4,10 13,4", DEEP, 1.8)),
    )
    seam = rect(-3, -39.5, 6, 55, fur), rect(-3, 17, 6, 26.5, CREAM)
    return seam, half.paired(), polygon([(-6, 13), (6, 13), (0, 19)], "#E8657F", 2)


@figure
def tiger(fur="#FF9A3C", stripe="#9A5558"):
    flank = (polygon([(30, y - 3), (15, y + 1), (30, y + 3)], stripe) for y in (-40, -30, -20))
    body = patterned(
        path("M-22,0Q-32,0 -29,-16Q-27,-46 -14,-60H14Q27,-46 29,-16Q32,0 22,0Z", fur),
        ellipse(0, -34, 11, 20, CREAM),
        group(flank).paired(),
    )
    paws = group(
        line(13, -34, 11, -6, darker(fur, 0.08), 13), ellipse(11, -5, 9, 6, CREAM), line(13, -22, 18, -22, stripe, 2)
    ).paired()
    tail = "M20,-10Q50,-14 44,-44q-2,-10 6,-16"
    return (
        stroke(tail, fur, 7),
        stroke(tail, stripe, 7, stroke_dasharray="4 7", stroke_linecap="butt"),
        body,
        paws,
        tiger_face(0, -68, 58, turn=-6),
    )


@scene
def jungle():
    trunk = lambda x, wide, colour: path(
        f"M{x - wide},0Q{x},600 {x - wide * 1.8},{H}H{x + wide * 2.4}Q{x + wide},600 {x + wide},0Z", colour
    )
    front = (
        (-10, 1010, 300, 48, "#2FA878"),
        (790, 990, 300, -50, "#2FA878"),
        (130, 1190, 260, 14, "#6FD06C"),
        (670, 1200, 250, -16, "#6FD06C"),
        (315, 1235, 190, -14, "#2FA878"),
        (480, 1235, 190, 18, "#3FB57F"),
    )
    return (
        sky("#D9F7B0", "#8FE3B8", "#55C9B0"),
        (sun(400, 330, 90, "#FBFFD8"), (trunk(x, 20, "#86D9AE") for x in (130, 300, 520, 660))),
        (
            (palm(x, 900, size, *["#74D2A8"] * 3, flip=x > 384) for x, size in ((200, 230), (580, 290))),
            billows((830, 870, 860, 820), 60, "#52C29B"),
        ),
        (
            trunk(20, 46, "#A98268"),
            bow_line((40, 640), (250, 560), (520, 600), "#A98268", 26),
            (leaf(500, 598, 80, "#4DBB6B", 30, turn=turn) for turn in (50, 95, 140)),
        ),
        (
            liana((-10, 120), (380, 330), (780, 170), "#45B070", 15),
            liana((230, -10), (250, 60), (215, 130), "#5CC46C", 3),
            liana((720, 190), (750, 400), (700, 600), "#45B070", 8),
        ),
        (monkey(560, 228, 260), toucan(230, 584, 270)),
        (
            fern(x, y, size, colour, turn=turn)
            for x, y, size, turn, colour in (
                (-20, -20, 300, 110, "#3FAF74"),
                (40, -40, 250, 150, "#6FCB6F"),
                (250, 1060, 300, -30, "#7FD478"),
                (560, 1080, 320, 14, "#7FD478"),
            )
        ),
        (
            tiger(392, 1070, 310),
            (split_leaf(x, y, size, colour, turn=turn) for x, y, size, turn, colour in front),
        ),
        (
            bloom(x, y, size, colour, GLOW)
            for x, y, size, colour in (
                (130, 900, 90, "#FF6F91"),
                (640, 1030, 100, "#FF6F91"),
                (250, 1075, 64, ORANGE),
                (70, 600, 50, "#FFB0D0"),
            )
        ),
        butterfly(600, 720, 64, "#4F9FFF", turn=-20),
    )


def cascade(left, right, top, bottom):
    streaks = (
        line(x, y, x, y + 50 + i % 3 * 34, PAPER, 5, opacity=0.7)
        for x, y, _, i in spots(top, (right - left) // 9, top, bottom - 90, left + 10, right - 10)
    )
    ribbons = (rect(x, top, 16, bottom - top, "#7FD5F2", opacity=0.5) for x in range(left + 20, right - 16, 44))
    foam = (
        circle(x, bottom - x * 7 % 14, 20 + x * 5 % 16, pick((PAPER, "#E3F8FF"), x // 26))
        for x in range(left - 12, right + 26, 26)
    )
    return rect(left, top, right - left, bottom - top, linear("#8FE0F5", "#DFF8FF"), 14), ribbons, streaks, foam


@scene
def waterfall():
    def cliff(outline, colour, seed):
        ledges = (
            box(x, y, 70 + i % 3 * 26, 16, (shade(colour), lighter(colour, 0.2))[i % 2], 8)
            for x, y, _, i in spots(seed, 46, 300, 940)
        )
        return patterned(path(outline, colour), ledges)

    bow_colours = ("#FF8A8A", GLOW, "#8FEBB0", "#8FB8FF")
    return (
        sky("#8FD8F5", "#EAFBEF", horizon=340),
        (cloud(420, 170, 200), flock(300, 70, 30, count=3), pinewood(1, 26, 290, 320, 100, "#8FD2B8")),
        (cliff("M0,300H768V900H0Z", "#B3B8DE", 1), cascade(290, 480, 290, 590)),
        (
            cliff("M180,610H600V900H180Z", "#A3A5D6", 2),
            box(384, 606, 380, 26, "#8FE0F5", 13),
            water(880, "#8FEBE6", "#3FBAD8"),
            cascade(240, 530, 604, 890),
        ),
        cliff("M0,250H250L272,400L240,560L200,600L215,760L170,920H0Z", "#9A94CF", 3),
        cliff("M768,280H510L496,420L540,570L575,610L560,780L610,920H768Z", "#8E8AC9", 4),
        (
            box(x, y, wide, 40, "#6FCB78", 20)
            for x, y, wide in ((110, 252, 310), (650, 282, 310), (90, 600, 260), (690, 640, 270))
        ),
        (
            tree(90, 240, 170),
            pine(200, 240, 130),
            pine(560, 270, 96),
            bush(680, 270, 130),
            deer(130, 584, 130),
            bush(680, 625, 130, berries=ROSE),
        ),
        (
            liana((x, y), (x + 10, y + 60), (x - 4, y + tall), "#6FCB78", tall // 34)
            for x, y, tall in ((60, 260, 170), (220, 260, 110), (600, 290, 190), (700, 650, 140))
        ),
        group(
            arc(384, 900, 250 - 12 * i, -62, 62, colour, 12, stroke_linecap="butt")
            for i, colour in enumerate(bow_colours)
        ).faded(0.5),
        (
            ripples(3, 18, 930, 1120, opacity=0.6),
            fish(470, 975, 70, "#FF8F7A", turn=-40),
            ellipse(440, 1018, 44, 8, "none", stroke=PAPER, stroke_width=3),
        ),
        (rock(110, 960, 170), rock(670, 950, 150), rock(220, 1090, 130), songbird(220, 1020, 66, "#3F9FF0", ORANGE)),
        (
            fern(30, 1150, 280, "#3FAF74"),
            fern(740, 1150, 260, "#3FAF74", flip=True),
            fan(640, 1160, 140, "#6FCB78"),
            reeds(110, 1160, 160),
        ),
    )


@figure
def snail():
    return (
        (
            stroke("M-44,-5H26Q38,-6 38,-36", "#FFE2BE", 13),
            stroke("M35,-40l-5,-18M42,-40l7,-17", "#FFE2BE", 3),
            eye(30, -59, 3.5),
            eye(49, -58, 3.5),
        ),
        (orb(-6, -36, 29, "#FF9F5F"), stroke("M-6,-36a5,5 0 0 1 8,5a11,11 0 0 1 -20,-6a17,17 0 0 1 33,-2", CREAM, 3)),
    )


@figure
def bellcap(colour):
    return (
        halo(0, -80, 60, alpha(colour, 0.9)),
        stroke("M0,0Q8,-40 0,-74", CREAM, 5),
        path("M-22,-70C-20,-108 20,-108 22,-70Q0,-62 -22,-70", lit(colour, 0.68)),
        circle(-7, -86, 3, CREAM),
        circle(6, -78, 2.2, CREAM),
    )


@scene
def mushrooms():
    giant = (
        lambda x, size, colour: group(
            path("M-4,-60L-7,0H7L4,-60Z", lighter(colour, 0.3)),
            path("M-34,-62C-30,-100 30,-100 34,-62Z", colour, 2),
            ellipse(0, -60, 33, 5, lighter(colour, 0.3)),
            (
                circle(a, b, r, lighter(colour, 0.45))
                for a, b, r in ((-18, -74, 4), (-3, -84, 3.4), (8, -72, 3), (21, -76, 3.6))
            ),
        )
        .scaled(size / 100)
        .at(x, 900)
    )
    home = (
        arch(372, 968, 84, 136, shade(WOOD)),
        arch(372, 968, 68, 126, "#4FB8B0"),
        circle(392, 915, 5, GOLD),
        circle(372, 880, 14, GLOW),
        halo(384, 750, 70, GLOW),
        window(384, 750, 46, GLOW, WOOD),
    )
    return (
        sky("#A9A0F2", "#8FCDE8", "#B5F0D8", horizon=900),
        (stars(5, 26, 300), crescent(440, 150, 84)),
        (giant(170, 760, "#C49BEE"), giant(650, 680, "#9F9BF0"), giant(690, 300, "#7FB0E8"), giant(70, 280, "#7FB0E8")),
        (billows((880, 900, 890, 870), 44, "#74C9C0"), hill((950, 925, 930, 950), "#74D09B", "#55BD94")),
        (smoke(520, 370, 17), rect(496, 390, 38, 110, lit("#D9A98A")), box(515, 390, 52, 16, "#B9846F", 5)),
        (shadow(390, 975, 330), toadstool(384, 975, 590, "#FF6257"), home),
        (
            line(160, 680, 160, 730, CREAM, 2),
            halo(160, 748, 64, GLOW),
            box(160, 748, 24, 32, GLOW, 8),
            box(160, 731, 28, 7, WOOD, 3),
        ),
        (ellipse(x, y, r, r / 3.2, "#E9F3E0") for x, y, r in ((366, 1000, 40), (340, 1042, 46), (372, 1094, 54))),
        (
            toadstool(620, 1020, 190, "#FFA53C", turn=7),
            snail(622, 840, 70, flip=True),
            bellcap(120, 1010, 190, "#C79BFF", turn=-8),
            bellcap(190, 1020, 120, "#8FF0FF", turn=8),
        ),
        (
            fern(20, 1150, 260, "#35A58A"),
            fern(760, 1150, 230, "#35A58A", flip=True),
            toadstool(200, 1120, 74, "#FF8FB8"),
            frog(530, 1090, 84),
            bellcap(640, 1130, 90, "#8FF0FF"),
        ),
        (grass(3, 10, 1060, 1140, "#3FAF8A"), fireflies(2, 26, 80, 1050)),
    )


@scene
def volcano():
    cone = path("M-40,900Q230,740 320,470Q384,490 448,470Q540,740 810,900Z", "#A873B0")
    lava = (
        "M310,460H460L478,560Q466,590 452,556Q440,530 436,590L444,690Q430,724 416,690L404,570"
        "Q392,540 382,580L366,780Q348,812 338,776L346,580Q340,540 322,590L296,650Q272,660 280,620Z"
    )
    slopes = path("M420,470Q450,720 580,900H820V470Z", "#5A3F9F", opacity=0.22), stroke(
        "M270,700L190,840M500,720L560,830M400,780L410,880", "#915FA5", 9
    )
    plume = (
        (384, 400, 62),
        (320, 330, 74),
        (440, 310, 84),
        (240, 240, 78),
        (370, 210, 100),
        (500, 210, 66),
        (130, 200, 60),
    )
    bombs = ((170, 400, 15), (600, 380, 18), (240, 480, 9), (545, 480, 10), (660, 520, 8))
    return (
        sky("#F08FB4", "#FFA583", "#FFDF8F", horizon=860),
        (
            rays(384, 470, 16, GLOW, 0.14),
            (circle(x + 6, y + 12, r, "#E8A0B8") for x, y, r in plume),
            (circle(x, y, r - 4, "#FFDCD5") for x, y, r in plume),
            (arc(x, y, r * 0.7, -70, -10, "#FFF3EA", 8) for x, y, r in plume[1:]),
            halo(384, 440, 230, GLOW),
        ),
        (
            (
                bow_line((384, 470), ((384 + x) / 2, y - 170), (x, y), alpha(GLOW, 0.7), r / 3),
                halo(x, y, r * 3, GLOW),
                ball(x, y, r, "#FF6B3D"),
            )
            for x, y, r in bombs
        ),
        path("M335,480L300,380L350,420L356,330L386,400L420,320L422,416L472,372L435,480Z", "#FF7A3C", 7),
        path("M360,480L346,424L376,446L388,404L402,446L426,420L412,480Z", GLOW, 5),
        (mountain(60, 690, 420, 210, "#D98FB0", cap=0), mountain(720, 660, 420, 240, "#D98FB0", cap=0)),
        patterned(cone, slopes, path(lava, linear(GOLD, "#FF7A3C", "#FF5A4A"))),
        (water(895, "#FFC99B", "#5FC9D0", "#3FAFD0"), glitter(384, 930, 1120, 170, GLOW), ripples(2, 14, 930, 1120)),
        (
            clipped(rect(0, 800, W, 104), billows((885, 875, 890, 880), 24, "#5FB58F")),
            box(384, 906, 800, 14, "#FFE6B0"),
            (palm(x, 900, 84, "#4FAF85") for x in (150, 210, 560, 610)),
        ),
        (
            sailboat(500, 1010, 84),
            hill((1030, 1075, 1170, 1170, 1110, 1070), "#8F6BB0"),
            palm(50, 1080, 330, "#35A585", "#B9787F"),
            fan(700, 1130, 170, "#35A585"),
            bloom(640, 1100, 60, "#FF6F91"),
            flock(620, 640, 30, CREAM, 3),
        ),
    )


@figure
def longneck(hide="#6FB8F0"):
    body = path(
        "M-78,-30Q-52,-24 -36,-40Q-14,-58 10,-48Q24,-48 24,-84Q24,-102 40,-100"
        "Q56,-98 56,-89Q54,-82 39,-83Q44,-16 0,-16Q-56,-8 -78,-30",
        hide,
    )
    marks = (
        circle(x, y, r, shade(hide))
        for x, y, r in (
            (-24, -41, 4),
            (-11, -45, 5),
            (2, -42, 3.4),
            (-15, -35, 2.4),
            (28, -68, 2.2),
            (25, -58, 2.8),
            (-38, -32, 2.4),
        )
    )
    return (
        (shadow(-6, 0, 110), (rect(x, -26, 11, 26, shade(hide), 4) for x in (-18, 18))),
        patterned(body, stroke("M41,-82Q44,-14 0,-14Q-40,-10 -60,-18", "#DFF4FF", 9), marks),
        ((rect(x, -30, 12, 30, hide, 4), (circle(x + k, -1.5, 1.5, CREAM) for k in (3, 6.5, 10))) for x in (-32, 4)),
        (eye(40, -93, 1.7), stroke("M45,-87q5,1 9,-1", DEEP, 0.7), circle(37, -88, 2.2, ROSE)),
    )


@figure
def stegosaur(hide="#FFA04F", plate=POPPY):
    back = (-62, -24), (-6, -104), (42, -30)
    return (
        (
            shadow(0, 0, 130),
            (leaf(x, y + 8, 36 - abs(i - 3) * 4, plate, 46, turn=(i - 3) * 20) for x, y, i in along(*back, 7)),
        ),
        (rect(x, -24, 13, 24, shade(hide), 4) for x in (-18, 22)),
        path("M-88,-30Q-62,-22 -48,-42Q-6,-86 36,-42Q46,-38 56,-42Q76,-42 76,-28Q70,-18 44,-20Q-50,2 -88,-30", hide),
        (
            (rect(x, -26, 14, 26, hide, 4) for x in (-34, 6)),
            (circle(x, y, 3.5, CREAM) for x, y in ((-22, -42), (-6, -48), (10, -42))),
            eye(61, -34, 2.4),
        ),
    )


@figure
def pterosaur(hide="#C98BE8"):
    wing = path("M0,-4L30,-30L72,-12Q40,-12 30,2Q14,-2 0,14Z", hide, 1)
    return (
        wing.paired(),
        ellipse(0, 6, 7, 16, shade(hide)),
        path("M-16,-26L4,-21L32,-10L2,-8Z", shade(hide), 2),
        eye(4, -16, 1.8),
    )


@figure
def hatchling(hide="#8FD86F"):
    shell = path("M-34,-40l12,10l11,-12l11,12l11,-12l11,12l12,-10C40,14 -40,14 -34,-40", lit(CREAM, 0.75))
    return (
        line(-2, -30, -2, -64, hide, 24),
        ellipse(8, -72, 25, 18, hide),
        eye(8, -77, 3.4),
        stroke("M14,-66q8,3 15,-2", DEEP, 1.6),
        shell,
        path("M-22,-82l8,4l5,-9l8,4l6,-9C-2,-112 -26,-102 -22,-82", CREAM),
        circle(-14, -14, 5, "#BFE8A0"),
        circle(10, -18, 4, "#BFE8A0"),
    )


@scene
def dinosaurs():
    return (
        sky("#9FE3D5", "#EAF7C0", "#FFE3A8", horizon=700),
        (
            sun(150, 250, 60, "#FFFCE0"),
            cloud(640, 240, 170),
            pterosaur(300, 170, 120, turn=-10),
            pterosaur(130, 400, 64, ROSE, turn=8),
        ),
        (
            smoke(215, 470, 22, drift=1.3),
            patterned(
                path("M10,720L185,490H245L440,720Z", lit("#D5AFC4", 0.56)),
                path("M150,480H280L262,530L240,515L215,560L196,518L165,535Z", "#FF9570"),
            ),
        ),
        (
            crags((680, 700, 720, 640, 580, 650), "#B5CFB8"),
            hill((740, 720, 745, 720), "#A5D98F"),
            (palm(x, 745, 120, "#74C494", "#A5B88F") for x in (40, 320)),
        ),
        (
            longneck(150, 742, 96, "#B5A5EE"),
            hill((850, 835, 810, 800, 810), "#97D56A", "#7FC964"),
        ),
        (palm(760, 900, 280, "#45B574", flip=True), longneck(400, 950, 520)),
        hill((990, 975, 995, 985), "#68BF68", "#55B56A"),
        (
            stegosaur(220, 1085, 160),
            ellipse(565, 1075, 92, 20, "#D9A866"),
            ellipse(615, 1040, 26, 35, lit("#FFE9F0", 0.7)),
            hatchling(545, 1078, 124, flip=True),
        ),
        (fern(10, 1150, 240, "#2FA074"), fern(770, 1160, 230, "#2FA074", flip=True), fan(410, 1150, 90, "#3FAF74")),
    )
