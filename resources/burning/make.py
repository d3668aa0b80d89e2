"""The fire of the burning tiles. The game shows the flames at 2.8 and the sparks at 1.6 times this size."""

from resources.kit import *

picture("fireTongue.png", 96, 128, path("M50,2C56,36 92,50 92,84A44,42 0 0 1 4,84C4,52 40,40 50,2Z", PAPER))
picture("fireSpark.png", 32, 32, symbols.sparkle(16, 16, 32))

particles(
    "particle_fire2.plist", "fireTongue.png",
    count=34, duration=-1, warmUp=1, life=(0.35, 0.6), area=(34, 62), angle=(80, 100), speed=(25, 55),
    size=(16, 26), endSize=5, rotation=(-10, 10), colors=[SUN, SUN, ORANGE, lighter(SUN, 0.4)], endColor=ORANGE,
    fadeIn=0.15,
)
particles(
    "dragonParticle.plist", "fireSpark.png",
    count=22, life=(0.3, 0.6), radius=(20, 50), speed=(120, 300), drag=2, size=(12, 24), endSize=3, spin=(-300, 300),
    colors=[SUN, ORANGE, CORAL],
)
