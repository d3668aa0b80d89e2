"""The brick gap filler: the burst of a cleared brick, tinted in the tile colour, so drawn white."""

from resources.kit import *

picture("image/BrickStone112Res/brickChip.png", 30, 30, rect(3, 3, 24, 24, PAPER, 4))
particles(
    "image/BrickStone112Res/Nivaro5_dazhuankuai_zha.plist", "image/BrickStone112Res/brickChip.png",
    count=14, life=(0.3, 0.55), area=(120, 60), speed=(80, 260), gravity=(0, -700), size=(8, 20), endSize=3,
    rotation=(0, 360), spin=(-360, 360),
)
