"""Particles, armatures and layouts from Python values. docs/formats.md gives the keys; here y grows upwards."""

from .outputs import json_file

__all__ = ["particles", "keyframes", "node", "animation", "flipbook"]


def particles(path, picture=None, **keys):
    json_file(path, _given(picture=picture) | keys)


def keyframes(path, nodes, *animations, **keys):
    """An armature or a layout. `nodes` is a `node` or a list of them."""
    json_file(path, {"nodes": _flattened(nodes), "animations": animations, **keys})


def node(name=None, picture=None, *children, **keys):
    """A node followed by its descendants."""
    descendants = [{"parent": name, **child} for child in _flattened(children)]
    return [_given(name=name, picture=picture) | keys, *descendants]


def animation(name, frames, tracks=None, loop=False):
    """`tracks` is {node: {property: {frame: value or (value, easing)}}}."""
    tracks = {
        target: {property_name: _keys(values) for property_name, values in properties.items()}
        for target, properties in (tracks or {}).items()
    }
    return _given(name=name, frames=frames, loop=loop, tracks=tracks)


def flipbook(pictures, every, start=0):
    """The keys of a `picture` track that shows each picture for `every` frames."""
    return {start + every * i: picture for i, picture in enumerate(pictures)}


def _keys(values):
    def is_eased(value):
        return isinstance(value, tuple) and isinstance(value[-1], str)

    return [[frame, *value] if is_eased(value) else [frame, value] for frame, value in sorted(values.items())]


def _given(**keys):
    return {key: value for key, value in keys.items() if value is not None}


def _flattened(nodes):
    return [nodes] if isinstance(nodes, dict) else [each for item in nodes for each in _flattened(item)]
