"""The rotating road: the markers laid on its floor and the six faces of the sky that spins around it."""

from resources.kit import *

for name in ("roadFloor.vert", "roadFloor.frag", "roadBall.vert", "roadBall.frag"):
    copy_file(f"image/Shader/{name}", name)

# A white chevron lying on the floor, pointing the way the ball rolls.
picture(
    "image/ModeGeometry134/road_icon.png", 20, 20,
    path("M 2 12 L 10 4 L 18 12 L 18 16.5 L 10 8.5 L 2 16.5 Z", alpha(PAPER, 0.6), r=1),
)

TOP, HORIZON, LOW = rgb(20, 16, 70), rgb(96, 60, 190), rgb(12, 10, 40)


def _stars(seed, count, size):
    # A fixed scatter, the same on every build.
    value = seed
    for _ in range(count):
        value = (value * 1103515245 + 12345) % 2**31
        x = value % size
        value = (value * 1103515245 + 12345) % 2**31
        y = value % size
        yield circle(x, y, 1 + value % 3 * 0.6, alpha(PAPER, 0.5 + (value % 5) / 10))


SIDE = linear(TOP, (0.55, HORIZON), LOW)
for number, name in enumerate(("left", "right", "front", "back")):
    picture(
        f"image/ModeGeometry134/skybox/{name}.png", 256, 256,
        rect(0, 0, 256, 256, SIDE), _stars(7 + number, 26, 256),
        # A ringed planet low over one side, a crescent over another.
        name == "front" and group(ball(80, 120, 26, CORAL), ring(80, 120, 40, alpha(SUN, 0.8), 4)),
        name == "left" and circle(190, 70, 16, alpha(PAPER, 0.85)).without(circle(198, 64, 14)),
    )
picture("image/ModeGeometry134/skybox/top.png", 256, 256, rect(0, 0, 256, 256, TOP), _stars(31, 40, 256))
picture("image/ModeGeometry134/skybox/bottom.png", 256, 256, rect(0, 0, 256, 256, LOW), _stars(53, 30, 256))
