"""The bubble catcher's burst: a ring that snaps outwards and drops that fly off, drawn white for the game tints them
with the caught bubble's colour. A grown bubble is 200 wide, so the burst starts near that size and opens past it.

The role, the bubbles and the tail are the shared white ball (200) and the small ball (64) of image/universal.
"""

from resources.kit import *

FOLDER = "image/ModeBubblePopMode121/Bubble_Poppers_tx"

picture(f"{FOLDER}/pop_ring.png", 220, 220, ring(110, 110, 100, PAPER, 10))
picture(f"{FOLDER}/pop_drops.png", 260, 260,
        [circle(*polar(130, 130, 112, 36 * i + 18), 9 if i % 2 else 13, PAPER) for i in range(10)])
keyframes(
    f"{FOLDER}/Bubble_Poppers_tx.ExportJson",
    [node("ring", f"{FOLDER}/pop_ring.png"), node("drops", f"{FOLDER}/pop_drops.png")],
    animation("pop", 18, {
        "ring": {"scale": {0: 0.8, 10: (1.3, "out")}, "opacity": {0: 255, 10: 0}},
        "drops": {"scale": {0: 0.7, 18: (1.5, "out")}, "opacity": {0: 255, 8: 255, 18: 0}},
    }),
)  # fmt: skip
