"""The connect-the-pairs puzzle: its balls, which the game tints with their pair's colour and shows at 0.7 of a cell,
and its time bar, which it shows white and faint as the track and tinted over it as the time that is left."""

from resources.kit import *

# A lit ball with a ring cut into it, so that the ends of a pair read as sockets that a pipe plugs into.
picture(
    "image/ModeFlow103/connetBall001.png", 128, 128,
    ball(64, 64, 62, PAPER),
    ring(64, 64, 40, "#D8D8D8", 6),
    circle(64, 64, 22, "#EEEEEE"),
)
picture("image/ModeFlow103/flowBanner.png", 560, 12, rect(0, 0, 560, 12, PAPER, r=6))
