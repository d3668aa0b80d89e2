"""The New Year hill drive: the chicken's car, the pedals and the gauge, city signs with their road posts, houses and
plants, the pickups and their bursts. The game draws the rows of hills behind the road itself.

A sign is as wide as the gap it keeps the houses from.
"""

from resources.kit import *
from resources.hill_drive.art import controls, pickups

DRIVE = "HolidayRes/NewYear/DriveCar/"
EFFECT = DRIVE + "effect/"
RED, GOLD, GREEN, ROAD = "#E0393E", "#FFD23F", "#3FA34D", "#48677A"
CITIES = (("beijing", "BEIJING", RED), ("guangzhou", "GUANGZHOU", "#2C7BE5"), ("haerbing", "HARBIN", "#8E44AD"),
          ("hainan", "HAINAN", "#1FA3A3"), ("neimenggu", "HOHHOT", "#E67E22"), ("shanghai", "SHANGHAI", "#C0392B"),
          ("hangzhou", "HANGZHOU", "#27AE60"))

# The car: a red body with the lucky chicken at the wheel. The anchor (0.5, 0.3) sits on the chassis' centre.
picture(
    f"{DRIVE}Car_Carbody.png", 141, 64,
    rect(6, 26, 129, 30, darker(RED, 0.25), 12), rect(4, 22, 131, 28, RED, 12),
    path("M30 24 L44 6 L92 6 L108 24 Z", alpha("#BFE3FF", 0.95)),
    circle(64, 14, 10, PAPER), path("M60 4 L64 -2 L68 4 L72 0 L72 8 Z", RED), polygon([(74, 14), (82, 17), (74, 20)], ORANGE),
    circle(67, 12, 2, INK), rect(4, 40, 131, 8, GOLD, 4), rect(118, 28, 14, 8, "#FFE28A", 3),
)
# The wheel, the pedals and the fuel gauge.
controls(DRIVE, ("ny_car_qianjin.png", GOLD, RED), ("ny_car_houtui.png", RED, GOLD), GOLD)
picture("HolidayRes/NewYear/2048/0-4.png", 220, 90, rect(0, 0, 220, 90, alpha(darker(RED, 0.2), 0.9), 45),
        rect(6, 6, 208, 78, "none", 39, stroke=GOLD, stroke_width=4))


# City signs on two legs, and the small plates their road posts carry.
for name, caption, colour in CITIES:
    picture(f"{DRIVE}{name}.png", 260, 170, rect(40, 90, 12, 80, SLATE, 4), rect(208, 90, 12, 80, SLATE, 4),
            rect(0, 0, 260, 100, colour, 14), rect(8, 8, 244, 84, "none", 10, stroke=PAPER, stroke_width=4),
            text(130, 64, caption, 30, PAPER))
    picture(f"{DRIVE}{name}_1.png", 90, 40, rect(0, 0, 90, 40, colour, 8), text(45, 28, caption[:3], 22, PAPER))
picture(f"{DRIVE}ny_lupai.png", 150, 170, rect(68, 60, 10, 110, SLATE, 4), rect(18, 8, 110, 60, ROAD, 10))

# Houses: red walls, grey-blue roofs, lit windows and lanterns.
for k, (w, h, wall) in enumerate(((150, 130, "#F2E3C6"), (120, 160, "#F7D9B5"), (180, 120, "#EBD7BF"),
                                  (110, 190, "#F2E3C6"), (160, 150, "#F7D9B5"), (140, 110, "#EBD7BF"))):
    roof = h * 0.3
    picture(f"{DRIVE}ny_car_hou_10{k}.png", w, h,
            rect(8, roof, w - 16, h - roof, wall, 4),
            polygon([(0, roof + 6), (w / 2, 0), (w, roof + 6)], "#5D6D7E", r=4),
            [rect(x, roof + 18, 22, 22, "#FFE28A", 3) for x in (20, w - 42)],
            rect(w / 2 - 14, h - 44, 28, 44, RED, 4),
            [ellipse(x, roof + 10, 8, 10, RED) for x in (14, w - 14)])

# Plants behind the road and on the land in front of it.
for k, (w, h, colour) in enumerate(((90, 80, GREEN), (70, 120, "#2E8B57"), (110, 70, "#5CB85C")), 1):
    picture(f"{DRIVE}ny_car_hou_0{k}.png", w, h, rect(w / 2 - 5, h * 0.6, 10, h * 0.4, "#7A4E2D", 3),
            ellipse(w / 2, h * 0.4, w / 2, h * 0.4, colour))
for k, (w, h, flower) in enumerate(((60, 40, RED), (70, 46, GOLD), (56, 36, PAPER), (80, 50, "#FF8FB1")), 1):
    picture(f"{DRIVE}ny_car_qian_0{k}.png", w, h,
            [ellipse(w * x, h * 0.6, w * 0.28, h * 0.4, darker(GREEN, 0.15)) for x in (0.3, 0.5, 0.7)],
            [circle(w * x, h * 0.35, max(4, w / 14), flower) for x in (0.3, 0.55, 0.75)])


# The pickups: red and gold gift boxes, the fuel can and the star; the exhaust and the bursts.
pickups(DRIVE, ((RED, GOLD), (GOLD, RED), ("#C0392B", PAPER)))
