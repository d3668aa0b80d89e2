"""The candle game's meter: the wax that is left, in a holder with the flame at its end."""

from resources.kit import *

# Both stand by the middle of their left edge on the same point.
picture(
    "image/universal/numBgCandle.png", 300, 48,
    rect(0, 15, 258, 18, SLATE, 5), halo(278, 24, 22, SUN), symbols.flame(278, 23, 34),
)
picture("image/universal/numBgCandle2.png", 255, 12, rect(2, 0, 253, 12, SUN, 3), rect(2, 0, 253, 4, lighter(SUN, 0.5), 2))
