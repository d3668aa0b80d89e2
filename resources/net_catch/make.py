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
