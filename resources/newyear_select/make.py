"""The New Year menu: a red gate whose two doors slide apart on four gold-rimmed plaques, one for each game.

Each door is 384 wide and a window high, so the two shut leaves cover the widest window.
"""

from resources.kit import *

ENTER = "HolidayRes/NewYear/enter/"
WIDTH, HEIGHT = 768, 1136
DOOR = 384
GOLD = SUN
WINE = darker(CORAL, 0.45)
PLAQUE_W, PLAQUE_H = 360, 146

picture(f"{ENTER}bg.png", WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, linear(darker(VIOLET, 0.55), WINE)),
        [circle(x, y, r, alpha(GOLD, 0.5)) for x, y, r in ((90, 120, 4), (300, 70, 3), (660, 150, 4), (520, 260, 3))])
picture(f"{ENTER}menkan_.png", WIDTH, 60, rect(0, 0, WIDTH, 60, darker(WINE, 0.3)), rect(0, 0, WIDTH, 10, GOLD))

# A door leaf: studs in rows on red, a gold frame, the handle ring at the inner edge (left, the left leaf is mirrored).
studs = [circle(x, y, 9, GOLD) for x in (70, 150, 230, 310) for y in range(120, HEIGHT - 60, 110) if abs(y - 618) > 120]
picture(f"{ENTER}chunjie_men01.png", DOOR, HEIGHT, rect(0, 0, DOOR, HEIGHT, CORAL), rect(0, 0, DOOR, HEIGHT, "none",
        stroke=GOLD, stroke_width=16), studs, ring(44, 640, 26, GOLD, 7))
# The inner panel that unfolds at the door's edge as it moves.
picture(f"{ENTER}chunjie_men02.png", 40, HEIGHT, rect(0, 0, 40, HEIGHT, darker(CORAL, 0.3)), rect(16, 0, 8, HEIGHT, GOLD))
# The lucky sign on each door: a gold diamond with a red bat-shaped burst.
picture("HolidayRes/NewYear/startMain/start_newyear_fuzi.png", 200, 200,
        polygon([(100, 4), (196, 100), (100, 196), (4, 100)], GOLD, 10),
        polygon([(100, 22), (178, 100), (100, 178), (22, 100)], darker(CORAL, 0.1), 8),
        burst(100, 100, 46, 22, 8, GOLD))


def plaque(name, *icon):
    picture(f"action/16chunjie/{name}.png", PLAQUE_W, PLAQUE_H, rect(0, 6, PLAQUE_W, PLAQUE_H - 6, darker(WINE, 0.3), 26),
            rect(0, 0, PLAQUE_W, PLAQUE_H - 6, WINE, 26), rect(6, 6, PLAQUE_W - 12, PLAQUE_H - 18, "none", 22,
            stroke=GOLD, stroke_width=5), group(icon).scaled(ICON_SCALE).at(ICON_X, ICON_Y))


# The icon stands at the plaque's left, drawn about its centre; the caption stands in the middle, and even the
# longest, "LANTERNS", keeps clear of the icon.
ICON_X, ICON_Y, ICON_SCALE = 44, 70, 0.8
plaque("moshi_classic", rect(-22, -30, 44, 60, CORAL, 8), circle(0, -6, 11, GOLD))
plaque("moshi_drive", rect(-36, -10, 72, 22, SKY, 8), rect(-20, -26, 40, 18, SKY, 6), circle(-18, 14, 10, GOLD),
       circle(18, 14, 10, GOLD))
plaque("moshi_2048", [rect(-30 + 31 * (i % 2), -30 + 31 * (i // 2), 28, 28, GOLD if i % 3 == 0 else CORAL, 6)
                      for i in range(4)])
plaque("moshi_lantern", rect(-7, -36, 14, 9, GOLD, 3), ellipse(0, 0, 30, 26, CORAL), rect(-7, 24, 14, 9, GOLD, 3),
       line(0, 33, 0, 41, GOLD, 4))

# Four plaques in a column between the open doors; the menu stands at the window's middle.
places = ((0, 255, "classic"), (0, 85, "drive"), (0, -85, "2048"), (0, -255, "lantern"))
keyframes(
    "action/16chunjie/16chunjie2_moshi.csb",
    node("buttons", None, *(node(f"button{tag}", f"action/16chunjie/moshi_{name}.png", at=[x, y], tag=tag)
                            for tag, (x, y, name) in enumerate(places, 3)), tag=1),
    animation("glow", 151, {f"button{tag}": {"scale": {0: 1, 75: (1.04, "inOut"), 150: (1, "inOut")}}
                            for tag in range(3, 7)}, loop=True),
)  # fmt: skip
