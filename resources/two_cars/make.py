"""The two-car road: the circles that a car picks up and the squares that it must miss, seen from above."""

from resources.kit import *

SIZE = 66


def circle_to_collect():
    middle = SIZE / 2
    return ball(middle, middle, 31, SUN), ring(middle, middle, 19, PAPER, 6)


def square_to_avoid():
    middle = SIZE / 2
    return slab(2, 2, SIZE - 4, SIZE - 4, CORAL, 10, 5), box(middle, middle, 24, 24, PAPER, 4)


picture("image/universal/roadCarCircle.png", SIZE, SIZE, circle_to_collect())
picture("image/universal/roadCarSquare.png", SIZE, SIZE, square_to_avoid())
