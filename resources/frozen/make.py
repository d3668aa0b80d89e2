"""The sheet of ice behind the frozen board."""

from resources.kit import *

# It shows at two fifths of its strength, and must stay paler than the blocks that are to be tapped.
FLOES = (
    ("0,0 300,0 220,230 0,330", 0.62), ("300,0 640,0 640,180 430,340 220,230", 0.78),
    ("0,330 220,230 430,340 330,600 0,680", 0.72), ("640,180 640,640 330,600 430,340", 0.58),
    ("0,680 330,600 400,880 170,1136 0,1136", 0.6), ("330,600 640,640 640,930 400,880", 0.8),
    ("400,880 640,930 640,1136 170,1136", 0.68),
)

picture(
    "image/ModeFrozen15/IceBlockBig.jpg", 640, 1136,
    (path(f"M{corners}Z", lighter(SKY, paleness), stroke=PAPER, stroke_width=6) for corners, paleness in FLOES),
    (
        (line(x, y, x + 90, y - 90, PAPER, 12), line(x + 34, y + 4, x + 84, y - 46, PAPER, 5))
        for x, y in ((50, 170), (470, 500), (90, 900), (400, 1080))
    ),
    (symbols.snowflake(x, y, size) for x, y, size in ((470, 140, 110), (190, 460, 130), (500, 760, 100))),
)
