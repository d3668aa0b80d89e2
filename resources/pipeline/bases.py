"""Pictures whose plain base is left out of the file, for a sprite that draws it as a block of its tint."""

import io

from .png import encode_png, greyed
from .raster import render

WHITE = b"\xff" * 4
# A picture that is drawn small is averaged over squares of up to eight pixels, counted from its top left, and
# filtered with its neighbours: what is kept is a whole number of such squares, the last of them plain too, so that
# neither comes to a row that is missing.
STEP = 8


def render_without_base(svg, font_config, grey=False):
    """The PNG of `svg` without the rows at its bottom that are all opaque white; with `grey`, of grey and alpha."""
    from PIL import Image

    image = Image.open(io.BytesIO(render(svg, font_config, False))).convert("RGBA")
    pixels, row = image.tobytes(), image.width * 4
    plain = WHITE * image.width
    first_plain = image.height
    while first_plain > 0 and pixels[(first_plain - 1) * row : first_plain * row] == plain:
        first_plain -= 1
    kept = -(-first_plain // STEP) * STEP + STEP
    kept_part = image.crop((0, 0, image.width, kept)) if kept < image.height else image
    return encode_png(greyed(kept_part) if grey else kept_part)
