"""The logo of the main menu and of the curtain between screens, and the window's icon."""

from resources.kit import *

from . import art

for folder in ("", "ui/startMain/"):
    picture(f"{folder}gameLogo.png", art.WIDTH, art.HEIGHT, art.logo(chinese=False))
    picture(f"{folder}gameLogoCN.png", art.WIDTH, art.HEIGHT, art.logo(chinese=True))

picture("icon.png", 256, 256, art.emblem(256))
