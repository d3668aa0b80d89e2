"""Runs the real pipeline over small source folders."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

from PIL import Image

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT))

from resources.pipeline import deflate

DISC = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"><circle cx="1" cy="1" r="1" fill="$body"/></svg>'


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.package = self.root / "build/package"

    def write(self, name, text):
        file = self.root / "art" / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(f"from resources.kit import *\n{text}" if name.endswith(".py") else text)

    def run_pipeline(self, build="build", cache="cache"):
        command = [sys.executable, "-B", "-m", "resources.pipeline", self.root / build, "--sources", self.root / "art"]
        environment = {**os.environ, "NIVARO_RESOURCE_CACHE": str(self.root / cache)}
        return subprocess.run(command, cwd=PROJECT, env=environment, capture_output=True, text=True)

    def build(self, **folders):
        """Returns the package files that the build wrote."""
        before = self.times()
        result = self.run_pipeline(**folders)
        self.assertEqual(result.returncode, 0, result.stderr)
        return {path for path, time in self.times().items() if before.get(path) != time}

    def times(self):
        files = (file for file in self.package.rglob("*") if file.is_file())
        return {str(file.relative_to(self.package)): file.stat().st_mtime_ns for file in files}

    def test_a_change_rebuilds_only_what_it_feeds(self):
        self.write("a/disc.svg", DISC)
        self.write("a/make.py", 'picture("disc.png", 8, 8, svg_file("disc.svg", body=SUN))\npicture("x/y.jpg", 4, 4)')
        self.write("b/words.txt", "one")
        self.write("b/marks.py", 'END = "!"')
        self.write("b/shout.py", "from .marks import END\ndef shout(file): return file.read_text() + END")
        self.write("b/make.py", 'from .shout import shout\ngenerate("said.txt", shout, source("words.txt"))')
        self.assertEqual(self.build(), {"disc.png", "x/y.jpg", "said.txt"})
        self.assertEqual(Image.open(self.package / "disc.png").convert("RGB").getpixel((4, 4)), (0xFF, 0xCF, 0x33))
        self.assertIn(b"JFIF", (self.package / "x/y.jpg").read_bytes())
        self.assertEqual(self.build(), set())

        for name, text, fed in (
            ("a/disc.svg", DISC.replace('r="1"', 'r="0.5"'), "disc.png"),
            ("b/words.txt", "two", "said.txt"),
            ("b/marks.py", 'END = "?"', "said.txt"),
        ):
            self.write(name, text)
            self.assertEqual(self.build(), {fed}, name)
        self.assertEqual((self.package / "said.txt").read_text(), "two?")

        (self.package / "said.txt").write_text("damaged")
        self.write("a/make.py", "")
        self.assertEqual(self.build(), {"said.txt"})
        self.assertEqual([file.name for file in self.package.iterdir()], ["said.txt"])

    def test_the_package_is_listed_beside_it_with_the_times_of_its_folders(self):
        index = self.root / "build/package.index"
        self.write("a/make.py", 'picture("one.png", 4, 4)\npicture("x/y/two.png", 4, 4)')
        self.build()
        folders = {"": self.package, "x/": self.package / "x", "x/y/": self.package / "x/y"}
        listed = [f"{folder.stat().st_mtime_ns}\t{below}" for below, folder in folders.items()]
        self.assertEqual(
            index.read_text().splitlines(), ["nivaro package index 1", *listed, "\tone.png", "\tx/y/two.png"]
        )
        self.assertGreater(index.stat().st_mtime_ns, max(folder.stat().st_mtime_ns for folder in folders.values()))
        written = index.stat().st_mtime_ns
        self.build()
        self.assertEqual(index.stat().st_mtime_ns, written)

        # A link could name another file without its folder's time moving, so a package with one is not listed.
        (self.package / "x/link.png").symlink_to(self.package / "one.png")
        self.build()
        self.assertFalse(index.exists())

    def test_folders_share_a_sheet_whose_frames_have_extruded_edges(self):
        self.write("a/make.py", 'sheet("ui/s.plist")("red", 50, 20, rect(0, 0, 50, 20, "#F00"))')
        self.write(
            "b/make.py", 'for i in range(9): sheet("ui/s.plist")(f"{i}", 30, 9 + i, rect(0, 0, 99, 99, rgb(0, i, 9)))'
        )
        self.build()
        index = json.loads((self.package / "ui/s.plist").read_text())
        texture = Image.open(self.package / "ui" / index["texture"])
        expected = {"red": (50, 20, (255, 0, 0, 255))} | {f"{i}": (30, 9 + i, (0, i, 9, 255)) for i in range(9)}
        self.assertEqual(index["frames"].keys(), expected.keys())
        for name, (x, y, width, height) in index["frames"].items():
            colours = set(texture.crop((x - 1, y - 1, x + width + 1, y + height + 1)).getdata())
            self.assertEqual((width, height, *colours), expected[name])

    def test_a_loose_sheet_keeps_each_frame_a_picture_that_its_index_names(self):
        self.write("a/make.py", 'sheet("ui/s.plist", loose=True)("red", 5, 2, rect(0, 0, 5, 2, "#F00"))')
        self.write("b/make.py", 'sheet("ui/s.plist")("blue", 3, 4, rect(0, 0, 3, 4, "#00F"))')
        self.assertEqual(self.build(), {"ui/s.plist", "ui/s/red", "ui/s/blue"})
        index = json.loads((self.package / "ui/s.plist").read_text())
        self.assertEqual(index, {"frames": {"blue": "s/blue", "red": "s/red"}})
        for name, size, colour in (("red", (5, 2), (255, 0, 0, 255)), ("blue", (3, 4), (0, 0, 255, 255))):
            picture = Image.open(self.package / "ui" / index["frames"][name]).convert("RGBA")
            self.assertEqual((picture.size, set(picture.getdata())), (size, {colour}))

    def test_a_plain_base_is_left_out_in_whole_squares_of_eight_rows(self):
        # A crest over white, white alone, and one whose bottom row is not quite white.
        drawings = {
            "crest": "rect(0, 0, 16, 9, alpha(CORAL, 0.5)), rect(0, 9, 16, 51, PAPER)",
            "white": "rect(0, 0, 16, 60, PAPER)",
            "edged": 'rect(0, 0, 16, 60, PAPER), rect(0, 59, 16, 1, "#FFFFFE")',
        }
        script = "".join(
            f'picture("{name}.png", 16, 60, {shapes}, plain_base=True)\npicture("{name}_whole.png", 16, 60, {shapes})\n'
            for name, shapes in drawings.items()
        )
        self.write("a/make.py", script)
        self.build()
        for name, kept in (("crest", 24), ("white", 8), ("edged", 60)):
            picture = Image.open(self.package / f"{name}.png").convert("RGBA")
            whole = Image.open(self.package / f"{name}_whole.png").convert("RGBA")
            self.assertEqual(picture.size, (16, kept), name)
            self.assertEqual(list(picture.getdata()), list(whole.crop((0, 0, 16, kept)).getdata()), name)

        self.write("a/make.py", 'picture("p.jpg", 16, 16, plain_base=True)')
        self.assertIn("only a PNG", self.run_pipeline().stderr)

    def test_a_grey_picture_is_stored_as_grey_and_alpha_with_the_same_pixels(self):
        shapes = 'rect(0, 0, 16, 9, alpha(PAPER, 0.5)), rect(0, 9, 16, 31, "#808080"), rect(0, 40, 16, 20, PAPER)'
        self.write(
            "a/make.py",
            f'picture("grey.png", 16, 60, {shapes}, grey=True)\npicture("colour.png", 16, 60, {shapes})\n'
            f'picture("base.png", 16, 60, {shapes}, plain_base=True, grey=True)\n',
        )
        self.build()
        grey, colour, base = (Image.open(self.package / f"{name}.png") for name in ("grey", "colour", "base"))
        self.assertEqual((grey.mode, base.mode, colour.mode), ("LA", "LA", "RGBA"))
        self.assertEqual(list(grey.convert("RGBA").getdata()), list(colour.getdata()))
        self.assertEqual(list(base.convert("RGBA").getdata()), list(colour.crop((0, 0, 16, 48)).getdata()))

        for script, complaint in (
            ('picture("p.png", 16, 16, rect(0, 0, 16, 16, CORAL), grey=True)', "has a colour in the rows from 0 to 16"),
            ('picture("p.jpg", 16, 16, grey=True)', "only a PNG can be grey"),
        ):
            self.write("a/make.py", script)
            self.assertIn(complaint, self.run_pipeline().stderr)

    def test_keyframes_are_written_flat_with_their_keys_in_order(self):
        self.write(
            "a/make.py",
            'picture("x/p.png", 1, 1)\n'
            'keyframes("x/k.csb", node("a", None, node("b", "p.png", node("c"))),\n'
            '          animation("go", 9, {"b": {"at": {9: ((3, 4), "out"), 0: (1, 2)}}}))',
        )
        self.build()
        file = json.loads((self.package / "x/k.csb").read_text())
        self.assertEqual([node.get("parent") for node in file["nodes"]], [None, "a", "b"])
        self.assertEqual(file["animations"][0]["tracks"], {"b": {"at": [[0, [1, 2]], [9, [3, 4], "out"]]}})

    def test_a_bitmap_font_finds_each_glyph_in_its_white_picture(self):
        font = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"
        self.write("a/make.py", f'bitmap_font("f/digits.fnt", "{font}", 40, "17x")')
        self.assertEqual(self.build(), {"f/digits.fnt", "f/digits.png"})
        lines = (self.package / "f/digits.fnt").read_text().splitlines()
        self.assertEqual([lines[0], lines[2]], ["bitmap font", "picture digits.png"])
        self.assertGreaterEqual(int(lines[3].split()[1]), 40)
        glyphs = {
            int(words[1]): [float(n) for n in words[2:]] for words in map(str.split, lines) if words[0] == "glyph"
        }
        self.assertEqual(glyphs.keys(), {ord("1"), ord("7"), ord("x")})
        picture = Image.open(self.package / "f/digits.png").convert("RGBA")
        for code, (x, y, width, height, _, _, advance) in glyphs.items():
            area = picture.crop((int(x), int(y), int(x + width), int(y + height)))
            self.assertGreater(width * height, 0, chr(code))
            self.assertGreater(advance, width / 2, chr(code))
            self.assertEqual({colour[:3] for colour in area.getdata()}, {(255, 255, 255)}, chr(code))
            self.assertGreater(max(colour[3] for colour in area.getdata()), 200, f"{chr(code)} is drawn in its area")

        self.write("a/make.py", f'bitmap_font("f/twice.fnt", "{font}", 40, "11")')
        result = self.run_pipeline()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("each once", result.stderr)

    def test_builds_repeat_exactly_and_share_a_cache(self):
        self.write(
            "a/make.py",
            'from resources.kit.sound import *\nsound("s.mp3", blast(), notes(HARP, "C4 E4"))\n'
            'sheet("s.plist")("f", 60, 30, text(30, 15, "Go 开", 20))',
        )
        self.build()
        self.build(build="afresh", cache="other-cache")
        for name in ("s.mp3", "s.plist", "s.png"):
            self.assertEqual((self.package / name).read_bytes(), (self.root / "afresh/package" / name).read_bytes())
        self.assertIn("3 files updated, 0 removed, 0 jobs run", self.run_pipeline(build="cached").stdout)

    def test_a_bad_source_fails_with_its_file_and_the_reason(self):
        self.write("a/make.py", 'picture("taken.png", 1, 1)\nsheet("s.plist")("taken", 1, 1)')
        self.write("b/disc.svg", DISC)
        self.write("b/broken.json", '{"a": }')
        for script, *complaints in (
            ('picture("taken.png", 2, 2)', "made twice", "a/make.py:2"),
            ('sheet("s.plist")("taken", 2, 2)', "also made by", "a/make.py:3"),
            ('picture("../out.png", 2, 2)', "not a plain path"),
            ('picture("p.png", 2, 2, svg_file("disc.svg"))', "disc.svg", "$body"),
            ('picture("p.png", 2, 2, "<g>")', "rsvg-convert", "p.png"),
            ('picture("p.png", 2, 2, cirlce(1, 1, 1))', "NameError"),
            ('copy_file("t.plist", "broken.json")', "broken.json", "line 1"),
            ('copy_file("t.plist", "absent.json")', "absent.json does not exist"),
            ('particles("p.plist", "taken", colours=[SUN])', "'colours'"),
            ('particles("p.plist", "taken.png", life=(1, 2, 3))', "life", "or a range of them"),
            ('particles("p.plist", "spark.png")', 'nothing makes "spark.png"'),
            ('keyframes("k.csb", node("a"), animation("go", 9, {"b": {"x": {0: 1}}}))', "'b', which is no node"),
            ('keyframes("k.csb", node("a"), animation("go", 9, {"a": {"x": {0: (1, "soft")}}}))', "'soft'"),
            ('generate("t.txt", lambda: "")', "top-level function"),
        ):
            with self.subTest(script):
                self.write("b/make.py", script)
                result = self.run_pipeline()
                self.assertEqual(result.returncode, 1)
                for complaint in ("b/make.py:2", *complaints):
                    self.assertIn(complaint, result.stderr)


class CompressionTest(unittest.TestCase):
    # Rows of a flat picture: clear, then a band of one colour with a soft edge.
    FLAT = b"".join(b"\0" + bytes(4 * 300) if y < 40 else b"\0" + (b"\xff\x80\x20\xff" * 280 + bytes(range(0, 80)))
                    for y in range(100))  # fmt: skip
    # Bytes that repeat little, as in a photograph.
    NOISE = bytes((x * x * 7 + x // 3) % 251 for x in range(120_000))

    def test_the_share_copied_from_close_by_counts_each_kind_of_block(self):
        cases = [
            ("stored", zlib.compress(b"abc" * 100, 0), 0.0),
            ("fixed codes, two bytes then a copy from one back", zlib.compress(b"a" * 100, 9), 0.98),
            ("dynamic codes, noise", zlib.compress(self.NOISE, 9), 0.0),
        ]
        for name, stream, share in cases:
            with self.subTest(name):
                self.assertAlmostEqual(deflate.near_copied_share(stream), share, places=2)
        with self.assertRaises(ValueError):
            deflate.near_copied_share(zlib.compress(self.FLAT)[:-40])

    def test_runs_are_coded_as_copies_from_further_back_and_noise_as_thoroughly_as_before(self):
        self.assertGreater(deflate.near_copied_share(zlib.compress(self.FLAT)), 0.5)
        quick = deflate.quick_to_inflate(self.FLAT)
        self.assertEqual(zlib.decompress(quick), self.FLAT)
        self.assertLess(deflate.near_copied_share(quick), 0.1)
        self.assertEqual(deflate.quick_to_inflate(self.NOISE), zlib.compress(self.NOISE))


if __name__ == "__main__":
    unittest.main()
