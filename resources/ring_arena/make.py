"""The ring arena: the ring, the player's ball, the big balls that circle on the ring, the food and the six effects.

Everything is drawn white or grey, for the game tints it with the colour scheme of the moment. The ring's line lies
222 from the middle of its picture, where the big balls circle; the player's ball (48) circles just inside it, and a
full-size big ball is 84 wide, so that one thrown 42 beyond the ring by a landing counts as standing on it.
"""

import math

from resources.kit import *

FOLDER = "action/effectMode97"
PICTURES = f"{FOLDER}/modePic97"
MIST = rgb(205, 205, 205)

RING = 222
SIDE = 2 * RING + 16
picture(
    f"{PICTURES}/Sp_huan.png", SIDE, SIDE,
    halo(SIDE / 2, SIDE / 2, RING + 8, alpha(PAPER, 0.18)).without(circle(SIDE / 2, SIDE / 2, RING - 10, INK)),
    ring(SIDE / 2, SIDE / 2, RING, PAPER, 6),
    ring(SIDE / 2, SIDE / 2, RING - 14, alpha(PAPER, 0.35), 2),
)  # fmt: skip

BALL = 48
picture(f"{PICTURES}/Sp_Gongji.png", BALL, BALL, ball(BALL / 2, BALL / 2, BALL / 2 - 1, PAPER))

ENEMY = 84
picture(
    f"{PICTURES}/Sp_yidong.png", ENEMY, ENEMY,
    ball(ENEMY / 2, ENEMY / 2, ENEMY / 2 - 2, PAPER),
    ring(ENEMY / 2, ENEMY / 2, ENEMY / 2 - 14, alpha(MIST, 0.9), 5),
    circle(ENEMY / 2, ENEMY / 2, 9, MIST),
)  # fmt: skip

FOOD = 22
picture(f"{PICTURES}/Sp_xiaoqiu.png", FOOD, FOOD, circle(FOOD / 2, FOOD / 2, FOOD / 2 - 1, PAPER))
picture(f"{PICTURES}/shadow_white.png", 110, 110, halo(55, 55, 55, PAPER))


def effect(name, frames, *pictures, looped=False, tracks=None, nodes=None):
    """An armature of its own sheet: `pictures` are (frame name, width, height, shapes) in it."""
    frame = sheet(f"{FOLDER}/{name}0.plist")
    for picture_name, width, height, shapes in pictures:
        frame(picture_name, width, height, shapes)
    keyframes(f"{FOLDER}/{name}.ExportJson", nodes, animation(name, frames, tracks, loop=looped), sheet=f"{name}0.plist")


def spark(size):
    return burst(size / 2, size / 2, size / 2, size / 6, 4, PAPER)


def outward(degrees, distance):
    """y upwards, as in keyframes; degrees clockwise from straight up."""
    angle = math.radians(degrees)
    return [round(distance * math.sin(angle), 2), round(distance * math.cos(angle), 2)]


# Behind the ring, looped: faint stars that twinkle in turn, spread over the window around the middle.
STARS = [(-250, 420), (-120, 330), (60, 470), (230, 380), (290, 120), (-300, 60), (-210, -200), (150, -260),
         (260, -420), (-90, -470), (10, 300), (-40, -330), (330, -130), (-330, -380), (200, 500), (-260, 520)]
effect(
    "loop_dh_bg", 120,
    ("bg_star.png", 18, 18, spark(18)),
    looped=True,
    nodes=[node(f"star{i}", "bg_star.png", at=[x, y], scale=0.6 + (i % 3) * 0.3) for i, (x, y) in enumerate(STARS)],
    tracks={
        f"star{i}": {"opacity": {(i * 7) % 120: 60, ((i * 7) + 30) % 120: 255, ((i * 7) + 60) % 120: 60}}
        for i in range(len(STARS))
    },
)  # fmt: skip

# Looped: two shooting stars that cross the window from the upper right, one after the other.
effect(
    "loop_liuxing", 180,
    ("meteor.png", 160, 12, group(
        polygon([(0, 6), (150, 1), (150, 11)], alpha(PAPER, 0.5)),
        circle(152, 6, 6, PAPER))),
    looped=True,
    nodes=[node("meteor1", "meteor.png", rotation=150, opacity=0), node("meteor2", "meteor.png", rotation=150, opacity=0)],
    tracks={
        "meteor1": {"at": {0: [420, 600], 50: [-380, 140]}, "opacity": {0: 0, 8: 255, 42: 255, 50: 0}},
        "meteor2": {"at": {90: [380, 260], 140: [-420, -200]}, "opacity": {90: 0, 98: 255, 132: 255, 140: 0}},
    },
)  # fmt: skip

# One-shot: the ball is struck by a big ball, a hard flash and shards.
effect(
    "loop_beizhuang", 24,
    ("hit_flash.png", 160, 160, halo(80, 80, 80, PAPER)),
    ("hit_ring.png", 140, 140, ring(70, 70, 62, PAPER, 8)),
    ("hit_shard.png", 16, 30, polygon([(8, 0), (16, 15), (8, 30), (0, 15)], PAPER, r=2)),
    nodes=[node("flash", "hit_flash.png"), node("ring", "hit_ring.png"),
           *(node(f"shard{i}", "hit_shard.png", rotation=i * 45) for i in range(8))],
    tracks={
        "flash": {"scale": {0: 0.3, 6: (1.3, "out")}, "opacity": {0: 255, 6: 255, 18: 0}},
        "ring": {"scale": {0: 0.2, 18: (1.5, "out")}, "opacity": {0: 255, 18: 0}},
        **{f"shard{i}": {"at": {0: outward(i * 45, 10), 20: (outward(i * 45, 120), "out")},
                         "opacity": {0: 255, 12: 255, 20: 0}} for i in range(8)},
    },
)  # fmt: skip

# One-shot: a big ball knocked off by the dash; a star bursts where it was.
effect(
    "loop_zhuangji", 20,
    ("kill_star.png", 120, 120, burst(60, 60, 58, 22, 6, PAPER)),
    ("kill_ring.png", 140, 140, ring(70, 70, 64, PAPER, 5)),
    nodes=[node("star", "kill_star.png"), node("ring", "kill_ring.png")],
    tracks={
        "star": {"scale": {0: 0.4, 8: (1.1, "backOut")}, "rotation": {0: 0, 20: 60}, "opacity": {0: 255, 10: 255, 20: 0}},
        "ring": {"scale": {0: 0.5, 20: (1.8, "out")}, "opacity": {0: 255, 20: 0}},
    },
)  # fmt: skip

# One-shot, over the whole arena at the loss: three rings that rush out from the middle past the window.
effect(
    "loop_quanpin", 30,
    ("wide_ring.png", 240, 240, ring(120, 120, 112, PAPER, 10)),
    nodes=[node(f"wave{i}", "wide_ring.png", opacity=0) for i in range(3)],
    tracks={
        f"wave{i}": {"scale": {i * 5: 0.3, i * 5 + 20: (5.5, "out")}, "opacity": {i * 5: 255, i * 5 + 20: 0}}
        for i in range(3)
    },
)  # fmt: skip

# One-shot at each kill: a shock wave from the middle with a sweep on one side, so that its turn shows.
effect(
    "loop_dh_bo", 24,
    ("wave_ring.png", 200, 200, ring(100, 100, 94, alpha(PAPER, 0.8), 4)),
    ("wave_sweep.png", 200, 200, arc(100, 100, 90, -60, 60, PAPER, 10)),
    nodes=[node("wave", "wave_ring.png"), node("sweep", "wave_sweep.png")],
    tracks={
        "wave": {"scale": {0: 0.5, 24: (2.4, "out")}, "opacity": {0: 200, 24: 0}},
        "sweep": {"scale": {0: 0.6, 24: (2.6, "out")}, "rotation": {0: 0, 24: 40}, "opacity": {0: 255, 24: 0}},
    },
)  # fmt: skip
