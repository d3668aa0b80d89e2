"""The rebound game's elastic bands, the ball's tail and the burst in which the ball breaks.

The game tints the bands with the ball's colour and turns the upper one over. A band is drawn 200 wide between the
two posts that stand at its ends, its cord along the middle, where the ball turns; when struck it bows away from the
ball for a tenth of a second.
"""

from resources.kit import *

WIDTH = 200
HEIGHT = 40
MIDDLE = HEIGHT / 2

bands = sheet("image/spriteFrame/xuejian_yuansu01.plist")


def band(bow):
    cord = f"M6,{MIDDLE}Q{WIDTH / 2},{MIDDLE + 2 * bow} {WIDTH - 6},{MIDDLE}"
    return (
        stroke(cord, "#C8C8C8", 12).at(0, 2),
        stroke(cord, PAPER, 10),
        stroke(f"M18,{MIDDLE - 2}Q{WIDTH / 2},{MIDDLE - 2 + 2 * bow} {WIDTH - 18},{MIDDLE - 2}", "#EDEDED", 3),
    )


bands("pijin0.png", WIDTH, HEIGHT, band(0))
bands("pijin1.png", WIDTH, HEIGHT, band(8))

# The ball's tail, in the colour of each ball; the game keeps it at the ball's back.
picture("image/universal/ballTailDot.png", 24, 24, circle(12, 12, 11, PAPER).blurred(2))
for number, colour in enumerate((rgb(255, 41, 77), rgb(255, 112, 0), rgb(0, 203, 31)), 1):
    particles(
        f"image/universal/ballTailParticle{number}.plist", "image/universal/ballTailDot.png",
        duration=-1, count=36, life=(0.25, 0.4), speed=(0, 12), size=(20, 30), endSize=4,
        colors=[colour, lighter(colour, 0.4)], fadeOut=0.3,
    )

# The ball breaking apart, white for the game to tint.
picture("tileparticleWhite.png", 32, 32, box(16, 16, 28, 28, PAPER, 5))
particles(
    "tileparticleWhite.plist", "tileparticleWhite.png",
    count=16, life=(0.4, 0.7), speed=(160, 360), drag=2.5, size=(10, 22), endSize=3, rotation=(0, 360),
    spin=(-300, 300),
)
