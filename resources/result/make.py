"""The result screen: its buttons, switches, offers and celebrations."""

from resources.kit import *

from . import festive

frame = sheet("StartLayerResNew.plist")
FOLDER = "ui/gameOverScene"
EDGE = "#C9CFDC"


def button(name, width, height, *face):
    frame(name, width, height, rect(0, 0, width, height, EDGE, 22), rect(0, 0, width, height - 7, PAPER, 22), face)


button("Button_Replay.fw.png", 490, 100)
button("Button_Home.fw.png", 150, 84, symbols.home(75, 38, 54, ORANGE))
button("Button_RandomPlay.png", 150, 84, symbols.notes(75, 38, 54, VIOLET))
button("Button_theme.png", 150, 84, symbols.paints(75, 38, 56, darker(MINT, 0.1)))

for name, symbol in (
    ("Button_Gift.fw.png", symbols.gift(38, 37, 54)),
    ("Button_rate.png", symbols.star(38, 37, 56)),
    ("Button_share.png", symbols.share(36, 38, 46, rgb(60, 205, 49))),
    (
        "Button_Puzzle.fw.png",
        group(rect(17, 9, 42, 58, SUN, 21), path("M17 38 V30 A21 21 0 0 1 59 30 V38 Z", VIOLET)).rotated(35, 38, 38),
    ),
):
    frame(name, 76, 76, circle(38, 38, 37), symbol)
picture(f"{FOLDER}/videoButton_001.png", 104, 104, circle(52, 52, 51), symbols.video(52, 52, 68, CORAL))

for name, height in (("pushBg_001.png", 136), ("pushBg_002.png", 95)):
    slant = height * 0.5
    stripes = [
        polygon([(x, 0), (x + 40, 0), (x + 40 - slant, height), (x - slant, height)], "#F3F3F3") for x in range(0, 880, 80)
    ]
    picture(f"{FOLDER}/{name}", 768, height, rect(0, 0, 768, height), stripes, rect(0, height - 6, 768, 6, "#D2D2D2"))

OFF = alpha(PAPER, 0.55)
picture(f"{FOLDER}/themeOn.png", 56, 52, symbols.photo(28, 26, 46, MINT))
picture(f"{FOLDER}/themeOff.png", 56, 52, symbols.photo(28, 26, 46, PAPER).faded(0.55), line(9, 46, 47, 6, PAPER, 4))
picture(f"{FOLDER}/favorites_on.png", 56, 52, symbols.heart(28, 26, 44).outlined(2, PAPER))
picture(f"{FOLDER}/favorites_off.png", 56, 52, symbols.heart(28, 26, 46).tinted(PAPER).faded(0.55))

SAD_FACE = group(
    circle(0, 0, 44, SUN),
    group(circle(-15, -8, 5.5, INK), line(-25, -19, -10, -24, INK, 4)).paired(0),
    stroke("M-16 23 Q0 7 16 23", INK, 5),
    path("M-25 2 q-9 14 0 15 q9 -1 0 -15", SKY),
)
for name, words, emblem in (
    ("win", "You Win!", symbols.trophy(0, 0, 92)),
    ("winCN", "胜利！", symbols.trophy(0, 0, 92)),
    ("lose", "You Lose", SAD_FACE),
    ("loseCN", "失败", SAD_FACE),
):
    picture(f"{FOLDER}/{name}.png", 420, 186, emblem.at(210, 48), text(210, 142, words, 80))

RIBBON_END = polygon([(2, 16), (50, 16), (50, 68), (2, 68), (17, 42)], "#C4C4C4", 3)
frame("Button_NewRecord.fw.png", 290, 72, RIBBON_END.paired(145), rect(34, 6, 222, 58, PAPER, 8))

picture("star_hit_particle.png", 32, 32, burst(16, 17, 16, 8, 5, PAPER, 2))
particles(
    "star_hit_particle.plist",
    "star_hit_particle.png",
    count=30,
    life=(0.5, 0.9),
    area=(90, 10),
    speed=(160, 420),
    drag=2.5,
    gravity=(0, -260),
    size=(12, 24),
    endSize=4,
    spin=(-300, 300),
    colors=[SUN, PAPER, ORANGE],
)


def rating(name, symbol):
    """Three hollow places; animation n lights place n and keeps those before it lit."""
    folder = "Duskpad2Res/Animation"
    picture(f"{folder}/{name}_lit.png", 120, 120, symbol(60, 60, 112))
    picture(f"{folder}/{name}_hollow.png", 120, 120, symbol(60, 60, 112).tinted(INK).faded(0.45))
    picture(f"{folder}/{name}_ring.png", 120, 120, around(10, line(60, 14, 60, 3, SUN, 5), 60, 60))
    nodes, animations = [], []
    for place in range(3):
        parts = [
            node(None, f"{name}_hollow.png"),
            node(f"ring{place}", f"{name}_ring.png", opacity=0),
            node(f"lit{place}", f"{name}_lit.png", opacity=0),
        ]
        nodes.append(node(f"place{place}", None, *parts, at=(135 * (place - 1), 16 * (place == 1)), rotation=12 * (place - 1)))
        tracks = {f"lit{before}": {"opacity": {0: 255}} for before in range(place)}
        tracks[f"lit{place}"] = {"opacity": {0: 0, 6: 255}, "scale": {0: 2.6, 10: (0.85, "in"), 20: (1, "backOut")}}
        tracks[f"ring{place}"] = {"opacity": {9: 0, 10: 255, 24: 0}, "scale": {10: 1, 24: (1.7, "out")}}
        animations.append(animation(f"light{place}", 24, tracks))
    keyframes(f"{folder}/{name}.ExportJson", nodes, *animations)


rating("jiesuan_xingxing", symbols.star)
rating("jiesuan_huangguan", symbols.crown)

festive.declare()
