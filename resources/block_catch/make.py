"""The catch game's burst on the block, when a ball lands on it: a flash along the block's top and three triangles
that fly up from it. The game tints it in the block's colour, so it is drawn white. It rests on its first frame, in which nothing
shows.

The block is a third of the window wide (213 to 256), and the burst stands on the middle of its top edge.
"""

from resources.kit import *

FOLDER = "action/trios_tx"

frame = sheet(f"{FOLDER}/trios_tx0.plist")
frame("trios_flash.png", 200, 14, box(100, 7, 196, 10, PAPER, r=5))
frame("trios_triangle.png", 28, 28, polygon([(14, 2), (26, 24), (2, 24)], PAPER, r=3))

SPREAD = ((-60, 8, -20, 70, -90), (0, 10, 0, 92, 120), (60, 8, 20, 70, 90))

keyframes(
    f"{FOLDER}/trios_tx.ExportJson",
    [
        node("flash", "trios_flash.png", at=(0, 6), opacity=0),
        *(node(f"tri{i}", "trios_triangle.png", at=(x, y), opacity=0) for i, (x, y, *_rest) in enumerate(SPREAD)),
    ],
    animation("catch", 18, {
        "flash": {"scale": {0: 0.4, 8: (1.1, "out")}, "opacity": {0: 0, 1: 255, 4: 255, 12: 0}},
        **{
            f"tri{i}": {
                "at": {0: (x, y), 16: ((x + dx, y + dy), "out")},
                "rotation": {0: 0, 16: turn},
                "opacity": {0: 0, 1: 255, 10: 255, 16: 0},
                "scale": {0: 0.6, 6: 1.1, 16: 0.7},
            }
            for i, (x, y, dx, dy, turn) in enumerate(SPREAD)
        },
    }),
    sheet="trios_tx0.plist",
)  # fmt: skip
