"""The cards of the song list, and the instruments."""

from resources.kit import *

from . import instruments

# Greys turn into shades of whichever colour the card is tinted with.
DEEP, SHADE, SOFT = "#4A4A4A", "#707070", "#D0D0D0"
UNLIT = "#DDE6EC"

frame = sheet("ui/ChooseSong/ChooseSong.plist")
picture("ui/ChooseSong/musicBanner_grow.png", 90, 90, rect(2.5, 2.5, 85, 85, "none", 17.5, stroke=PAPER, stroke_width=5))
frame("musicUse01.png", 174, 56, rect(1.5, 1.5, 171, 53, "none", 16, stroke=PAPER, stroke_width=3))
frame("musicPlay01.png", 174, 60, rect(0, 0, 174, 60, SOFT, 17), rect(0, 0, 174, 56, PAPER, 17))
frame("newflag003.png", 60, 60, burst(30, 30, 28, 23.5, 12, CORAL, r=1.5))

crossing = group(stroke("M-19,11H-14C-2,11 -2,-11 10,-11H17", PAPER, 5), stroke("M12,-17 19,-11 12,-5", PAPER, 5))
frame("musicShuffle.png", 48, 44, group(crossing, crossing.scaled(1, -1)).at(24, 22))


def record(emblem):
    """A disc for the foot of a card's coloured end."""
    gleams = around(2, group(arc(0, 0, 33, -65, -25, "#A8A8A8", 2.5), arc(0, 0, 27, -60, -30, "#A8A8A8", 2.5)))
    return group(circle(0, 0, 39, DEEP), ring(0, 0, 30, "#5C5C5C", 1.5), gleams, circle(0, 0, 21), emblem).at(50, 46)


frame("musicBannerNum01.png", 100, 96, record(symbols.crown(0, -1, 27, PAPER).tinted(DEEP)))
frame("musicBannerNum02.png", 100, 96, record(symbols.note(0, 0, 26, DEEP)))
frame("musicBannerNum03.png", 100, 96, circle(50, 46, 39, "#C4C0BC"), symbols.lock(50, 44, 44))

for number, symbol in ((1, symbols.star), (2, symbols.crown)):
    frame(f"musicStar0{number}.png", 136, 136, symbol(68, 68, 134))
    frame(f"musicStar0{number}p.png", 136, 136, symbol(68, 68, 134).tinted(UNLIT))

picture("image/universal/square_corner_25.png", 90, 90, rect(0, 0, 90, 90, PAPER, 25))
picture("image/universal/button_back.png", 60, 60, stroke("M38,9 17,30 38,51", PAPER, 11))

frame = sheet("ui/ChooseSong/instrument_choose.plist")
for name, draw in instruments.BY_PICTURE.items():
    frame(f"{name}.png", 180, 180, group(draw()).at(90, 90))

frame("yueqi_xuanzhong_ty.png", 260, 260, box(130, 130, 208, 208, MINT, 32).blurred(10).faded(0.75))
frame(
    "yueqi_xuanzhong.png",
    240,
    240,
    box(120, 120, 201, 201, "none", 27, stroke=MINT, stroke_width=9),
    circle(210, 30, 27),
    circle(210, 30, 23, darker(MINT, 0.08)),
    symbols.tick(210, 30, 26),
)
