"""What several tile games put on their tiles: ice, coins, bombs, and the sign of a tile that got away."""

from resources.kit import *

ICE = lighter(SKY, 0.55)

# It covers one tile of the four-lane phone board.
picture(
    "image/universal/IceBlock.png", 160, 284,
    rect(0, 0, 160, 284, lighter(SKY, 0.2), 8).faded(0.92),
    polygon([(3, 3), (157, 3), (143, 17), (17, 17), (17, 267), (3, 281)], lighter(SKY, 0.85)),
    rect(17, 17, 126, 250, ICE).faded(0.8),
    group(line(10, 110, 110, 10, PAPER, 18), line(10, 144, 144, 10, PAPER, 6), line(80, 274, 150, 204, PAPER, 10))
    .inside(rect(17, 17, 126, 250, INK)).faded(0.45),
    rect(1.5, 1.5, 157, 281, "none", 7, stroke=darker(SKY, 0.45), stroke_width=3),  # for a theme's blue sky
    symbols.snowflake(82, 154, 84, darker(SKY, 0.05)).faded(0.5), symbols.snowflake(80, 151, 84),
)

picture("iceShard.png", 32, 48, polygon([(16, 1), (31, 30), (14, 47), (1, 22)], PAPER))
particles(
    "bombParticleIce.plist", "iceShard.png",
    count=26, life=(0.35, 0.6), area=(60, 110), speed=(60, 220), gravity=(0, -600), size=(8, 18), endSize=4,
    rotation=(0, 360), spin=(-500, 500), colors=[SKY, ICE, lighter(SKY, 0.3)],
)

picture("image/universal/coin.png", 84, 84, symbols.coin(42, 42, 82))

# It shows at a fifth of its strength on a red tile, so it is as dark and as large as the tile allows.
picture("image/universal/sp_bomb.png", 148, 148, symbols.bomb(74, 74, 144, "#000000"))

picture(
    "image/universal/dropped.png", 110, 120,
    path("M55,117 35,92H75Z", CORAL, r=2), circle(55, 52, 50, CORAL), symbols.close(55, 52, 50),
)
