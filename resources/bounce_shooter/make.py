"""The bounce shooter: the white ball, the numbered targets in rows, their hit and burst rings, and the aiming arrow,
the start marker and the corner pieces that the ball fusing shares. Everything is white and tinted by the game; the
sizes are those of the bodies."""

from resources.kit import *

SHADE = darker(PAPER, 0.18)

# The player's ball, 53 across: its body's radius is half that.
picture("image/Mode154/ball53.png", 53, 53, ball(26.5, 26.5, 26, PAPER))

# A target ball, 78 across, tinted with the colour of its lives; its number sits on the lighter middle.
picture(
    "image/Mode154/ball78.png", 78, 78,
    circle(39, 39, 38, SHADE),
    circle(39, 37, 35, PAPER),
    circle(39, 39, 24, alpha(PAPER, 0.55)),
    arc(39, 37, 29, -70, -25, alpha("#FFFFFF", 0.9), 5),
)  # fmt: skip
# A cube of 68, drawn square; the game turns it half a turn every three seconds.
picture(
    "image/Mode154/box68.png", 68, 68,
    rect(0, 0, 68, 68, SHADE, 10),
    rect(0, 0, 68, 64, PAPER, 10),
    rect(14, 14, 40, 36, alpha(PAPER, 0.55), 6),
)  # fmt: skip
# The six-life ball, which spins: a star cut into its rim shows it turning.
picture(
    "image/Mode154/Dtb_ball_2.png", 78, 78,
    burst(39, 39, 39, 31, 12, SHADE, r=2),
    circle(39, 39, 31, PAPER),
    circle(39, 39, 22, alpha(PAPER, 0.55)),
)  # fmt: skip

# A hit: a soft ring a little larger than a target, shown for a tenth of a second.
picture("image/Mode154/Dtb_halo.png", 110, 110, halo(55, 55, 55, PAPER), ring(55, 55, 44, alpha(PAPER, 0.8), 5))
# A burst: the outline of the target that flies apart and fades.
picture("image/Mode154/Dtb_circle.png", 80, 80, ring(40, 40, 37, PAPER, 5))
picture("image/Mode154/Dtb_frame.png", 70, 70, rect(2.5, 2.5, 65, 65, "none", 10, stroke=PAPER, stroke_width=5))

# Shared with the ball fusing. The arrow is 200 high: five times its height is the bounce shooter's fastest launch.
picture(
    "image/Mode152/fuseBallz_arrow.png", 48, 200,
    (rect(20, y, 8, 14, alpha(PAPER, 0.75 - y / 400), 4) for y in range(44, 196, 22)),
    polygon([(24, 0), (46, 36), (24, 28), (2, 36)], PAPER, r=3),
)  # fmt: skip
picture(
    "image/Mode152/Dtb_startpoint.png", 72, 72,
    ring(36, 36, 32, alpha(PAPER, 0.35), 4),
    ring(36, 36, 22, alpha(PAPER, 0.2), 3),
)  # fmt: skip
# The upper left corner of a play area, filled outside its rounding; the games mirror it for the other three.
picture("image/Mode152/fuseBallz_angle.png", 30, 30, path("M0,0 L30,0 A30,30 0 0 0 0,30 Z", PAPER))
