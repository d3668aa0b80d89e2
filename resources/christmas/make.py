"""The Christmas menu, the Christmas race and the gift box."""

from resources.kit import *

PINE = darker(MINT, 0.35)
BERRY = CORAL


def tree(x, y, size, colour=PINE):
    """A fir of three tiers with a star, its foot at (x, y)."""
    tiers = [polygon([(x, y - size * (0.35 + 0.3 * i) - size * 0.45), (x + size * (0.5 - 0.1 * i), y - size * 0.3 * i),
                      (x - size * (0.5 - 0.1 * i), y - size * 0.3 * i)], colour, 4) for i in range(3)]
    return group(rect(x - size * 0.08, y - 2, size * 0.16, size * 0.16, darker(ORANGE, 0.4)), tiers,
                 symbols.star(x, y - size * 1.4, size * 0.3))


def garland(width, height, kind):
    """A title banner of the Christmas games: a red ribbon hung with one of three kinds of ornaments."""
    mid = height / 2
    band = rect(10, mid - 28, width - 20, 56, BERRY, 28)
    shapes = [band, rect(24, mid - 20, width - 48, 8, lighter(BERRY, 0.3), 4)]
    count = 5
    for i in range(count):
        x = width * (i + 0.5) / count
        if kind == 1:
            shapes.append(tree(x, mid + 20, 44))
        elif kind == 2:
            shapes += [circle(x, mid, 20, (SUN, PAPER, MINT, SKY, SUN)[i]), rect(x - 6, mid - 26, 12, 8, SLATE, 2)]
        else:
            shapes.append(symbols.gift(x, mid, 42))
    return shapes


for kind in (1, 2, 3):
    for variant, (width, height) in (("", (560, 140)), ("ip4_", (520, 124)), ("ipad_", (600, 140))):
        picture(f"HolidayRes/Christmas/classic/christmas_classic_common_{variant}0{kind}.png", width, height,
                garland(width, height, kind))
