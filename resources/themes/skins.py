"""The tile skins: trimmings and an emblem laid over a tile, whose own colour shows through.

The middle of a tile stays clear, as games put words, numbers and the start hint there. A tile may have any colour,
that of the scenery behind it included, so each skin has an edge of ink and white.
"""

from .parts import *
from .scenes import cold, drylands, evenings, gardens, seas, wilds, wonders

VEIL = alpha(PAPER, 0.25)


# Trimmings, each for a tile of that width and height


def scallops(width, height):
    return group(circle(width * (i + 0.5) / 5, 0, width / 10, VEIL) for i in range(5))


def zigzag(width, height):
    return polygon([(0, 0), *((width * i / 12, (12, 26)[i % 2]) for i in range(13)), (width, 0)], VEIL)


def drips(colour):
    def draw(width, height):
        step = width / 7
        return rect(0, 0, width, 14, colour), (
            rect(step * i, -20, step + 0.5, 42 + i * 13 % 24, colour, step / 2) for i in range(7)
        )

    return draw


def swell(width, height):
    return (
        path(f"M0,{height - rise}" + f"q{width / 8},14 {width / 4},0" * 4 + f"V{height}H0Z", VEIL) for rise in (46, 24)
    )


def mound(width, height):
    return path(f"M0,{height - 26}Q{width * 0.4},{height - 62} {width},{height - 34}V{height}H0Z", VEIL)


def flags(width, height):
    return bunting((0, 6), (width / 2, 34), (width, 6), 5, (POPPY, GOLD, TEAL, ROSE, SKY), width / 7)


def crenels(width, height):
    return rect(0, 0, width, 12, VEIL), (rect(width * i / 7, 12, width / 7, 16, VEIL) for i in range(0, 7, 2))


def sprinkled(draw):
    """A few small things in the top third, each drawn by `draw(x, y, size)`."""
    places = ((0.18, 0.1, 24), (0.52, 0.17, 15), (0.8, 0.09, 19), (0.86, 0.27, 12), (0.14, 0.28, 12))
    return lambda width, height: (draw(width * x, height * y, size) for x, y, size in places)


SPARKLES = sprinkled(lambda x, y, size: twinkle(x, y, size, GLOW))
FLAKES = sprinkled(symbols.snowflake)
BUBBLES = sprinkled(lambda x, y, size: ring(x, y, size / 2.4, alpha(PAPER, 0.6), 2))
PETALS = sprinkled(lambda x, y, size: bloom(x, y, size * 1.2, "#FFC2D8", "#F56F9A"))
CLOUDS = sprinkled(lambda x, y, size: size > 12 and cloud(x, y + 8, size * 2))
LEAVES = sprinkled(lambda x, y, size: leaf(x, y - 8, size * 1.5, "#8FDC7F", 20, turn=100 + size * 9))
MAPLES = sprinkled(lambda x, y, size: gardens.maple_leaf(x, y, size * 1.2, GOLD, turn=size * 20))
BATS = sprinkled(lambda x, y, size: size > 12 and evenings.bat(x, y, size * 1.8, "#CDB4FF"))


def emblems():
    """By theme: its trimmings, and its emblem, which stands on the origin and is at most 80 high."""
    return {
        "Meadow": (
            scallops,
            mound,
            group(flower(-34, 6, 56, ROSE), flower(34, 6, 50, GLOW, ORANGE), flower(0, 6, 78, PAPER, GOLD, 8)),
        ),
        "Seaside": (CLOUDS, swell, seas.crab(0, 0, 84)),
        "Blossom": (PETALS, mound, gardens.cherry_tree(0, 2, 80)),
        "Snowy Peaks": (
            drips(PAPER),
            mound,
            group(mountain(30, -40, 84, 50, "#AFC2F2"), mountain(-12, -66, 116, 76, "#8FA6EC")),
        ),
        "Desert": (zigzag, mound, drylands.camel(-4, 0, 74, "#FFC878")),
        "Coral Reef": (BUBBLES, swell, fish(0, -32, 80, "#FF8A3C", PAPER)),
        "Bamboo": (LEAVES, mound, gardens.panda(0, 2, 76, "#8F89C4")),
        "Balloons": (CLOUDS, mound, wonders.balloon(0, -46, 60, POPPY, GOLD, CREAM, TEAL)),
        "Autumn": (MAPLES, mound, fox(8, 0, 76)),
        "Space": (SPARKLES, mound, wonders.rocket(4, -42, 66, turn=35)),
        "Sweets": (
            drips("#FF9FC6"),
            mound,
            group(wonders.lollipop(-14, 4, 80, "#FF6F91", turn=-10), wonders.gumdrop(28, 2, 34, "#6FDCA8")),
        ),
        "Lighthouse": (sprinkled(lambda x, y, size: size > 12 and gull(x, y, size * 1.7)), swell, sailboat(0, -4, 74)),
        "Jungle": (LEAVES, mound, wilds.tiger_face(0, -32, 72)),
        "Castle": (crenels, mound, symbols.crown(0, -30, 70)),
        "Funfair": (flags, mound, evenings.big_top(0, 2, 72)),
        "Aurora": (sprinkled(lambda x, y, size: twinkle(x, y, size, "#8DFFD4")), mound, cold.polar_bear(-8, 0, 64)),
        "Volcano": (
            drips("#FF7A3C"),
            mound,
            group(
                symbols.flame(0, -58, 44),
                patterned(
                    path("M-54,4L-15,-44H15L54,4Z", lit("#B583C0")),
                    stroke("M-16,-44V-32M-4,-44V-20M8,-44V-34M17,-44V-28", ORANGE, 11),
                ),
            ),
        ),
        "Lotus Pond": (BUBBLES, swell, gardens.lotus(0, -34, 78)),
        "City Dusk": (
            SPARKLES,
            mound,
            group(
                evenings.tower_block(x, 0, 56, tall, wall, i)
                for i, (x, tall, wall) in enumerate(((-28, 120, "#F59BCB"), (-88, 80, LILAC), (32, 70, "#8FB4F7")))
            )
            .scaled(0.48)
            .at(0, 6),
        ),
        "Pumpkin Patch": (BATS, mound, evenings.pumpkin(0, 2, 74, carved=True)),
        "Winter Village": (FLAKES, mound, cold.snowman(0, 2, 84)),
        "Lanterns": (scallops, swell, evenings.lantern(0, -46, 56)),
    }


def edge(width, height):
    return group(
        rect(0, 0, width, height, "none", stroke=INK, stroke_width=10),
        rect(6.5, 6.5, width - 13, height - 13, "none", stroke=alpha(PAPER, 0.8), stroke_width=3),
    )


def skin(name, width, height):
    top, bottom, emblem = emblems()[name]
    trimmings = group(top(width, height)).at(0, 6), bottom(width, height)
    return group(trimmings, emblem.at(width / 2, height - 20), edge(width, height))
