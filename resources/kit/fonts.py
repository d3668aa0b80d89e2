"""Bitmap fonts made from TrueType fonts."""

from pathlib import Path, PurePosixPath

from ..pipeline import bitmapfonts
from ..pipeline.plan import generate

__all__ = ["bitmap_font"]


def bitmap_font(path, font_file, pixels, characters):
    """The .fnt file `path` and its picture beside it, of `characters` in white at `pixels` pixels a line."""
    picture = PurePosixPath(path).with_suffix(".png")
    recipe = bitmapfonts.BitmapFont(Path(font_file), pixels, characters)
    generate(str(picture), bitmapfonts.picture, recipe)
    generate(path, bitmapfonts.description, recipe, picture.name)
