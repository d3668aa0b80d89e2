"""Hills, mountains and waters. Each reaches to the bottom of the picture, so they are laid from far to near."""

from .basics import *


def skyline(heights):
    return [(-20 + (W + 40) * i / (len(heights) - 1), y) for i, y in enumerate(heights)]


def hill(heights, colour, foot=None):
    """Rolling land through evenly spaced heights, which fades to the colour `foot` over its first third."""
    fill = linear(colour, (0.4, foot), foot) if foot else colour
    return path(f"M{curve(skyline(heights))}V{H}H-20Z", fill)


def crags(heights, colour, foot=None):
    fill = linear(colour, (0.4, foot), foot) if foot else colour
    return polygon([*skyline(heights), (W + 20, H), (-20, H)], fill)


def billows(heights, radius, colour, seed=1):
    """A bank of round tops: far woods, hedges or clouds."""
    dice, tops, x = random.Random(seed), [], -10
    while x < W + radius:
        place = min(max(x / W, 0), 0.999) * (len(heights) - 1)
        y = heights[int(place)] + (heights[int(place) + 1] - heights[int(place)]) * (place % 1)
        size = radius * dice.uniform(0.65, 1.25)
        tops.append(circle(round(x), round(y), round(size), colour))
        x += size * 1.25
    return group(tops, crags(heights, colour))


def mountain(x, top, width, height, colour, snow=PAPER, cap=0.36):
    """`cap` is the share of its height that lies under snow."""
    w, h, c = width / 2, height, height * cap
    outline = [(0, 0), (w * 0.3, h * 0.34), (w * 0.42, h * 0.38), (w, h), (-w, h), (-w * 0.5, h * 0.45)]
    outline += [(-w * 0.36, h * 0.41)]
    snowline = [(w * (i / 7 - 1), c * (1.15, 0.82, 1.05, 0.9)[i % 4]) for i in range(15)]
    ridge = [(0, 0), (-w * 0.06, h * 0.22), (w * 0.09, h * 0.42), (-w * 0.03, h * 0.62), (w * 0.2, h), (w, h), (w, 0)]
    return patterned(
        polygon(outline, colour),
        cap and polygon([(-w, 0), *snowline, (w, 0)], snow),
        polygon(ridge, "#4F55C4", opacity=0.2),
    ).at(x, top)


def mist(y, height, colour=PAPER, opacity=0.7):
    """Haze that thickens down to `y` and stays so below it."""
    thick = alpha(colour, opacity)
    return group(rect(0, y - height, W, height, linear(alpha(colour, 0), thick)), rect(0, y, W, H - y, thick))


def water(y, *stops):
    return rect(0, y, W, H - y, linear(*stops))


def ripples(seed, count, top, bottom, colour=PAPER, opacity=0.45, left=0, right=W):
    dashes = spots(seed, count, top, bottom, left, right)
    return group(box(x, y, 24 + 46 * near + i % 3 * 14, 3 + 3 * near, colour, 4) for x, y, near, i in dashes).faded(
        opacity
    )


def glitter(x, top, bottom, width, colour=CREAM):
    """The track of a low sun or moon on water."""
    return group(
        box(x + (-9, 12, 0)[i % 3], y, width * (1, 0.6, 0.85, 0.45)[i % 4] * (1 - i / 24), 7, colour, 4, opacity=0.7)
        for i, y in enumerate(range(top, bottom, 19))
    )


def waves(y, length, colour, shift=0, crest=None):
    """A sea of pointed crests."""
    top = f"M{-length - shift},{y}" + f"q{length / 2},{length / 2.6:g} {length},0" * (W // length + 3)
    return group(path(f"{top}V{H}H{-length - shift}Z", colour), crest and stroke(top, crest, 5))


def reflected(y, shapes, opacity=0.25):
    """The mirror image of shapes in water that begins at `y`."""
    return clipped(rect(0, y, W, H - y), group(shapes).scaled(1, -1).at(0, 2 * y).faded(opacity))


@figure
def rock(colour="#B4AECF"):
    face = polygon([(-48, 0), (-36, -38), (-6, -54), (28, -42), (48, 0)], colour, 4)
    return face, polygon([(-2, -52), (28, -42), (48, 0), (14, 0), (12, -30)], shade(colour), 4)
