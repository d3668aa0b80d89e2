"""The calls that put pictures, sprite sheets and plain files into the package."""

import json

from ..pipeline import bases, copies, formats, raster, sheets
from ..pipeline.jobs import RESOURCES, Job, ResourceError
from ..pipeline.plan import Plan, caller, generate, source
from .shapes import group

__all__ = ["picture", "rendered", "sheet", "copy_file", "json_file"]

_FONT_CONFIG = RESOURCES / "pipeline" / "fonts.conf"
_CHECKS = {".plist": formats.check_particles, ".ExportJson": formats.check_keyframes, ".csb": formats.check_keyframes}


def picture(path, width, height, *shapes, plain_base=False, grey=False):
    """A PNG, or a JPEG if `path` ends so, of `shapes` drawn back to front.

    With `plain_base` a PNG leaves out the rows at its bottom that are all opaque white, for a sprite that draws them
    as a block of its tint (`Sprite::standOnPlain`), so that a large picture whose lower part is plain decodes fast.
    With `grey` a PNG of shapes that are all white, black or grey between is stored as grey and alpha, which a large
    picture that a sprite tints keeps in GL in half the memory; a colour in it is an error.
    """
    document = _document(width, height, shapes)
    for wanted, what in ((plain_base, "leave out its plain base"), (grey, "be grey")):
        if wanted and not path.endswith(".png"):
            raise ResourceError(f"{path}: only a PNG can {what}")
    if plain_base:
        generate(path, bases.render_without_base, document, _FONT_CONFIG, grey)
    else:
        generate(path, raster.render, document, _FONT_CONFIG, path.endswith((".jpg", ".jpeg")), grey)


def rendered(width, height, shapes, as_jpeg=False):
    """The bytes of a picture, for a generated function that composes one too slow to compose on every build."""
    return raster.render(_document(width, height, shapes), _FONT_CONFIG, as_jpeg)


def sheet(path, texture=None, loose=False):
    """Returns a function like `picture` that adds a frame to the sheet `path`. Any folder may add to any sheet.

    A sheet that one folder makes `loose` keeps each frame a picture of its own, which is decoded only when it is
    shown: for frames of which each screen shows one or two.
    """
    target = Plan.current.sheet(path)
    if texture:
        target.texture = target.texture.with_name(texture)
    target.loose = target.loose or loose

    def frame(name, width, height, *shapes):
        job = Job(raster.render, _document(width, height, shapes), _FONT_CONFIG, False, origin=caller())
        target.add(name, sheets.Frame(round(width), round(height), job))

    return frame


def copy_file(path, name):
    """Copies the file `name`, which lies beside the script unless its path is absolute."""
    file = source(name)
    generate(path, copies.copy_checked, file)
    if path.endswith(tuple(_CHECKS)):
        try:
            _check_format(path, json.loads(file.read_bytes()))
        except (ValueError, ResourceError) as error:
            raise ResourceError(f"{file}: {error}") from None


def json_file(path, value):
    _check_format(path, value)
    generate(path, copies.write_json, value)


def _check_format(path, value):
    for ending, check in _CHECKS.items():
        if path.endswith(ending):
            pictures = check(value)
            Plan.current.expect(pictures + ([value["sheet"]] if "sheet" in value else []))


def _document(width, height, shapes):
    if min(round(width), round(height)) < 1:
        raise ResourceError(f"a picture cannot be {width} by {height} pixels")
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{round(width)}" height="{round(height)}">{group(shapes)}</svg>'
    )
