"""What every game may show: the score plate, the hints, the new-best marker, clouds, bursts and the share card."""

from resources.kit import *

from .art import pointing_hand

picture("image/universal/numBg.png", 240, 76, rect(0, 0, 240, 76, PAPER, 38))
picture("image/universal/numBgs.png", 130, 64, rect(0, 0, 130, 64, INK, 32))

# The marker is tinted, and has no lettering so that it serves both languages.
picture(
    "image/universal/best003.png", 150, 150,
    burst(75, 75, 72, 61, 12, PAPER, r=3), ring(75, 75, 52, "#555555", 4), symbols.crown(75, 72, 70, "#555555"),
)

# Hints

# Loose: a game shows one or two of these, and the whole sheet would take 16 MB of every game's memory.
hint = sheet("image/spriteFrame/helpFingers.plist", loose=True)

# The game holds the finger by (0.25, 0.75) of the frame, so that is where it touches down.
hint("bangzhu_1.png", 160, 160, ring(40, 40, 17, PAPER, 5).faded(0.8), pointing_hand(50, 50, 106))
hint(
    "bangzhu_2.png", 160, 160,
    circle(40, 40, 22, PAPER).faded(0.55), ring(40, 40, 34, PAPER, 5).faded(0.9), pointing_hand(40, 38, 100),
)

# Tinted by the game, which writes what to do across the middle.
hint(
    "helpFinger_basicWhite.png", 560, 300,
    rect(0, 110, 560, 80, PAPER, 40),
    ring(276, 222, 19, PAPER, 5).without(pointing_hand(276, 220, 86).outlined(4, INK)),
    pointing_hand(276, 218, 84),
)

# The same on a coloured band, for games that show it untinted.
hint(
    "helpFinger_basic.png", 560, 300,
    rect(0, 110, 560, 80, alpha(CORAL, 0.92), 40),
    ring(276, 222, 19, CORAL, 5).without(pointing_hand(276, 220, 86).outlined(4, INK)),
    pointing_hand(276, 218, 84).outlined(3, INK),
)

# A white point that games stretch into bars and floors and tint.
picture("image/universal/pix1.png", 1, 1, rect(0, 0, 1, 1, PAPER))
# The same point, under the name that the cell and band games ask for.
picture("image/universal/mode67.png", 1, 1, rect(0, 0, 1, 1, PAPER))
# A turning arm, tinted by the game, which pivots at its left end: only the knob near its tip, at (135, 15), harms.
picture(
    "image/universal/pix2.png", 150, 30,
    rect(0, 4, 150, 22, PAPER, 11), circle(135, 15, 14, PAPER), circle(135, 15, 8, "#D4D4D4"),
)

# Stretched sixtyfold across the foot of the colour-cycling background, which tints it.
picture("image/Mode91Res/stack_bg2.png", 16, 760, rect(0, 0, 16, 760, linear(alpha(PAPER, 0), PAPER)))

# The burst in which a hero breaks apart, in a fine and a coarse kind.

for name, sides in (("fangxing", 4), ("sanjiao", 3), ("wubian", 5)):
    picture(f"xyx_siwang{name}.png", 48, 48, ngon(24, 24, 22, sides, PAPER, r=2))
    for kind, size, speed in ((1, (10, 20), (120, 380)), (2, (18, 36), (180, 520))):
        particles(
            f"xyx_siwang{name}{kind}.plist", f"xyx_siwang{name}.png",
            count=12, life=(0.45, 0.8), speed=speed, drag=2.5, gravity=(0, -300), size=size, endSize=2,
            rotation=(0, 360), spin=(-400, 400),
        )

# The glow of a continue, which the game tints and shows at about half size.

glow = sheet("action/fuhuoguang/fuhuoguang0.plist")
glow("fuhuoguang_halo.png", 256, 256, halo(128, 128, 128, PAPER))
glow("fuhuoguang_ring.png", 256, 256, ring(128, 128, 118, PAPER, 12))
glow("fuhuoguang_rays.png", 256, 256, around(12, line(128, 8, 128, 44, PAPER, 9), 128, 128))
keyframes(
    "action/fuhuoguang/fuhuoguang.ExportJson",
    [node(part, f"fuhuoguang_{part}.png", scale=0) for part in ("halo", "ring", "rays")],
    animation("glow", 42, {
        "halo": {"scale": {0: 0.4, 14: (2.2, "out"), 42: 2.5}, "opacity": {14: 255, 42: 0}},
        "ring": {"scale": {0: 0.1, 32: (2.0, "out")}, "opacity": {14: 255, 32: 0}},
        "rays": {"scale": {4: 0, 40: (2.6, "out")}, "rotation": {4: 0, 40: 24}, "opacity": {22: 255, 40: 0}},
    }),
    sheet="fuhuoguang0.plist",
)

# The share card. It stands on the window's lower edge, and the game writes on its upper half.


def share_card(invitation):
    lanes = ((0, 884, SKY), (1, 790, MINT), (2, 856, SUN), (3, 764, ORANGE), (4, 870, CORAL), (5, 806, VIOLET))
    return (
        rect(0, 0, 768, 1136, linear(mix(INK, VIOLET, 0.45), INK)),
        (symbols.sparkle(x, y, size).faded(0.35) for x, y, size in ((110, 420, 34), (660, 380, 44), (640, 640, 26))),
        (slab(70 + 106 * lane, top, 98, 1000 - top, colour, 14) for lane, top, colour in lanes),
        (symbols.note(119 + 106 * lane, top + 52, 52) for lane, top, _ in lanes),
        text(384, 1058, invitation, 44),
    )


picture("image/share/shareBgNew.png", 768, 1136, share_card("Come and play!"))
picture("image/share/shareBgNewCN.png", 768, 1136, share_card("一起来玩吧！"))
