"""The twisting column: the program that fades its bricks into a clear fog with their distance from the eye."""

from resources.kit import *

for name in ("fogLength.vert", "fogLength.frag"):
    copy_file(f"image/Shader/{name}", name)
