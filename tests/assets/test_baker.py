"""Runs the baker as the build does, on small folders of sources."""

import json
import shutil
import subprocess
import sys
import unittest
from pathlib import Path
from tempfile import TemporaryDirectory

from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "tools/bake"
RED, GREEN, BLUE, CLEAR = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


def paint(name, colour):
    return f'<linearGradient id="{name}"><stop stop-color="{colour}"/></linearGradient>'


def square(fill, extra=""):
    return f'<rect width="10" height="10" fill="{fill}" {extra}/>'


class BakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(TemporaryDirectory()))
        self.baker = BAKER

    def write(self, name, text):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def draw(self, name, body, size='width="10" height="10"'):
        self.write(name, f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{body}</svg>')

    def run_baker(self, *options):
        command = [sys.executable, self.baker, "--assets", "assets", "--out", "out", *options]
        return subprocess.run(command, cwd=self.root, capture_output=True, text=True, timeout=120)

    def files(self):
        out = self.root / "out"
        return {path.relative_to(out).as_posix(): path.stat().st_ino
                for path in out.rglob("[!.]*") if path.is_file()}

    def bake(self, *options):
        """The resources that this run wrote."""
        before = self.files()
        result = self.run_baker(*options)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return {name for name, inode in self.files().items() if before.get(name) != inode}

    def picture(self, name):
        with Image.open(self.root / "out" / name) as picture:
            return picture.convert("RGBA")

    def row(self, name, *columns):
        return [self.picture(name).getpixel((x, 5)) for x in columns]

    def test_borrowed_drawings_keep_their_own_ids(self):
        self.draw("parts/palette.svg", paint("sky", "blue") + paint("coat", "black"))
        self.draw("parts/bee.svg", paint("coat", "red") + square("url(#coat)", 'id="bee"')
                  + '<use id="slot" href="${guest}"/>')
        self.draw("whole.svg", square("url(#sky)"))
        self.draw("room/wall.svg", '<variants guest="#bee"/>' + paint("coat", "lime")
                  + square("url(#coat)", 'id="bee"') + '<use x="10" href="/parts/bee.svg#bee"/>'
                  + '<use x="20" href="../whole.svg"/><use x="30" href="/parts/bee.svg#slot"/>',
                  'width="51" height="10"')
        self.assertFalse([name for name in self.bake() if name.startswith("parts")])
        self.assertEqual(self.row("room/wall.png", 5, 15, 25, 35, 45),
                         [GREEN, RED, BLUE, GREEN, CLEAR])
        self.assertEqual(self.picture("room/wall-hd.png").size, (102, 20))
        self.assertEqual(self.row("room/wall-hd.png", 19, 20), [GREEN, RED])

    def test_a_family_fills_placeholders_and_defaults(self):
        self.draw("a/family.svg", '<variants w="10" name="${colour}"><variant colour="red"/>'
                  '<variant name="/b/wide" colour="blue" w="30"/></variants>'
                  '<style>rect { fill: ${colour} }</style>' + square("black"),
                  'viewBox="0 0 ${w} 10"')
        self.assertEqual(self.bake("--only", "[ab]/*"),
                         {"a/red.png", "a/red-hd.png", "b/wide.png", "b/wide-hd.png"})
        self.assertEqual(self.row("a/red.png", 9), [RED])
        self.assertEqual(self.row("b/wide.png", 9, 29), [BLUE, CLEAR])

    def test_a_soft_drawing_has_no_dense_twin(self):
        self.draw("shade.svg", "<soft/>" + square("red"))
        self.assertEqual(self.bake("--only", "shade*"), {"shade.png"})
        self.assertEqual(self.row("shade.png", 0, 9), [RED, RED])

    def test_a_sheet_places_and_clips_its_frames(self):
        self.draw("sheet.svg", '<sheet width="30" height="10" colour="red"><frame x="0" y="0"/>'
                  '<frame x="14" y="0" colour="blue"/></sheet><circle r="99" fill="${colour}"/>')
        self.bake("--only", "sheet*", "--contact-sheet", "out/look.png")
        self.assertEqual(self.row("sheet.png", 9, 10, 13, 14, 23, 24),
                         [RED, CLEAR, CLEAR, BLUE, BLUE, CLEAR])
        self.assertEqual(self.row("sheet-hd.png", 27, 28, 47, 48), [CLEAR, BLUE, BLUE, CLEAR])
        self.assertEqual(list(self.picture("look.png").getdata()).count(BLUE), 20 * 20)

    def test_only_what_changed_is_baked_again(self):
        self.baker = shutil.copytree(BAKER, self.root / "baker")
        self.draw("parts/inner.svg", square("red", 'id="it"'))
        self.draw("parts/outer.svg", '<use id="it" href="inner.svg#it"/>')
        self.draw("user.svg", '<use href="/parts/outer.svg#it"/>')
        self.draw("old/other.svg", square("red"))
        self.write("table.data", "1 2 3")
        self.bake()
        user = {"user.png", "user-hd.png"}

        self.root = shutil.copytree(self.root, self.root / "elsewhere", copy_function=shutil.copy)
        self.assertEqual(self.bake(), set())

        self.draw("parts/inner.svg", square("blue", 'id="it"'))
        self.assertEqual(self.bake("--only", "table.data"), set())
        self.assertEqual(self.bake(), user)
        self.assertEqual(self.row("user.png", 5), [BLUE])

        (self.root / "out/table.data").unlink()
        shutil.rmtree(self.root / "assets/old")
        self.assertEqual(self.bake(), {"table.data"})
        self.assertFalse((self.root / "out/old").exists())

        with open(self.baker / "svg.py", "a") as code:
            code.write("# changed\n")
        self.assertEqual(self.bake(), user)

    def test_a_broken_source_is_one_line_and_leaves_the_old_picture(self):
        self.draw("good.svg", square("red"))
        self.draw("bad.svg", square("red"))
        self.bake()
        cases = {
            "<g>": "mismatched tag",
            square("url(#nothing)"): "#nothing",
            '<use href="/parts/gone.svg#it"/>': "gone.svg",
            square("${colour}"): "${colour}",
            '<variants a="${a}"/>' + square("${a}"): "${a}",
            '<sheet width="15" height="10"><frame x="6" y="0"/></sheet>': "frame 1",
            '<sheet width="15" height="10"><frame x="0.5" y="0"/></sheet>': "whole number",
            '<variants><variant name="good"/></variants>': "good.svg",
        }
        for body, hint in cases.items():
            with self.subTest(body):
                self.draw("bad.svg", body)
                result = self.run_baker()
                self.assertEqual(result.returncode, 1)
                [line] = result.stderr.splitlines()
                self.assertIn("bad.svg", line)
                self.assertIn(hint, line)
                self.assertEqual(self.row("bad.png", 5), [RED])

    def test_fonts_are_indexed_and_the_glyph_table_fits_its_picture(self):
        self.write("empty.data", "")
        self.bake()
        fonts = self.root / "out/fonts"
        for file in json.loads((fonts / "fonts.json").read_text()).values():
            self.assertTrue((fonts / file).is_file(), file)

        table = json.loads((fonts / "open_sans_regular_64.json").read_text())
        glyphs = {chr(int(code)): row for code, row in table["glyphs"].items()}
        ink = self.picture("fonts/open_sans_regular_64.png").getchannel("A")
        for character, (x, y, width, height, *_) in glyphs.items():
            box = (x, y, x + width, y + height)
            self.assertEqual(ink.crop(box).getbbox() is None, character.isspace(), character)
            ink.paste(0, box)
        self.assertIsNone(ink.getbbox(), "ink outside every glyph's box")

        bottom = {character: row[5] + row[3] for character, row in glyphs.items()}
        self.assertEqual(bottom["x"], bottom["Ä"])
        self.assertTrue(bottom["x"] < bottom["ÿ"] <= table["line_height"])
