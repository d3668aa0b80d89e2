"""The gate run: the arrow that shows the way off one edge and in at the other (the game shows it at 0.4 and mirrors
it for the left edge), the blue ball tail, and the two fingers of the steady sub-mode that say to hold a half (the
rapid one shows the shaft's).
"""

from resources.kit import *

from ..mode_frame.art import pointing_hand

picture(
    "image/ModeRadical55/xiaojiantou.png", 130, 100,
    path("M10,34H70V8L122,50 70,92V66H10Z", SUN, r=8).outlined(6, ORANGE),
)

# The fourth of the ball tails, blue as the fourth bright colour; the first three are the rebound game's.
particles(
    "image/universal/ballTailParticle4.plist", "image/universal/ballTailDot.png",
    duration=-1, count=36, life=(0.25, 0.4), speed=(0, 12), size=(20, 30), endSize=4,
    colors=[rgb(6, 124, 255), lighter(rgb(6, 124, 255), 0.4)], fadeOut=0.3,
)

# Hold either half: a finger held down in a ring, with the way the ball goes.
hint = sheet("image/spriteFrame/helpFingers.plist")
ARROW = path("M-30,0 -6,-20V-8H26V8H-6V20Z", SUN)
for number, arrow in ((1, ARROW), (2, ARROW.mirrored())):
    hint(
        f"helpFinger_radical{number}.png", 160, 170,
        arrow.at(80, 24).outlined(3, INK), ring(80, 74, 28, alpha(SKY, 0.85), 7), pointing_hand(80, 74, 76),
    )
