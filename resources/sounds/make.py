"""The effects and jingles that the sound manager and the shared screens play."""

from resources.kit.sound import *

MAJOR_SCALE = (0, 2, 4, 5, 7, 9, 11, 12)


def effect(name, *layers, **options):
    sound(f"music/musicOther/{name}", *layers, **options)


def shards(tune):
    return notes(GLOCKENSPIEL, tune, 0.035, 0.25).gain(0.5)


# Losing and winning
effect("error_piano.mp3", notes(PIANO, "C3+C#3+F#3+G3+C#4", 0.3, 0.6), level=1.15)
effect("over.mp3", notes(DRUMS, "50 47 43 36+49", 0.07, 0.8))
effect("cheer.mp3", notes(APPLAUSE, "C4", 1, 0.9).gain(0.7), notes(TRUMPET, "G4 C5 E5 G5 - E5 G5+C6 -", 0.09, 0.4))
effect(
    "newBest.wav",
    notes(BRASS, "G4 G4 G4 C5+E4 - E5+G4 - G5+E5+C5 -", 0.085),
    notes(GLOCKENSPIEL, "C6 E6 G6 C7", 0.06, 0.7).after(0.6).gain(0.6),
)
effect("end_jingle.mp3", notes(VIBRAPHONE, "G5 E5 D5 C5+E4+G4", 0.14, 0.7))
for stars, tune in enumerate(("C5 E5+G5", "E5 G5 C6+E5", "G5 C6 E6 G6+C6", "C5 E5 G5 C6 E6 G6 C7+E6+G6"), 1):
    effect(f"win_jingle_{stars}.mp3", notes(CELESTA, tune, 0.08, 0.7), notes(HARP, tune, 0.08, 0.7, -12).gain(0.6))
effect(
    "reliveSound/resurrection04.mp3",
    notes(HARP, "C4 E4 G4 B4 D5 G5 B5 D6 G6", 0.045, 0.6),
    delayed(0, whoosh(0.6, 600, 6000), gain=0.2),
)

# Screens and rewards
effect("start_in.wav", whoosh(0.3, 400, 3500), level=0.7)
effect("start_out.wav", whoosh(0.3, 3500, 400), level=0.7)
effect(
    "camera.wav",
    noise(0.03, 2000, 9000),
    noise(0.07, 500, 1500, tremolo=90, hold=0.04).gain(0.2),
    noise(0.05, 1000, 6000).after(0.09),
)
effect("yaoyiyao.mp3", notes(DRUMS, "70 69 70 69 70 69", 0.08, 0.15))
effect("advOut.mp3", delayed(0, whoosh(0.18, 700, 3000), gain=0.5), notes(CELESTA, "A5 E6", 0.09, 0.4).after(0.1))
effect("get_diamond.mp3", notes(GLOCKENSPIEL, "E6 G6 C7 G6 C7 E7 G7", 0.055, 0.6), drum(TRIANGLE).gain(0.3))
# The capsule machine gulps, cranks and shakes; its capsule pops out, bounces twice and strains.
effect(
    "Gashapon_Start.mp3",
    notes(GLOCKENSPIEL, "E6 G6 C7", 0.06, 0.3).gain(0.5),
    tone(0.12, 520, 180).after(0.3).gain(0.7),
    notes(WOODBLOCK, "C5 G4 " * 4, 0.06, 0.1).after(0.42).gain(0.7),
    notes(MARIMBA, "C5 G5 E5 A5 D5 G5 F5 B5 E5 C6 G5 D6 A5 E6 B5 G6", 0.08, 0.3).after(0.88),
    delayed(0.88, crackle(1.3, 16, 600, 2500), gain=0.6),
    delayed(2.36, pop(320)),
    delayed(2.7, thud(260), gain=0.7),
    delayed(3, thud(330), gain=0.6),
    tone(0.85, 300, 1100, "triangle", tremolo=20, attack=0.75, curve=1).after(3.1).gain(0.35),
)
effect("Gashapon_GetNormal.mp3", pop(), notes(MARIMBA, "G5 C6 E6+C6", 0.09).after(0.08))
effect(
    "Gashapon_GetGood.mp3",
    pop(),
    notes(BRASS, "C5+G4 . C5+G4 F5+C5+A4 - G5+D5+B4 - C6+G5+E5 -", 0.085).after(0.08),
    notes(GLOCKENSPIEL, "G6 C7 E7 G7", 0.06, 0.7).after(0.7).gain(0.6),
)
effect("GiftDrop.mp3", tone(0.25, 1400, 500, hold=0.2).gain(0.4), delayed(0.22, thud(190)))
effect("GiftJump.mp3", tone(0.28, 200, 520, "triangle", tremolo=24, curve=2))
# The gift box lands with this one.
effect("error_piano.caf", thud(130, 0.3), notes(PIANO, "C2+G2+C3", 0.15).gain(0.7))
sound("music/System_mp3/btn_pop1.mp3", pop(420), level=0.8)
sound("music/System_mp3/box_show_up.mp3", whoosh(0.22, 3000, 600), tone(0.22, 1200, 400, hold=0.15).gain(0.4))
# The box strains for 1.8 s before it bursts.
sound(
    "music/System_mp3/box_open.mp3",
    notes(DRUMS, "38 " * 20, 0.05, 0.1).gain(0.35),
    tone(0.8, 250, 900, "triangle", tremolo=18, attack=0.7, curve=1).after(1).gain(0.3),
    delayed(1.8, pop(300), drum(CRASH, 0.7).gain(0.4), notes(CELESTA, "C6 E6 G6 C7", 0.04, 0.6)),
)

# Scoring
effect("sfx_point.mp3", notes(GLOCKENSPIEL, "G6 D7", 0.06, 0.3))
effect("getScore.mp3", notes(MARIMBA, "E6 A6", 0.05, 0.25))
effect("perfectScore.mp3", notes(CELESTA, "E6 G#6 B6 E7", 0.05, 0.45))
for combo, semitones in enumerate(MAJOR_SCALE, 1):
    effect(f"sound_0{combo}.mp3", notes(VIBRAPHONE, "C5+C6", 0.1, 0.5, semitones))

# Tiles that break, burn, vanish and surprise
effect("break2.mp3", noise(0.2, 300, 3500), thud(220), crackle(0.25, 7, 700, 4000))
effect("broken.wav", noise(0.14, 3000, 12000), crackle(0.3, 8, 4000, 11000), shards("F#7 C7 A7 D#7 G#7"))
effect("burning.mp3", noise(0.7, 120, 1100, tremolo=13, attack=0.06, curve=1.5).gain(0.8), crackle(0.6, 12))
effect("flashbang2.mp3", blast(0.4), tone(1, 2900, attack=0.1, curve=2).gain(0.08))
effect(
    "teleport2.mp3",
    tone(0.32, 300, 2600, tremolo=38, attack=0.02, curve=1),
    tone(0.28, 450, 3900, tremolo=31).after(0.05).gain(0.5),
    level=0.8,
)
effect("surprise.wav", pop(350), tone(0.25, 500, 1500, "triangle", tremolo=28, hold=0.08).after(0.04).gain(0.7))
effect("tileDrop.wav", thud(240, 0.12), notes(WOODBLOCK, "E4", 0.03, 0.1).gain(0.5))
sound("image/snake/xiaochu01.mp3", pop(600), notes(XYLOPHONE, "D6 A6", 0.04, 0.2).after(0.03))

# Movement
effect("jumpSmall.mp3", tone(0.14, 330, 760, "triangle", curve=1.5), level=0.85)
effect("jumpBig.mp3", tone(0.32, 220, 1100, "triangle", curve=1.5), level=0.85)
effect("klubb_kross1.wav", thud(150, 0.22), noise(0.12, 200, 1200).gain(0.5))
effect("swing.mp3", whoosh(0.2, 1800, 600), level=0.8)
effect(
    "rocket.mp3", noise(0.9, 80, 700, tremolo=30, attack=0.05, curve=1.5), delayed(0, whoosh(0.9, 500, 4500), gain=0.6)
)
effect("extrude.mp3", tone(0.2, 520, 130, "sawtooth", tremolo=45, curve=1.5), noise(0.12, 400, 1800).gain(0.5))
effect("move.wav", whoosh(0.1, 900, 1600), level=0.5)
effect("merge.wav", pop(300), notes(MARIMBA, "G5", 0.05, 0.2).after(0.03))
effect("putDown.wav", notes(WOODBLOCK, "G4", 0.03, 0.12), delayed(0, thud(200, 0.08), gain=0.5))
effect("stickUp.wav", tone(0.1, 600, 1000, "triangle"), noise(0.015, 2000, 6000).gain(0.4), level=0.8)

# Falling blocks
effect("squareMove.mp3", tone(0.045, 880, wave="square"), level=0.4)
effect("squareDrop.mp3", thud(180, 0.14), tone(0.06, 220, wave="square").gain(0.3))
effect("squareDelete.mp3", notes(XYLOPHONE, "A5 C#6 E6 A6", 0.04, 0.3), delayed(0, whoosh(0.25, 1500, 7000), gain=0.3))

# The stacking tower
for number, semitones in ((1, 0), (2, 5)):
    effect(f"Mode91Begin{number}.mp3", notes(KALIMBA, "G4 D5 G5", 0.08, 0.4, semitones))
    effect(f"Mode91hit{number}.mp3", notes(WOODBLOCK, "A4", 0.03, 0.12, semitones), noise(0.09, 2500, 8000).gain(0.4))
effect("Mode91rise.mp3", notes(HARP, "C5 D5 E5 G5 A5 C6", 0.04, 0.4))

# Merging, bouncing and colliding
effect("mergeMusic/Mode95_touch.mp3", tone(0.06, 700, 900), level=0.6)
for merges, tune in enumerate(("C5 G5", "E5 G5 C6", "G5 C6 E6 G6", "G5 C6 E6 G6 C7"), 1):
    effect(f"mergeMusic/Mode95_Mix{merges}.mp3", notes(MARIMBA, tune, 0.05, 0.3))
effect("mergeMusic/Mode95_MixM.mp3", blast(0.5), shards("C7 G6 E7 C7"))
effect("mode96Music/Impact001.mp3", thud(320, 0.1), notes(MARIMBA, "D5", 0.03, 0.15))
effect("mode96Music/Impact_perfect001.mp3", thud(320, 0.1), notes(GLOCKENSPIEL, "D6+A6 D7", 0.06, 0.4))
effect("Mode106Ball/pengzhuang01.mp3", thud(170, 0.16), tone(0.16, 620).gain(0.15))


# The festivals
def holiday(name, *layers, **options):
    sound(f"HolidayRes/music/{name}", *layers, **options)


def motor(seconds, pitch, to=None, **envelope):
    """Steady motors loop, so their pitch is a whole number of hertz and their ends fade into each other."""
    body = tone(seconds, pitch, to, "sawtooth", tremolo=pitch // 4, **envelope)
    return [
        body,
        tone(seconds, 2 * pitch, to and 2 * to, "square", **envelope).gain(0.3),
        noise(seconds, 80, 700, **envelope).gain(0.35),
    ]


STEADY = {"attack": 0.2, "hold": 0.8, "curve": 1}
holiday(
    "Ignition.mp3",
    tone(0.55, 140, 170, "sawtooth", tremolo=11, hold=0.45).gain(0.6),
    delayed(0.45, motor(0.8, 110, 56, attack=0.06, curve=1)),
    level=0.8,
)
holiday("Engine.mp3", motor(1.2, 56, **STEADY), level=0.45, loop=1)
holiday("Accelerate.mp3", motor(1.2, 56, 120, attack=0.05, hold=1, curve=1), level=0.6)
holiday("Driving.mp3", motor(1.2, 120, **STEADY), level=0.55, loop=1)
holiday("Deceleration.mp3", motor(1, 120, 56, attack=0.03, hold=0.4, curve=1), level=0.6)
for number in (1, 2, 3):
    climb = tone(0.35, 700 + 200 * number, 2400, attack=0.03, hold=0.2).gain(0.12)
    holiday(
        f"Firework0{number}.mp3",
        climb,
        delayed(0.3, blast(0.4 + 0.15 * number)),
        delayed(0.5, crackle(0.7, 6 + 4 * number), gain=0.5),
    )

# "Jingle Bells" (James Lord Pierpont, 1857): the chorus, four steps to the bar.
BEAT = 0.28
OPENING = "E5 E5 E5 -  E5 E5 E5 -  E5 G5 C5 D5  E5 - - -  F5 F5 F5 F5  F5 E5 E5 E5 "
CHORUS = OPENING + "E5 D5 D5 E5  D5 - G5 - " + OPENING + "G5 G5 F5 D5  C5 - - ."
HARMONY = "CCCCFCDGCCCCFCGC"
BASS = {"C": "C3 . G2 . ", "F": "F2 . C3 . ", "D": "D3 . A2 . ", "G": "G2 . D3 . "}
CHORDS = {"C": "E4+G4+C4", "F": "F4+A4+C4", "D": "F#4+A4+D4", "G": "F4+G4+B3"}
holiday(
    "xmas2016BgMusic.mp3",
    notes(CELESTA, CHORUS, BEAT),
    notes(UPRIGHT_BASS, "".join(BASS[bar] for bar in HARMONY), BEAT).gain(0.6),
    notes(PIZZICATO, "".join(f". {CHORDS[bar]} " * 2 for bar in HARMONY), BEAT).gain(0.4),
    notes(DRUMS, f"{SLEIGH_BELLS} " * 4 * len(HARMONY), BEAT).gain(0.2),
    loop=4 * len(HARMONY) * BEAT,
)

# The New Year gate: a wooden rumble as the doors slide, and a bright pentatonic welcome that loops.
holiday("Opendoor.mp3", thud(90, 0.3), delayed(0.1, noise(0.9, 80, 400, attack=0.1, hold=0.5)), level=0.6)
holiday("Closedoor.mp3", noise(0.35, 80, 400, attack=0.05, hold=0.2), delayed(0.3, thud(80, 0.3)), level=0.6)
WELCOME = "C5 D5 E5 G5  A5 G5 E5 -  G5 A5 C6 A5  G5 - - -  E5 G5 A5 G5  E5 D5 C5 -  D5 E5 G5 E5  D5 - C5 - "
holiday(
    "Welconme.mp3",
    notes(CELESTA, WELCOME, 0.25),
    notes(PIZZICATO, "C4 . G3 . A3 . E3 . F3 . C4 . G3 . C4 . " * 2, 0.25).gain(0.5),
    loop=32 * 0.25,
)
