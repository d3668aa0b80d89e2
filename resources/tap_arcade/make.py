"""The four-lane tap arcade on a winter night: its backgrounds, the ice blocks that ride down the lanes, and the
bursts where one is tapped.

A block is the whole tile that the player sees, since the tile under it is clear: it fills a quarter of the window
each way, 160 x 284 on the phone window and 192 x 256 on the tablet one, less a small margin round it.
"""

from resources.kit import *

FOLDER = "image/Whack/"
BURSTS = FOLDER + "xuejianlizi/"
NIGHT = rgb(24, 22, 64)
DUSK = rgb(88, 52, 140)
SNOW = rgb(236, 244, 255)
SHADE = rgb(176, 196, 232)

# Window sizes: the phone's and the tablet's.
WINDOWS = {"iph5": (640, 1136), "ipad": (768, 1024)}


def night(width, height):
    """A violet dusk over snowy hills, with a moon and a few stars."""
    stars = [
        symbols.sparkle(width * x, height * y, size, alpha(PAPER, 0.7))
        for x, y, size in (
            (0.12, 0.08, 26),
            (0.3, 0.2, 16),
            (0.55, 0.06, 20),
            (0.82, 0.16, 28),
            (0.68, 0.3, 14),
            (0.2, 0.36, 18),
            (0.9, 0.42, 16),
            (0.42, 0.46, 12),
        )
    ]
    moon = group(
        halo(width * 0.74, height * 0.1, 150, alpha(SNOW, 0.5)),
        circle(width * 0.74, height * 0.1, 52, SNOW),
        circle(width * 0.76, height * 0.095, 10, SHADE),
        circle(width * 0.72, height * 0.12, 7, SHADE),
    )
    hills = [
        path(
            f"M0,{height * 0.78:g} Q{width * 0.3:g},{height * 0.68:g} {width * 0.62:g},{height * 0.8:g} "
            f"T{width:g},{height * 0.74:g} V{height:g} H0Z",
            mix(SHADE, DUSK, 0.35),
        ),
        path(
            f"M0,{height * 0.88:g} Q{width * 0.45:g},{height * 0.78:g} {width:g},{height * 0.9:g} V{height:g} H0Z", SNOW
        ),
    ]
    flakes = [
        circle(width * (i * 0.137 % 1), height * (0.05 + i * 0.071 % 0.8), 2 + i % 3, alpha(PAPER, 0.55))
        for i in range(1, 40)
    ]
    return rect(0, 0, width, height, linear(NIGHT, DUSK)), stars, moon, hills, flakes


# Each block has its own ice and its own emblem, so that the lanes read at a glance.
BLOCKS = {
    1: (rgb(120, 206, 255), lambda x, y, s: symbols.snowflake(x, y, s, PAPER)),
    2: (rgb(178, 132, 255), lambda x, y, s: symbols.star(x, y, s, PAPER)),
    3: (rgb(84, 222, 196), lambda x, y, s: ngon(x, y, s * 0.42, 6, PAPER, r=4)),
    4: (rgb(255, 140, 190), lambda x, y, s: symbols.heart(x, y, s, PAPER)),
}


def block(width, height, ice, emblem):
    inset = 8
    w, h = width - 2 * inset, height - 2 * inset
    frost = path(
        f"M{inset + 10},{inset + 18} Q{inset + w * 0.3},{inset + 6} {inset + w * 0.55},{inset + 14} "
        f"L{inset + 10},{inset + h * 0.35}Z",
        alpha(PAPER, 0.35),
    )
    return (
        rect(inset, inset + 6, w, h - 6, darker(ice, 0.3), 18),
        rect(inset, inset, w, h - 6, linear(lighter(ice, 0.55), ice, darker(ice, 0.12)), 18),
        rect(inset + 4, inset + 4, w - 8, h - 14, "none", 14, stroke=alpha(PAPER, 0.6), stroke_width=3),
        frost,
        emblem(width / 2, height / 2, min(w, h) * 0.62),
    )


for size, (width, height) in WINDOWS.items():
    picture(f"{FOLDER}xuejian_{size}.png", width, height, night(width, height))
    for number, (ice, emblem) in BLOCKS.items():
        picture(
            f"{FOLDER}xuejian_{number}_{size}.png", width // 4, height // 4, block(width // 4, height // 4, ice, emblem)
        )

# Where a block is tapped: a puff of snow, a spray of ice chips, and a twinkle of stars.
picture(f"{BURSTS}snowPuff.png", 32, 32, halo(16, 16, 16, PAPER))
picture(f"{BURSTS}iceChip.png", 24, 24, polygon([(12, 0), (24, 10), (14, 24), (0, 14)], PAPER))
picture(f"{BURSTS}twinkle.png", 32, 32, symbols.sparkle(16, 16, 32, PAPER))
for number, (image, colours, count, speed) in enumerate(
    (
        ("snowPuff.png", [SNOW, SHADE], 16, (60, 160)),
        ("iceChip.png", [lighter(ice, 0.3) for ice, _ in BLOCKS.values()], 12, (160, 300)),
        ("twinkle.png", [rgb(255, 236, 140), SNOW], 8, (80, 200)),
    ),
    1,
):
    particles(
        f"{BURSTS}xj4_daoju_fuhuo_{number}.plist",
        image,
        count=count,
        life=(0.35, 0.7),
        radius=(4, 16),
        speed=speed,
        drag=2,
        gravity=(0, -240),
        size=(10, 26),
        endSize=4,
        spin=(-200, 200),
        colors=colours,
        fadeOut=0.3,
    )
