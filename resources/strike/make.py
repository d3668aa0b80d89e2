"""The strike game: the hint that shows the four swipes, and the sparks of a strike. The board is the centre-tap
game's cross of cells, the ball the shared bouncing ball and the monsters the shared white ball, tinted."""

from resources.kit import *
from resources.mode_frame.art import pointing_hand

hint = sheet("image/spriteFrame/helpFingers.plist")

# The game writes its word across the band; the hand above it swipes to the four sides.
hint(
    "helpFinger_Tmove.png", 360, 400,
    rect(0, 160, 360, 80, alpha(CORAL, 0.92), 40),
    [symbols.arrow(180 + dx * 76, 68 + dy * 56 + (dy > 0) * 16, 30, PAPER)
     .rotated(angle, 180 + dx * 76, 68 + dy * 56 + (dy > 0) * 16).outlined(3, INK)
     for dx, dy, angle in ((1, 0, 90), (-1, 0, -90), (0, -1, 0), (0, 1, 180))],
    pointing_hand(180, 68, 56).outlined(3, INK),
)  # fmt: skip

picture("furySpark.png", 28, 28, halo(14, 14, 14, PAPER), burst(14, 14, 12, 4, 4, PAPER))
particles(
    "furyParticle.plist", "furySpark.png",
    count=26, life=(0.25, 0.5), speed=(260, 620), drag=3.5, size=(16, 34), endSize=4, spin=(-360, 360),
    colors=["#FFCF33", "#FF7D48", "#FFFFFF"], fadeOut=0.5,
)  # fmt: skip
