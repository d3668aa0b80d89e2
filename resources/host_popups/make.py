"""The picture picker's buttons and the answers to a promoted app."""

from resources.kit import *


def round_button(size, colour, symbol):
    middle = size / 2
    radius = size * 0.44
    return group(
        circle(middle, middle + size * 0.035, radius, darker(PAPER, 0.25)),
        circle(middle, middle - size * 0.015, radius, PAPER),
        circle(middle, middle - size * 0.015, radius * 0.88, colour),
        symbol(middle, middle - size * 0.015, size * 0.46, PAPER),
    )


picture("ui/theme/theme_album.png", 116, 116, round_button(116, ORANGE, symbols.photo))
picture("ui/theme/theme_photo.png", 116, 116, round_button(116, SKY, symbols.camera))
picture(
    "ui/theme/button_add.png",
    84,
    84,
    circle(42, 42, 40, PAPER),
    circle(42, 42, 35, MINT),
    symbols.plus(42, 42, 42, PAPER),
)

# These two are shown at half their size.
picture("ui/Http/buttonNo.png", 220, 220, round_button(220, CORAL, symbols.close))
picture("ui/Http/buttonYes.png", 220, 220, round_button(220, MINT, symbols.tick))
