"""The web swing's road corner and the balls' trails.

The corner is a square of 400 whose quarter ring, from 144 to 400 about its lower left corner, is the road round a
turn: the 256 of a straight piece. The game tints it and turns it over for the other seven corners.
"""

from resources.kit import *

SIDE = 400
ROAD = 256

# The lower left corner of the picture is (0, SIDE) in drawing points.
ring_road = wedge(0, SIDE, SIDE, 0, 90, PAPER).without(circle(0, SIDE, SIDE - ROAD, INK))
picture("image/ModeSlingRush90/cornerBasic.png", SIDE, SIDE, ring_road)

# One trail for each of the four balls, in its colour; the second is another game's and stays as it is.
picture("image/ModeSlingRush90/trail_dot.png", 24, 24, circle(12, 12, 11, PAPER).blurred(2))
for number, colour in ((1, rgb(255, 41, 77)), (3, rgb(0, 203, 31)), (4, rgb(6, 124, 255))):
    particles(
        f"image/universal/ballParticle{number}.plist", "image/ModeSlingRush90/trail_dot.png", duration=-1, count=40,
        life=(0.35, 0.55), speed=(0, 15), size=(18, 26), endSize=4, colors=["#FFFFFF", colour], fadeOut=0.3,
    )
