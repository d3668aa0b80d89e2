"""The theme gallery, the photo editor and the naming screen."""

from resources.kit import *

THEME = "ui/theme"

# The gallery


def tile_colours():
    """A button with four lanes, each with a tile of another colour."""
    tiles = ((54, CORAL), (20, SUN), (46, MINT), (28, SKY))
    return (
        rect(0, 0, 124, 120, "#CFCFCF", 30),
        rect(0, 0, 124, 113, PAPER, 30),
        [rect(17 + 23 * lane, top, 21, 40, colour, 5) for lane, (top, colour) in enumerate(tiles)],
    )


picture(f"{THEME}/button_tilecolor.png", 124, 120, tile_colours())
picture(f"{THEME}/sky_button_share.png", 84, 84, symbols.share(40, 40, 74))
picture(
    f"{THEME}/zdy_lajitong.png", 76, 76,
    circle(38, 38, 37, PAPER), circle(38, 38, 33, CORAL), symbols.trash(38, 37, 42),
)  # fmt: skip
picture(f"{THEME}/vipLock02.png", 120, 132, symbols.lock(60, 66, 126))
# The tail of the hint's speech bubble. Its wide end lies under the panel wherever the panel stands.
picture(f"{THEME}/zdy_duihuakuang_01.png", 200, 200, path("M10,110Q80,80 122,54Q112,104 80,160Z", PAPER, r=3))

# The photo editor


def crop_border():
    """A thin frame with heavy corners. Only its middle third stretches."""
    corner = stroke("M5,44V5H44", PAPER, 9)
    return rect(5, 5, 140, 140, "none", stroke=PAPER, stroke_width=3), around(4, corner, 75, 75)


def turn_left():
    arrow = symbols.replay(0, 0, 50).mirrored().at(46, 47)
    return circle(46, 46, 44, alpha(INK, 0.6)), ring(46, 46, 42, PAPER, 4), arrow


picture(f"{THEME}/zdy_biankuang.png", 150, 150, crop_border())
picture(f"{THEME}/zdy_xuanzhuan.png", 92, 92, turn_left())

# Plain pieces that other screens use too

picture("image/universal/backButton4.png", 76, 76, symbols.back(36, 38, 54).outlined(2.5, alpha(INK, 0.5)))
picture("image/universal/corner_10.png", 33, 33, rect(0, 0, 33, 33, PAPER, 10))
picture("image/universal/corner_20.png", 39, 37, rect(0, 0, 39, 37, PAPER, 17))
