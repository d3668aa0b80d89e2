"""The up-under flight: four planes seen from above, nose up, their shadow and flame; the low blocks to fly over and
the long bridges to fly under, with their shadows. The plane fits 112 x 90, its two engines at x 46 and 66 of its tail
(10 above its bottom edge); the block is 240 x 70, the bridge 379 x 120 and stretched along its middle."""

from resources.kit import *

W, H = 112, 90

# (main, flame) of the four planes, as the game tints their bursts and flames.
PLANES = (("#FFC000", "#EC8500"), ("#23B857", "#1E9B58"), ("#154BE6", "#1A86FF"), ("#E03225", "#FE8329"))


def _plane(body, trim):
    wings = polygon([(56, 26), (112, 50), (112, 60), (56, 52), (0, 60), (0, 50)], body, r=3)
    tail = polygon([(56, 70), (82, 84), (82, 90), (56, 86), (30, 90), (30, 84)], body, r=2)
    return [
        wings,
        rect(0, 50, 14, 10, trim, r=3),
        rect(98, 50, 14, 10, trim, r=3),
        tail,
        rect(41, 64, 10, 20, darker(body, 0.25), r=4),
        rect(61, 64, 10, 20, darker(body, 0.25), r=4),
        ellipse(56, 46, 12, 44, body),
        ellipse(56, 46, 6, 40, lighter(body, 0.25)),
        ellipse(56, 22, 6, 10, INK),
        ellipse(54, 19, 2, 4, alpha(PAPER, 0.6)),
    ]


for number, (body, trim) in enumerate(PLANES, start=1):
    picture(f"image/ModeUpUnder119/upunder_fj_0{number}.png", W, H, *_plane(body, trim))

# The plane's shadow on the ground, drawn dark; the game sets how faint it is.
picture("image/ModeUpUnder119/upunder_fj_ty_01.png", W, H, *[group(shape) for shape in _plane(INK, INK)[:5]],
        ellipse(56, 46, 12, 44, INK))

# A flame hanging from an engine, its top at the picture's top; the game tints and stretches it.
picture("image/ModeUpUnder119/upunder_fj_huoyan_02.png", 10, 20,
        path("M0,0 L10,0 Q10,8 5,20 Q0,8 0,0Z", PAPER), path("M2.5,0 L7.5,0 Q7,6 5,13 Q3,6 2.5,0Z", lighter(SUN, 0.6)))

# The low block: a crate across the way, white and grey so that the game's dark tint keeps its edges.
picture("image/ModeUpUnder119/upunder_zhangai1.png", 240, 70,
        rect(0, 0, 240, 70, lighter(SLATE, 0.55), r=10), rect(6, 6, 228, 58, PAPER, r=7),
        *[rect(20 + 52 * i, 14, 44, 42, lighter(SLATE, 0.8), r=5) for i in range(4)])
picture("image/ModeUpUnder119/upunder_zhangai1_ty.png", 240, 70, rect(0, 0, 240, 70, INK, r=10))

# The bridge deck: railings down its sides and end beams; the middle stretches with its length.
picture("image/ModeUpUnder119/upunder_zhangai2.png", 379, 120,
        rect(0, 0, 379, 120, lighter(SLATE, 0.6), r=14), rect(16, 10, 347, 100, PAPER, r=8),
        rect(30, 10, 6, 100, lighter(SLATE, 0.8)), rect(343, 10, 6, 100, lighter(SLATE, 0.8)),
        rect(186, 18, 7, 84, lighter(SLATE, 0.85), r=3))
picture("image/ModeUpUnder119/upunder_zhangai2_ty.png", 479, 120, rect(0, 0, 479, 120, INK, r=30))
