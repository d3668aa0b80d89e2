"""3D models written as OBJ text: boxes, and solids turned about the y axis from a profile."""

import math

from .jobs import ResourceError

SHARP_TURN = 40  # degrees between two steps of a profile beyond which shading shows an edge there

# For each side of a box: its normal, then the directions of the picture's u and v across it.
_SIDES = (
    ((0, 0, 1), (1, 0, 0), (0, 1, 0)),
    ((0, 0, -1), (-1, 0, 0), (0, 1, 0)),
    ((1, 0, 0), (0, 0, -1), (0, 1, 0)),
    ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
    ((0, 1, 0), (1, 0, 0), (0, 0, -1)),
    ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
)


class _Obj:
    def __init__(self, name):
        self.lines = [f"# {name}"]
        self.counts = {"v": 0, "vt": 0, "vn": 0}

    def add(self, kind, *numbers):
        if not all(math.isfinite(number) for number in numbers):
            raise ResourceError(f"a model has a {kind} that is not a number: {numbers}")
        self.lines.append(kind + "".join(f" {_number(value)}" for value in numbers))
        self.counts[kind] += 1
        return self.counts[kind]

    def face(self, *corners):
        self.lines.append("f " + " ".join("/".join(str(index) for index in corner) for corner in corners))

    def text(self):
        return "\n".join(self.lines) + "\n"


def _number(value):
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def box_obj(name, width, height, depth):
    """A box of that size centred on the origin; the picture covers each side once."""
    if min(width, height, depth) <= 0:
        raise ResourceError(f"{name}: a box cannot be {width} by {height} by {depth}")
    obj = _Obj(name)
    half = (width / 2, height / 2, depth / 2)
    for normal, u, v in _SIDES:
        n = obj.add("vn", *normal)
        corners = []
        for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            point = [half[axis] * (normal[axis] + a * u[axis] + b * v[axis]) for axis in range(3)]
            corners.append((obj.add("v", *point), obj.add("vt", (a + 1) / 2, (b + 1) / 2), n))
        obj.face(*corners)
    return obj.text()


def material_mtl(picture):
    """A material file whose one material shows the picture, named from the model's folder."""
    return f"newmtl surface\nmap_Kd {picture}\n"


def lathe_obj(name, profile, segments, material=None):
    """A solid turned about the y axis: `profile` is (radius, y) points from the bottom centre up to the top centre."""
    if len(profile) < 3 or profile[0][0] != 0 or profile[-1][0] != 0 or segments < 3:
        raise ResourceError(f"{name}: a profile runs from the axis out and back, turned in three or more steps")
    if any(radius < 0 for radius, _ in profile) or any(b[1] < a[1] for a, b in zip(profile, profile[1:])):
        raise ResourceError(f"{name}: a profile keeps off the far side of the axis and never turns downwards")
    steps = list(zip(profile, profile[1:]))
    if any(a == b for a, b in steps):
        raise ResourceError(f"{name}: a profile repeats a point")
    lengths = [math.dist(a, b) for a, b in steps]
    along = [sum(lengths[:index]) / sum(lengths) for index in range(len(profile))]
    # The outward normal of each step, in the plane of the profile.
    normals = [((b[1] - a[1]) / length, (a[0] - b[0]) / length) for (a, b), length in zip(steps, lengths)]
    obj = _Obj(name)
    if material:
        obj.lines += [f"mtllib {material}", "usemtl surface"]
    for index, ((a, b), normal) in enumerate(zip(steps, normals)):
        ends = []
        for point, neighbour in ((0, index - 1), (1, index + 1)):
            shared = normal
            if 0 <= neighbour < len(steps) and _turn(normal, normals[neighbour]) < SHARP_TURN:
                shared = _unit(normal[0] + normals[neighbour][0], normal[1] + normals[neighbour][1])
            ends.append((profile[index + point], along[index + point], shared))
        _band(obj, ends, segments)
    return obj.text()


def _band(obj, ends, segments):
    """One step of a profile turned all round, as quads; those at the axis close up as triangles."""
    rows = []
    for (radius, y), v, (out, up) in ends:
        row = []
        for step in range(segments + 1):
            angle = 2 * math.pi * step / segments
            cos, sin = math.cos(angle), math.sin(angle)
            row.append(
                (
                    obj.add("v", radius * cos, y, -radius * sin),
                    obj.add("vt", step / segments, v),
                    obj.add("vn", out * cos, up, -out * sin),
                )
            )
        rows.append((radius, row))
    (low_radius, low), (high_radius, high) = rows
    for step in range(segments):
        if low_radius == 0:
            obj.face(low[step], high[step + 1], high[step])
        elif high_radius == 0:
            obj.face(low[step], low[step + 1], high[step])
        else:
            obj.face(low[step], low[step + 1], high[step + 1], high[step])


def _turn(a, b):
    return math.degrees(math.acos(max(-1.0, min(1.0, a[0] * b[0] + a[1] * b[1]))))


def _unit(x, y):
    length = math.hypot(x, y)
    return (x / length, y / length)


def faces_obj(name, faces):
    """A solid of flat faces, each a list of (x, y, z) corners turning counter-clockwise as seen from outside; the
    picture covers each face once, laid along the two axes that the face lies most across."""
    obj = _Obj(name)
    for corners in faces:
        if len(corners) < 3:
            raise ResourceError(f"{name}: a face has fewer than three corners")
        a, b, c = corners[0], corners[1], corners[2]
        normal = _cross([b[i] - a[i] for i in range(3)], [c[i] - a[i] for i in range(3)])
        length = math.sqrt(sum(value * value for value in normal))
        if length == 0:
            raise ResourceError(f"{name}: a face starts with corners in a line")
        normal = [value / length for value in normal]
        n = obj.add("vn", *normal)
        across = sorted(range(3), key=lambda axis: abs(normal[axis]))[:2]
        low = [min(corner[axis] for corner in corners) for axis in across]
        size = [max(corner[axis] for corner in corners) - low[index] or 1 for index, axis in enumerate(across)]
        placed = []
        for corner in corners:
            uv = [(corner[axis] - low[index]) / size[index] for index, axis in enumerate(across)]
            placed.append((obj.add("v", *corner), obj.add("vt", *uv), n))
        obj.face(*placed)
    return obj.text()


def _cross(u, v):
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
