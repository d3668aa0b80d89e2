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

# The menu: a night sky, a hanging lamp, a tall fir with room for four boxes, and the box that shakes.
picture(
    "HolidayRes/Christmas/ui/rukou_bg_02.png",
    768,
    1136,
    rect(0, 0, 768, 1136, linear(darker(VIOLET, 0.55), darker(SKY, 0.35))),
    [circle(x, y, r, alpha(PAPER, 0.5)) for x, y, r in ((90, 140, 3), (650, 230, 4), (520, 90, 2), (200, 330, 2), (700, 480, 3), (60, 560, 2))],
    path("M0 930 Q200 880 384 920 Q580 960 768 900 V1136 H0 Z", lighter(SKY, 0.85)),
    path("M0 1010 Q260 960 470 1000 Q640 1030 768 990 V1136 H0 Z", PAPER),
)
picture(
    "HolidayRes/Christmas/ui/rukou_deng.png",
    220,
    230,
    line(110, 0, 110, 70, SLATE, 5),
    path("M60 120 Q110 60 160 120 Z", darker(CORAL, 0.15)),
    rect(84, 66, 52, 22, SUN, 6),
    circle(110, 150, 46, alpha(SUN, 0.25)),
    ball(110, 140, 30, SUN),
    symbols.star(110, 205, 44),
)


def fir(width, height):
    """A fir of four tiers on a trunk, with baubles and a garland."""
    cx = width / 2
    shapes = [rect(cx - 45, height - 120, 90, 120, darker(ORANGE, 0.45), 10)]
    tiers = ((height - 100, 380, 240), (height - 310, 320, 220), (height - 500, 250, 190), (height - 670, 170, 170))
    for base, half, rise in tiers:
        shapes.append(polygon([(cx, base - rise - 60), (cx + half, base), (cx - half, base)], PINE, 18))
        shapes.append(polygon([(cx, base - rise - 60), (cx + half, base), (cx + half * 0.55, base)], darker(PINE, 0.2), 12))
    baubles = ((250, 560, SUN), (530, 640, SKY), (310, 380, VIOLET), (470, 250, CORAL), (200, 790, CORAL), (580, 820, SUN))
    shapes += [ball(x, y, 16, colour) for x, y, colour in baubles]
    return shapes


picture("HolidayRes/Christmas/ui/rukou_shu.png", 768, 920, fir(768, 920))
picture(
    "HolidayRes/Christmas/ui/christmas_1010_return.png",
    92,
    92,
    circle(46, 48, 44, darker(CORAL, 0.3)),
    circle(46, 44, 44, CORAL),
    symbols.back(44, 44, 46),
)

# The gift box: red with a gold bow, a green band for the caption 50 above its foot.
picture(
    "HolidayRes/Christmas/ui/rukou_liwu.png",
    150,
    150,
    rect(8, 40, 134, 110, darker(CORAL, 0.1), 12),
    rect(8, 40, 134, 16, darker(CORAL, 0.3)),
    rect(2, 26, 146, 30, CORAL, 8),
    rect(63, 26, 24, 124, SUN),
    rect(8, 79, 134, 42, darker(MINT, 0.35)),
    ellipse(52, 16, 24, 14, SUN),
    ellipse(98, 16, 24, 14, SUN),
    circle(75, 20, 10, darker(SUN, 0.15)),
)
keyframes(
    "action/16christmas/16christmas_liwuhe2.csb",
    node("gift", "HolidayRes/Christmas/ui/rukou_liwu.png", node("caption", None, tag=10), anchor=(0.5, 0)),
    animation(
        "shake",
        81,
        {
            "gift": {
                "rotation": {0: 0, 8: (-9, "inOut"), 16: (9, "inOut"), 24: (-6, "inOut"), 32: (4, "inOut"), 40: (0, "inOut")},
                "scaleY": {40: 1, 48: (0.88, "out"), 56: (1.08, "out"), 64: (1, "bounce")},
            }
        },
    ),
)
