"""The song game's scrambled JSON tables, in both languages. The songs' rows come from the song table."""

import csv
import json

from resources.kit import generate, setting, source
from resources.songs.sheets import song_table
from resources.tables.scramble import scrambled_json

FOLDERS = {"en": "Duskpad2Res/English_Json", "zh": "Duskpad2Res/Chinese_Json"}


def music(songs_csv, language, key):
    with songs_csv.open(encoding="utf-8", newline="") as file:
        songs = list(csv.DictReader(file))
    prices = sorted({int(song["price"]) for song in songs})
    rows = []
    for song in songs:
        stars = [int(hits) for hits in song["stars"].split("|")]
        rows.append(
            {
                "MusicID": int(song["id"]),
                "Name": song[f"name_{language}"],
                "Author": song[f"subtitle_{language}"],
                "Difficulty": prices.index(int(song["price"])) + 1,
                "PianoSpectrum": song["sheet"],
                "Speed": int(song["speed"]),
                "NoteNum": int(song["note_cap"]),
                "NormalNum": stars[2],  # the hits of one pass
                **{f"Star_{number}": hits for number, hits in enumerate(stars, 1)},
                "Loop_up": int(song["speed_rise"]),
            }
        )
    return scrambled_json(rows, key)


def in_language(rows, language):
    """A text that differs by language is written {"en": ..., "zh": ...}."""
    return [{name: cell[language] if isinstance(cell, dict) else cell for name, cell in row.items()} for row in rows]


def declare_tables():
    tables = json.loads(source("tables.json").read_text(encoding="utf-8"))
    for language, folder in FOLDERS.items():
        generate(f"{folder}/Music.json", music, song_table(), language, setting("json_key"))
        for name, rows in tables.items():
            generate(f"{folder}/{name}.json", scrambled_json, in_language(rows, language), setting("json_key"))
