"""The colour bricks: a brick one lane square (a fifth of the window's width), drawn white for the game to tint, and
the shards that fly when a charged run bursts a row."""

from resources.kit import *


def brick(size):
    inset, r = size * 0.04, size * 0.12
    side = size - 2 * inset
    return (
        rect(inset, inset, side, side, rgb(200, 200, 200), r),
        rect(inset, inset, side, side - size * 0.07, PAPER, r),
        rect(inset + size * 0.1, inset + size * 0.08, side - size * 0.2, size * 0.06, alpha(PAPER, 0.9), size * 0.03),
        rect(inset + size * 0.1, inset + size * 0.08, side - size * 0.2, side - size * 0.3, alpha(rgb(235, 235, 235), 0.6), r * 0.6),
    )  # fmt: skip


picture("image/Mode153/bricks_square.png", 128, 128, brick(128))
# 153.6 on the 768 window: the game sets the brick to the lane's exact size.
picture("image/Mode153/bricks_square_ipad.png", 154, 154, brick(154))

picture("image/Mode153/Brk_shard.png", 24, 24, polygon([(2, 4), (22, 2), (18, 22), (4, 16)], PAPER, r=2))
particles(
    "image/Mode153/Brk_p.plist", "image/Mode153/Brk_shard.png",
    count=14, life=(0.35, 0.7), radius=(10, 40), speed=(160, 420), drag=2, gravity=(0, -700), size=(14, 28),
    endSize=6, spin=(-360, 360), fadeOut=0.4,
)  # fmt: skip
