"""Houses, towers, boats and the small things that people put up."""

from .basics import *


def arch(x, y, width, height, fill):
    """A round-headed door or window standing on (x, y)."""
    radius = width / 2
    return path(f"M{x - radius:g},{y:g}v{radius - height:g}a{radius:g},{radius:g} 0 0 1 {width:g},0V{y:g}Z", fill)


def window(x, y, size, glass=GLOW, frame=PAPER):
    bars = stroke(f"M{x:g},{y - size / 2:g}v{size:g}M{x - size / 2:g},{y:g}h{size:g}", frame, size / 10)
    return group(box(x, y, size, size, glass, size / 8, stroke=frame, stroke_width=size / 8), bars)


@figure
def cottage(wall=CREAM, roof=POPPY, glass="#8FD3F4", snow=False):
    """Its gable faces the viewer, and its long side runs off to the right."""
    return (
        rect(30, -96, 11, 28, shade(WOOD)),
        rect(10, -48, 56, 48, shade(wall)),
        polygon([(-48, 0), (-48, -46), (-16, -82), (16, -46), (16, 0)], wall),
        polygon([(-16, -84), (42, -84), (72, -46), (18, -46)], PAPER if snow else roof, 2),
        stroke("M-53,-43L-16,-84L18,-46", PAPER if snow else shade(roof), 7 if snow else 5),
        snow and (box(35.5, -97, 15, 6, PAPER, 3), (circle(x, -45, 4.5) for x in range(22, 72, 8))),
        arch(-28, 0, 16, 29, roof),
        circle(-16, -55, 5.5, glass),
        (window(x, -24, 14, glass) for x in (-2, 31, 52)),
    )


@figure
def townhouse(wall, roof, floors=3, glass="#DFF4FF"):
    """Narrow, 50 wide, with a stepped gable or a pointed one by turns."""
    top = -26 * floors
    gable = (
        polygon([(-27, top), (0, top - 26), (27, top)], roof, 1.5)
        if floors % 2
        else path(f"M-25,{top + 1}v-9h8v-8h8v-8h18v8h8v8h8v9Z", lit(wall, 0.86))
    )
    panes = (window(x, top + 14 + 25 * floor, 10, glass) for floor in range(floors - 1) for x in (-11, 9))
    door = arch(-10, 0, 11, 19, roof), window(9, -12, 10, glass)
    return rect(-25, top, 50, -top, lit(wall, 0.86)), gable, circle(0, top - 9, 3.5, glass), panes, door


@figure
def pennant(colour=POPPY):
    return line(0, 0, 0, -100, CREAM, 6), path(
        "M2,-100Q30,-104 44,-88Q58,-76 84,-84Q60,-56 38,-62Q20,-68 2,-58Z", colour
    )


def turret(x, y, width, height, wall, roof):
    top = y - height
    return group(
        rect(x - width / 2, top, width, height, lit(wall, 0.66)),
        box(x, top + width * 0.1, width * 1.2, width * 0.24, lit(wall, 0.66), 3),
        pennant(x, top - width * 1.4, width * 0.7, GOLD),
        polygon([(x - width * 0.68, top), (x, top - width * 1.5), (x + width * 0.68, top)], lit(roof, 0.5), 2),
        arch(x - width * 0.04, top + width * 0.95, width * 0.3, width * 0.52, shade(roof)),
    )


def eaves(y, width, colour):
    """A roof with upturned corners, whose lower edge is at `y`."""
    w = width / 2
    return path(
        f"M{-w:g},{y - 6}Q{-w + 9:g},{y - 3} {11 - w:g},{y - 11}H{w - 11:g}Q{w - 9:g},{y - 3} {w:g},{y - 6}"
        f"Q{w - 2:g},{y} {w - 8:g},{y}H{8 - w:g}Q{2 - w:g},{y} {-w:g},{y - 6}",
        lit(colour, 0.6),
        0.6,
    )


@figure
def pagoda(wall=POPPY, roof="#6B6FC0", glass=CREAM, floors=4):
    storeys = [(-21 * floor, 38 - 6 * floor) for floor in range(floors)]
    top = -21 * floors
    return (
        line(0, top, 0, top - 17, GOLD, 1.4),
        (circle(0, top - 6 - 4 * i, 2.6 - 0.6 * i, GOLD) for i in range(3)),
        (
            (
                rect(-wide / 2, y - 14, wide, 14, lit(wall, 0.7)),
                (arch(side * wide * 0.29, y - 2, wide * 0.16, 8, glass) for side in (-1, 0, 1)),
                eaves(y - 12, wide + 26, roof),
            )
            for y, wide in storeys
        ),
    )


@figure
def sailboat(hull=POPPY, sail=PAPER, jib=GOLD):
    return (
        line(0, -8, 0, -96, WOOD, 2.4),
        path("M-4,-92Q-14,-48 -42,-20H-4Z", sail),
        path("M4,-82Q34,-56 36,-20H4Z", jib),
        polygon([(1, -101), (14, -97), (1, -92)], hull),
        patterned(path("M-46,-14H48Q40,2 28,2H-32Q-42,2 -46,-14", hull), rect(-50, -11, 100, 3)),
    )


def fence(left, right, y, height, colour=PAPER, rise=0):
    """`rise` is how much higher its right end stands."""
    count = max(2, round((right - left) / height * 1.3))
    posts = [(left + (right - left) * i / count, y - rise * i / count) for i in range(count + 1)]
    return group(
        (line(left, y - height * k, right, y - rise - height * k, shade(colour), height / 8) for k in (0.3, 0.7)),
        (line(x, foot, x, foot - height, colour, height / 5) for x, foot in posts),
    )


def bunting(start, control, end, count, colours, size=30):
    slope = lambda i: math.degrees(math.atan2(*reversed(_heading(start, control, end, (i + 0.5) / count))))
    flags = (
        polygon([(-size / 2, 0), (size / 2, 0), (0, size * 1.15)], pick(colours, i), 1).rotated(slope(i)).at(x, y)
        for x, y, i in along(start, control, end, count)
    )
    return group(flags, bow_line(start, control, end, CREAM, 3))


def _heading(start, control, end, share):
    return [(1 - share) * (b - a) + share * (c - b) for a, b, c in zip(start, control, end)]


def smoke(x, y, size, colour=PAPER, drift=1, opacity=0.6):
    puffs = (
        circle(x + drift * size * 0.22 * i * i, y - size * 1.25 * i, size * (0.5 + 0.2 * i), colour) for i in range(4)
    )
    return group(puffs).faded(opacity)


@figure
def child(coat=POPPY, hair="#8A5A48", skin="#FFD2B0"):
    """With the right hand raised to (30, -68)."""
    return (
        stroke("M-6,-26L-11,-2h5M6,-26L10,-2h6", "#6A6FC0", 7),
        stroke("M-6,-56L-22,-40M6,-56L27,-66", coat, 8),
        circle(30, -68, 4.5, skin),
        circle(-24, -37, 4.5, skin),
        path("M-9,-62H9L16,-26H-16Z", lit(coat, 0.68), 2),
        circle(0, -80, 16, skin),
        path("M-16,-72A18,18 0 1 1 16,-87Q2,-84 -4,-90Q-5,-76 -16,-72", hair),
        eye(8, -80, 1.8),
        circle(3, -74, 3, ROSE),
    )
