"""The hexagon puzzle's cell, the gloss of a placed block and the unit square that sizes a shape's touch area."""

import math

from resources.kit import *

# Neighbours stand 61 apart along a row and 53 between rows: hexagons with a point up, 61 across the flats.
PITCH = 61
WIDTH, HEIGHT = PITCH, round(2 * PITCH / math.sqrt(3))
X, Y = WIDTH / 2, HEIGHT / 2
# A seam between cells; rounding grows a shape by its corner, so the hexagon is drawn that much smaller.
SEAM, CORNER = 4, 4
RADIUS = ((PITCH - SEAM) / 2 - CORNER) / math.cos(math.radians(30))
# Grey takes the tint darker: a lip along the foot, lit from the top left.
LIP = "#C8C8C8"
FACE = ngon(X, Y - 1, RADIUS - 1, 6, PAPER, r=CORNER)

# The board tints it dark for a free cell, and the cell's overlay in its block's colour.
picture("image/Mode111Blocks/Mode111Blocks_01.png", WIDTH, HEIGHT, ngon(X, Y + 1, RADIUS, 6, LIP, r=CORNER), FACE)

# Laid over a placed block, corner on corner: light on its upper left faces.
picture(
    "image/Mode111Blocks/Mode111Blocks_02.png", WIDTH, HEIGHT,
    group(
        ngon(X - 6, Y - 8, RADIUS - 6, 6, PAPER).faded(0.28),
        stroke(f"M{X - 19:g},{Y - 2:g}L{X - 19:g},{Y - 11:g}L{X - 8:g},{Y - 17:g}", PAPER, 4).faded(0.75),
        circle(X + 1, Y - 21, 2.5, PAPER).faded(0.75),
    ).inside(FACE),
)

# Never shown: scaled by each shape's hit size, its box is the touch area in units.
picture("image/Mode111Blocks/Mode111Blocks_SgCollision.png", 1, 1, rect(0, 0, 1, 1, PAPER))
