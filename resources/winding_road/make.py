"""The winding road: its two curves, the car and the steering dial.

A curve is a quarter ring about the picture's bottom left corner whose outer edge is the picture's side, so that its
openings meet the straights 158 wide. The game tints it the road's colour."""

from resources.kit import *

ROAD = 158

for name, outer in (("fingerDrive_Curve_2.png", 187), ("fingerDrive_Curve_1.png", 369)):
    inner = outer - ROAD
    ring = (f"M {inner} {outer} L {outer} {outer} A {outer} {outer} 0 0 0 0 0 "
            f"L 0 {outer - inner} A {inner} {inner} 0 0 1 {inner} {outer} Z")
    picture(f"image/Mode159/{name}", outer, outer, path(ring, PAPER))

# Seen from above, nose up. Its body is half this size, so it may pass a little over the road's edge.
picture(
    "image/Mode159/fingerDrive_car.png", 52, 90,
    (rect(x, y, 10, 20, INK, 3) for x in (0, 42) for y in (14, 62)),
    rect(4, 4, 44, 82, CORAL, 16),
    rect(9, 26, 34, 18, mix(INK, SKY, 0.35), 6),
    rect(10, 60, 32, 12, mix(INK, SKY, 0.25), 5),
    rect(11, 46, 30, 12, lighter(CORAL, 0.25), 4),
    circle(13, 9, 4, SUN), circle(39, 9, 4, SUN),
)

# The dial is shown faintly; its arc of steering is tinted, and the needle turns 60 degrees either way.
picture(
    "image/Mode159/carcontrol001.png", 320, 170,
    path("M 0 170 A 160 160 0 0 1 320 170 Z", PAPER),
)
picture(
    "image/Mode159/carcontrol003.png", 270, 96,
    arc(135, 150, 130, -60, 60, PAPER, 14),
    (line(*polar(135, 150, 112, degrees), *polar(135, 150, 100, degrees), PAPER, 4) for degrees in range(-60, 61, 20)),
)
picture(
    "image/Mode159/carcontrol002.png", 30, 150,
    polygon([(15, 4), (20, 140), (10, 140)], PAPER, r=2),
    circle(15, 141, 9, PAPER), circle(15, 141, 4, SUN),
)
