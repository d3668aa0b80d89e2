"""The symbols that the whole game shares.

Each is called as `symbols.star(x, y, size, colour=...)` and fills a square of `size` pixels centred on (x, y).
The glyphs are white unless given a colour; the figures have colours of their own, and take PAPER to be tinted.
"""

from .palette import CORAL, INK, ORANGE, PAPER, SKY, SLATE, SUN, darker, lighter
from .shapes import arc, around, ball, box, burst, circle, ellipse, group, line, path, rect, ring, stroke

ALL = {}


def _symbol(usual_colour=PAPER):
    """Makes a symbol of a drawing that spans -50 to 50 both ways."""

    def register(draw):
        def placed(x=0, y=0, size=100, colour=usual_colour):
            return group(draw(colour)).scaled(size / 100).at(x, y)

        ALL[draw.__name__] = placed
        return placed

    return register


# Figures


@_symbol(SKY)
def diamond(colour):
    outline = path("M-25,-35H25L46,-10 0,40 -46,-10Z", colour, r=3)
    facets = group(
        path("M-60,-50H60V-10H-60Z", lighter(colour, 0.4)),
        path("M0,-40 20,-10H-20Z", lighter(colour, 0.8)),
        path("M-27,-38 -20,-10H-52Z", lighter(colour, 0.65)),
        path("M27,-38 20,-10H52Z", lighter(colour, 0.15)),
        path("M-20,-10 0,45 -56,-10Z", lighter(colour, 0.2)),
        path("M20,-10 0,45 56,-10Z", darker(colour)),
    )
    return group(outline, facets).inside(outline)


@_symbol(SUN)
def star(colour):
    outline = burst(0, 4, 45, 22, 5, colour, r=6)
    facet = path("M0,0V-60L35.3,-48.5Z", darker(colour, 0.1))
    return group(outline, around(5, facet).at(0, 4)).inside(outline)


@_symbol(CORAL)
def heart(colour):
    outline = "M0,44C-12,36 -48,12 -48,-16C-48,-44 -12,-52 0,-25C12,-52 48,-44 48,-16C48,12 12,36 0,44Z"
    shade = path("M0,44C12,36 48,12 48,-16C48,-26 43,-34 37,-38C44,-8 20,20 -9,38Z", darker(colour, 0.16))
    return path(outline, colour), shade, stroke("M-36,-16Q-35,-28 -24,-30", lighter(colour, 0.6), 7)


@_symbol(SUN)
def crown(colour):
    return (
        path("M-35,28 -41,-18 -19,2 0,-30 19,2 41,-18 35,28Z", colour, r=3),
        path("M0,-33 3,-31 20,-2 41,-21 44,-18 38,28H0Z", darker(colour, 0.1)),
        [circle(x, y, 8, lighter(colour)) for x, y in ((-41, -22), (0, -34), (41, -22))],
        rect(-40, 26, 80, 15, darker(colour, 0.22), 6),
        path("M0,-2 7,8 0,18 -7,8Z", lighter(colour, 0.85), r=1),
    )


@_symbol(SUN)
def trophy(colour):
    return (
        stroke("M-26,-33H-43V-26Q-43,-6 -20,-2", darker(colour, 0.15), 8).paired(),
        rect(-7, 8, 14, 26, darker(colour, 0.15)),
        path("M-28,-44H28V-14A28,28 0 0 1 -28,-14Z", colour, r=2),
        rect(-25, 32, 50, 15, darker(colour, 0.28), 5),
        burst(0, -17, 14, 6.5, 5, lighter(colour, 0.85), r=1.5),
    )


@_symbol(SUN)
def coin(colour):
    face = burst(0, 1, 21, 10, 5, lighter(colour, 0.7), r=3)
    return circle(0, 0, 48, colour), circle(0, 0, 37, darker(colour, 0.14)), face


@_symbol(CORAL)
def gift(colour):
    ribbon = darker(colour, 0.3) if colour in (PAPER, SUN) else SUN
    return (
        stroke("M0,-25C-8,-48 -30,-47 -28,-35C-27,-27 -12,-25 0,-25", ribbon, 8).paired(),
        rect(-38, -8, 76, 56, colour, 8),
        rect(-38, -8, 76, 12, darker(colour)),
        rect(-45, -24, 90, 22, lighter(colour, 0.15), 6),
        rect(-8, -24, 16, 72, ribbon),
    )


@_symbol(SLATE)
def bomb(colour):
    return (
        stroke("M16,-20Q24,-38 35,-34", lighter(ORANGE), 5),
        box(-7, -27, 24, 18, darker(colour, 0.25), 4).rotated(35, -7, 11),
        ball(-7, 11, 38, colour),
        burst(36, -35, 13, 6, 7, ORANGE, r=0.5),
        circle(36, -35, 5, SUN),
    )


@_symbol(PAPER)
def hand(colour):
    """Points up; the fingertip is at (-0.09, -0.47) of the size from the centre."""
    outline = (
        "M-18,12V-38a9,9 0 0 1 18,0V-12a7.5,7.5 0 0 1 14,3a7.2,7.2 0 0 1 13,4a6.5,6.5 0 0 1 12,4V18"
        "Q39,36 28,47H-8Q-20,34 -37,10C-43,1 -32,-7 -25,2Z"
    )
    creases = stroke("M0,-12V4M14,-9V5M27,-5V7", INK, 3)
    shade = path("M39,10V18Q39,36 28,47H-8L-13,41H20Q33,32 39,10Z", darker(colour, 0.14))
    return path(outline, colour), shade, stroke(outline, INK, 4), creases


@_symbol(ORANGE)
def flame(colour):
    outer = "M2,-49C6,-26 36,-14 36,14A36,35 0 0 1 -36,14C-36,0 -30,-10 -22,-19Q-20,-8 -13,-5C-18,-24 -10,-40 2,-49Z"
    core = "M1,2C5,14 18,18 18,29A18,16 0 0 1 -18,29C-18,18 -4,14 1,2Z"
    return path(outer, colour), path(core, SUN if colour in (ORANGE, CORAL) else lighter(colour, 0.6))


@_symbol(SUN)
def bolt(colour):
    return path("M12,-46 -29,7H-4L-12,46 29,-9H4Z", colour, r=3)


# Glyphs


@_symbol()
def note(colour):
    head = ellipse(-15, 30, 20, 15.5, colour).rotated(-20, -15, 30)
    return head, line(0, 26, 0, -43, colour, 9), path("M2,-46C8,-30 42,-28 31,4C29,-12 14,-17 2,-19Z", colour, r=1.5)


@_symbol()
def notes(colour):
    heads = [ellipse(x, y, 17, 13.5, colour).rotated(-20, x, y) for x, y in ((-29, 33), (25, 23))]
    return heads, stroke("M-16.5,30V-32L37.5,-43V20", colour, 8), path("M-16,-32 37,-43V-22L-16,-11Z", colour)


@_symbol()
def lock(colour):
    keyhole = circle(0, 13, 8), line(0, 15, 0, 31, width=8)
    return stroke("M-21,-6V-22a21,21 0 0 1 42,0V-6", colour, 11), rect(-37, -10, 74, 58, colour, 12).without(keyhole)


@_symbol()
def unlock(colour):
    keyhole = circle(-10, 13, 8), line(-10, 15, -10, 31, width=8)
    return stroke("M6,-6V-24a19,19 0 0 1 38,0V-17", colour, 11), rect(-47, -10, 74, 58, colour, 12).without(keyhole)


@_symbol()
def sparkle(colour):
    return path("M0,-49Q6,-6 49,0Q6,6 0,49Q-6,6 -49,0Q-6,-6 0,-49Z", colour)


@_symbol()
def play(colour):
    return path("M-24,-36 38,0 -24,36Z", colour, r=8)


@_symbol()
def pause(colour):
    return rect(-33, -42, 24, 84, colour, 8).paired()


@_symbol()
def home(colour):
    return path("M0,-41 43,-1H31V39H14V11H-14V39H-31V-1H-43Z", colour, r=5)


@_symbol()
def replay(colour):
    head = path("M-2,-17 20,0 -2,17Z", colour, r=3).at(0, -34).rotated(8)
    return group(arc(0, 0, 34, 75, 368, colour, 14), head).scaled(0.96).at(0, 4)


@_symbol()
def back(colour):
    return stroke("M16,-38 -22,0 16,38", colour, 17)


@_symbol()
def forward(colour):
    return back(colour=colour).mirrored()


@_symbol()
def arrow(colour):
    """Points up."""
    return path("M0,-43 36,-3H13V43H-13V-3H-36Z", colour, r=5)


@_symbol()
def close(colour):
    return line(-32, -32, 32, 32, colour, 17).paired()


@_symbol()
def tick(colour):
    return stroke("M-38,3 -12,29 39,-28", colour, 17)


@_symbol()
def plus(colour):
    return stroke("M-38,0H38M0,-38V38", colour, 18)


@_symbol()
def minus(colour):
    return line(-38, 0, 38, 0, colour, 18)


@_symbol()
def video(colour):
    camera = rect(-48, -31, 68, 62, colour, 13).without(path("M-22,-13 0,0 -22,13Z", r=3))
    return camera, path("M28,-7 45,-21V21L28,7Z", colour, r=3)


@_symbol()
def share(colour):
    points = ((27, -31), (-29, 0), (27, 31))
    return stroke("M27,-31 -29,0 27,31", colour, 9), [circle(x, y, 17, colour) for x, y in points]


@_symbol()
def gear(colour):
    teeth = around(8, path("M-5,-45H5L9,-30H-9Z", colour, r=3))
    return group(teeth, circle(0, 0, 36, colour)).without(circle(0, 0, 16))


@_symbol()
def search(colour):
    return ring(-9, -9, 30, colour, 12), line(16, 16, 39, 39, colour, 16)


@_symbol()
def clock(colour):
    return ring(0, 0, 42, colour, 11), stroke("M0,-23V2L17,13", colour, 10)


@_symbol()
def camera(colour):
    body = group(rect(-48, -26, 96, 66, colour, 12), path("M-20,-24 -13,-36H13L20,-24Z", colour, r=3))
    return body.without(ring(0, 6, 18, width=8), circle(33, -12, 4))


@_symbol()
def photo(colour):
    hills = path("M-39,31 -14,-2 4,19 18,5 39,31Z", colour, r=3)
    return rect(-44, -36, 88, 72, "none", 10, stroke=colour, stroke_width=8), hills, circle(20, -15, 8, colour)


@_symbol()
def paints(colour):
    board = path("M0,-46C28,-46 48,-28 48,-6C48,26 14,8 12,26C11,36 16,46 -2,46A46,46 0 0 1 0,-46Z", colour)
    return board.without(circle(x, y, 8) for x, y in ((-27, 8), (-22, -18), (2, -28), (26, -14)))


@_symbol()
def speaker(colour):
    waves = [arc(4, 0, radius, 50, 130, colour, 8) for radius in (22, 40)]
    return path("M-44,-12H-28L-2,-33V33L-28,12H-44Z", colour, r=4), waves


@_symbol()
def mute(colour):
    return path("M-44,-12H-28L-2,-33V33L-28,12H-44Z", colour, r=4), close(31, 0, 38, colour)


@_symbol()
def question(colour):
    return stroke("M-22,-20C-22,-48 24,-48 24,-20C24,-4 0,-5 0,13", colour, 15), circle(0, 39, 9.5, colour)


@_symbol()
def info(colour):
    return circle(0, 0, 48, colour).without(circle(0, -23, 7.5), line(0, -2, 0, 26, width=13))


@_symbol()
def menu(colour):
    return [line(-37, y, 37, y, colour, 14) for y in (-29, 0, 29)]


@_symbol()
def grid(colour):
    return around(4, rect(5, 5, 39, 39, colour, 9))


@_symbol()
def dice(colour):
    pips = [circle(x, y, 8.5) for x, y in ((-21, -21), (21, -21), (0, 0), (-21, 21), (21, 21))]
    return box(0, 0, 88, 88, colour, 18).without(pips)


@_symbol()
def calendar(colour):
    days = [box(x, y, 14, 13, r=3) for x in (-22, 0, 22) for y in (4, 25)]
    page = rect(-44, -36, 88, 82, colour, 12).without(days, rect(-44, -16, 88, 5))
    return page, line(-22, -43, -22, -30, colour, 10).paired()


@_symbol()
def trash(colour):
    can = path("M-28,-16H28L23,43H-23Z", colour, r=4).without(line(-10, -4, -9, 31, width=7).paired())
    return can, line(-36, -30, 36, -30, colour, 10), stroke("M-12,-32V-43H12V-32", colour, 8)


@_symbol()
def pencil(colour):
    return group(rect(-13, -56, 26, 16, colour, 6), path("M-13,-35H13V32L0,56 -13,32Z", colour)).rotated(45)


@_symbol()
def flag(colour):
    return line(-33, -43, -33, 44, colour, 9), path("M-30,-40C-8,-52 12,-26 38,-38V8C12,20 -8,-6 -30,6Z", colour, r=2)


@_symbol()
def person(colour):
    return circle(0, -23, 22, colour), path("M-36,42C-36,-3 36,-3 36,42Z", colour, r=4)


@_symbol()
def thumb(colour):
    fist = path("M-16,-3C-4,-14 -3,-28 -1,-42C14,-44 15,-26 10,-10H35Q46,-8 43,4L36,31Q33,40 24,40H-16Z", colour, r=3)
    return fist, rect(-46, -8, 21, 51, colour, 5)


@_symbol()
def snowflake(colour):
    return around(6, stroke("M0,0V-45M-12,-38 0,-26 12,-38", colour, 7))


@_symbol()
def cloud(colour):
    return path("M-27,29A21,21 0 0 1 -30,-12A28,28 0 0 1 24,-12A21,21 0 1 1 29,29Z", colour).at(-2, 2).scaled(0.97)
