"""The calls that put 3D models into the package, whatever ending the code asks for."""

from ..pipeline import models
from ..pipeline.plan import generate

__all__ = ["box_model", "lathe_model"]


def box_model(path, width, height, depth):
    """A box centred on its origin, with the picture once on each side."""
    generate(path, models.box_obj, path, width, height, depth)


def lathe_model(path, profile, segments=24):
    """A solid turned about the y axis from (radius, y) points that run from the bottom centre up to the top one."""
    generate(path, models.lathe_obj, path, [tuple(point) for point in profile], segments)
