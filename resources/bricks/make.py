"""The brick breaker: its blocks and their shadows, the balls and pick-ups, the aim line, the break effects, the
danger line at the bottom, the first-game guide and the game's own sounds.

The board's cells are 640 / 7 = 91.43 points; a block is 86 square, so that no ball slips between two. The blocks,
the aim line, the blocker disc and the effects are drawn white, as the game tints them.
"""

from resources.kit import *
from resources.kit.sound import *

FOLDER = "image/Mode113Korva"
BLOCK = 86
SHADOW_DROP = 5
SHADE = darker(PAPER, 0.12)

# The right-angled triangles, by the corner that holds their right angle, as (x, y) with y down.
TRIANGLES = {
    "lower_left": [(0, 0), (0, BLOCK), (BLOCK, BLOCK)],
    "lower_right": [(0, BLOCK), (BLOCK, BLOCK), (BLOCK, 0)],
    "upper_left": [(0, 0), (0, BLOCK), (BLOCK, 0)],
    "upper_right": [(0, 0), (BLOCK, BLOCK), (BLOCK, 0)],
}
SHADOW_NAMES = {"lower_left": 2, "lower_right": 5, "upper_left": 3, "upper_right": 4}


def outline_shape(outline, fill, **keys):
    return polygon(outline, fill, r=7, **keys) if outline else rect(0, 0, BLOCK, BLOCK, fill, 10, **keys)


def sparkle_at(outline):
    """In the corner of the right angle, clear of the number."""
    if not outline:
        return BLOCK - 16, 16
    corner = next(point for point in outline if sum(1 for other in outline if other[0] == point[0] or other[1] == point[1]) == 3)
    return (16 if corner[0] == 0 else BLOCK - 16), (16 if corner[1] == 0 else BLOCK - 16)


def block(outline, doubled):
    """A white block, a little darker along its lower edge; a doubled one has a bold inner frame and a sparkle."""
    shape = outline_shape(outline, SHADE)
    parts = [shape, outline_shape(outline, PAPER).at(0, -4).inside(shape)]
    if doubled:
        frame = outline_shape(outline, "none", stroke=alpha(INK, 0.3), stroke_width=14)
        parts += [frame.inside(shape), symbols.sparkle(*sparkle_at(outline), 16, alpha(INK, 0.4))]
    return parts


def shadow(outline):
    return outline_shape(outline, alpha(INK, 0.22)).at(SHADOW_DROP, SHADOW_DROP)


unit = f"{FOLDER}/unit"
picture(f"{unit}/block_square.png", BLOCK, BLOCK, block(None, False))
picture(f"{unit}/block_square_doubled.png", BLOCK, BLOCK, block(None, True))
picture(f"{unit}/KRV_Yinying.png", BLOCK + SHADOW_DROP, BLOCK + SHADOW_DROP, shadow(None))
for corner, outline in TRIANGLES.items():
    picture(f"{unit}/block_triangle_{corner}.png", BLOCK, BLOCK, block(outline, False))
    picture(f"{unit}/block_triangle_{corner}_doubled.png", BLOCK, BLOCK, block(outline, True))
    picture(f"{unit}/KRV_Yinying{SHADOW_NAMES[corner]}.png", BLOCK + SHADOW_DROP, BLOCK + SHADOW_DROP, shadow(outline))

# The +1 ball: a green ring round a ball, 50 across, which the game swells and shrinks. Its shadow falls to the right.
PICK = 50
plus_one = (ring(25, 25, 21, MINT, 5), ball(25, 25, 11, MINT))
picture(f"{unit}/KRV_Jiangli.png", PICK, PICK, plus_one)
picture(f"{unit}/KRV_Yinying6.png", PICK + 4, PICK + 4, ring(29, 29, 21, alpha(INK, 0.18), 5))
picture(f"{unit}/KRV_Jinbi.png", PICK, PICK, symbols.coin(25, 25, 44))

# The balls are 26 across. The won ball lies on the floor until it rolls to the launch point.
BALL = 26
ball_folder = f"{FOLDER}/ball"
picture(f"{ball_folder}/ball_plain.png", BALL, BALL, ball(13, 13, 12.5, SLATE))
picture(f"{ball_folder}/KRV_Jiangli2.png", BALL, BALL, ball(13, 13, 12.5, MINT))
picture(f"{ball_folder}/KRV_Qiu.png", 60, 60, ball(30, 30, 29, PAPER))

# The aim line, a window high: dots that march away from the launch point over ten frames.
AIM_WIDTH, AIM_HEIGHT, GAP = 14, 1136, 28
for frame in range(1, 11):
    rise = (frame - 1) * GAP / 10
    picture(
        f"{FOLDER}/xt_0100{frame:02}.png", AIM_WIDTH, AIM_HEIGHT,
        (circle(7, AIM_HEIGHT - 10 - rise - GAP * i, 4.5, PAPER) for i in range(AIM_HEIGHT // GAP)),
    )  # fmt: skip

# A block that breaks flies apart in squares; a doubled block that loses its frame sheds shards.
effect = f"{FOLDER}/effect"
picture(f"{effect}/piece.png", 24, 24, rect(2, 2, 20, 20, PAPER, 4))
picture(f"{effect}/shard.png", 24, 24, polygon([(2, 22), (12, 2), (22, 16)], PAPER, r=2))
particles(
    f"{effect}/endless_siwang.plist", f"{effect}/piece.png",
    count=18, life=(0.35, 0.6), speed=(160, 380), size=(12, 22), endSize=(3, 6), spin=(-360, 360), drag=3,
)  # fmt: skip
particles(
    f"{effect}/endless_suilie.plist", f"{effect}/shard.png",
    count=12, life=(0.3, 0.5), speed=(120, 260), size=(10, 18), endSize=4, spin=(-540, 540), gravity=[0, -600],
)  # fmt: skip

# The bottom line, where a block loses the game, glows and fades for ever.
picture(f"{effect}/bottom_line.png", 640, 16, rect(0, 5, 640, 6, alpha(CORAL, 0.9), 3), rect(0, 2, 640, 12, alpha(CORAL, 0.25), 6))
keyframes(
    f"{effect}/beijing_kuai.ExportJson", node("line", f"{effect}/bottom_line.png", opacity=90),
    animation("glow", 120, {"line": {"opacity": {0: 90, 60: (200, "inOut"), 120: (90, "inOut")}}}, loop=True),
)  # fmt: skip

# The first game's guide: a hand drags up from the balls while a dotted arrow shows where they will fly.
picture(f"{effect}/guide_hand.png", 90, 90, symbols.hand(45, 45, 80))
picture(
    f"{effect}/guide_arrow.png", 40, 200,
    (circle(20, 190 - 24 * i, 5, alpha(PAPER, 0.5 + i / 20)) for i in range(7)),
    polygon([(20, 0), (38, 26), (2, 26)], PAPER, r=3),
)  # fmt: skip
keyframes(
    f"{effect}/endless_yindao.ExportJson",
    [node("arrow", f"{effect}/guide_arrow.png", at=(0, 90), opacity=0, color=SKY),
     node("hand", f"{effect}/guide_hand.png", at=(20, -30), opacity=0)],
    animation("drag", 72, {
        "hand": {"opacity": {0: 0, 8: 255, 60: 255, 72: 0}, "y": {8: -30, 52: (110, "inOut")}},
        "arrow": {"opacity": {20: 0, 44: 230, 72: 0}},
    }),
)  # fmt: skip

# Its own sounds, which follow its own switch. Hits are short and soft, for a volley plays dozens of them.
music = f"{FOLDER}/music"
sound(f"{music}/18_KORVA_bo.mp3", pop(900), notes(MARIMBA, "G5", 0.05, 0.12).gain(0.5), level=0.6)
sound(f"{music}/18_KORVA_glass.mp3", notes(GLOCKENSPIEL, "E7 B6 G7 D7", 0.03, 0.3).gain(0.6), crackle(0.2, 10))
sound(f"{music}/18_color_colorchange.mp3", notes(CELESTA, "C6 G6", 0.06, 0.35), level=0.8)
sound(f"{music}/18_KORVA_next.mp3", whoosh(0.22, 1800, 500), delayed(0.16, thud(140, 0.12)), level=0.6)
sound(f"{music}/18_KORVA_revive.mp3", notes(HARP, "C4 E4 G4 C5 E5 G5 C6", 0.05, 0.6), delayed(0, whoosh(0.5, 500, 4000), gain=0.3))
sound(f"{music}/18_laser_pickup.mp3", tone(0.18, 500, 2400, wave="square").gain(0.3), level=0.7)
sound(f"{music}/anniu01.mp3", pop(700), level=0.7)
sound(f"{music}/18_KORVA_over.mp3", notes(VIBRAPHONE, "G4 E4 C4 G3", 0.14, 0.6))
sound(f"{music}/game_start.mp3", notes(MARIMBA, "C5 E5 G5 C6", 0.07, 0.4))
sound(f"{music}/18_color_coins.mp3", notes(GLOCKENSPIEL, "B5 E6", 0.06, 0.4))
sound(f"{music}/18_07shengli.mp3", notes(TRUMPET, "C5 E5 G5 C6+E5", 0.1, 0.5), notes(CELESTA, "C6 G6 C7", 0.1, 0.5).after(0.3))
sound(f"{music}/18_fall.mp3", whoosh(0.35, 2500, 300), level=0.7)
sound(f"{music}/18_settlement.mp3", notes(VIBRAPHONE, "C5 G5 E5 C6", 0.09, 0.6))
sound(f"{music}/18_KORVA_endgame.mp3", notes(PIANO, "E4 C4 A3 F3+A3+C4", 0.16, 0.8))
