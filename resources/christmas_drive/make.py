"""The Christmas hill drive: Santa's car, the pedals and the gauge, trees and gifts, pickups and their bursts. The game
draws the rows of hills behind the road itself."""

from resources.kit import *
from resources.kit.sound import *
from resources.hill_drive.art import controls, gift, pickups

DRIVE = "HolidayRes/Christmas/DriveCar/"
EFFECT = DRIVE + "effect/"
SNOW, SHADE = "#FFFFFF", "#DDE6F2"
PINE, PINE_DARK = "#2E8B57", "#1F6B43"
RED = "#E0393E"
GIFT_COLOURS = (("#E0393E", "#FFD23F"), ("#2C7BE5", "#FFFFFF"), ("#8E44AD", "#7ED957"))

# Santa's car: a red sleigh-like body with Santa at the wheel. The anchor (0.5, 0.3) sits on the chassis' centre.
picture(
    f"{DRIVE}Car_Carbody.png", 141, 64,
    rect(6, 26, 129, 30, darker(RED, 0.25), 12),
    rect(4, 22, 131, 28, RED, 12),
    path("M30 24 L44 6 L92 6 L108 24 Z", alpha("#BFE3FF", 0.95)),
    path("M30 24 L44 6 L92 6 L108 24 Z", "none", stroke=PAPER, stroke_width=4),
    circle(62, 12, 9, "#F6C9A8"), path("M50 10 Q62 -6 74 10 Z", RED), circle(74, 2, 4, SNOW),
    rect(52, 14, 20, 8, SNOW, 4),
    rect(4, 40, 131, 8, SNOW, 4), rect(118, 28, 14, 8, "#FFE28A", 3),
)
# The wheel, the pedals and the fuel gauge.
controls(DRIVE, ("Car_Forward.png", MINT, PAPER), ("Car_Brake.png", CORAL, PAPER), SUN)

def pine(width, height, green, snowy=True):
    tiers = [polygon([(width / 2, height * t), (width * (0.5 - w), height * (t + 0.34)),
                      (width * (0.5 + w), height * (t + 0.34))], green, r=6) for t, w in ((0.0, 0.28), (0.22, 0.38), (0.44, 0.48))]
    snow = [polygon([(width / 2, height * t), (width * (0.5 - w * 0.5), height * (t + 0.12)),
                     (width * (0.5 + w * 0.5), height * (t + 0.12))], SNOW, r=4) for t, w in ((0.0, 0.28), (0.22, 0.38))]
    return [rect(width / 2 - 9, height * 0.76, 18, height * 0.24, "#7A4E2D", 4), tiers, snow if snowy else None]


picture(f"{DRIVE}Car_shu1.png", 140, 240, pine(140, 240, PINE))
picture(f"{DRIVE}Car_shu2.png", 120, 200, pine(120, 200, PINE_DARK))
picture(f"{DRIVE}Car_shu3.png", 160, 280, pine(160, 280, "#3A9D6A"),
        [circle(x, y, 7, c) for x, y, c in ((60, 120, RED), (100, 160, SUN), (70, 200, "#2C7BE5"))])
picture(f"{DRIVE}Car_shu4.png", 180, 300, pine(180, 300, "#4E8F6E", False))
picture(f"{DRIVE}Car_shu6.png", 200, 340, pine(200, 340, alpha("#5E88B8", 0.9)))

# Plants in the snow: small bushes, holly and a big snowy shrub.
for number, (w, h, colour) in enumerate(((60, 40, PINE), (70, 46, PINE_DARK), (56, 36, "#3A9D6A"),
                                         (90, 60, PINE), (110, 70, PINE_DARK), (150, 100, "#3A9D6A")), 1):
    picture(f"{DRIVE}Car_zhiwu_0{number}.png", w, h,
            [ellipse(w * x, h * 0.6, w * 0.28, h * 0.4, colour) for x in (0.3, 0.5, 0.7)],
            ellipse(w * 0.5, h * 0.3, w * 0.36, h * 0.16, SNOW),
            [circle(w * x, h * 0.55, max(3, w / 20), RED) for x in (0.35, 0.62)] if number % 2 else None)

# Ornaments: a candy cane, a snowman and a lantern post.
picture(f"{DRIVE}Car_zhuangshi_01.png", 50, 110, stroke("M25 105 L25 25 Q25 6 38 8 Q48 10 46 24", PAPER, 12),
        stroke("M25 105 L25 25 Q25 6 38 8 Q48 10 46 24", RED, 12, stroke_dasharray="10 10"))
picture(f"{DRIVE}Car_zhuangshi_02.png", 90, 130, circle(45, 95, 34, SNOW), circle(45, 45, 24, SNOW),
        [circle(37 + 16 * i, 40, 3, INK) for i in range(2)], polygon([(45, 48), (62, 52), (45, 54)], ORANGE),
        rect(25, 18, 40, 8, INK, 3), rect(32, 0, 26, 22, INK, 4), rect(22, 64, 46, 8, RED, 4))
picture(f"{DRIVE}Car_zhuangshi_03.png", 50, 170, rect(21, 40, 8, 130, SLATE, 4), rect(8, 10, 34, 36, INK, 8),
        rect(14, 16, 22, 24, "#FFE28A", 5), halo(25, 28, 24, alpha(SUN, 0.5)))


picture(f"{DRIVE}Car_liwuhe1.png", 110, 78,
        group(gift(52, 46, RED, "#FFD23F")).at(5, 31), group(gift(46, 40, "#2C7BE5", PAPER)).at(58, 37),
        group(gift(40, 34, "#8E44AD", "#7ED957")).at(35, 5))
picture(f"{DRIVE}Car_liwuhe2.png", 56, 44, group(gift(44, 36, "#7ED957", RED)).at(6, 7))

# The pickups, the exhaust and the bursts.
pickups(DRIVE, GIFT_COLOURS)


# Sounds of the drive.
sound("music/Drive_loop.mp3", whoosh(0.3, 200, 600), level=0.5)
sound("music/Drive_Prop.mp3", notes(GLOCKENSPIEL, "C6 G6", 0.05, 0.3))
sound("HolidayRes/music/Drive_hit.mp3", thud(120, 0.3), delayed(0, blast(0.35), gain=0.5))
sound("HolidayRes/music/Gift.mp3", notes(CELESTA, "E6 G6 C7", 0.06, 0.35), delayed(0, pop(1100), gain=0.3))
