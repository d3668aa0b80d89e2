"""What the festivals add to the result screen."""

from resources.halloween_menu.art import BAT
from resources.kit import *

HOLLY_LEAF = path("M0 0 Q8 -14 18 -13 Q22 -6 32 -11 Q36 -3 50 0 Q36 3 32 11 Q22 6 18 13 Q8 14 0 0", darker(MINT, 0.3))
HOLLY = group(
    [HOLLY_LEAF.rotated(angle) for angle in (0, 80)],
    [ball(x, y, 8, CORAL) for x, y in ((0, 0), (12, 6), (3, 13))],
)
WEB = group(
    [line(0, 0, *polar(0, 0, 230, angle), PAPER, 2) for angle in range(90, 181, 30)],
    [
        stroke("M{} {} Q{} {} {} {}".format(*polar(0, 0, r, a), *polar(0, 0, r * 0.85, a + 15), *polar(0, 0, r, a + 30)), PAPER, 2)
        for r in (70, 135, 200)
        for a in (90, 120, 150)
    ],
)


def snow_drift(height):
    """Snow lying along the top of a bar, with a scalloped lower edge."""
    drips = [ellipse(x, 4, 34, 9 + 5 * (x // 48 % 3)) for x in range(0, 800, 48)]
    return 768, height, rect(0, 0, 768, 8), drips


def graveyard():
    stones = [rect(x, y, 46, 90, INK, 23).rotated(lean, x, y) for x, y, lean in ((90, 1000, -8), (650, 985, 7), (575, 1020, -4))]
    hills = path("M0 1050 Q200 1010 384 1085 Q580 1040 768 1030 V1136 H0 Z", INK)
    bats = [BAT.scaled(size).rotated(lean).at(x, y) for x, y, size, lean in ((630, 270, 1, 14), (560, 330, 0.6, -10), (140, 420, 0.8, -18))]
    return group(stones, hills, bats).faded(0.5), WEB.at(40, 0).faded(0.16)


def firework(name, *rings):
    """Rings of sparks that fly apart, sink and fade; each ring is (sparks, reach, spark picture)."""
    nodes, tracks = [], {}
    for number, (count, reach, spark) in enumerate(rings):
        for index in range(count):
            angle = 360 * (index + number / 2) / count
            x, y = polar(0, 0, reach, angle)
            key = f"spark{number}_{index}"
            nodes.append(node(key, spark, rotation=angle))
            tracks[key] = {
                "at": {0: (0, 0), 30: ((x, -y), "out"), 56: ((x * 1.06, -y - 26), "in")},
                "scale": {0: 0.3, 14: 1, 56: 0.4},
                "opacity": {30: 255, 56: 0},
            }
    keyframes(f"HolidayRes/NewYear/startMain/{name}/{name}.ExportJson", nodes, animation("burst", 56, tracks))


def declare():
    picture("HolidayRes/Christmas/ui/XMS_GoLeaf.png", 510, 120, HOLLY.at(16, 16).paired(255))
    picture("HolidayRes/Christmas/ui/XMS_GoTextureSnow_1.png", *snow_drift(138))
    picture("HolidayRes/Christmas/ui/XMS_GoTextureSnow_2.png", *snow_drift(97))
    picture("ui/WSJ/NV4_JiesuanBg.png", 768, 1136, graveyard())

    picture("firework_streak.png", 10, 44, path("M5 44 L0.5 5 A4.5 4.5 0 0 1 9.5 5 Z"))
    picture("firework_star.png", 26, 26, symbols.sparkle(13, 13, 26))
    firework("xuejian4_yanhua", (16, 150, "firework_streak.png"), (10, 85, "firework_streak.png"))
    firework("xuejian4_yanhua2", (14, 120, "firework_star.png"), (7, 60, "firework_star.png"))
    firework("xuejian4_yanhua3", (12, 170, "firework_streak.png"), (12, 120, "firework_star.png"))
