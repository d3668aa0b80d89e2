"""The New Year games: the lanterns with their night sky and glow, the red-packet tiles and their burst, and the
restart and back buttons beside the score.

The three lantern pictures share one size, 124 x 180, so that a lit lantern keeps its place and its touch area.
"""

from resources.kit import *

GOLD = SUN
LIGHT = "HolidayRes/NewYear/light/"
PACKET = "HolidayRes/NewYear/redpacket/"
WIDTH, HEIGHT = 124, 180


def lantern(body, band, inner=None):
    """A round paper lantern hung from a cord, with gold caps and a tassel below."""
    shapes = [
        line(62, 0, 62, 18, GOLD, 4),
        rect(38, 16, 48, 14, GOLD, 4),
        ellipse(62, 82, 58, 54, body),
        ellipse(62, 82, 30, 54, band),
        ellipse(62, 82, 8, 54, body),
        rect(38, 134, 48, 14, GOLD, 4),
        line(62, 148, 62, 160, GOLD, 4),
        rect(54, 158, 16, 22, GOLD, 6),
    ]
    if inner:
        shapes.insert(2, circle(62, 82, 62, alpha(inner, 0.35)))
        shapes.append(circle(62, 82, 18, alpha(PAPER, 0.7)))
    return shapes


picture(f"{LIGHT}ny_light_tile_ipad_01.png", WIDTH, HEIGHT, lantern(darker(CORAL, 0.35), darker(CORAL, 0.15)))
picture(f"{LIGHT}ny_light_tile_ipad_02.png", WIDTH, HEIGHT, lantern(CORAL, lighter(ORANGE, 0.2), GOLD))
picture(f"{LIGHT}ny_light_tile_ipad_03.png", WIDTH, HEIGHT, lantern(INK, SLATE),
        line(44, 64, 80, 100, VIOLET, 10), line(80, 64, 44, 100, VIOLET, 10))

# The night over the roofs of the town, as wide as the tablet and as high as the tall phone.
roofs = [rect(x, 1136 - h, w, h, darker(INK, 0.3)) for x, w, h in
         ((0, 120, 150), (110, 90, 220), (190, 140, 130), (320, 100, 260), (410, 150, 170), (550, 110, 230),
          (650, 118, 140))]
windows = [rect(x, y, 14, 18, alpha(GOLD, 0.7), 2) for x, y in
           ((30, 1020), (140, 950), (150, 1010), (230, 1040), (350, 910), (360, 980), (460, 1000), (590, 940),
            (600, 1010), (690, 1030))]
stars = [circle(x, y, r, alpha(PAPER, 0.8)) for x, y, r in
         ((60, 120, 3), (200, 260, 2), (330, 90, 3), (480, 200, 2), (620, 140, 3), (720, 320, 2), (120, 420, 2),
          (560, 460, 3), (400, 380, 2))]
picture(f"{LIGHT}ny_light_tile_bg.png", 768, 1136, rect(0, 0, 768, 1136, linear(INK, darker(VIOLET, 0.55))),
        circle(620, 220, 60, alpha(GOLD, 0.85)), stars, roofs, windows)

# The glow of a lantern as it lights: a warm halo that swells and fades.
glow = sheet(f"{LIGHT}diandeng_guangdian/diandeng_guangdian0.plist")
glow("diandeng_halo.png", 160, 160, circle(80, 80, 78, alpha(GOLD, 0.45)), circle(80, 80, 44, alpha(PAPER, 0.5)))
glow("diandeng_spark.png", 24, 24, burst(12, 12, 12, 4, 4, PAPER))
SPARKS = ((-50, 40), (50, 40), (0, 70), (-40, -40), (40, -40))
keyframes(
    f"{LIGHT}diandeng_guangdian/diandeng_guangdian.ExportJson",
    [
        node("halo", "diandeng_halo.png", opacity=0),
        *(node(f"spark{i}", "diandeng_spark.png", opacity=0) for i in range(len(SPARKS))),
    ],
    animation("light", 24, {
        "halo": {"scale": {0: 0.3, 10: (1.2, "out")}, "opacity": {0: 0, 2: 255, 14: 200, 24: 0}},
        **{f"spark{i}": {"at": {0: (0, 0), 18: ((x, y), "out")}, "opacity": {0: 0, 2: 255, 18: 0}}
           for i, (x, y) in enumerate(SPARKS)},
    }),
    sheet="diandeng_guangdian0.plist",
)  # fmt: skip

# A red packet with its gold seal, in the tile sizes of the three windows.
for kind, mark in enumerate(("circle", "diamond", "star"), 1):
    for variant, (width, height) in (("iph5", (160, 284)), ("iph4", (160, 240)), ("ipad", (192, 256))):
        seal = {"circle": circle(width / 2, height * 0.42, 26, GOLD),
                "diamond": polygon([(width / 2, height * 0.42 - 30), (width / 2 + 26, height * 0.42),
                                    (width / 2, height * 0.42 + 30), (width / 2 - 26, height * 0.42)], GOLD, 4),
                "star": symbols.star(width / 2, height * 0.42, 60, GOLD)}[mark]
        picture(f"{PACKET}ny_red_tile{kind}_{variant}.png", width, height,
                rect(6, 6, width - 12, height - 12, CORAL, 10),
                path(f"M6 16 Q{width / 2} {height * 0.42 + 30} {width - 6} 16 V6 H6 Z", darker(CORAL, 0.2)),
                seal)

picture(f"{PACKET}effect/hongbao_piece.png", 20, 26, rect(2, 2, 16, 22, PAPER, 3))
for number, (count, speed) in enumerate(((16, (200, 420)), (24, (120, 300)), (10, (300, 520))), 1):
    particles(f"{PACKET}effect/hongbao_zha{number}.plist", f"{PACKET}effect/hongbao_piece.png",
              count=count, life=(0.4, 0.8), speed=speed, drag=2.5, size=(14, 26), endSize=6,
              rotation=(0, 360), spin=(-360, 360))

# The restart and back buttons beside the score.
for name, glyph in (("again", symbols.replay), ("return", symbols.back)):
    picture(f"HolidayRes/Christmas/1010/christmas_1010_{name}.png", 84, 84, circle(42, 42, 40, CORAL),
            ring(42, 42, 36, GOLD, 4), glyph(42, 42, 44, PAPER))

# The 2048 board: red cards with gold numbers on a gold-rimmed board that stands on a red plinth. Cells stand 140
# points apart, the first 80 from the board's edge, so a cell of 128 leaves a seam.
NY2048 = "HolidayRes/NewYear/2048/"
BOARD, CELL = 580, 128
WINE = darker(CORAL, 0.45)
picture(f"{NY2048}0-2.png", BOARD, BOARD, rect(0, 0, BOARD, BOARD, GOLD, 28), rect(8, 8, BOARD - 16, BOARD - 16, WINE, 22))
picture(f"{NY2048}0-1.png", CELL, CELL, rect(0, 0, CELL, CELL, alpha(PAPER, 0.25), 14))
picture(f"{NY2048}0-3.png", CELL, CELL, rect(0, 0, CELL, CELL, CORAL, 14), rect(6, 6, CELL - 12, CELL - 12, darker(CORAL, 0.15), 10),
        ring(CELL / 2, CELL / 2, 50, alpha(GOLD, 0.35), 3))
picture(f"{NY2048}0-5.png", 620, 90, polygon([(40, 0), (580, 0), (620, 90), (0, 90)], WINE, 8),
        rect(40, 0, 540, 12, GOLD, 4), rect(20, 70, 580, 10, alpha(GOLD, 0.6), 4))
sky = [circle(x, y, r, alpha(PAPER, 0.7)) for x, y, r in
       ((80, 140, 3), (260, 90, 2), (520, 160, 3), (700, 260, 2), (140, 980, 2), (640, 1020, 3), (380, 1080, 2))]
picture(f"{NY2048}bg.png", 768, 1136, rect(0, 0, 768, 1136, linear(darker(VIOLET, 0.6), darker(CORAL, 0.5))), sky)
picture(f"{NY2048}effect/bg_spark.png", 20, 20, circle(10, 10, 9, PAPER))
for number, (count, speed) in enumerate(((40, (160, 320)), (30, (100, 240)), (50, (200, 380))), 1):
    particles(f"{NY2048}effect/bg_zha{number}.plist", f"{NY2048}effect/bg_spark.png",
              count=count, life=(0.8, 1.4), speed=speed, drag=1.5, size=(8, 18), endSize=2)

# The white back arrow of the 2048 game, in a thin ring.
picture("image/universal/button_back_white.png", 80, 80, ring(40, 40, 36, PAPER, 4), symbols.back(38, 40, 40, PAPER))
