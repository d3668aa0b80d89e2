"""The falling-block puzzle: the one cell that the game tints for every block, the faint frame behind the next
piece, the streak that a dropped piece leaves above its top cells, the flash of a full row, and their sparks. All of
it is white where the game tints it."""

from resources.kit import *

FOLDER = "action/eluosifangkuai"
CELL = 42
# The board is ten cells of 42 with a seam of one point between them and at each edge.
ROW = 431
# A preview of four cells at half size is 89 wide; its frame stays within the right margin of the phone.
NEXT = 100

# One light from the top left: a lighter lip above, a darker one below, on a white square that the tint colours.
picture(
    "image/ModeTeris88/cubes_basicBg.png", CELL, CELL,
    box(CELL / 2, CELL / 2, CELL, CELL, rgb(214, 214, 214), r=6),
    box(CELL / 2, CELL / 2 - 2, CELL - 4, CELL - 6, PAPER, r=5),
    box(CELL / 2, 9, CELL - 16, 4, alpha(PAPER, 0.9), r=2),
)  # fmt: skip
picture(
    "image/ModeTeris88/bgNext.png",
    NEXT,
    NEXT,
    ring(NEXT / 2, NEXT / 2, NEXT / 2 - 4, PAPER, 6),
    box(NEXT / 2, NEXT / 2, NEXT - 30, NEXT - 30, alpha(PAPER, 0.35), r=12),
)

# The streak: a column of light one cell wide that shoots up from the landed piece and fades.
STREAK = f"{FOLDER}/eluosifangkuai_tiao"
sheet(f"{STREAK}/eluosifangkuai_tiao0.plist")(
    "tiao_beam.png",
    CELL,
    240,
    rect(0, 0, CELL, 240, linear(alpha(PAPER, 0), PAPER)),
)
keyframes(
    f"{STREAK}/eluosifangkuai_tiao.ExportJson",
    # The game puts it a cell and a half above the piece's top; it reaches down to that top.
    node("beam", "tiao_beam.png", anchor=[0.5, 0], at=[0, -1.5 * CELL], opacity=0),
    animation("drop", 24, {
        "beam": {"scaleY": {0: 0.2, 8: (1, "out"), 24: 1.3}, "opacity": {0: 230, 8: 200, 24: (0, "in")}},
    }),
    sheet="eluosifangkuai_tiao0.plist",
)  # fmt: skip

# The row flash: the whole row lights up white, swells a little and fades within 0.58 s.
FLASH = f"{FOLDER}/eluosifangkuai_xiaochutiao"
sheet(f"{FLASH}/eluosifangkuai_xiaochutiao0.plist")(
    "xiaochu_bar.png",
    ROW,
    60,
    halo(ROW / 2, 30, 30, PAPER),
    box(ROW / 2, 30, ROW, CELL, PAPER, r=8),
)
keyframes(
    f"{FLASH}/eluosifangkuai_xiaochutiao.ExportJson",
    node("bar", "xiaochu_bar.png", opacity=0),
    animation("clear", 35, {
        "bar": {"scaleY": {0: 0.6, 6: (1.2, "out"), 35: (0.2, "in")}, "opacity": {0: 255, 20: 220, 35: (0, "in")}},
    }),
    sheet="eluosifangkuai_xiaochutiao0.plist",
)  # fmt: skip

picture(f"{FOLDER}/eluosifangkuai_spark.png", 16, 16, halo(8, 8, 8, PAPER), circle(8, 8, 4, PAPER))
particles(
    f"{FOLDER}/eluosifangkuai_lizi.plist", f"{FOLDER}/eluosifangkuai_spark.png",
    count=10, life=(0.25, 0.5), area=[36, 4], angle=(70, 110), speed=(120, 260), drag=2, size=(8, 14), endSize=2,
    fadeOut=0.6,
)  # fmt: skip
particles(
    f"{FOLDER}/eluosifangkuai_xiaochu.plist", f"{FOLDER}/eluosifangkuai_spark.png",
    count=40, life=(0.3, 0.6), area=[ROW, 30], speed=(60, 220), drag=2, size=(10, 18), endSize=2,
    colors=[PAPER, SUN, SKY], fadeOut=0.5,
)  # fmt: skip
