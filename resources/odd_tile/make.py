"""The shade game's tiles, one frame for each size of board, which the game tints with the colour of the round.

A board about 600 wide holds n tiles of (600 - n - 1) / n a side, so each frame is drawn at the size at which it
shows: from 298 for 2 x 2 down to 66 for 9 x 9. Corners and the lip along the foot grow with the tile.
"""

from resources.kit import *

BOARD = 600
# Grey takes the tint a little darker: a lip along the foot, lit from the top.
LIP = "#E2E2E2"

tiles = sheet("image/spriteFrame/xuejian_yuansu01.plist", "xuejian_yuansu01.png")

for side in range(2, 10):
    size = round((BOARD - side - 1) / side)
    corner = size * 0.12
    lip = max(2, size * 0.03)
    tiles(
        f"fangkuai_yuan0{side}.png", size, size,
        box(size / 2, size / 2, size, size, LIP, r=corner),
        box(size / 2, (size - lip) / 2, size, size - lip, PAPER, r=corner),
    )
