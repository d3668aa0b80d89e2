"""The box-wall swipe game: the arrow on either side of the band's words (the right one is this one mirrored, so it
points left). Its boxes and band are the white point "image/universal/mode67.png" of the mode frame, scaled and tinted.
"""

from resources.kit import *

picture(
    "image/universal/jiantou01.png", 80, 64,
    path("M6,32 40,6V20H74V44H40V58Z", alpha(PAPER, 0.95), r=4),
)
