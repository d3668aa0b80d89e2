"""The wall-jump game: the square, the wave where it lands and the sparks of a landing and of a death."""

from resources.kit import *

# Tinted with the square's colour, so drawn white.
picture("image/ModeWalls81/squareBasicWhite.png", 60, 60, rect(0, 0, 60, 60, PAPER, r=8))
picture("image/ModeWalls81/wall_spark.png", 20, 20, circle(10, 10, 9, PAPER))
picture("image/ModeWalls81/wall_shard.png", 24, 24, rect(2, 2, 20, 20, PAPER, r=3))

# The wave stands on the wall's face and spreads the same way to both sides, so it serves either wall.
picture("action/wall/wall_ring.png", 120, 240, ellipse(60, 120, 52, 112, "none", stroke=PAPER, stroke_width=10))
keyframes(
    "action/wall/wall.csb",
    node("wave", None, node("outer", "action/wall/wall_ring.png"), node("inner", "action/wall/wall_ring.png")),
    animation(
        "wave", 20,
        {
            "outer": {"scale": {0: 0.2, 20: (1.3, "out")}, "opacity": {0: 230, 8: 200, 20: 0}},
            "inner": {"scale": {0: 0.1, 14: (0.8, "out")}, "opacity": {0: 255, 6: 220, 14: 0}},
        },
    ),
)  # fmt: skip

# A landing sprays into the field, to the left from the right wall; the game turns it for the left wall.
particles(
    "wall_tx_kuai.plist", "image/ModeWalls81/wall_spark.png",
    count=18, life=(0.3, 0.5), speed=(220, 460), angle=(120, 240), drag=3, size=(14, 24), endSize=4,
)
particles(
    "wall_tx_siwang.plist", "image/ModeWalls81/wall_shard.png",
    count=30, life=(0.5, 0.9), speed=(220, 600), angle=(100, 260), drag=2, size=(12, 28), endSize=4,
    rotation=(0, 360), spin=(-360, 360),
)
