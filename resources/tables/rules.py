"""What the game takes for granted about its tables."""

import functools
import math

from . import fans
from .layout import HEX_DIRECTIONS

REGULAR_GAMES, VIP_GAMES = range(10001, 10117), range(20001, 20008)
SUB_MODE_COUNTS = (1, 2, 3, 4, 5, 9)
PLAIN_THEME, FIRST_SKINLESS_THEME, FIRST_CUSTOM_THEME = 100, 2001, 10000
INSTRUMENT_LINE, INSTRUMENTS = 4, 6
HEX_CELLS = 61
# Where each neighbour of a hexagon cell stands from it, in design units with y upwards.
HEX_STEPS = ((61, 0), (30.5, -53), (-30.5, -53), (-61, 0), (-30.5, 53), (30.5, 53))
HEX_PITCH_SLACK = 0.5

TILE_TEXT_WIDTH, HELP_TEXT_WIDTH = 138, 620
NAME_SIZE_BY_LENGTH = {2: 36, 3: 35, 4: 35, 5: 34, 6: 34, 7: 32, 8: 31, 9: 30, 10: 28}
# The largest at which a game shows each line.
# Ids of rewards from here up have no formula: their games work out their own diamonds.
FIRST_OWN_DIAMONDS_ID = 7001
# Games whose first sub-mode alone pays by a formula, for the table holds 189 rows: the others pay none and show its help.
FIRST_SUB_MODE_ONLY = {10029, 10061, 10065}
# The festival games have no row in games.csv: their sub-modes are those that the game's own table builds.
FESTIVAL_SUB_MODES = {400002017: 4, 400002019: 4, 400002021: 3, 500000: 4, 600000: 4, 600001: 2}
HELP_SIZES = {"title": 50, "line1": 32, "line2": 34}

FIRST_BRICK_COLOUR, BRICK_ART, FREE_BALL = 101, (101, 201, 202, 203, 204), 101
# The block numbers are drawn in this grey, in a thin font, so both ends of a pair need the contrast of large text.
BRICK_NUMBER_GREY, NUMBER_CONTRAST = (243, 243, 243), 3.0
RATE_SHARES = ("empty", "coin", "triangle", "block")
# Play reaches no level as high as this, however long it lasts.
LAST_RATE_MAX = 1_000_000
KNIFE_LEVELS = range(1, 64)


def check(sources):
    check_games(sources["games"], sources["sub_modes"])
    check_rewards(sources["rewards"], sources["sub_modes"])
    check_themes(sources["themes"])
    check_songs(sources["songs"])
    check_small_tables(sources)
    check_knife_levels(sources["knife_levels"])
    check_hex_cells(sources["hex_cells"])


def check_games(games, sub_modes):
    require_ids(games, [*REGULAR_GAMES, *VIP_GAMES], "10001 to 10116, then 20001 to 20007")
    require_distinct(games, "name_en")
    require_distinct(games, "name_zh")
    for row in sub_modes:
        row.require(row.int("game") in (*REGULAR_GAMES, *VIP_GAMES), "no such game")
        require_texts(row, "name")

    for place, row in enumerate(games):
        chinese, english = require_texts(row, "name")
        is_vip = row.int("id") in VIP_GAMES
        row.require((row.int("vip_price") > 0) == is_vip, "VIP games, and only they, have a vip_price")
        row.require(row.int("continue_price") > 0, "a continue needs a price")
        if not is_vip:
            require_fit(row, chinese, 40, TILE_TEXT_WIDTH)
            require_fit(row, english, NAME_SIZE_BY_LENGTH.get(len(english), 25), TILE_TEXT_WIDTH, "Bold")

        numbers = [sub.int("mode") for sub in sub_modes.where("game", row.int("id"))] or [1]
        count = len(numbers)
        row.require(numbers == list(range(1, count + 1)), "its sub-modes must count up from 1")
        row.require(count in SUB_MODE_COUNTS, f"the browser has no fan for {count} sub-modes")
        row.require(len(row.ints("continue_from")) in (0, count), f"continue_from needs {count} numbers, or none")
        if count > 1 and not is_vip:
            fitting = fans.fitting_directions(place, count)
            row.require(row.text("fan") in fitting, f"its fan stays on the screen only as: {', '.join(fitting)}")


def check_rewards(rewards, sub_modes):
    require_distinct(rewards, "id")
    require_distinct(rewards, "game", "mode")
    listed = {(row.int("game"), row.int("mode")) for row in sub_modes}
    festive = {(game, mode) for game, count in FESTIVAL_SUB_MODES.items() for mode in range(1, count + 1)}
    for row in rewards:
        game, mode = row.int("game"), row.int("mode")
        row.require(0 < row.int("id") < 9000, "the id must lie between 0 and 9000")
        known = mode == 1 or (game, mode) in listed | festive
        row.require(known, "sub_modes.csv does not list this sub-mode, nor is it a festival's")
        row.require(row.float("p3") != 0, "p3 divides, so it cannot be 0")
        row.require(row.int("help_limit") > 1, "a play is counted before its help shows, so help_limit must be above 1")
        require_texts(row, "title")
        require_texts(row, "line1")
        if any(row.texts("line2")):
            require_texts(row, "line2")
        for stem, size in HELP_SIZES.items():
            for text in row.texts(stem):
                require_fit(row, text, size, HELP_TEXT_WIDTH)
    rewarded = {(row.int("game"), row.int("mode")) for row in rewards}
    # A game that works out its own diamonds may leave its other sub-modes to the help of the first.
    sharing = {row.int("game") for row in rewards if row.int("mode") == 1 and row.int("id") >= FIRST_OWN_DIAMONDS_ID}
    sharing |= FIRST_SUB_MODE_ONLY
    for game, mode in listed - rewarded:
        rewards.require(
            game in sharing or all(game != other for other, _ in rewarded), f"game {game} lacks a row for sub-mode {mode}"
        )


def check_themes(themes):
    require_distinct(themes, "id")
    require_distinct(themes, "background")
    themes.require(PLAIN_THEME in themes.column("id"), f"the plain theme, {PLAIN_THEME}, is missing")
    for row in themes:
        id = row.int("id")
        require_texts(row, "name")
        row.require(PLAIN_THEME <= id < FIRST_CUSTOM_THEME, f"the id must be from {PLAIN_THEME} to below 10000")
        has_pictures = bool(row.text("background") and row.text("thumbnail"))
        row.require(has_pictures == (id != PLAIN_THEME), "all but the plain theme have a background and a thumbnail")
        has_skin = PLAIN_THEME < id < FIRST_SKINLESS_THEME
        row.require(bool(row.text("tile_skin")) == has_skin, "themes from 101 to 2000, and only they, have a tile skin")


def check_songs(songs):
    require_ids(songs, range(1, 56), "1 to 55")
    require_distinct(songs, "name_en")
    songs[0].require(songs[0].int("price") == 0, "the first song must be free")
    for row in songs:
        require_texts(row, "name")
        stars = row.ints("stars")
        row.require(len(stars) == 6 and stars == sorted(set(stars)), "stars needs six rising numbers")
        row.require(row.int("note_cap") >= 2, "note_cap must be at least 2")
        row.require(row.int("tempo") > 0 and row.int("speed") > 0, "tempo and speed must be above 0")


def check_small_tables(sources):
    require_ids(sources["mixes"], range(1, 11), "1 to 10")
    for row in sources["mixes"]:
        games = row.ints("games")
        row.require(len(games) in (2, 3) and all(id in REGULAR_GAMES for id in games), "a mix has two or three games")

    require_ids(sources["popular"], range(1, 7), "1 to 6")
    for row in sources["popular"]:
        row.require(row.int("reward") in sources["rewards"].column("id"), "rewards.csv has no such id")

    require_ids(sources["presents"], range(1, 7), "1 to 6")
    require_ids(sources["sign_in"], range(1, 7), "1 to 6", "day")
    require_ids(sources["reminders"], range(101, 106), "101 to 105")
    require_ids(sources["prompts"], (301, 302), "301 and 302")
    for row in (*sources["reminders"], *sources["prompts"]):
        require_texts(row, "text")

    require_ids(sources["settings"], range(1, 15), "1 to 14")
    for row in sources["settings"].where("id", INSTRUMENT_LINE):
        row.require(all(len(names.split("|")) == INSTRUMENTS for names in row.texts("choices")), "name six instruments")


def check_knife_levels(levels):
    require_ids(levels, KNIFE_LEVELS, "1 to 63")
    for row in levels:
        row.require(row.int("knifeCount") > 0, "a level needs a knife to throw")
        row.require(row.float("spinTime1") > 0 and row.float("spinTime2") > 0, "a turn needs a time above 0")
        row.require(row.float("stoneScale") > 0, "stones need a scale above 0")
        for column in ("stoneCount", "coinCount", "stoneInset"):
            row.require(row.int(column) >= 0, f"{column} cannot be below 0")


def check_brick_colours(pairs):
    require_ids(pairs, range(FIRST_BRICK_COLOUR, FIRST_BRICK_COLOUR + len(pairs)), "101 upwards without a gap")
    pairs.require(pairs, "a game needs a colour pair")
    for row in pairs:
        for column in ("low", "high"):
            ratio = contrast(BRICK_NUMBER_GREY, row.colour(column).to_bytes(3, "little"))
            row.require(ratio >= NUMBER_CONTRAST, f"the numbers are unreadable on {column}: contrast {ratio:.1f}")
    return pairs


def check_brick_art(art):
    require_ids(art, BRICK_ART, "101 and 201 to 204")
    for row in art:
        row.require(all(row.text(column) for column in ("normal", "doubled")), "a block needs both pictures")
    return art


def check_brick_balls(balls):
    require_distinct(balls, "id")
    balls.require(FREE_BALL in balls.column("id"), f"the skin every player owns, {FREE_BALL}, is missing")
    for row in balls:
        row.require(row.text("name"), "a skin needs a picture")
        row.require(row.int("price") >= 0, "a price cannot be below 0")
        row.require(row.int("id") != FREE_BALL or row.int("price") == 0, "the skin every player owns is free")
    return balls


def check_brick_rates(rates):
    require_distinct(rates, "id")
    rates.require(rates, "a new row needs a rate")
    rates.require(rates.column("id") == sorted(rates.column("id")), "the ids must rise, since play takes the first")
    highest = 0
    for row in rates:
        row.require(all(row.text(column) for column in RATE_SHARES), f"each of {', '.join(RATE_SHARES)} is needed")
        shares = [row.int(column) for column in RATE_SHARES]
        row.require(min(shares) >= 0 and sum(shares) == 100, "the four shares must add up to 100")
        row.require(row.int("max") > highest, "max must rise from row to row")
        highest = row.int("max")
    rates[-1].require(highest >= LAST_RATE_MAX, f"the last max must reach {LAST_RATE_MAX}, so every level has a rate")
    return rates


def contrast(first, second):
    """The ratio of the lighter colour's relative luminance to the darker's, each plus 0.05."""

    def luminance(rgb):
        linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in rgb]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def check_hex_cells(cells):
    """Each neighbour is named back from the opposite side and stands one step of the grid away that way; where none
    is named, no cell stands there."""
    require_ids(cells, range(HEX_CELLS), f"0 to {HEX_CELLS - 1}")
    centres = [(row.float("x"), row.float("y")) for row in cells]
    for row in cells:
        here = (row.float("x"), row.float("y"))
        for direction, (name, step) in enumerate(zip(HEX_DIRECTIONS, HEX_STEPS)):
            other = row.int(name)
            if other == -1:
                beside = (here[0] + step[0], here[1] + step[1])
                standing = next((id for id, at in enumerate(centres) if math.dist(at, beside) <= HEX_PITCH_SLACK), None)
                row.require(standing is None, f"{name} is -1, but cell {standing} stands there")
                continue
            row.require(0 <= other < HEX_CELLS, f"{name} names {other}, which is no cell")
            back = HEX_DIRECTIONS[(direction + 3) % 6]
            row.require(cells[other].int(back) == row.int("id"), f"{name} is {other}, whose {back} is not this cell")
            there = (cells[other].float("x"), cells[other].float("y"))
            offset = (there[0] - here[0], there[1] - here[1])
            row.require(
                math.dist(offset, step) <= HEX_PITCH_SLACK,
                f"{name} {other} stands {offset[0]:g}, {offset[1]:g} away, not {step[0]:g}, {step[1]:g}",
            )


def require_ids(rows, ids, in_words, column="id"):
    rows.require(rows.column(column) == list(ids), f"the {column}s must be {in_words}, in order")


def require_distinct(rows, *columns):
    seen = {}
    for row in rows:
        first = seen.setdefault(tuple(row.text(column) for column in columns), row)
        row.require(first is row, f"the same {' and '.join(columns)} as {first.place}")


def require_texts(row, stem):
    row.require(all(row.texts(stem)), f"{stem} is needed in both languages")
    return row.texts(stem)


def require_fit(row, text, size, room, weight="Regular"):
    latin = "".join(character for character in text if character.isascii())
    width = size * (_font(weight).getlength(latin) / _font(weight).size + len(text) - len(latin))
    row.require(width <= room, f'"{text}" is {width:.0f} points wide where {room} fit')


@functools.cache
def _font(weight):
    from PIL import ImageFont

    return ImageFont.truetype(f"/usr/share/fonts/truetype/liberation/LiberationSans-{weight}.ttf", 100)
