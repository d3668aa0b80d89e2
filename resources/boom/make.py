"""The flash and ring in which a monster or a ball breaks; the code tints it, so it is drawn white."""

import math

from resources.kit import *

picture("action/boom/boom_ring.png", 140, 140, ring(70, 70, 60, PAPER, 12))
picture("action/boom/boom_flash.png", 140, 140, halo(70, 70, 70, PAPER))
picture("action/boom/boom_spark.png", 24, 48, polygon([(12, 0), (24, 24), (12, 48), (0, 24)], PAPER, r=3))

SPARKS = 8


def outward(i, radius):
    """Where spark i stands, y upwards as in keyframes, along its own turn clockwise from straight up."""
    angle = math.radians(i * 360 / SPARKS)
    return round(radius * math.sin(angle), 3), round(radius * math.cos(angle), 3)

keyframes(
    "action/boom/boom.csb",
    node(
        "burst", None,
        node("flash", "action/boom/boom_flash.png"),
        node("ring", "action/boom/boom_ring.png"),
        *(node(f"spark{i}", "action/boom/boom_spark.png", rotation=i * 360 / SPARKS) for i in range(SPARKS)),
        tag=14,
    ),
    animation(
        "boom", 24,
        {
            "flash": {"scale": {0: 0.4, 8: (1.2, "out")}, "opacity": {0: 255, 4: 255, 12: 0}},
            "ring": {"scale": {0: 0.3, 20: (1.6, "out")}, "opacity": {0: 255, 10: 230, 20: 0}},
            **{
                f"spark{i}": {
                    "at": {0: outward(i, 20), 18: (outward(i, 110), "out")},
                    "opacity": {0: 255, 10: 255, 18: 0},
                    "scale": {0: 1, 18: 0.4},
                }
                for i in range(SPARKS)
            },
        },
    ),
)  # fmt: skip
