"""The lottery capsule, the video diamond and the daily gift. Each is about 64 high and stands on white."""

from resources.kit import *



def twinkle(start):
    """The tracks of a sparkle that flares for half a second."""
    return {
        "scale": {start: 0, start + 12: (1, "backOut"), start + 30: (0, "in")},
        "rotation": {start: -40, start + 30: 50},
    }


def rocking(start, degrees):
    swings = (0, -degrees, degrees, -0.7 * degrees, 0.4 * degrees, 0)
    return {start + 6 * i: (angle, "inOut") for i, angle in enumerate(swings)}


def shadow(at):
    return node("shadow", "corner_shadow.png", at=at)


def glint(name, at):
    return node(name, "corner_glint.png", at=at, scale=0)


picture("corner_shadow.png", 56, 12, ellipse(28, 6, 25, 4.5, alpha(INK, 0.13)))
picture("corner_glint.png", 24, 24, symbols.sparkle(12, 12, 23, darker(SUN, 0.05)))

frame = sheet("action/dandan/dandan0.plist")
frame("dandan_lid.png", 64, 34, ball(32, 32, 30, VIOLET).inside(rect(0, 0, 64, 32)), rect(0, 27, 64, 7, darker(VIOLET), 3.5))
frame("dandan_cup.png", 64, 32, ball(32, 0, 30, SUN), symbols.star(32, 14, 19, PAPER))
frame("dandan_prize.png", 34, 34, symbols.notes(17, 17, 32, SKY))
keyframes(
    "action/dandan/dandan.ExportJson",
    [
        shadow((0, -31)),
        node(
            "capsule",
            None,
            node("prize", "dandan_prize.png", at=(0, 26), scale=0.6),
            node("cup", "dandan_cup.png", at=(0, 15)),
            node("lid", "dandan_lid.png", at=(-30, 29), anchor=(0.03, 0)),
            at=(0, -30),
        ),
        glint("glint", (27, 28)),
    ],
    animation(
        "peek",
        100,
        {
            "capsule": {"rotation": rocking(0, 12)},
            "lid": {"rotation": {32: 0, 44: (-28, "backOut"), 76: -28, 94: (0, "bounce")}},
            "prize": {
                "at": {34: [0, 26], 48: ([14, 42], "backOut"), 68: [14, 42], 78: ([0, 26], "in")},
                "scale": {34: 0.6, 48: 0.9, 68: 0.9, 78: 0.6},
            },
            "glint": twinkle(44),
        },
    ),
    sheet="dandan0.plist",
)

picture("zuanshi/stone.png", 68, 60, symbols.diamond(34, 28, 68, darker(SKY, 0.04)))
picture("zuanshi/video.png", 30, 30, circle(15, 15, 15), circle(15, 15, 12.5, darker(MINT, 0.08)), symbols.play(16, 15, 15))
keyframes(
    "zuanshi/zuanshi.csb",
    [
        shadow((5, 3)),
        node("stone", "stone.png", at=(5, 2), anchor=(0.5, 0)),
        node("video", "video.png", at=(25, 16)),
        glint("left", (-20, 62)),
        glint("right", (28, 54)),
    ],
    animation(
        "hop",
        70,
        {
            "stone": {
                "y": {6: 2, 20: (16, "out"), 44: (2, "bounce")},
                "scaleY": {0: 1, 6: (0.86, "out"), 14: 1.05, 22: 1},
            },
            "shadow": {"scale": {6: 1, 20: 0.7, 32: 1}},
            "video": {"scale": {36: 1, 44: (1.25, "out"), 54: (1, "in")}},
            "left": twinkle(14),
            "right": twinkle(28),
        },
    ),
)

picture(
    "libao/box.png",
    54,
    40,
    rect(0, -8, 54, 48, CORAL, 7),
    rect(0, 0, 54, 8, darker(CORAL)),
    rect(21, 0, 12, 40, SUN),
    rect(21, 0, 12, 8, darker(SUN)),
)
picture(
    "libao/lid.png",
    64,
    34,
    stroke("M32,18C26,1 11,1 12,10C13,16 24,18 32,18", darker(SUN, 0.08), 5.5).paired(32),
    rect(0, 18, 64, 16, lighter(CORAL, 0.15), 5),
    rect(26, 16, 12, 18, SUN, 2),
)
keyframes(
    "libao/libao.csb",
    [
        shadow((0, 1)),
        node(
            "gift",
            None,
            node("box", "box.png", anchor=(0.5, 0)),
            node("lid", "lid.png", at=(0, 36), anchor=(0.5, 0)),
            at=(0, 1),
        ),
        glint("left", (-32, 52)),
        glint("right", (34, 60)),
    ],
    animation(
        "rattle",
        80,
        {
            "gift": {"rotation": rocking(0, 9)},
            "lid": {
                "y": {30: 36, 40: (49, "out"), 50: 49, 70: (36, "bounce")},
                "rotation": {30: 0, 40: -10, 50: 6, 60: 0},
            },
            "left": twinkle(34),
            "right": twinkle(44),
        },
    ),
)
