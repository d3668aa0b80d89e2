"""The physics hoops: a hoop in two halves, back and front, so that the ball drops between them, the stars of a clean
shot and the sounds of the rim, a rim shot and the clean ones in a row.

A hoop is drawn round its rim: the game puts its rim's round ends 70 either side of the middle, 15 across, and its
sensors 40 above and below, so the rim is 170 wide across its ends and the net hangs 70 below it."""

from resources.kit import *
from resources.kit.sound import *

FOLDER = "image/ModeFlappyDunk137/"
SOUNDS = "music/musicOther/"
W, H = 180, 160
CX, CY = 90, 80
RIM, NET = ORANGE, lighter(SLATE, 0.35)


def net(strands):
    """The strands from the rim down to the narrow foot, and two rows across them."""
    top = [CX - 70 + 140 * i / (strands - 1) for i in range(strands)]
    foot = [CX - 42 + 84 * i / (strands - 1) for i in range(strands)]
    return (
        [line(a, CY + 4, b, CY + 70, NET, 4) for a, b in zip(top, foot)],
        [stroke(f"M{CX - 60},{CY + 28} Q{CX},{CY + 40} {CX + 60},{CY + 28}", NET, 3)],
        [stroke(f"M{CX - 50},{CY + 54} Q{CX},{CY + 64} {CX + 50},{CY + 54}", NET, 3)],
    )


# The back: the far half of the rim and the strands behind, a little darker.
picture(
    f"{FOLDER}NV4_Basket_1.png", W, H,
    group(net(7)).faded(0.55),
    stroke(f"M{CX - 78},{CY} A78,16 0 0 1 {CX + 78},{CY}", darker(RIM, 0.25), 9),
)  # fmt: skip
# The front: the near half of the rim with its two round ends, in front of the ball.
picture(
    f"{FOLDER}NV4_Basket_2.png", W, H,
    stroke(f"M{CX - 78},{CY} A78,16 0 0 0 {CX + 78},{CY}", RIM, 10),
    ball(CX - 70, CY, 11, RIM), ball(CX + 70, CY, 11, RIM),
    line(CX - 66, CY + 16, CX - 46, CY + 62, NET, 4), line(CX + 66, CY + 16, CX + 46, CY + 62, NET, 4),
)  # fmt: skip

# A star of the bursts, tinted by the game.
picture(f"{FOLDER}xingxing/xingxing.png", 32, 32, burst(16, 16, 15, 6, 5, PAPER, r=1.5))
particles(
    f"{FOLDER}xingxing/xingxing.plist", f"{FOLDER}xingxing/xingxing.png",
    count=14, duration=0.1, life=[0.4, 0.7], speed=[160, 320], angle=[0, 360], size=[18, 30], endSize=6,
    spin=[-180, 180], gravity=[0, -300], fadeOut=0.5,
)  # fmt: skip

sound(f"{SOUNDS}rimHit.mp3", tone(0.18, 300, 240, "triangle", tremolo=40), thud(180, 0.1), level=0.7)
sound(f"{SOUNDS}CIRCLESCORE.mp3", noise(0.18, 1200, 6000).gain(0.7), notes(MARIMBA, "E5", 0.05, 0.3).after(0.04), level=0.8)
for combo, tune in ((2, "C5 E5 G5"), (3, "D5 F#5 A5 D6"), (4, "E5 G#5 B5 E6 G#6")):
    sound(f"{SOUNDS}kongxinx{combo}.mp3", noise(0.2, 1500, 7000).gain(0.6), notes(CELESTA, tune, 0.05, 0.45).after(0.05), level=0.85)
