"""The basket throw: the brain that is thrown, the hoop in two halves about its middle, the net that hangs from it, the
stick, the wall flash, the drag hint and the faint clouds that the net catch shares. The hoop's pictures are white and
tinted by the game; the sizes are those of the bodies: a ball of 80, posts 150 apart at the ends of a 160-wide hoop."""

from resources.kit import *

BRAIN = "#F2A7B8"
FOLD = darker(BRAIN, 0.22)

# The ball: a round brain, 80 across, with its folds; its body's radius is half its width.
picture(
    "image/Mode155/ball.png", 80, 80,
    circle(40, 40, 39, FOLD),
    circle(40, 39, 36, BRAIN),
    stroke("M40,6 C34,20 46,30 40,42 C34,54 46,64 40,76", FOLD, 3.5),
    stroke("M12,28 C20,24 24,32 30,28", FOLD, 3), stroke("M10,48 C18,42 24,52 32,46", FOLD, 3),
    stroke("M16,64 C22,58 28,66 32,60", FOLD, 3), stroke("M50,28 C56,22 62,32 70,26", FOLD, 3),
    stroke("M48,48 C56,42 62,52 70,46", FOLD, 3), stroke("M50,64 C56,58 62,66 66,60", FOLD, 3),
    arc(40, 39, 30, -80, -30, alpha("#FFFFFF", 0.7), 4),
)  # fmt: skip
# A dot of the aiming preview.
picture("image/Mode155/ball15.png", 15, 15, circle(7.5, 7.5, 7, PAPER))

# The hoop: an ellipse 160 wide seen from a little above, cut into the back half (drawn behind the ball) and the front
# half (in front of it). Both pictures are centred on the hoop's middle.
HOOP_W, HOOP_H = 168, 36
CX, CY, RX, RY = HOOP_W / 2, HOOP_H / 2, 78, 12
picture("image/Mode155/dunking003_1.png", HOOP_W, HOOP_H, stroke(f"M{CX - RX},{CY} A{RX},{RY} 0 0 1 {CX + RX},{CY}", PAPER, 8))
picture(
    "image/Mode155/dunking003_2.png", HOOP_W, HOOP_H,
    stroke(f"M{CX - RX},{CY} A{RX},{RY} 0 0 0 {CX + RX},{CY}", PAPER, 9),
    circle(CX - RX, CY, 6, PAPER), circle(CX + RX, CY, 6, PAPER),
)  # fmt: skip
# The ring that flashes round a hoop that caught the ball.
picture("image/Mode155/dunking003.png", HOOP_W, HOOP_H, ellipse(CX, CY, RX, RY, "none", stroke=PAPER, stroke_width=7))

# The net: 150 wide where it hangs from the hoop, 96 at its foot, 84 deep, knotted in diamonds.
NET_W, NET_H = 150, 84
TOP_L, TOP_R, FOOT_L, FOOT_R = 0, NET_W, 27, NET_W - 27


def across(share, y):
    """The point `share` of the way across the net at height `y` from its top."""
    left = TOP_L + (FOOT_L - TOP_L) * y / NET_H
    right = TOP_R + (FOOT_R - TOP_R) * y / NET_H
    return left + (right - left) * share, y


def strands(lean):
    for k in range(-3, 10):
        top, foot = across(k / 6, 2), across((k + lean * 3) / 6, NET_H - 2)
        yield line(*top, *foot, "#F4F4F4", 3.5)


net_outline = polygon([(TOP_L, 0), (TOP_R, 0), (FOOT_R, NET_H), (FOOT_L, NET_H)], PAPER)
picture(
    "image/Mode155/dunking002.png", NET_W, NET_H,
    group(*strands(1), *strands(-1)).inside(net_outline),
    line(FOOT_L, NET_H - 2, FOOT_R, NET_H - 2, "#F4F4F4", 4),
)  # fmt: skip
# Over the net: the shade of its far side, which makes the strands read as a bag.
picture(
    "image/Mode155/dunking001.png", NET_W, NET_H,
    polygon([(TOP_L + 14, 4), (TOP_R - 14, 4), (FOOT_R - 6, NET_H - 6), (FOOT_L + 6, NET_H - 6)], alpha("#000000", 0.06)),
)  # fmt: skip

# A stick that stands beside a hoop or lies across the way above it.
picture("image/Mode155/stick.png", 18, 130, rect(0, 0, 18, 130, PAPER, 9), rect(4, 6, 4, 118, alpha("#FFFFFF", 0.5), 2))
# The flash along a side wall that the ball bounces off: bright at the wall, fading inwards.
picture(
    "image/Mode155/dunking_guang.png", 60, 320,
    rect(0, 0, 60, 320, linear((0, PAPER), (1, alpha(PAPER, 0)), angle=90)),
)  # fmt: skip

# The drag hint: a hand that pulls down, with the way of the throw above it.
picture("image/Mode155/helphand_001.png", 110, 110, symbols.hand(55, 55, 100, PAPER))
picture("image/Mode155/helphand_002.png", 40, 60, polygon([(20, 0), (40, 24), (26, 24), (26, 60), (14, 60), (14, 24), (0, 24)], PAPER, r=3))

# Four clouds of different widths, drawn white: the games show them faint. The puffs keep inside the picture.
for number, (width, puffs) in enumerate(((220, 3), (300, 4), (180, 3), (260, 4))):
    height = 90
    bumps = [circle(36 + (width - 72) * i / (puffs - 1), 52 - 14 * (i % 2), 30 + 6 * (i % 2), PAPER) for i in range(puffs)]
    picture(f"image/Mode157/Cloud{number}.png", width, height, rect(20, 50, width - 40, 36, PAPER, 18), *bumps)
