"""The diamond shop, the sign-in gift, the present and the lottery's prizes. The game tints what is white or grey."""

from resources.capsule_machine.art import capsule
from resources.kit import *

POPUP = "ui/WatchADV_RES"
THEME = "ui/theme"
PINK = rgb(231, 9, 157)

# Loose: the theme gallery shows only its puzzle icon, and the prize and the present a frame or two each.
frame = sheet("action/gundanji/gundanji.plist", loose=True)

# The shop and the sign-in

HOARD = (
    (-96, 118, 78, -24), (98, 116, 80, 22), (0, 84, 132, 0), (-168, 178, 60, -38), (170, 180, 56, 34),
    (-106, 176, 84, 14), (108, 176, 82, -12), (-38, 168, 96, -14), (42, 170, 92, 16),
)  # fmt: skip
picture(
    f"{POPUP}/diamondHoard.png", 480, 250,
    ellipse(240, 208, 226, 28, lighter(SKY, 0.86)),
    [symbols.diamond(0, 0, size).outlined(4, PAPER).rotated(turn).at(240 + x, y) for x, y, size, turn in HOARD],
    [symbols.sparkle(x, y, size, SUN) for x, y, size in ((128, 50, 40), (346, 38, 30), (410, 104, 38), (58, 120, 26))],
)  # fmt: skip

picture(f"{POPUP}/getBt.png", 210, 88, slab(0, 0, 210, 88, darker(MINT, 0.08), 24))
picture(f"{POPUP}/getBt_2.png", 308, 88, slab(0, 0, 308, 88, rgb(255, 153, 0), 24), symbols.video(80, 42, 68))

# Buttons of the lottery, the present and the theme gallery

for name, width in (("theme_playBg", 280), ("theme_shareBg", 124)):
    picture(f"{THEME}/{name}.png", width, 120, rect(0, 0, width, 120, "#CFCFCF", 30), rect(0, 0, width, 113, PAPER, 30))
picture(
    f"{THEME}/sky_button_back2.png", 84, 84,
    circle(42, 42, 40, alpha(INK, 0.45)), ring(42, 42, 38, PAPER, 4), symbols.back(40, 42, 42),
)  # fmt: skip
picture(f"{THEME}/vip001.png", 76, 76, symbols.crown(38, 36, 72, PAPER))
frame("Icon_Puzzle.fw.png", 68, 68, capsule(34, 34, 30, VIOLET).rotated(-25, 34, 34).outlined(3, PAPER))
frame("Icon_gift2.png", 64, 62, symbols.gift(32, 31, 60, SUN))
frame(
    "Icon_ViewPuzzle.fw.png", 76, 68,
    rect(5, 7, 66, 52, "none", 10, stroke=PAPER, stroke_width=6),
    path("M12,53 29,31 40,44 49,36 64,53Z", PAPER, r=2),
    circle(52, 22, 6),
)  # fmt: skip

# Prizes

picture(f"{THEME}/newFlag5.png", 140, 140, burst(70, 70, 64, 54, 14, PAPER, r=5), burst(70, 70, 58, 49, 14, CORAL, r=4))
picture(
    f"{THEME}/musicBig001.png", 360, 360,
    circle(180, 180, 178),
    circle(180, 180, 168, "#2A2A4A"),
    [ring(180, 180, radius, "#4C4C70", 3) for radius in (108, 126, 144)],
    [arc(180, 180, radius, -68, -26, "#C8C8C8", 6) for radius in (126, 144)],
    [arc(180, 180, radius, 112, 154, "#808090", 6) for radius in (126, 144)],
    circle(180, 180, 88),
    symbols.notes(176, 180, 104, "#2A2A4A"),
)  # fmt: skip
LEAF = path("M0,0Q-20,-24 0,-56Q20,-24 0,0Z", SUN)
BRANCH = group(
    arc(210, 210, 160, -168, -58, darker(SUN, 0.2), 7),
    [
        group(LEAF.rotated(-34), LEAF.tinted(darker(SUN, 0.2)).rotated(34)).at(50, 210).rotated(turn, 210, 210)
        for turn in range(24, -77, -20)
    ],
)
picture(f"{THEME}/vipWreath.png", 420, 420, BRANCH.paired(210), symbols.crown(210, 74, 132), symbols.star(210, 366, 64))
frame(
    "bigGem.png", 340, 300,
    symbols.diamond(170, 146, 320).outlined(7, PAPER),
    [symbols.sparkle(x, y, size) for x, y, size in ((92, 40, 72), (290, 190, 48), (58, 206, 32))],
)  # fmt: skip

# The present

BOW = "M0,0C-14,-52 -72,-82 -84,-48C-94,-16 -46,4 0,0Z"
BOW_HOLLOW = "M-8,-4C-24,-30 -56,-52 -62,-38C-66,-24 -36,-8 -8,-4Z"
frame(
    "giftBox.png", 280, 290,
    group(path(BOW, SUN, r=2), path(BOW_HOLLOW, darker(SUN, 0.3))).paired().at(140, 78),
    rect(22, 120, 236, 170, PINK, 20),
    path("M222,130H258V270Q258,290 238,290H222Z", darker(PINK, 0.16)),
    [circle(x, y, 10, lighter(PINK, 0.45)).paired(140) for x, y in ((54, 186), (88, 220), (54, 254))],
    rect(116, 130, 48, 160, SUN),
    rect(22, 130, 236, 26, INK).faded(0.25),
    rect(4, 78, 272, 62, lighter(PINK, 0.2), 16),
    line(26, 96, 78, 96, lighter(PINK, 0.6), 8),
    rect(112, 78, 56, 62, lighter(SUN, 0.2)),
    slab(117, 52, 46, 38, SUN, 14, 5),
)  # fmt: skip
frame("giftShade.png", 360, 80, ellipse(180, 40, 178, 38, alpha(INK, 0.4)))
frame("giftBoxLight.png", 256, 256, halo(128, 128, 128, lighter(SKY, 0.55)))
