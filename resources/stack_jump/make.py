"""The stack jump: the ball that the game tints, its shine, and the stars of a perfect landing."""

from resources.kit import *

# The ball stands 60 wide on blocks 70 high; the shine sits up and to the right of its middle.
picture("image/Mode151/stackjump_ball_1.png", 60, 60, circle(30, 30, 29, PAPER), ring(30, 30, 28, alpha(INK, 0.1), 2))
picture("image/Mode151/stackjump_ball_2.png", 20, 20, halo(10, 10, 10, PAPER))

picture("image/Mode151/stackjump_star.png", 24, 24, burst(12, 12, 11, 5, 5, PAPER, r=1))
particles(
    "image/Mode151/stackJstar.plist", "image/Mode151/stackjump_star.png",
    count=16, life=(0.35, 0.6), angle=(30, 150), speed=(180, 420), drag=2, gravity=(0, -400), size=(12, 26),
    endSize=4, rotation=(0, 360), spin=(-360, 360), fadeOut=0.5,
)  # fmt: skip
