"""Alternating baskets on a Halloween night: the sky, the court and the pumpkins in front for both window sizes, the
brain that is thrown and its shadow, the basket (plain, and hot after a swish) with the back of its ring, the time bar,
the trail of a swish streak and the sounds of the rim, the net and the streak.

A basket is 130 x 380 and stands on its middle; its pictures follow the boxes of the game: the backboard at x 120 to
130 from 5 to 155 down, the ring's ends 100 apart (x 0 to 10 and 110 to 120) 168 down, the net down to 245. The floor
that the brain bounces on is 170 high."""

from resources.kit import *
from resources.kit.sound import *

FOLDER = "image/Mode149/"
SOUNDS = "music/musicOther/Mode149/"
NIGHT = "#2A2470"
FLOOR = 170
RIM, HOT = "#FF7D48", "#FFCF33"


def sky(width, height):
    """The moon over a row of far hills, with stars and two bats."""
    hills = f"M0,{height - 300} Q{width * 0.25},{height - 390} {width * 0.5},{height - 320} T{width},{height - 340} V{height} H0 Z"
    return group(
        rect(0, 0, width, height, linear("#140F3C", NIGHT, "#5A3F9E")),
        halo(140, 240, 110, alpha(SUN, 0.35)),
        circle(140, 240, 56, lighter(SUN, 0.55)),
        circle(120, 222, 10, alpha("#D9C58A", 0.6)), circle(160, 262, 7, alpha("#D9C58A", 0.6)),
        [symbols.sparkle(x * width / 640, y, s, PAPER).faded(0.65)
         for x, y, s in ((300, 110, 20), (420, 210, 14), (560, 90, 18), (250, 330, 12), (600, 380, 14), (40, 420, 12))],
        [path("M0,0 Q10,-12 20,-2 Q26,-10 30,-2 Q34,-10 40,-2 Q50,-12 60,0 Q44,-4 30,8 Q16,-4 0,0 Z", "#0E0A26").scaled(s).at(x, y)
         for x, y, s in ((width - 200, 170, 1.2), (width - 110, 250, 0.8))],
        path(hills, "#1E1747"),
        [polygon([(x, height - 300), (x + 22, height - 360), (x + 44, height - 300)], "#17113A") for x in range(60, width, 150)],
    )


def court(width, height):
    """The ground that the brain bounces on, its top at the floor's height, and a graveyard fence behind it."""
    top = height - FLOOR
    return group(
        [rect(x, top - 120 - (x // 4 % 3) * 10, 14, 130, "#241C55", 6) for x in range(10, width, 52)],
        rect(0, top - 70, width, 10, "#241C55", 4),
        rect(0, top - 12, width, FLOOR + 12, linear("#3B2C7A", "#21184D")),
        rect(0, top - 12, width, 8, alpha("#8E7BE0", 0.55)),
    )


def pumpkin(x, y, size):
    """A grinning pumpkin standing on (x, y)."""
    s = size / 100
    return group(
        ellipse(0, -40, 52, 40, "#E86A1C"),
        ellipse(-22, -40, 24, 38, "#F58A2C"), ellipse(22, -40, 24, 38, "#F58A2C"), ellipse(0, -40, 16, 40, "#FF9C3C"),
        rect(-6, -92, 12, 18, "#3F7A32", 4),
        polygon([(-30, -54), (-16, -54), (-23, -66)], "#3A1406"), polygon([(16, -54), (30, -54), (23, -66)], "#3A1406"),
        path("M-32,-34 Q0,-4 32,-34 L24,-30 L18,-24 L10,-30 L0,-22 L-10,-30 L-18,-24 L-24,-30 Z", "#3A1406"),
    ).scaled(s).at(x, y)


def front(width, height):
    """Grass along the bottom edge and a pumpkin in each corner, in front of the brain and the baskets."""
    tufts = [path(f"M{x},{height} l8,-{24 + x % 3 * 8} l6,{14 + x % 2 * 6} l6,-{20 + x % 4 * 5} l8,{30 + x % 4 * 5} Z", "#1A1440")
             for x in range(0, width, 26)]
    return group(tufts, pumpkin(70, height - 8, 100), pumpkin(width - 60, height - 6, 80), pumpkin(width - 130, height - 4, 56))


for size, (width, height) in (("iph5", (640, 1136)), ("ipad", (768, 1024))):
    picture(f"{FOLDER}wsj_1_{size}.png", width, height, sky(width, height))
    picture(f"{FOLDER}wsj_2_{size}.png", width, height, court(width, height))
    picture(f"{FOLDER}wsj_3_{size}.png", width, height, front(width, height))

# The brain: 64 across, its body's radius half of that.
BRAIN, FOLD = "#F2A7B8", "#C9778C"
picture(
    f"{FOLDER}wsj_4.png", 64, 64,
    circle(32, 32, 31, FOLD),
    circle(32, 31, 28.5, BRAIN),
    stroke("M32,5 C27,16 37,24 32,34 C27,43 37,51 32,60", FOLD, 3),
    stroke("M10,22 C16,19 19,26 24,22", FOLD, 2.5), stroke("M8,38 C14,34 19,42 25,37", FOLD, 2.5),
    stroke("M13,51 C18,46 22,53 26,48", FOLD, 2.5), stroke("M40,22 C45,17 50,26 56,21", FOLD, 2.5),
    stroke("M38,38 C45,34 50,42 56,37", FOLD, 2.5), stroke("M40,51 C45,46 50,53 53,48", FOLD, 2.5),
    arc(32, 31, 23, -80, -30, alpha(PAPER, 0.7), 3.5),
)  # fmt: skip
picture(f"{FOLDER}qiuyingzi.png", 90, 24, ellipse(45, 12, 44, 11, alpha("#05030F", 0.45)))

# The basket, in front of the brain: the backboard on its arm, the near half of the ring and the net.
W, H, RING_Y, NET_Y = 130, 380, 168, 245


def net(colour):
    strands = [line(2 + 116 * k / 6, RING_Y + 2, 14 + 92 * (k + 1) / 6, NET_Y, colour, 2.5) for k in range(-1, 6)]
    strands += [line(2 + 116 * k / 6, RING_Y + 2, 14 + 92 * (k - 1) / 6, NET_Y, colour, 2.5) for k in range(1, 8)]
    bag = polygon([(0, RING_Y), (120, RING_Y), (106, NET_Y), (14, NET_Y)], PAPER)
    return group(group(*strands).inside(bag), line(14, NET_Y - 1, 106, NET_Y - 1, colour, 3))


def basket(rim, board, glow):
    return group(
        glow and halo(60, RING_Y, 80, alpha(HOT, 0.45)),
        rect(118, 3, 14, 154, board, 5), rect(121, 8, 4, 144, alpha(PAPER, 0.5), 2),
        rect(112, RING_Y - 6, 12, 10, darker(rim, 0.25), 3),
        net("#F4F0FF"),
        stroke(f"M0,{RING_Y} A60,9 0 0 0 120,{RING_Y}", rim, 7),
        circle(5, RING_Y, 5, rim), circle(115, RING_Y, 5, rim),
        glow and [symbols.flame(x, RING_Y - 16, 26, HOT) for x in (22, 60, 98)],
    )


picture(f"{FOLDER}wsj_11.png", W, H, basket(RIM, "#ECE8F7", False))
picture(f"{FOLDER}wsj_5.png", W, H, basket(CORAL, lighter(HOT, 0.5), True))
# The far half of the ring and the inside of the net, behind the brain.
picture(
    f"{FOLDER}wsj_6.png", W, H,
    polygon([(4, RING_Y), (116, RING_Y), (104, NET_Y - 4), (16, NET_Y - 4)], alpha("#000000", 0.12)),
    stroke(f"M0,{RING_Y} A60,9 0 0 1 120,{RING_Y}", darker(RIM, 0.35), 6),
)  # fmt: skip

# The time bar: its frame, the fill that shortens from the right, and a gleam over both.
picture(f"{FOLDER}wsj_9.png", 360, 40, rect(0, 0, 360, 40, alpha("#0E0A26", 0.85), 20), rect(2, 2, 356, 36, "none", 18, stroke=alpha(PAPER, 0.8), stroke_width=3))
picture(f"{FOLDER}wsj_8.png", 344, 26, rect(0, 0, 344, 26, linear(HOT, RIM, angle=90), 13))
picture(f"{FOLDER}wsj_7.png", 344, 26, rect(10, 4, 324, 7, alpha(PAPER, 0.4), 3.5))

# The trail of a swish streak: sparks of flame, violet smoke and green glints, shown three times their size.
picture(f"{FOLDER}toulanlizi/huoxing.png", 16, 16, halo(8, 8, 8, PAPER))
for number, colours, life, size in (("02", [HOT, RIM], [0.25, 0.4], [6, 10]), ("03", ["#9819D0", "#6D4BD8"], [0.35, 0.55], [8, 14]), ("04", [MINT], [0.2, 0.35], [3, 6])):
    particles(
        f"{FOLDER}toulanlizi/xinmoshituowei-{number}.plist", f"{FOLDER}toulanlizi/huoxing.png",
        count=30, duration=-1, life=life, speed=[4, 16], size=size, endSize=1, colors=colours, fadeOut=0.6, blend="add",
    )  # fmt: skip

sound(f"{SOUNDS}NOSCORE.mp3", tone(0.25, 620, 560, "triangle", tremolo=30), thud(220, 0.12), level=0.7)
sound(f"{SOUNDS}SCORE.mp3", noise(0.22, 1500, 7000), notes(MARIMBA, "G5", 0.05, 0.3).after(0.05), level=0.8)
for step, tune in ((1, "C5 E5 G5"), (2, "D5 F#5 A5 D6"), (3, "E5 G#5 B5 E6 G#6")):
    sound(f"{SOUNDS}KONGXIN{step}.mp3", noise(0.2, 1500, 7000).gain(0.6), notes(CELESTA, tune, 0.05, 0.45).after(0.05), level=0.85)
