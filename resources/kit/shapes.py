"""SVG as values. Coordinates are pixels from the top left; angles are degrees, clockwise from straight up."""

import hashlib
import html
import math
import re
import string
from xml.etree import ElementTree

from ..pipeline.jobs import ResourceError
from ..pipeline.plan import source
from . import palette
from .palette import INK, PAPER, alpha, darker, lighter

__all__ = [
    "Shape", "group", "rect", "box", "circle", "ring", "ellipse", "polygon", "ngon", "burst", "path", "stroke", "line",
    "arc", "wedge", "text", "svg_file", "linear", "radial", "halo", "slab", "ball", "around", "polar",
    "ROUNDED", "SANS", "GEOMETRIC",
]  # fmt: skip

ROUNDED, SANS, GEOMETRIC = "Quicksand", "Liberation Sans", "TeX Gyre Adventor"

_EVERYWHERE = 'x="-4096" y="-4096" width="12288" height="12288"'


class Shape(str):
    """A piece of SVG. Each method returns a changed copy, so calls chain in the order in which they apply."""

    def at(self, x, y):
        return self._within(f'transform="translate({x:g} {y:g})"')

    def scaled(self, factor, y_factor=None):
        return self._within(f'transform="scale({factor:g} {factor if y_factor is None else y_factor:g})"')

    def rotated(self, degrees, x=0, y=0):
        return self._within(f'transform="rotate({degrees:g} {x:g} {y:g})"')

    def mirrored(self, x=0):
        """Flipped left to right about the vertical at `x`."""
        return self._within(f'transform="matrix(-1 0 0 1 {2 * x:g} 0)"')

    def paired(self, x=0):
        """Together with its mirror image."""
        return group(self, self.mirrored(x))

    def faded(self, opacity):
        return self._within(f'opacity="{opacity:g}"')

    def inside(self, *shapes):
        """Only what `shapes` cover."""
        return self._masked(group(shapes).tinted(PAPER))

    def without(self, *shapes):
        """With `shapes` cut out."""
        return self._masked(f'<rect {_EVERYWHERE} fill="#FFF"/>{group(shapes).tinted("#000")}')

    def tinted(self, colour):
        """The silhouette in one colour."""
        return self._filtered(f'<feFlood flood-color="{colour}"/><feComposite in2="SourceAlpha" operator="in"/>')

    def blurred(self, radius):
        return self._filtered(f'<feGaussianBlur stdDeviation="{radius:g}"/>')

    def shadowed(self, depth=4, blur=0, colour=alpha(INK, 0.25)):
        shadow = self.tinted(colour).at(depth / 2, depth)
        return group(shadow.blurred(blur) if blur else shadow, self)

    def glowing(self, radius, colour=None):
        return group((self.tinted(colour) if colour else self).blurred(radius), self)

    def outlined(self, width, colour=PAPER):
        """With a rounded border around the whole silhouette, like a sticker."""
        spread = self._filtered(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.6:g}"/><feComponentTransfer>'
            '<feFuncA type="linear" slope="16" intercept="-0.3"/></feComponentTransfer>'
        )
        return group(spread.tinted(colour), self)

    def _within(self, attributes):
        return Shape(f"<g {attributes}>{self}</g>")

    def _masked(self, content):
        name = _name(content)
        mask = f'<mask id="{name}" maskUnits="userSpaceOnUse" {_EVERYWHERE}>{content}</mask>'
        return group(mask, self._within(f'mask="url(#{name})"'))

    def _filtered(self, steps):
        name = _name(steps)
        settings = f'filterUnits="userSpaceOnUse" {_EVERYWHERE} color-interpolation-filters="sRGB"'
        return group(f'<filter id="{name}" {settings}>{steps}</filter>', self._within(f'filter="url(#{name})"'))


class Gradient(str):
    """A fill that brings its definition with it."""

    def __new__(cls, tag, attributes, stops):
        spaced = [stop if isinstance(stop, tuple) else (i / (len(stops) - 1), stop) for i, stop in enumerate(stops)]
        body = "".join(f'<stop offset="{offset:g}" stop-color="{colour}"/>' for offset, colour in spaced)
        name = _name(attributes + body)
        fill = super().__new__(cls, f"url(#{name})")
        fill.definition = f'<{tag} id="{name}" {attributes}>{body}</{tag}>'
        return fill


def linear(*stops, angle=180):
    """Runs towards `angle` across the shape that it fills. A stop is a colour or (offset, colour)."""
    (x1, y1), (x2, y2) = polar(0.5, 0.5, -0.5, angle), polar(0.5, 0.5, 0.5, angle)
    return Gradient("linearGradient", f'x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}"', stops)


def radial(*stops, x=0.5, y=0.5, radius=0.5):
    return Gradient("radialGradient", f'cx="{x:g}" cy="{y:g}" r="{radius:g}"', stops)


def group(*shapes):
    """Joins shapes, raw SVG, and lists or generators of them. None and False are skipped."""
    return Shape(_joined(shapes))


def _joined(shapes):
    # One item at a time, so that a generator within a generator sees the outer loop's present values.
    return "".join(shape if isinstance(shape, str) else _joined(shape) for shape in shapes if shape)


def polar(x, y, radius, degrees):
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 3), round(y - radius * math.cos(angle), 3)


def around(count, shape, x=0, y=0):
    """`count` copies turned evenly about a point."""
    return group(group(shape).rotated(360 * i / count, x, y) for i in range(count))


def rect(x, y, width, height, fill=PAPER, r=0, **style):
    return _element("rect", fill, style, x=x, y=y, width=width, height=height, rx=min(r, width / 2, height / 2))


def box(x, y, width, height, fill=PAPER, r=0, **style):
    """A rectangle given by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, fill, r, **style)


def circle(x, y, radius, fill=PAPER, **style):
    return _element("circle", fill, style, cx=x, cy=y, r=radius)


def ring(x, y, radius, colour=PAPER, width=4, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def ellipse(x, y, x_radius, y_radius, fill=PAPER, **style):
    return _element("ellipse", fill, style, cx=x, cy=y, rx=x_radius, ry=y_radius)


def path(outline, fill=PAPER, r=0, **style):
    """A filled SVG path; `r` rounds its corners by growing it that much."""
    rounding = {"stroke": fill, "stroke_width": 2 * r} if r else {}
    return _element("path", fill, rounding | style, d=outline)


def polygon(points, fill=PAPER, r=0, **style):
    return path("M" + " ".join(f"{x:g},{y:g}" for x, y in points) + "Z", fill, r, **style)


def ngon(x, y, radius, sides, fill=PAPER, r=0, **style):
    return polygon([polar(x, y, radius, 360 * i / sides) for i in range(sides)], fill, r, **style)


def burst(x, y, outer, inner, points, fill=PAPER, r=0, **style):
    """A star with any number of points."""
    return polygon([polar(x, y, (outer, inner)[i % 2], 180 * i / points) for i in range(2 * points)], fill, r, **style)


def stroke(outline, colour=PAPER, width=4, **style):
    """An SVG path drawn with a round pen."""
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def line(x1, y1, x2, y2, colour=PAPER, width=4, **style):
    return stroke(f"M{x1:g},{y1:g} {x2:g},{y2:g}", colour, width, **style)


def arc(x, y, radius, start, end, colour=PAPER, width=4, **style):
    return stroke(_arc_outline(x, y, radius, start, end), colour, width, **style)


def wedge(x, y, radius, start, end, fill=PAPER, **style):
    return path(f"{_arc_outline(x, y, radius, start, end)}L{x:g},{y:g}Z", fill, **style)


def text(x, y, words, size, fill=PAPER, font=ROUNDED, anchor="middle", bold=True, **style):
    """One line whose capitals are centred on `y`. A `stroke` is drawn behind the letters."""
    face = {"font_family": font, "font_size": size, "font_weight": "bold" if bold else "normal", "text_anchor": anchor}
    return _element("text", fill, face | style, html.escape(str(words)), x=x, y=y + 0.35 * size, paint_order="stroke")


def halo(x, y, radius, colour=PAPER):
    """A soft light that fades to nothing at `radius`."""
    return circle(
        x, y, radius, radial(colour, (0.45, alpha(colour, 0.4)), (0.75, alpha(colour, 0.1)), alpha(colour, 0))
    )


def slab(x, y, width, height, colour, r=16, depth=6):
    """A rounded plate with a darker lower edge: the game's buttons and cards."""
    return group(rect(x, y, width, height, darker(colour, 0.25), r), rect(x, y, width, height - depth, colour, r))


def ball(x, y, radius, colour):
    """A sphere lit from the top left."""
    shade = path("M35.36,-35.36A50,50 0 0 1 -35.36,35.36A58,58 0 0 0 35.36,-35.36", darker(colour))
    gleam = arc(0, 0, 34, -72, -28, lighter(colour, 0.6), 9)
    return group(circle(0, 0, 50, colour), shade, gleam).scaled(radius / 50).at(x, y)


def svg_file(name, frame=None, **parameters):
    """The file `name` beside the script, with each `$parameter` and palette colour (`$SUN`) filled in.

    Its viewBox is fitted to the whole picture, or to `frame`, an (x, y, width, height).
    """
    file = source(name)
    try:
        content = string.Template(file.read_text(encoding="utf-8")).substitute(vars(palette) | parameters)
        ElementTree.fromstring(content)
    except KeyError as error:
        raise ResourceError(f"{file}: no value for ${error.args[0]}") from None
    except (OSError, ValueError, ElementTree.ParseError) as error:
        raise ResourceError(f"{file}: {error}") from None
    # Two variants of one file in one picture must not share their gradients.
    content = re.sub(r'(\bid="|url\(#|href="#)', rf"\g<1>{_name(content)}", content[content.index("<svg") :])
    opening, _, rest = content.partition(">")
    place = 'x="{:g}" y="{:g}" width="{:g}" height="{:g}"'.format(*frame) if frame else ""
    opening = re.sub(r'\s(width|height)="[^"]*"', "", opening)
    return Shape(f"{opening} {place}>{rest}")


def _arc_outline(x, y, radius, start, end):
    (x1, y1), (x2, y2) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x1:g},{y1:g}A{radius:g},{radius:g} 0 {int(abs(end - start) > 180)} {int(end > start)} {x2:g},{y2:g}"


def _element(tag, fill, style, content="", **geometry):
    pen = {"stroke_linecap": "round", "stroke_linejoin": "round"} if "stroke" in style else {}
    attributes = geometry | {"fill": fill} | pen | style
    definitions = "".join(value.definition for value in attributes.values() if isinstance(value, Gradient))
    written = " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return Shape(f"{definitions}<{tag} {written}>{content}</{tag}>")


def _name(content):
    return "n" + hashlib.md5(content.encode()).hexdigest()[:10]
