"""The snowstorm."""

from resources.kit import *

picture("stormFlake.png", 48, 48, symbols.snowflake(24, 24, 46))
picture("stormPellet.png", 48, 48, circle(24, 24, 9, PAPER))

# It starts well above the window. The flakes are blue, so that they show on a white board as well as on its tiles.
particles(
    "strom_s.plist", ["stormFlake.png", "stormPellet.png"],
    count=110, duration=-1, warmUp=4, life=4, area=(1500, 100), angle=(245, 262), speed=(330, 560), size=(18, 42),
    rotation=(0, 360), spin=(-140, 140), colors=[lighter(SKY, 0.3), lighter(SKY, 0.5), lighter(SKY, 0.7)], fadeOut=0.15,
)
