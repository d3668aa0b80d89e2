"""The rising lava: its two strips of waves, the warning line, the embers and the sound of the flood.

The game tints the waves, so they are white with pale grey bubbles. Copies of a strip lie side by side and roll
sideways, so a strip is wider than any window (800) and its waves repeat a whole number of times across it. The strips
stand 0, 26 and 52 above the lava's origin and the game takes its surface 300 above it: the front and middle waves are
220 high and the back one 248, so the crests of the back strip make that surface. The warning line is centred 50 below
the line that the surface must not pass, so its red line runs along its top edge, and the game writes "Danger" at
(150, 35) from its lower left corner.
"""

import math

from resources.kit import *
from resources.kit.sound import blast, crackle, delayed, noise, sound

FOLDER = "image/Mode139"
WIDTH = 800
BUBBLE = "#E2E2E2"


def waves(height, period, depth, sharpness=1.0):
    """A body whose top edge rises and falls `depth` points, `WIDTH / period` times across."""
    steps = 160
    points = []
    for i in range(steps + 1):
        x = WIDTH * i / steps
        phase = math.cos(2 * math.pi * x / period)
        # Sharper crests: the troughs are wide and the tops narrow.
        lift = (phase + 1) / 2
        y = depth * (1 - lift ** sharpness)
        points.append((x, y))
    outline = "M0,%g " % height + " ".join(f"L{x:.1f},{y:.1f}" for x, y in points) + f" L{WIDTH},{height} Z"
    return path(outline, PAPER)


def bubbles(height, period, rows):
    """Pale bubbles that repeat with the waves, so that copies side by side join without a seam."""
    shapes = []
    for repeat in range(WIDTH // period):
        left = repeat * period
        for x, y, radius in rows:
            shapes.append(circle(left + x, height - y, radius, BUBBLE))
            shapes.append(circle(left + x - radius * 0.3, height - y - radius * 0.3, radius * 0.35, PAPER))
    return shapes


# The waves and the embers share one sheet, so that the lava is drawn in as few calls as it can be.
frame = sheet(f"{FOLDER}/lava.plist")
frame(
    f"{FOLDER}/NV4_Magma_1.png", WIDTH, 220,
    waves(220, 200, 26),
    *bubbles(220, 200, [(40, 150, 9), (120, 90, 14), (70, 40, 7), (170, 170, 6), (160, 60, 10)]),
)  # fmt: skip
frame(
    f"{FOLDER}/NV4_Magma_2.png", WIDTH, 248,
    waves(248, 160, 34, sharpness=2.2),
    *bubbles(248, 160, [(30, 170, 8), (100, 120, 12), (140, 200, 5)]),
)  # fmt: skip

picture(
    f"{FOLDER}/NV4_Warningline.png", WIDTH, 100,
    rect(0, 0, WIDTH, 100, linear(alpha(CORAL, 0.45), alpha(CORAL, 0))),
    *[rect(x, 0, 36, 7, CORAL, 3) for x in range(6, WIDTH, 52)],
)  # fmt: skip

frame(f"{FOLDER}/xinmoshi_lizi/ember.png", 24, 24, halo(12, 12, 12, PAPER), circle(12, 12, 5, PAPER))
particles(
    f"{FOLDER}/xinmoshi_lizi/haiyan_lizi.plist", f"{FOLDER}/xinmoshi_lizi/ember.png", sheet=f"{FOLDER}/lava.plist",
    count=26, duration=-1, warmUp=3, life=(1.2, 2.2), area=(380, 40), angle=(80, 100), speed=(18, 40),
    size=(6, 14), endSize=3, colors=["#FFE08A", "#FFC24D", "#FF9A3D"], fadeIn=0.2, fadeOut=0.5,
)  # fmt: skip
particles(
    f"{FOLDER}/xinmoshi_lizi/haiyan_lizi_01.plist", f"{FOLDER}/xinmoshi_lizi/ember.png", sheet=f"{FOLDER}/lava.plist",
    count=18, duration=-1, warmUp=3, life=(0.6, 1.2), area=(360, 20), angle=(70, 110), speed=(40, 90),
    gravity=(0, -40), size=(4, 9), endSize=1, colors=["#FFF1B0", "#FFD24D", "#FF7D48"], fadeIn=0.1, fadeOut=0.6,
)  # fmt: skip

sound(
    "music/musicOther/MAGMA.mp3",
    noise(1.3, 40, 320, tremolo=7, hold=0.5),
    delayed(0, blast(0.9), gain=0.5),
    delayed(0.2, crackle(1.0, 9, 300, 1800), gain=0.6),
    level=0.7,
)
