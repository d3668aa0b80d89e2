"""The main menu's buttons, and the three small figures that stir in its corner."""

from resources.kit import *

from . import corner  # noqa: F401

PINK = "#F2468F"
START_WIDTH, START_HEIGHT = 424, 172
# The coloured face of the start button, inside its borders.
LEFT, TOP, WIDTH, HEIGHT, RADIUS = 18, 18, 388, 136, 34


def keys(colour):
    return [
        rect(LEFT + 48.5 * i, TOP, 48.5, HEIGHT, lighter(colour, 0.16 if i % 2 else 0.04)) for i in range(8)
    ], [rect(LEFT + 48.5 * i - 13, TOP - 8, 26, 34, darker(colour, 0.18), 6) for i in (1, 2, 4, 5, 6)]


def levels(colour):
    heights = (44, 78, 58, 104, 70, 38, 88, 112, 62, 82, 48, 96)
    return [rect(LEFT + 6 + 31.8 * i, TOP + HEIGHT - h, 26, h, lighter(colour, 0.17), 8) for i, h in enumerate(heights)]


def staff(colour):
    return [stroke(f"M0,{y}q105,-44 212,0t212,0", lighter(colour, 0.17), 9) for y in range(36, 140, 23)]


def ripples(colour):
    return [ring(92, 80, radius, lighter(colour, 0.16), 22) for radius in range(70, 360, 48)]


def start_button(colour, pattern, word):
    """Bordered in white and ink like the logo, since it too lies across black and white."""

    def plate(margin, fill):
        return rect(LEFT - margin, TOP - margin, WIDTH + 2 * margin, HEIGHT + 2 * margin, fill, RADIUS + margin)

    face = rect(LEFT, TOP, WIDTH, HEIGHT - 14, colour, RADIUS)
    return (
        plate(17, PAPER),
        plate(10, INK),
        plate(0, darker(colour, 0.28)),
        group(face, pattern(colour)).inside(face),
        stroke(f"M{LEFT + 11},{TOP + 44}v-9a24,24 0 0 1 24,-24h14", lighter(colour, 0.6), 6),
        group(circle(92, 79, 37), word).shadowed(5, colour=darker(colour, 0.3)),
        symbols.play(94, 79, 44, colour),
    )


WORDS = {
    "": text(262, 79, "START", 72, stroke=PAPER, stroke_width=3, stroke_linejoin="round"),
    "CN": text(258, 77, "开 始", 80, bold=False, stroke=PAPER, stroke_width=4, stroke_linejoin="round"),
}
LOOKS = ((CORAL, keys), (darker(MINT, 0.1), levels), (VIOLET, staff), (PINK, ripples))

for number, (colour, pattern) in enumerate(LOOKS):
    for language, word in WORDS.items():
        picture(
            f"ui/startMain/button_start{language}{number}.png",
            START_WIDTH,
            START_HEIGHT,
            start_button(colour, pattern, word),
        )


def menu_plate(colour, *pattern):
    """Its face is centred in a 256 x 124 frame, where the caption goes."""
    face = rect(8, 15, 240, 94, colour, 26)
    return (
        rect(8, 15, 240, 105, darker(colour, 0.28), 26),
        group(face, pattern).inside(face),
        stroke("M18,50v-7a18,18 0 0 1 18,-18h10", lighter(colour, 0.55), 5),
    )


frame = sheet("StartLayerResNew.plist")
AMBER = mix(SUN, ORANGE, 0.62)
frame(
    "button_bg001.png",
    256,
    124,
    menu_plate(AMBER, around(12, wedge(0, 0, 150, -7, 7, lighter(AMBER, 0.14)), 128, 62)),
    symbols.crown(0, 0, 46, lighter(SUN, 0.25)).shadowed(3, colour=darker(AMBER, 0.3)).rotated(-12).at(57, 61),
    symbols.sparkle(193, 52, 28),
    symbols.sparkle(211, 75, 17),
)
BLUE = darker(SKY, 0.06)
frame(
    "button_bg002.png",
    256,
    124,
    menu_plate(BLUE, [ring(178, 62, radius, lighter(BLUE, 0.14), 15) for radius in range(46, 200, 32)]),
)
frame("Button_Rectangle200x74.png", 200, 74, rect(0, 0, 200, 74, "#B8B8B8", 20), rect(0, 0, 200, 69, PAPER, 20))

# It is placed overlapping its caption's box by 10.
picture("ui/startMain/music001.png", 64, 52, symbols.notes(39, 26, 44))
