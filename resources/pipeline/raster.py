"""Turns SVG into PNG and JPEG."""

import io
import os

from .jobs import run_tool
from .png import encode_png, greyed


def render(svg, font_config, as_jpeg, grey=False):
    """With `grey`, a PNG of grey and alpha (see `greyed`)."""
    from PIL import Image

    png = run_tool("rsvg-convert", stdin=svg.encode(), env={**os.environ, "FONTCONFIG_FILE": str(font_config)})
    image = Image.open(io.BytesIO(png))
    if not as_jpeg:
        return encode_png(greyed(image) if grey else image)
    jpeg = io.BytesIO()
    image.convert("RGB").save(jpeg, "JPEG", quality=92, subsampling=0)
    return jpeg.getvalue()
