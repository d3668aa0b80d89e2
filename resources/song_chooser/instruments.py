"""The instruments, each about 160 across and centred on the origin."""

from resources.kit import *

WOOD = "#F2A24B"
DARK_WOOD = "#7A3410"
IVORY = "#FFF3D6"


def piano():
    keys = [rect(-59 + 14.9 * i, 4, 13.4, 30, PAPER, 2) for i in range(8)]
    sharps = [rect(-49.5 + 14.9 * i, 3, 9.5, 18, INK, 2) for i in (0, 1, 3, 4, 5)]
    return (
        line(44, -18, 34, -56, SUN, 4),
        path("M-62,-22 30,-72Q46,-78 56,-66L-40,-20Z", lighter(VIOLET, 0.12), r=3),
        path("M-58,40H-46L-49,72H-55Z", darker(VIOLET, 0.45), r=2).paired(),
        stroke("M-5,42V62M5,42V62", darker(VIOLET, 0.45), 4),
        box(0, 65, 26, 7, SUN, 3),
        rect(-64, -24, 128, 30, VIOLET, 8),
        rect(-70, -4, 140, 48, darker(VIOLET, 0.35), 8),
        line(-52, -14, -22, -14, lighter(VIOLET, 0.5), 4),
        rect(-60, 3, 120, 32, INK, 3),
        keys,
        sharps,
    )


def guitar():
    body = "M0,-16C20,-16 30,-8 29,6C28,16 24,20 26,27C29,35 40,40 40,58C40,80 20,88 0,88"
    outline = path(body + "H-1V-16Z", PAPER).paired()
    return group(
        outline.tinted(darker(ORANGE, 0.3)).at(6, -1),
        group(outline.tinted(ORANGE), outline.tinted(lighter(WOOD, 0.25)).scaled(0.84).at(0, 6)),
        [line(-16, y, 16, y, SLATE, 4.5) for y in (-90, -81, -72)],
        rect(-7, -72, 14, 82, DARK_WOOD),
        [line(-6, y, 6, y, WOOD, 1.2) for y in range(-58, 4, 10)],
        rect(-10.5, -97, 21, 32, darker(ORANGE, 0.2), 5),
        circle(0, 20, 16, darker(ORANGE, 0.2)),
        circle(0, 20, 12.5, INK),
        box(0, 58, 32, 9, DARK_WOOD, 3),
        [line(x, -68, x, 57, IVORY, 1.3) for x in (-4, 0, 4)],
    ).scaled(0.98).rotated(42).at(5, -5)  # fmt: skip


def zither():
    lacquer = darker(CORAL, 0.25)
    rows = [(-22 + 8.6 * i, 30 - 13 * i) for i in range(6)]
    board = group(
        rect(-72, 30, 14, 20, DARK_WOOD, 4).paired(),
        rect(-82, -24, 164, 64, darker(CORAL, 0.5), 12),
        rect(-82, -32, 164, 62, lacquer, 12),
        rect(-60, -32, 120, 62, WOOD),
        rect(-60, 20, 120, 10, darker(WOOD, 0.12)),
        [line(-60, y, 60, y, IVORY, 1.6) for y, _ in rows],
        [path(f"M{x},{y - 4}l5,9h-10Z", DARK_WOOD, r=1) for y, x in rows],
        rect(-63, -32, 6, 62, SUN, 2).paired(),
        group(around(5, circle(0, -4, 2.6, SUN))).at(-72, -1).paired(),
    )
    return board.rotated(-18).scaled(0.97).at(0, 8), symbols.note(-46, -54, 34, CORAL).rotated(-8)


def harp():
    gold, shade = darker(SUN, 0.06), darker(SUN, 0.25)
    tops = ((-28, -58, 56), (-15, -54, 41), (-2, -46, 24), (11, -38, 7), (24, -34, -10), (36, -36, -26))
    return (
        [line(x, top, x, bottom, darker(SKY, 0.2), 2.4) for x, top, bottom in tops],
        path("M-36,62 52,-44 60,-36 -8,68Z", darker(ORANGE, 0.1), r=3),
        stroke("M-44,-62C-6,-72 0,-32 28,-35S56,-52 57,-40", gold, 13),
        line(-45, -60, -42, 62, gold, 13),
        line(-48, -44, -46, 30, lighter(SUN, 0.6), 3.5),
        [circle(x, y, 2.2, DARK_WOOD) for x, y in ((-28, -63), (-15, -58), (-2, -49), (11, -39), (24, -35))],
        ball(-45, -67, 12, gold),
        rect(-58, 60, 66, 16, shade, 7),
    )


def drum():
    shell = path("M-60,-4V46A60,22 0 0 0 60,46V-4Z", CORAL)
    stick = group(line(-62, -66, -20, -28, WOOD, 7), circle(-17, -25, 8.5, darker(WOOD, 0.2)))
    return (
        group(shell, rect(32, -10, 40, 90, darker(CORAL, 0.14))).inside(shell),
        stroke("M-56,8 -40,58 -22,20 0,64 22,20 40,58 56,8", IVORY, 4),
        stroke("M-60,47A60,22 0 0 0 60,47", darker(SUN, 0.08), 9),
        ellipse(0, -4, 65, 27, darker(SUN, 0.08)),
        ellipse(0, -5, 56, 20, IVORY),
        stick.paired(),
    )


def click():
    return (
        rect(-68, -70, 44, 66, lighter(SKY, 0.55), 9),
        rect(-68, 4, 44, 66, SKY, 9),
        rect(-17, -70, 76, 102, INK, 12),
        ring(21, -26, 15, SUN, 5),
        ring(21, -26, 27, alpha(SUN, 0.55), 4),
        symbols.hand(30, 20, 104),
    )


BY_PICTURE = {"gangqin": piano, "jita": guitar, "guzheng": zither, "shuqin": harp, "gu": drum, "jingdian": click}
