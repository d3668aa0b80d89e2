"""The button that takes a game of levels back to its first."""

from resources.kit import *

sheet("StartLayerResNew.plist")(
    "Icon_reset.png", 76, 76, circle(38, 38, 38, PAPER), circle(38, 38, 34, SLATE), symbols.replay(38, 38, 42)
)
