"""The jumping runners: the sparks in which a runner stops against a stone.

The runners are the four round fliers of the pillar game, and the grounds are the wide and the thin turf."""

from resources.kit import *

picture("particle_bullet.png", 24, 24, circle(12, 12, 11, PAPER))
# A short shower thrown back against the way of the run, since the stone came from the right.
particles(
    "particle_bullet.plist", "particle_bullet.png",
    count=24, life=(0.3, 0.55), angle=(110, 250), speed=(120, 320), gravity=(0, -500), size=(14, 24),
    endSize=4, colors=[SUN, ORANGE], endColor=CORAL,
)
