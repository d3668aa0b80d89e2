"""Runs the built programs as a person or a script would. NIVARO_BUILD names the build folder."""

import json
import os
import re
import shlex
import shutil
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab

BUILD = Path(os.environ["NIVARO_BUILD"])
ARCADE = 10003
BOTTLE_FLIP = 300015  # a game with 3D bodies
PATIENCE = 120  # seconds; the machine may be running every other test too


def drive(script, *options):
    """The exit status and the answers."""
    done = subprocess.run([BUILD / "nivaro-drive", *options], input=script, stdout=subprocess.PIPE, text=True)
    return done.returncode, [json.loads(line) for line in done.stdout.splitlines()]


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def assert_refuses(self, complaint, *options, program=BUILD / "nivaro", environment=None):
        """One line on the standard error and, where there is a display, a message box that is then dismissed."""
        if environment is None:
            environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        with subprocess.Popen([program, *options], stderr=subprocess.PIPE, text=True, env=environment) as refusal:
            if "DISPLAY" in environment:
                self.dismiss_message_box(refusal, environment)
            error = refusal.communicate(timeout=PATIENCE)[1]
        self.assertGreater(refusal.returncode, 0, options)
        self.assertRegex(error, rf"\Anivaro: .*{complaint}.*\n\Z")

    def dismiss_message_box(self, program, environment):
        def windows():
            # A window that goes while the tree is listed makes the listing fail; the next look is taken instead.
            listing = subprocess.run(["xwininfo", "-root", "-tree"], env=environment, text=True, timeout=PATIENCE,
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            return listing.stdout if listing.returncode == 0 else ""

        deadline = time.monotonic() + PATIENCE
        pattern = re.compile(r'^\s*(0x[0-9a-f]+) "Nivaro cannot start"', re.MULTILINE)
        while not (box := pattern.search(windows())):
            self.assertIsNone(program.poll(), "the game ended without a message box")
            self.assertLess(time.monotonic(), deadline, "waited in vain for the message box")
            time.sleep(0.05)
        subprocess.run(["xdotool", "key", "--window", box[1], "Return"], env=environment, check=True, timeout=PATIENCE)


class Driver(ProgramTest):
    def shots(self, name, seed):
        files = [self.folder / f"{name} {number}" for number in range(3)]
        script = "boot\n" + "".join(f"open 12 {ARCADE}\nmonkey {40 + 150 * number}\nshot {file}\n"
                                    for number, file in enumerate(files))
        status, answers = drive(script + "nodes\nevents\n", "--seed", seed, "--size", "360x639")
        self.assertEqual(status, 0, answers)
        with Image.open(files[0]) as shot:
            self.assertEqual((shot.format, shot.size), ("PNG", (360, 639)))
        return [file.read_bytes() for file in files], answers

    def test_one_seed_and_script_give_identical_screenshots(self):
        first = self.shots("first", "7")
        self.assertTrue(first == self.shots("second", "7"))
        self.assertNotEqual(first[0][0], self.shots("other", "8")[0][0])

    def test_saves_at_the_end_and_tells_whether_a_command_failed(self):
        status, answers = drive("nonsense\n\n# a remark\nset coins int 42\n", "--data", self.folder)
        self.assertEqual((status, [answer["ok"] for answer in answers]), (1, [False, True]))
        self.assertEqual(drive("get coins", "--data", self.folder), (0, [{"ok": True, "value": 42}]))

    def test_answers_each_line_before_the_next_comes(self):
        with subprocess.Popen([BUILD / "nivaro-drive"], stdin=subprocess.PIPE, stdout=subprocess.PIPE) as driver:
            os.write(driver.stdin.fileno(), b"get absent\n")
            self.assertEqual(json.loads(driver.stdout.readline()), {"ok": True, "value": None})


class CommandLine(ProgramTest):
    def test_help_and_version_need_no_display(self):
        self.assertIn("--game ID[:MODE]", subprocess.check_output([BUILD / "nivaro", "--help"], text=True))
        self.assertRegex(subprocess.check_output([BUILD / "nivaro", "--version"], text=True), r"^nivaro \d+\.\d+\n$")

    def test_what_cannot_start_gets_one_line(self):
        self.assert_refuses("--colour", "--colour")
        self.assert_refuses("WIDTHxHEIGHT", "--size", "0x100")
        self.assert_refuses("ID:MODE", "--game", "10003:")
        self.assert_refuses("no resource package", program=shutil.copy(BUILD / "nivaro", self.folder))
        self.assert_refuses("no display", environment={"HOME": self.folder, "XDG_RUNTIME_DIR": self.folder})


class OnScreen(ProgramTest):
    """A virtual X server, which is wider than the game's window, so that the game gets bars, and real X input."""

    WIDTH, HEIGHT, BAR = 376, 568, 28
    SCALE = 0.5

    def setUp(self):
        super().setUp()
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", f"{self.WIDTH}x{self.HEIGHT}x24", "-nolisten",
                             "tcp", "-noreset"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.display = ":" + server.stdout.readline().strip()
        self.environment = {"PATH": os.environ["PATH"], "DISPLAY": self.display, "HOME": self.folder,
                            "XDG_DATA_HOME": self.folder / "data", "XDG_RUNTIME_DIR": self.folder,
                            "SDL_AUDIODRIVER": "dummy", "LP_NUM_THREADS": "2"}

    def start(self, command, **keywords):
        process = self.enterContext(subprocess.Popen(command, **keywords))
        self.addCleanup(process.terminate)
        return process

    def play(self, *options, command=(BUILD / "nivaro",)):
        self.game = self.start([*command, "--size", f"{self.WIDTH}x{self.HEIGHT}", *options], env=self.environment)
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Nivaro$", "windowfocus")

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=PATIENCE)

    def to_pixel(self, x, y):
        return round(self.BAR + x * self.SCALE), round(self.HEIGHT - y * self.SCALE)

    def point_at(self, x, y):
        self.xdotool("mousemove", *self.to_pixel(x, y))

    def click(self, x, y):
        self.point_at(x, y)
        self.xdotool("click", 1)

    def wait_for(self, what, probe):
        deadline = time.monotonic() + PATIENCE
        while (found := probe()) is None:
            self.assertIsNone(self.game.poll(), f"the game ended before {what}")
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.05)
        return found

    def saved(self, key):
        try:
            with closing(sqlite3.connect(f"file:{self.folder}/data/nivaro/settings.db?mode=ro", uri=True)) as store:
                return store.execute("SELECT max(value) FROM settings WHERE key = ?", [key]).fetchone()[0]
        except sqlite3.OperationalError:
            return None


class Window(OnScreen):
    """The real window, from the build."""

    def rehearse(self, *labels):
        """For each label in turn, the driver's picture of the screen that has it and the point to press."""
        script, route = "boot\n", []
        for number, label in enumerate(labels):
            shot = self.folder / f"rehearsal{number}.png"
            script += f"step 300\nshot {shot}\nnodes\n"
            nodes = drive(script, "--size", f"{self.WIDTH}x{self.HEIGHT}")[1][-1]["nodes"]
            boxes = [node["box"] for node in nodes if label in (node["name"], node.get("text"))]
            points = [(x + width / 2, y + height / 2) for x, y, width, height in boxes if 0 <= x < 640]
            self.assertTrue(points, f"nothing on the screen is called {label}")
            script += "tap {} {}\n".format(*points[-1])
            with Image.open(shot) as picture:
                route.append((picture.convert("RGB"), points[-1]))
        return route

    def shows(self, picture):
        """Whether the window looks like that, but for what moves on it or is coloured at random."""
        difference = ImageChops.difference(ImageGrab.grab(xdisplay=self.display), picture).convert("L")
        return sum(difference.histogram()[:16]) > 0.75 * self.WIDTH * self.HEIGHT or None

    def click_through(self, picture, point):
        """A screen may look ready before it takes touches, so this clicks for as long as the screen stays."""
        def has_left():
            if not self.shows(picture):
                return True
            self.click(*point)
            time.sleep(1)
            return None

        self.wait_for("the rehearsed screen", lambda: self.shows(picture))
        self.wait_for("the next screen", has_left)

    def first_tile_lane(self):
        """The one lane of the second row that is not white."""
        screen = ImageGrab.grab(xdisplay=self.display)
        lanes = [min(screen.getpixel(self.to_pixel(160 * lane + 20, 540))) for lane in range(4)]
        return lanes.index(min(lanes)) if lanes.count(255) == 3 else None

    def score_with(self, hit):
        self.wait_for("the game's start", lambda: self.saved(f"play_times_{ARCADE}_1") or None)
        hit(self.wait_for("the board", self.first_tile_lane))
        self.assertEqual(self.wait_for("the best score", lambda: self.saved(f"best_score_{ARCADE}_1") or None), 1)
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_the_mouse_goes_from_the_launch_through_the_menus_into_a_game_and_scores(self):
        route = self.rehearse("GET IT", "start", "Arcade")
        self.play()
        for picture, point in route:
            self.click_through(picture, point)
        self.score_with(lambda lane: self.click(160 * lane + 80, 420))

    def test_the_lane_keys_score_in_a_game_named_on_the_command_line(self):
        self.play("--game", f"{ARCADE}:1")
        self.point_at(320, 420)
        self.score_with(lambda lane: self.xdotool("key", "dfjk"[lane]))

    def test_what_cannot_run_gets_one_line(self):
        self.assert_refuses("no game 12345", "--game", "12345", environment=self.environment)
        self.assert_refuses("OpenGL", environment=self.environment | {"__EGL_VENDOR_LIBRARY_DIRS": self.folder})
        self.play()
        self.wait_for("the launch", lambda: self.saved("is_need_reset_meledyId"))
        self.assert_refuses("already running", environment=self.environment)


class Install(OnScreen):
    """The player as `cmake --install` lays it out under a prefix, found by a desktop as its menu entry says."""

    ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)

    def install(self):
        prefix = self.folder / "a prefix"
        subprocess.run([os.environ["NIVARO_CMAKE"], "--install", BUILD, "--prefix", prefix], stdout=subprocess.DEVNULL,
                       check=True, timeout=PATIENCE)
        return prefix

    def start_game(self, command):
        self.play("--game", f"{ARCADE}:1", command=command)
        self.wait_for("the game's start", lambda: self.saved(f"play_times_{ARCADE}_1") or None)
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)

    def test_the_menu_entry_is_valid_and_starts_a_game(self):
        share = self.install() / "share"
        [entry] = (share / "applications").glob("*.desktop")
        name = entry.stem
        subprocess.run(["desktop-file-validate", entry], check=True, timeout=PATIENCE)
        subprocess.run(["appstreamcli", "validate", "--no-net", share / "metainfo" / f"{name}.metainfo.xml"],
                       stdout=subprocess.DEVNULL, check=True, timeout=PATIENCE)
        keys = dict(line.split("=", 1) for line in entry.read_text().splitlines() if "=" in line)
        self.assertEqual(keys["Icon"], name)
        for size in self.ICON_SIZES:
            with Image.open(share / "icons" / "hicolor" / f"{size}x{size}" / "apps" / f"{name}.png") as icon:
                self.assertEqual(icon.size, (size, size))
        self.start_game(shlex.split(keys["Exec"]))

    def test_a_copy_moved_elsewhere_finds_its_package_and_its_3d_bodies(self):
        moved = self.install().rename(self.folder / "moved")
        self.start_game([moved / "bin" / "nivaro"])
        # The 3D bodies come from the moved copy too, loaded as the game is built.
        self.play("--game", f"{BOTTLE_FLIP}:1", command=[moved / "bin" / "nivaro"])
        maps = Path(f"/proc/{self.game.pid}/maps")
        self.wait_for("the 3D bodies", lambda: any(line.endswith("/libnivaro-bodies3d.so") and str(moved) in line
                                                   for line in maps.read_text().splitlines()) or None)
        self.game.terminate()
        self.assertEqual(self.game.wait(PATIENCE), 0)

if __name__ == "__main__":
    unittest.main()
