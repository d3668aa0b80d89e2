"""The festivals on the result screen: a burst of snow from the top edge, and the New Year gift, a red chest trimmed in
gold that swings in, sways while it waits, and throws off its lid."""

from resources.kit import *

GIFT = "HolidayRes/NewYear/gift/"
GOLD = SUN
RED = CORAL


def coin(x, y, radius):
    """A round gold coin with a square hole."""
    return group(circle(x, y, radius, GOLD), ring(x, y, radius * 0.78, darker(GOLD, 0.2), 4),
                 rect(x - radius * 0.3, y - radius * 0.3, radius * 0.6, radius * 0.6, darker(RED, 0.2), 3))


picture(
    f"{GIFT}chest.png",
    320,
    230,
    rect(0, 0, 320, 230, RED, 18),
    rect(0, 0, 320, 30, darker(RED, 0.3), 14),
    rect(0, 196, 320, 34, darker(RED, 0.3), 14),
    rect(24, 30, 10, 166, GOLD),
    rect(286, 30, 10, 166, GOLD),
    coin(160, 118, 56),
)
picture(
    f"{GIFT}lid.png",
    350,
    160,
    path("M175 58 C140 0 96 12 112 52 Z", GOLD),
    path("M175 58 C210 0 254 12 238 52 Z", GOLD),
    circle(175, 60, 20, darker(GOLD, 0.15)),
    rect(0, 78, 350, 82, lighter(RED, 0.1), 20),
    rect(0, 136, 350, 12, GOLD),
)
picture(f"{GIFT}glow.png", 440, 440, halo(220, 220, 220, GOLD).faded(0.7))
keyframes(
    "action/16chunjie_dalibao/16chunjie_dalibao.csb",
    [
        node("glow", f"{GIFT}glow.png", at=(0, -130), scale=0),
        node(
            "chest",
            None,
            node("base", f"{GIFT}chest.png", at=(0, 0), anchor=(0.5, 0)),
            node("lid", f"{GIFT}lid.png", at=(0, 200), anchor=(0.5, 0)),
            at=(0, -250),
        ),
    ],
    animation("1", 30, {"chest": {"x": {0: -500, 18: (0, "out")}, "rotation": {0: -25, 18: (8, "out"), 26: (0, "inOut")}}}),
    animation(
        "2",
        50,
        {"chest": {"scaleX": {0: 1, 12: (1.05, "inOut"), 25: (1, "inOut")}, "scaleY": {0: 1, 12: (0.95, "inOut"), 25: (1, "inOut")}}},
        loop=True,
    ),
    # The lid flies off to the right, the chest swells and fades, and the glow spreads behind it.
    animation("3", 36, {
        "lid": {"x": {0: 0, 14: (60, "out")}, "y": {0: 200, 14: (440, "out")}, "rotation": {0: 0, 14: 25},
                "opacity": {14: 255, 28: 0}},
        "base": {"scaleX": {0: 1, 8: (1.15, "out"), 16: (0.95, "out"), 24: 1}, "opacity": {20: 255, 34: 0}},
        "glow": {"scale": {6: 0, 30: (2.4, "out")}, "opacity": {24: 255, 36: 0}},
    }),
)  # fmt: skip
# A round seal button: a gold coin in a red ring.
picture("action/16chunjie_dalibao/open.png", 170, 170, circle(85, 88, 82, darker(RED, 0.3)), circle(85, 82, 80, RED),
        ring(85, 82, 66, GOLD, 6), coin(85, 82, 46))

# Snow shaken from the top edge, drifting down for a few seconds.
picture("snowflower.png", 40, 40, symbols.snowflake(20, 20, 38, alpha(PAPER, 0.9)))
particles(
    "snowflower.plist", "snowflower.png",
    count=40, duration=2, life=(3, 5), area=(700, 20), angle=(255, 285), speed=(90, 200), size=(14, 36),
    rotation=(0, 360), spin=(-90, 90), fadeOut=0.3,
)  # fmt: skip
