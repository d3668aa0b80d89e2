"""The rising brick columns: the energy bar, one unit wide so that the game stretches it to the share of the window
that the energy has filled."""

from resources.kit import *

picture("image/BrickStone112Res/pix.png", 1, 16, rect(0, 0, 1, 16, SUN))
