"""The Halloween fruit-cutting game's own fruit folder: the six fruits and the frenzy banana it throws, whole and in
halves, drawn as the orchard game draws them, on the same 180 square."""

from resources.kit import *

from resources.fruit_cut.fruits import FRUITS, half

FOLDER = "HolidayRes/HalloweenRes/fruitCut/"
SIDE = 180

for name in ("Fruits_boluo", "Fruits_mihoutao", "Fruits_apple", "Fruits_banana_S", "Fruits_MangGuo", "Fruits_caomei",
             "Fruits_banana"):
    fruit = FRUITS[name]
    picture(f"{FOLDER}{name}1.png", SIDE, SIDE, fruit.whole)
    picture(f"{FOLDER}{name}2.png", SIDE, SIDE, half(fruit, left=True))
    picture(f"{FOLDER}{name}3.png", SIDE, SIDE, half(fruit, left=False))
