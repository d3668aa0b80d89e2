"""The deck jumper: the puff of a landing, tinted in the deck's colour."""

from resources.kit import *

picture("bouncingBallPuff.png", 28, 28, circle(14, 14, 13, PAPER))
particles(
    "BouncingBall.plist", "bouncingBallPuff.png",
    count=16, life=(0.25, 0.45), area=(50, 4), angle=(20, 160), speed=(120, 320), drag=3, gravity=(0, -400),
    size=(8, 18), endSize=2,
)
