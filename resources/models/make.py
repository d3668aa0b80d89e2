"""The 3D models and the picture that covers them. The code tints both, so they are white."""

import math

from resources.kit import *

# A glass bottle 4.4 high and 1 across, centred: (radius, y) from the middle of its base up to the middle of its cap.
BOTTLE = (
    (0, -2.2), (0.42, -2.2), (0.49, -2.14), (0.5, -2.0), (0.5, 0.2), (0.48, 0.5), (0.42, 0.8), (0.33, 1.08),
    (0.24, 1.32), (0.19, 1.55), (0.18, 1.9), (0.22, 1.94), (0.22, 2.14), (0.19, 2.2), (0, 2.2),
)

box_model("image/ModeHop123/box.c3t", 1, 1, 1)
box_model("image/ModeHop123/box002.obj", 1, 2, 1)
# The cube hop's slab: 10 across, so that a landing within half a unit of its middle line is perfect.
box_model("image/ModeHop123/cube02.c3b", 10, 1.3, 10)
lathe_model("image/ModeBottleFlip3D_125/bottle001.obj", BOTTLE, segments=24)

# A white face with a grey rim, so that the edges of a tinted box show.
picture("image/universal/box64.png", 64, 64, rect(0, 0, 64, 64, lighter(SLATE, 0.72)), rect(3, 3, 58, 58, PAPER, r=4))


def _profile_of_ball(radius, steps=12):
    return [(round(radius * math.sin(math.pi * i / steps), 6), -radius * math.cos(math.pi * i / steps)) for i in range(steps + 1)]


# The lane runner's ball, 2.7 in radius; its cone, hanging point down from y 7 to 3; and the low ramp that hops it.
lathe_model("image/ModeFinalShift127/qiu_10.obj", _profile_of_ball(2.7), segments=24)
lathe_model("image/ModeFinalShift127/zhuizi001.obj", [(0, 3), (4, 7), (0, 7)], segments=16)
solid_model("image/ModeFinalShift127/tiaotai001.obj", slope(-4, 4, 0, 3, -3, 1.5))

# The houses beside the course: under 25 across, the course's way, and 18 deep along it, standing on y 0. The windows
# are the house shader's; here are walls, roofs, chimneys and wings. (width, depth, walls, roof, wing, chimney)
HOUSES = (
    (16, 14, 18, 8, None, (3, 3)),
    (20, 16, 28, 0, None, None),
    (14, 12, 14, 7, (8, 8, 9), None),
    (14, 15, 40, 0, (9, 10, 16), None),
    (18, 17, 20, 10, None, (-4, 5)),
    (12, 12, 34, 5, None, None),
    (22, 14, 16, 9, None, (6, -3)),
    (15, 16, 26, 0, (8, 9, 14), (2, 2)),
    (20, 12, 22, 7, None, None),
    (14, 17, 46, 0, None, None),
    (16, 16, 12, 11, (7, 10, 8), (-3, 0)),
    (18, 14, 30, 6, None, (4, -4)),
    (13, 15, 20, 0, (10, 8, 28), None),
)


def _above_gable(face, x0, x1, y, height):
    """The part of an upright face of a chimney above a gable roof over x0 to x1 at height y: the roof slopes from its
    eaves up to the ridge in the middle, and the face's foot follows it."""
    middle, half = (x0 + x1) / 2, (x1 - x0) / 2

    def roof(x):
        return y + height * (1 - abs(x - middle) / half)

    low = face[0][1]
    foot = [corner for corner in face if corner[1] == low]
    tops = [corner for corner in face if corner[1] != low]
    # From the foot's last corner round to its first, the way the face winds, through the ridge where it crosses it.
    start, end = foot
    raised = [(start[0], roof(start[0]), start[2])]
    if (start[0] - middle) * (end[0] - middle) < 0:
        raised.append((middle, y + height, start[2]))
    raised.append((end[0], roof(end[0]), end[2]))
    return raised + tops


def _house(width, depth, walls, roof, wing, chimney):
    # A wing stands beside the house on the course's side, and the two are centred together.
    total = width + (wing[0] if wing else 0)
    x0, x1, z0, z1 = -total / 2, -total / 2 + width, -depth / 2, depth / 2
    # The parts come in the order in which they are drawn, each over those before it, for an eye above the house, on
    # its course side and before or behind it: the game draws them without a depth buffer. The roof covers the top of
    # the walls, which would cost its pixels for nothing.
    sides_and_base = cuboid(x0, 0, z0, x1, walls, z1)
    parts = [sides_and_base[:4] + sides_and_base[5:]]
    if roof:
        top = gable(x0 - 0.6, x1 + 0.6, walls, z0 - 0.6, z1 + 0.6, roof)
    else:
        # A flat roof behind a low rim.
        top = cuboid(x0 - 0.4, walls, z0 - 0.4, x1 + 0.4, walls + 1.2, z1 + 0.4)
    if wing:
        wide, deep, high = wing
        # A wing lower than the walls stands under the roof's eaves; a higher one hides the rim's end.
        block = cuboid(x1, 0, z1 - deep, x1 + wide, high, z1)
        parts += [block, top] if high <= walls else [top, block]
    else:
        parts.append(top)
    if chimney:
        cx, cz = chimney
        low, high = x0 + width / 2 + cx - 1.2, x0 + width / 2 + cx + 1.2
        # Only what stands above the roof, with no foot.
        stack = cuboid(low, walls if roof else walls + 1.2, cz - 1.2, high, walls + roof + 3, cz + 1.2)[:5]
        if roof:
            stack = [_above_gable(face, x0 - 0.6, x1 + 0.6, walls, roof) for face in stack[:4]] + [stack[4]]
        parts.append(stack)
    return parts


for number, house in enumerate(HOUSES, start=1):
    solid_model(f"image/ModeFinalShift127/fangzi0{number:02d}.obj", *_house(*house))

# The rotating road's ball: a faceted orb in bright slices from pole to pole, like a beach ball.
lathe_model("image/ModeGeometry134/boss.c3b", _profile_of_ball(10, steps=8), segments=16, picture="boss.png")
picture(
    "image/ModeGeometry134/boss.png", 128, 64,
    [rect(16 * i, 0, 16, 64, colour) for i, colour in enumerate((CORAL, PAPER, SUN, PAPER, SKY, PAPER, MINT, PAPER))],
    rect(0, 0, 128, 5, PAPER), rect(0, 59, 128, 5, PAPER),
)

# The ball of the cube hop and of the rolling ball, 10 in radius.
lathe_model("image/ModeHop123/sphere.c3b", _profile_of_ball(10), segments=24)

# The mark along a slab's middle line: where a landing is perfect.
picture("image/ModeHop123/zhongjian.png", 16, 128, rect(2, 0, 12, 128, PAPER, r=6))

# The near-white picture of the 3D balls and of the fog's backdrop, lit a little from the top left.
picture(
    "image/ModeHop123/spheretex.png", 128, 128,
    rect(0, 0, 128, 128, radial(PAPER, lighter(SLATE, 0.85), x=40, y=40, radius=120)),
)
