"""The animals that turn up in more than one scene."""

from .basics import *


@figure
def sheep():
    wool = [(-26, -46), (-12, -58), (8, -58), (22, -46), (14, -31), (-4, -29), (-21, -32), (-2, -44)]
    return (
        shadow(0, 0, 84),
        stroke("M-20,-24V-1M-9,-24V-1M10,-24V-1M20,-24V-1", "#7C6F9B", 5),
        (circle(x + 1, y + 3, 15, "#DFE0F5") for x, y in wool),
        (circle(x, y - 1, 14) for x, y in wool),
        circle(-42, -50, 6),
        ellipse(24, -58, 9, 4, "#7C6F9B").rotated(-25, 24, -58),
        ellipse(38, -53, 12, 15, "#8B7EAB").rotated(-24, 38, -53),
        (circle(x, y, 6.5) for x, y in ((29, -67), (37, -70), (43, -66))),
        circle(40, -56, 3.6),
        circle(41, -56, 2, DEEP),
    )


@figure
def rabbit(fur=PAPER):
    ears = ((8, -12, shade(fur)), (19, 10, fur))
    return (
        shadow(-2, 0, 76),
        circle(-33, -12, 9, CREAM),
        (
            group(ellipse(0, -22, 7, 22, c), ellipse(0, -20, 3, 14, ROSE)).rotated(turn).at(x, -58)
            for x, turn, c in ears
        ),
        path("M-30,0C-40,-44 6,-56 22,-36Q28,-14 22,0Z", fur),
        stroke("M-14,-28Q4,-24 0,-4", shade(fur), 2),
        ellipse(18, -50, 19, 15.5, fur),
        eye(23, -53),
        circle(36, -49, 2.6, ROSE),
        circle(18, -45, 4, ROSE, opacity=0.6),
    )


@figure
def fox(fur="#FF8A47"):
    """Sitting, and looking at the viewer."""
    tail = path("M0,0C-34,4 -64,-10 -58,-58C-30,-52 -28,-24 -6,-22Z", shade(fur))
    half_face = group(
        polygon([(4, -84), (21, -101), (23, -74)], fur, 1.5),
        polygon([(11, -85), (19, -94), (20, -81)], CREAM),
        path("M-1,-88Q22,-88 29,-66L-1,-50Z", fur),
        path("M29,-66Q10,-74 2,-53L0,-50Q18,-52 29,-66", CREAM),
        eye(11, -70, 2.3),
    )
    return (
        shadow(-12, 0, 96),
        patterned(tail, path("M-70,-30l12,-4l4,6l4,-10l8,2l0,-8l10,-4V-70H-70Z", CREAM)),
        path("M-22,0Q-26,-36 -10,-60H12Q26,-36 22,0Z", lit(fur, 0.75)),
        path("M-10,-56H12Q12,-32 1,-20Q-10,-32 -10,-56", CREAM),
        stroke("M-6,-12V-2M8,-12V-2", "#8A5560", 7),
        group(half_face.paired(), circle(0, -52, 3.2, DEEP)).rotated(7, 0, -60).at(1, 0),
    )


@figure
def deer(fur="#D98E5F", horn=CREAM):
    return (
        stroke("M-15,-36L-17,-16L-14,0M12,-36L15,0", shade(fur), 3.6),
        stroke("M-22,-38L-26,-18L-24,0M18,-38L21,-18L20,0", fur, 4),
        stroke("M22,-76Q12,-84 14,-99M15,-85l-8,-4M14,-92l6,-6M26,-77Q32,-86 31,-99M30,-85l8,-5", horn, 2.2),
        path("M-26,-50L-33,-57L-30,-45Z", CREAM, 1.5),
        path(
            "M-28,-42Q-28,-54 -14,-53L12,-53L19,-74Q24,-81 31,-75"
            "L42,-68Q41,-63 30,-64Q28,-30 12,-30H-16Q-28,-30 -28,-42",
            fur,
        ),
        path("M30,-64Q29,-46 23,-37Q21,-52 26,-64Z", CREAM),
        ellipse(14, -75, 7, 3, fur).rotated(22, 14, -75),
        (circle(x, y, 1.5, CREAM) for x, y in ((-18, -47), (-10, -44), (-4, -48), (3, -44))),
        eye(29, -72, 1.5),
        circle(41.5, -67.5, 1.8, DEEP),
    )


@figure
def songbird(colour="#5AB4F0", breast=CREAM):
    body = path("M-52,-52L-20,-44Q-4,-48 0,-66C8,-92 44,-84 42,-56C44,-10 -14,2 -52,-52", colour)
    return (
        stroke("M4,-16V0M16,-18V0", WOOD, 3),
        polygon([(38, -70), (55, -62), (39, -56)], GOLD),
        patterned(body, circle(34, -26, 30, breast)),
        path("M14,-48Q8,-20 -26,-38Q-6,-54 14,-48", shade(colour)),
        eye(27, -66, 3.6),
    )


@figure
def gull():
    return (
        path("M-2,-2Q6,-34 38,-40Q18,-24 14,2Z", "#DDE5F7"),
        polygon([(34, -3), (47, 2), (34, 5)], GOLD),
        path("M-42,-2L-18,0Q6,-4 20,-8Q36,-10 36,4Q8,22 -18,10L-40,8Z"),
        patterned(path("M10,2Q4,-40 -50,-42Q-20,-24 -12,4Z"), rect(-52, -48, 18, 30, "#8E9AC8")),
        eye(27, -2, 1.8),
    )


@figure
def butterfly(colour=ORANGE):
    half = group(
        path("M0,0C8,-50 58,-54 48,-14Q40,4 0,2", colour),
        path("M0,2C50,0 44,46 18,38Q4,30 0,2", shade(colour)),
        circle(32, -22, 7, CREAM),
        circle(22, 22, 4.5, CREAM),
        stroke("M0,-18Q3,-34 11,-40", DEEP, 2),
    )
    return half.paired(), line(0, -16, 0, 22, DEEP, 6)


@figure
def bee():
    wings = ellipse(-10, -32, 13, 24, opacity=0.8).rotated(-22), ellipse(6, -34, 12, 22, opacity=0.9).rotated(12)
    stripes = (rect(x, -30, 11, 60, "#7A5558") for x in (-28, -6))
    return wings, patterned(ellipse(0, 0, 42, 28, GOLD), stripes), eye(25, -5, 4.5)


@figure
def fish(colour=ORANGE, stripe=None):
    body = path("M-30,0C-10,-36 34,-32 50,2C34,30 -10,34 -30,0", colour)
    bands = stripe and (stroke(f"M{x},-30q9,30 0,60", stripe, 9) for x in (-14, 12))
    return (
        path("M-22,0L-50,-20Q-42,0 -50,20ZM-8,-18Q2,-42 24,-22ZM0,20Q4,36 18,22Z", shade(colour), 2),
        patterned(body, bands),
        circle(33, -4, 6),
        circle(34, -4, 3.6, DEEP),
    )


def shoal(seed, count, left, top, right, bottom, colour, size=30):
    """Far fish in one flat colour."""
    one = path("M-28,0Q10,-34 50,0Q10,34 -28,0L-50,18V-18Z", colour).scaled(size / 100).rotated(-8)
    return group(one.at(x, y) for x, y, _, _ in spots(seed, count, top, bottom, left, right))


def bubbles(seed, count, top, bottom, left=0, right=W):
    return group(
        circle(x, y, 3 + i % 4 * 2.6, alpha(PAPER, 0.18), stroke=alpha(PAPER, 0.7), stroke_width=1.8)
        for x, y, _, i in spots(seed, count, top, bottom, left, right)
    )


@figure
def duck(colour=GOLD):
    """Afloat."""
    return (
        ellipse(0, 0, 58, 7, opacity=0.4),
        ellipse(44, -56, 14, 6, ORANGE),
        path("M-48,-42Q-24,-28 8,-38C50,-44 48,0 22,0H-18Q-46,-4 -48,-42", colour),
        circle(18, -60, 21, colour),
        path("M-24,-26Q-4,-32 12,-24Q0,-2 -24,-26", shade(colour)),
        eye(25, -64, 3.4),
    )


@figure
def frog(colour="#7BCB4F"):
    half = group(
        ellipse(34, -18, 13, 22, shade(colour)).rotated(24, 34, -18),
        ellipse(38, -2, 15, 5, shade(colour)),
        circle(20, -68, 14, colour),
    )
    face = group(
        circle(20, -69, 9), circle(19, -69, 5, DEEP), circle(27, -46, 5, ROSE), line(17, -22, 15, -2, colour, 8)
    )
    body = ellipse(0, -26, 29, 26, colour), ellipse(0, -18, 17, 17, "#EEF8C4"), ellipse(0, -50, 37, 21, colour)
    return half.paired(), body, face.paired(), stroke("M-14,-49Q0,-37 14,-49", DEEP, 2.6)


@figure
def cat(fur="#7A68B5", eyes=GOLD):
    half = group(polygon([(4, -84), (19, -99), (21, -72)], fur, 2), ellipse(9, -72, 4, 4.6, eyes))
    return (
        stroke("M-14,-5Q-50,-4 -42,-32Q-36,-48 -46,-56", fur, 8),
        path("M-22,0Q-28,-36 -8,-60H10Q26,-36 20,0Z", fur),
        ellipse(0, -71, 23, 18, fur),
        group(half, ellipse(9, -72, 1.4, 3.6, DEEP), stroke("M16,-65l15,-2M16,-62l14,3", CREAM, 0.9)).paired(),
        polygon([(-2, -66), (2, -66), (0, -63.5)], ROSE, 0.6),
    )
