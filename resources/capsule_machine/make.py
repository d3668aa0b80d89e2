"""The lottery's machine: it swallows a diamond, turns its nose, shakes its globe and spits out a capsule."""

from resources.kit import *

from .art import capsule, capsule_cup, capsule_lid
from .pile import RADIUS, Pile

FOLDER = "action/gundanji"
BODY = "#F0484F"
COLOURS = (SKY, SUN, MINT, "#B44CF0", "#FF6FB1")
PLUM = mix(INK, VIOLET, 0.42)


def part(name, *drawing):
    """A file of its own: in the sheet, every screen that shows one of its icons would decode the whole machine."""
    picture(f"{FOLDER}/{name}", *drawing)


# The pictures

# The rays' place and their glow at rest. The stage under them, 768 by 1136 (a gradient from mix(INK, VIOLET, 0.12) to
# PLUM, a violet halo of 520 about (0, 148) and the rays' glow, a white halo of 150 * 3.4 about the rays faded to
# 0.6 * RAYS_OPACITY / 255), is drawn by the game too (`CapsuleMachine`).
RAYS = (0, 170)
RAYS_OPACITY = 60
part(
    "machinePodium.png", 620, 170,
    ellipse(310, 100, 300, 66, darker(PLUM, 0.4)),
    rect(10, 68, 600, 32, darker(PLUM, 0.4)),
    ellipse(310, 68, 300, 66, lighter(PLUM, 0.16)),
    ellipse(322, 62, 236, 38, darker(PLUM, 0.15)),
)  # fmt: skip

GRIN = "M12,0Q90,14 168,0Q181,-1 180,12C174,66 134,94 90,94C46,94 6,66 0,12Q-1,-1 12,0Z"
TONGUE = group(ellipse(90, 98, 50, 30, "#FF6FB1")).inside(path(GRIN))
SHAPE = "M78,10H382Q398,150 428,282Q434,322 394,322H66Q26,322 32,282Q62,150 78,10Z"
part(
    "machineBody.png", 460, 350,
    rect(78, 300, 96, 48, darker(BODY, 0.45), 22).paired(230),
    path(SHAPE, BODY),
    group(
        path("M346,0H460V340H0V302H366Q394,302 388,274Q360,150 346,0Z", darker(BODY, 0.16)),
        rect(0, 0, 460, 56, darker(BODY, 0.24)),
    ).inside(path(SHAPE)),
    stroke("M92,84Q84,150 70,220", lighter(BODY, 0.35), 10),
    ellipse(106, 180, 24, 15, lighter(BODY, 0.35)).paired(230),
    group(path(GRIN, darker(BODY, 0.36), r=7), path(GRIN, INK), TONGUE).at(140, 196),
)  # fmt: skip

# Its teeth roll up like a shutter.
part("machineTeeth.png", 180, 34, group(path("M14,0H166V18Q90,46 14,18Z", PAPER)).inside(path(GRIN)))
part("machineEye.png", 68, 76, ellipse(34, 38, 32, 36, PAPER))
part("machinePupil.png", 48, 54, ellipse(24, 27, 22, 25, INK), circle(16, 17, 8), circle(32, 36, 3.5))
part("machineSquint.png", 68, 76, stroke("M14,16 54,38 14,60", INK, 11))
part("machineSmile.png", 68, 76, stroke("M10,50Q34,8 58,50", INK, 11))
part(
    "machineCrank.png", 108, 108,
    circle(54, 54, 46, darker(SUN, 0.25)),
    circle(54, 54, 39, SUN),
    box(54, 54, 104, 32, darker(ORANGE, 0.1), 16),
    box(54, 54, 94, 22, lighter(ORANGE, 0.15), 11),
    circle(54, 54, 7, lighter(SUN, 0.7)),
)  # fmt: skip

BULBS = range(-144, 145, 48)
part(
    "machineCollar.png", 372, 60,
    slab(0, 0, 372, 60, SUN, 26, 8),
    [circle(186 + x, 26, 13, darker(ORANGE, 0.1)) for x in BULBS],
)  # fmt: skip
part("machineBulb.png", 64, 64, halo(32, 32, 32, PAPER), circle(32, 32, 11.5))

part(
    "machineGlobe.png", 410, 410,
    circle(205, 205, 200, mix(PLUM, SKY, 0.45)),
    circle(192, 192, 176, mix(PLUM, lighter(SKY, 0.3), 0.58)),
    # The glass's rim, which the capsules reach by at most a pixel: in the glass's own picture, the bands around it
    # spanned the globe's whole width at its top and bottom, and cost about a third of what the globe does.
    ring(205, 205, 197, lighter(SKY, 0.8), 10),
)  # fmt: skip
part(
    "machineGlass.png", 410, 410,
    arc(205, 205, 166, -74, -36, PAPER, 20).faded(0.75),
    circle(*polar(205, 205, 166, -86), 10).faded(0.75),
    arc(205, 205, 172, 78, 128, PAPER, 9).faded(0.3),
)  # fmt: skip
part(
    "machineLid.png", 220, 76,
    path("M22,58Q34,4 110,4Q186,4 198,58Z", BODY),
    path("M140,7Q190,18 198,58H168Q166,24 140,7Z", darker(BODY, 0.16)),
    stroke("M52,38Q62,22 84,18", lighter(BODY, 0.4), 8),
    slab(4, 48, 212, 26, SUN, 13, 5),
)  # fmt: skip
part("machineStar.png", 80, 80, symbols.star(40, 40, 78))
part("machineNote.png", 60, 60, symbols.note(30, 30, 56))
part("machineSparkle.png", 48, 48, symbols.sparkle(24, 24, 46))
part("machineGlow.png", 256, 256, halo(128, 128, 128, PAPER))

for number, colour in enumerate(COLOURS):
    part(f"capsule{number}.png", 88, 88, capsule(44, 44, RADIUS + 2, colour))
    part(f"capsuleLid{number}.png", 280, 150, capsule_lid(colour).scaled(2.6).at(140, 136))
part("capsuleCup.png", 280, 136, capsule_cup().scaled(2.6).at(140, 2))

# The figure, from the middle of the window

GROUND = -330
MOUTH = (0, GROUND + 108)
SPARKLES = ((-262, 300), (268, 236), (-276, -20), (280, -110), (196, 392), (-200, 410))
NOTES = ((-1, SUN), (1, MINT), (-1, SKY), (1, "#FF6FB1"), (-1, MINT), (1, SUN))
SIDES = {"Left": -1, "Right": 1}
pile = Pile(12)


def eye(side, sign):
    return [
        node(f"eye{side}", "machineEye.png", node(f"pupil{side}", "machinePupil.png"), at=(100 * sign, 226)),
        node(f"squint{side}", "machineSquint.png", at=(100 * sign, 226), scaleX=-sign, visible=False),
        node(f"smile{side}", "machineSmile.png", at=(100 * sign, 226), visible=False),
    ]


globe = node(
    "neck", None,
    node(
        "globe", "machineGlobe.png",
        [
            node(f"capsule{i}", f"capsule{i * 2 % len(COLOURS)}.png", at=at, rotation=turn)
            for i, (at, turn) in enumerate(pile.poses())
        ],
        node("glass", "machineGlass.png"),
        node("lid", "machineLid.png", node("star", "machineStar.png", at=(0, 58)), at=(0, 202)),
        at=(0, 166),
    ),
    at=(0, 338),
)  # fmt: skip

figure = [
    node("stage", None),
    # The rays and beams are drawn by the game (`LightRays`).
    node("rays", None, at=RAYS, scale=3.4, opacity=RAYS_OPACITY),
    [node(f"sparkle{i}", "machineSparkle.png", at=at, color=SUN, scale=0) for i, at in enumerate(SPARKLES)],
    node("podium", "machinePodium.png", at=(0, GROUND - 14)),
    [node(f"note{i}", "machineNote.png", color=colour, opacity=0) for i, (_, colour) in enumerate(NOTES)],
    node(
        "machine", None,
        globe,
        node("body", "machineBody.png", anchor=(0.5, 0)),
        node("collar", "machineCollar.png", at=(0, 330)),
        [node(f"bulb{i}", "machineBulb.png", at=(x, 334), opacity=0) for i, x in enumerate(BULBS)],
        [eye(side, sign) for side, sign in SIDES.items()],
        node("crank", "machineCrank.png", at=(0, 220)),
        node("teeth", "machineTeeth.png", anchor=(0.5, 1), at=(0, 154)),
        at=(0, GROUND),
    ),
    node("fee", "Icon_Diamond.fw.png", visible=False),
    node("dusk", size=(768, 1136), color=INK, opacity=0),
    node("beams", None, color=SUN, scale=0),
    node(
        "prize", None,
        node(
            "shell", None,
            node("cup", "capsuleCup.png", anchor=(0.5, 1), at=(0, 2)),
            node("top", "capsuleLid0.png", anchor=(0.5, 0), at=(0, -14)),
        ),
        visible=False,
    ),
    node("glow", "machineGlow.png", scale=0, blend="add"),
]  # fmt: skip

# The movements


def both(part, track):
    return {f"{part}{side}": track for side in SIDES}


def face(moods):
    """`moods` is {frame: "eye", "squint" or "smile"}."""
    tracks = {}
    for part in ("eye", "squint", "smile"):
        tracks |= both(part, {"visible": {frame: mood == part for frame, mood in moods.items()}})
    return tracks


def chase(frames, every):
    """Every third bulb is lit, and the lights run to the right."""
    steps = range(frames // every + 1)
    return {
        f"bulb{i}": {"opacity": {step * every: 255 if (step - i) % 3 == 0 else 0 for step in steps}}
        for i in range(len(BULBS))
    }


def swing(start, end, every, *poses, rest):
    """Keys that leave `rest`, go round `poses` and return."""
    frames = range(start + every, end, every)
    keys = {frame: (poses[i % len(poses)], "inOut") for i, frame in enumerate(frames)}
    return {start: rest} | keys | {end: (rest, "inOut")}


def idle():
    frames = 240
    blink = {0: 1, 196: 1, 201: 0.08, 207: 1}
    glance = {0: (0, 0), 50: (0, 0), 60: ((0, 9), "out"), 100: (0, 9), 112: ((0, -9), "inOut"), 170: (0, -9)}
    twinkles = {
        f"sparkle{i}": {"scale": swing(start, start + 70, 35, 1 - i % 3 * 0.2, rest=0), "rotation": {0: 0, 240: 180}}
        for i, start in enumerate((0, 96, 160, 32, 128, 64))
    }
    tracks = {
        # The rays repeat every 30 degrees.
        "rays": {"rotation": {0: 0, frames: 30}},
        "machine": {"scale": swing(0, frames, 60, (0.992, 1.014), (1, 1), rest=(1, 1))},
        "neck": {"rotation": swing(0, frames, 60, 1.2, 0, -1.2, rest=0)},
        "star": {"rotation": swing(0, frames, 30, 10, 0, -10, 0, rest=0)},
        "crank": {"rotation": swing(116, 164, 12, 16, -6, 12, rest=0)},
    }
    tracks |= both("eye", {"scaleY": blink}) | both("pupil", {"at": glance | {182: ((0, 0), "inOut")}})
    return animation("1", frames, tracks | twinkles | chase(frames, 20), loop=True)


def flying_note(number, side):
    start = 50 + 9 * number
    return {
        "x": {start: 130 * side, start + 34: (275 * side, "out")},
        "y": {start: 210 - 35 * (number % 3), start + 34: (400 - 80 * (number % 3), "in")},
        "rotation": {start: 0, start + 34: 25 * side},
        "opacity": {start: 0, start + 3: 255, start + 22: 255, start + 34: 0},
    }


def stir():
    """The diamond is swallowed by frame 20, the crank turns from 24, and the globe shakes from 50."""
    frames = 130
    clicks = {31 + 7 * i: (90 * (i + 1), "backOut") for i in range(4)}
    gulp = {0: (1, 1), 18: (1, 1), 22: ((1.07, 0.93), "out"), 34: ((1, 1), "backOut")}
    tracks = {
        "rays": {"rotation": {0: 0, frames: (120, "in")}, "opacity": {0: 60, 60: 110}},
        "fee": {
            "visible": {0: True, 18: False},
            "x": {0: 46, 17: 0},
            "y": {0: -470, 11: (MOUTH[1] + 30, "out"), 17: (MOUTH[1], "in")},
            "scale": {0: 1, 8: 1.5, 17: (0.4, "in")},
            "rotation": {0: 0, 17: -360},
        },
        "teeth": {"scaleY": {0: 1, 6: (0, "out"), 16: 0, 20: (1, "in")}},
        "crank": {"rotation": {24: 0} | clicks | {122: (1080, "inOut")}},
        "machine": {
            "scale": gulp | swing(46, 126, 8, (1.05, 0.94), (0.97, 1.05), rest=(1, 1)),
            "rotation": swing(50, 126, 8, 2.5, -2.5, rest=0),
        },
        "neck": {"rotation": swing(53, 129, 8, 4, -4, rest=0)},
        "lid": {"y": swing(56, 124, 8, 222, 202, rest=202)},
        "star": {"rotation": {50: 0, 128: (720, "inOut")}},
    }
    tracks |= both("pupil", {"at": {0: (0, -9), 24: (0, -9), 30: (0, 0)}})
    tracks |= face({0: "eye", 19: "smile", 36: "eye", 52: "squint"})
    tracks |= {f"note{i}": flying_note(i, side) for i, (side, _) in enumerate(NOTES)}
    tosses = {30: 3, 44: 4, 54: 17, 70: 17, 86: 18, 102: 17}
    return animation("2", frames, tracks | chase(frames, 4) | pile.tracks(frames, tosses))


def drop(number, landings, heights, spin, settling):
    """A capsule leaves the mouth at frame 12, lands at 32 and 50, rises to the middle and bursts at 98."""
    frames = 108
    floor = GROUND - 42
    small, flat = (0.42, 0.42), (0.52, 0.32)
    tracks = {
        "rays": {"rotation": {0: 0, frames: (90, "out")}, "opacity": {0: 110}},
        "machine": {"scale": {0: (1, 1), 8: ((0.93, 1.08), "out"), 13: ((1.09, 0.9), "in"), 40: ((1, 1), "elastic")}},
        "lid": {"y": {12: 202, 20: (250, "out"), 36: (202, "bounce")}},
        "teeth": {"scaleY": {5: 1, 10: (0, "out"), 34: 0, 48: (1, "bounce")}},
        "prize": {
            "visible": {0: False, 9: True},
            "x": {12: 0, 32: landings[0], 50: landings[1], 70: (0, "inOut")},
            "y": {12: MOUTH[1], 21: (heights[0], "out"), 32: (floor, "in")}
            | {41: (heights[1], "out"), 50: (floor, "in"), 72: (0, "backOut")},
            "scale": {9: (0.2, 0.2), 16: small, 30: small, 32: flat, 36: small, 48: small, 50: flat, 54: small}
            | {72: ((1, 1), "out"), 90: (1.04, 1.04), 97: ((1.16, 0.88), "out"), 101: (1.05, 1.05)},
        },
        "shell": {"rotation": {12: -spin, 68: (0, "out")} | swing(72, 97, 3, 6, -8, 10, -12, 13, -14, rest=0)},
        "top": {
            "picture": {0: f"capsuleLid{number}.png"},
            "at": {98: (0, -14), frames: ((-70, 220), "out")},
            "rotation": {98: 0, frames: -32},
        },
        "cup": {"at": {98: (0, 2), frames: ((50, -190), "out")}, "rotation": {98: 0, frames: -18}},
        "dusk": {"opacity": {52: 0, 72: 205}},
        "beams": {"scale": {62: 0, 80: (1.7, "out"), 98: 1.9, frames: 3.4}, "rotation": {62: 0, frames: (120, "in")}},
        "glow": {"scale": {97: 0, frames: (9, "in")}},
    }  # fmt: skip
    watching = {12: (0, -8), 30: (landings[0] / 36, -8), 50: (landings[1] / 36, -8)}
    tracks |= face({0: "squint", 13: "eye", 54: "smile"}) | both("pupil", {"at": watching})
    return animation(str(3 + number), frames, tracks | chase(frames, 6) | settling)


# For each colour of capsule: where it lands, how high it flies before each landing, and how far it spins.
DROPS = (
    ((0, 0), (-90, -220), 360),
    ((-150, -230), (-130, -250), -720),
    ((150, 230), (-130, -250), 720),
    ((190, -170), (120, -110), -1080),
    ((-200, 140), (-20, 40), 1080),
)
stirring = stir()
settling = pile.tracks(70, {12: 8})
drops = [drop(number, *way, settling) for number, way in enumerate(DROPS)]
keyframes(f"{FOLDER}/gundanji.csb", figure, idle(), stirring, *drops, sheet="gundanji.plist")
