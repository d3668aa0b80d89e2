"""The glide-down: its bars, the ball, the three obstacles and the sparks of a landing.

Sizes set play. The bars hang 130 apart and side bars reach 30 under the middle one, so a bar is 160 wide and 20
high; the ball's body is 0.8 of half its picture, 70 across, so its radius is 28, under the 32 by which it starts
above the first bar. The obstacles are 30 across: a circle of radius 15, a cross filling its box, a triangle 26 high.
Bars are white, for the game shows them half see-through over its changing colours.
"""

from resources.kit import *

FOLDER = "image/Mode130"
BAR_W, BAR_H = 160, 20
BALL = 70
SHADE = "#D9D9D9"

picture(
    f"{FOLDER}/bar.png", BAR_W, BAR_H,
    rect(0, 0, BAR_W, BAR_H, PAPER, 10),
    rect(8, 12, BAR_W - 16, 4, SHADE, 2),
)  # fmt: skip

# The rainbow ball: bands of colour round a light core, with a shine.
BANDS = ["#FF4D4D", "#FFA43A", "#FFE14D", "#5BD36B", "#3FA9F5", "#8E5BF0"]
picture(
    "action/qiu/qiuqiucaihong.png", BALL, BALL,
    *[circle(BALL / 2, BALL / 2, BALL / 2 - i * 5, colour) for i, colour in enumerate(BANDS)],
    circle(BALL / 2, BALL / 2, BALL / 2 - 30, PAPER),
    circle(BALL / 2 - 12, BALL / 2 - 14, 7, alpha(PAPER, 0.7)),
)  # fmt: skip

picture(
    f"{FOLDER}/yuan.png", 30, 30,
    circle(15, 15, 15, "#FF6B6B"),
    circle(15, 15, 9, "#FFD0D0"),
)  # fmt: skip
picture(
    f"{FOLDER}/shizijia.png", 30, 30,
    rect(11, 0, 8, 30, "#4DB6FF", 2),
    rect(0, 11, 30, 8, "#4DB6FF", 2),
    rect(13, 13, 4, 4, "#D6EEFF", 1),
)  # fmt: skip
picture(
    f"{FOLDER}/sanjiao.png", 30, 26,
    polygon([(0, 26), (15, 0), (30, 26)], "#FFC93C", r=2),
    polygon([(8, 22), (15, 9), (22, 22)], "#FFEBB0", r=1),
)  # fmt: skip

picture(f"{FOLDER}/spark.png", 16, 16, circle(8, 8, 8, PAPER), circle(8, 8, 4, alpha(PAPER, 0.5)))
for name, colour in [("hong", "#FF4D4D"), ("huang", "#FFE14D"), ("lan", "#3FA9F5"), ("lv", "#5BD36B")]:
    particles(
        f"{FOLDER}/SlidingDown_tx_{name}.plist", f"{FOLDER}/spark.png",
        count=6, life=(0.25, 0.45), speed=(120, 260), drag=3, gravity=(0, -300), size=(8, 14), endSize=2,
        colors=[colour], fadeOut=0.5,
    )  # fmt: skip
