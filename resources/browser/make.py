"""The mode browser: its tiles and their badges, the bar, the fan and the search panel."""

from resources.kit import *

from . import tiles

frame = sheet("StartLayerResNew.plist")

for name, draw in tiles.ILLUSTRATED.items():
    frame(name, *tiles.SQUARE, draw())
for name, draw in tiles.FEATURED.items():
    picture(f"ui/pic_icon/{name}.png", *tiles.SQUARE, draw(*tiles.SQUARE))
    picture(f"ui/pic_icon/{name}_Ipad.png", *tiles.WIDE, draw(*tiles.WIDE))
tiles.vip_strip("ui/ModeSelection/vip_iph5.png", tiles.SQUARE, 7)
tiles.vip_strip("ui/ModeSelection/vip_ipad.png", tiles.WIDE, 5)

# The note that dances on the song game's tile, and the small ones that rise beside it.
picture("action/yinfu/big_note.png", 84, 84, symbols.notes(41, 40, 70).shadowed(4))
picture("action/yinfu/small_note.png", 32, 32, symbols.note(16, 16, 30, SUN))


def rising(start, x):
    return {
        "at": {start: (x * 0.8, -22), start + 60: ((x, 42), "out")},
        "opacity": {start: 0, start + 12: 255, start + 40: 255, start + 60: 0},
        "rotation": {start: 0, start + 60: x / 3},
    }


keyframes(
    "action/yinfu/yinfu.csb",
    [node("left", "small_note.png"), node("right", "small_note.png"), node("note", "big_note.png")],
    animation(
        "dance", 120,
        {
            "note": {
                "y": {0: 6, **{15 * beat: ((6, "in"), (16, "out"))[beat % 2] for beat in range(1, 9)}},
                "rotation": {0: -8, **{30 * bar: (8 if bar % 2 else -8, "inOut") for bar in range(1, 5)}},
            },
            "left": rising(0, -56),
            "right": rising(60, 56),
        },
        loop=True,
    ),
)  # fmt: skip

# How many sub-modes a game has. It is shown at half its size, above the tile's lower edge.
for count in (2, 3, 4, 5, 9):
    for ending, colour in (("", PAPER), ("b", INK)):
        disc = circle(30, 30, 29, colour).without(text(30, 30, count, 44, font=SANS))
        frame(f"littleNum_{count}{ending}.png", 66, 80, disc.faded(0.8))


def corner_badge(colour, symbol):
    return 50, 50, circle(27, 24, 18, alpha(INK, 0.2)), circle(26, 22, 18, colour), symbol


frame("Icon_HOT.png", *corner_badge(PAPER, symbols.flame(26, 21, 25, CORAL)))
picture("ui/ModeSelection/new_icon.png", *corner_badge(PAPER, symbols.sparkle(26, 22, 28, darker(MINT))))
picture("ui/startMain/videoicon001.png", 36, 36, circle(18, 18, 17, INK), symbols.video(18, 18, 23))

# A sub-mode's button, tinted in its own colour.
frame("childBgBasic.png", 112, 112, circle(56, 56, 55, "#C4C4C4"), ellipse(56, 53, 53, 52))

# The bar.
frame("Icon_back.png", 48, 48, symbols.back(23, 24, 42))
frame("Icon_Favorite.png", 60, 56, symbols.heart(30, 28, 54).tinted(PAPER))
frame("Icon_Popular.png", 60, 60, symbols.flame(30, 27, 52).tinted(PAPER).without(symbols.flame(30, 40, 24)))
frame(
    "Icon_Assembly.fw.png", 72, 56,
    group(box(24, 24, 38, 38, r=9).rotated(-10, 24, 24).without(box(46, 32, 46, 46, r=13).rotated(10, 46, 32))).faded(0.65),
    box(46, 32, 38, 38, r=9).rotated(10, 46, 32).without(symbols.plus(46, 32, 20).rotated(10, 46, 32)),
)  # fmt: skip
picture("ui/startMain/Magnifier001.png", 48, 48, symbols.search(24, 24, 42))
frame("Icon_Home.fw.png", 56, 56, symbols.home(28, 28, 54))

# Search.
picture(
    "ui/SearchLayer/searchBg.png", 640, 1136,
    rect(0, 0, 640, 1136, linear(mix(INK, VIOLET, 0.2), mix(INK, SKY, 0.14))),
)  # fmt: skip
picture(
    "ui/SearchLayer/searchBanner.png", 476, 64,
    rect(0, 0, 476, 64, alpha(PAPER, 0.16), 32),
    symbols.search(29, 32, 26).faded(0.6),
    circle(442, 32, 15).without(symbols.close(442, 32, 15)).faded(0.5),
)  # fmt: skip
