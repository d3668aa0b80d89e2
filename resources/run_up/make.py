"""The run-up track: its corridor pieces and obstacles drawn from their walls, the trail, the restart button and the
knock of the ball. The game tints the corridor dark and the obstacles in the colour of the game."""

from resources.kit import *
from resources.kit.sound import MARIMBA, delayed, notes, pop, sound

WIDTH = 335
# Thickness of a wall line as drawn; at the edges of a piece half of it lies outside, as the next piece goes on.
WALL = 12


def shelf(ledge):
    """A narrowing: full width below 145, the corridor kept from `ledge` to the right above it."""
    return (
        220,
        [((0, 0), (0, 145)), ((0, 145), (ledge, 145)), ((ledge, 145), (ledge, 220)), ((335, 220), (335, 0))],
        [(0, 145, ledge, 75)],
    )


def narrowed(ledge):
    return 180, [((ledge, 0), (ledge, 180)), ((335, 180), (335, 0))], [(0, 0, ledge, 180)]


def straight(height):
    return height, [((0, 0), (0, height)), ((335, height), (335, 0))], []


# Walls in the picture's points from its lower left, as the game builds them, and the solid parts behind them.
PIECES = {
    "image/22S/22S_001.png": shelf(135),
    "image/22S/22S_005.png": shelf(193),
    "image/22S/22S_009.png": narrowed(135),
    "image/22S/22S_011.png": narrowed(193),
    "image/22S/22S_013.png": straight(210),
    "image/22S/22S_017.png": straight(335),
    "image/22S/22S_019.png": straight(296),
    "image/22S/22S_di.png": (180, [((0, 0), (0, 180)), ((335, 180), (335, 0)), ((335, 0), (0, 0))], [(0, 0, 335, 10)]),
}

for path, (height, walls, solids) in PIECES.items():
    picture(
        path, WIDTH, height,
        (rect(x, height - y - h, w, h, PAPER) for x, y, w, h in solids),
        (line(x1, height - y1, x2, height - y2, PAPER, WALL) for (x1, y1), (x2, y2) in walls),
    )  # fmt: skip


def lit(shape_at):
    """An obstacle: a white body and a slightly darker face inside it, so that the tint shows it raised."""
    return group(shape_at(0), shape_at(14).tinted("#E4E4E4"))


def cross(inset):
    a, b = 68 + inset * 0.4, 136 - inset * 0.4
    c, d = inset, 204 - inset
    return polygon(
        [(a, c), (b, c), (b, a), (d, a), (d, b), (b, b), (b, d), (a, d), (a, b), (c, b), (c, a), (a, a)], PAPER, r=8
    )


picture("image/22S/22S_014.png", 204, 204, lit(cross))
for number, (w, h) in {15: (114, 114), 16: (114, 237), 18: (114, 190)}.items():
    picture(
        f"image/22S/22S_0{number}.png",
        w,
        h,
        lit(lambda inset, w=w, h=h: rect(inset, inset, w - 2 * inset, h - 2 * inset, PAPER, 12 - inset / 2)),
    )

# The trail behind the ball: solid along its middle, soft at both edges.
picture(
    "image/22S/sanjiaoxing.png", 32, 64, rect(0, 0, 32, 64, linear(alpha(PAPER, 0), PAPER, alpha(PAPER, 0), angle=90))
)

MINT_TEXT = rgb(95, 255, 192)
picture(
    "image/22S/RestartBt.png", 300, 80,
    rect(2, 2, 296, 76, alpha(INK, 0.55), r=38), rect(2, 2, 296, 76, None, r=38, stroke=MINT_TEXT, stroke_width=4),
    symbols.replay(44, 40, 40, MINT_TEXT),
)  # fmt: skip

sound("music/musicOther/22_touch.mp3", delayed(0, pop(900), gain=0.5), notes(MARIMBA, "E6", 0.05, 0.15).gain(0.7))
