"""The gift boxes, what is in them, and the points that rise from them."""

from resources.kit import *

FOLDER = "image/ModeSurprise22"
WRAPPING = lighter(SUN, 0.45)


def gift_box(width, height):
    """It fills a whole cell, to hide the tile beneath. Its front is pale and bare, so that a faint bomb shows on it."""
    middle, lid = width / 2, 0.19 * height
    loop = ellipse(middle - 23, lid - 19, 25, 15, CORAL).without(ellipse(middle - 21, lid - 18, 12, 5, INK))
    return (
        rect(0, 0, width, height, lighter(VIOLET, 0.82)),
        slab(9, lid + 10, width - 18, height - lid - 15, WRAPPING, 10, 8),
        rect(9, lid + 26, width - 18, 7, darker(SUN, 0.2)).faded(0.4),
        loop.rotated(22, middle - 23, lid - 19).paired(middle),
        rect(3, lid, width - 6, 27, SUN, 7), box(middle, lid + 13.5, 26, 27, CORAL),
        box(middle, lid - 6, 24, 20, darker(CORAL, 0.15), 8),
        rect(9, height - 36, width - 18, 12, CORAL),
        symbols.sparkle(30, lid + 52, 22), symbols.sparkle(width - 29, height - 54, 22),
    )


for suffix, width, height in (("", 160, 284), ("_ip4", 160, 240), ("_ipad", 192, 256)):
    picture(f"{FOLDER}/surprise{suffix}.png", width, height, gift_box(width, height))


def sweet():
    twist = polygon([(52, 116), (20, 92), (26, 116), (20, 140)], PAPER, r=2)
    stripes = group(line(x, 156, x + 30, 76, PAPER, 9) for x in (44, 66, 88)).inside(circle(80, 116, 34, INK))
    return group(twist.paired(80), circle(80, 116, 34, CORAL), stripes).rotated(-25, 80, 116)


def balloon():
    return group(
        stroke("M80,146Q68,160 80,170T78,192", PAPER, 3), polygon([(80, 136), (72, 150), (88, 150)], SUN, r=1),
        ellipse(80, 98, 37, 44, SUN), arc(80, 96, 26, -75, -25, PAPER, 6),
    )


# The prizes for each number of points, each with the colour behind it.
PRIZES = {
    20: [(VIOLET, symbols.crown(80, 116, 116))],
    10: [(ORANGE, symbols.trophy(80, 116, 112))],
    5: [(SKY, symbols.star(80, 116, 110)), (MINT, symbols.coin(80, 116, 100))],
    2: [(MINT, sweet()), (SKY, balloon()), (SUN, symbols.heart(80, 116, 92)), (ORANGE, symbols.notes(80, 116, 88))],
}
for points, prizes in PRIZES.items():
    for number, (backdrop, prize) in enumerate(prizes):
        picture(
            f"{FOLDER}/sp{points}_{number}.jpg", 160, 284,
            rect(0, 0, 160, 284, backdrop), around(10, wedge(80, 116, 220, -9, 9, lighter(backdrop, 0.2)), 80, 116),
            prize, box(80, 230, 112, 54, INK, 27), text(80, 228, f"+{points}", 40),
        )
    picture(f"{FOLDER}/addNum{points}.png", 150, 80, text(75, 38, f"+{points}", 62, prizes[0][0]).outlined(5, PAPER))

picture(f"{FOLDER}/confetti.png", 32, 20, rect(0, 0, 32, 20, PAPER, 4))
particles(
    f"{FOLDER}/surpriseParticle.plist", f"{FOLDER}/confetti.png",
    count=34, life=(0.45, 0.8), speed=(140, 420), drag=2.5, gravity=(0, -420), size=(8, 15), rotation=(0, 360),
    spin=(-600, 600), colors=[SKY, MINT, SUN, ORANGE, CORAL, VIOLET],
)
