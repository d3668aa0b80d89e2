"""Skies, and what hangs or falls in them."""

from .basics import *


def sky(*stops, horizon=H):
    return group(rect(0, 0, W, H, stops[-1]), rect(0, 0, W, horizon, linear(*stops)))


def sun(x, y, radius, colour="#FFF3B8", rings=3):
    glow = (circle(x, y, radius * (1 + 0.42 * ring), colour, opacity=0.2) for ring in range(1, rings + 1))
    return group(glow, circle(x, y, radius, colour))


def moon(x, y, radius, colour="#FFF6D6"):
    craters = ((-0.35, -0.3, 0.2), (0.4, 0.1, 0.14), (-0.1, 0.48, 0.16), (0.25, -0.55, 0.08), (-0.62, 0.2, 0.07))
    return group(
        (circle(x, y, radius * ring, colour, opacity=0.11) for ring in (1.25, 1.55, 1.9)),
        circle(x, y, radius, colour),
        (circle(x + a * radius, y + b * radius, r * radius, mix(colour, "#D9A98A", 0.22)) for a, b, r in craters),
    )


@figure
def crescent(colour="#FFF3C4"):
    return halo(0, 0, 120, alpha(colour, 0.5)), path("M8,-49A50,50 0 1 0 47,18A41,41 0 0 1 8,-49", colour)


def rays(x, y, count, colour=PAPER, opacity=0.12):
    return around(count, wedge(x, y, 1600, 0, 180 / count, colour), x, y).faded(opacity)


def shafts(x, y, angles, colour=PAPER, opacity=0.2, length=1250):
    """Beams of light that fan downwards from a point above the picture, each given as (angle, breadth)."""
    fill = linear(alpha(colour, opacity), alpha(colour, 0))
    return group(wedge(x, y, length, angle, angle + breadth, fill) for angle, breadth in angles)


@figure
def cloud(colour=PAPER, under="#DDEBFA"):
    outline = "M-40,0a11,11 0 0 1 0,-22a15,15 0 0 1 20,-9a21,21 0 0 1 40,3a14,14 0 0 1 17,10a9,9 0 0 1 4,18Z"
    return patterned(path(outline, colour), path("M-55,0v-9q14,7 28,0q18,9 36,-1q20,9 46,1v9Z", under))


@figure
def streak(colour=PAPER, opacity=0.55):
    """A thin, high cloud."""
    bars = box(0, 0, 100, 8, colour, 4), box(-12, -7, 48, 8, colour, 4), box(22, 7, 44, 8, colour, 4)
    return group(bars).faded(opacity)


@figure
def twinkle(colour=PAPER):
    return path("M0,-50Q7,-7 50,0Q7,7 0,50Q-7,7 -50,0Q-7,-7 0,-50", colour)


def stars(seed, count, bottom, colour="#FFF8DC"):
    return group(
        twinkle(x, y, 16 + i % 3 * 6, colour) if i % 7 == 0 else circle(x, y, 1.3 + i % 3 * 0.6, colour, opacity=0.8)
        for x, y, _, i in spots(seed, count, 0, bottom)
    )


def snowfall(seed, count=90):
    return group(circle(x, y, 2 + i % 4, opacity=0.85) for x, y, _, i in spots(seed, count, 0, H))


def fireflies(seed, count, top, bottom, colour=GLOW):
    return group(
        (halo(x, y, 14 + i % 3 * 5, colour), circle(x, y, 2.5, CREAM)) for x, y, _, i in spots(seed, count, top, bottom)
    )


def flock(x, y, size, colour=PAPER, count=5):
    """Distant birds."""
    wings = path("M-50,-8Q-20,-26 0,2Q20,-30 50,-16Q22,-14 1,16Q-20,-10 -50,-8", colour)
    places = ((0, 0, 1), (130, -60, 0.8), (170, 60, 0.7), (-110, -80, 0.6), (290, -10, 0.55))[:count]
    return group(wings.scaled(scale).at(a, b) for a, b, scale in places).scaled(size / 100).at(x, y)


@figure
def firework(colour):
    spark = group(line(0, -22, 0, -40, colour, 2.4), circle(0, -48, 2.2, CREAM))
    return (
        halo(0, 0, 64, alpha(colour, 0.4)),
        around(14, spark),
        around(14, line(0, -9, 0, -17, CREAM, 1.6)).rotated(13),
    )
