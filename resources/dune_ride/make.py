"""The dune ride: seven stretches of land whose top edges are the ride's ground, a cloud, the ball, its trail, the
dust of a hard landing and the help card; the game draws its rows of hills itself. All but the card are white, for
tinting. The land pictures leave out their plain lower parts, which the game draws as blocks of their tints, and are
grey, which GL holds in half the memory."""

import re
from pathlib import Path

from resources.kit import *

# The top edge of each land picture is the outline that the game lays its ground along, so the outlines are read
# from the game's own table. Each picture but a flat one is as wide as its outline's last x; y is the height above its
# bottom.
TABLE = Path(__file__).resolve().parents[2] / "game/modes/action/physics/Node150.cpp"
LAND_HEIGHT = 916
# The strata's shade: of the ink's lightness, but neutral, so that the land stays grey.
STRATA = "#202020"


def outlines():
    found = {}
    for number, points in re.findall(r"land(\d)\[\] = \{(.*?)\};", TABLE.read_text(), re.S):
        found[int(number)] = [(float(x), float(y)) for x, y, _ in re.findall(r"\{(-?[\d.]+), (-?[\d.]+), (\d)\}", points)]
    return found


def land(points):
    width = points[-1][0]
    flip = lambda x, y: (x, LAND_HEIGHT - y)
    body = polygon([(0, LAND_HEIGHT)] + [flip(x, y) for x, y in points] + [(width, LAND_HEIGHT)], PAPER)
    # Strata that follow the surface, fainter the deeper they lie.
    strata = [
        stroke("M" + " L".join(f"{x:g},{LAND_HEIGHT - y + depth:g}" for x, y in points), alpha(STRATA, share), width)
        for depth, share, width in ((34, 0.10, 10), (110, 0.08, 18), (240, 0.07, 30), (420, 0.06, 44))
    ]
    return width, group(body, group(*strata).inside(body))


# A flat land's rows are each of one colour: its picture is a narrow strip, which its sprite stretches across.
FLAT_WIDTH = 4

for number, points in sorted(outlines().items()):
    if len({y for _, y in points}) == 1:
        points = [(0, points[0][1]), (FLAT_WIDTH, points[0][1])]
    width, shapes = land(points)
    picture(f"image/Mode150/Land_{number}.png", width, LAND_HEIGHT, shapes, plain_base=True, grey=True)


picture("image/Mode150/Cloud0.png", 360, 180, symbols.cloud(180, 95, 340))

picture("image/Mode150/ball30.png", 30, 30, ball(15, 15, 14.5, PAPER))
# The trail's picture, shared with the ball fusing, is drawn with the physics board's.

picture("image/Mode150/DuneHit_grain.png", 24, 24, halo(12, 12, 12, PAPER))
particles(
    "image/Mode150/DuneHit.plist", "DuneHit_grain.png",
    count=26, life=(0.3, 0.6), angle=(20, 160), speed=(120, 380), gravity=(0, -700), drag=2,
    size=(16, 34), endSize=4, fadeOut=0.5,
)  # fmt: skip


def help_card(lines, size):
    """The rule in two lines beside a hand that holds the screen down."""
    card = rect(0, 0, 560, 190, alpha(INK, 0.55), 28)
    hand = symbols.hand(92, 100, 120, PAPER)
    press = group(ring(81, 50, 22, alpha(PAPER, 0.8), 4), ring(81, 50, 36, alpha(PAPER, 0.35), 4))
    words = [text(330, 64 + 62 * row, line, size, PAPER) for row, line in enumerate(lines)]
    return card, press, hand, *words


picture("image/Mode150/dune_help_en.png", 560, 190, *help_card(["Hold to dive down the slopes", "Let go to fly over the line"], 27))
picture("image/Mode150/dune_help_cn.png", 560, 190, *help_card(["按住屏幕 顺坡俯冲", "松开飞过白线得分"], 34))
