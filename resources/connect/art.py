"""The connect boards' creatures, ghosts and effects, drawn for a cell 81 across and 80 up."""

from resources.kit import *

CELL_W, CELL_H = 81, 80
CX, CY = CELL_W / 2, CELL_H / 2
KINDS = (CORAL, SUN, MINT, SKY, VIOLET)


def eyes(x, y, apart, radius, look=(1, 1)):
    """Two eyes with their pupils turned the same way, and a spark of light in each."""
    dx, dy = look
    return group(
        [circle(x + side * apart, y, radius, PAPER) for side in (-1, 1)],
        [circle(x + side * apart + dx * radius * 0.3, y + dy * radius * 0.25, radius * 0.55, INK) for side in (-1, 1)],
        [circle(x + side * apart + dx * radius * 0.3 - radius * 0.2, y - radius * 0.1, radius * 0.17, PAPER)
         for side in (-1, 1)],
    )


def smile(x, y, width, colour=INK):
    return stroke(f"M{x - width:g},{y:g} Q{x:g},{y + width * 0.8:g} {x + width:g},{y:g}", colour, 3.5)


def body(colour, shape):
    """The creature's body, lit from the top left."""
    return group(
        shape.tinted(darker(colour, 0.25)).at(0, 3),
        shape.tinted(colour),
        shape.tinted(lighter(colour, 0.45)).inside(circle(CX - 14, CY - 16, 26)).faded(0.55),
    )


def monster(kind):
    """One of five friendly monsters; each kind has its own outline as well as its colour."""
    colour = KINDS[kind - 1]
    blob = circle(CX, CY + 2, 30)
    parts = {
        # Horns.
        1: (group(polygon([(18, 22), (24, 2), (32, 16)], colour, r=3), polygon([(63, 22), (57, 2), (49, 16)], colour, r=3)),
            circle(CX, CY + 3, 29), eyes(CX, CY - 1, 11, 8.5), smile(CX, CY + 15, 8)),
        # One large eye.
        2: (None, box(CX, CY + 3, 58, 56, PAPER, 24),
            group(circle(CX, CY - 1, 14, PAPER), circle(CX + 3, CY + 1, 8, INK), circle(CX, CY - 3, 2.6, PAPER)),
            smile(CX, CY + 19, 9)),
        # Antennae.
        3: (group(line(30, 20, 23, 6, darker(MINT, 0.2), 4), line(51, 20, 58, 6, darker(MINT, 0.2), 4),
                  circle(23, 6, 5, SUN), circle(58, 6, 5, SUN)),
            ellipse(CX, CY + 5, 31, 27), eyes(CX, CY + 1, 10, 8, (-1, 1)), smile(CX, CY + 17, 7)),
        # Round ears.
        4: (group(circle(17, 20, 10, colour), circle(64, 20, 10, colour), circle(17, 20, 5, lighter(SKY, 0.5)),
                  circle(64, 20, 5, lighter(SKY, 0.5))),
            circle(CX, CY + 4, 29), eyes(CX, CY + 1, 11, 8.5, (1, -1)), smile(CX, CY + 17, 8)),
        # A crest of spikes.
        5: (burst(CX, CY + 4, 36, 27, 11, colour, r=2), circle(CX, CY + 4, 29),
            eyes(CX, CY + 1, 11, 9), stroke(f"M{CX - 7},{CY + 17} L{CX + 7},{CY + 17}", INK, 4)),
    }
    behind, shape, face, mouth = parts[kind]
    return group(behind, body(colour, shape), face, mouth)


def ghost():
    """The black ghost: a sheet with a wavy hem and cross eyes, darker than any creature."""
    # From the right foot back to the left one, in three waves.
    hem = "".join(f" Q{69 - 19 * i - 9.5:g},{80 if i % 2 == 0 else 62} {69 - 19 * (i + 1):g},71" for i in range(3))
    sheet_outline = f"M12,71 L12,36 C12,14 26,5 {CX},5 C55,5 69,14 69,36 L69,71" + hem + " Z"
    return group(
        path(sheet_outline, INK).at(0, 2).faded(0.5),
        path(sheet_outline, "#2B2440", stroke=alpha(PAPER, 0.85), stroke_width=3),
        path(sheet_outline, SLATE).inside(circle(28, 20, 20)).faded(0.6),
        [ellipse(CX + side * 12, 34, 7, 9, PAPER) for side in (-1, 1)],
        [circle(CX + side * 12 + 2, 36, 4, CORAL) for side in (-1, 1)],
        [line(CX + side * 20, 20, CX + side * 6, 25, PAPER, 3.5) for side in (-1, 1)],
        path(f"M{CX - 9},52 Q{CX},46 {CX + 9},52 Q{CX},58 {CX - 9},52 Z", PAPER),
    )


def dot(kind):
    """A shiny ball of one of five colours; a small mark tells the kinds apart without their colours."""
    colour = KINDS[kind - 1]
    marks = {
        1: symbols.heart(CX, CY + 1, 20, PAPER),
        2: symbols.star(CX, CY, 22, PAPER),
        3: ngon(CX, CY + 1, 10, 3, PAPER, r=2),
        4: box(CX, CY, 16, 16, PAPER, 3).rotated(45, CX, CY),
        5: circle(CX, CY, 8, PAPER),
    }
    return group(
        circle(CX, CY + 3, 31, darker(colour, 0.35)).faded(0.5),
        ball(CX, CY, 31, colour),
        marks[kind].faded(0.75),
    )


def dot_monster():
    """The monster among the dots: a dark horned face with teeth."""
    return group(
        polygon([(16, 24), (14, 2), (32, 14)], SUN, r=3),
        polygon([(65, 24), (67, 2), (49, 14)], SUN, r=3),
        circle(CX, CY + 4, 31, INK).faded(0.5),
        ball(CX, CY + 2, 31, "#3A2F57"),
        [line(CX + side * 18, 22, CX + side * 5, 29, CORAL, 4) for side in (-1, 1)],
        [circle(CX + side * 11, 34, 6.5, SUN) for side in (-1, 1)],
        [circle(CX + side * 11, 35, 3, INK) for side in (-1, 1)],
        path(f"M{CX - 15},48 Q{CX},62 {CX + 15},48 Z", INK),
        [polygon([(CX + x, 48.5), (CX + x + 5, 48.5), (CX + x + 2.5, 55)], PAPER) for x in (-12, -2.5, 7)],
    )


def highlight():
    """The light around a chained cell."""
    return group(ring(CX, CY, 37, SUN, 6).glowing(4, SUN).faded(0.8), ring(CX, CY, 36, PAPER, 3))
