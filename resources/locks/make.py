"""The two padlocks of the lock game. The game tints bodies and shackles dark, so they are drawn in white and greys;
the pointer is tinted red. The sizes set play: the ring's groove runs at 155.5 from the body's middle, where the ball
(72 at 0.6) and the pointer (62 high, its pivot 2.5 heights below its middle) turn, and the square track's groove runs
from 33 to 336 across its body, with corners of radius 63."""

from resources.kit import *

GROOVE = rgb(165, 165, 165)
RIM = rgb(205, 205, 205)
# The count is drawn in the tint itself, so the face under it is darker than white.
FACE = rgb(100, 100, 100)


def ring_body():
    c = 200
    return (
        circle(c, c, 200, PAPER),
        ring(c, c, 192, RIM, 6),
        circle(c, c, 126, FACE),
        ring(c, c, 155.5, GROOVE, 58),
        # Ticks around the groove, as on a dial.
        [line(*polar(c, c, 118, a), *polar(c, c, 108, a), RIM, 4) for a in range(0, 360, 30)],
    )


def square_body():
    size, low, high, corner = 369, 33, 336, 63
    side = high - low
    return (
        rect(0, 0, size, size, PAPER, r=70),
        rect(5, 5, size - 10, size - 10, PAPER, r=66, stroke=RIM, stroke_width=6),
        rect(low + 26, low + 26, side - 52, side - 52, FACE, r=corner - 26),
        rect(low, low, side, side, "none", r=corner, stroke=GROOVE, stroke_width=52),
    )


def shackle(width, legs):
    """A U that stands on the body, its legs `legs` apart; the game turns one over for the shackle below."""
    bar = 40
    radius = legs / 2
    left, right = width / 2 - radius, width / 2 + radius
    top = bar / 2 + radius
    return (
        stroke(f"M{left},170V{top}A{radius},{radius} 0 0 1 {right},{top}V170", PAPER, bar),
        stroke(f"M{left - 8},170V{top}", RIM, 6),
    )


picture("image/ModeLock75/lock01.png", 400, 400, ring_body())
picture("image/ModeLock75/lock02.png", 260, 170, shackle(260, 190))
picture("image/ModeLock75/lock03.png", 369, 369, square_body())
picture("image/ModeLock75/lock04.png", 300, 170, shackle(300, 230))
picture("image/ModeLock75/lock05.png", 18, 62, rect(0, 0, 18, 62, PAPER, r=8), rect(5, 6, 8, 50, RIM, r=4))
