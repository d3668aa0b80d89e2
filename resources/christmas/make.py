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


TILE_SIZES = (("", (160, 284)), ("ip4_", (160, 240)), ("ipad_", (192, 256)))
RIBBONS = (SUN, PAPER, MINT)
BOXES = (CORAL, darker(MINT, 0.3), VIOLET)


def gift(width, height, kind):
    """A wrapped gift standing in a race tile: red, green or violet, with a bow."""
    cx, cy = width / 2, height * 0.6
    side = min(width, height) * 0.7
    box, ribbon = BOXES[kind - 1], RIBBONS[kind - 1]
    top = cy - side / 2
    return (
        ellipse(cx, cy + side / 2 + 6, side * 0.55, 9, alpha(INK, 0.18)),
        rect(cx - side / 2, top, side, side, box, 12),
        rect(cx - side / 2, top, side, side * 0.22, darker(box, 0.15), 12),
        rect(cx - 11, top, 22, side, ribbon),
        rect(cx - side / 2, cy - 10, side, 20, ribbon),
        ellipse(cx - 24, top - 12, 26, 15, ribbon),
        ellipse(cx + 24, top - 12, 26, 15, ribbon),
        circle(cx, top - 8, 11, darker(ribbon, 0.15)),
    )


def opened(width, height, kind):
    """A tapped gift: the open box with a star and sparkles rising from it."""
    cx, cy = width / 2, height / 2 + 40
    side = min(width, height) * 0.62
    box = (SUN, SKY)[kind - 1]
    top = cy - side / 2
    return (
        rect(cx - side / 2, top, side, side, alpha(PAPER, 0.9), 12),
        rect(cx - side / 2 - 6, top - 4, side + 12, 20, box, 8),
        rect(cx - 10, top, 20, side, box),
        symbols.star(cx, top - 58, 70),
        [symbols.sparkle(cx + dx, top - 40 + dy, 24, box) for dx, dy in ((-50, -30), (50, -50), (40, 20))],
    )


for variant, (width, height) in TILE_SIZES:
    for kind in (1, 2, 3):
        picture(f"HolidayRes/Christmas/classic/christmas_classic_common_{variant}0{kind}.png", width, height, gift(width, height, kind))
    for kind in (1, 2):
        picture(f"HolidayRes/Christmas/classic/christmas_classic_choose_{variant}0{kind}.png", width, height, opened(width, height, kind))
    picture(
        f"HolidayRes/Christmas/classic/christmas_classic_wrong_{variant}01.png",
        width,
        height,
        rect(0, 0, width, height, CORAL),
        symbols.close(width / 2, height / 2, width * 0.6),
    )

# The race's snowy strip: two window-high backdrops of one colour (#D1F3FF, lighter(SKY, 0.82)) that alternate as the
# board steps down, each with five of these snowflakes and dots on it, placed by the race (ChristmasMode1).
picture("HolidayRes/Christmas/classic/christmas_classic_flake.png", 80, 80, symbols.snowflake(40, 40, 70, alpha(PAPER, 0.9)))
picture("HolidayRes/Christmas/classic/christmas_classic_flake_dot.png", 16, 16, circle(8, 8, 6, alpha(PAPER, 0.9)))
# A garland across the board: the start hangs it below its top edge, the finish stands it on its lower edge.
picture(
    "HolidayRes/Christmas/classic/crush_dangban_01.png",
    768,
    64,
    stroke("M0 14 Q192 54 384 14 T768 14", PINE, 18),
    [ball(x, y, 9, colour) for x, y, colour in ((64, 28, CORAL), (192, 36, SUN), (320, 22, SKY), (448, 22, CORAL), (576, 36, SUN), (704, 28, SKY))],
)


# The menu: a night sky, a hanging lamp, a tall fir with room for four boxes, and the box that shakes. The sky, 768 by
# 1136, comes in pieces that decode in a fraction of the time of the whole (ChristmasModeSelect): its gradient as a
# strip of rows, which the painter shades from its corners, a star of each size, and the snow below row 880.
picture("HolidayRes/Christmas/ui/rukou_sky.png", 16, 1136, rect(0, 0, 16, 1136, linear(darker(VIOLET, 0.55), darker(SKY, 0.35))))
for radius in (2, 3, 4):
    picture(f"HolidayRes/Christmas/ui/rukou_star{radius}.png", 2 * radius + 2, 2 * radius + 2, circle(radius + 1, radius + 1, radius, alpha(PAPER, 0.5)))
picture(
    "HolidayRes/Christmas/ui/rukou_snow.png",
    768,
    256,
    group(
        path("M0 930 Q200 880 384 920 Q580 960 768 900 V1136 H0 Z", lighter(SKY, 0.85)),
        path("M0 1010 Q260 960 470 1000 Q640 1030 768 990 V1136 H0 Z", PAPER),
    ).at(0, -880),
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

# The gift over the result screen: a box that drops in, waits with a wobble, and bursts open.
picture(
    "HolidayRes/Christmas/gift/dalibao_box.png",
    300,
    240,
    rect(0, 0, 300, 240, CORAL, 20),
    rect(0, 0, 300, 34, darker(CORAL, 0.25), 16),
    rect(126, 0, 48, 240, SUN),
    [symbols.snowflake(x, y, 44, alpha(PAPER, 0.8)) for x, y in ((62, 120), (238, 170), (64, 200), (236, 84))],
)
picture(
    "HolidayRes/Christmas/gift/dalibao_lid.png",
    340,
    150,
    ellipse(120, 44, 56, 34, SUN),
    ellipse(220, 44, 56, 34, SUN),
    circle(170, 54, 22, darker(SUN, 0.15)),
    rect(0, 76, 340, 74, lighter(CORAL, 0.12), 18),
    rect(146, 76, 48, 74, SUN),
)
picture("HolidayRes/Christmas/gift/dalibao_glow.png", 420, 420, halo(210, 210, 210, SUN).faded(0.7))
keyframes(
    "action/16christmas/16christmas_dalibao.csb",
    [
        node("glow", "HolidayRes/Christmas/gift/dalibao_glow.png", at=(0, -140), scale=0),
        node(
            "gift",
            None,
            node("box", "HolidayRes/Christmas/gift/dalibao_box.png", at=(0, 0), anchor=(0.5, 0)),
            node("lid", "HolidayRes/Christmas/gift/dalibao_lid.png", at=(0, 210), anchor=(0.5, 0)),
            at=(0, -250),
        ),
    ],
    animation("1", 30, {"gift": {"y": {0: 300, 20: (-250, "bounce")}, "scale": {0: 0.4, 20: (1, "out")}}}),
    animation(
        "2",
        60,
        {"gift": {"rotation": {0: 0, 8: (-5, "inOut"), 16: (5, "inOut"), 24: (-3, "inOut"), 32: (0, "inOut")}}},
        loop=True,
    ),
    animation(
        "3",
        36,
        {
            "lid": {"y": {0: 210, 16: (420, "out")}, "rotation": {0: 0, 16: -30}, "opacity": {16: 255, 30: 0}},
            "box": {"scaleY": {0: 1, 8: (0.8, "out"), 16: (1.1, "out"), 24: 1}, "opacity": {20: 255, 34: 0}},
            "glow": {"scale": {8: 0, 30: (2.2, "out")}, "opacity": {24: 255, 36: 0}},
        },
    ),
)
picture(
    "HolidayRes/Christmas/ui/open.png",
    240,
    110,
    slab(0, 0, 240, 104, darker(MINT, 0.2), 52),
    symbols.gift(84, 50, 64),
    symbols.arrow(170, 50, 52),
)
