"""The tower of slabs: the faces that the game clips to each slab's lengths and tints, the pedestal, and the effects.

The top face's height sets the full slab length F = height / (2 sin 35 degrees), about 280 points; every other picture
here is drawn from F. The side faces hang 40 points, the height of a slab, below the top face's lower edges."""

import math

from resources.kit import *

SIN, COS = math.sin(math.radians(35)), math.cos(math.radians(35))
TOP_HEIGHT = 322
FULL = TOP_HEIGHT / (2 * SIN)
HALF_WIDTH = round(FULL * COS)
DROP = round(FULL * SIN)
# The pedestal's pictures are stretched 3.5 times downwards, their slant with them.
STRETCH = 3.5
COLUMN = 120

TOP = "#FFFFFF"
LEFT = "#C9C9C9"
RIGHT = "#A4A4A4"
EDGE = "#B6B6B6"

folder = "image/Mode91Res/"

# A rhombus of edge F with 110 degrees at its top corner, a little brighter towards the light.
top_face = [(HALF_WIDTH, 0), (2 * HALF_WIDTH, DROP), (HALF_WIDTH, TOP_HEIGHT), (0, DROP)]
picture(
    folder + "stack_basic1.png", 2 * HALF_WIDTH, TOP_HEIGHT,
    polygon(top_face, linear(TOP, "#EFEFEF", angle=135)),
)
# The side faces and the upright edge between them are drawn by the game in these greys (`Square3D`).

# The pedestal: two columns under the lowest slab's side faces, fading into the ground, and a filler behind the seam.
slant = DROP / STRETCH
fade = lambda colour: linear(colour, (0.55, alpha(colour, 0.8)), alpha(colour, 0))
picture(
    folder + "stack_basic0_L.png", HALF_WIDTH, round(slant + COLUMN),
    polygon([(0, 0), (HALF_WIDTH, slant), (HALF_WIDTH, slant + COLUMN), (0, COLUMN)], fade(LEFT)),
)
picture(
    folder + "stack_basic0_R.png", HALF_WIDTH, round(slant + COLUMN),
    polygon([(HALF_WIDTH, 0), (0, slant), (0, slant + COLUMN), (HALF_WIDTH, COLUMN)], fade(RIGHT)),
)
picture(folder + "stack_basic5.png", 16, round(slant + COLUMN), rect(0, 0, 16, slant + COLUMN, fade(EDGE)))

# A halo: rhombus rings round the top face that swell and fade, one, two or three of them by the length of the run.
ring = [(HALF_WIDTH, 6), (2 * HALF_WIDTH - 6, DROP), (HALF_WIDTH, TOP_HEIGHT - 6), (6, DROP)]
halo_sheet = sheet(folder + "tpl_guangquan/tpl_guangquan0.plist")
halo_sheet(
    "tpl_guangquan_ring.png", 2 * HALF_WIDTH, TOP_HEIGHT,
    polygon(ring, "none", stroke=PAPER, stroke_width=10, stroke_linejoin="round"),
)
halo_sheet(
    "tpl_guangquan_glow.png", 2 * HALF_WIDTH, TOP_HEIGHT,
    polygon(ring, radial(alpha(PAPER, 0), (0.7, alpha(PAPER, 0.15)), alpha(PAPER, 0.6), x=0.5, y=0.5, radius=0.5)),
)


def swell(start, length=36, to=1.35):
    return {"scale": {start: 1, start + length: (to, "out")}, "opacity": {start: 255, start + length: 0}}


keyframes(
    folder + "tpl_guangquan/tpl_guangquan.ExportJson",
    [node(name, picture, opacity=0) for name, picture in (
        ("glow", "tpl_guangquan_glow.png"), ("ring1", "tpl_guangquan_ring.png"), ("ring2", "tpl_guangquan_ring.png"),
        ("ring3", "tpl_guangquan_ring.png"))],
    animation("one", 36, {"ring1": swell(0)}),
    animation("two", 48, {"ring1": swell(0), "ring2": swell(12)}),
    animation("three", 60, {"glow": swell(0, 50, 1.15), "ring1": swell(0), "ring2": swell(12), "ring3": swell(24, 36, 1.5)}),
    sheet="tpl_guangquan0.plist",
)

# The shards that burst from a slab that grows back.
picture(folder + "tpl_sui.png", 32, 32, polygon([(4, 2), (30, 10), (12, 30)], PAPER, r=2))
particles(
    folder + "tpl_sui.plist", folder + "tpl_sui.png",
    count=28, life=(0.5, 0.9), radius=(60, 160), speed=(220, 480), drag=2.2, gravity=(0, -500), size=(10, 26),
    endSize=4, rotation=(0, 360), spin=(-360, 360), colors=[PAPER, lighter(SUN, 0.5)],
)

# The stars that twinkle in the sky behind the tower, which are sized by their width. The shape memory game shows it
# as one of its three shapes, as large as the other two.
picture("image/universal/box03.png", 360, 360, symbols.sparkle(180, 180, 352, PAPER))
