"""Sand, rock and dry grass."""

from ..parts import *


def dune(x, top, left, right, colour):
    """A crest at (x, top) whose lee side, on the right, is in shade."""
    foot = top + 260
    lee = f"C{x + right * 0.3},{top + 20} {x + right * 0.5},{top + 170} {x + right},{foot}V{H}"
    windward = f"M{x - left},{H}V{foot}C{x - left * 0.5},{top + 170} {x - left * 0.3},{top + 30} {x},{top}"
    ridge = f"M{x},{top}{lee}H{x + 60}V{foot + 90}C{x - 150},{top + 190} {x + 120},{top + 110} {x},{top}"
    return path(f"{windward}{lee}Z", colour), path(ridge, mix(colour, "#D9607A", 0.28))


@figure
def camel(fur="#C9804F", cloth=TEAL):
    body = path(
        "M-40,-52Q-38,-66 -26,-70Q-10,-96 8,-70Q16,-62 24,-64Q32,-68 32,-86Q34,-98 46,-95L59,-91Q62,-82 46,-82"
        "Q46,-46 16,-42Q-10,-34 -34,-40Z",
        fur,
    )
    blanket = patterned(rect(-24, -90, 30, 38, cloth, 3), rect(-24, -60, 30, 3, GOLD), rect(-24, -66, 30, 2, CREAM))
    return (
        stroke("M-22,-44L-19,-22L-24,0M6,-44L4,-22L0,0", shade(fur), 4.6),
        stroke("M-32,-46L-35,-22L-38,0M14,-46L19,-22L20,0", fur, 5),
        stroke("M-39,-56Q-46,-50 -45,-36", fur, 2),
        (body, clipped(body, blanket), (circle(x, -50, 2, POPPY) for x in (-21, -13, -5, 3))),
        (ellipse(35, -96, 2.5, 4, fur), eye(45, -90, 1.5)),
    )


@scene
def desert():
    caravan = ((165, 770, 96, LILAC), (300, 752, 118, POPPY), (460, 742, 140, TEAL))
    return (
        sky("#FF9F8F", "#FFC896", "#FFF0BE", horizon=640),
        (
            sun(300, 400, 130, "#FFFAE0"),
            streak(560, 230, 230),
            streak(130, 170, 150),
            flock(520, 400, 30, "#E07F7A", 3),
        ),
        (dune(640, 520, 520, 420, "#FFD9A0"), dune(90, 570, 400, 560, "#FFD08F")),
        hill((800, 755, 735, 750, 800), "#FFBE6E", "#FFCD82"),
        stroke("M215,690Q240,715 262,688M362,655Q390,690 408,668", "#A9654F", 2),
        ((shadow(x, y, size), camel(x, y, size, cloth=cloth)) for x, y, size, cloth in caravan),
        dune(190, 850, 460, 760, "#FFB05E"),
        hill((1070, 1030, 950, 915, 930), "#FFD791", "#FFC273"),
        (ellipse(540, 1040, 178, 46, "#A6D77A"), ellipse(535, 1040, 150, 32, linear("#9BEAE6", "#4CC6DC"))),
        ripples(1, 5, 1025, 1055, left=450, right=620, opacity=0.7),
        (palm(690, 1030, 250, "#43B583", flip=True)),
        (reeds(400, 1056, 70), fan(690, 1080, 90, "#43B583"), cactus(130, 1100, 190), rock(205, 1104, 60, "#E59A78")),
        (stroke(f"M{x},{y}q22,-9 44,0t44,0", "#F5A95C", 3) for x, y in ((270, 1090), (300, 1112), (60, 940))),
    )


@figure
def acacia(colour="#8FAE55", trunk="#9A5558"):
    tops = ((-40, -70, 70), (38, -74, 66), (0, -86, 92))
    return (
        path("M-4,0Q0,-30 -8,-44L-38,-70h4L-5,-50L-2,-86h3L2,-46L34,-74h4L5,-38Q3,-20 6,0Z", trunk),
        (
            (box(x, y, wide, 7, shade(colour), 4), path(f"M{x - wide / 2},{y}q{wide / 2},-26 {wide},0Z", colour, 1))
            for x, y, wide in tops
        ),
    )


@figure
def giraffe(fur="#FFD66B", patch="#C9713F"):
    body = path(
        "M-22,-38Q-22,-47 -10,-48L4,-52L17,-90Q21,-96 27,-92L37,-86"
        "Q38,-81 25,-84L17,-44Q16,-32 4,-32H-14Q-22,-32 -22,-38",
        fur,
    )
    marks = ((-16, -42), (-8, -37), (-6, -46), (1, -41), (9, -37), (9, -47), (15, -54), (9, -57), (16, -63), (15, -71))
    legs = lambda outline, colour: stroke(outline, colour, 3.2)
    return (
        (legs("M-12,-36L-11,-17L-9,0M6,-36L4,0", shade(fur)), legs("M-19,-38L-21,-17L-21,0M12,-38L14,-17L15,0", fur)),
        (box(x, 0.4, 3.6, 3, patch, 1) for x in (-21, -9, 4, 15)),
        (stroke("M-22,-42Q-27,-36 -26,-26", patch, 1.2), line(3.5, -52, 16.5, -89, patch, 2.6)),
        (stroke("M20,-92l-1,-7M24,-92v-7", fur, 1.5), ellipse(15, -92, 4, 1.8, fur).rotated(25, 15, -92)),
        patterned(body, (ngon(x, y, 2.7, 5, patch, 0.4).rotated(x * 40, x, y) for x, y in (*marks, (21, -78)))),
        (eye(25, -89, 1.1), circle(24, -86.2, 1.4, "#FF9F7A"), circle(35, -85.6, 0.5, patch)),
        (
            stroke("M30,-84q2,1.2 4.5,0.4", patch, 0.45),
            circle(19, -99, 1.4, patch),
            circle(24, -99, 1.4, patch),
            ellipse(-26, -25, 1.6, 3, patch),
        ),
    )


@figure
def elephant(hide="#BDA9E0"):
    return (
        (rect(x, -36, 17, 36, shade(hide), 4) for x in (-30, 4)),
        (rect(x, -40, 18, 40, hide, 4) for x in (-48, 18)),
        (stroke("M-48,-58q-9,8 -8,26", hide, 3), rect(-50, -84, 92, 60, hide, 29), circle(42, -68, 24, hide)),
        (stroke("M57,-64Q66,-30 80,-44Q86,-52 84,-62", hide, 11), stroke("M52,-50q4,10 14,11", CREAM, 4)),
        (path("M36,-88C0,-100 2,-44 28,-44Q42,-56 36,-88", shade(hide)), eye(51, -71)),
    )


@scene
def savanna():
    return (
        sky("#F590B0", "#FF9878", "#FFC06B", horizon=740),
        (sun(590, 630, 130, "#FFF6D0", 2), streak(130, 440, 220, CREAM), streak(600, 270, 220, CREAM)),
        flock(190, 190, 44, "#B85F7F"),
        path("M-60,760L90,620H190L400,760Z", "#EE9C8F"),
        hill((745, 735, 745, 730), "#E8955F", "#F5AE5A"),
        (acacia(x, 750, size, "#DE9468", "#DE9468") for x, size in ((120, 60), (330, 44), (700, 56))),
        hill((830, 805, 810, 820, 800), "#E08A55", "#D27858"),
        (shadow(640, 832, 300), acacia(650, 830, 290), grass(1, 22, 850, 1000, "#F7B45F")),
        (shadow(560, 852, 190), elephant(570, 850, 110, flip=True), elephant(660, 925, 60, flip=True)),
        hill((1010, 1030, 1020, 1000), "#BD6B66", "#AE6672"),
        (shadow(232, 1062, 320), giraffe(250, 1060, 680), shadow(485, 1072, 110), giraffe(490, 1070, 190)),
        songbird(185, 737, 44, TEAL),
        (tuft(x, 1140, 56 + i * 29 % 44, pick(("#F2A84F", "#94607F"), i)) for i, x in enumerate(range(10, W, 58))),
    )


@figure
def pyramid(stone="#FFDC94"):
    outline = polygon([(-80, 0), (0, -100), (80, 0)], stone)
    courses = (line(-80, y, 80, y, "#D9925F", 0.4, opacity=0.7) for y in range(-80, 0, 8))
    joints = (
        line(x + y % 16, y, x + y % 16, y + 8, "#D9925F", 0.3, opacity=0.5)
        for y in range(-80, 0, 8)
        for x in range(-80, 20, 16)
    )
    side = polygon([(0, -100), (26, 0), (80, 0)], "#C9607A", opacity=0.34)
    return patterned(outline, courses, joints, rect(-20, -100, 40, 16, GOLD), side)


@figure
def sphinx(stone="#EDA05F"):
    cloth = path("M-2,-96Q18,-108 38,-96L50,-58L36,-42H0L-14,-58Z", "#4FA9D8")
    return (
        rect(-82, -8, 166, 8, shade(stone), 2),
        (
            path("M-74,-8Q-84,-50 -40,-48H0V-60H38V-24H70q10,2 8,16Z", stone),
            stroke("M-60,-34Q-34,-38 -36,-18h14", shade(stone), 2.5),
        ),
        stroke("M8,-24H38M68,-16v7M60,-16v7", shade(stone), 2),
        patterned(cloth, (rect(-20, y, 80, 4.5, GOLD) for y in range(-100, -40, 10))),
        (box(18, -72, 30, 36, stone, 13), box(18, -89, 32, 5, GOLD, 2), box(18, -51, 6, 10, "#4FA9D8", 2)),
        stroke("M8,-76q3,3 7,0M21,-76q3,3 7,0M13,-63q5,3 10,0", "#A9654F", 1.6),
    )


@scene
def pyramids():
    sail = (
        path("M-50,-22Q-20,-70 44,-112Q16,-60 26,-20Z", CREAM),
        line(-56, -16, 48, -116, WOOD, 2),
        line(0, -8, 0, -68, WOOD, 2),
    )
    boat = group(sail, path("M-58,-16Q0,-4 60,-20Q46,4 24,4H-30Q-50,2 -58,-16", POPPY))
    return (
        sky("#5EC6DE", "#A9E6DF", "#FFF0C4", horizon=700),
        (rays(400, 330, 18, CREAM, 0.16), sun(400, 330, 96, "#FFF6CC", 2), flock(130, 190, 36)),
        hill((690, 670, 690, 665), "#FBDDA4"),
        (pyramid(660, 720, 220, "#FFE3A8"), pyramid(110, 725, 170, "#FFE3A8"), pyramid(390, 760, 400)),
        hill((740, 755, 750, 735, 750), "#FFCF85", "#FFDC9B"),
        (
            camel(480, 850, 76, flip=True),
            camel(566, 846, 58, cloth=POPPY, flip=True),
            shadow(260, 880, 330),
            sphinx(250, 880, 170),
        ),
        hill((915, 925, 905, 895, 905), "#9BD27A"),
        (hill((935, 945, 925, 915, 925), "#7ADCE3", "#45B9DF"), ripples(5, 16, 960, 1120)),
        (
            palm(715, 912, 210, "#43B583", flip=True),
            palm(30, 935, 170, "#43B583"),
        ),
        boat.scaled(1.45).at(450, 1045),
        (reeds(100, 1150, 210, "#3FAF7F"), reeds(190, 1160, 130, "#5CC27F"), reeds(690, 1160, 170, "#3FAF7F")),
    )


def strata(outline, colours, top, step):
    """Rock that is banded from `top` down."""
    bands = (
        hill([top + step * i + (0, 9, -5, 7)[(i + k) % 4] for k in range(5)], pick(colours, i))
        for i in range((H - top) // step + 1)
    )
    return patterned(path(outline, colours[0]), bands)


@figure
def butte(colour):
    outline = "M-70,0L-36,-40L-32,-96L-24,-100H6L10,-70H16L18,-90H28L32,-42L70,0Z"
    return path(outline, lit(colour, 0.56))


@figure
def eagle():
    wing = path("M0,-6Q24,-24 62,-20l-8,5l7,1l-9,5l6,2l-10,4l3,3Q22,2 4,12Z", "#9A5F58")
    tail = polygon([(0, 8), (-9, 28), (9, 28)], CREAM, 1)
    return (
        wing.paired(),
        tail,
        ellipse(0, 2, 7, 15, "#9A5F58"),
        polygon([(-3, -19), (0, -27), (3, -19)], GOLD),
        circle(0, -15, 6, CREAM),
    )


@scene
def canyon():
    span = (
        "M-10,250H70L84,312H330L350,328H520L540,356H630L648,270L690,262"
        "L700,220H780V1136H690L660,900L620,860L612,660Q590,440 400,420"
        "Q200,410 160,620L150,800L110,850L70,1136H-10Z"
    )
    canoe = path("M-44,-12Q0,-2 44,-12Q34,6 0,6Q-34,6 -44,-12", POPPY)
    paddler = group(box(0, -16, 16, 22, GOLD, 7), circle(0, -34, 8, "#FFD2B0"), canoe, line(10, -28, -18, 14, CREAM, 3))
    return (
        sky("#6FC0F5", "#B5E6F7", (0.75, "#FFF3D0"), "#FFD9A8", horizon=740),
        (cloud(170, 170, 190), streak(560, 110, 170), eagle(450, 210, 120, turn=18), sun(400, 640, 62, "#FFF8DC")),
        (butte(270, 745, 150, "#E3B4CC"), butte(530, 745, 190, "#DDA5C0", flip=True), rect(0, 735, W, H, "#F8CDAA")),
        path(
            "M385,735C470,790 300,820 345,880C390,930 200,1000 150,1136"
            "H640C560,1020 560,960 470,890C400,830 520,790 405,735Z",
            linear("#B5F0EA", "#35BFCF"),
        ),
        strata(
            "M0,680H210L230,750L280,770L300,840L330,870L250,930L0,1000Z", ("#F5AE94", "#EE9C8C", "#F9C0A0"), 680, 42
        ),
        strata("M768,700H570L556,770L500,800L490,860L560,960L768,1000Z", ("#E8968F", "#DD868C", "#EFA898"), 700, 42),
        ripples(2, 9, 930, 1120, left=330, right=500),
        strata(span, ("#F58B55", "#FFA866", "#E9744F", "#FFBF80", "#EE7F55"), 184, 58),
        clipped(path(span), path(span, "none", stroke="#A8456F", stroke_width=22, opacity=0.22).at(-9, -11)),
        paddler.scaled(1.3).at(410, 1010),
        (cactus(590, 356, 70), bush(140, 312, 50, "#8FBF6A"), deer(270, 312, 78, "#B9705A")),
        (
            hill((1040, 1090, 1170, 1170, 1090, 1050), "#D9684F"),
            cactus(660, 1110, 200),
            fan(110, 1100, 110, "#5DB99A", 9, 9),
        ),
    )
