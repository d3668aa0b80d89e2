"""The colour spinner: the falling star and the ring that flashes at a catch. The spinner's body is the fidget
spinner's picture, whose lobes end about 105 from its middle, where this game's arm balls sit.

The star is drawn to the ball's 63 square, white, for the game tints it.
"""

from resources.kit import *

FOLDER = "image/Mode135"

picture(f"{FOLDER}/NV4_xingxing.png", 63, 63, burst(31.5, 33, 31, 13, 5, PAPER, r=3))

picture("action/baiquan/ring.png", 120, 120, ring(60, 60, 54, PAPER, 8))
keyframes(
    "action/baiquan/baiquan.ExportJson", node("ring", "action/baiquan/ring.png"),
    animation("flash", 20, {"ring": {"scale": {0: 0.4, 20: (1.3, "out")}, "opacity": {0: 255, 20: 0}}}),
)  # fmt: skip
