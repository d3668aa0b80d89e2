"""Trees, leaves and flowers."""

from .basics import *


@figure
def leaf(colour=LEAF, breadth=24):
    """It grows up from the origin."""
    half = f"M0,0C{breadth},-22 {breadth},-62 0,-100Z"
    return path(half, colour, 0.4).mirrored(), path(half, shade(colour))


@figure
def tree(colour=LEAF, trunk=WOOD, fruit=None):
    puffs = ((-21, -50, 19), (22, -49, 18), (0, -72, 27), (0, -50, 20))
    return (
        path("M-5,0L-3,-45H3L5,0Z", lit(trunk)),
        (circle(x, y, radius, shade(colour)) for x, y, radius in puffs),
        circle(-22, -53, 17, colour),
        circle(-3, -75, 23.5, colour),
        circle(-3, -57, 15, colour),
        (
            ellipse(x, y - 2, 3.6, 1.7, mix(colour, GLOW, 0.4)).rotated(x * 3, x, y)
            for x, y in ((-15, -80), (-9, -86), (-2, -76), (-30, -58), (-19, -46))
        ),
        stroke("M0,-26V-48M0,-34l-10,-10M0,-30l11,-11", trunk, 3.2),
        fruit and (circle(x, y, 3.2, fruit) for x, y in ((-26, -54), (-9, -67), (8, -85), (14, -66), (27, -48))),
    )


@figure
def poplar(colour=LEAF, trunk=WOOD):
    crown = path("M0,-100C15,-82 20,-50 19,-36C18,-8 -18,-8 -19,-36C-20,-50 -15,-82 0,-100", lit(colour, 0.5))
    return crown, stroke("M0,0V-52M0,-26l8,-9M0,-36l-7,-8", trunk, 2.4)


@figure
def pine(colour="#3FA58A", snow=None):
    tiers = ((-12, 30, 48), (-36, 24, 42), (-60, 17, 39))
    drift = "M0,{0:g}L{1:g},{2:g}q-{3:g},7 -{1:g},0q-{4:g},8 -{1:g},0Z"
    return rect(-3.5, -14, 7, 14, shade(WOOD)), (
        (
            polygon([(-w, y), (0, y - h), (w, y)], lit(colour, 0.5), 1.5),
            snow and path(drift.format(y - h, w * 0.68, y - h * 0.32, w * 0.3, w * 0.4), lit(snow, 0.5), 1.8),
        )
        for y, w, h in tiers
    )


def pinewood(seed, count, top, bottom, size, colour, left=0, right=W):
    """Far firs in one flat colour."""
    fir = path("M0,-100L16,-62H9L23,-32H14L29,4H-29L-14,-32H-23L-9,-62H-16Z", colour)
    firs = spots(seed, count, top, bottom, left, right)
    return group(fir.scaled(size * (0.007 + i % 4 * 0.0014)).at(x, y) for x, y, _, i in firs)


@figure
def palm(colour=LEAF, trunk="#CE9560", nuts=shade(WOOD)):
    blade = "M0,0Q22,-20 48,4L39,0L36,-5L34,-1L26,-2L24,-7L21,-2Q10,-2 0,0"
    fronds = ((-62, 1), (-28, 0), (6, 1), (42, 0))
    return (
        path("M-5,0Q-5,-50 14,-86L18,-85Q4,-48 5,0Z", lit(trunk, 0.6)),
        (line(x - 2, y, x + 2, y + 0.8, shade(trunk, 0.3), 0.7) for x, y, _ in along((0, 0), (0, -50), (16, -86), 9)),
        group(path(blade, (colour, shade(colour))[dark], 0.8).rotated(turn) for turn, dark in fronds)
        .paired()
        .at(16, -86),
        (circle(x, y, 3.4, nuts) for x, y in ((13, -82), (19.5, -81.5))),
    )


@figure
def bush(colour=LEAF, berries=None):
    return (
        path("M-50,0a20,20 0 0 1 22,-26a28,28 0 0 1 55,2a19,19 0 0 1 23,24Z", shade(colour)),
        path("M-50,0a20,20 0 0 1 22,-26a26,26 0 0 1 46,-12Q20,-6 -8,0Z", colour),
        berries and (circle(x, y, 3.4, berries) for x, y in ((-34, -12), (-12, -32), (4, -16), (14, -33), (34, -11))),
    )


@figure
def tuft(colour=LEAF):
    return path("M-22,0Q-26,-36 -50,-62Q-18,-48 -8,-20Q-10,-64 4,-100Q12,-60 10,-20Q22,-52 48,-70Q26,-36 22,0Z", colour)


def grass(seed, count, top, bottom, colour):
    return group(tuft(x, y, 14 + 20 * near, colour) for x, y, near, _ in spots(seed, count, top, bottom))


@figure
def bloom(colour=PAPER, heart=GOLD, petals=5):
    """A flower's face, about its middle."""
    return around(petals, ellipse(0, -28, 100 / petals, 22, colour)), circle(0, 0, 14, heart)


@figure
def flower(colour=PAPER, heart=GOLD, petals=5, green=LEAF):
    stalk = (
        stroke("M0,0Q-5,-40 0,-76", green, 3.5),
        leaf(-1, -10, 36, green, turn=42),
        leaf(-2, -24, 28, green, turn=-48),
    )
    return stalk, bloom(0, -78, 50, colour, heart, petals)


@figure
def tulip(colour=POPPY, green=LEAF):
    cup = path("M-17,-98L-7,-87L0,-100L7,-87L17,-98C24,-52 -24,-52 -17,-98", lit(colour), 1.5)
    return line(0, 0, 0, -66, green, 4), leaf(0, 0, 56, green, 15, turn=24), leaf(0, 0, 46, green, 15, turn=-28), cup


@figure
def fern(colour=LEAF, pairs=8):
    stem = (0, 0), (-4, -60), (22, -100)
    fronds = (
        leaf(x, y, 34 - 22 * i / pairs, colour, 20, turn=side * 62 + i * 4)
        for x, y, i in along(*stem, pairs)
        for side in (-1, 1)
    )
    return bow_line(*stem, colour, 2), fronds, leaf(19, -95, 14, colour, turn=34)


@figure
def fan(colour=LEAF, blades=7, breadth=13):
    """A rosette of long leaves."""
    turns = sorted((130 * (i / (blades - 1) - 0.5) for i in range(blades)), key=abs, reverse=True)
    return (leaf(0, 0, 100 - abs(turn) * 0.4, colour, breadth, turn=turn) for turn in turns)


@figure
def reeds(colour=LEAF, head=WOOD):
    stems = ((-10, 86, -8), (2, 100, 2), (12, 74, 11))
    return fan(0, 0, 66, colour, 5, 6), (
        group(line(0, 0, 0, -tall, colour, 1.6), box(0, 14 - tall, 6, 19, head, 3)).rotated(turn).at(x / 2, 0)
        for x, tall, turn in stems
    )


@figure
def toadstool(colour=POPPY, stem=CREAM):
    dots = ((-30, -68, 7), (-8, -86, 8), (8, -66, 6), (28, -78, 7), (42, -61, 4))
    cap = path("M-52,-58C-50,-112 50,-112 52,-58Q0,-44 -52,-58", shade(colour))
    return (
        ellipse(0, -56, 48, 10, shade(stem)),
        path("M-10,-58Q-12,-26 -17,-6Q0,5 17,-6Q12,-26 10,-58Z", lit(stem, 0.65)),
        patterned(cap, ellipse(-10, -78, 52, 32, colour), (ellipse(x, y, r, r * 0.8, stem) for x, y, r in dots)),
    )


@figure
def cactus(colour="#4FB286", blossom=ROSE):
    arms = stroke("M0,-38H-14Q-24,-38 -24,-48V-68", colour, 13), stroke(
        "M0,-50H14Q24,-50 24,-60V-78", shade(colour), 13
    )
    ribs = stroke("M-4,-88V-4M-25,-67V-50", lighter(colour, 0.35), 1.3)
    return arms, path("M-10,0V-90a10,10 0 0 1 20,0V0Z", lit(colour, 0.62)), ribs, blossom and bloom(3, -99, 13, blossom)
