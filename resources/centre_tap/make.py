"""The cross of cells on which the centre-tap cube runs. The game tints it black, so it is drawn in white and grey,
one picture for each window size: cells a seventh of the width apart, centred on the window."""

from resources.kit import *

CELLS_ACROSS = 7
ARM = 3


def cross(width, height):
    cell = width / CELLS_ACROSS
    slot = cell * 0.92
    cx, cy = width / 2, height / 2
    cells = [(cx + i * cell, cy) for i in range(-ARM, ARM + 1)] + [(cx, cy + i * cell) for i in range(-ARM, ARM + 1) if i]
    # The arms fade towards their ends; the centre, where a tap scores, is marked with corner brackets.
    slots = [box(x, y, slot, slot, PAPER, r=cell * 0.14).faded(0.5 - 0.08 * max(abs(x - cx), abs(y - cy)) / cell)
             for x, y in cells]
    corner = cell * 0.62
    reach = cell * 0.22
    brackets = [
        stroke(f"M{cx + sx * corner},{cy + sy * (corner - reach)}V{cy + sy * corner}H{cx + sx * (corner - reach)}",
               PAPER, cell * 0.07)
        for sx in (-1, 1) for sy in (-1, 1)
    ]
    half, end = cell * 0.52, cell * (ARM + 0.52)
    plus = [(cx - half, cy - end), (cx + half, cy - end), (cx + half, cy - half), (cx + end, cy - half),
            (cx + end, cy + half), (cx + half, cy + half), (cx + half, cy + end), (cx - half, cy + end),
            (cx - half, cy + half), (cx - end, cy + half), (cx - end, cy - half), (cx - half, cy - half)]
    return (
        polygon(plus, PAPER, r=cell * 0.16).faded(0.14),
        slots, box(cx, cy, slot, slot, PAPER, r=cell * 0.14).faded(0.4), brackets,
    )


picture("image/ModeDash80/FuryBg_iphone.png", 640, 1136, cross(640, 1136))
picture("image/ModeDash80/FuryBg_ipad.png", 768, 1024, cross(768, 1024))
