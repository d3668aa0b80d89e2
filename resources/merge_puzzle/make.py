"""The merge puzzle: the white square that the code tints, the numbers on it, the bomb, the tray's turning pair, the
buy button, and the streaks and blast of a merge, all drawn white where the code tints them."""

from resources.kit import *

FOLDER = "action/merged"
CELL = 95
# The numbers stand on the tinted squares; the 7 stands on white, so it carries its own gold.
NUMBER_INK = PAPER
SHADOW = alpha(INK, 0.22)
GOLD = "#F2A20C"

picture(f"{FOLDER}/merged00.png", CELL, CELL, box(CELL / 2, CELL / 2, CELL, CELL, PAPER, r=16))
for number in range(1, 8):
    ink = GOLD if number == 7 else NUMBER_INK
    picture(
        f"{FOLDER}/merged0{number}.png", CELL, CELL,
        text(CELL / 2, CELL / 2 + 3, number, 58, SHADOW),
        text(CELL / 2, CELL / 2, number, 58, ink),
    )  # fmt: skip
picture(
    f"{FOLDER}/merged08.png", CELL, CELL,
    circle(44, 54, 32, INK),
    circle(34, 44, 9, alpha(PAPER, 0.35)),
    box(60, 24, 16, 14, SLATE, r=3).rotated(40, 60, 24),
    stroke("M66 18 Q74 6 84 12", "#8A6A3A", 4),
    burst(85, 11, 10, 4, 6, SUN),
)  # fmt: skip

# A ring of two arrows turning clockwise, drawn white and tinted like the empty cells.
ROTATE = 200
picture(
    f"{FOLDER}/merged_rotate.png", ROTATE, ROTATE,
    arc(100, 100, 86, 20, 160, PAPER, 14),
    arc(100, 100, 86, 200, 340, PAPER, 14),
    polygon([polar(100, 100, 68, 158), polar(100, 100, 104, 158), polar(100, 100, 86, 178)], PAPER),
    polygon([polar(100, 100, 68, 338), polar(100, 100, 104, 338), polar(100, 100, 86, 358)], PAPER),
)  # fmt: skip

# The buy button: a fresh square with a diamond, for a new piece.
picture(
    f"{FOLDER}/merged_delete.png", 96, 96,
    box(48, 50, 88, 88, darker(VIOLET, 0.1), r=18),
    box(48, 46, 88, 84, mix(VIOLET, PAPER, 0.25), r=18),
    box(48, 40, 40, 40, PAPER, r=8),
    polygon([(36, 70), (60, 70), (66, 77), (48, 92), (30, 77)], SKY),
    text(48, 41, "?", 30, VIOLET),
)  # fmt: skip

# The pair in the tray: two squares 105 apart that turn clockwise a quarter at a time, their numbers staying upright.
# The game puts the number pictures on the two number joints.
keyframes(
    f"{FOLDER}/zhuandong.csb",
    node(
        "turn", None,
        node("first", f"{FOLDER}/merged00.png", node("firstNumber", None, tag=7), at=[-52.5, 0], tag=5),
        node("second", f"{FOLDER}/merged00.png", node("secondNumber", None, tag=9), at=[52.5, 0],
             tag=6),
    ),
    animation("turn", 64, {
        "turn": {"rotation": {16 * q: (90 * q, "inOut") if q else 0 for q in range(5)}},
        **{n: {"rotation": {16 * q: (-90 * q, "inOut") if q else 0 for q in range(5)}}
           for n in ("firstNumber", "secondNumber")},
    }),
)  # fmt: skip

# The streaks of a merge, white, with their origin at the lower left corner of the placed cell: along one cell up,
# two cells up, right and then up, and up and then right.
picture(f"{FOLDER}/merged_beam.png", 32, 32, halo(16, 16, 16, PAPER), circle(16, 16, 9, PAPER))
C = CELL / 2
STEP = 105


def beam(name, start, end):
    (x0, y0), (x1, y1) = start, end
    length = abs(x1 - x0) + abs(y1 - y0) + 28
    size = [28, length] if x0 == x1 else [length, 28]
    return node(name, f"{FOLDER}/merged_beam.png", at=[(x0 + x1) / 2, (y0 + y1) / 2], size=size, opacity=0)


def streak(number, *corners):
    parts = [beam(f"beam{i}", corners[i], corners[i + 1]) for i in range(len(corners) - 1)]
    tracks = {
        f"beam{i}": {"opacity": {0: 0, 3 + 4 * i: 255, 14 + 4 * i: 230, 24 + 4 * i: 0},
                     "scale": {0: 0.6, 6 + 4 * i: (1, "out")}}
        for i in range(len(parts))
    }
    keyframes(f"{FOLDER}/merged_tx_{number}/merged_tx_{number}.ExportJson", parts,
              animation("merge", 24 + 4 * len(parts), tracks))


streak(1, (C, C), (C, C + STEP))
streak(2, (C, C), (C, C + 2 * STEP))
streak(3, (C, C), (C + STEP, C), (C + STEP, C + STEP))
streak(4, (C, C), (C, C + STEP), (C + STEP, C + STEP))

# The bomb's blast over the 3 x 3 cells it clears.
picture(f"{FOLDER}/merged_blast_ring.png", 160, 160, ring(80, 80, 70, PAPER, 14))
picture(f"{FOLDER}/merged_blast_flash.png", 160, 160, halo(80, 80, 80, SUN))
keyframes(
    f"{FOLDER}/C_hebing/C_hebing.ExportJson",
    [node("flash", f"{FOLDER}/merged_blast_flash.png"), node("ring", f"{FOLDER}/merged_blast_ring.png")],
    animation("blast", 30, {
        "flash": {"scale": {0: 0.5, 10: (2.2, "out")}, "opacity": {0: 255, 8: 255, 24: 0}},
        "ring": {"scale": {0: 0.3, 24: (2.1, "out")}, "opacity": {0: 255, 14: 220, 26: 0}},
    }),
)  # fmt: skip
