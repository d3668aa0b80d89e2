"""The charge jump: boxes that climb at 30 degrees, seen from above at an angle, and the white ball.

The parts of a box are drawn in one frame and cut to two canvases: a top, whose middle is the middle of the box's top,
and sides that hang from the level of that middle, so that they line up into one block at any scale. The game tints
them: the top in its colour, the sides in two darker ones."""

from resources.kit import *

WIDTH, HEIGHT = 180, 532
MIDDLE_X, MIDDLE_Y = WIDTH / 2, HEIGHT / 2
# Half the top of a square box across and down: its edges run at 30 degrees, as the chain of boxes does.
HALF_W, HALF_H = 80, 46.2
DEPTH = 220
# The pillar's top.
RX, RY = 65, 37.5

top, right, bottom, left = (MIDDLE_X, MIDDLE_Y - HALF_H), (MIDDLE_X + HALF_W, MIDDLE_Y), (MIDDLE_X, MIDDLE_Y + HALF_H), (
    MIDDLE_X - HALF_W, MIDDLE_Y)


TOP_HEIGHT = 100
SIDE_HEIGHT = HEIGHT - MIDDLE_Y


def top_picture(name, *shapes):
    picture(name, WIDTH, TOP_HEIGHT, group(*shapes).at(0, TOP_HEIGHT / 2 - MIDDLE_Y))


def side_picture(name, *shapes):
    picture(name, WIDTH, SIDE_HEIGHT, group(*shapes).at(0, -MIDDLE_Y))


def down(point, depth=DEPTH):
    return point[0], point[1] + depth


# Light comes from the top left: the left side is the brighter of the two. Below, the block sinks into the dark.


def fading(colour):
    return linear((0, colour), (0.55, colour), (1, alpha(colour, 0)))


LEFT_SIDE, RIGHT_SIDE = fading(mix(PAPER, "#888888", 0.12)), fading(mix(PAPER, "#888888", 0.35))

top_picture("image/Mode158/square_1.png", polygon([top, right, bottom, left], PAPER, r=3))
side_picture("image/Mode158/square_2.png", polygon([left, bottom, down(bottom), down(left)], LEFT_SIDE))
side_picture("image/Mode158/square_3.png", polygon([bottom, right, down(right), down(bottom)], RIGHT_SIDE))
# Over the sides: the lit front edges of the top, and the front corner.
side_picture(
    "image/Mode158/square_2_1.png",
    polygon([left, bottom, down(bottom, 6), down(left, 6)], PAPER).faded(0.35),
)
side_picture(
    "image/Mode158/square_3_1.png",
    polygon([bottom, right, down(right, 6), down(bottom, 6)], PAPER).faded(0.3),
    polygon([bottom, (bottom[0] + 1.5, bottom[1]), down(bottom, 130), (bottom[0], bottom[1] + 130)], PAPER).faded(0.25),
)

top_picture("image/Mode158/circle_1.png", ellipse(MIDDLE_X, MIDDLE_Y, RX, RY, PAPER))


def pillar_half(x_from, x_to, fill):
    """The pillar's side from `x_from` to `x_to`, its upper edge on the top's rim and its foot far below."""
    def rim(x, depth):
        share = (x - MIDDLE_X) / RX
        return f"{x:.2f} {MIDDLE_Y + depth + RY * (1 - min(1.0, share * share)) ** 0.5:.2f}"
    xs = [x_from + (x_to - x_from) * i / 12 for i in range(13)]
    upper = " L ".join(rim(x, 0) for x in xs)
    lower = " L ".join(rim(x, DEPTH) for x in reversed(xs))
    return path(f"M {xs[0]:.2f} {MIDDLE_Y:.2f} L {upper} L {lower} Z", fill)


side_picture("image/Mode158/circle_2.png", pillar_half(MIDDLE_X - RX, MIDDLE_X, LEFT_SIDE))
side_picture("image/Mode158/circle_3.png", pillar_half(MIDDLE_X, MIDDLE_X + RX, RIGHT_SIDE))
# A sheen down the lit side.
side_picture(
    "image/Mode158/circle_5.png",
    pillar_half(MIDDLE_X - RX + 14, MIDDLE_X - RX + 30, fading(alpha(PAPER, 0.35))),
)
# The ripple of a landing on the middle: a flat ring, spread to four times this size.
picture("image/Mode158/circle_4.png", 100, 60, ellipse(50, 30, 46, 26, "none", stroke=PAPER, stroke_width=5))

# The ball stands on its lower edge; the shadow beside its foot takes the colour of the box's side.
picture(
    "image/Mode158/ball55.png", 55, 55,
    circle(27.5, 27.5, 27, radial((0, PAPER), (0.7, "#F1F1F4"), (1, "#D5D5DC"), x=20, y=18, radius=36)),
)
picture("image/Mode158/ballshadow.png", 60, 26, ellipse(30, 13, 29, 12, PAPER).faded(0.85))

# While the finger charges, sparks gather into the ball.
picture("image/Mode158/jump_spark.png", 16, 16, halo(8, 8, 8, PAPER))
particles(
    "image/Mode158/jumpPticl.plist", "jump_spark.png",
    count=18, duration=-1, life=(0.35, 0.55), radius=(60, 100), radial=(-520, -360), size=(8, 16), endSize=3,
    colors=[PAPER, lighter(SKY, 0.4), lighter(SUN, 0.4)], fadeIn=0.3, blend="add",
)
