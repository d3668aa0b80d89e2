"""The gate run: the arrow that shows the way off one edge and in at the other (the game shows it at 0.4 and mirrors
it for the left edge), the ball's tail in the four ball colours of the shared ball sheet, and the two fingers of the
steady sub-mode that say to hold a half (the rapid one shows the shaft's).
"""

from resources.kit import *

from ..mode_frame.art import pointing_hand

picture(
    "image/ModeRadical55/xiaojiantou.png", 130, 100,
    path("M10,34H70V8L122,50 70,92V66H10Z", SUN, r=8).outlined(6, ORANGE),
)

# The colours of "sBall_0.png" to "sBall_3.png", in order.
for number, colour in enumerate((ORANGE, MINT, SKY, lighter(VIOLET, 0.35)), start=1):
    particles(
        f"image/universal/ballTailParticle{number}.plist", "image/universal/ballBombPiece.png",
        count=24, duration=-1, life=(0.3, 0.5), radius=(0, 4), speed=(5, 25), angle=(250, 290), size=(12, 18),
        endSize=2, colors=[colour, lighter(colour, 0.3)], endColor=lighter(colour, 0.6), fadeOut=0.8,
    )

# Hold either half: a finger held down in a ring, with the way the ball goes.
hint = sheet("image/spriteFrame/helpFingers.plist")
ARROW = path("M-30,0 -6,-20V-8H26V8H-6V20Z", SUN)
for number, arrow in ((1, ARROW), (2, ARROW.mirrored())):
    hint(
        f"helpFinger_radical{number}.png", 160, 170,
        arrow.at(80, 24).outlined(3, INK), ring(80, 74, 28, alpha(SKY, 0.85), 7), pointing_hand(80, 74, 76),
    )
