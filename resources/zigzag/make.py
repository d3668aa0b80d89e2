"""The zigzag run: isometric tiles of the path, the ball that runs along it, the coin's shadow and the coin's chime.

The tiles are white on top and grey on their sides, since the game tints them with the tile colour. A top face is a
rhombus whose height is 0.5776 of its width, the slope of the run; the starting tile's top is 476 high.
"""

from resources.kit import *
from resources.kit.sound import *

TILE_W, TILE_H = 128, 74
DEPTH = 44
START_W, START_H = 824, 476
START_DEPTH = 70
LEFT_SIDE = rgb(205, 205, 205)
RIGHT_SIDE = rgb(150, 150, 150)
BALL = 38


def top_face(w, h, y=0):
    return polygon([(w / 2, y), (w, y + h / 2), (w / 2, y + h), (0, y + h / 2)], PAPER)


def left_side(w, h, depth, x=0, y=0):
    return polygon([(x, y), (x + w / 2, y + h / 2), (x + w / 2, y + h / 2 + depth), (x, y + depth)], LEFT_SIDE)


def right_side(w, h, depth, x=0, y=0):
    return polygon([(x, y + h / 2), (x + w / 2, y), (x + w / 2, y + depth), (x, y + h / 2 + depth)], RIGHT_SIDE)


def block(w, h, depth):
    return left_side(w, h, depth, 0, h / 2), right_side(w, h, depth, w / 2, h / 2), top_face(w, h)


picture("image/ZigRush/Sp_ZzFangKuai01.png", TILE_W, TILE_H, top_face(TILE_W, TILE_H))
picture("image/ZigRush/Sp_ZzFangKuai02.png", TILE_W // 2, TILE_H // 2 + DEPTH, left_side(TILE_W, TILE_H, DEPTH))
picture("image/ZigRush/Sp_ZzFangKuai03.png", TILE_W // 2, TILE_H // 2 + DEPTH, right_side(TILE_W, TILE_H, DEPTH))
# The starting tile is one picture: its top, with its two sides below it.
picture("image/ZigRush/Sp_ZzFangKuai04.png", START_W, START_H + START_DEPTH, block(START_W, START_H, START_DEPTH))
# A whole path tile in one piece, as the menus may show it.
picture("image/ZigRush/Sp_ZrFangKuai04.png", TILE_W, TILE_H + DEPTH, block(TILE_W, TILE_H, DEPTH))


def shading(size):
    middle = size / 2
    return (
        circle(middle, middle, middle - 0.5, "none", stroke=alpha(INK, 0.35), stroke_width=size / 16),
        ellipse(middle - size * 0.16, middle - size * 0.18, size * 0.16, size * 0.11, alpha(PAPER, 0.75)),
    )


picture("image/ZigRush/Sp_ZrJueSe01.png", BALL, BALL, circle(BALL / 2, BALL / 2, BALL / 2 - 0.5, PAPER))
picture("image/ZigRush/Sp_ZrJueSe00.png", BALL, BALL, shading(BALL))
picture("image/ZigRush/Sp_ZrJueSe00big.png", 2 * BALL, 2 * BALL, shading(2 * BALL))
picture("image/ZigRush/Sp_ZzYinZi01.png", 56, 18, ellipse(28, 9, 27, 8, alpha(INK, 0.28)))

sound("image/ZigRush/zuanshi01.mp3", notes(GLOCKENSPIEL, "E6 B6+E7", 0.06, 0.5), delayed(0, pop(900), gain=0.4), level=0.8)
