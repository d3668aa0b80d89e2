"""The fidget spinner that the player keeps in the air, at rest and turning fast.

The first hit counts within half the picture's width of its centre, the later ones within 90 down to 60, so the
picture is 250 wide: at the game's scale of 0.8 it shows 200 across, and every later spot lies inside its hub and
the roots of its arms. The fast picture adds the blur of the turning arms; both share one outline.
"""

from resources.kit import *

SIZE = 250
MIDDLE = SIZE / 2
ARM = 78
LOBE = 44
BODY = CORAL


def lobes(colour, radius=LOBE):
    return [circle(*polar(MIDDLE, MIDDLE, ARM, degrees), radius, colour) for degrees in (0, 120, 240)]


def frame(colour):
    """Three lobes joined by a hub, lit from the top left."""
    bridges = [line(MIDDLE, MIDDLE, *polar(MIDDLE, MIDDLE, ARM, degrees), colour, 46) for degrees in (0, 120, 240)]
    return group(bridges, lobes(colour), circle(MIDDLE, MIDDLE, 50, colour))


def bearings():
    weights = [ring(*polar(MIDDLE, MIDDLE, ARM, degrees), 24, darker(BODY, 0.35), 6) for degrees in (0, 120, 240)]
    races = [circle(*polar(MIDDLE, MIDDLE, ARM, degrees), 21, "#D9DEE8") for degrees in (0, 120, 240)]
    hub = (circle(MIDDLE, MIDDLE, 30, "#D9DEE8"), circle(MIDDLE, MIDDLE, 19, SUN), ring(MIDDLE, MIDDLE, 30, INK, 4))
    return group(races, weights, hub)


def spinner(blur):
    body = frame(BODY)
    shade = frame(darker(BODY, 0.18)).at(4, 5)
    gleam = [arc(*polar(MIDDLE, MIDDLE, ARM, degrees), 34, -80, -20, lighter(BODY, 0.5), 6) for degrees in (0, 120, 240)]
    parts = [shade, body, gleam, bearings(), stroke_outline()]
    if blur:
        parts = [ring(MIDDLE, MIDDLE, ARM + 26, alpha(BODY, 0.35), 40), ring(MIDDLE, MIDDLE, ARM, alpha(SUN, 0.45), 10)] + parts
    return parts


def stroke_outline():
    return frame(PAPER).tinted(INK).without(frame(PAPER).scaled(0.975).at(MIDDLE * 0.025, MIDDLE * 0.025))


picture("image/Mode135/NV4_Spinner.png", SIZE, SIZE, *spinner(blur=False))
picture("image/Mode135/NV4_Spinner_1.png", SIZE, SIZE, *spinner(blur=True))
