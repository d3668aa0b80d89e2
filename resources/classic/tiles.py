"""The tiles, for every window height, and the small pictures that go with them."""

from resources.kit import *

FOLDER = "Duskpad2Res/style_classic_res/"
TILE_SIZES = {"ph4": (160, 240), "ph5": (160, 284), "phx": (160, 347), "ipad": (192, 256)}
INSET, CORNER = 2, 12

NIGHT = mix(INK, "#000000", 0.25)
INDIGO = "#3A2C8F"
IRIS = rgb(135, 109, 238)  # the colour of a long tile's "+ N"
GLOW = lighter(SKY, 0.45)


def body(width, height, fill, top=0, bottom=0):
    """A tile's face. `top` and `bottom` push that end out of the picture, where another segment goes on."""
    return rect(INSET, INSET - top, width - 2 * INSET, height - 2 * INSET + top + bottom, fill, CORNER)


def plain_tile(width, height):
    return group(
        body(width, height, linear(lighter(INK, 0.1), NIGHT, angle=160)),
        stroke("M14,64 V26 Q14,14 26,14 H48", PAPER, 4, opacity=0.16),
        symbols.note(width / 2, height / 2, 54, PAPER).faded(0.1),
    )


def pressed_tile(width, height, share):
    """Light spreads from the middle, and leaves a pane of glass."""
    x, y = width / 2, height / 2
    if share == 1:
        return group(
            body(width, height, alpha(PAPER, 0.34)),
            symbols.note(x, y, 64, PAPER).faded(0.75),
        )
    reach = height * 0.7 * share
    wave = circle(x, y, reach, radial(alpha(PAPER, 0.4), alpha(GLOW, 0.95)))
    return group(
        plain_tile(width, height).without(circle(x, y, reach)).faded(1 - share / 2),
        wave.inside(body(width, height, PAPER)),
        symbols.note(x, y, 54 + 36 * share, PAPER),
    )


def string(width, top, bottom):
    x, length = width / 2, bottom - top
    return group(rect(x - 7, top, 14, length, alpha(GLOW, 0.16)), rect(x - 2, top, 4, length, GLOW))


def long_bottom(width, height):
    x, y = width / 2, height - 92
    return group(
        body(width, height, linear((0.15, INDIGO), (1, NIGHT)), top=20),
        string(width, 0, y - 32),
        halo(x, y, 70, SKY).faded(0.55),
        ring(x, y, 32, GLOW, 6),
        circle(x, y, 15, PAPER),
    )


def long_middle(width, height):
    return group(body(width, height, INDIGO, top=20, bottom=20), string(width, 0, height))


def long_top(width, height):
    return group(body(width, height, linear((0, mix(IRIS, INDIGO, 0.3)), (0.85, INDIGO)), bottom=20), string(width, 40, height))


def head(width, height):
    """The crest of the light that climbs a held tile; its foot meets the fill."""
    left, right, dome = INSET, width - INSET, 46
    outline = f"M{left},{height} V{dome} Q{width / 2},{-dome + 4} {right},{dome} V{height} Z"
    return group(
        path(outline, linear(lighter(SKY, 0.85), (0.35, GLOW), SKY)),
        rect(width / 2 - 2, 14, 4, height, alpha(PAPER, 0.85)),
        halo(width / 2, 30, 62, PAPER).inside(path(outline)),
    )


def fill(width, height):
    """It is stretched upwards, so nothing in it has a shape to lose."""
    return group(
        rect(INSET, 0, width - 2 * INSET, height, linear(SKY, IRIS)),
        rect(width / 2 - 2, 0, 4, height, linear(alpha(PAPER, 0.85), alpha(PAPER, 0))),
    )


def big_tile(width, height):
    """A drum skin, with room in its middle for the count of taps."""
    x, y = width / 2, height / 2
    face = body(width, height, linear(mix(VIOLET, INK, 0.3), INDIGO, NIGHT, angle=165))
    ripples = [ring(x, y, 122 + 34 * i, PAPER, 5 - i * 0.7, opacity=0.3 - 0.05 * i) for i in range(5)]
    return group(
        face,
        group(ripples).inside(face),
        halo(x, y, 150, VIOLET).faded(0.7),
        circle(x, y, 88, alpha(NIGHT, 0.55)),
        ring(x, y, 88, SUN, 8),
        [symbols.note(x + 62 * i, 66 + 14 * abs(i), 46, SUN).rotated(12 * i, x + 62 * i, 66) for i in (-1, 0, 1)],
        symbols.hand(x + 34, y + 142, 124),
    )


def declare():
    for suffix, (width, height) in TILE_SIZES.items():

        def tile_picture(name, *shapes, size=(width, height)):
            picture(f"{FOLDER}Bt_MM{name}_{suffix}.png", *size, *shapes)

        tile_picture("changA", long_bottom(width, height))
        tile_picture("changB", long_middle(width, height))
        tile_picture("changC", long_top(width, height))
        tile_picture("DianJiB", fill(width, height))
        tile_picture("lou", body(width, height, linear(lighter(CORAL, 0.15), CORAL)))
        tile_picture("bigA", big_tile(2 * width, 2 * height), size=(2 * width, 2 * height))
        # Just tall enough to pass the top marker, so that markers sound a whole tile after the touch.
        tile_picture("DianJiA", head(width, height - 48), size=(width, height - 48))

        frames = [plain_tile(width, height), *(pressed_tile(width, height, share) for share in (0.35, 0.7, 1))]
        strip = f"{FOLDER}Bt_MMchangD_{'pad' if suffix == 'ipad' else suffix}.png"
        picture(strip, 4 * width, height, [frame.at(i * width, 0) for i, frame in enumerate(frames)])

    button = halo(75, 75, 75, MINT).faded(0.6), circle(75, 75, 52, MINT), ring(75, 75, 52, PAPER, 5)
    picture(FOLDER + "Bt_MMPlay_ph5.png", 150, 150, button, symbols.play(78, 75, 52))
    picture(FOLDER + "Sp_MMchangdian.png", 64, 64, halo(32, 32, 32, SKY), circle(32, 32, 13, PAPER))
    picture(FOLDER + "star.png", 72, 72, burst(36, 36, 32, 8, 4, PAPER, r=1.5).glowing(2, SKY))
    picture(FOLDER + "star02.png", 96, 96, around(4, symbols.sparkle(48, 12, 20, SUN), 48, 48).rotated(45, 48, 48))
    picture(FOLDER + "Sp_MM_GQicon01.png", 68, 68, circle(34, 34, 33, SKY), symbols.notes(33, 34, 38))
    picture(FOLDER + "Sp_MM_GQicon02.png", 68, 68, circle(34, 34, 33, ORANGE), symbols.trophy(34, 35, 40).tinted(PAPER))
