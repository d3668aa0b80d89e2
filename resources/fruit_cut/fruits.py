"""The fruit of the fruit-cutting game, each drawn whole on a 180 square about (90, 90), with what its cut shows.

A cut face is drawn on a disc of radius 50 about (0, 0) and squeezed into the ellipse where the halves part."""

from dataclasses import dataclass

from resources.kit import *

C = 90


@dataclass(frozen=True)
class Fruit:
    whole: object
    #: Layers of the cut face from the outside in, each a colour and its share of the radius.
    rings: tuple
    #: Where the halves part: the face's centre and its half-width and half-height.
    face: tuple = (C, C, 28, 70)
    seeds: object = None


def shine(x, y, rx, ry, opacity=0.4):
    return ellipse(x, y, rx, ry, alpha(PAPER, opacity)).rotated(-35, x, y)


def cut_face(fruit):
    x, y, rx, ry = fruit.face
    layers = [circle(0, 0, 50 * share, colour) for colour, share in fruit.rings]
    return group(layers, fruit.seeds).scaled(rx / 50, ry / 50).at(x, y)


def half(fruit, left):
    x = fruit.face[0]
    side = rect(0, 0, x, 180) if left else rect(x, 0, 180 - x, 180)
    return group(group(fruit.whole).inside(side), cut_face(fruit))


def seed_ring(count, distance, rx, ry, colour, turn=0):
    return [ellipse(*polar(0, 0, distance, turn + 360 * k / count), rx, ry, colour).rotated(turn + 360 * k / count,
            *polar(0, 0, distance, turn + 360 * k / count)) for k in range(count)]  # fmt: skip


# Watermelon: a wide striped melon; red flesh with black seeds inside a white rind.
MELON = "#2E9D45"
stripes = [stroke(f"M{x},8 C{x - 26},60 {x - 26},120 {x},172", "#1C6B2E", 12) for x in range(30, 171, 28)]
melon_body = ellipse(C, C, 84, 70, MELON)
watermelon = Fruit(
    whole=group(melon_body, group(stripes).inside(melon_body), shine(52, 52, 26, 14), ellipse(C, C, 84, 70, "none",
                stroke=darker(MELON, 0.35), stroke_width=4)),
    rings=(("#1C6B2E", 1), ("#F4FFE8", 0.9), ("#F2404A", 0.78)),
    face=(C, C, 30, 70),
    seeds=group(seed_ring(7, 26, 3.5, 6, INK), seed_ring(5, 12, 3, 5, INK, 30)),
)  # fmt: skip

# Pineapple: a golden oval cross-hatched, under a crown of leaves.
GOLD = "#F2B233"
pine_body = ellipse(C, 110, 52, 62, GOLD)
hatch = [line(x, 40, x + 110, 180, "#C98A1E", 4) for x in range(-60, 170, 22)]
hatch += [line(x, 40, x - 110, 180, "#C98A1E", 4) for x in range(20, 250, 22)]
leaves = [polygon([(C + dx - 12, 58), (C + dx + lean, 58 - height), (C + dx + 12, 58)], color, r=3)
          for dx, lean, height, color in ((-22, -30, 40, "#3E9B3A"), (22, 30, 40, "#3E9B3A"), (-10, -12, 54, "#2F8A35"),
                                          (10, 12, 54, "#2F8A35"), (0, 0, 58, "#4CB548"))]  # fmt: skip
pineapple = Fruit(
    whole=group(leaves, pine_body, group(hatch).inside(pine_body),
                [circle(x, y, 3, "#8A5A12") for x in range(50, 140, 22) for y in range(70, 170, 22)
                 if ((x - C) / 50) ** 2 + ((y - 110) / 60) ** 2 < 0.8], shine(66, 80, 14, 22)),
    rings=(("#C98A1E", 1), ("#FFE27A", 0.88), ("#F7C948", 0.3)),
    face=(C, 110, 22, 62),
)  # fmt: skip

# Strawberry: a red heart-like berry with yellow pips and a green top.
BERRY = "#E8323C"
berry_outline = "M90,170 C38,142 14,86 36,58 C54,36 126,36 144,58 C166,86 142,142 90,170 Z"
pips = [ellipse(x + (y // 24 % 2) * 11, y, 2.5, 4, "#FFE066") for x in range(40, 150, 22) for y in range(64, 160, 24)]
strawberry = Fruit(
    whole=group(path(berry_outline, BERRY), group(pips).inside(path(berry_outline)), shine(62, 74, 16, 10),
                burst(C, 44, 30, 12, 6, "#3E9B3A", r=3), rect(86, 14, 8, 26, "#2F7A2F", 4)),
    rings=(("#D32431", 1), ("#FF8A8A", 0.8), ("#FFD6D6", 0.35)),
    face=(C, 100, 26, 66),
)  # fmt: skip

# Lemon: a yellow oval with a nub at each end; its cut shows segments about a white centre.
LEMON = "#FFD93B"
lemon = Fruit(
    whole=group(ellipse(16, C, 12, 10, darker(LEMON, 0.08)), ellipse(164, C, 12, 10, darker(LEMON, 0.08)),
                ellipse(C, C, 76, 58, LEMON), shine(62, 62, 22, 10),
                [circle(x, y, 1.6, alpha("#C9A100", 0.6)) for x in range(40, 150, 18) for y in range(60, 130, 16)]),
    rings=(("#F2C200", 1), ("#FFF6C8", 0.9), ("#FFE866", 0.82)),
    face=(C, C, 26, 58),
    seeds=group([line(0, 0, *polar(0, 0, 41, a), "#FFF6C8", 3) for a in range(0, 360, 45)], circle(0, 0, 6, "#FFF6C8")),
)  # fmt: skip

# Kiwi: a fuzzy brown oval; bright green inside with a ring of black seeds.
KIWI = "#8B5E34"
kiwi = Fruit(
    whole=group(ellipse(C, C, 76, 62, KIWI),
                [line(x, y, x + 3, y + 5, "#6B4424", 2) for x in range(30, 160, 12) for y in range(40, 150, 14)
                 if ((x - C) / 70) ** 2 + ((y - C) / 56) ** 2 < 0.9], shine(60, 64, 20, 10, 0.25)),
    rings=(("#6B4424", 1), ("#7BC043", 0.92), ("#A8DB6A", 0.55), ("#F4F1C9", 0.25)),
    face=(C, C, 26, 62),
    seeds=group(seed_ring(12, 20, 2, 4, INK)),
)  # fmt: skip

# Coconut: a hairy brown ball with three eyes; white flesh about its milk.
NUT = "#7A4A2A"
coconut = Fruit(
    whole=group(circle(C, C, 74, NUT), [arc(C, C, r, a, a + 50, "#5A3620", 3) for r in (30, 48, 64) for a in range(0, 360, 70)],
                circle(76, 50, 7, "#3A2414"), circle(104, 50, 7, "#3A2414"), circle(C, 70, 7, "#3A2414"), shine(56, 70, 16, 10, 0.25)),
    rings=(("#5A3620", 1), ("#FFFDF5", 0.86), ("#E8F3F7", 0.55)),
    face=(C, C, 28, 74),
)  # fmt: skip

# Apple: red, with a stem and a leaf; cream inside with a star of pips.
APPLE = "#E5323B"
apple_outline = "M90,52 C110,30 160,40 160,92 C160,140 124,170 104,166 C96,164 84,164 76,166 C56,170 20,140 20,92 C20,40 70,30 90,52 Z"
apple = Fruit(
    whole=group(path(apple_outline, APPLE), shine(56, 78, 18, 12), rect(86, 20, 8, 36, "#6B4226", 4),
                path("M96,36 C110,16 138,18 146,28 C132,42 110,44 96,36 Z", "#4CB548")),
    rings=(("#C2222B", 1), ("#FFF4D6", 0.92)),
    face=(C, 104, 26, 62),
    seeds=group(seed_ring(5, 10, 3, 6, "#6B4226"), ring(0, 0, 18, "#F2DFAE", 2)),
)  # fmt: skip


def banana(body, tips, face_rings, extra=()):
    outline = "M20,70 C40,140 130,160 166,112 C150,124 90,128 50,72 C44,62 32,52 20,70 Z"
    return Fruit(
        whole=group(extra, path(outline, body), stroke("M30,74 C56,120 110,140 156,118", darker(body, 0.15), 4),
                    circle(22, 66, 7, tips), circle(164, 112, 6, tips), shine(70, 108, 20, 6, 0.45)),
        rings=face_rings,
        face=(C, 120, 10, 22),
    )


ripe = banana("#FFD43B", "#6B4A1E", (("#E6B800", 1), ("#FFF3C4", 0.85)))
# The frenzy banana burns; the frozen one is ice-blue with a snowflake.
frenzy = banana("#FFB020", "#8A2A0E", (("#E67A00", 1), ("#FFE3A0", 0.85)),
                [symbols.flame(x, y, s, alpha(ORANGE, 0.85)) for x, y, s in ((60, 60, 70), (110, 70, 80), (150, 90, 60))])
frozen = banana("#9FE4FF", "#3F7FA8", (("#6CC8F0", 1), ("#E8F9FF", 0.85)),
                [halo(C, 110, 88, alpha("#BDEBFF", 0.8))])
frozen = Fruit(whole=group(frozen.whole, symbols.snowflake(96, 120, 34, PAPER)), rings=frozen.rings, face=frozen.face)

# Mango: a kidney shape from green to red; orange flesh, scored.
mango_outline = "M40,60 C70,18 150,26 162,84 C172,136 120,168 80,160 C40,152 14,100 40,60 Z"
mango = Fruit(
    whole=group(path(mango_outline, linear("#FF5A3C", "#FFA62B", "#9CCB3B", angle=135)), shine(66, 58, 20, 12)),
    rings=(("#E8891E", 1), ("#FFB733", 0.9)),
    face=(C, 96, 26, 66),
    seeds=group([line(-40, y, 40, y, alpha("#FFE0A0", 0.8), 3) for y in (-24, -8, 8, 24)],
                [line(x, -40, x, 40, alpha("#FFE0A0", 0.8), 3) for x in (-24, -8, 8, 24)]).inside(circle(0, 0, 40)),
)  # fmt: skip

FRUITS = {
    "Fruits_boluo": pineapple,
    "Fruits_caomei": strawberry,
    "Fruits_ningmeng": lemon,
    "Fruits_xigua": watermelon,
    "Fruits_mihoutao": kiwi,
    "Fruits_yezi": coconut,
    "Fruits_apple": apple,
    "Fruits_banana_S": ripe,
    "Fruits_MangGuo": mango,
    "Fruits_banana": frenzy,
    "Fruits_BingBanana": frozen,
}
