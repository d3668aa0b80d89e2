"""The ball fusing: the ball that the game tints by colour and scales by level, the shooter's mound below the board,
the ring of a fusion or a blast, the sign of four more balls, and the sparks of a fusion and of a blast. What the game
tints is white; the arrow and the corner pieces are the bounce shooter's."""

from resources.kit import *

SHADE = darker(PAPER, 0.2)

# A ball of level 5 is 140 across; the smaller levels are this picture scaled, and the body's radius is half its width.
picture(
    "image/Mode152/fuseBallz_ball.png", 140, 140,
    circle(70, 70, 69, SHADE),
    circle(70, 67, 65, PAPER),
    ellipse(50, 44, 20, 13, alpha("#FFFFFF", 0.7)).rotated(-35, 50, 44),
)  # fmt: skip

# The shooter: the top of the bumper's circle (radius 200, its centre 130 under the shooting point) rising into the
# board. The picture is 140 high, so that its middle is the shooting point and its top the circle's top.
# Its foot fades into the frame around the board.
MOUND_CENTRE = 200
picture(
    "image/Mode152/fuseBallz_shoot.png", 382, 140,
    group(
        circle(191, MOUND_CENTRE, 200, "#5E5E5E"),
        circle(191, MOUND_CENTRE + 6, 188, linear("#3A3A3A", "#4A4A4A")),
    ).inside(rect(0, 0, 382, 140, linear(PAPER, (0.7, PAPER), alpha(PAPER, 0)))),
    ring(191, 70, 40, alpha(PAPER, 0.35), 4),
    ring(191, 70, 52, alpha(PAPER, 0.15), 3),
)  # fmt: skip
# The glow behind the shooter, which shows above its rim.
picture("image/Mode152/fuseBallz_shoot_2.png", 260, 260, halo(130, 130, 130, alpha(PAPER, 0.25)))

# A fusion or a blast: a ring the size of a big ball, which grows and fades.
picture("image/Mode152/fuseBallz_wave.png", 150, 150, ring(75, 75, 70, PAPER, 8), halo(75, 75, 64, alpha(PAPER, 0.4)))

# Four more balls to shoot: rises from two thirds of the window's height.
picture(
    "image/Mode152/fuseBallz_plusball.png", 260, 120,
    text(74, 62, "+4", 72, SUN, font=GEOMETRIC),
    (ball(156 + 28 * (i % 2) + 56 * (i // 2), 38 + 44 * (i % 2), 20, colour)
     for i, colour in enumerate((rgb(165, 48, 215), rgb(68, 229, 91), rgb(255, 66, 148), rgb(13, 152, 234)))),
)  # fmt: skip

# Sparks of a fusion, tinted with the absorbed ball's colour, and the shards of a blast in the ball's own colour.
picture("image/Mode152/fuse_spark.png", 24, 24, halo(12, 12, 12, PAPER), circle(12, 12, 5, PAPER))
picture("image/Mode152/fuse_shard.png", 30, 30, ngon(15, 15, 14, 6, PAPER, r=2))
particles(
    "image/Mode152/fuse_particle.plist", "image/Mode152/fuse_spark.png",
    count=18, life=(0.3, 0.5), speed=(120, 320), drag=3, size=(14, 30), endSize=4,
)
particles(
    "image/Mode152/fuse_bomb.plist", "image/Mode152/fuse_shard.png",
    count=28, life=(0.4, 0.8), speed=(220, 560), drag=2.5, size=(14, 34), endSize=4,
    rotation=(0, 360), spin=(-360, 360),
)
