"""The ball of the block flip. The game tints it white or red, so it is drawn in white and light grey; its height of
64 is the distance at which it meets a block."""

from resources.kit import *

picture(
    "image/universal/ball64.png", 64, 64,
    ball(32, 32, 31, PAPER), circle(32, 32, 31, lighter(SLATE, 0.72)).without(circle(27, 27, 30, INK)).faded(0.8),
    ellipse(22, 18, 9, 6, PAPER).rotated(-35, 22, 18),
)
