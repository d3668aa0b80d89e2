"""The bytes of the data file. game/data/Records.cpp reads what these functions write."""

import struct

NO_INT, NO_TEXT = 0, ""
YES_NO = {"yes": True, "no": False}
TITLES = {"black": 1, "white": 2}
BADGES = {"": 0, "hot": 1, "new": 4}
SLIDES = {"": 0, "right": 1, "left": 2, "top": 3}
FANS = {"": 0, "up": 1, "up-right": 2, "right": 3, "down-right": 4, "down": 5, "down-left": 6, "left": 7, "up-left": 8}
BACKGROUND, TILE_SKIN = 1, 2
SUB_MODE_BLOCKS = 9
UNNAMED = ("", "")  # the only sub-mode of a game; a name would show on its tile and its result
SKIN_ID_OFFSET = 3000
FIRST_SPARE_REWARD_ID = 9001
HEX_DIRECTIONS = "right lower_right lower_left left upper_left upper_right".split()


def encode(value):
    if isinstance(value, str):
        data = value.encode()
        return struct.pack("<h", len(data)) + data
    if isinstance(value, (int, float)):
        return struct.pack("<f" if isinstance(value, float) else "<i", value)
    return b"".join(map(encode, value))


def blank(ints, texts=0):
    """A row of zeros and empty texts is zero bytes in whatever order its fields stand."""
    return [NO_INT] * ints + [NO_TEXT] * texts


def filled(records, count, filler):
    return records + [filler] * (count - len(records))


def tables(sources):
    """Every table in file order, as (row count, records)."""
    games, rewards, themes = sources["games"], sources["rewards"], sources["themes"]
    spare_ids = range(FIRST_SPARE_REWARD_ID, FIRST_SPARE_REWARD_ID + 189 - len(rewards))

    def each(name, record):
        return [record(row) for row in sources[name]]

    def unused(count, ints, texts=0):
        return count, [blank(ints, texts)] * count

    return {
        "characters": unused(330, 4, 19),
        "themes": (41, each("themes", theme)),
        "daily challenges": unused(10, 3, 2),
        "rewards": (189, each("rewards", reward) + [spare_reward(id) for id in spare_ids]),
        "theme pictures and tile skins": (62, [item for row in themes for item in items(row)]),
        "key tones": (35, each("key_tones", key_tone)),
        "reminders": (12, filled(each("reminders", message), 12, blank(1, 2))),
        "mixes": (10, each("mixes", mix)),
        "games": (123, [game(row, sources["sub_modes"].where("game", row.int("id"))) for row in games]),
        "hexagon cells": (61, each("hex_cells", hex_cell)),
        "knife levels": (63, each("knife_levels", knife_level)),
        "songs": (55, each("songs", song)),
        "presents": (6, each("presents", lambda row: [row.int("id"), row.int("wait_seconds"), row.int("diamonds")])),
        "popular": (6, each("popular", lambda row: [row.int("id"), NO_TEXT, row.int("reward")])),
        "prompts": (8, filled(each("prompts", message), 8, blank(1, 2))),
        "rank lists": unused(7, 1, 20),
        "unnamed": unused(6, 6, 2),
        "settings": (14, each("settings", settings_line)),
        "sign-in": (6, each("sign_in", lambda row: [row.int("day"), row.int("diamonds")])),
    }


def hex_cell(row):
    return [row.int("id"), [row.int(name) for name in HEX_DIRECTIONS], row.float("x"), row.float("y")]


def theme(row):
    id = row.int("id")
    background = id if row.text("background") else NO_INT
    skin = id + SKIN_ID_OFFSET if row.text("tile_skin") else NO_INT
    prices = [NO_INT, row.int("price"), blank(3), skin]
    return [
        id,
        row.int("order"),
        background,
        row.texts("name"),
        prices,
        blank(0, 3),
        NO_INT,
        row.choice("badge", YES_NO),
    ]


def items(row):
    """A theme's background and its tile skin, each of which it may lack."""
    id, name = row.int("id"), row.texts("name")
    if row.text("background"):
        yield [id, name, BACKGROUND, NO_INT, row.text("thumbnail"), row.text("background"), NO_INT]
    if row.text("tile_skin"):
        yield [id + SKIN_ID_OFFSET, name, TILE_SKIN, NO_INT, NO_TEXT, row.text("tile_skin"), NO_INT]


def reward(row):
    parameters = [row.float(f"p{n}") for n in range(1, 6)]
    lines = [row.texts(stem) for stem in ("title", "line1", "line2")]
    return [row.int("id"), NO_TEXT, parameters, row.int("game"), row.int("mode"), lines, row.int("help_limit")]


def spare_reward(id):
    """It needs an id of its own, since a row with the id 0 would reward every game that has no row."""
    return [id, NO_TEXT, [1.0] * 5, blank(2), blank(0, 6), NO_INT]


def key_tone(row):
    return [row.int("id"), [row.text(name) for name in ("piano", "drum", "classic", "guitar", "zither", "harp")]]


def message(row):
    return [row.int("id"), row.texts("text")]


def mix(row):
    return [row.int("id"), filled(row.ints("games"), 3, NO_INT)]


def game(row, sub_modes):
    blocks = [(sub.texts("name"), sub.colour("colour")) for sub in sub_modes] or [(UNNAMED, row.colour("colour"))]
    numbers = [
        blank(2),
        row.int("advert"),
        1 if row.choice("themes", YES_NO) else 2,
        2 if row.choice("skip_rests", YES_NO) else 1,
        row.choice("title", TITLES),
        blank(2),
        row.colour("colour"),
        row.choice("badge", BADGES),
        len(blocks),
        row.choice("fan", FANS),
        row.choice("slide", SLIDES),
    ]
    blocks = filled(blocks, SUB_MODE_BLOCKS, (blank(0, 2), NO_INT))
    return [
        [row.int("id"), row.texts("name"), NO_TEXT],
        numbers,
        [NO_TEXT, NO_INT, row.text("continue_from"), NO_INT, NO_TEXT],
        [[NO_TEXT, name, colour, NO_INT, NO_TEXT, NO_INT] for name, colour in blocks],
        [NO_TEXT, row.int("vip_price"), row.int("continue_price")],
    ]


def knife_level(row):
    """Fifteen numbers of 4 bytes: 60 bytes a level."""
    counts = [row.int(column) for column in ("id", "knifeCount", "stoneCount")]
    placing = [row.int(column) for column in ("stoneInset", "coinCount", "spinMode")]
    spins = [
        [row.int(f"spinEase{n}"), row.float(f"spinTime{n}"), row.int(f"spinAngle{n}"), row.float(f"spinPause{n}")]
        for n in (1, 2)
    ]
    return [counts, row.float("stoneScale"), placing, spins]


def song(row):
    return [
        [row.int("id"), row.texts("name"), row.text("sheet"), row.texts("subtitle")],
        [row.int(column) for column in ("tempo", "price", "speed", "note_cap")],
        [NO_INT, row.ints("stars"), row.int("speed_rise"), NO_INT, row.int("new")],
    ]


def settings_line(row):
    return [row.int("id"), row.texts("caption"), NO_INT, row.texts("choices")]
