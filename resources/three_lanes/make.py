"""The three-lane runner: the verges on either side of the track, 70 wide, which scroll down and tile end to end, and
the two arrows beside the runner that say to swipe. The code draws the track, the runner and the blocks itself.
"""

from resources.kit import *

WIDE, HIGH, KERB, STEP = 70, 1200, 18, 60  # HIGH is a whole number of kerb steps, so that the strip tiles


def verge(kerb_x):
    grass_x = 0 if kerb_x > 0 else KERB
    return [
        rect(grass_x, 0, WIDE - KERB, HIGH, MINT),
        [rect(grass_x + 14, y + 12, 8, 26, darker(MINT, 0.15), r=4) for y in range(0, HIGH, 2 * STEP)],
        [rect(grass_x + 34, y + STEP + 20, 8, 26, darker(MINT, 0.15), r=4) for y in range(0, HIGH, 2 * STEP)],
        [rect(kerb_x, y, KERB, STEP, CORAL if (y // STEP) % 2 == 0 else PAPER) for y in range(0, HIGH, STEP)],
    ]


picture("image/ModeRunning16/groudL.png", WIDE, HIGH, verge(WIDE - KERB))
picture("image/ModeRunning16/groudR.png", WIDE, HIGH, verge(0))

CHEVRONS = [stroke(f"M{x},10 {x + 22},36 {x},62", SLATE, 12) for x in (10, 38)]
picture("image/universal/jiantouR.png", 80, 72, CHEVRONS)
picture("image/universal/jiantouL.png", 80, 72, group(CHEVRONS).mirrored(40))
