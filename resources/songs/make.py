"""The song sheets. docs/songs.md says how to write one."""

from resources.kit import *

from .sheets import SOURCES, sheet

for song in SOURCES:
    generate(f"Duskpad2Res/musicXML/{song.stem}.xml", sheet, song)
