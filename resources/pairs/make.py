"""The matching pieces: the square piece that turns into a ball while a finger holds its side (the merge puzzle's
"merged00", 95 points across), and the half of the round piece that turns over (drawn white, for the game tints one
half white and the other red).
"""

from resources.kit import *

# The upper half of a round piece 96 across: its flat edge along the bottom stands on the piece's middle.
picture("image/ModeLeftRightLeft04/twoBrains_circle.png", 96, 48, wedge(48, 48, 47, -90, 90))
