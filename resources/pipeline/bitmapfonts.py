"""Bitmap fonts: the glyphs of a TrueType font at one size in one white picture, and the text that finds them in it.

The text is the format of docs/formats.md: a heading, the picture's name, the line height, then a line for each
glyph and each kerning pair that is not 0.
"""

import dataclasses
from pathlib import Path

from .jobs import ResourceError
from .png import encode_png

PADDING = 2  # clear pixels around each glyph, so that a scaled glyph never takes in its neighbour
LARGEST_PICTURE = 4096  # pixels wide; a font of a few characters needs far less


@dataclasses.dataclass(frozen=True)
class BitmapFont:
    font: Path
    pixels: int
    characters: str


@dataclasses.dataclass(frozen=True)
class _Glyph:
    character: str
    area: tuple  # x, y, width, height in the picture
    offset: tuple  # from the pen at the top of the line to the area's top left corner
    advance: float


def picture(recipe):
    """The PNG: every glyph in white, with its coverage as alpha, in one row."""
    from PIL import Image, ImageDraw

    face, glyphs, width, height = _lay_out(recipe)
    coverage = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(coverage)
    for glyph in glyphs:
        x, y = glyph.area[0] - glyph.offset[0], glyph.area[1] - glyph.offset[1]
        draw.text((x, y), glyph.character, font=face, fill=255)
    white = Image.new("RGBA", (width, height), (255, 255, 255, 0))
    white.putalpha(coverage)
    return encode_png(white)


def description(recipe, picture_name):
    """The .fnt text for the picture of the same recipe, which lies beside it under `picture_name`."""
    face, glyphs, _, _ = _lay_out(recipe)
    ascent, descent = face.getmetrics()
    lines = [
        "bitmap font",
        f"# {recipe.font.stem} at {recipe.pixels} pixels",
        f"picture {picture_name}",
        f"line {ascent + descent}",
    ]
    for glyph in glyphs:
        numbers = (*glyph.area, *glyph.offset, _number(glyph.advance))
        lines.append(f"glyph {ord(glyph.character)} " + " ".join(str(number) for number in numbers))
    for left in recipe.characters:
        for right in recipe.characters:
            if kerning := face.getlength(left + right) - face.getlength(left) - face.getlength(right):
                lines.append(f"kerning {ord(left)} {ord(right)} {_number(kerning)}")
    return "\n".join(lines) + "\n"


def _lay_out(recipe):
    from PIL import ImageFont

    if not recipe.characters or len(set(recipe.characters)) != len(recipe.characters):
        raise ResourceError(f"a bitmap font of {recipe.font.name} needs characters, each once: {recipe.characters!r}")
    face = ImageFont.truetype(str(recipe.font), recipe.pixels)
    glyphs, pen = [], 0
    for character in recipe.characters:
        left, top, right, bottom = face.getbbox(character)
        width, height = max(right - left, 0), max(bottom - top, 0)
        area = (pen + PADDING, PADDING, width, height)
        glyphs.append(_Glyph(character, area, (left, top), face.getlength(character)))
        pen += width + 2 * PADDING
    if pen > LARGEST_PICTURE:
        raise ResourceError(f"a bitmap font of {recipe.font.name} at {recipe.pixels} pixels is {pen} pixels wide")
    height = max(glyph.area[3] for glyph in glyphs) + 2 * PADDING
    return face, glyphs, max(pen, 1), height


def _number(value):
    return int(value) if float(value).is_integer() else round(value, 3)
