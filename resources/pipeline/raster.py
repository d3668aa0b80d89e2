"""Turns SVG into PNG and JPEG."""

import io
import os

from .jobs import run_tool


def render(svg, font_config, as_jpeg):
    png = run_tool("rsvg-convert", stdin=svg.encode(), env={**os.environ, "FONTCONFIG_FILE": str(font_config)})
    if not as_jpeg:
        return png
    from PIL import Image

    jpeg = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("RGB").save(jpeg, "JPEG", quality=92, subsampling=0)
    return jpeg.getvalue()
