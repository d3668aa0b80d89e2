"""The square block puzzle's one block, which the board and the tray tint with each piece's colour."""

from resources.kit import *

# Board cells stand this far apart, so a block a little smaller leaves a seam between neighbours.
CELL = 56
BLOCK = 50
# Grey takes the tint darker: a lip along the foot, lit from the top left.
LIP = "#C8C8C8"

picture(
    "image/Mode1010_86/kuai_1010.png", CELL, CELL,
    box(CELL / 2, CELL / 2 + 1, BLOCK, BLOCK, LIP, r=9),
    box(CELL / 2, CELL / 2 - 1.5, BLOCK, BLOCK - 5, PAPER, r=9),
)
