"""The two sheets that are loaded at the start and stay, and the small pictures that every screen uses."""

from resources.kit import *

frame = sheet("StartLayerResNew.plist")
sheet("action/gundanji/gundanji.plist")

frame("Icon_Diamond.fw.png", 62, 58, symbols.diamond(31, 28, 60))
frame("Icon_Replay.fw.png", 72, 72, symbols.play(36, 36, 68))
frame("coinAdd.png", 44, 44, circle(22, 23, 21, darker(MINT)), circle(22, 21, 20.5, MINT), symbols.plus(22, 21, 25))

# A game's tile, tinted in its own colour.
for name, (width, height) in (("Table_iPhone5.png", (144, 144)), ("Table_iPad2.png", (174, 130))):
    face = rect(0, 0, width, height - 7, "#EDEDED", 20)
    sheen = group(circle(8, -14, 118, "#F6F6F6"), circle(0, -14, 68, PAPER)).inside(face)
    frame(name, width, height, rect(0, 0, width, height, "#B8B8B8", 20), face, sheen)

picture("ui/common/smallBallWhite.png", 44, 44, circle(22, 22, 21.5))
picture("diamondsBg.png", 160, 48, rect(0, 0, 160, 48, alpha(PAPER, 0.92), 24), symbols.diamond(22, 24, 30))

# The white ball that several action games tint and scale: a bubble, a landing ring, a monster's target.
picture("image/universal/bigBallWhite.png", 200, 200, ball(100, 100, 99, PAPER))
