"""The snake game's cells, 48 points a side on a grid of 50. The block and the body cell are tinted by the game; the
five heads come in the colours of their bodies and face down, the way the game turns them from."""

from resources.kit import *

SIDE = 48
MIDDLE = SIDE / 2
BODIES = (rgb(190, 135, 255), rgb(60, 184, 255), rgb(255, 136, 114), rgb(255, 189, 28), rgb(35, 191, 91))

picture("image/snake/block_snake.png", SIDE, SIDE, rect(0, 0, SIDE, SIDE, PAPER, 9))
# A lit edge at the top left gives the tinted body its depth.
picture(
    "image/snake/snake_06.png", SIDE, SIDE,
    rect(1, 1, SIDE - 2, SIDE - 2, "#D6D6D6", 11), rect(1, 1, SIDE - 4, SIDE - 4, PAPER, 10),
)


def head(colour):
    eyes = [(circle(x, 30, 7, PAPER), circle(x, 32, 3.6, INK)) for x in (14, 34)]
    tongue = path("M21,44 L24,52 L27,44 Z", CORAL).scaled(1, 0.9)
    return (
        rect(1, 1, SIDE - 2, SIDE - 2, darker(colour, 0.15), 14),
        rect(1, 1, SIDE - 4, SIDE - 5, colour, 13),
        eyes,
        tongue.at(0, -6),
    )


for number, colour in enumerate(BODIES, start=1):
    picture(f"image/snake/snake_0{number}.png", SIDE, SIDE, head(colour))

picture(
    "image/snake/snake_bumb.png", SIDE, SIDE,
    rect(0, 0, SIDE, SIDE, lighter(CORAL, 0.55), 9), symbols.bomb(MIDDLE, MIDDLE + 2, 40, INK),
)
