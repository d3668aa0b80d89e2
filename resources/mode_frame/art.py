"""Drawings that the hints of many games share."""

from resources.kit import *


def pointing_hand(x, y, size, colour=PAPER):
    """A hand whose fingertip is at the point."""
    return symbols.hand(x + 0.09 * size, y + 0.47 * size, size, colour)
