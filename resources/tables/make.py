"""The data file "qm.dat" and the connect-the-pairs puzzle's levels, from the CSV files here."""

from resources.kit import *
from resources.songs.sheets import song_table

from . import packer

SOURCES = {name: source(f"{name}.csv") for name in packer.CSV_FILES} | {"songs": song_table()}

generate("qm.dat", packer.data_file, SOURCES, setting("table_key"))
generate("tables/Mode103.json", packer.pair_levels, source("pair_levels.csv"), setting("json_key"))
