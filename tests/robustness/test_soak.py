"""A soak that cannot fail would prove nothing."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import drive
from drive import BUILD, PLAIN, Drive, Failure


class Reports(unittest.TestCase):
    def test_a_sound_that_only_a_lost_game_plays_is_missed_and_the_printed_script_misses_it_again(self):
        package = Path(self.enterContext(tempfile.TemporaryDirectory())) / "package"
        shutil.copytree(BUILD / "package", package, ignore=shutil.ignore_patterns("error_piano.mp3", "over.mp3"))
        soak = [sys.executable, "-B", Path(__file__).with_name("soak.py"), "--drive", PLAIN, "--package", package]
        done = subprocess.run([*soak, "game-10001-*"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)

        report, _, rest = done.stdout.partition("To replay it:\n")
        self.assertRegex(report, r"game-10001-\d FAILED: missing: .*mp3")
        replayed = subprocess.check_output(rest.partition("\n\n")[0], shell=True, text=True)
        self.assertIn('"kind":"missing"', replayed.splitlines()[-1])

    def test_a_crash_and_a_hang_name_their_command(self):
        with Drive(PLAIN) as game, self.assertRaisesRegex(Failure, "'boot' ends the game with status -9"):
            game.process.kill()
            game("boot")
        with Drive(PLAIN) as game, self.assertRaisesRegex(Failure, "'step 2000000000' hangs"):
            game("boot")
            with mock.patch.object(drive, "PATIENCE", 0.1):
                game("step 2000000000")


if __name__ == "__main__":
    unittest.main()
