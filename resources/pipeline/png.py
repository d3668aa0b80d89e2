"""Writes PNG files that load quickly."""

import struct
import zlib

from .deflate import quick_to_inflate
from .jobs import ResourceError

SIGNATURE = b"\x89PNG\r\n\x1a\n"
COLOUR_TYPES = {"LA": 4, "RGB": 2, "RGBA": 6}
UNFILTERED = b"\0"


def encode_png(image):
    """An RGB, RGBA or grey and alpha (LA) image of Pillow's, with its rows unfiltered and compressed to unpack fast.

    Neither Pillow nor librsvg can be told to leave them so. Flat art comes out no larger, and decodes two to three
    times as fast.
    """
    pixels, row = image.tobytes(), image.width * len(image.mode)
    rows = b"".join(UNFILTERED + pixels[start : start + row] for start in range(0, len(pixels), row))
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, COLOUR_TYPES[image.mode], 0, 0, 0)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", quick_to_inflate(rows)) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def greyed(image):
    """An RGBA image whose every pixel that shows is neutral, as grey and alpha: the game keeps such a picture in half
    the memory. A pixel with any colour in it is an error, since the picture would change."""
    from PIL import ImageChops

    image = image.convert("RGBA")
    red, green, blue, opacity = image.split()
    tinted = ImageChops.lighter(ImageChops.difference(red, green), ImageChops.difference(green, blue))
    shown = opacity.point(lambda value: 255 if value else 0)
    if box := ImageChops.multiply(tinted, shown).getbbox():
        raise ResourceError(f"a grey picture has a colour in the rows from {box[1]} to {box[3]}")
    return image.convert("LA")
