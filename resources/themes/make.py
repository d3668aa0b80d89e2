"""Every theme's background, thumbnail and tile skin, under the names that the table of themes gives them."""

import csv

from resources.kit import *

from . import render

# A tile of a board of four lanes and four rows, in each window shape.
TILE_SIZES = {"iphone5": (160, 284), "ipad": (192, 256)}

for shape, size in TILE_SIZES.items():
    generate(f"tileSkin/tileEdge_{shape}.png", render.tile_edge, *size)

lines = source("../tables/themes.csv").read_text(encoding="utf-8").splitlines()
for theme in csv.DictReader(line for line in lines if not line.startswith("#")):
    if theme["background"]:
        background = generate(f"newRes/Theme/{theme['background']}", render.background, theme["name_en"])
        generate(f"ui/theme/bg_small/{theme['thumbnail']}", render.thumbnail, background)
    if theme["tile_skin"]:
        for shape, size in TILE_SIZES.items():
            generate(f"tileSkin/{theme['tile_skin']}_{shape}.png", render.tile_skin, theme["name_en"], *size)
