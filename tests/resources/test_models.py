"""Builds the 3D models from their sources and checks that each is the closed solid that the games rely on."""

import math
import os
import subprocess
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

# Name: (width, height, depth), all centred on the origin.
SIZES = {
    "image/ModeHop123/box.c3t": (1, 1, 1),
    "image/ModeHop123/box002.obj": (1, 2, 1),
    "image/ModeBottleFlip3D_125/bottle001.obj": (1, 4.4, 1),
}


def run_pipeline(sources, build):
    command = [sys.executable, "-B", "-m", "resources.pipeline", build, "--sources", sources]
    environment = {**os.environ, "NIVARO_RESOURCE_CACHE": str(build / "cache")}
    return subprocess.run(command, cwd=PROJECT, env=environment, capture_output=True, text=True)


def read_obj(text):
    """The corners, normals and faces, each face as (corner index, normal index) pairs counted from 0."""
    tables = {"v": [], "vt": [], "vn": []}
    faces = []
    for line in text.splitlines():
        kind, *words = line.split()
        if kind in tables:
            tables[kind].append(tuple(float(word) for word in words))
        elif kind == "f":
            corners = [[int(part) - 1 for part in word.split("/")] for word in words]
            faces.append([(corner[0], corner[2]) for corner in corners])
    return tables["v"], tables["vn"], tables["vt"], faces


def minus(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


class ModelsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = Path(tempfile.mkdtemp())
        result = run_pipeline(PROJECT / "resources/models", cls.root)
        assert result.returncode == 0, result.stderr

    def test_each_model_is_a_closed_outward_solid_of_its_size(self):
        for name, size in SIZES.items():
            with self.subTest(name):
                corners, normals, places, faces = read_obj((self.root / "package" / name).read_text())
                for axis in range(3):
                    low = min(corner[axis] for corner in corners)
                    high = max(corner[axis] for corner in corners)
                    self.assertAlmostEqual(high - low, size[axis], places=4)
                    self.assertAlmostEqual(high + low, 0, places=4)
                self.assertTrue(all(0 <= value <= 1 for place in places for value in place))

                # Welded by position, every edge is walked once each way, so the solid has no hole.
                weld = {}
                key = [weld.setdefault(tuple(round(x, 5) for x in corner), len(weld)) for corner in corners]
                edges = Counter()
                volume = 0
                for face in faces:
                    points = [corners[corner] for corner, _ in face]
                    for (a, _), (b, _) in zip(face, face[1:] + face[:1]):
                        edges[key[a], key[b]] += 1
                    for second, third in zip(points[1:], points[2:]):
                        turn = cross(minus(second, points[0]), minus(third, points[0]))
                        volume += dot(points[0], turn) / 6
                        if dot(turn, turn) > 1e-12:
                            for _, normal in face:
                                self.assertGreater(dot(turn, normals[normal]), 0)
                for (a, b), count in edges.items():
                    if a != b:
                        self.assertEqual((count, edges[b, a]), (1, 1), (a, b))
                self.assertGreater(volume, 0)
                self.assertLessEqual(volume, math.prod(size) + 1e-6)

    def test_the_bottle_has_a_body_shoulders_and_a_neck(self):
        corners, *_ = read_obj((self.root / "package/image/ModeBottleFlip3D_125/bottle001.obj").read_text())

        def width_at(y):
            return 2 * max(math.hypot(x, z) for x, height, z in corners if abs(height - y) < 0.01)

        self.assertAlmostEqual(width_at(-2), 1, places=4)
        self.assertAlmostEqual(width_at(0.2), 1, places=4)
        self.assertLess(width_at(1.9), 0.4)
        self.assertGreater(width_at(2.14), width_at(1.9))

    def test_a_bad_solid_fails_with_its_file_and_the_reason(self):
        for script, complaint in (
            ('box_model("b.obj", 1, 0, 1)', "cannot be 1 by 0 by 1"),
            ('lathe_model("l.obj", [(0, 0), (1, 0), (1, 1)])', "from the axis out and back"),
            ('lathe_model("l.obj", [(0, 1), (1, 0), (0, 2)])', "never turns downwards"),
            ('lathe_model("l.obj", [(0, 0), (1, 0), (1, 0), (0, 1)])', "repeats a point"),
        ):
            with self.subTest(script):
                art = self.root / "art"
                (art / "a").mkdir(parents=True, exist_ok=True)
                (art / "a/make.py").write_text(f"from resources.kit import *\n{script}\n")
                result = run_pipeline(art, self.root / "bad")
                self.assertEqual(result.returncode, 1)
                self.assertIn("a/make.py:2", result.stderr)
                self.assertIn(complaint, result.stderr)


if __name__ == "__main__":
    unittest.main()
