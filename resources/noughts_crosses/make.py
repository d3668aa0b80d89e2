"""Noughts and crosses: the board of nine cells, the two pieces, the line through three in a row and the button that
swaps the colours. All are white: the game tints the board and the button dark grey and the pieces and the line in
the players' colours."""

from resources.kit import *

FOLDER = "image/Mode99Res"
BOARD = 588
# A cell is a third of the board; the pieces stay well inside one, 186 at most.
CELL = BOARD / 3
GAP = 12
PIECE = 150
LINE_WIDTH = 22
LINE_HEIGHT = 100

# The seams between the cells are left clear, so that the backdrop draws the grid.
picture(
    f"{FOLDER}/tictactoe_bg01.png", BOARD, BOARD,
    [box(CELL * (i + 0.5), CELL * (j + 0.5), CELL - GAP, CELL - GAP, PAPER, r=22) for i in range(3) for j in range(3)],
)  # fmt: skip

HALF = PIECE / 2
picture(
    f"{FOLDER}/tictactoe_player1.png", PIECE, PIECE,
    line(28, 28, PIECE - 28, PIECE - 28, PAPER, 30),
    line(PIECE - 28, 28, 28, PIECE - 28, PAPER, 30),
)  # fmt: skip
picture(f"{FOLDER}/tictactoe_player2.png", PIECE, PIECE, ring(HALF, HALF, HALF - 22, PAPER, 28))

# Upright, its corners barely rounded since the game stretches it along its length, in units of its height.
picture(
    f"{FOLDER}/tictactoe_line.png",
    LINE_WIDTH,
    LINE_HEIGHT,
    box(LINE_WIDTH / 2, LINE_HEIGHT / 2, LINE_WIDTH, LINE_HEIGHT, PAPER, r=4),
)

# Room for a cross and a nought at 0.4, side by side.
picture(f"{FOLDER}/tictactoe_buttonBg.png", 150, 76, box(75, 38, 150, 76, PAPER, r=38))
