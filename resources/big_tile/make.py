"""What flies out from behind the big tile at each tap. The game shows it at twice this size."""

from resources.kit import *

for suffix, symbol in (("", symbols.star), ("2", symbols.note), ("3", symbols.heart)):
    picture(f"tileparticle{suffix}.png", 48, 48, symbol(24, 24, 46, PAPER))
    particles(
        f"tileparticle{suffix}.plist", f"tileparticle{suffix}.png",
        count=12, life=(0.45, 0.7), radius=(40, 60), speed=(160, 300), drag=2, gravity=(0, -120), size=(14, 24),
        endSize=8, rotation=(-30, 30), spin=(-120, 120), colors=list(BRIGHTS),
    )
