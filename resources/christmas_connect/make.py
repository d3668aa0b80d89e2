"""The Christmas connect-dots board: baubles under snow caps, the monster, the frame and the effects."""

from resources.kit import *
from resources.connect.art import CELL_H, CELL_W, CX, CY, dot_monster

CRUSH = "HolidayRes/Christmas/crush/"
SHARED = "image/ModeConnect120/effect/"
SNOW, SHADE = "#FFFFFF", "#DDE6F2"
NIGHT = "#2B2670"

# White, for the game tints each bauble with its colour: a ball with its hanger on top.
picture(
    f"{CRUSH}qiu_01.png", CELL_W, CELL_H,
    circle(CX, CY + 5, 30, "#B8B8B8"),
    ball(CX, CY + 3, 30, PAPER),
    rect(CX - 6, CY - 31, 12, 8, "#D0D0D0", 2),
    [stroke(f"M{CX - 22} {CY + y} Q{CX} {CY + y + 8} {CX + 22} {CY + y}", "#C8C8C8", 3) for y in (4, 14)],
)

# The monster, as on the other dots' board.
picture(f"{CRUSH}qiu_02.png", CELL_W, CELL_H, dot_monster())

# Snow lying on a bauble's top, four ways.
for number, lumps in enumerate(
    (((28, 18, 9), (40, 15, 11), (52, 18, 8)), ((30, 17, 10), (46, 16, 10)),
     ((26, 19, 7), (36, 15, 9), (47, 16, 9), (56, 20, 6)), ((33, 16, 11), (50, 18, 8))), 1):
    picture(f"{CRUSH}crush_snow_0{number}.png", CELL_W, CELL_H,
            [circle(x, y + 2, r, SHADE) for x, y, r in lumps], [circle(x, y, r, SNOW) for x, y, r in lumps])

# The light around a chained bauble.
picture(f"{CRUSH}qiufaguang_01.png", 96, 96, halo(48, 50, 46, alpha(SUN, 0.8)), ring(48, 51, 36, PAPER, 4))

# The bars of a line bauble, along a column (76 x 641) and a row (481 x 76).
for number, (w, h) in enumerate(((60, 120), (120, 60)), 1):
    picture(f"{CRUSH}crush_guaoxiao_0{number}.png", w, h, rect(2, 2, w - 4, h - 4, alpha(SNOW, 0.3), 26),
            rect(2, 2, w - 4, h - 4, "none", 26, stroke=SNOW, stroke_width=4))

# Behind the moves.
picture(f"{CRUSH}step_bg_01.png", 300, 64, rect(4, 4, 292, 56, alpha("#1B1750", 0.6), 28))

# The frame round the board's backing, which stands 240 below its top, with snow along its top edge and holly.
FRAME_W, BACKING_W, BACKING_H, TOP = 571, 531, 690, 240
SIDE = (FRAME_W - BACKING_W) / 2
LEAF = path("M0 0 Q8 -14 18 -13 Q22 -6 32 -11 Q36 -3 50 0 Q36 3 32 11 Q22 6 18 13 Q8 14 0 0", darker(MINT, 0.3))
picture(
    f"{CRUSH}biankuang_01.png", FRAME_W, TOP + BACKING_H + 24,
    rect(SIDE / 2, TOP - 12, FRAME_W - SIDE, BACKING_H + 24, "none", 30, stroke="#E8E4FF", stroke_width=SIDE),
    rect(SIDE / 2, TOP - 12, FRAME_W - SIDE, BACKING_H + 24, "none", 30, stroke=alpha(INK, 0.25), stroke_width=3),
    rect(8, TOP - 24, FRAME_W - 16, 22, SNOW, 11),
    [ellipse(x, TOP - 8 + 4 * (x // 50 % 2), 26, 11, SNOW) for x in range(34, FRAME_W - 20, 50)],
    [LEAF.rotated(angle).at(36, TOP - 14) for angle in (200, 250)],
    [circle(36 + dx, TOP - 14 + dy, 7, CORAL) for dx, dy in ((0, 0), (10, 6), (-4, 10))],
)

# The help, in a panel of 400 x 102.
picture("HolidayRes/Christmas/ui/crush_shuoming_01.png", 400, 102, rect(0, 0, 400, 102, alpha("#1B1750", 0.75), 24),
        rect(0, 0, 400, 14, SNOW, 7), [ellipse(x, 10, 22, 8, SNOW) for x in range(20, 400, 40)])

# The effects, on the connect boards' shared pictures.
effect = f"{CRUSH}effect/"
keyframes(f"{effect}xiaochu_guangquan/xiaochu_guangquan.ExportJson", node("ring", f"{SHARED}ring.png", blend="add"),
          animation("burst", 20, {"ring": {"scale": {0: 0.3, 20: (1.4, "out")}, "opacity": {0: 255, 20: 0}}}))
keyframes(f"{effect}xiaochu_jiantou/xiaochu_jiantou.ExportJson", node("arrow", f"{SHARED}arrow.png", opacity=220),
          animation("point", 40, {"arrow": {"scaleX": {0: 0.8, 20: (1.05, "inOut"), 40: (0.8, "inOut")}}}, loop=True))
keyframes(f"{effect}xiaochu_tiao/xiaochu_tiao.ExportJson", node("streak", f"{SHARED}streak.png", blend="add"),
          animation("sweep", 24, {"streak": {"scaleX": {0: 0.1, 10: (1, "out")}, "scaleY": {0: 1, 24: 0.3},
                                             "opacity": {0: 255, 14: 255, 24: 0}}}))
keyframes(f"{effect}xiaochu_lianxian/xiaochu_lianxian.ExportJson", node("link", f"{SHARED}link.png", blend="add"),
          animation("glow", 30, {"link": {"opacity": {0: 255, 15: (170, "inOut"), 30: (255, "inOut")}}}, loop=True))
