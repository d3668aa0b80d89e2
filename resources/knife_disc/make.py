"""The knife disc: the turning log, its stones and coins, the knife, the level-clear button and the tuning panel.

Sizes set play. Knives stick 120 from the disc's centre and chips fly from 128 below it, so the disc is 256 across.
A coin's circle is its width / 1.2, so coins stay small. The knife's tip is the top of its picture.
"""

from resources.kit import *

FOLDER = "image/Mode160"
DISC = 256
STONE = 42
COIN = 26
KNIFE_W, KNIFE_H = 26, 124
# Greys take the level colour: the log's rings and cracks are drawn in lighter and darker greys than its face.
RING = "#D8D8D8"
CRACK = "#BDBDBD"

picture(
    f"{FOLDER}/KD_yuanpan.png", DISC, DISC,
    circle(128, 128, 128, "#C8C8C8"),
    circle(128, 126, 122, PAPER),
    (ring(128, 126, r, RING, 5) for r in (100, 76, 52, 28)),
    circle(128, 126, 9, RING),
    stroke("M128,40 122,70 130,96", CRACK, 4),
    stroke("M196,170 176,156 160,160", CRACK, 4),
    stroke("M62,180 84,168", CRACK, 4),
)  # fmt: skip

picture(
    f"{FOLDER}/KD_stone.png", STONE, STONE,
    polygon([(6, 26), (10, 10), (24, 4), (37, 12), (39, 28), (28, 39), (12, 38)], SLATE, r=4),
    polygon([(10, 12), (24, 6), (34, 13), (22, 18)], lighter(SLATE, 0.35), r=2),
    polygon([(28, 38), (38, 28), (34, 24), (26, 32)], darker(SLATE, 0.3), r=2),
)  # fmt: skip

picture(f"{FOLDER}/KD_score.png", COIN, COIN, symbols.coin(COIN / 2, COIN / 2, COIN))

# The whole knife is white, so that the game's tint colours its handle; the steel blade is drawn over it untinted.
BLADE = "M13,0 C21,10 22,26 22,64 H4 V14 C4,8 8,3 13,0 Z"
picture(
    f"{FOLDER}/KD_Knife_1.png", KNIFE_W, KNIFE_H,
    path(BLADE, PAPER),
    rect(1, 62, 24, 8, PAPER, 3),
    rect(5, 70, 16, 54, PAPER, 7),
)  # fmt: skip
picture(
    f"{FOLDER}/KD_Knife_1_1.png", KNIFE_W, KNIFE_H,
    path(BLADE, "#E4E9F2"),
    path("M13,0 C21,10 22,26 22,64 H14 V8 Z", "#B9C2D2"),
    rect(1, 62, 24, 8, "#8A93A6", 3),
    (circle(13, y, 2.5, "#00000033") for y in (84, 100, 114)),
)  # fmt: skip

# The level-clear panel's button, white so that its caption in the level's colour reads on it.
picture(f"{FOLDER}/knife_next.png", 300, 100, slab(0, 0, 300, 100, PAPER, 30, 8))

# The chips that fly from the rim at each knife, tinted with the level's colour.
picture(f"{FOLDER}/KD_chip.png", 14, 8, rect(0, 0, 14, 8, PAPER, 3))
particles(
    "image/Mode154/Dtb_ptc.plist", f"{FOLDER}/KD_chip.png",
    count=14, life=(0.35, 0.6), angle=(200, 340), speed=(220, 460), gravity=(0, -1400), size=(10, 16), endSize=6,
    rotation=(0, 360), spin=(-720, 720), fadeOut=0.4,
)  # fmt: skip

# The tuning panel: fourteen rows of a caption, a minus, the value and a plus, then apply and close.
for name, glyph, colour in (("minus", symbols.minus, SLATE), ("plus", symbols.plus, SLATE)):
    picture(f"{FOLDER}/knife_{name}.png", 64, 52, slab(0, 0, 64, 52, colour, 14, 5), glyph(32, 24, 30))
picture(f"{FOLDER}/knife_apply.png", 220, 80, slab(0, 0, 220, 80, MINT, 22, 7))
picture(f"{FOLDER}/knife_close.png", 220, 80, slab(0, 0, 220, 80, CORAL, 22, 7))

ROWS = ("Knives", "Stones", "Stone size", "Stone inset", "Coins", "Spin mode", "Ease 1", "Time 1", "Angle 1",
        "Pause 1", "Ease 2", "Time 2", "Angle 2", "Pause 2")
TOP, PITCH = 960, 60


def row(number, caption):
    y = TOP - PITCH * (number - 1)
    return [
        node(f"caption{number}", None, text=caption, font="Arial", fontSize=30, at=[40, y], anchor=[0, 0.5]),
        node(f"minus{number}", f"{FOLDER}/knife_minus.png", at=[380, y], tag=number * 1000 + 1),
        node(f"value{number}", None, text="0", font="ArialRounded.ttf", fontSize=34, at=[480, y],
             tag=number * 1000 + 2),
        node(f"plus{number}", f"{FOLDER}/knife_plus.png", at=[580, y], tag=number * 1000 + 3),
    ]


def button(name, picture_file, caption, x, tag):
    return node(name, picture_file, node(f"{name}Text", None, text=caption, font="ArialRounded.ttf", fontSize=38),
                at=[x, 90], tag=tag)


keyframes(
    "Layer.csb",
    [*(row(number, caption) for number, caption in enumerate(ROWS, 1)),
     button("apply", f"{FOLDER}/knife_apply.png", "APPLY", 190, 15),
     button("close", f"{FOLDER}/knife_close.png", "CLOSE", 450, 16)],
    size=[640, 1024],
)  # fmt: skip
