"""The colour stairs: the side and tread of a step (its front is drawn as shapes), tinted white-based; the bricks;
the start platform; the hint."""

from resources.kit import *

# A step is 134 high (its rise) and shifts 26 left per rise: the side face is 26 wide, the front rises 80 to the
# tread's front edge, where the bricks stand, and the tread runs from x 20 to 470 above it.
picture("image/Mode156/stairs001.png", 26, 134, polygon([(0, 0), (26, 0), (26, 134), (0, 134)], PAPER))
picture("image/Mode156/stairs003.png", 476, 54, rect(0, 0, 476, 54, PAPER), rect(0, 50, 476, 4, alpha(PAPER, 0.6)))
picture("image/Mode156/stairs004.png", 520, 54, rect(0, 0, 520, 54, PAPER, 4))
picture(
    "image/Mode156/stairs005.png", 640, 220,
    rect(0, 0, 640, 220, linear(alpha(rgb(20, 19, 23), 1), alpha(rgb(41, 39, 44), 0), angle=180)),
)  # fmt: skip
# A death brick: a dark blade; the score brick a bright gem.
picture("image/Mode156/stairs006.png", 22, 44, polygon([(11, 0), (22, 10), (22, 44), (0, 44), (0, 10)], PAPER, r=2))
picture("image/Mode156/stairs007.png", 22, 32, polygon([(11, 0), (22, 8), (22, 24), (11, 32), (0, 24), (0, 8)], PAPER, r=2))
# The light that sweeps along a tread at full combo.
picture("image/Mode156/stairs008.png", 140, 54, rect(0, 0, 140, 54, linear(alpha(PAPER, 0), alpha(PAPER, 0.8), angle=90)))

picture("image/Mode156/stairs_ball_1.png", 60, 60, circle(30, 30, 29, PAPER))
picture("image/Mode156/stairs_ball_2.png", 22, 22, halo(11, 11, 11, PAPER))
# The sliding hand over its track.
picture("image/Mode156/helphand004.png", 110, 110, symbols.hand(55, 55, 100, PAPER))
picture("image/Mode156/helphand005.png", 360, 16, rect(0, 0, 360, 16, PAPER, 8))

picture("SlidingDown_tx_dust.png", 32, 32, halo(16, 16, 16, PAPER))
particles(
    "SlidingDown_tx.plist", "SlidingDown_tx_dust.png",
    count=12, life=(0.25, 0.45), speed=(60, 200), drag=3, gravity=(0, -200), size=(14, 30), endSize=4, fadeOut=0.6,
)  # fmt: skip
