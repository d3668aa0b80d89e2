"""The box-wall swipe game: the one-point white square that the game scales and tints into its boxes and its swipe
band, and the arrow on either side of the band's words (the right one is this one mirrored, so it points left).
"""

from resources.kit import *

picture("image/universal/mode67.png", 1, 1, rect(0, 0, 1, 1, PAPER))

picture(
    "image/universal/jiantou01.png", 80, 64,
    path("M6,32 40,6V20H74V44H40V58Z", alpha(PAPER, 0.95), r=4),
)
