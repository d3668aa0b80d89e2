"""The ball at monsters: the faint clouds of the scrolling field and the trail under the flying ball."""

from resources.kit import *

# Seen at 6 % opacity over the changing background colour, so only its outline matters.
picture(
    "image/ModeBoomDots96/boomBg001.png", 560, 240,
    group(
        ellipse(280, 170, 260, 62, PAPER),
        circle(170, 128, 84, PAPER),
        circle(318, 98, 96, PAPER),
        circle(432, 138, 66, PAPER),
    ),
)

# Hangs from the ball's centre: as wide as the ball (80 at its scale) at the top, thinning and fading downwards.
picture(
    "image/ModeBoomDots96/ball_tail001.png", 80, 300,
    polygon([(0, 0), (80, 0), (48, 300), (32, 300)], linear(alpha(PAPER, 0.85), alpha(PAPER, 0)), r=6),
)
