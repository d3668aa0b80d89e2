"""The burger builder: the tablecloth and plate, the time bar, the four ingredient buttons, the order card with its
icons (drawn white and grey, for the game tints them by kind), and the five ingredients as armatures.

Sizes follow the places that the game gives: the card stands at x 110 with "ORDER" written 394 above its foot, and up
to eight icons stacked from 55; the cloth stands at x 410 and holds the plate 45 above its middle; an ingredient
rests 40 to 55 above the one below it, so each is about that thick. Each armature plays 0 when it lands (once, so that
it completes), and 1 and 2 while it falls or is pressed by the next layer.
"""

from resources.kit import *

FOLDER = "image/Mode92Burger"
ACTS = f"{FOLDER}/burgerAct"

BUN = rgb(232, 160, 72)
CRUST = rgb(196, 116, 44)
MEAT = rgb(122, 59, 30)
LETTUCE = rgb(95, 191, 58)
TOMATO = CORAL
CHEESE = SUN


def top_bun(cx, cy, w, h, fill=BUN, edge=CRUST):
    dome = path(f"M{cx - w / 2},{cy + h / 2}Q{cx - w / 2},{cy - h / 2} {cx},{cy - h / 2}"
                f"Q{cx + w / 2},{cy - h / 2} {cx + w / 2},{cy + h / 2}Z", fill, r=4)
    seeds = [ellipse(cx + dx * w, cy + dy * h, w * 0.022, h * 0.06, PAPER).rotated(rot, cx + dx * w, cy + dy * h)
             for dx, dy, rot in ((-0.25, -0.02, -30), (-0.08, -0.22, 10), (0.1, -0.05, 40), (0.27, 0.05, -20),
                                 (0.0, 0.15, 70), (-0.3, 0.22, 15), (0.3, 0.25, -50))]
    return dome.outlined(3, edge), ellipse(cx - w * 0.18, cy - h * 0.18, w * 0.16, h * 0.1, lighter(fill, 0.5)).inside(dome), seeds


def bottom_bun(cx, cy, w, h, fill=BUN, edge=CRUST):
    base = rect(cx - w / 2, cy - h / 2, w, h, fill, r=h * 0.42).outlined(3, edge)
    return base, rect(cx - w / 2 + 6, cy - h / 2, w - 12, h * 0.28, lighter(fill, 0.35), r=h * 0.14)


def patty(cx, cy, w, h, fill=MEAT):
    body = rect(cx - w / 2, cy - h / 2, w, h, fill, r=h * 0.45)
    grill = [line(cx + dx, cy - h * 0.2, cx + dx + 16, cy + h * 0.2, darker(fill, 0.3), 4) for dx in (-80, -40, 0, 40)]
    return body.outlined(3, darker(fill, 0.35)), [g.inside(body) for g in grill]


def lettuce(cx, cy, w, h, fill=LETTUCE, tomato=TOMATO):
    waves = 7
    step = w / waves
    top = "".join(f"Q{cx - w / 2 + step * (i + 0.5)},{cy - h / 2 - h * 0.35} {cx - w / 2 + step * (i + 1)},{cy - h / 2}"
                  for i in range(waves))
    bottom = "".join(f"Q{cx + w / 2 - step * (i + 0.5)},{cy + h / 2 + h * 0.35} {cx + w / 2 - step * (i + 1)},{cy + h / 2}"
                     for i in range(waves))
    leaf = path(f"M{cx - w / 2},{cy - h / 2}{top}L{cx + w / 2},{cy + h / 2}{bottom}Z", fill, r=2)
    slices = [rect(cx + dx - w * 0.14, cy - h * 0.36, w * 0.28, h * 0.55, tomato, r=h * 0.25) for dx in (-w * 0.2, w * 0.2)]
    return leaf.outlined(3, darker(fill, 0.3)), [s.outlined(2, darker(tomato, 0.25)) for s in slices]


def cheese(cx, cy, w, h, fill=CHEESE):
    drip = h * 0.9
    outline = (f"M{cx - w / 2},{cy - h / 2}H{cx + w / 2}V{cy}"
               f"L{cx + w * 0.3},{cy}Q{cx + w * 0.24},{cy + drip} {cx + w * 0.18},{cy}"
               f"L{cx - w * 0.05},{cy}Q{cx - w * 0.12},{cy + drip * 1.3} {cx - w * 0.19},{cy}"
               f"L{cx - w / 2},{cy}Z")
    slab = path(outline, fill, r=3)
    return slab.outlined(3, darker(fill, 0.25)), [circle(cx + dx, cy - h * 0.2, 3.5, darker(fill, 0.12))
                                                   for dx in (-w * 0.3, -w * 0.1, w * 0.15, w * 0.35)]


# The five ingredients: armature name, its picture's size, and how it is drawn.
INGREDIENTS = {
    "Burger_mianbao2": (250, 96, lambda w, h: top_bun(w / 2, h / 2, w - 8, h - 8)),
    "Burger_rou": (250, 54, lambda w, h: patty(w / 2, h / 2, w - 10, h - 14)),
    "Burger_shucai": (264, 48, lambda w, h: lettuce(w / 2, h / 2, w - 12, h - 22)),
    "Burger_nailao": (254, 50, lambda w, h: cheese(w / 2, h / 2 - 6, w - 8, 24)),
    "Burger_mianbao1": (250, 64, lambda w, h: bottom_bun(w / 2, h / 2, w - 8, h - 10)),
}


def landing():
    return animation("land", 14, {"body": {
        "scale": {0: (1.0, 1.0), 3: ((1.12, 0.76), "out"), 8: ((0.96, 1.08), "inOut"), 14: ((1.0, 1.0), "inOut")}}})


def falling():
    return animation("fall", 12, {"body": {"scale": {0: (0.94, 1.08), 6: (0.96, 1.04), 12: (0.94, 1.08)}}}, loop=True)


def pressed():
    return animation("press", 10, {"body": {"scale": {0: (1.0, 1.0), 3: ((1.06, 0.86), "out"), 10: ((1.0, 1.0), "inOut")}}})


for name, (width, height, draw) in INGREDIENTS.items():
    folder = f"{ACTS}/{name}/"
    frame = sheet(f"{folder}{name}0.plist")
    frame(f"{name}_body.png", width, height, draw(width, height))
    # The top bun falls with animation 1; the others with 2, and are pressed with 1.
    moves = (falling(), pressed()) if name == "Burger_mianbao2" else (pressed(), falling())
    keyframes(f"{folder}{name}.ExportJson", node("body", f"{name}_body.png"), landing(), *moves,
              sheet=f"{name}0.plist", size=[width, height])

# The order card, whose icons the game tints: white and grey shapes of the same five.
ICON_W = 140
icon = lambda number, height, shapes: picture(f"{FOLDER}/SP_Burger_ZhiShi0{number}.png", ICON_W, height, shapes)
icon(1, 40, top_bun(70, 20, 128, 34, PAPER, rgb(200, 200, 200)))
icon(2, 30, bottom_bun(70, 15, 128, 24, PAPER, rgb(200, 200, 200)))
icon(3, 30, patty(70, 15, 128, 22, PAPER))
icon(4, 28, cheese(70, 10, 130, 14, PAPER))
icon(5, 30, lettuce(70, 15, 128, 16, PAPER, rgb(215, 215, 215)))

CARD_W, CARD_H = 188, 430
picture(
    f"{FOLDER}/SP_Burger_ZhiShiBG.png", CARD_W, CARD_H,
    rect(4, 8, CARD_W - 8, CARD_H - 12, alpha(INK, 0.25), r=22).blurred(3),
    rect(2, 2, CARD_W - 4, CARD_H - 8, rgb(86, 72, 112), r=22),
    rect(10, 66, CARD_W - 20, CARD_H - 82, rgb(250, 244, 230), r=14),
    [line(22, y, CARD_W - 22, y, rgb(232, 222, 200), 2) for y in range(110, CARD_H - 20, 36)],
)  # fmt: skip

# The cloth, a red and white check with a soft edge, and the plate seen from the side.
CLOTH_W, CLOTH_H = 400, 300
squares = [rect(x, y, 50, 50, alpha(CORAL, 0.85)) for x in range(0, CLOTH_W, 50) for y in range(0, CLOTH_H, 50)
           if (x // 50 + y // 50) % 2 == 0]
cloth = rect(4, 4, CLOTH_W - 8, CLOTH_H - 8, PAPER, r=24)
picture(f"{FOLDER}/SP_Burger_BG01.png", CLOTH_W, CLOTH_H, rect(0, 0, CLOTH_W, CLOTH_H, darker(CORAL, 0.3), r=28), cloth,
        [s.inside(cloth) for s in squares])
picture(
    f"{FOLDER}/SP_Burger_BG02.png", 320, 96,
    ellipse(160, 52, 156, 40, alpha(INK, 0.2)).blurred(3),
    ellipse(160, 46, 156, 40, PAPER).outlined(3, rgb(200, 206, 216)),
    ellipse(160, 44, 110, 24, rgb(236, 240, 246)),
)  # fmt: skip

# The time bar: a dark frame, a pale track and the fill that the game uncovers from the left.
BAR_W, BAR_H = 440, 30
picture(f"{FOLDER}/SP_Burger_JinDu01.png", BAR_W + 16, BAR_H + 16, rect(0, 0, BAR_W + 16, BAR_H + 16, INK, r=23))
picture(f"{FOLDER}/SP_Burger_JinDu02.png", BAR_W, BAR_H, rect(0, 0, BAR_W, BAR_H, SLATE, r=15))
picture(f"{FOLDER}/SP_Burger_JinDu03.png", BAR_W, BAR_H,
        rect(0, 0, BAR_W, BAR_H, linear(lighter(SUN, 0.3), ORANGE, angle=90), r=15),
        rect(8, 4, BAR_W - 16, 7, alpha(PAPER, 0.5), r=3.5))

# The buttons: the ingredient on a round plate of its own colour.
BUTTON_W, BUTTON_H = 250, 104


def button(name, colour, shapes):
    picture(
        f"{FOLDER}/BT_Burger_{name}.png", BUTTON_W, BUTTON_H,
        rect(0, 6, BUTTON_W, BUTTON_H - 6, darker(colour, 0.3), r=30),
        rect(0, 0, BUTTON_W, BUTTON_H - 8, colour, r=30),
        rect(10, 6, BUTTON_W - 20, 18, alpha(PAPER, 0.25), r=9),
        shapes,
    )  # fmt: skip


button("beef", lighter(MEAT, 0.45), patty(125, 48, 170, 40))
button("food", lighter(LETTUCE, 0.45), lettuce(125, 48, 180, 32))
button("cheese", lighter(CHEESE, 0.4), cheese(125, 44, 176, 22))
button("bread", lighter(BUN, 0.45), (top_bun(125, 36, 150, 36), bottom_bun(125, 68, 150, 22)))
