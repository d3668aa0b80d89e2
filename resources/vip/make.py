"""The VIP screen: a stage under a velvet valance. The game tints whatever is white or grey."""

from resources.kit import *

FOLDER = "ui/vip_res"
PLUM = "#4A1247"

beams = [wedge(320, -160, 1500, angle - 3.5, angle + 3.5, alpha(PAPER, 0.045)) for angle in range(152, 209, 14)]
sparkles = [
    symbols.sparkle(x, y, size, lighter(SUN)).faded(0.55)
    for x, y, size in ((292, 620, 22), (556, 600, 32), (470, 690, 16), (92, 800, 26), (170, 880, 14), (590, 800, 18))
]
podium = group(
    ellipse(0, 14, 150, 24, darker(CORAL, 0.45)),
    rect(-150, 0, 300, 14, darker(CORAL, 0.45)),
    ellipse(0, 0, 150, 24, "#E2485A"),
)
treasure = [
    symbols.diamond(0, 0, size).rotated(lean).at(x, y) for x, y, size, lean in ((-98, -14, 46, -18), (96, -18, 56, 14))
]
picture(
    "BG_Default2.png", 640, 1136,
    rect(0, 0, 640, 1136, linear(PLUM, (0.55, "#7D1F5A"), "#D2505C")),
    beams,
    sparkles,
    group(halo(0, -50, 170, alpha(SUN, 0.5)).faded(0.35), podium, symbols.crown(0, -44, 120), treasure).scaled(0.8).at(320, 800),
)  # fmt: skip

# Its top 40 points lie above the window.
swags = [(64 + 128 * i, 112) for i in range(6)]
picture(
    f"{FOLDER}/vipBanner.png", 768, 200,
    [ellipse(x, y + 5, 76, 52, alpha(INK, 0.35)) for x, y in swags],
    [ellipse(x, y, 76, 52, "#C2C2C2") for x, y in swags],
    [ellipse(x, y - 8, 74, 50) for x, y in swags],
    rect(0, 0, 768, 112),
    [stroke(f"M{x - 50},{y + rise - 10}q50,{drop} 100,0", "#E2E2E2", 4) for x, y in swags for rise, drop in ((4, 50), (-18, 42))],
)  # fmt: skip
picture(
    f"{FOLDER}/vipTitle.png", 340, 110,
    group(
        text(170, 55, "VIP", 84, SUN, stroke=SUN, stroke_width=4),
        symbols.star(68, 57, 42).paired(170),
        symbols.star(28, 60, 24).paired(170),
    ).outlined(6, darker(CORAL, 0.55)),
)  # fmt: skip

for ending, (width, height), back_width in (("", (176, 176), 420), ("_ipad", (212, 160), 500)):
    picture(
        f"{FOLDER}/vipModeBg{ending}.png", width, height,
        rect(0, 0, width, height, "#B4B4B4", 26),
        rect(0, 0, width, height - 8, PAPER, 26),
        rect(8, 8, width - 16, height - 24, "#E0E0E0", 19),
    )  # fmt: skip
    picture(f"{FOLDER}/vipBackButton{ending}.png", back_width, 96, rect(0, 0, back_width, 96, PAPER, 48))

picture(f"{FOLDER}/vipLock.png", 72, 80, symbols.lock(36, 40, 76))
