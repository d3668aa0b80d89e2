"""The 3D models and the picture that covers them. The code tints both, so they are white."""

from resources.kit import *

# A glass bottle 4.4 high and 1 across, centred: (radius, y) from the middle of its base up to the middle of its cap.
BOTTLE = (
    (0, -2.2), (0.42, -2.2), (0.49, -2.14), (0.5, -2.0), (0.5, 0.2), (0.48, 0.5), (0.42, 0.8), (0.33, 1.08),
    (0.24, 1.32), (0.19, 1.55), (0.18, 1.9), (0.22, 1.94), (0.22, 2.14), (0.19, 2.2), (0, 2.2),
)

box_model("image/ModeHop123/box.c3t", 1, 1, 1)
box_model("image/ModeHop123/box002.obj", 1, 2, 1)
lathe_model("image/ModeBottleFlip3D_125/bottle001.obj", BOTTLE, segments=24)

# A white face with a grey rim, so that the edges of a tinted box show.
picture("image/universal/box64.png", 64, 64, rect(0, 0, 64, 64, lighter(SLATE, 0.72)), rect(3, 3, 58, 58, PAPER, r=4))
