"""The lane runner: the fog's programs, the floor's grain, the floor's pieces between others, the boost arrow, the
colour gate's banner, and the trail, blast and comeback glow of the ball, one trail and one blast for each of its five
colours."""

import math

from resources.kit import *

BALL_COLOURS = (rgb(190, 31, 57), rgb(255, 112, 0), rgb(0, 203, 31), rgb(6, 124, 255), rgb(200, 18, 252))

for name in ("fog_1.vert", "fog_1.frag", "fogHouse.vert", "fogHouse.frag"):
    copy_file(f"image/Shader/{name}", name)

# White, for the fog's program to colour: a faint grain and a rim that shows where floor boxes meet.
picture(
    "image/ModeFinalShift127/fogBox.png", 64, 64,
    rect(0, 0, 64, 64, lighter(SLATE, 0.78)),
    rect(2, 2, 60, 60, linear(PAPER, lighter(SLATE, 0.93))),
)
# A floor piece of a stretch that has all five lanes, as the unit box of the other pieces but for its sides: a lane
# beside it always hides them, and software GL would pay for their pixels before the depth test left them out.
FRONT, BACK, RIGHT, LEFT, TOP, BOTTOM = cuboid(-0.5, -0.5, -0.5, 0.5, 0.5, 0.5)
solid_model("image/ModeFinalShift127/laneFloor.obj", [FRONT, BACK, TOP, BOTTOM])
# The same for the second piece of a lane in such a stretch: the first piece, as high and as wide, always stands
# between its front and the camera.
solid_model("image/ModeFinalShift127/laneFloorTail.obj", [BACK, TOP, BOTTOM])
# A piece of a stretch of fewer lanes, or a lone lane, that follows a piece in its lane: that piece hides its front
# until it goes, when the piece takes the whole box again.
solid_model("image/ModeFinalShift127/laneFloorOpen.obj", [BACK, RIGHT, LEFT, TOP, BOTTOM])
# The boost strip's double arrow, pointing ahead; the game tints it yellow.
CHEVRON = "M 4 30 L 24 10 L 44 30 L 44 42 L 24 22 L 4 42 Z"
picture(
    "image/ModeFinalShift127/final_shift_speed.png", 48, 64,
    path(CHEVRON, PAPER, r=2).at(0, -6), path(CHEVRON, PAPER, r=2).at(0, 18),
)
# The colour gate: a band of the five colours that the ball may take, hung across the course.
picture(
    "image/ModeFinalShift127/changecolor001.png", 40, 40,
    [rect(8 * i, 0, 8, 40, colour) for i, colour in enumerate(BALL_COLOURS)],
    rect(0, 0, 40, 4, alpha(PAPER, 0.8)), rect(0, 36, 40, 4, alpha(PAPER, 0.8)),
)

# The ball, 2.7 in radius, turned in fewer steps than its round look needs elsewhere: it stands some 50 pixels across,
# where a finer one pays for many triangles of a few pixels each.
BALL_STEPS = 8
lathe_model(
    "image/ModeFinalShift127/laneBall.obj",
    [(round(2.7 * math.sin(math.pi * i / BALL_STEPS), 6), -2.7 * math.cos(math.pi * i / BALL_STEPS))
     for i in range(BALL_STEPS + 1)],
    segments=16,
)

# The particles' pictures, white for their colours.
picture("image/ModeFinalShift127/tuowei.png", 32, 32, halo(16, 16, 16, PAPER), circle(16, 16, 6, PAPER))
picture("image/ModeFinalShift127/baozha.png", 32, 32, burst(16, 16, 15, 6, 4, PAPER, r=1))
picture("image/ModeFinalShift127/fuhuoguang.png", 48, 48, halo(24, 24, 24, PAPER), ring(24, 24, 14, PAPER, 4))
json_file("Material2222.material", {"picture": "image/ModeFinalShift127/tuowei.png"})
json_file("Material0www.material", {"picture": "image/ModeFinalShift127/baozha.png"})
json_file("fuhuoguang_TX.material", {"picture": "image/ModeFinalShift127/fuhuoguang.png"})

for number, colour in enumerate(BALL_COLOURS, start=1):
    # A comet's tail streaming back from behind the ball, in the floor's plane once laid down.
    particles(
        f"tuowei_tx_{number}.pu", count=40, duration=-1, life=(0.25, 0.4), angle=(80, 100), speed=(40, 70),
        size=(3, 4.5), endSize=0.5, colors=[colour, lighter(colour, 0.5)], fadeOut=0.6, blend="add",
    )
    # The crash: sparks thrown out over the floor, tinted red by the game.
    particles(
        f"baozha_tx_{number}.pu", count=48, life=(0.4, 0.9), speed=(120, 420), drag=2, size=(24, 48), endSize=4,
        spin=(-360, 360), colors=[PAPER, lighter(colour, 0.7)], fadeOut=0.5, blend="add",
    )

# The comeback: a golden glow swelling up around the ball.
particles(
    "fuhuoguang_TX.pu", count=14, life=(0.5, 0.9), radius=(2, 4), speed=(4, 9), size=(2, 3.5), endSize=6,
    colors=[alpha(SUN, 0.8), alpha(lighter(SUN, 0.5), 0.7)], fadeIn=0.2, fadeOut=0.6, blend="add",
)
