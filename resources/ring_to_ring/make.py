"""Ring to ring: the rings, the start ball, the little player, the side walls and its trail.

The sizes are the play. The player leaves the start ball at 35 degrees right of straight up, and that line passes the
first ring's middle by 9 points on the phone and by 67 on the tablet; a ring 130 wide and a player 44 wide meet within
87, so the first jump lands at both sizes. Rings of speed 3 to 6 a frame and 280 to 430 apart leave a window of about
25 degrees to jump from one to the next.
"""

from resources.kit import *

FOLDER = "image/CircleSpinnerRse"
RING = 130
BAND = 14

# Most rings show the white ball over this picture made clear; the third kind shows it, and spins with marks on it.
picture(f"{FOLDER}/SP_QuanQuan_BQ03.png", RING, RING,
        ring(RING / 2, RING / 2, RING / 2 - BAND / 2 - 1, ORANGE, BAND),
        [circle(*polar(RING / 2, RING / 2, RING / 2 - BAND / 2 - 1, 90 * i), 4, PAPER) for i in range(4)],
        circle(RING / 2, RING / 2, RING / 2 - BAND - 6, alpha(ORANGE, 0.25)))  # fmt: skip
# Clear in play: only its size counts, for the white ball drawn over it.
picture(f"{FOLDER}/SP_QuanQuan_SQ03.png", 150, 150, circle(75, 75, 74, PAPER))

BODY = rgb(255, 84, 112)
picture(f"{FOLDER}/SP_QuanQuan_Tanchi01.png", 44, 44,
        circle(22, 23, 20, darker(BODY, 0.25)), circle(22, 22, 19, BODY),
        circle(28, 16, 6.5, PAPER), circle(29.5, 15.5, 3.2, INK),
        path("M 14 29 Q 22 35 30 29", "none", stroke=INK, stroke_width=2.5, stroke_linecap="round"))  # fmt: skip

# The left wall; the right one is the same picture turned over. It spans the taller window.
picture(f"{FOLDER}/SP_QuanQuan_BK.png", 22, 1136,
        rect(0, 0, 22, 1136, linear(alpha(SKY, 0.9), alpha(SKY, 0), angle=90)), rect(0, 0, 6, 1136, PAPER))

picture(f"{FOLDER}/trail_dot.png", 24, 24, circle(12, 12, 11, PAPER).blurred(2))
particles("image/universal/ballParticle2.plist", f"{FOLDER}/trail_dot.png", duration=-1, count=40, life=(0.35, 0.55),
          speed=(0, 15), size=(18, 26), endSize=4, colors=["#FFFFFF", "#FFE08A"], fadeOut=0.3)
