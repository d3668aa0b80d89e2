"""The New Year race: its still red ground, the opened red packets a tap leaves and the gold band of start and finish.

An opened packet has one size for every window, no larger than the smallest tile, 160 x 240.
"""

from resources.kit import *

PACKET = "HolidayRes/NewYear/redpacket/"
GOLD = SUN

# A warm pale ground, so that the red packets stand out, with faint red rings like coins.
rings = [ring(x, y, 46, alpha(CORAL, 0.16), 6) for x, y in
         ((96, 140), (380, 300), (660, 180), (210, 560), (560, 640), (90, 900), (420, 1000), (700, 940))]
picture(f"{PACKET}ny_red_bg.png", 768, 1136, rect(0, 0, 768, 1136, linear(lighter(SUN, 0.8), lighter(SUN, 0.55))), rings)


def opened(kind):
    """A red packet with its flap open and gold coins rising from it."""
    width, height = 160, 240
    coins = ((80, 70), (46, 92), (114, 92))[:kind]
    return (
        rect(24, 96, width - 48, height - 120, alpha(CORAL, 0.95), 10),
        path(f"M24 106 L{width / 2} 150 L{width - 24} 106 Z", darker(CORAL, 0.25)),
        [circle(x, y, 22, GOLD) for x, y in coins],
        [rect(x - 6, y - 6, 12, 12, darker(GOLD, 0.3), 2) for x, y in coins],
        symbols.sparkle(126, 48, 22, GOLD),
    )


for kind in (1, 2, 3):
    picture(f"{PACKET}qian_0{kind}.png", 160, 240, opened(kind))

# A gold cord across the board with red knots: the start hangs it below its top edge, the finish stands it on its
# lower edge.
picture(
    f"{PACKET}ny_red_zheban.png",
    768,
    64,
    rect(0, 10, 768, 14, GOLD, 7),
    [rect(x - 14, 18, 28, 28, CORAL, 6) for x in range(64, 768, 128)],
    [line(x, 44, x, 62, GOLD, 4) for x in range(64, 768, 128)],
)
