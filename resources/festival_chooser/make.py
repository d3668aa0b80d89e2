"""The festival chooser: a dusk sky with clouds, a twinkling star and a plinth for each festival."""

from resources.kit import *

FOLDER = "HolidayRes/FestivalChooseLayer"
WIDTH, HEIGHT = 768, 1136
PLINTH_W, PLINTH_H = 210, 120

picture(
    f"{FOLDER}/jieri_bg.jpg", WIDTH, HEIGHT,
    rect(0, 0, WIDTH, HEIGHT, linear(darker(VIOLET, 0.5), (0.55, SKY), lighter(SKY, 0.5))),
    [symbols.sparkle(i * 331 % WIDTH, 30 + i * i * 29 % 300, 14 + i % 3 * 8).faded(0.6) for i in range(1, 18)],
    path("M0,980Q200,900 400,960T768,930V1136H0Z", lighter(MINT, 0.2)),
    path("M0,1050Q260,1000 500,1060T768,1040V1136H0Z", MINT),
)  # fmt: skip

# The plinth: a drum with a lit top, drawn as the button the player touches.
picture(
    f"{FOLDER}/jieri_dizuo.png", PLINTH_W, PLINTH_H,
    rect(10, 30, PLINTH_W - 20, PLINTH_H - 40, darker(SLATE, 0.1), 20),
    ellipse(PLINTH_W / 2, PLINTH_H - 16, PLINTH_W / 2 - 10, 14, darker(SLATE, 0.3)),
    ellipse(PLINTH_W / 2, 30, PLINTH_W / 2 - 6, 26, PAPER),
    ellipse(PLINTH_W / 2, 30, PLINTH_W / 2 - 26, 16, lighter(SUN, 0.3)),
)  # fmt: skip

for number, (width, height) in enumerate(((340, 170), (260, 130)), 1):
    picture(
        f"{FOLDER}/jieri_yun_0{number}.png", width, height,
        circle(width * 0.3, height * 0.62, height * 0.36, PAPER),
        circle(width * 0.55, height * 0.45, height * 0.44, PAPER),
        circle(width * 0.78, height * 0.64, height * 0.32, PAPER),
        rect(width * 0.12, height * 0.6, width * 0.78, height * 0.38, PAPER, height * 0.19),
    )  # fmt: skip

# The coming-soon figure: a wrapped box under a question mark.
picture(
    f"{FOLDER}/jieri_jingqingqidai.png", 150, 190,
    rect(20, 56, 110, 96, VIOLET, 14),
    rect(66, 56, 18, 96, lighter(VIOLET, 0.4)),
    text(75, 28, "?", 64, PAPER),
)  # fmt: skip

# The Halloween figure is the pumpkin of the Halloween menu.

# The Christmas figure: a gift sack tied with a ribbon.
picture(
    "action/16christmas/daizi-1.png", 150, 190,
    path("M25,150Q5,90 50,50H100Q145,90 125,150Z", CORAL),
    path("M55,50Q75,6 95,50Z", darker(CORAL, 0.2)),
    rect(45, 42, 60, 14, SUN, 7),
    symbols.star(75, 96, 44, PAPER),
)  # fmt: skip

# The New Year figure: a red lantern with a gold cap above and below.
picture(
    "action/16chunjie/start_newyear_denglong_02.png", 130, 110,
    ellipse(65, 55, 64, 54, CORAL),
    [stroke(f"M{65 + dx},4Q{65 + dx * 2.2},55 {65 + dx},106", darker(CORAL, 0.2), 4) for dx in (-30, 0, 30)],
    text(65, 55, "福", 46, SUN),
)  # fmt: skip
picture("action/16chunjie/start_newyear_denglong_03.png", 60, 16, rect(0, 0, 60, 16, SUN, 6))

# The star that twinkles in the sky's middle.
star = sheet(f"{FOLDER}/effect/universal_xingxing0.plist")
star("xingxing.png", 60, 60, symbols.sparkle(30, 30, 58))
keyframes(
    f"{FOLDER}/effect/universal_xingxing.ExportJson",
    [node("star", "xingxing.png")],
    animation("twinkle", 40, {"star": {"scale": {0: 0.4, 20: (1.1, "out"), 40: 0.4},
                                       "opacity": {0: 80, 20: 255, 40: 80}}}, loop=True),
    sheet="universal_xingxing0.plist",
)  # fmt: skip
