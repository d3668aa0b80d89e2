"""The data file "qm.dat", the connect-the-pairs puzzle's levels and the brick breaker's tables, from the CSV files here."""

from resources.kit import *
from resources.songs.sheets import song_table

from . import packer

SOURCES = {name: source(f"{name}.csv") for name in packer.CSV_FILES} | {"songs": song_table()}

generate("qm.dat", packer.data_file, SOURCES, setting("table_key"))
generate("tables/Mode103.json", packer.pair_levels, source("pair_levels.csv"), setting("json_key"))

BRICK_TABLES = [
    ("KORVA", packer.brick_colours, "brick_colours.csv"),
    ("KORVA_art", packer.brick_art, "brick_art.csv"),
    ("KORVA_point", packer.brick_balls, "brick_balls.csv"),
    ("KORVA_rate", packer.brick_rates, "brick_rates.csv"),
]
for name, pack, csv_file in BRICK_TABLES:
    generate(f"image/Mode113Korva/json/{name}.json", pack, source(csv_file))
