"""The bank of cloud that sweeps over the cloudy board."""

from resources.kit import *

# As the player sees it: the game stretches the picture to twice its height. It is wider than any window, and tall
# enough to hide one tile wholly but never two.
WIDTH, HEIGHT = 800, 480
LIGHT = mix(SLATE, lighter(SKY, 0.8), 0.8)


def bank(colour, floor, puffs):
    """Puffs (x, y, radius) with all below them filled in, down to the floor."""
    top = max(y for _, y, _ in puffs)
    return group(rect(0, top, WIDTH, floor - top, colour), (circle(x, y, radius, colour) for x, y, radius in puffs))


def cloud():
    crown = ((20, 110, 80), (150, 96, 90), (290, 110, 76), (420, 102, 100), (560, 104, 78), (690, 94, 88), (800, 110, 70))
    middle = ((-10, 240, 70), (100, 232, 78), (240, 240, 92), (372, 250, 66), (500, 236, 90), (640, 246, 74), (760, 236, 84))
    belly = ((40, 392, 84), (180, 396, 70), (316, 386, 92), (452, 398, 68), (584, 388, 88), (716, 396, 72), (820, 390, 80))
    shade = mix(LIGHT, SLATE, 0.45)
    return group(
        bank(LIGHT, 300, crown),
        bank(mix(LIGHT, SLATE, 0.2), 390, middle),
        rect(0, 380, WIDTH, 30, shade),
        (circle(x, y, radius, shade) for x, y, radius in belly),
    )


picture("image/ModeSandy59/cloudMask.png", WIDTH, HEIGHT // 2, cloud().scaled(1, 0.5))
