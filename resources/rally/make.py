"""The ring rally's ring and paddle."""

import math

from resources.kit import *

# The ball flies inside it; the paddle runs round it 2 points beyond its edge, so its width sets the orbit. The game
# shows it at a third of its strength over the backdrop.
RING = 520
picture(
    "image/ModePingPang89/basicBall_Max.png", RING, RING,
    circle(RING / 2, RING / 2, RING / 2 - 1, alpha(PAPER, 0.45)),
    ring(RING / 2, RING / 2, RING / 2 - 8, PAPER, 14),
)


def band(cx, cy, inner, outer, half_degrees, steps=16):
    """An arc of the ring's band about (cx, cy), centred straight below it."""
    angles = [math.radians(-half_degrees + 2 * half_degrees * i / steps) for i in range(steps + 1)]
    outside = [(cx + outer * math.sin(a), cy + outer * math.cos(a)) for a in angles]
    inside = [(cx + inner * math.sin(a), cy + inner * math.cos(a)) for a in reversed(angles)]
    return outside + inside


# At the bottom of the ring it curves up along the rim, its middle on the orbit; the game turns it round. It spans
# about the reach within which it sends the ball back.
WIDTH, HEIGHT, ORBIT = 100, 44, 262
top = HEIGHT / 2 - ORBIT
picture(
    "image/ModePingPang89/pong_dangban.png", WIDTH, HEIGHT,
    polygon(band(WIDTH / 2, top, ORBIT - 13, ORBIT + 13, 10), "#D9D9D9", r=8),
    polygon(band(WIDTH / 2, top, ORBIT - 13, ORBIT + 7, 9.3), PAPER, r=7),
)
