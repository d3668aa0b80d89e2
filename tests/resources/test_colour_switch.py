"""Builds the colour-switch pictures and checks the sizes and colours that the game's collision points are laid on."""

import math
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
FOLDER = "image/RovudUduder/"
COLOURS = {1: (255, 49, 108), 2: (152, 28, 208), 3: (53, 224, 157), 4: (255, 212, 70)}
POINT = 4  # the collision point; a shape scales it by a quarter of its point-scale base


def point(base):
    return POINT * base / 4


class ColourSwitchPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        build = Path(tempfile.mkdtemp())
        command = [
            sys.executable,
            "-B",
            "-m",
            "resources.pipeline",
            build,
            "--sources",
            PROJECT / "resources/colour_switch",
        ]
        environment = {**os.environ, "NIVARO_RESOURCE_CACHE": str(build / "cache")}
        result = subprocess.run(command, cwd=PROJECT, env=environment, capture_output=True, text=True)
        assert result.returncode == 0, result.stderr
        cls.images = {
            path.name: Image.open(path).convert("RGBA") for path in (build / "package" / FOLDER).glob("*.png")
        }

    def size(self, name):
        return self.images[name + ".png"].size

    def colour_at(self, name, x, y):
        """The colour number under a point given with y upwards, as the game lays points out, or None."""
        image = self.images[name + ".png"]
        red, green, blue, opacity = image.getpixel((round(x), round(image.height - y)))
        near = [
            n
            for n, tint in COLOURS.items()
            if opacity > 200 and max(map(abs, (red - tint[0], green - tint[1], blue - tint[2]))) < 12
        ]
        return near[0] if near else None

    def test_the_layouts_follow_from_the_point_sizes(self):
        self.assertEqual(self.size("Sp_Csdian"), (POINT, POINT))
        # Crosses: three points out on each arm, two crosses meeting 2 in from their tips.
        self.assertEqual(self.size("Cs_Shizi"), (7 * point(30),) * 2)
        self.assertEqual(self.size("Cs_Shizi2"), (7 * point(54),) * 2)
        # A cross standing 130 aside must reach across the ball's line.
        self.assertGreater(self.size("Cs_Shizi2")[0] / 2, 130 + self.size("Sp_CsBall_1")[1])
        self.assertEqual(self.size("Cs_Fangkuai"), (7 * point(40),) * 2)
        cos35, sin35 = math.cos(math.radians(35)), math.sin(math.radians(35))
        self.assertEqual(
            self.size("Cs_Sibianxing"), (round(point(40) * (1 + 12 * cos35)), round(point(40) * (1 + 12 * sin35)))
        )
        width, height = self.size("Cs_Sanjiao")
        self.assertEqual(width, 13 * point(23))
        self.assertAlmostEqual(height, point(23) * (1 + 12 * math.sqrt(3) / 2), delta=1)

    def test_rings_nest_and_clear_the_changer_with_room_for_the_ball(self):
        ball, coin, changer = (self.size(name)[1] / 2 for name in ("Sp_CsBall_1", "Sp_CsCoin", "Sp_Bianse"))
        radius = {n: self.size(f"Cs_Quan{n}")[0] / 2 for n in (1, 2, 3)}

        def reach(n, base):
            """How near the ball's centre may come, from the ring's centre, before its points touch it."""
            return radius[n] + ball - 2  # its points sit half a point in and touch at half a point plus half the ball

        def hole(n, base):
            return radius[n] - point(base) - ball + 2

        # Nested as the game nests them, each gap lets the ball through: 3 round 1 round 2.
        self.assertGreater(hole(1, 33), reach(2, 25))
        self.assertGreater(hole(3, 44), reach(1, 33))
        self.assertLess(1.2 * coin, hole(2, 33))
        # A changer below: the ball touches it before any ring point.
        for n, base, below in ((1, 25, 275), (2, 33, 275), (1, 33, 300), (3, 44, 355)):
            with self.subTest(ring=n):
                self.assertGreater(below - changer - ball, reach(n, base))

    def test_each_part_is_drawn_in_the_colour_of_its_points(self):
        for n in (1, 2, 3):
            size = self.size(f"Cs_Quan{n}")[0]
            for angle, colour in ((45, 1), (135, 2), (225, 3), (315, 4)):
                a, r = math.radians(angle), size / 2 - 12
                with self.subTest(ring=n, angle=angle):
                    self.assertEqual(
                        self.colour_at(f"Cs_Quan{n}", size / 2 + math.sin(a) * r, size / 2 + math.cos(a) * r), colour
                    )
        for name, base in (("Cs_Shizi", 30), ("Cs_Shizi2", 54)):
            middle, step = self.size(name)[0] / 2, 2 * point(base)
            for (dx, dy), colour in (((0, step), 1), ((step, 0), 2), ((0, -step), 3), ((-step, 0), 4)):
                with self.subTest(cross=name, colour=colour):
                    self.assertEqual(self.colour_at(name, middle + dx, middle + dy), colour)
        side, bar = self.size("Cs_Fangkuai")[0], point(40)
        for x, y, colour in (
            (side - bar, side - bar / 2, 1),
            (side - bar / 2, bar, 2),
            (bar, bar / 2, 3),
            (bar / 2, side - bar, 4),
        ):
            with self.subTest(square=colour):
                self.assertEqual(self.colour_at("Cs_Fangkuai", x, y), colour)
        width, height = self.size("Cs_Sanjiao")
        for x, y, colour in (
            (width * 0.25, height / 2, 4),
            (width * 0.75, height / 2, 1),
            (width / 2, point(23) / 2, 2),
        ):
            with self.subTest(triangle=colour):
                self.assertEqual(self.colour_at("Cs_Sanjiao", x, y), colour)
        width, height = self.size("Cs_Sibianxing")
        for x, y, colour in ((0.25, 0.75, 1), (0.75, 0.75, 2), (0.75, 0.25, 3), (0.25, 0.25, 4)):
            with self.subTest(rhombus=colour):
                self.assertEqual(self.colour_at("Cs_Sibianxing", x * width, y * height), colour)

    def test_the_pictures_that_the_game_tints_are_white(self):
        for name in ("Sp_CsBall_1", "Sp_Csyuandian", "dian_ceshi", "Sp_Csdian"):
            with self.subTest(name=name):
                image = self.images[name + ".png"]
                red, green, blue, _ = image.getpixel((image.width // 2 - 1, image.height // 2 - 1))
                self.assertEqual(min(red, green, blue), 255)


if __name__ == "__main__":
    unittest.main()
