"""The basketball throw: the ball, the rim seen from the front, the backboard, its target square and the shadow.
The rim's edges stand 10 points in from its ends, so its opening is 205 - 30 = 175, the ball's width."""

from resources.kit import *

LEATHER = "#F07A2A"
SEAM = "#5A2A12"

# The ball, 175 across; its body's radius is half its width.
B = 175
C = B / 2
picture(
    "image/Mode106Res/Ball_9.png", B, B,
    circle(C, C, C - 1, darker(LEATHER, 0.2)),
    circle(C - 3, C - 3, C - 6, LEATHER),
    stroke(f"M{C},3 L{C},{B - 3}", SEAM, 5),
    stroke(f"M3,{C} L{B - 3},{C}", SEAM, 5),
    stroke(f"M30,18 C62,52 62,{B - 52} 30,{B - 18}", SEAM, 5),
    stroke(f"M{B - 30},18 C{B - 62},52 {B - 62},{B - 52} {B - 30},{B - 18}", SEAM, 5),
    arc(C - 3, C - 3, C - 22, -70, -20, alpha(PAPER, 0.45), 7),
)  # fmt: skip

# The rim, 205 wide: an ellipse seen from a little below its height, its front thicker than its back. The edges of
# its bodies stand 7 points above its foot.
RIM_W, RIM_H = 205, 30
picture(
    "image/Mode106Res/k_03.png", RIM_W, RIM_H,
    ellipse(RIM_W / 2, 14, RIM_W / 2 - 6, 9, "none", stroke=darker(CORAL, 0.25), stroke_width=5),
    stroke(f"M6,16 A{RIM_W / 2 - 6},10 0 0 0 {RIM_W - 6},16", CORAL, 9),
    circle(8, 16, 7, CORAL), circle(RIM_W - 8, 16, 7, CORAL),
)  # fmt: skip

# The backboard behind the hoop, 250 x 180, narrow enough to stay nearly whole at the ends of the hoop's slide, and
# the square that marks its middle over the rim.
picture(
    "image/Mode106Res/woodBg.png", 250, 180,
    rect(4, 4, 242, 172, PAPER, 12, stroke=SLATE, stroke_width=8),
)
picture("image/Mode106Res/wood1.png", 130, 96, rect(6, 6, 118, 84, "none", 4, stroke=CORAL, stroke_width=8))

picture("image/Mode106Res/Shadow.png", 150, 40, ellipse(75, 20, 72, 18, alpha(INK, 0.25)))
