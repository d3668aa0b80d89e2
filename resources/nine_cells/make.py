"""The nine-cell dodge's board, which the game shows black at a third of full opacity.

The board is square and split into 3 x 3 cells of 150 points; the player's ball and the black balls are drawn 0.6 of a
cell wide, so one that flies along the next row or column passes 60 points clear of the ball. The word of the hint,
280 below the middle of the window, stays clear of the board.
"""

from resources.kit import *

SIDE = 450
CELL = SIDE / 3
GAP = 8

board = sheet("image/spriteFrame/xuejian_yuansu01.plist")
board(
    "fangkuai_yuan10.png", SIDE, SIDE,
    rect(0, 0, SIDE, SIDE, alpha(PAPER, 0.55), r=28),
    [rect(column * CELL + GAP / 2, row * CELL + GAP / 2, CELL - GAP, CELL - GAP, PAPER, r=20)
     for column in range(3) for row in range(3)],
)
