"""The shape memory game: its YES and NO buttons, and the triangle among the three shapes that it compares (the round
dial face and the four-pointed star are the other two). The shapes are white, for the game tints them, and all 360
across, so that none looks bigger than the others.
"""

from resources.kit import *

FOLDER = "image/ModeMemory69"

# Pressed, the game greys them.
picture(f"{FOLDER}/dui01.png", 220, 120, slab(4, 4, 212, 112, MINT, r=30, depth=8), symbols.tick(110, 56, 70))
picture(f"{FOLDER}/cuo01.png", 220, 120, slab(4, 4, 212, 112, CORAL, r=30, depth=8), symbols.close(110, 56, 64))

picture(
    "image/universal/box02.png", 360, 360,
    polygon([(180, 24), (346, 318), (14, 318)], "#D9D9D9", r=28),
    polygon([(180, 34), (334, 308), (26, 308)], PAPER, r=24),
)
