"""The fruit-cutting game: nine fruits and two special bananas, whole and in halves, two bombs, the pomegranate with
its glow, rays, seven pieces and juice stains, the wooden board, frost, the knife's trail and flash, the words that pop
up in both languages, the digit strip of the hit count, the juice particles and the sounds.

A fruit is about 160 across on a 180 square, so that the cut, which reaches 80 from its centre, takes what the player
sees. A half is the whole cut down the middle, with its flesh showing on the cut: half 2 the left, half 3 the right,
both on the whole's square so that they leave from where it was."""

from resources.kit import *
from resources.kit.sound import *

from .fruits import FRUITS, cut_face, half

FOLDER = "image/FruitsCutRes/"
SIDE = 180

for name, fruit in FRUITS.items():
    picture(f"{FOLDER}{name}1.png", SIDE, SIDE, fruit.whole)
    picture(f"{FOLDER}{name}2.png", SIDE, SIDE, half(fruit, left=True))
    picture(f"{FOLDER}{name}3.png", SIDE, SIDE, half(fruit, left=False))


def bomb(body, band):
    """A round bomb with a lit fuse, and a band that tells the two kinds apart."""
    return group(
        halo(88, 100, 88, alpha(CORAL, 0.35)),
        ball(84, 104, 64, body),
        stroke("M40,104 Q84,128 128,104", band, 9),
        box(112, 46, 30, 24, darker(body, 0.3), 5).rotated(40, 112, 46),
        stroke("M120,36 Q132,14 150,20", "#C8A26B", 6),
        burst(152, 20, 20, 8, 9, ORANGE, r=0.5), circle(152, 20, 8, SUN), circle(152, 20, 4, PAPER),
        symbols.close(84, 104, 44, alpha(PAPER, 0.85)),
    )


picture(f"{FOLDER}Fruits_zhadan1.png", SIDE, SIDE, bomb("#2C2A3A", CORAL))
picture(f"{FOLDER}Fruits_zizhadan1.png", SIDE, SIDE, bomb("#4B1E6E", SUN))

# The pomegranate: 300 across, shown at 0.7; its seven pieces fly out of the holder at the same scale.
POM, POM_DARK, ARIL, PITH = "#C8193A", "#8E0E27", "#D80F3C", "#F7E1C1"


def crown(x, y, size):
    return group(
        polygon([(x - size, y + size * 0.6), (x - size * 0.8, y - size * 0.5), (x - size * 0.35, y + size * 0.1),
                 (x, y - size * 0.7), (x + size * 0.35, y + size * 0.1), (x + size * 0.8, y - size * 0.5),
                 (x + size, y + size * 0.6)], POM_DARK, r=4),
    )  # fmt: skip


picture(
    f"{FOLDER}Fruits_shiliu1.png", 300, 300,
    crown(150, 48, 46),
    circle(150, 165, 124, POM_DARK),
    circle(146, 160, 118, radial(lighter(POM, 0.25), POM, darker(POM, 0.15), x=0.38, y=0.32, radius=0.75)),
    ellipse(104, 112, 34, 20, alpha(PAPER, 0.35)).rotated(-35, 104, 112),
    circle(84, 138, 8, alpha(PAPER, 0.4)),
    arc(150, 165, 110, 110, 200, alpha(POM_DARK, 0.5), 8),
)  # fmt: skip


def arils(cx, cy, radius):
    """Ruby seeds packed close over the inside of a piece, each with its gleam."""
    seeds = []
    for row, y in enumerate(range(int(cy - radius), int(cy + radius) + 1, 21)):
        for x in range(int(cx - radius) + (row % 2) * 12, int(cx + radius) + 1, 24):
            seeds.append(ellipse(x, y, 11, 12.5, ARIL).rotated((x * 7 + y * 3) % 40 - 20, x, y))
            seeds.append(circle(x - 3.5, y - 4.5, 3.5, alpha(PAPER, 0.65)))
    return seeds


PIECES = {2: (200, 262), 3: (262, 320), 4: (0, 48), 5: (92, 148), 6: (148, 200), 7: (320, 360), 8: (48, 92)}
# The pieces are shown at 0.49, the fruit at 0.7: a sector of radius 170 matches the fruit's 120.
PIECE, REACH = 360, 170
for number, (start, end) in PIECES.items():
    # A sector of the fruit: its skin along the arc, pith and seeds inside, drawn about its own middle.
    cx, cy = polar(PIECE / 2, PIECE / 2, -REACH / 2, (start + end) / 2)
    picture(
        f"{FOLDER}Fruits_shiliu{number}.png", PIECE, PIECE,
        wedge(cx, cy, REACH, start, end, PITH),
        group(arils(cx, cy, REACH)).inside(wedge(cx, cy, REACH - 14, start + 3, end - 3)),
        arc(cx, cy, REACH - 9, start, end, POM, 20),
        arc(cx, cy, REACH - 1, start, end, POM_DARK, 5),
    )  # fmt: skip

picture(f"{FOLDER}Fruits_shiliu_guang.png", 360, 360, halo(180, 180, 180, alpha(SUN, 0.8)),
        halo(180, 180, 130, alpha(ORANGE, 0.5)))
picture(f"{FOLDER}Fruits_shiliu_guang2.png", 60, 500,
        polygon([(24, 500), (36, 500), (60, 0), (0, 0)], linear(alpha(SUN, 0), alpha(PAPER, 0.95), angle=0)))
picture(f"{FOLDER}Fruits_ZhaDanGuang.png", 40, 260,
        polygon([(16, 260), (24, 260), (40, 0), (0, 0)], linear(alpha(PAPER, 0), PAPER, angle=0)))


def splat(cx, cy, size, colour):
    drops = [circle(*polar(cx, cy, size * d, a), size * r, colour)
             for a, d, r in ((20, 0.95, 0.09), (110, 1.05, 0.07), (200, 0.9, 0.1), (290, 1.0, 0.06), (330, 1.1, 0.05))]
    return group(burst(cx, cy, size * 0.75, size * 0.5, 9, colour, r=8), circle(cx, cy, size * 0.52, colour), drops)


picture(f"{FOLDER}Fruits_shiliuZhi.png", 130, 130, splat(65, 65, 58, alpha("#A3122E", 0.9)))

# The hit count: digits 0 to 9 in cells of 64 x 86, the plus sign and the word beside them.
DIGIT_FILL, DIGIT_EDGE = SUN, "#B5122E"


def digit(x, character, size=74):
    """Widened to fill its cell, so that a number reads as one."""
    return text(0, 43, character, size, DIGIT_FILL, font=GEOMETRIC).scaled(1.3, 1).at(x, 0).outlined(5, DIGIT_EDGE)


picture(f"{FOLDER}Fruits_shiliuShuZi.png", 640, 86, [digit(32 + 64 * n, str(n)) for n in range(10)])
picture(f"{FOLDER}Fruits_shiliuJiahao.png", 64, 86, digit(32, "+", 84))
for suffix, hits, size in (("", "HITS", 64), ("CN", "连击", 60)):
    picture(f"{FOLDER}Fruits_HITS{suffix}.png", 190, 86, text(95, 43, hits, size, DIGIT_FILL).outlined(5, DIGIT_EDGE))

# Words that pop up over the board, in both languages.


def word(width, height, words, size, fill, edge=PAPER):
    return text(width / 2, height / 2, words, size, fill).outlined(6, edge).shadowed(6)


WORDS = {
    "Fruits_critical": (300, 90, "CRITICAL!", "暴击！", 50, ORANGE),
    f"{FOLDER}Fruits_GameOver": (520, 150, "GAME OVER", "游戏结束", 88, CORAL),
    f"{FOLDER}Fruits_TimeOut": (520, 150, "TIME OUT", "时间到", 88, CORAL),
    f"{FOLDER}Fruits_freeze": (380, 110, "FREEZE!", "冰冻！", 70, SKY),
}
for cuts in range(3, 7):
    plus = "+" if cuts == 6 else ""
    WORDS[f"{FOLDER}Fruits_combo{cuts}"] = (300, 90, f"{cuts}{plus} Fruit Combo", f"{cuts}{plus}连切！", 36, VIOLET)
for stem, (width, height, english, chinese, size, fill) in WORDS.items():
    picture(f"{stem}.png", width, height, word(width, height, english, size, fill))
    picture(f"{stem}CN.png", width, height, word(width, height, chinese, size, fill))
picture(f"{FOLDER}Fruits_10.png", 200, 110, word(200, 110, "-10", 80, CORAL))

# The wooden board behind the fruit, wide and tall enough for both windows.


def board(width, height):
    plank = width / 6
    shades = ("#B9834E", "#AD7744", "#B47E49", "#A8723F", "#B9834E", "#AF7946")
    grain = []
    for i in range(6):
        for k in range(7):
            x = i * plank + 18 + (k * 29 + i * 13) % (plank - 36)
            top = (k * 173 + i * 97) % height
            grain.append(stroke(f"M{x},{top} q8,90 -2,180 t4,180", alpha("#7A4E26", 0.35), 3))
        grain.append(ellipse(i * plank + plank / 2 + 20, (i * 331) % height + 80, 14, 9, alpha("#6B411E", 0.5)))
    return group(
        [rect(i * plank, 0, plank, height, shades[i]) for i in range(6)],
        grain,
        [rect(i * plank - 3, 0, 6, height, "#5C3A1E") for i in range(1, 6)],
        rect(0, 0, width, height, linear(alpha(PAPER, 0.12), alpha(PAPER, 0), alpha(INK, 0.25), angle=135)),
    )


picture(f"{FOLDER}Fruits_muban.png", 768, 1136, board(768, 1136))

# Frost over the window's edges while a frozen banana holds the clock.
picture(
    f"{FOLDER}Fruits_BingDong.png", 320, 568,
    rect(0, 0, 320, 568, radial((0, alpha(PAPER, 0)), (0.6, alpha("#CFF3FF", 0.15)), (1, alpha("#BDEBFF", 0.85)),
                                 x=0.5, y=0.5, radius=0.75)),
    [symbols.snowflake(x, y, s, alpha(PAPER, 0.8)) for x, y, s in ((24, 60, 40), (296, 70, 34), (22, 530, 40),
                                                                    (296, 536, 46), (14, 290, 24), (306, 300, 24))],
)  # fmt: skip

# The knife: the ribbon that follows the finger, white in the middle of its width, and the flash of a cut.
picture(f"{FOLDER}Fruits_DaoGuang.png", 64, 32,
        rect(0, 0, 64, 32, linear(alpha(PAPER, 0), PAPER, PAPER, alpha(PAPER, 0), angle=180)))
picture(
    f"{FOLDER}Fruits_xiaoDaoGuang.png", 240, 40,
    path("M4,20 Q120,-6 236,20 Q120,46 4,20 Z", alpha(PAPER, 0.5)).blurred(3),
    path("M14,20 Q120,8 226,20 Q120,32 14,20 Z", PAPER),
)

# Juice: round drops, tinted by each particle file.
picture(f"{FOLDER}juiceDrop.png", 24, 24, circle(12, 12, 11, PAPER))
for particle, colours in (
    ("boluoParticle", ["#FFD23F", "#FFE57A"]), ("xiangjiaoBParticle", ["#BDEBFF", "#FFFFFF"]),
    ("caomeiParticle", ["#E8323C", "#FF6B6B"]), ("ningmengParticle", ["#FFE14D", "#FFF3A0"]),
    ("xiguaParticle", ["#F2404A", "#FF6F6F"]), ("mihoutaoParticle", ["#8CCB3E", "#B5E37A"]),
    ("yeziParticle", ["#F4F1E8", "#FFFFFF"]), ("pingguoParticle", ["#FFF1C9", "#F7D98A"]),
    ("xiangjiaoParticle", ["#FFE9A0", "#FFF5CF"]), ("mangguoParticle", ["#FFA62B", "#FFC15E"]),
):  # fmt: skip
    particles(f"{FOLDER}{particle}.plist", "juiceDrop.png", count=36, life=[0.35, 0.8], speed=[160, 460],
              gravity=[0, -1100], size=[14, 30], endSize=6, colors=colours, fadeOut=0.4)
particles(f"{FOLDER}shiliuParticle.plist", "juiceDrop.png", count=80, life=[0.5, 1.1], speed=[220, 700],
          gravity=[0, -900], size=[12, 26], endSize=6, colors=[ARIL, POM, "#FF7A90"], fadeOut=0.4)
particles(f"{FOLDER}shiliuBombParticle.plist", "juiceDrop.png", count=24, duration=1.2, life=[0.3, 0.6],
          speed=[30, 110], gravity=[0, -400], size=[8, 16], endSize=3, colors=[ARIL, POM], fadeOut=0.5)

# Sounds

SOUNDS = "music/musicOther/"
sound(f"{SOUNDS}Throw-fruit.mp3", whoosh(0.28, 350, 1100), level=0.55)
sound(f"{SOUNDS}Bomb-Fuse.mp3", noise(3, 2500, 9000, tremolo=16, hold=2.8).gain(0.45), crackle(3, 40), level=0.6)
sound(f"{SOUNDS}uiWhooshIn.mp3", whoosh(0.22, 600, 3600), level=0.6)
sound(f"{SOUNDS}uiWhooshOut.mp3", whoosh(0.22, 3600, 600), level=0.6)
sound(f"{SOUNDS}Critical.mp3", noise(0.12, 800, 6000), notes(GLOCKENSPIEL, "E6 B6", 0.05, 0.5).after(0.03), level=0.8)
sound(f"{SOUNDS}Splatter-Medium-1.mp3", noise(0.16, 250, 2200), delayed(0, thud(150, 0.12), gain=0.6), level=0.7)
sound(f"{SOUNDS}Splatter-Medium-2.mp3", noise(0.2, 350, 3000, tremolo=40), delayed(0, thud(190, 0.1), gain=0.5), level=0.7)
sound(f"{SOUNDS}fruitCombo.mp3", notes(MARIMBA, "C5 E5 G5 C6", 0.06, 0.4), level=0.8)
sound(f"{SOUNDS}powerup-deflect-explode.mp3", blast(0.9), crackle(0.6, 12, 800, 4000), level=0.9)
sound(f"{SOUNDS}timeup.mp3", notes(VIBRAPHONE, "G5 E5 C5 G4+C5+E5", 0.16, 0.8), level=0.85)
