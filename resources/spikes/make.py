"""The spiked walls game's tails, one for each of the ball's colours but the mint, whose tail another game draws."""

from resources.kit import *

picture("image/universal/ballTrailDot.png", 24, 24, circle(12, 12, 11, PAPER).blurred(2))
for number, colour in ((1, ORANGE), (3, SKY), (4, lighter(VIOLET, 0.35))):
    particles(
        f"image/universal/ballParticle{number}.plist", "image/universal/ballTrailDot.png",
        duration=-1, count=40, life=(0.35, 0.55), speed=(0, 15), size=(18, 26), endSize=4,
        colors=[colour, lighter(colour, 0.5)], fadeOut=0.3,
    )
