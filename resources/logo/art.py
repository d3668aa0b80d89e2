"""The Nivaro logo: six tiles that rise and fall like a tune, and the emblem, an N that is also a note."""

from resources.kit import *

WIDTH, HEIGHT = 600, 356

_TILE_WIDTH, _TILE_HEIGHT, _PITCH = 84, 150, 90
# Letter, how far its tile is raised, and its strokes about the middle of the tile.
_LETTERS = (
    ("M-19,28V-28L19,28V-28", 0),
    ("M0,-28V28M-14,-28H14M-14,28H14", 24),
    ("M-21,-28 0,28 21,-28", -6),
    ("M-22,28 0,-28 22,28M-14,13H14", 18),
    ("M-17,28V-28H1A17,17 0 0 1 1,6H-17M3,7 19,28", 40),
    ("M-21,-8A21,21 0 0 1 21,-8V8A21,21 0 0 1 -21,8Z", 10),
)


def _tile(colour, letter):
    left, top = -_TILE_WIDTH / 2, -_TILE_HEIGHT / 2
    pen = stroke(letter, PAPER, 15)
    return group(
        slab(left, top, _TILE_WIDTH, _TILE_HEIGHT, colour, 17, 14),
        stroke(f"M{left + 9},{top + 30}v-11a10,10 0 0 1 10,-10h12", lighter(colour, 0.55), 5),
        stroke(letter, darker(colour, 0.3), 15).at(2, 1),
        pen.at(0, -4),
    )


def _places():
    return [((i - 2.5) * _PITCH, -rise) for i, (_, rise) in enumerate(_LETTERS)]


def _backing(margin, colour):
    size = _TILE_WIDTH + 2 * margin, _TILE_HEIGHT + 2 * margin
    return [box(x, y, *size, colour, 17 + margin) for x, y in _places()]


def _tiles():
    return [_tile(colour, letter).at(*place) for colour, (letter, _), place in zip(BRIGHTS, _LETTERS, _places())]


def _trimmings():
    return (
        symbols.note(0, 0, 62, SKY).rotated(-14).at(-228, -128),
        symbols.notes(0, 0, 60, SUN).rotated(10).at(-44, -128),
        symbols.note(0, 0, 50, CORAL).rotated(16).at(236, -132),
    )


def wordmark():
    """Centred on the origin, 560 wide. For dark backgrounds."""
    return group(_backing(11, INK), _tiles(), _trimmings())


def logo(chinese):
    """Fills WIDTH by HEIGHT. Its white and its dark border let it stand on any background, or across two."""
    width = 338

    def plate(margin, colour):
        return box(0, 80, width + 2 * margin, 130 + 2 * margin, colour, 29 + margin)

    if chinese:
        flakes = symbols.snowflake(-112, 119, 36, SKY).paired()
        motto = flakes, text(0, 121, "雪 键", 50, PAPER, stroke=PAPER, stroke_width=1.2, bold=False)
    else:
        motto = symbols.sparkle(-141, 118, 24, SUN).paired(), text(0, 118, "TAP THE TUNE", 32, PAPER)
    notes = group(_trimmings()).outlined(5, INK).outlined(5, PAPER)
    return group(
        notes, _backing(18, PAPER), plate(14, PAPER), _backing(11, INK), plate(7, INK), _tiles(), motto
    ).at(WIDTH / 2, 182)


def emblem(size):
    """The square icon, from the origin."""
    plate = rect(0, 0, 100, 100, INK, 22)
    lanes = [
        rect(2 + 24 * lane, top, 24, 46, colour).faded(0.95)
        for lane, (top, colour) in enumerate(((54, CORAL), (-4, SUN), (70, MINT), (20, SKY)))
    ]
    stems = stroke("M38,70V27L68,73V25", PAPER, 10)
    head = ellipse(29, 72, 14, 11, PAPER).rotated(-20, 29, 72)
    flag = path("M68,21C75,21 74,27 81,31C87,35 87,43 84,49C82,41 76,39 68,38Z", PAPER, r=1)
    letter = group(stems, head, flag).at(-1, 0)
    return group(plate, group(lanes).inside(plate), letter.outlined(4.5, INK)).scaled(size / 100)
