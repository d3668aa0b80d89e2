"""The build's jobs. Composing a scene is slow, so it happens in here and only when a source has changed."""

import io

from resources.kit import rendered
from resources.pipeline.jobs import ResourceError

from .parts import H, W
from .scenes import SCENES
from .skins import edge, skin

THUMBNAIL = (150, 222)


def background(name):
    if name not in SCENES:
        raise ResourceError(f"resources/themes/scenes/ has no scene for the theme {name}")
    return rendered(W, H, SCENES[name](), as_jpeg=True)


def thumbnail(background_file):
    from PIL import Image

    png = io.BytesIO()
    Image.open(background_file).resize(THUMBNAIL, Image.LANCZOS).save(png, "PNG")
    return png.getvalue()


def tile_edge(width, height):
    return rendered(width, height, edge(width, height))


def tile_skin(name, width, height):
    return rendered(width, height, skin(name, width, height))
