"""The capsule, which stands for the lottery wherever it is offered."""

from resources.kit import *

SHELL = "#F4F1FA"


def capsule_lid(colour):
    """The upper half of a capsule of radius 50 round the origin."""
    return group(
        path("M-50,0A50,50 0 0 1 50,0Z", colour),
        path("M30,-40A50,50 0 0 1 50,0H38Q40,-22 30,-40Z", darker(colour, 0.16)),
        arc(0, 0, 36, -66, -24, lighter(colour, 0.65), 8),
        rect(-52, -6, 104, 9, darker(colour, 0.22), 4.5),
    )


def capsule_cup():
    return group(
        path("M-50,0A50,50 0 0 0 50,0Z", SHELL),
        path("M50,0A50,50 0 0 1 -32,38.4Q30,46 38,0Z", darker(SHELL, 0.13)),
    )


def capsule(x, y, radius, colour):
    return group(capsule_cup(), capsule_lid(colour)).scaled(radius / 52).at(x, y)
