"""The bursts in which the ball of each colour breaks up in the dodge boxes. The game shows a burst at -2.2 times
this size, so it is drawn alike every way. The boxes themselves are the shared one-point picture, stretched."""

from resources.kit import *

# The ball colours of the shared ball sheet, in its order.
BALLS = (ORANGE, MINT, SKY, lighter(VIOLET, 0.35))

picture("image/universal/ballBombPiece.png", 24, 24, circle(12, 12, 11, PAPER), circle(9, 9, 4, PAPER).faded(0.6))
for number, colour in enumerate(BALLS, start=1):
    particles(
        f"image/universal/ballBomb{number}.plist", "image/universal/ballBombPiece.png",
        count=26, life=(0.35, 0.7), radius=(0, 8), speed=(90, 260), drag=2.5, size=(8, 18), endSize=2,
        colors=[colour, lighter(colour, 0.4)], endColor=darker(colour, 0.3),
    )
