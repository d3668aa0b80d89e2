"""The players whom games thank for their idea. None is a real person."""

from resources.kit import *

EYES = circle(56, 68, 4.5, INK).paired(70)
SMILE = stroke("M58,84Q70,95 82,84", INK, 4)


def portrait(name, backdrop, skin, shirt, behind=(), front=()):
    figure = group(behind, ellipse(70, 146, 50, 40, shirt), circle(70, 68, 36, skin), EYES, SMILE, front)
    picture(
        f"image/thanks/{name}.png", 140, 140,
        circle(70, 70, 69, PAPER), circle(70, 70, 63, backdrop), figure.inside(circle(70, 70, 63, INK)),
    )


portrait(
    "thanks_endless", SUN, "#F6C9A0", VIOLET,
    front=(
        path("M34,62C30,24 110,24 106,62C92,56 82,48 78,42C66,54 50,58 34,62Z", INK),
        arc(70, 66, 43, -90, 90, CORAL, 7), box(29, 72, 15, 30, CORAL, 7).paired(70),
    ),
)
portrait(
    "thanks_burning", MINT, "#B97A56", ORANGE,
    front=(path("M34,56C34,20 106,20 106,56Z", CORAL), line(60, 54, 118, 54, darker(CORAL, 0.2), 9)),
)
portrait(
    "thanks01", SKY, "#FFD9B8", CORAL,
    behind=(circle(34, 36, 16, ORANGE).paired(70), circle(70, 64, 42, ORANGE)),
    front=path("M34,62C34,22 106,22 106,62C88,58 76,50 70,42C64,50 52,58 34,62Z", ORANGE),
)
portrait(
    "thanks02", ORANGE, "#8D5A3B", SKY,
    behind=around(12, circle(70, 26, 15, INK), 70, 56).without(rect(0, 84, 140, 56, INK)),
    front=(ring(56, 68, 11, PAPER, 3.5).paired(70), line(67, 67, 73, 67, PAPER, 3.5)),
)
portrait(
    "thanks03", VIOLET, "#EDB98A", MINT,
    front=(path("M35,54C35,14 105,14 105,54Z", SUN), box(70, 51, 78, 14, darker(SUN, 0.15), 7), circle(70, 19, 9, PAPER)),
)
portrait(
    "thanks_doodle", MINT, "#C68B64", SUN,
    behind=circle(70, 62, 41, INK),
    front=(path("M34,60C32,26 108,26 106,60C96,50 80,44 70,46C60,44 44,50 34,60Z", INK),
           ball(104, 112, 14, ORANGE), ellipse(104, 130, 10, 3, darker(MINT, 0.3))),
)
portrait(
    "thanks_dashup", CORAL, "#F2C29B", SKY,
    behind=(rect(32, 40, 76, 70, INK, 30),),
    front=(path("M34,58C32,24 108,24 106,58C96,44 80,38 70,38C58,38 44,44 34,58Z", INK),
           rect(28, 44, 84, 8, SUN, 4)),
)
portrait(
    "thanks_flutter", SKY, "#E8B48C", SUN,
    front=(path("M34,60C30,22 110,22 106,60C96,46 84,40 70,40C56,40 44,46 34,60Z", darker(ORANGE, 0.3)),
           path("M96,26 122,12 114,40Z", SUN, r=3)),
)
