"""What the desktop player adds to the game: the card that stands in for a video, and notices."""

from resources.kit import *

picture(
    "player/video_card.png", 540, 720,
    slab(0, 0, 540, 720, PAPER, r=40, depth=10),
    group(
        rect(24, 24, 492, 460, linear(VIOLET, mix(VIOLET, SKY, 0.75))),
        halo(270, 250, 250, alpha(PAPER, 0.5)),
        symbols.cloud(96, 470, 250, lighter(SKY, 0.7)),
        symbols.cloud(440, 476, 280, lighter(SKY, 0.7)),
        symbols.cloud(270, 500, 240, PAPER),
    ).inside(rect(24, 24, 492, 460, r=24)),
    symbols.note(92, 130, 64, SUN).rotated(-14, 92, 130),
    symbols.notes(448, 300, 70, MINT).rotated(12, 448, 300),
    symbols.sparkle(410, 140, 44),
    symbols.sparkle(110, 310, 32),
)
picture("player/video_rays.png", 400, 400, around(12, wedge(200, 200, 196, -7, 7, alpha(PAPER, 0.22)), 200, 200))
picture("player/video_gift.png", 240, 240, symbols.gift(120, 116, 200).shadowed(6, 6))
picture("player/video_close.png", 76, 76, circle(38, 38, 36, INK), symbols.close(38, 38, 36))

# Stretched from its middle, and tinted.
picture("player/pill.png", 48, 48, rect(0, 0, 48, 48, PAPER, r=20))
