"""The 2048 board and its one tile, which each card tints with its number's colour."""

from resources.kit import *

# Cells stand 140 points apart, the first 80 from the board's edge; a tile a little smaller leaves a seam.
BOARD = 580
TILE = 128
# Grey takes the tint darker: a lip along the tile's foot, lit from the top left.
LIP = "#D2D2D2"

picture(
    "image/2048_Res/Sp_2048BeiJingIph5_02.png", BOARD, BOARD,
    rect(0, 6, BOARD, BOARD - 6, darker(rgb(187, 173, 160), 0.12), 26),
    rect(0, 0, BOARD, BOARD - 6, rgb(187, 173, 160), 26),
)  # fmt: skip

picture(
    "image/2048_Res/Sp_2048BeiJingIph5_03.png", TILE, TILE,
    box(TILE / 2, TILE / 2 + 2, TILE, TILE - 4, LIP, r=14),
    box(TILE / 2, TILE / 2 - 2, TILE, TILE - 4, PAPER, r=14),
)  # fmt: skip
