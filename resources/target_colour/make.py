"""The chips that show which colour is to be tapped, and the plate that they rest on."""

from resources.kit import *

# The colours of the game's tiles. A chip's middle is bare, for the countdown.
for number, colour in enumerate(((255, 41, 77), (255, 112, 0), (0, 203, 31), (0, 139, 235), (212, 10, 236)), 1):
    picture(
        f"image/ModeTrueColor30/color0{number}.png", 104, 104,
        rect(0, 0, 104, 104, PAPER, 26), rect(6, 6, 92, 92, rgb(*colour), 20),
        stroke("M17,40V30Q17,17 30,17H40", PAPER, 5).faded(0.55),
    )

# Tinted. Its straight side lies against the side of the window.
picture("image/ModeTrueColor30/colorBg.png", 104, 96, rect(0, 0, 140, 96, PAPER, 26))
