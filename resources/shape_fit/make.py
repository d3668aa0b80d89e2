"""Shape fit: for three to six sides, the inner shape and its outline, 532 square about (266, 266), with every edge where
the game's edge boxes lie (the outline's inner face on the line of its boxes); the star burst of a perfect fit; the
two sounds of a fit. All white or grey, for the game tints them with the polygon's colour."""

import math

from resources.kit import *
from resources.kit.sound import *

SIZE, MIDDLE = 532, 266
# The distance from the middle to each edge's line, read off the edge table: sides 3 to 6.
APOTHEMS = {3: 122, 4: 193, 5: 175, 6: 187}


def corners(sides, apothem):
    """A regular polygon standing on a flat edge, in picture coordinates (y down)."""
    radius = apothem / math.cos(math.pi / sides)
    first = 90 + 180 / sides
    return [
        (MIDDLE + radius * math.cos(math.radians(first + 360 * k / sides)),
         MIDDLE + radius * math.sin(math.radians(first + 360 * k / sides)))
        for k in range(sides)
    ]  # fmt: skip


def outline(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


for sides, apothem in APOTHEMS.items():
    number = sides - 2
    # The shape: a full face, and a lighter face inside its bevel.
    picture(
        f"image/Mode148/SHAPEFIX_{number}.png", SIZE, SIZE,
        polygon(corners(sides, apothem - 1), "#DCDCDC", r=10),
        polygon(corners(sides, apothem - 14), PAPER, r=8),
    )  # fmt: skip
    # The outline: a bold rim whose inner face lies on the edges' line, over a faint fill of the target.
    picture(
        f"image/Mode148/SHAPEFIX_{number}_0.png", SIZE, SIZE,
        polygon(corners(sides, apothem), alpha(PAPER, 0.16), r=6),
        stroke(outline(corners(sides, apothem + 9)), PAPER, 18, stroke_linejoin="round"),
        stroke(outline(corners(sides, apothem + 15)), "#E2E2E2", 4, stroke_linejoin="round"),
    )  # fmt: skip

# A perfect fit bursts in stars of the polygon's colour.
picture("image/Mode148/xj4_star.png", 40, 40, burst(20, 20, 19, 8, 5, PAPER, r=2))
particles(
    "image/Mode148/xj4_daoju_fuhuo.plist", "image/Mode148/xj4_star.png",
    count=40, life=[0.5, 0.9], speed=[220, 420], drag=2.5, size=[14, 30], endSize=4,
    spin=[-360, 360], fadeOut=0.5, blend="add",
)  # fmt: skip

sound("music/musicOther/Mode148/YES.mp3", pop(700), notes(MARIMBA, "E5 A5", 0.06, 0.35), level=0.8)
sound(
    "music/musicOther/Mode148/PERFECT.mp3",
    notes(CELESTA, "C6 E6 G6 C7", 0.05, 0.5),
    notes(GLOCKENSPIEL, "G6 C7", 0.06, 0.5).after(0.12).gain(0.6),
    delayed(0, whoosh(0.3, 900, 5000), gain=0.25),
    level=0.85,
)
