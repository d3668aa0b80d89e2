"""The voice runner: its runner, the snake that walks the blocks, clouds, the spikes under the ceilings, and its tune.

The game cuts the runner's sheet into three frames of 108 x 138 (standing, then two running strides) and the snake's
into two of 58 x 92, so those sizes are fixed; both stand on the bottom edge of their frame. The spikes hang from a
ceiling's underside side by side, one picture's width apart, and the game tests their centres: 60 wide, point down.
"""

from resources.kit import *
from resources.kit.sound import MARIMBA, PIZZICATO, UPRIGHT_BASS, notes, sound

RUNNER = SKY
SKIN = "#FFD9B8"
FRAME_W, FRAME_H = 108, 138


def runner(left, legs, arms, lean=0):
    """The figure in one frame, facing right: each leg a knee and a foot, each arm a hand, from the hip or shoulder."""
    hip, shoulder = (left + 52, 92), (left + 54 + lean, 62)

    def bent(start, knee, end, colour, width):
        return stroke(f"M{start[0]},{start[1]} L{left + knee[0]},{knee[1]} L{left + end[0]},{end[1]}", colour, width,
                      stroke_linecap="round", stroke_linejoin="round")

    far, near = darker(RUNNER, 0.3), darker(RUNNER, 0.15)
    back_leg, front_leg = (bent(hip, knee, foot, shade, 14) for (knee, foot), shade in zip(legs, (far, INK)))
    back_arm, front_arm = (bent(shoulder, elbow, hand, shade, 11) for (elbow, hand), shade in zip(arms, (far, near)))
    body = rect(left + 33 + lean / 2, 52, 40, 48, RUNNER, 14)
    head = (circle(left + 55 + lean, 30, 22, SKIN), path(f"M{left + 33 + lean},28a22,22 0 0 1 44,0Z", INK),
            circle(left + 65 + lean, 31, 3.5, INK))
    return group(back_arm, back_leg, front_leg, body, front_arm, head)


STAND = dict(legs=(((46, 114), (44, 134)), ((58, 114), (60, 134))), arms=(((44, 78), (42, 96)), ((64, 78), (66, 96))))
STRIDE = dict(legs=(((36, 108), (16, 124)), ((74, 108), (80, 134))), arms=(((74, 74), (86, 66)), ((38, 76), (28, 90))),
              lean=4)
PASS = dict(legs=(((66, 104), (50, 122)), ((48, 114), (46, 134))), arms=(((44, 80), (36, 94)), ((66, 78), (78, 70))),
            lean=4)

picture(
    "image/ModeEighthNode/player.png", 3 * FRAME_W, FRAME_H,
    runner(0, **STAND), runner(FRAME_W, **STRIDE), runner(2 * FRAME_W, **PASS),
)


def snake(left, sway):
    """An upright snake, its head swaying from one frame to the next."""
    body = MINT
    coil = ellipse(left + 29, 80, 26, 11, darker(body, 0.2)), ellipse(left + 29, 76, 24, 10, body)
    neck = stroke(f"M{left + 20},76 C{left + 14},50 {left + 40 + sway},44 {left + 30 + sway},22", body, 12)
    head = (ellipse(left + 30 + sway, 18, 15, 12, body), circle(left + 25 + sway, 15, 3, INK),
            circle(left + 35 + sway, 15, 3, INK), line(left + 30 + sway, 29, left + 30 + sway, 36, CORAL, 2.5))
    return group(coil, neck, head)


picture("image/ModeEighthNode/enemy.png", 116, 92, snake(0, -3), snake(58, 3))

CLOUD = "#DDE6F0"
for number, puffs in ((1, ((50, 36), (96, 48), (146, 32))), (2, ((44, 30), (88, 42), (134, 38), (172, 26)))):
    picture(
        f"image/ModeEighthNode/cloud_{number}.png", 200, 100,
        rect(8, 62, 184, 34, CLOUD, 17), (circle(x, 92 - radius, radius, CLOUD) for x, radius in puffs),
    )

picture("image/ModeEighthNode/sanjiao.png", 60, 52, polygon(((2, 0), (58, 0), (30, 50)), INK, r=3))

# A light tune of about a minute and a half at 90 beats a minute, played once.
BEAT = 60 / 90 / 2
tune = (
    "E5 G5 A5 - G5 E5 D5 - C5 D5 E5 G5 E5 - - . "
    "E5 G5 A5 - C6 A5 G5 - E5 G5 D5 E5 C5 - - . "
    "A4 C5 D5 - E5 D5 C5 - A4 C5 G4 A4 C5 - - . "
    "E5 G5 A5 - G5 E5 D5 - E5 D5 C5 D5 C5 - - . "
) * 6
bass = ("C3 - G3 - A2 - E3 - F2 - C3 - G2 - G3 - " * 2 + "A2 - E3 - F2 - C3 - C3 - G2 - C3 - - - ") * 6
sound(
    "music/musicOther/Bgm.lite_90.mp3",
    notes(MARIMBA, tune, BEAT, 0.6).gain(0.7),
    notes(UPRIGHT_BASS, bass, BEAT, 0.4).gain(0.8),
    notes(PIZZICATO, ". C5+E5 . C5+E5 " * 96, BEAT, 0.2).gain(0.3),
    level=0.8,
)
