"""The game's colours, and the ways to derive others from them."""

INK = "#231B33"
SLATE = "#494F5F"
PAPER = "#FFFFFF"
SKY = "#00BFFF"
MINT = "#2FD6A5"
SUN = "#FFCF33"
ORANGE = "#FF7D48"
CORAL = "#E53232"
VIOLET = "#9819D0"

BRIGHTS = (CORAL, ORANGE, SUN, MINT, SKY, VIOLET)


def rgb(red, green, blue):
    return f"#{round(red):02X}{round(green):02X}{round(blue):02X}"


def channels(colour):
    """The red, green and blue of "#RRGGBB" or "#RGB", from 0 to 255."""
    digits = colour[1:] if len(colour) > 4 else "".join(2 * digit for digit in colour[1:])
    return tuple(bytes.fromhex(digits[:6]))


def mix(first, second, share=0.5):
    """`first` with a `share` of `second`."""
    return rgb(*(a + (b - a) * share for a, b in zip(channels(first), channels(second))))


def lighter(colour, share=0.35):
    return mix(colour, PAPER, share)


def darker(colour, share=0.2):
    """A shade that gains in saturation as it darkens, so that yellow turns gold and not olive."""
    brightest = max(*channels(colour), 1)
    return rgb(*(brightest * (1 - share**1.2) * (c / brightest) ** (1 + 2.5 * share) for c in channels(colour)))


def alpha(colour, opacity):
    return f"{rgb(*channels(colour))}{round(255 * opacity):02X}"
