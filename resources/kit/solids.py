"""The calls that put 3D models into the package, whatever ending the code asks for."""

from ..pipeline import models
from ..pipeline.plan import generate

__all__ = ["box_model", "lathe_model", "solid_model", "cuboid", "gable", "slope"]


def box_model(path, width, height, depth):
    """A box centred on its origin, with the picture once on each side."""
    generate(path, models.box_obj, path, width, height, depth)


def lathe_model(path, profile, segments=24, picture=None):
    """A solid turned about the y axis from (radius, y) points that run from the bottom centre up to the top one. With
    `picture`, a file beside the model, the model names it: its u runs round the axis and its v up the profile."""
    material = None
    if picture:
        material = path.rsplit("/", 1)[-1].rsplit(".", 1)[0] + ".mtl"
        generate(path.rsplit("/", 1)[0] + "/" + material, models.material_mtl, picture)
    generate(path, models.lathe_obj, path, [tuple(point) for point in profile], segments, material)


def solid_model(path, *solids):
    """A model of flat faces: `solids` are lists of faces, such as `cuboid`, `gable` and `slope` give."""
    generate(path, models.faces_obj, path, [face for solid in solids for face in solid])


def cuboid(x0, y0, z0, x1, y1, z1):
    """The six faces of a box from its low corner to its high one."""
    return [
        [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)],
        [(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)],
        [(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)],
        [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)],
        [(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)],
        [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)],
    ]


def gable(x0, x1, y, z0, z1, height):
    """A pitched roof over the rectangle from (x0, z0) to (x1, z1) at height `y`, its ridge along z."""
    middle, top = (x0 + x1) / 2, y + height
    return [
        [(x0, y, z1), (x1, y, z1), (middle, top, z1)],
        [(x1, y, z0), (x0, y, z0), (middle, top, z0)],
        [(x1, y, z1), (x1, y, z0), (middle, top, z0), (middle, top, z1)],
        [(x0, y, z0), (x0, y, z1), (middle, top, z1), (middle, top, z0)],
        [(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)],
    ]


def slope(x0, x1, y, z_low, z_high, height):
    """A ramp rising from the edge at `z_low` to a wall `height` high at `z_high`, for something travelling from
    larger z to smaller when `z_high` is the smaller."""
    top = y + height
    return [
        [(x0, y, z_low), (x1, y, z_low), (x1, top, z_high), (x0, top, z_high)][:: 1 if z_low > z_high else -1],
        [(x1, y, z_high), (x0, y, z_high), (x0, top, z_high), (x1, top, z_high)][:: 1 if z_low > z_high else -1],
        [(x1, y, z_low), (x1, y, z_high), (x1, top, z_high)][:: 1 if z_low > z_high else -1],
        [(x0, y, z_high), (x0, y, z_low), (x0, top, z_high)][:: 1 if z_low > z_high else -1],
        [(x0, y, z_high), (x1, y, z_high), (x1, y, z_low), (x0, y, z_low)][:: 1 if z_low > z_high else -1],
    ]
