"""The glowing tiles of the neon board. Each covers one tile of the four-lane phone board."""

from resources.kit import *

SIGNS = (
    ("#FF4FA3", lambda c: stroke("M80,176C30,140 48,98 80,124C112,98 130,140 80,176Z", c, 6)),
    (SKY, lambda c: (ring(68, 168, 14, c, 6), stroke("M82,168V108C88,124 108,124 104,144", c, 6))),
    (SUN, lambda c: burst(80, 144, 42, 19, 5, "none", stroke=c, stroke_width=6, stroke_linejoin="round")),
    (MINT, lambda c: stroke("M90,100 56,150H78L70,184 104,134H82Z", c, 6)),
    ("#B866FF", lambda c: stroke("M46,132 62,112H98L114,132 80,176ZM46,132H114", c, 6)),
)

for number, (colour, sign) in enumerate(SIGNS, 1):

    def tubes(ink):
        return group(rect(15, 15, 130, 254, "none", 20, stroke=ink, stroke_width=6), sign(ink))

    picture(
        f"image/mode101Res/neonTile{number}.png", 160, 284,
        rect(15, 15, 130, 254, colour, 20).faded(0.2),
        tubes(colour).outlined(3, colour).blurred(5),
        tubes(lighter(colour, 0.65)),
    )
