"""The stick of the stick bridge: 520 points long, so that laid down it spans the widest gap and platform with room to
spare, and 8 thick. It lies along its picture and is turned up to grow; its left end is the base."""

from resources.kit import *

picture("image/ModeStick41/stick.png", 520, 8, rect(0, 0, 520, 8, INK, r=2), rect(0, 1, 520, 2, alpha(PAPER, 0.25)))
