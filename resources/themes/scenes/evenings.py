"""Towns, fairs and camps as the lamps come on."""

from ..parts import *


def fairy_lights(start, control, end, count, colours=(GLOW,)):
    bulbs = (
        (halo(x, y + 7, 22, pick(colours, i)), circle(x, y + 7, 6, pick(colours, i)))
        for x, y, i in along(start, control, end, count)
    )
    return bow_line(start, control, end, alpha(CREAM, 0.7), 2), bulbs


@figure
def tent(colour=ORANGE):
    return (
        stroke("M-20,-96L-96,2M58,-88L124,0", CREAM, 0.8),
        polygon([(-20, -96), (58, -88), (108, -4), (36, 0)], shade(colour), 2),
        polygon([(-78, 0), (-20, -96), (36, 0)], colour, 2),
        path("M-20,-82Q-26,-30 -52,1H10Q-14,-30 -20,-82", GLOW),
        path("M-20,-82Q-26,-30 -52,1L-58,-20ZM-20,-82Q-14,-30 10,1L17,-20Z", lighter(colour, 0.4)),
        pennant(-20, -96, 20, POPPY),
    )


@figure
def campfire():
    flame = "M0,-8C-44,-12 -32,-52 -18,-66Q-16,-52 -8,-50Q-14,-78 6,-100Q8,-76 24,-60C40,-40 36,-10 0,-8"
    return (
        halo(0, -30, 190, GLOW),
        (line(-36, 0, 34, -14, shade(WOOD), 12), line(36, 0, -34, -14, WOOD, 12)),
        (path(flame, "#FF7A45"), path(flame, GOLD).scaled(0.66).at(0, -4), path(flame, CREAM).scaled(0.32).at(0, -8)),
        (ellipse(x, 8 - abs(x) / 8, 12, 8, "#B9B2DD") for x in (-46, 46, -24, 24, 0)),
        (circle(x, y, 2.2, GLOW) for x, y in ((-18, -102), (20, -116), (2, -136))),
    )


@scene
def campsite():
    peaks = mountain(190, 430, 660, 290, "#8F8FE3", "#E9E3FF"), mountain(590, 480, 600, 240, "#9C95E8", "#E9E3FF")
    return (
        sky("#6C86E6", "#9B9AF0", "#FFC6C2", horizon=700),
        (
            stars(9, 70, 460),
            crescent(220, 210, 130),
            line(470, 250, 590, 190, linear(CREAM, alpha(CREAM, 0), angle=90), 4),
            twinkle(470, 250, 30),
        ),
        (peaks, pinewood(2, 50, 700, 722, 62, "#6B83D2"), water(720, "#E9BFE0", "#7FA3EA")),
        (reflected(720, peaks, 0.35), ripples(1, 14, 735, 840), duck(480, 800, 30, CREAM), duck(446, 806, 18, CREAM)),
        hill((830, 860, 865, 850, 820), "#5DB5A5", "#4FA596"),
        (
            pine(175, 870, 190, "#6FB5BD"),
            pine(610, 866, 160, "#6FB5BD"),
            pine(60, 930, 440, "#3F93A0"),
            pine(715, 940, 480, "#3F93A0"),
        ),
        fairy_lights((95, 640), (384, 790), (690, 620), 13, (GLOW, "#FFC2D4", "#C2F7FF")),
        (ellipse(420, 1020, 310, 74, "#9CCF8F", opacity=0.6), shadow(290, 985, 400), tent(260, 985, 200)),
        (box(630, 1030, 130, 34, WOOD, 17), circle(582, 1030, 14, "#F0C490"), fox(645, 1016, 108)),
        (campfire(480, 1050, 115), line(606, 975, 520, 955, CREAM, 3), box(516, 954, 20, 15, PAPER, 5)),
        (
            hill((1080, 1120, 1135, 1125, 1090), "#3F93A0"),
            toadstool(110, 1100, 46),
            fan(40, 1130, 110, "#358A98"),
            fireflies(3, 10, 820, 1100),
        ),
    )


def tower_block(x, foot, width, height, wall, style, glass=GLOW):
    top = foot - height
    crown = (
        (
            rect(x + width * 0.2, top - 22, width * 0.6, 24, wall),
            line(x + width / 2, top, x + width / 2, top - 66, wall, 4),
        ),
        polygon([(x, top + 1), (x + width, top - width * 0.5), (x + width, top + 1)], wall),
        wedge(x + width / 2, top + 1, width * 0.42, -90, 90, wall),
        None,
    )
    columns = max(2, width // 22)
    panes = (
        box(
            x + width * (column + 0.7) / (columns + 0.4),
            y,
            9,
            13,
            glass,
            2,
            opacity=1 if (column * 7 + y * 3 + x) % 5 < 3 else 0.2,
        )
        for column in range(columns)
        for y in range(top + 24, foot - 10, 27)
    )
    return group(pick(crown, style), rect(x, top, width, height, lit(wall, 0.8)), glass and panes)


def suspension_bridge(y, colour):
    cables = (
        ((-150, y), (40, y - 10), (170, y - 170)),
        ((170, y - 170), (384, y + 110), (598, y - 170)),
        ((598, y - 170), (728, y - 10), (918, y)),
    )
    return group(
        ((line(a, b, a, y, colour, 2), circle(a, b, 3.5, GLOW)) for cable in cables for a, b, _ in along(*cable, 14)),
        (bow_line(*cable, colour, 4) for cable in cables),
        (box(x, y - 8, 30, 13, pick((GOLD, PAPER, "#8FE3FF"), x), 6) for x in (70, 263, 340, 503, 680)),
        ((rect(x - 11, y - 184, 22, 250, lit(colour), 4), box(x, y + 66, 46, 18, "#C9A5DD", 4)) for x in (170, 598)),
        rect(0, y - 2, W, 15, colour),
    )


@scene
def city_dusk():
    far = (tower_block(x, 830, 62, 250 + x * 37 % 170, "#DDA0D2", x // 58, None) for x in range(-20, W, 58))
    blocks = (
        (-10, 90, 290),
        (90, 76, 380),
        (176, 96, 250),
        (452, 84, 400),
        (546, 100, 280),
        (656, 90, 350),
        (270, 60, 190),
    )
    spire = group(
        path("M346,830L376,420H392L422,830H398L384,700L370,830Z", lit("#8D7BE0")),
        (line(384, 400, 384, 220, "#8D7BE0", 6), halo(384, 218, 26, POPPY), circle(384, 218, 6, POPPY)),
        (orb(384, 400, 46, "#9F8BEA"), box(384, 400, 100, 14, GLOW, 7), orb(384, 318, 17, "#9F8BEA")),
    )
    city = group(
        spire,
        (
            tower_block(x, 830, w, h, pick(("#8F7FDD", "#A681DB", "#7C83E0"), i), i)
            for i, (x, w, h) in enumerate(blocks)
        ),
    )
    airship = group(
        polygon([(-40, 0), (-66, -20), (-66, 20)], POPPY, 2),
        box(4, 26, 30, 12, GLOW, 5),
        patterned(ellipse(0, 0, 58, 23, CREAM), box(0, 0, 120, 9, POPPY)),
    )
    return (
        sky("#9A8CF0", "#F59BCB", "#FFB78F", "#FFE59A", horizon=800),
        (
            stars(4, 24, 220),
            sun(270, 520, 120, "#FFF3C0"),
            streak(560, 280, 240, "#FFD9E0"),
            streak(120, 340, 180, "#FFD9E0"),
        ),
        (airship.at(190, 190), far, city),
        (
            water(830, "#FFBBA8", "#C58BE0", "#8582E6"),
            reflected(830, city, 0.28),
            glitter(290, 900, 1110, 150),
            ripples(4, 16, 900, 1130),
        ),
        suspension_bridge(850, "#F2626F"),
        (sailboat(540, 1060, 120, "#6B6FD0", CREAM, ROSE), sailboat(130, 1000, 60, "#6B6FD0", CREAM)),
    )


@figure
def pumpkin(colour="#FF8F3C", carved=False):
    face = group(path("M9,-42L19,-58L29,-42Z", GLOW, 1), path("M0,-25H10v6h8v-7Q28,-28 35,-33Q28,-9 0,-9Z", GLOW, 0.6))
    return (
        (carved and halo(0, -36, 110, GLOW), shadow(0, -1, 116)),
        (stroke("M0,-70Q0,-86 10,-90", "#5FA05A", 9), stroke("M4,-76q20,-16 24,-4q0,8 -7,3", "#7FC06A", 2)),
        (ellipse(-26, -37, 28, 35, darker(colour, 0.08)), ellipse(26, -37, 28, 35, darker(colour, 0.16))),
        (
            ellipse(-14, -37, 22, 37, colour),
            ellipse(14, -37, 22, 37, darker(colour, 0.07)),
            ellipse(0, -37, 15, 38, lighter(colour, 0.14)),
        ),
        carved and (face.paired(), polygon([(-4, -32), (0, -39), (4, -32)], GLOW, 0.6)),
    )


@figure
def scarecrow():
    straw = tuft(40, -56, 14, GOLD, turn=90), tuft(8, -26, 14, GOLD, turn=170)
    return (
        (line(0, 0, 0, -60, WOOD, 3.5), group(straw).paired()),
        (
            path("M-40,-61H40V-51H14L18,-26H-18L-14,-51H-40Z", lit("#4FB0C0", 0.6), 1),
            box(-7, -36, 8, 8, GOLD, 1),
            line(-14, -44, 14, -44, CREAM, 1.5),
        ),
        (circle(0, -72, 12, "#FFE2B0"), eye(-4.5, -73, 1.6), eye(4.5, -73, 1.6), stroke("M-6,-68q6,5 12,0", DEEP, 0.9)),
        (
            path("M-11,-80L-3,-102L12,-98L5,-95L11,-80Z", "#7A62C0", 1),
            ellipse(0, -80, 21, 3.6, "#7A62C0"),
            box(0, -85, 19, 3, ORANGE),
        ),
    )


@figure
def bat(colour="#7A5FC0"):
    half = path("M0,-8L6,-18L9,-6Q26,-26 52,-14Q40,-8 40,4Q28,-2 22,10Q12,4 0,18Z", colour, 0.6)
    return group(half, circle(4, -3, 1.8, GLOW)).paired()


@figure
def ghost():
    sheet_ = path("M-34,44V-10a34,36 0 0 1 68,0V44q-8,10 -17,0t-17,0t-17,0t-17,0", PAPER, opacity=0.92)
    return (
        sheet_,
        group(ellipse(12, -10, 4, 6, DEEP), circle(21, 2, 5, ROSE), line(32, 8, 46, -2, PAPER, 11)).paired(),
        ellipse(0, 5, 5, 6, DEEP),
    )


@scene
def pumpkin_patch():
    boughs = (
        "M76,560Q110,450 190,425c40,-12 26,-56 4,-40M70,500Q70,330 150,270c36,-26 8,-62 -10,-40"
        "M96,330Q40,280 50,200c6,-36 46,-22 32,0M120,462q-6,-50 30,-80"
    )
    old_tree = path("M0,800Q66,700 66,470H76Q84,700 150,800Z", "#7F62BE"), stroke(boughs, "#7F62BE", 12)
    return (
        sky("#9479E3", "#D58BD8", "#FFB48F", horizon=740),
        (stars(3, 40, 420), moon(430, 400, 190, "#FFF0B8"), streak(640, 440, 200, "#E9B0E3", 0.8)),
        (bat(330, 290, 84, turn=-14), bat(560, 250, 56, turn=12), bat(240, 150, 44)),
        (hill((730, 720, 700, 650, 670), "#B583D6"), cottage(660, 668, 70, "#9673CF", "#7F62BE", GLOW)),
        (hill((770, 760, 780, 770, 760), "#9678CF", "#8577C8"), old_tree, fence(130, 790, 800, 54, "#C9A9E8", 10)),
        (scarecrow(420, 860, 400), songbird(540, 617, 44, "#6B5FB0", "#8D7FD0"), ghost(185, 540, 90, turn=-10)),
        hill((860, 840, 855, 865, 840), "#6FA58F", "#5A9A8A"),
        (
            pumpkin(x, y, size, colour)
            for x, y, size, colour in (
                (110, 890, 74, "#FFB04F"),
                (290, 885, 52, CREAM),
                (660, 890, 86, "#FF8F3C"),
                (540, 880, 46, "#FFB04F"),
            )
        ),
        stroke("M0,960Q120,900 240,950T480,940T768,960", "#8FD07F", 5),
        (leaf(x, 945, 56, "#8FD07F", 44, turn=x * 7 % 120 - 60) for x in range(40, W, 96)),
        (
            pumpkin(330, 1075, 240, carved=True),
            pumpkin(590, 1070, 135, "#FFA53C", True),
            cat(125, 1075, 150, "#6B5AB0"),
        ),
        (grass(2, 12, 1100, 1145, "#478A80"), fireflies(5, 8, 700, 1000)),
    )


@figure
def lantern(colour="#FF5F52", cord=0):
    """Given by its middle, with that much cord above it."""
    ribs = (ellipse(0, 0, wide, 40, "none", stroke=alpha(GOLD, 0.75), stroke_width=1.4) for wide in (14, 34))
    return (
        (halo(0, 0, 105, alpha(GLOW, 0.8)), line(0, -40, 0, -52 - cord, GOLD, 2), line(0, 40, 0, 62, GOLD, 2)),
        (ellipse(0, 0, 50, 40, radial(GLOW, (0.55, lighter(colour, 0.15)), colour, x=0.45, y=0.45, radius=0.6)), ribs),
        (
            box(0, -40, 36, 9, GOLD, 3),
            box(0, 40, 36, 9, GOLD, 3),
            circle(0, 58, 4.5, GOLD),
            path("M-4,62H4L8,96H-8Z", colour, 1),
        ),
    )


@figure
def sky_lantern():
    return (
        halo(0, 10, 120, alpha(GLOW, 0.8)),
        path("M-24,48L-38,-24Q0,-70 38,-24L24,48Z", linear("#FFA85F", GLOW), 4),
        ellipse(0, 48, 24, 7, CREAM),
    )


@scene
def lanterns():
    bridge = group(
        path("M120,900Q384,630 648,900H490A106,100 0 0 0 278,900Z", "#F6DCE0"),
        (
            (line(x, y + 4, x, y - 34, POPPY, 7), circle(x, y - 40, 6, GLOW))
            for x, y, _ in along((120, 900), (384, 630), (648, 900), 11)
        ),
        bow_line((144, 848), (384, 625), (624, 848), POPPY, 6),
    )
    town = pagoda(130, 880, 360, "#F2706A", "#6F6BCB", GLOW), pagoda(660, 880, 290, "#F2706A", "#6F6BCB", GLOW, 2)
    afloat = ((200, 1040, 80), (560, 1000, 60), (420, 1090, 92), (670, 1080, 66), (90, 970, 48))
    string = (-20, 90), (300, 330), (790, 190)
    return (
        sky("#A67FE3", "#E58BC4", "#FFB58F", horizon=860),
        (
            stars(7, 26, 240),
            firework(330, 110, 120, GLOW),
            moon(470, 600, 96),
            (sky_lantern(x, y, 16 + i % 4 * 9) for x, y, _, i in spots(4, 16, 470, 730, 200, W)),
        ),
        (hill((760, 700, 790, 770, 690), "#D08BCB"), billows((850, 880, 880, 850), 34, "#A57FD2"), town),
        (water(890, "#F2A5BE", "#8F7FE0"), reflected(895, (town, bridge), 0.3), glitter(420, 905, 1060, 130, GLOW)),
        (child(366, 770, 104, TEAL), lantern(398, 718, 24), bridge, ripples(3, 14, 920, 1130)),
        (
            (
                halo(x, y - size / 3, size, GLOW),
                fan(x, y, size * 0.6, "#FFD0DE", 5, 34),
                circle(x, y - size / 4, size / 10, CREAM),
            )
            for x, y, size in afloat
        ),
        bow_line(*string, GOLD, 3),
        (
            lantern(x, y + size * 0.82, size, pick(("#FF5F52", "#FF8A3C"), i), 30)
            for (x, y, i), size in zip(along(*string, 5), (100, 135, 165, 120, 92))
        ),
    )


def ferris_wheel(x, y, radius):
    colours = (POPPY, GOLD, TEAL, "#FF8FB8", "#7F8FF0", ORANGE)
    cabin = lambda colour: group(
        line(0, 0, 0, 14, PAPER, 3),
        rect(-21, 20, 42, 22, CREAM),
        path("M-26,24Q0,-2 26,24Z", colour, 1),
        path("M-24,38H24Q24,62 0,62Q-24,62 -24,38", lit(colour, 0.7)),
        line(0, 24, 0, 38, colour, 3),
    )
    return (
        (
            around(12, line(x, y, x, y - radius, PAPER, 4), x, y),
            ring(x, y, radius, PAPER, 9),
            ring(x, y, radius * 0.78, PAPER, 4),
            ring(x, y, radius * 0.36, PAPER, 4),
        ),
        around(36, circle(x, y - radius * 0.78, 5, GLOW), x, y),
        stroke(f"M{x - 130},{y + 440}L{x},{y}L{x + 130},{y + 440}M{x - 90},{y + 305}h180", "#8D7BE0", 15),
        (circle(x, y, 40, POPPY), symbols.star(x, y - 2, 54, GOLD)),
        (cabin(pick(colours, i)).at(*polar(x, y, radius, 30 * i)) for i in range(12)),
    )


@figure
def big_top(colour=POPPY):
    roof = path("M-66,-42Q-22,-56 0,-92Q22,-56 66,-42Z", CREAM)
    return (
        patterned(rect(-58, -44, 116, 44, CREAM), (rect(x, -44, 10.5, 44, colour) for x in range(-58, 58, 21))),
        path("M0,-40Q-4,-14 -20,0H20Q4,-14 0,-40", GOLD),
        (
            pennant(0, -90, 20, GOLD),
            patterned(
                roof, (polygon([(0, -100), (x, -42), (x + 14.7, -42)], colour) for x in (-66, -36.7, -7.3, 22, 51.3))
            ),
        ),
        (wedge(-58.7 + 14.67 * i, -42.2, 7.33, 90, 270, (shade(colour), "#F5E3D5")[i % 2]) for i in range(9)),
    )


@scene
def funfair():
    track = [(-20, 720), (70, 600), (190, 740), (340, 790), (520, 740), (660, 560), (790, 660)]
    trestle = clipped(path(f"M{curve(track)}V900H-20Z"), (line(x, 540, x, 900, "#C79BE3", 4) for x in range(0, W, 26)))
    bunch = ((350, 905, POPPY), (402, 880, GOLD), (440, 920, "#6FC8F5"), (392, 932, "#FF8FB8"))
    return (
        sky("#7FD4DE", "#C6C2F5", "#FFC2D0", "#FFE6B0", horizon=880),
        (firework(130, 170, 170, "#FF7FAF"), firework(640, 250, 130, GLOW), firework(420, 90, 90, PAPER)),
        (billows((800, 830, 820, 790), 54, "#FFF0E0"), trestle, stroke(f"M{curve(track)}", "#A67FE0", 9)),
        (
            box(x, y, 34, 22, GOLD, 7).rotated(turn, x, y)
            for x, y, turn in ((640, 550, -30), (676, 546, 16), (708, 566, 38))
        ),
        ferris_wheel(370, 460, 250),
        (billows((890, 885, 890), 26, "#6FCBA8"), hill((905, 895, 905), "#FFD9A8", "#FFC79B")),
        (shadow(160, 1010, 330), big_top(160, 1010, 240), shadow(610, 990, 260), big_top(610, 990, 185, "#6F8FF0")),
        ((line(x, y, 398, 1003, PAPER, 1.5), ball(x, y, 27, colour)) for x, y, colour in bunch),
        (shadow(368, 1078, 70), child(365, 1078, 110, TEAL)),
        (box(x, y, 11, 5, pick(BRIGHTS, i), 2).rotated(i * 50, x, y) for x, y, _, i in spots(2, 36, 1030, 1130)),
    )


@figure
def umbrella(colour=POPPY):
    """Given by the middle of its rim."""
    hem = "q-12.5,-10 -25,0" * 4
    canopy = path(f"M-50,0A50,44 0 0 1 50,0{hem}", colour)
    panels = (
        ellipse(0, 0, 25, 44, GLOW),
        path("M0,-44A25,44 0 0 1 25,0H0Z", colour),
        path("M0,-44A25,44 0 0 1 25,0H52V-44Z", "#FFD35C"),
    )
    return stroke("M0,-50V54q0,7 -6,7t-6,-6", "#7A6FB0", 2.4), patterned(canopy, panels)


@scene
def rainy_day():
    walls = ("#F5B8C4", "#A9D6E8", "#FAD9A0", "#B9B4EE", "#A8DECB", "#F7C3A8")
    street = group(
        townhouse(40 + 138 * i, 800, 270, wall, "#8590D0", (4, 5, 3, 4, 5, 4)[i], GLOW) for i, wall in enumerate(walls)
    )
    lamp = group(
        halo(640, 600, 110, GLOW),
        line(640, 900, 640, 630, "#6F7BC0", 9),
        polygon([(624, 630), (616, 580), (664, 580), (656, 630)], CREAM, 3),
        polygon([(608, 578), (640, 552), (672, 578)], "#6F7BC0", 3),
        box(640, 890, 24, 40, "#6F7BC0", 6),
    )
    walker = group(umbrella(308, 716, 290, "#F2485A", turn=-16), child(270, 1010, 250, GOLD))
    puddles = ((300, 1030, 190), (590, 1075, 120), (110, 920, 80))
    return (
        sky("#86B8EA", "#B5DDF2", "#E6F7F2", horizon=700),
        (cloud(x, y, size, "#BFDAF7", "#A9CBF2") for x, y, size in ((100, 150, 330), (640, 130, 380))),
        (
            cloud(380, 250, 340, "#EEF4FC", "#D0DEF2"),
            cloud(70, 340, 200, "#E0EAF8", "#C8D8F0"),
            cloud(700, 330, 190, "#E0EAF8", "#C8D8F0"),
        ),
        (
            street,
            mist(800, 420, "#DCEAF3", 0.35),
            water(800, "#B4C6E8", "#8FA9DE"),
            reflected(815, street, 0.22),
            rect(0, 796, W, 22, "#D5DFF3"),
        ),
        (
            (
                ellipse(x, y, r, r / 5, "#CDEBFA"),
                ellipse(x + r / 3, y, r / 3, r / 15, "none", stroke=PAPER, stroke_width=2),
            )
            for x, y, r in puddles
        ),
        (
            lamp,
            walker,
            duck(470, 1000, 78, PAPER, flip=True),
            duck(560, 1070, 44, flip=True),
            duck(625, 1080, 40, flip=True),
            frog(110, 925, 50),
        ),
        group(line(x, y, x - 7, y + 24 + i % 3 * 8, PAPER, 2.5) for x, y, _, i in spots(8, 130, 160, 1100)).faded(0.6),
    )
