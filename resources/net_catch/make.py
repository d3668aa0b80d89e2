"""The net of the net catch, as an armature: a rim 150 wide whose posts stand 130 apart, and the net that hangs from it.
Its animations, by index: 0 sways at rest and loops; 1 shakes after a ball hits the rim; 2 stretches as a ball drops in.
The last two end, so that the game can go back to the first."""

from resources.kit import *

FOLDER = "image/Mode157/Basketball_lankuang"
RIM = "#D64E34"
NET_W, NET_H = 150, 96

picture(f"{FOLDER}/lankuang_rim.png", 156, 24, rect(0, 4, 156, 16, RIM, 8), rect(6, 7, 144, 4, lighter(RIM, 0.4), 2))


def strands(lean):
    for k in range(-3, 10):
        x_top = NET_W * k / 6
        x_foot = 28 + (NET_W - 56) * (k + 3 * lean) / 6
        yield line(x_top, 2, x_foot, NET_H - 2, "#F4F4F4", 3.5)


bag = polygon([(0, 0), (NET_W, 0), (NET_W - 28, NET_H), (28, NET_H)], PAPER)
picture(
    f"{FOLDER}/lankuang_net.png", NET_W, NET_H,
    group(*strands(1), *strands(-1)).inside(bag),
    line(28, NET_H - 2, NET_W - 28, NET_H - 2, "#F4F4F4", 4),
)  # fmt: skip

keyframes(
    f"{FOLDER}/Basketball_lankuang.ExportJson",
    [
        node("net", f"{FOLDER}/lankuang_net.png", anchor=[0.5, 1], at=[0, 0]),
        node("rim", f"{FOLDER}/lankuang_rim.png", at=[0, 0]),
    ],
    animation("idle", 120, {"net": {"scaleY": {0: 1, 60: (1.03, "inOut"), 120: (1, "inOut")}}}, loop=True),
    animation("hit", 20, {
        "rim": {"rotation": {0: 0, 4: (-4, "out"), 10: (3, "inOut"), 16: (-1, "inOut"), 20: (0, "in")}},
        "net": {"rotation": {0: 0, 5: (-3, "out"), 12: (2, "inOut"), 20: (0, "in")}},
    }),
    animation("catch", 24, {"net": {"scaleY": {0: 1, 6: (1.3, "out"), 14: (0.92, "inOut"), 24: (1, "out")}}}),
)

# The balls: 100 wide, with the seams of a basketball; the fire look glows orange-hot.
LEATHER, SEAM = rgb(240, 124, 44), rgb(90, 40, 20)


def basketball(body, seam, glow=None):
    return (
        glow and halo(50, 50, 50, glow),
        ball(50, 50, 46, body),
        ring(50, 50, 45, seam, 3),
        line(50, 5, 50, 95, seam, 3),
        line(5, 50, 95, 50, seam, 3),
        stroke("M22,12 C38,34 38,66 22,88", seam, 3),
        stroke("M78,12 C62,34 62,66 78,88", seam, 3),
    )  # fmt: skip


picture("image/Mode157/ball.png", 100, 100, basketball(LEATHER, SEAM))
picture("image/Mode157/ball2.png", 100, 100, basketball(rgb(232, 52, 20), SUN, alpha(SUN, 0.9)))

# The mark where balls will drop: a downward arrow, drawn white for the game's orange.
picture(
    "image/Mode157/dunkcatch002.png", 90, 90,
    polygon([(30, 4), (60, 4), (60, 44), (84, 44), (45, 86), (6, 44), (30, 44)], PAPER, r=6),
)  # fmt: skip
# The pointer under the finger, which the game keeps hidden.
picture("image/Mode157/w_p_finger2.png", 110, 110, symbols.hand(55, 55, 100, PAPER))

# The sliding hand over its track.
picture("image/universal/helphand004.png", 110, 110, symbols.hand(55, 55, 100, PAPER))
picture("image/universal/helphand005.png", 360, 16, rect(0, 0, 360, 16, PAPER, 8))

# The fire trail: the game shows it five times as large, so these are small.
FIRE = "image/Mode157/toulanlizi"
picture(f"{FIRE}/flame.png", 32, 32, halo(16, 16, 16, PAPER))
picture(f"{FIRE}/spark.png", 16, 16, symbols.sparkle(8, 8, 16))
for number, (picture_name, colours, size, life) in {
    2: ("flame.png", [SUN, ORANGE], (16, 22), (0.3, 0.45)),
    3: ("flame.png", [ORANGE, CORAL], (12, 18), (0.35, 0.55)),
    4: ("spark.png", [SUN, PAPER], (3, 6), (0.3, 0.6)),
}.items():
    particles(
        f"{FIRE}/xinmoshituowei-0{number}.plist", f"{FIRE}/{picture_name}",
        count=24, duration=-1, life=life, area=(6, 6), speed=(4, 16), size=size, endSize=1, colors=colours,
        fadeOut=0.6, blend="add",
    )  # fmt: skip
