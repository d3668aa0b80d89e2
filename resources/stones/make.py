"""The stones of the stone race. Each covers one tile of the four-lane phone board."""

from resources.kit import *

STONE = lighter(SLATE, 0.45)
MORTAR = darker(SLATE, 0.2)
# x, y, width, height and how light each block of the wall is.
BLOCKS = (
    (4, 4, 92, 66, 0.1), (100, 4, 56, 66, 0), (4, 74, 52, 66, 0), (60, 74, 96, 66, 0.18),
    (4, 144, 100, 66, 0.06), (108, 144, 48, 66, 0.14), (4, 214, 64, 66, 0.16), (72, 214, 84, 66, 0),
)

WALL = group(
    rect(0, 0, 160, 284, MORTAR),
    (
        (
            slab(x, y, w, h, lighter(STONE, light), 10, 7),
            line(x + 11, y + 11, x + 0.5 * w, y + 11, PAPER, 4).faded(0.45),
            circle(x + w - 16, y + h - 24, 4, SLATE).faded(0.3), circle(x + w - 27, y + h - 18, 2.5, SLATE).faded(0.3),
        )
        for x, y, w, h, light in BLOCKS
    ),
)
picture("image/ModeStoney35/stoneBlock.jpg", 160, 284, WALL)

# The tile shows through the hole and the cracks.
CRACKS = group(
    polygon([(80, 98), (96, 122), (124, 128), (106, 152), (108, 182), (78, 170), (48, 180), (54, 148), (40, 122), (66, 120)], INK),
    (
        stroke(d, INK, 7)
        for d in (
            "M80,104L68,72L86,44L74,0", "M118,130L138,104L160,98", "M104,176L126,206L114,240L134,284",
            "M52,176L32,204L44,238L18,284", "M46,124L22,104L0,112", "M86,44L120,30", "M32,204L0,196",
        )
    ),
)
picture("image/ModeStoney35/stoneBlock2.png", 160, 284, WALL.without(CRACKS))

picture("image/ModeStoney35/stoneChip.png", 40, 40, polygon([(12, 3), (34, 8), (37, 27), (19, 37), (3, 23)], PAPER, r=2))
particles(
    "image/ModeStoney35/bombParticleStone.plist", "image/ModeStoney35/stoneChip.png",
    count=22, life=(0.35, 0.6), area=(60, 110), speed=(60, 200), gravity=(0, -800), size=(7, 18), endSize=5,
    rotation=(0, 360), spin=(-400, 400), colors=[STONE, SLATE, lighter(STONE, 0.3)],
)
