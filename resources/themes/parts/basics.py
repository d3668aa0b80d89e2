"""The canvas, the colours that many scenes share, and ways to place, shade and repeat shapes."""

import functools
import hashlib
import math
import random

from resources.kit import *

# A phone shows x from 64 to 704 and a tablet y from 56 to 1080: a scene's subject stays inside both.
W, H = 768, 1136

CREAM, ROSE, POPPY, GOLD, WOOD = "#FFF6E3", "#FF9DBB", "#F4574D", "#FFC93C", "#B9784F"
LEAF, TEAL, LILAC, GLOW = "#4DBB6B", "#2FB5B0", "#A78BEA", "#FFE98F"
# For eyes, hooves and the like. Nothing larger may be this dark, or it would pass for a tile.
DEEP = "#41386B"


SCENES = {}


def scene(draw):
    """Marks the picture of the theme whose English name is the function's. It answers shapes from back to front."""
    SCENES[draw.__name__.replace("_", " ").title()] = draw
    return draw


def figure(draw):
    """Makes a drawing that is about 100 units large placeable: `name(x, y, size, ..., flip=False, turn=0)`.

    What stands has its foot at the origin, and what flies or swims its middle. Animals face right.
    """

    @functools.wraps(draw)
    def placed(x, y, size, *details, flip=False, turn=0, **named):
        scale = size / 100
        return group(draw(*details, **named)).scaled(-scale if flip else scale, scale).rotated(turn).at(x, y)

    return placed


def shade(colour, share=0.16):
    """The side away from the light: darker, and cooler."""
    return mix(darker(colour, share * 0.45), "#5A4FB0", share * 0.8)


def lit(colour, edge=0.55):
    """A fill whose part to the right of `edge` is in shade."""
    return linear((edge, colour), (edge, shade(colour)), angle=90)


def clipped(outline, *shapes):
    """Only what lies within the one plain shape `outline`. Much cheaper than `.inside`."""
    name = "c" + hashlib.md5(outline.encode()).hexdigest()[:10]
    return Shape(f'<clipPath id="{name}">{outline}</clipPath><g clip-path="url(#{name})">{group(shapes)}</g>')


def patterned(outline, *shapes):
    """A plain shape with `shapes` painted on it."""
    return group(outline, clipped(outline, shapes))


def orb(x, y, radius, colour):
    """A disc with a crescent of shade at its lower right."""
    return patterned(circle(x, y, radius, shade(colour)), circle(x - radius / 5, y - radius / 5, radius * 1.05, colour))


def shadow(x, y, width, colour="#3A2F7A"):
    return ellipse(x, y, width / 2, width / 13, colour, opacity=0.14)


def eye(x, y, radius=2.5):
    return group(circle(x, y, radius, DEEP), circle(x - radius / 3, y - radius / 3, radius / 3))


def spots(seed, count, top, bottom, left=0, right=W):
    """Evenly but irregularly spread points as (x, y, nearness from 0 to 1, index), the farthest first."""
    dice = random.Random(seed)
    points = []
    for _ in range(count):
        tries = [(dice.uniform(left, right), dice.uniform(top, bottom)) for _ in range(4)]
        points.append(max(tries, key=lambda new: min((math.dist(new, old) for old in points), default=0)))
    found = [(round(x), round(y), (y - top) / (bottom - top), i) for i, (x, y) in enumerate(points)]
    return sorted(found, key=lambda spot: spot[1])


def pick(items, index):
    return items[index % len(items)]


def curve(points):
    """The path text of a smooth line through the points, without its first command letter."""
    padded = [points[0], *points, points[-1]]
    text = "{:g},{:g}".format(*points[0])
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(padded, padded[1:], padded[2:], padded[3:]):
        text += f"C{bx + (cx - ax) / 6:g},{by + (cy - ay) / 6:g} {cx - (dx - bx) / 6:g},{cy - (dy - by) / 6:g} "
        text += f"{cx:g},{cy:g}"
    return text


def bow(start, control, end, share):
    """The point that far along a quadratic curve."""
    return tuple(
        (1 - share) ** 2 * a + 2 * share * (1 - share) * b + share**2 * c for a, b, c in zip(start, control, end)
    )


def bow_line(start, control, end, colour, width):
    return stroke("M{:g},{:g}Q{:g},{:g} {:g},{:g}".format(*start, *control, *end), colour, width)


def along(start, control, end, count):
    """`count` points spread over a quadratic curve, as (x, y, index)."""
    return [(*bow(start, control, end, (i + 0.5) / count), i) for i in range(count)]
