"""The player's progress under kills and bad disks, with the real game earning and spending."""

import bisect
import itertools
import os
import random
import resource
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from drive import PATIENCE, PLAIN, Drive

SECOND = 60  # frames
DAY = 24 * 3600  # seconds
FIRST_DAY = 1781524800
SPRING_FESTIVAL = 1801051200  # 27 January 2027, when the New Year gift may come with a result
GALLERY, VIP_SCREEN, MAIN_MENU, SONG_CHOOSER, LOTTERY, GAME, RESULT = 1, 2, 5, 6, 7, 12, 13
ARCADE, LANES = 10003, 10011
THEME_PRICE = "  400"
NEW_YEAR_GIFT = "action/16chunjie_dalibao/open.png"
PRIZE_BLUE = [0, 191, 255]


class Player:
    """Runs errands a frame at a time, and notes the commands of each frame and the settings as it left them."""

    def __init__(self, drive):
        self.drive = drive
        self.frames = []
        self.states = [drive.settings()]
        self.commands = []

    def do(self, line):
        """A command that runs no frame."""
        self.drive(line)
        self.commands.append(line)

    def frame(self, line="step 1"):
        assert len(self.frames) < 300 * SECOND, "an errand waits in vain"
        self.do(line)
        self.frames.append(self.commands)
        self.commands = []
        self.states.append(self.drive.settings())

    def wait(self, seconds, line="step 1"):
        for _ in range(round(seconds * SECOND)):
            self.frame(line)

    def open(self, type, *arguments):
        self.frame(" ".join(map(str, ["open", type, *arguments])))
        self.wait(0.5)

    def find(self, label):
        """The middles of the nodes in the window that have that name, text, picture or class, hindmost first."""
        nodes = self.drive("nodes")["nodes"]
        boxes = [n["box"] for n in nodes if label in (n["name"], n["kind"], n.get("text"), n.get("picture"))]
        middles = [(x + width / 2, y + height / 2) for x, y, width, height in boxes]
        return [(x, y) for x, y in middles if 0 < x < 640 and 0 < y < 1136]

    def tap(self, label, index=-1, then=0.6):
        self.press(*self.find(label)[index], then)

    def press(self, x, y, then):
        self.do(f"down 0 {x} {y}")
        self.frame()
        self.do(f"up 0 {x} {y}")
        self.wait(then)

    def drag(self, start, end):
        """It rests before it lets go, so that nothing coasts."""
        for command, seconds in (f"down 0 {start}", 0.1), (f"move 0 {end}", 0.4), (f"up 0 {end}", 0.8):
            self.do(command)
            self.wait(seconds)

    def changes(self, *prefixes, since):
        """The frames in which a setting changed whose key starts with one of these."""
        views = [{key: value for key, value in state.items() if key.startswith(prefixes)} for state in self.states]
        return [number for number in range(since + 1, len(views)) if views[number] != views[number - 1]]

    # The errands. Each leads up to one deal, and yields the settings that hold what the diamonds changed hands for.

    def take_daily_gift(self):
        self.do("launch")
        while not self.find("GET IT"):
            self.wait(0.5)
        self.wait(1)
        yield ["Is_Get_Sign_Reward", "Sign_Reward_number"]
        self.tap("GET IT", then=2.5)

    def watch_video(self):
        self.do("host video-ready 1")
        self.open(MAIN_MENU)
        self.tap("free_diamonds", then=1)
        yield []
        self.tap("ui/WatchADV_RES/FreeButton_001.png", then=0.1)
        self.do("host video-end 1")
        self.wait(1.5)
        self.do("host video-ready 0")

    def play_to_a_continue(self, game, seconds):
        """Plays well for a while and then not at all, until a continue is offered."""
        self.open(GAME, game, 1)
        self.wait(seconds, "play 1")
        while not self.find("pay"):
            self.wait(0.5)
        self.wait(1)

    def earn_in_a_game(self):
        self.play_to_a_continue(ARCADE, 7)
        self.tap("pay")
        self.wait(1, "play 1")
        yield [f"best_score_{ARCADE}"]
        while not self.find("again_button"):
            self.wait(0.5)
        self.wait(1)

    def pay_for_a_continue(self):
        """In an action game, which the errand after it leaves unfinished."""
        # Long enough to pass the score from which a continue is offered, even after a tip has been shown.
        self.play_to_a_continue(LANES, 12)
        (price,) = [int(text[1:]) for text in self.texts_in("pay") if text.startswith("x")]
        yield []
        self.tap("pay")
        self.wait(1, "play 1")
        yield -price

    def open_a_festival_gift(self):
        self.do("boot")
        self.do("festival newyear")
        # Only now and then does a result bring the gift.
        while not self.find(NEW_YEAR_GIFT):
            self.open(RESULT)
        self.wait(1)
        yield []
        self.tap(NEW_YEAR_GIFT, then=0)
        while not (
            prizes := [int(n["text"]) for n in self.drive("nodes")["nodes"] if n["color"] == PRIZE_BLUE and "text" in n]
        ):
            self.wait(0.1)
        self.wait(3)
        yield prizes[0]

    def texts_in(self, name):
        """The texts of the nodes inside the one of that name."""
        nodes = self.drive("nodes")["nodes"]
        ((left, bottom, width, height),) = [n["box"] for n in nodes if n["name"] == name]
        inside = lambda x, y, w, h: left <= x and x + w <= left + width and bottom <= y and y + h <= bottom + height
        return [n["text"] for n in nodes if "text" in n and inside(*n["box"])]

    def buy_song(self):
        self.open(SONG_CHOOSER)
        self.wait(1)
        while not (prices := [(x, y) for x, y in self.find("lock_layer") if 200 < y < 900]):
            self.drag("200 300", "200 900")
        self.press(*prices[0], then=0.6)
        yield ["Music_Get_"]
        self.tap("YES")

    def buy_theme(self):
        self.do("set SHOW_CUSTOM_THEME_HINE bool 0")
        self.open(GALLERY)
        while not self.find(THEME_PRICE):
            self.drag("448 568", "320 568")
        self.tap(THEME_PRICE)
        yield ["new_collect_Get_"]
        self.tap("YES")

    def unlock_vip_game(self):
        self.open(VIP_SCREEN)
        self.tap("ui/vip_res/vipLock.png")
        yield ["VIP_Mode_Lock_"]
        self.tap("YES")

    def draw_capsule(self):
        self.open(LOTTERY)
        yield ["Music_Get_", "VIP_Mode_Lock_", "new_collect_Get_"]
        self.tap("play", then=4.5)


class SavesTest(unittest.TestCase):
    maxDiff = None

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def stored(self, data):
        """What the game finds in a copy of that folder, which it must open without a complaint."""
        with tempfile.TemporaryDirectory() as copy:
            subprocess.run(["cp", "-r", "--no-preserve=mode", f"{data}/.", copy], check=True)
            with Drive(PLAIN, "--data", copy) as drive:
                self.assertEqual(drive.events("message"), [])
                return drive.settings()


class Kills(SavesTest):
    """Each day is played once to learn what every frame leaves, then again and again up to a kill. The next day goes
    on from what the last of those kills left on the disk. The last is a festival's."""

    DAYS = 5
    KILLS_A_DAY = 40
    ERRANDS = (
        Player.take_daily_gift,
        Player.buy_song,
        Player.earn_in_a_game,
        Player.pay_for_a_continue,
        Player.unlock_vip_game,
        Player.watch_video,
        Player.buy_theme,
        Player.draw_capsule,
    )
    FESTIVAL_ERRANDS = (Player.open_a_festival_gift,)

    def test_the_store_holds_every_frame_that_had_ended_and_no_half_of_a_deal(self):
        dice = random.Random(1)
        morning = self.folder / "morning"
        morning.mkdir()
        for day in range(self.DAYS + 1):
            festive = day == self.DAYS
            clock = SPRING_FESTIVAL if festive else FIRST_DAY + day * DAY
            command = [PLAIN, "--seed", day, "--clock", clock, "--data"]
            player = self.rehearse(command, morning, self.FESTIVAL_ERRANDS if festive else self.ERRANDS)
            writing = player.changes("", since=0)
            for kill in range(self.KILLS_A_DAY):
                # Few frames write, so most kills are aimed at those that do, and some at the opening of the store.
                frame = dice.choice([1, dice.randrange(1, len(player.states)), *dice.choices(writing, k=6)])
                data = self.copy_of(morning, "victim")
                ended = self.play_and_kill([*command, data], player.frames, frame, 10 ** dice.uniform(-5, -2))
                found = self.stored(data)
                # A kill may fall between a frame's end and the driver's answer.
                if found not in player.states[ended : ended + 2]:
                    self.assertEqual(found, player.states[ended], f"day {day}, kill {kill}, after frame {ended}")
            morning = self.copy_of(data, "morning")

    def copy_of(self, data, name):
        shutil.rmtree(self.folder / name, ignore_errors=True)
        return shutil.copytree(data, self.folder / name)

    def rehearse(self, command, morning, errands):
        """An errand yields the settings that its deal delivers, and may yield at its end what the deal pays."""
        with Drive(*command, self.copy_of(morning, "rehearsal")) as drive:
            player = Player(drive)
            player.do("set coins int 20000")
            for errand in errands:
                steps = errand(player)
                goods = next(steps)
                start = len(player.frames)
                paid = [*steps]
                payments = player.changes("coins", since=start)
                deliveries = player.changes(*goods, since=start)
                self.assertEqual(len(payments), 1, errand.__name__)
                if paid:
                    change = player.states[payments[0]]["coins"] - player.states[payments[0] - 1]["coins"]
                    self.assertEqual(change, paid[0], errand.__name__)
                # A capsule may hold what the player owns already, and a game may end below the best.
                if goods and (deliveries or errand not in (Player.draw_capsule, Player.earn_in_a_game)):
                    self.assertEqual(deliveries, payments, f"the frames of the two halves of {errand.__name__}")
            return player

    def play_and_kill(self, command, frames, frame, delay):
        """Kills that many seconds after the frame has been asked for, and answers how many frames had ended."""
        lines = [line for commands in frames for line in commands]
        ends = list(itertools.accumulate(map(len, frames), initial=0))
        with Drive(*command) as drive:
            # Only frames come in runs, and "step 1" many times over is slow to say.
            for line, run in itertools.groupby(lines[: ends[frame - 1]]):
                count = len(list(run))
                drive(line if count == 1 else f"{line.split()[0]} {count}")
            # Few enough for the pipes to hold, with their answers.
            rest = lines[ends[frame - 1] :][:500]
            os.write(drive.process.stdin.fileno(), "".join(f"{line}\n" for line in rest).encode())
            deadline = time.perf_counter() + delay
            while time.perf_counter() < deadline:
                pass
            drive.process.kill()
            answered = ends[frame - 1] + drive.process.stdout.read().count(b"\n")
        return bisect.bisect_right(ends, answered) - 1


class BadDisks(SavesTest):
    def start(self, *wrapper, **keywords):
        return self.enterContext(Drive(*wrapper, PLAIN, "--data", self.folder, **keywords))

    def save_progress(self, killed):
        with Drive(PLAIN, "--data", self.folder) as drive:
            drive("set heirloom int 7")
            drive("boot")
            if not killed:
                drive.finish()

    def assert_plays_on_after_one_report(self, drive):
        for game in range(2):
            diamonds = drive("get coins")["value"]
            drive("open", GAME, ARCADE, 1)
            drive("play", 10 * SECOND)
            drive("step", 15 * SECOND)
            self.assertGreater(drive("get coins")["value"], diamonds)
        drive("background")
        messages = [event["text"] for event in drive.events("message") if event["title"] == "Nivaro"]
        self.assertEqual(len(messages), 1, messages)
        self.assertRegex(messages[0], "Progress (cannot|will not) be saved")

    def try_each_past(self, start):
        """Starts on a bad disk without a store, with one that was closed, and with one that a kill left."""
        for past in ("none", "closed", "killed"):
            with self.subTest(past):
                self.setUp()
                if past != "none":
                    self.save_progress(killed=past == "killed")
                before = self.stored(self.folder)
                drive = start()
                self.assertEqual(drive.settings(), before)
                drive("boot")
                self.assert_plays_on_after_one_report(drive)
                self.assertEqual(drive.finish(), 1)
                self.assertEqual(self.stored(self.folder), before)

    # Root obeys a file's mode only without this capability.
    AS_ANYONE = ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"] if os.getuid() == 0 else []

    def test_a_read_only_disk_still_shows_the_progress_on_it(self):
        def start():
            subprocess.run(["chmod", "-R", "a-w", self.folder], check=True)
            return self.start(*self.AS_ANYONE)

        self.try_each_past(start)

    def test_a_lock_that_can_only_be_read_still_keeps_a_second_game_out(self):
        lock = self.folder / "lock"
        lock.touch(mode=0o444)
        self.start(*self.AS_ANYONE)("boot")
        second = subprocess.run([*self.AS_ANYONE, PLAIN, "--data", self.folder], stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual(second.returncode, 1)
        self.assertRegex(second.stderr, "already running")

    # A limit on the size of files stands in for a full disk, which takes privileges to make. Python ignores the signal
    # that goes with the limit, and the game inherits that.

    def test_a_full_disk_still_shows_the_progress_on_it(self):
        self.try_each_past(lambda: self.start("prlimit", "--fsize=0", restore_signals=False))

    def test_what_was_won_while_the_disk_was_full_is_saved_once_there_is_room(self):
        drive = self.start(restore_signals=False)
        drive("boot")
        usual = resource.prlimit(drive.process.pid, resource.RLIMIT_FSIZE)
        resource.prlimit(drive.process.pid, resource.RLIMIT_FSIZE, (0, usual[1]))
        self.assert_plays_on_after_one_report(drive)
        resource.prlimit(drive.process.pid, resource.RLIMIT_FSIZE, usual)
        drive("foreground")
        drive("step 1")
        self.assertEqual(self.stored(self.folder), drive.settings())


if __name__ == "__main__":
    unittest.main()
