"""What the games played with bodies share: the round back button, the burst of a lost hero and the trail ribbon."""

from resources.kit import *

# Tinted grey by some games and shown at 60 % by others, over light and dark backgrounds alike.
picture(
    "image/Mode152/fuseBallz_BackBt.png", 76, 76,
    circle(38, 38, 34, PAPER).shadowed(2, 2),
    stroke("M 44 22 L 28 38 L 44 54", INK, 8),
)

# The hero breaks into shards, crumbs and a ring of dust, all tinted with its colour.
picture("boom_siwang_shard.png", 40, 40, polygon([(20, 2), (38, 34), (4, 30)], PAPER, r=3))
picture("boom_siwang_crumb.png", 24, 24, circle(12, 12, 11, PAPER))
picture("boom_siwang_dust.png", 64, 64, halo(32, 32, 32, PAPER))
particles(
    "boom_siwang1.plist", "boom_siwang_shard.png",
    count=14, life=(0.5, 0.9), speed=(260, 620), drag=3, gravity=(0, -500), size=(22, 44), endSize=6,
    rotation=(0, 360), spin=(-540, 540),
)
particles(
    "boom_siwang2.plist", "boom_siwang_crumb.png",
    count=26, life=(0.4, 0.8), speed=(120, 480), drag=2.5, gravity=(0, -300), size=(8, 20), endSize=2,
)
particles(
    "boom_siwang3.plist", "boom_siwang_dust.png",
    count=10, life=(0.3, 0.5), radius=(10, 30), speed=(60, 160), drag=4, size=(60, 110), endSize=140,
    fadeOut=0.7,
)

# The ribbon behind a ball or a car: solid along its middle, soft at both edges.
picture("image/Mode157/dunkcatch001.png", 32, 64, rect(0, 0, 32, 64, linear(alpha(PAPER, 0), PAPER, alpha(PAPER, 0), angle=90)))

# The burst in which a ball of the stack jump and the ball fusing goes: chips of its colour and a quick flash.
picture("image/Mode152/fuse_bomb_chip.png", 28, 28, circle(14, 14, 13, PAPER))
particles(
    "image/Mode152/fuse_bomb.plist", "image/Mode152/fuse_bomb_chip.png",
    count=30, life=(0.35, 0.7), speed=(200, 560), drag=2.5, gravity=(0, -600), size=(10, 28), endSize=3, fadeOut=0.5,
)  # fmt: skip
