"""The flakes that fall over the festival screens: snowflakes at Christmas, paper confetti at New Year."""

from resources.kit import *


def flake(arms, spur, tips):
    """A six-armed snowflake of a size near 80, with `spur` side branches and `tips` as round ends or not."""
    arm = [line(0, 0, 0, -36, PAPER, 6)]
    for share in spur:
        y = -36 * share
        arm += [line(0, y, -10 * (1 - share / 2), y - 10, PAPER, 5), line(0, y, 10 * (1 - share / 2), y - 10, PAPER, 5)]
    if tips:
        arm.append(circle(0, -37, 5))
    return around(arms, group(arm)).at(40, 40)


flakes = (
    flake(6, (0.55,), False),
    flake(6, (0.4, 0.75), False),
    flake(6, (), True),
    flake(8, (0.6,), True),
    (symbols.snowflake(40, 40, 80, PAPER),),
    (burst(40, 40, 36, 14, 6), circle(40, 40, 9, alpha(SKY, 0.5))),
    flake(6, (0.5,), True),
)
for number, shapes in enumerate(flakes, 1):
    picture(f"HolidayRes/Christmas/ui/rukou_snow_0{number}.png", 80, 80, shapes)

confetti = (
    (CORAL, rect(8, 22, 64, 28, CORAL, 4)),
    (SUN, rect(14, 18, 52, 36, SUN, 4)),
    (MINT, circle(40, 36, 22, MINT)),
    (VIOLET, rect(10, 24, 60, 24, VIOLET, 12)),
    (ORANGE, polygon([(40, 10), (68, 60), (12, 60)], ORANGE, 4)),
    (SKY, stroke("M8 40 Q24 14 40 40 T72 40", SKY, 12)),
)
for number, (colour, shape) in enumerate(confetti, 1):
    picture(f"HolidayRes/NewYear/snow/suipian_0{number}.png", 80, 72, shape, rect(8, 18, 64, 4, lighter(colour, 0.4), 2).inside(shape))
