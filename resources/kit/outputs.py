"""The calls that put pictures, sprite sheets and plain files into the package."""

from ..pipeline import copies, raster, sheets
from ..pipeline.jobs import RESOURCES, Job, ResourceError
from ..pipeline.plan import Plan, caller, generate, source
from .shapes import group

__all__ = ["picture", "sheet", "copy_file", "json_file"]

_FONT_CONFIG = RESOURCES / "pipeline" / "fonts.conf"


def picture(path, width, height, *shapes):
    """A PNG, or a JPEG if `path` ends so, of `shapes` drawn back to front."""
    generate(path, raster.render, _document(width, height, shapes), _FONT_CONFIG, path.endswith((".jpg", ".jpeg")))


def sheet(path, texture=None):
    """Returns a function like `picture` that adds a frame to the sheet `path`. Any folder may add to any sheet."""
    target = Plan.current.sheet(path)
    if texture:
        target.texture = target.texture.with_name(texture)

    def frame(name, width, height, *shapes):
        job = Job(raster.render, _document(width, height, shapes), _FONT_CONFIG, False, origin=caller())
        target.add(name, sheets.Frame(round(width), round(height), job))

    return frame


def copy_file(path, name):
    """Copies the file `name`, which lies beside the script unless its path is absolute."""
    generate(path, copies.copy_checked, source(name))


def json_file(path, value):
    generate(path, copies.write_json, value)


def _document(width, height, shapes):
    if min(round(width), round(height)) < 1:
        raise ResourceError(f"a picture cannot be {width} by {height} pixels")
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{round(width)}" height="{round(height)}">{group(shapes)}</svg>'
    )
