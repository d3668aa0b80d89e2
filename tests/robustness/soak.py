"""Plays every game, sub-mode, mix and screen for a minute under the monkey, each in a driver of its own.

A crash, a sanitizer's report, a hang or a missing resource fails it, and prints a script that replays the run.
"""

import argparse
import csv
import os
import random
import sys
from dataclasses import dataclass
from fnmatch import fnmatch
from pathlib import Path

from drive import BUILD, Drive, Failure, Refusal

SECOND = 60  # frames
# The router's types.
MIX, GAME, RESULT, PHOTO_EDITOR = 11, 12, 13, 21
LAST_TYPE = 21
# By the first id of their games.
GAME_TYPES = {0: GAME, 500000: 17, 600000: 19, 400002017: 15}
ARCADE = 10003

SETUPS = [("640x1136", "en"), ("768x1024", "zh"), ("640x1136", "zh"), ("768x1024", "en")]
# An ordinary day, Halloween, Christmas and the Chinese New Year.
DAYS = [1781524800, 1793448000, 1798200000, 1771329600]
INSTRUMENTS = [0, 0, 1, 2, 3, 98, 99, 100]
THEMES = Path(__file__).resolve().parents[2] / "resources/tables/themes.csv"


# What only a festival brings: its decorations of the result, and its gifts over it.
FESTIVE = {"halloween": [], "christmas": ["ChristmasGameOver"], "newyear": ["NewYearGameOver"]}


@dataclass(frozen=True)
class Target:
    type: int
    game: int = 0
    mode: int = 1
    # The one that decorates the screens.
    festival: str = ""
    # A screen that the router does not build, or a layer over the one it builds, by its class.
    shown: str = ""

    @property
    def name(self):
        if self.type == MIX:
            return f"mix-{self.game}"
        if self.game:
            return f"game-{self.game}-{self.mode}"
        return "-".join(str(word) for word in ("screen", self.type or "", self.festival, self.shown) if word)


def list_targets(command):
    with Drive(*command) as drive:
        drive("boot")
        listing = drive("games")
    games = [
        Target(GAME_TYPES[max(first for first in GAME_TYPES if first <= game["id"])], game["id"], mode)
        for game in listing["games"]
        for mode in range(1, game["modes"] + 1)
    ]
    mixes = [Target(MIX, number) for number in listing["mixes"]]
    # The type after the last stands for all that the router does not know.
    screens = [Target(type) for type in range(1, LAST_TYPE + 2) if type not in (MIX, GAME)]
    festive = [Target(RESULT, festival=name, shown=shown) for name, gifts in FESTIVE.items() for shown in ["", *gifts]]
    return games + mixes + screens + festive + [Target(0, shown="HallowModeSelect")]


class Soak:
    """Visit after visit to one target. Only the monkey's frames on the target count: in a game, those before its
    result. The bot's play, which takes the monkey to the later stages, and whatever comes after a visit are extra."""

    def __init__(self, drive, target, dice):
        self.drive, self.target, self.dice = drive, target, dice
        self.photo = min((BUILD / "package").rglob("*.jpg"))
        self.frames = self.visits = self.moves = 0
        self.arrival = None

    def run(self, seconds):
        self.make_up_player()
        self.drive("boot")
        if self.target.festival:
            self.drive("festival", self.target.festival)
        if self.target.type == RESULT or self.target.type > LAST_TYPE:
            self.drive("open", GAME, ARCADE, 1)
            self.drive("play", 3 * SECOND)
            self.drive("step", 12 * SECOND)
        while self.frames < seconds * SECOND:
            if not self.open():
                return "builds no screen"
            self.visit(seconds * SECOND)
            if missing := self.drive.events("missing"):
                raise Failure("missing: " + ", ".join(event["file"] for event in missing))
        if status := self.drive.finish():
            raise Failure(f"the game exits with status {status}")
        return f"{self.visits} visits, {self.moves} good moves"

    def make_up_player(self):
        themes = [row[0] for row in csv.reader(THEMES.read_text().splitlines()) if row and row[0].isdigit()]
        self.drive("set Melody_ID int", self.dice.choice(INSTRUMENTS))
        self.drive("set is_need_reset_meledyId bool 0")
        if self.dice.random() < 0.5:
            theme = self.dice.choice(themes)
            self.drive(f"set new_collect_Get_{theme} bool 1")
            self.drive("set Bg_In_collect_ID int", theme)

    def open(self):
        self.drive("set coins int", self.dice.choice([0, 150, 5000, 5000]))
        self.drive("host video-ready", self.dice.choice([0, 1, 1]))
        target = self.target
        arguments = [self.photo] if target.type == PHOTO_EDITOR else [target.game or ARCADE, target.mode]
        try:
            if target.type:
                self.drive("open", target.type, *arguments)
            if target.shown:
                self.drive("show", target.shown)
        except Refusal as refusal:
            if target.game or self.visits or "no scene was built" not in str(refusal):
                raise
            return False
        self.visits += 1
        self.arrival = self.whereabouts()
        return True

    def whereabouts(self):
        screen = self.drive("screen")
        # A mix goes from game to game.
        playing = bool(screen["playing"]) if self.target.type == MIX else screen["playing"]
        # A screen that the router does not build leaves it at the one before.
        return screen["type"], playing, screen["layer"] if not self.target.type else ""

    def visit(self, quota):
        is_game = bool(self.arrival[1])
        if self.target.game and not is_game:
            raise Failure("the game is over as soon as it opens")
        if is_game and self.visits % 2 == 1:
            # The first time far, to the end of a race or the second stage of a mix.
            self.play_well(30 * SECOND if self.visits == 1 else self.dice.randrange(10 * SECOND))
        self.draw()
        end = min(quota, self.frames + 20 * SECOND)
        while True:
            burst = self.dice.randrange(10, SECOND)
            self.drive("monkey", burst)
            self.frames += burst
            if self.frames >= end or self.whereabouts() != self.arrival:
                break
            self.interrupt(is_game)
        self.drive("monkey", self.dice.randrange(2 * SECOND))
        self.draw()

    def play_well(self, frames):
        for _ in range(0, frames, 2 * SECOND):
            self.moves += self.drive("play", 2 * SECOND)["moves"]
            if self.whereabouts() != self.arrival:
                return

    def draw(self):
        self.drive("stats")

    def interrupt(self, is_game):
        """Now and then, what the monkey's fingers cannot do."""
        match self.dice.randrange(40):
            case 0:
                self.drive("background")
                self.drive("step", self.dice.choice([1, 600 * SECOND]))
                self.drive("foreground")
            case 1:
                # The monkey must answer the question that this may bring up, as only it keeps the game from quitting.
                self.drive("back")
                self.drive("monkey", 2 * SECOND)
            case 2:
                self.drive("host photo", self.photo)
            case 3:
                self.drive("host mic", self.dice.randrange(90))
            case 4 | 5 | 6:
                self.draw()
            case 7 | 8 | 9 | 10 | 11 | 12 if is_game:
                # After a continue, this sets the game going again.
                self.play_well(2 * SECOND)


def soak(command, target, number, options):
    """Answers whether the target stood it."""
    dice = random.Random(f"{target.name} {options.seed}")
    size, language = SETUPS[(number + options.seed) % len(SETUPS)]
    command = [*command, "--size", size, "--lang", language, "--seed", dice.randrange(10**6)]
    with Drive(*command, "--clock", dice.choice(DAYS), env=os.environ | {"LP_NUM_THREADS": "0"}) as drive:
        try:
            print(f"{target.name} ({size}, {language}): {Soak(drive, target, dice).run(options.seconds)}", flush=True)
            return True
        except Failure as failure:
            print(f"{target.name} FAILED: {failure}\n{drive.logged()}\nTo replay it:\n{drive.replay()}\n", flush=True)
            return False


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", default=["*"], help="as game-10003-1, mix-4, screen-5 or 'mix-*' (all)")
    parser.add_argument("--drive", default=BUILD / "nivaro-drive-address", help="the driver (%(default)s)")
    parser.add_argument("--package", default=BUILD / "package")
    parser.add_argument("--seed", type=int, default=0, help="another one plays everything differently (0)")
    parser.add_argument("--seconds", type=int, default=60, help="of game time for each (60)")
    parser.add_argument("--shard", default="1/1", metavar="N/OF", help="only every OF-th target, from the Nth on")
    options = parser.parse_args()

    command = [options.drive, "--package", options.package]
    shard, shards = map(int, options.shard.split("/"))
    results = [
        soak(command, target, number, options)
        for number, target in list(enumerate(list_targets(command)))[shard - 1 :: shards]
        if any(fnmatch(target.name, name) for name in options.names)
    ]
    print(f"{results.count(True)} passed, {results.count(False)} failed")
    return 0 if results and all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
