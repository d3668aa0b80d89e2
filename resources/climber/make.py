"""The climber: its two arms, the sticks that fly at it, their shadow bases and the spark of a caught stick.

Sizes set play. The arms turn 80 from the climber's centre and the sticks pass it at most 60 off, so a stick is thin
beside that reach: 24 wide and 100 high, of which the bodies take 0.6 (arms) and 0.8 (sticks). All is white or grey,
for the game tints each piece with its colour; the bases are tinted almost black.
"""

from resources.kit import *

FOLDER = "image/Mode129"
STICK_W, STICK_H = 24, 100
BASE_W, BASE_H = 60, 20
SHADE = "#D9D9D9"

# A stick that flies in: a rounded bar with a shaded side.
picture(
    f"{FOLDER}/001.png", STICK_W, STICK_H,
    rect(0, 0, STICK_W, STICK_H, PAPER, 10),
    rect(15, 6, 6, STICK_H - 12, SHADE, 3),
    rect(5, 8, 4, 30, "#FFFFFF", 2),
)  # fmt: skip

# An arm of the climber: the same bar with a knob on top and a band round its middle.
picture(
    f"{FOLDER}/002.png", STICK_W, STICK_H,
    rect(2, 16, STICK_W - 4, STICK_H - 16, PAPER, 8),
    circle(STICK_W / 2, 12, 12, PAPER),
    circle(STICK_W / 2 + 3, 10, 4, SHADE),
    rect(2, 52, STICK_W - 4, 8, SHADE, 2),
)  # fmt: skip

# The base a stick stands on: a flat oval with a darker rim.
picture(
    f"{FOLDER}/003.png", BASE_W, BASE_H,
    ellipse(BASE_W / 2, BASE_H / 2, BASE_W / 2, BASE_H / 2, SHADE),
    ellipse(BASE_W / 2, BASE_H / 2 - 1, BASE_W / 2 - 4, BASE_H / 2 - 4, PAPER),
)  # fmt: skip

picture(f"{FOLDER}/spark.png", 20, 20, polygon([(10, 0), (13, 7), (20, 10), (13, 13), (10, 20), (7, 13), (0, 10), (7, 7)], PAPER, r=1))
particles(
    f"{FOLDER}/SticHit.plist", f"{FOLDER}/spark.png",
    count=18, life=(0.35, 0.6), angle=(0, 360), speed=(260, 560), drag=2, size=(18, 36), endSize=6, rotation=(0, 360),
    spin=(-360, 360), fadeOut=0.5,
)  # fmt: skip
