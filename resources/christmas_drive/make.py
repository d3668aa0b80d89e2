"""The Christmas hill drive: Santa's car, the pedals and the gauge, hills, trees and gifts, pickups and their bursts."""

from resources.kit import *
from resources.kit.sound import *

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
picture(
    f"{DRIVE}Car_Tyre.png", 54, 54,
    circle(27, 27, 27, INK), circle(27, 27, 15, "#B0B8C4"), circle(27, 27, 6, SLATE),
    [line(*polar(27, 27, 7, a), *polar(27, 27, 14, a), SLATE, 3) for a in range(0, 360, 60)],
)

# The pedals and the fuel gauge.
picture(f"{DRIVE}Car_Forward.png", 170, 170, slab(5, 5, 160, 155, MINT, 40, 8), symbols.forward(85, 78, 90, PAPER))
picture(f"{DRIVE}Car_Brake.png", 170, 170, slab(5, 5, 160, 155, CORAL, 40, 8), symbols.back(85, 78, 90, PAPER))
picture(
    f"{DRIVE}Car_Oiltable.png", 250, 40,
    rect(0, 0, 250, 40, alpha(INK, 0.55), 20), rect(60, 8, 174, 25, alpha(PAPER, 0.25), 12),
    symbols.flame(32, 20, 28, SUN),
)
picture(f"{DRIVE}Car_Oiltable_2.png", 168, 21, rect(0, 0, 168, 21, SUN, 10), rect(4, 3, 160, 6, alpha(PAPER, 0.5), 3))


def hills(colour, peaks, height):
    """A row of snow-topped hills 768 wide that repeats seamlessly."""
    tops = " ".join(f"Q{x - 96} {height - h} {x} {height - h * 0.4}" for x, h in peaks)
    body = path(f"M0 {height} L0 {height * 0.5} {tops} L768 {height * 0.5} L768 {height} Z", colour)
    caps = [ellipse(x - 96, height - h + 14, 40, 12, alpha(SNOW, 0.8)) for x, h in peaks]
    return 768, height, body, caps


for number, (colour, peaks, height) in enumerate(
    (("#7DA9D6", ((192, 260), (384, 210), (576, 280), (768, 230)), 320),
     ("#86B2DC", ((192, 220), (384, 290), (576, 230), (768, 250)), 320),
     ("#779FCB", ((192, 280), (384, 230), (576, 250), (768, 270)), 320),
     ("#A7C8EA", ((192, 330), (384, 380), (576, 320), (768, 360)), 420),
     ("#AFCDEC", ((192, 390), (384, 320), (576, 370), (768, 340)), 420),
     ("#A2C3E6", ((192, 350), (384, 360), (576, 400), (768, 330)), 420)), 1):
    # Tall enough to stand above the hills in front, which rise from 200 to 350 below the window's top.
    grow = 1.6
    picture(f"{DRIVE}Car_shan{number}.png", *hills(colour, [(x, h * grow) for x, h in peaks], int(height * grow)))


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


def gift(w, h, body, ribbon):
    return [rect(0, h * 0.25, w, h * 0.75, body, 6), rect(-4, h * 0.12, w + 8, h * 0.2, darker(body, 0.1), 5),
            rect(w / 2 - 7, h * 0.12, 14, h * 0.88, ribbon), ellipse(w / 2 - 12, h * 0.1, 12, 8, ribbon),
            ellipse(w / 2 + 12, h * 0.1, 12, 8, ribbon)]


picture(f"{DRIVE}Car_liwuhe1.png", 110, 78,
        group(gift(52, 46, RED, "#FFD23F")).at(5, 31), group(gift(46, 40, "#2C7BE5", PAPER)).at(58, 37),
        group(gift(40, 34, "#8E44AD", "#7ED957")).at(35, 5))
picture(f"{DRIVE}Car_liwuhe2.png", 56, 44, group(gift(44, 36, "#7ED957", RED)).at(6, 7))

# The pickups: a gift box that bobs, a fuel can in a ring of rays, and a star.
for k, (body, ribbon) in enumerate(GIFT_COLOURS, 1):
    name = f"xuejian4_lihe{k}"
    folder = f"{EFFECT}{name}/"
    frame = sheet(f"{folder}{name}0.plist")
    frame(f"{name}_box.png", 96, 96, group(gift(76, 70, body, ribbon)).at(10, 18))
    keyframes(f"{folder}{name}.ExportJson", node("box", f"{name}_box.png"),
              animation("wobble", 40, {"box": {"rotation": {0: 0, 10: (8, "inOut"), 30: (-8, "inOut"), 40: (0, "inOut")},
                                               "scale": {0: 1, 20: (1.08, "inOut"), 40: (1, "inOut")}}}, loop=True),
              sheet=f"{folder}{name}0.plist")
picture(f"{DRIVE}Car_Gas_bg.png", 100, 100, [wedge(50, 50, 50, a, a + 22, alpha(SUN, 0.45)) for a in range(0, 360, 45)])
picture(f"{DRIVE}Car_Gas.png", 70, 80, rect(8, 14, 54, 62, RED, 10), rect(16, 4, 22, 14, darker(RED, 0.2), 4),
        rect(42, 6, 14, 10, SLATE, 3), symbols.flame(35, 46, 30, PAPER))
picture(f"{DRIVE}Car_Star.png", 70, 70, symbols.star(35, 35, 64, SUN))

# The exhaust and the pickups' bursts.
picture(f"{DRIVE}puff.png", 32, 32, circle(16, 16, 15, alpha(PAPER, 0.8)))
picture(f"{EFFECT}spark.png", 24, 24, symbols.sparkle(12, 12, 24, PAPER))
particles(f"{DRIVE}car_yan.plist", f"{DRIVE}puff.png", count=14, duration=-1, life=(0.5, 0.9), speed=(40, 90),
          angle=(160, 200), size=(10, 18), endSize=(30, 44), colors=["#FFFFFFCC", "#DDE6F200"])
for name, count in (("car_youtong.plist", 22), ("car_lihe.plist", 18), ("car_lihe2.plist", 12)):
    particles(f"{EFFECT}{name}", f"{EFFECT}spark.png", count=count, life=(0.4, 0.7), speed=(150, 320), size=(14, 26),
              endSize=4, colors=["#FFFFFF", "#FFFFFF00"], blend="add")

# Sounds of the drive.
sound("music/Drive_loop.mp3", whoosh(0.3, 200, 600), level=0.5)
sound("music/Drive_Prop.mp3", notes(GLOCKENSPIEL, "C6 G6", 0.05, 0.3))
sound("HolidayRes/music/Drive_hit.mp3", thud(120, 0.3), delayed(0, blast(0.35), gain=0.5))
sound("HolidayRes/music/Gift.mp3", notes(CELESTA, "E6 G6 C7", 0.06, 0.35), delayed(0, pop(1100), gain=0.3))
