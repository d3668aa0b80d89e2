"""The two sheets that are loaded at the start and stay, and the small pictures that every screen uses."""

from resources.kit import *

frame = sheet("StartLayerResNew.plist")
sheet("action/gundanji/gundanji.plist")

frame("Icon_Diamond.fw.png", 62, 58, symbols.diamond(31, 28, 60))
frame("Icon_Replay.fw.png", 72, 72, symbols.play(36, 36, 68))
frame("coinAdd.png", 44, 44, circle(22, 23, 21, darker(MINT)), circle(22, 21, 20.5, MINT), symbols.plus(22, 21, 25))

# A game's tile, tinted in its own colour.
frame("Table_iPhone5.png", 144, 144, rect(0, 0, 144, 144, "#D2D2D2", 20), rect(0, 0, 144, 137, PAPER, 20))
frame("Table_iPad2.png", 174, 130, rect(0, 0, 174, 130, "#D2D2D2", 20), rect(0, 0, 174, 123, PAPER, 20))

picture("ui/common/smallBallWhite.png", 44, 44, circle(22, 22, 21.5))
picture("diamondsBg.png", 160, 48, rect(0, 0, 160, 48, alpha(PAPER, 0.92), 24), symbols.diamond(22, 24, 30))
