"""The song writer: what a rhythm becomes, and the sources that it refuses."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from resources.pipeline.jobs import ResourceError
from resources.songs import sheets
from resources.songs.arrange import Kind, arrange
from resources.songs.tune import Tune

HEAD = "X:1\nT:Scale\nT:音阶\nC:Us\nC:我们\n%%price 0\nM:4/4\nL:1/4\nQ:1/4=150\nK:C\n"
VERSE = '"C"cdef|g2z e|"F"a>gf2|"G"d4|"C"efga|gfed|"G"cdBd|"C"c3z|'


class SongWriterTest(unittest.TestCase):
    def source(self, text):
        path = Path(self.enterContext(tempfile.TemporaryDirectory()), "scale.abc")
        path.write_text(text + "\n", encoding="utf-8")
        return path

    def test_rows_follow_the_rhythm_between_a_lead_in_and_a_spare_rest(self):
        rows = arrange(Tune(self.source(HEAD + 'G|"C"c2z e|"G"d>c B2|"C"c4|')))
        shape = " ".join(f"{row.kind.name}{len(row.steps)}" for row in rows)
        self.assertEqual(shape, "PLAIN1 PLAIN1 LONG2 HIDDEN1 PLAIN1 PLAIN1 PLAIN1 LONG2 LONG3 HIDDEN1 HIDDEN1")
        self.assertEqual(rows[0].steps[0].onset, [60])
        self.assertEqual(rows[2].steps[0].onset, [72, 48])
        self.assertEqual(rows[6].steps[0].late, [72])
        self.assertEqual(rows[-2].gap, 3)

    def test_the_lead_in_suits_every_double_row_of_every_song(self):
        for path in sheets.SOURCES:
            lead_in, *rows = arrange(Tune(path))
            for row in rows:
                if row.kind == Kind.DOUBLE:
                    self.assertIn(lead_in.steps[0].onset[0] % 12, row.steps[0].chord, path.name)

    def test_a_faulty_source_is_refused_with_its_name_and_the_reason(self):
        good = HEAD + 3 * VERSE
        self.assertIn("<chapter", sheets.sheet(self.source(good)))
        for text, reason in (
            (HEAD + VERSE, "tiles sound"),
            (good.replace("g2z e", "g2z ee"), "Bar 1 has 5"),
            (good.replace("efga", "efg^c'"), "not preloaded"),
            (good.replace("efga", "efga/4g/4f/"), "two late notes"),
            (good.replace("price 0", "price 5"), "its price"),
            (good.replace("T:音阶\n", ""), "no line matches"),
            (HEAD + 18 * '"C"cdef|', "no place for"),
        ):
            with self.subTest(reason), self.assertRaisesRegex(ResourceError, f"scale.abc: .*{reason}"):
                sheets.sheet(self.source(text))

    def test_the_table_refuses_a_missing_song(self):
        with self.assertRaisesRegex(ResourceError, "from 1 to 55"):
            sheets.table(sheets.SOURCES[:3])


if __name__ == "__main__":
    unittest.main()
