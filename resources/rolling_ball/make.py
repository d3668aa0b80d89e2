"""The rolling ball: the fog's program of its floor and the spikes on its way."""

from resources.kit import *

for name in ("fogRolling.vert", "fogRolling.frag"):
    copy_file(f"image/Shader/{name}", name)

# A thin spike, 0.2 across at its foot and 1 high about its middle: 1 across and 5 or 2.5 high as the game scales it.
lathe_model("image/ModeJustRolling124/spike001.obj", [(0, -0.5), (0.1, -0.5), (0.03, 0.35), (0, 0.5)], segments=8)
