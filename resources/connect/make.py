"""The two connect boards: monsters against black ghosts, and coloured dots against monsters. Both share the effects
(ring, arrows, bar flash, link line, clear burst) and the chain's sounds."""

from resources.kit import *
from resources.kit.sound import *

from .art import CELL_H, CELL_W, CX, CY, dot, dot_monster, ghost, highlight, monster

GHOSTS, DOTS = "image/ConnectGame/", "image/ModeConnect120/"
SHARED = DOTS + "effect/"
NIGHT = "#2A2470"

# The creatures, each within its cell.
for kind in range(1, 6):
    picture(f"{GHOSTS}mmx_{kind}.png", CELL_W, CELL_H, monster(kind))
    picture(f"{DOTS}sanxiao_0{kind}.png", CELL_W, CELL_H, dot(kind))
picture(f"{GHOSTS}mmx_6.png", CELL_W, CELL_H, ghost())
picture(f"{DOTS}sanxiao_06.png", CELL_W, CELL_H, dot_monster())
for folder in (GHOSTS, DOTS):
    picture(f"{folder}sanxiao_xuanzhong_01.png", 90, 90, highlight().at(45 - CX, 45 - CY))
    # The bar of a line cell, stretched along a row (481 x 76) or a column (76 x 641).
    picture(
        f"{folder}sanxiao_di_02.png", 60, 60,
        rect(2, 2, 56, 56, alpha(SUN, 0.35), 26), rect(2, 2, 56, 56, "none", 26, stroke=SUN, stroke_width=4),
    )


def night(width, height):
    """A night over the hills: the moon, stars and a graveyard fence, dark enough for the board in front."""
    hills = f"M0,{height - 170} Q{width * 0.3},{height - 260} {width * 0.55},{height - 190} T{width},{height - 210} V{height} H0 Z"
    return group(
        rect(0, 0, width, height, linear("#1B1750", NIGHT, "#4B3B9A")),
        halo(width - 70, 215, 70, alpha(SUN, 0.5)),
        circle(width - 70, 215, 34, lighter(SUN, 0.5)),
        circle(width - 57, 207, 30, "#1F1A58"),
        [symbols.sparkle(x, y, s, PAPER).faded(0.7)
         for x, y, s in ((70, 90, 22), (200, 170, 14), (330, 70, 18), (width - 260, 260, 16), (110, 320, 12))],
        path(hills, "#171338"),
        [rect(x, height - 150 - (x % 3) * 8, 12, 90, "#120F2C", 5) for x in range(16, width, 46)],
        rect(0, height - 120, width, 10, "#120F2C"),
    )


picture(f"{GHOSTS}mmx_7_iph5.png", 640, 1136, night(640, 1136))
picture(f"{GHOSTS}mmx_7_ipad.png", 768, 1024, night(768, 1024))
# Behind the moves.
picture(f"{GHOSTS}mmx_8.png", 300, 64, rect(4, 4, 292, 56, alpha(INK, 0.55), 28))
# The board: its frame around six columns by eight rows of cells.
FRAME_W, FRAME_H, SIDE, TOP = 515, 676, (515 - 6 * 81) / 2, 18
picture(
    f"{GHOSTS}mmx_9.png", FRAME_W, FRAME_H,
    rect(0, 0, FRAME_W, FRAME_H, alpha("#120F2C", 0.8), 26),
    rect(3, 3, FRAME_W - 6, FRAME_H - 6, "none", 24, stroke=alpha(VIOLET, 0.9), stroke_width=5),
    [rect(SIDE + 81 * x + 3, TOP + 80 * y + 3, 75, 74, alpha(PAPER, 0.07 if (x + y) % 2 else 0.13), 14)
     for x in range(6) for y in range(8)],
)
for name, glyph, colour in (("fanhui.png", symbols.back, VIOLET), ("chongzhi.png", symbols.replay, ORANGE)):
    picture(f"{GHOSTS}{name}", 76, 76, slab(4, 4, 68, 66, colour, 33, 5), glyph(38, 35, 36, PAPER))
picture(f"{DOTS}chongzhi.png", 76, 76, circle(38, 40, 34, alpha(INK, 0.4)), circle(38, 37, 34, rgb(248, 243, 231)),
        symbols.replay(38, 37, 38, INK).tinted("#3F3A8F"))


def tutorial():
    """Three monsters chained by a finger, beside a ghost that pops."""
    w, h = 560, 520
    cells = [(140, 330), (230, 260), (320, 330)]
    return group(
        rect(0, 0, w, h, alpha("#2A2470", 0.9), 36),
        rect(4, 4, w - 8, h - 8, "none", 32, stroke=VIOLET, stroke_width=6),
        [monster(k).at(x - CX, y - CY).scaled(1) for (x, y), k in zip(((140, 150), (410, 150), (410, 330)), (2, 4, 5))],
        [line(a[0], a[1], b[0], b[1], SUN, 14) for a, b in zip(cells, cells[1:])],
        [ring(x, y, 44, SUN, 5) for x, y in cells],
        [monster(1).at(x - CX, y - CY) for x, y in cells],
        ring(230, 420, 46, alpha(SUN, 0.8), 4),
        [symbols.sparkle(*polar(230, 420, 56, angle), 18, SUN) for angle in range(0, 360, 60)],
        ghost().at(230 - CX, 420 - CY),
        symbols.hand(355, 395, 110, PAPER),
    )


picture(f"{GHOSTS}lianxianyouxijiaocheng.png", 560, 520, tutorial())
picture(f"{GHOSTS}lianxianyouxijiaochenganniu.png", 200, 88, slab(4, 4, 192, 78, MINT, 36, 7),
        symbols.tick(100, 38, 50, PAPER))

# The dots' board: white, for the game tints them dark.
picture(f"{DOTS}sanxiao_di_01.png", 120, 120, rect(0, 0, 120, 120, PAPER, 30))
picture(f"{DOTS}sanxiao_di_03.png", 84, 80, rect(0, 0, 84, 80, PAPER, 38))
picture(f"{DOTS}sanxiao_zhuangshi.png", 146, 73, rect(0, 0, 146, 73, PAPER, 20), rect(14, 14, 118, 45, "none", 12,
        stroke=alpha(PAPER, 0.5), stroke_width=3))

# Effects. The pictures are shared; each game registers armatures of its own folder.
picture(f"{SHARED}ring.png", 120, 120, ring(60, 60, 48, PAPER, 10).glowing(6, SUN), ring(60, 60, 48, lighter(SUN, 0.6), 4))
picture(f"{SHARED}arrow.png", 80, 40,
        polygon([(4, 20), (22, 4), (22, 36)], PAPER, r=3), polygon([(76, 20), (58, 4), (58, 36)], PAPER, r=3),
        rect(18, 15, 44, 10, PAPER, 5))
picture(f"{SHARED}streak.png", 960, 90,
        ellipse(480, 45, 478, 40, alpha(SUN, 0.45)).blurred(6), ellipse(480, 45, 470, 14, PAPER))
picture(f"{SHARED}link.png", 36, 100, rect(2, 0, 32, 100, alpha(SUN, 0.55), 16).blurred(2), rect(11, 2, 14, 96, PAPER, 7))
picture(f"{SHARED}spark.png", 24, 24, symbols.sparkle(12, 12, 24, PAPER))
particles(f"{SHARED}xiaochu_bao.plist", f"{SHARED}spark.png", count=18, life=(0.3, 0.55), speed=(120, 300),
          size=(14, 26), endSize=4, spin=[-360, 360], colors=["#FFCF33", "#FFFFFF", "#FF7D48"], fadeOut=0.5,
          blend="add")

for folder in (GHOSTS, DOTS):
    effect = f"{folder}effect/"
    keyframes(f"{effect}xiaochu_guangquan/xiaochu_guangquan.ExportJson", node("ring", f"{SHARED}ring.png", blend="add"),
              animation("burst", 20, {"ring": {"scale": {0: 0.3, 20: (1.4, "out")}, "opacity": {0: 255, 20: 0}}}))
    # Drawn along a row; the game turns it by 180 for a row cell and by 270 for a column cell.
    keyframes(f"{effect}xiaochu_jiantou/xiaochu_jiantou.ExportJson", node("arrow", f"{SHARED}arrow.png", opacity=220),
              animation("point", 40, {"arrow": {"scaleX": {0: 0.8, 20: (1.05, "inOut"), 40: (0.8, "inOut")}}},
                        loop=True))
    keyframes(f"{effect}xiaochu_tiao/xiaochu_tiao.ExportJson", node("streak", f"{SHARED}streak.png", blend="add"),
              animation("sweep", 24, {"streak": {"scaleX": {0: 0.1, 10: (1, "out")}, "scaleY": {0: 1, 24: 0.3},
                                                 "opacity": {0: 255, 14: 255, 24: 0}}}))
    # Upright: a link straight up is shown unturned.
    keyframes(f"{effect}xiaochu_lianxian/xiaochu_lianxian.ExportJson", node("link", f"{SHARED}link.png", blend="add"),
              animation("glow", 30, {"link": {"opacity": {0: 255, 15: (170, "inOut"), 30: (255, "inOut")}}},
                        loop=True))

# The chain rises one step of the scale a cell; the hint asks for step 0 first.
SCALE = ("C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6")
for number, note in enumerate(SCALE):
    sound(f"music/musicOther/Connect0{number}.mp3", notes(MARIMBA, note, 0.05, 0.35), delayed(0, pop(900 + 60 * number), gain=0.3))
for number, pitch in enumerate((700, 850, 1000), 1):
    sound(f"music/musicOther/ClearUp0{number}.mp3", pop(pitch), notes(XYLOPHONE, ("E6", "G6", "B6")[number - 1], 0.04, 0.2))
sound("music/musicOther/MonsterOut.mp3", delayed(0, whoosh(0.25, 300, 1400), gain=0.6), notes(VIBRAPHONE, "E4 A4", 0.07, 0.3))
sound("music/musicOther/MonsterClear.mp3", pop(500), notes(CELESTA, "A5 E5 A4", 0.05, 0.3))
sound("music/musicOther/Line.mp3", whoosh(0.35, 800, 6000), notes(GLOCKENSPIEL, "C6 G6 C7", 0.03, 0.3).gain(0.6))
