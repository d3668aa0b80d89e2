"""The bank of cloud that sweeps over the cloudy board."""

from resources.kit import *

# As the player sees it: the game stretches the picture to twice its height. It is wider than any window and can hide
# a whole tile. Any taller, and a tile that comes down with it would show too late to be tapped.
WIDTH, HEIGHT = 800, 380
LIGHT = mix(SLATE, lighter(SKY, 0.8), 0.8)


def bank(colour, y, depth, puffs):
    """A row of puffs (x, radius) along a bar, which reaches `depth` below their middles."""
    return group(rect(0, y, WIDTH, depth, colour), (circle(x, y, radius, colour) for x, radius in puffs))


cloud = group(
    bank(LIGHT, 92, 120, ((20, 70), (140, 84), (268, 68), (396, 90), (530, 70), (656, 84), (790, 72))),
    bank(mix(LIGHT, SLATE, 0.2), 200, 100, ((-10, 62), (96, 70), (226, 80), (350, 60), (476, 80), (606, 66), (736, 78))),
    bank(mix(LIGHT, SLATE, 0.45), 298, 30, ((40, 76), (166, 64), (294, 80), (420, 62), (546, 78), (672, 66), (794, 74))),
)
picture("image/ModeSandy59/cloudMask.png", WIDTH, HEIGHT // 2, cloud.scaled(1, 0.5))
