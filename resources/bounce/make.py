"""The bouncing ball that many games share, with its face and wings, and what it finds on the platforms."""

from resources.kit import *

frame = sheet("image/spriteFrame/Swings.plist")


def sprite(colour):
    """Without a face, since the games move that about or leave it out."""
    body = circle(40, 41, 37, colour)
    return (
        ellipse(17, 14, 10, 13, darker(colour, 0.2)).rotated(-32, 17, 14).paired(40),
        ellipse(23, 74, 13, 6, darker(colour, 0.35)).paired(40),
        ball(40, 41, 37, colour), ellipse(40, 76, 23, 18, lighter(colour, 0.6)).inside(body),
    )


def wings(colour, lift):
    wing = path("M54,24Q36,6 4,10Q5,19 15,20Q16,28 27,26Q32,33 54,24Z", lighter(colour, 0.75), r=1)
    return wing.outlined(2, darker(colour, 0.15)).rotated(lift, 54, 24).paired(56), ball(56, 27, 8, colour)


for look, colour in enumerate((ORANGE, MINT, SKY, lighter(VIOLET, 0.35))):
    frame(f"sBall_{look}.png", 80, 80, sprite(colour))
    for beat, lift in enumerate((4, -8, -20, -8)):
        frame(f"wing_{look}_{beat}.png", 112, 38, wings(colour, lift))

# The whole face, alike on both sides, since the games put it on either side of the ball and do not turn it.
frame(
    "ball_eye.png", 30, 28,
    [(ellipse(x, 9, 4.6, 7, "#000000"), circle(x - 1, 6, 1.9, PAPER)) for x in (7.5, 22.5)],
    stroke("M10,21Q15,27 20,21", "#000000", 2.6),
)

# A spring catches the ball between 10 points above its foot and its top, and a falling ball covers 20 in a frame.


def spring(width, height, turns, colour):
    rise = (height - 12) / turns
    coil = "".join(f"L{9 if i % 2 else width - 9},{height - 4 - rise * (i + 0.5)}" for i in range(turns))
    return (
        stroke(f"M{width / 2},{height - 4}{coil}L{width / 2},8", SLATE, 4),
        rect(5, height - 5, width - 10, 5, INK, 2), slab(0, 0, width, 11, colour, 5, 3),
    )


picture("image/ModeDoodle36/doodle_tanhuang.png", 44, 32, spring(44, 32, 3, SUN))
picture("image/ModeDoodle36/doodle_tanhuang2.png", 68, 44, spring(68, 44, 5, CORAL))

HULL = path("M24,1Q42,22 38,66H10Q6,22 24,1Z", lighter(SLATE, 0.8), r=1)
ROCKET = group(
    path("M12,46 2,62V78L14,66Z", CORAL, r=1.5).paired(24), rect(15, 62, 18, 11, SLATE, 3),
    group(HULL, rect(29, 0, 20, 80, lighter(SLATE, 0.62)), rect(0, 0, 48, 21, CORAL)).inside(HULL),
    circle(24, 37, 9, SLATE), circle(24, 37, 6, SKY),
)
picture("image/ModeDoodle36/doodle_rokect.png", 60, 104, ROCKET.scaled(1.25, 1.3))

# The game leaves one of these behind each rocket in every frame, level with the ball's crown. They start far enough
# down to come out of the nozzle.
picture("particle_bullet2.png", 32, 32, circle(16, 16, 15, PAPER))
particles(
    "particle_bullet2.plist", "particle_bullet2.png",
    count=3, life=(0.16, 0.28), radius=(85, 125), angle=(268, 272), speed=(40, 160), size=(20, 28), endSize=6,
    colors=[SUN, ORANGE], endColor=CORAL,
)


def tilt_hint(words):
    phone = group(box(0, 0, 70, 116, PAPER, 13), box(0, -2, 58, 92, lighter(SKY, 0.6), 6), ball(8, 4, 12, ORANGE),
                  box(4, 24, 36, 8, SLATE, 3))
    return (
        slab(0, 0, 340, 230, SLATE, 24),
        box(0, 0, 70, 116, PAPER, 13).faded(0.2).rotated(-20, 0, 70).at(170, 86), phone.rotated(20, 0, 70).at(170, 86),
        symbols.arrow(290, 92, 48, SUN).rotated(90, 290, 92).paired(170), text(170, 190, words, 32),
    )


hint = sheet("image/spriteFrame/helpFingers.plist")
hint("helpFinger_doodle.png", 340, 230, tilt_hint("Tilt to steer"))
hint("helpFinger_doodleCN.png", 340, 230, tilt_hint("左右倾斜来移动"))
