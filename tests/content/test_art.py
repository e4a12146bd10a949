"""Checks of the game's art package (content/tools/art): text is drawn as outlines, every picture
the scenes name has art, every button of the design has a place in its view's drawing, and covers
lie wholly over what they cover. test_scene_pictures.py checks the pictures the scenes ship.

Run: python3 -m unittest discover -s tests/content -p 'test_*.py'
"""

import json
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "content" / "tools"))

import art  # noqa: E402
from art import svg, text  # noqa: E402

LAYOUT = json.loads((ROOT / "content" / "design" / "layout.json").read_text(encoding="utf-8"))


def rect_of(view, name):
    spots = art.composed(view).spots
    return spots.get(name)


def inside(inner, outer):
    ix, iy, iw, ih = inner
    ox, oy, ow, oh = outer
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


class TextAsShapes(unittest.TestCase):
    def test_a_line_becomes_one_path_and_no_text_element(self):
        doc = svg.Doc(400, 100)
        text.draw(doc, "Happy New Year 鶴", 10, 60, 30, "#000", "serif")
        out = doc.svg()
        self.assertEqual(out.count("<path"), 1)
        self.assertNotIn("<text", out)

    def test_runs_of_a_block_start_absolute(self):
        # Each line's first move is absolute, so lines joined in one path land where they should.
        d = text.text_path("ab", 100, 50, 20, "serif") + text.text_path("cd", 100, 80, 20, "serif")
        self.assertEqual(len(re.findall(r"M", d)), 2)

    def test_wrap_keeps_lines_within_width(self):
        words = "Ask the fortune box in the garden: great luck rings the big bell"
        for line in text.wrap(words, 300, 30, "serif"):
            self.assertLessEqual(text.measure(line, 30, "serif"), 300)

    def test_centred_text_is_centred(self):
        width = text.measure("latch", 28, "serif")
        d = text.text_path("latch", 350, 100, 28, "serif", anchor="middle")
        first_x = int(re.match(r"M(-?\d+)", d).group(1)) * text.quantum(28)
        self.assertLess(abs(first_x - (350 - width / 2)), 28)


class TextTables(unittest.TestCase):
    def test_every_language_holds_every_id_with_the_same_places(self):
        first, *others = text.LANGUAGES
        for lang in others:
            with self.subTest(lang=lang):
                self.assertEqual(sorted(text.TEXTS[lang]), sorted(text.TEXTS[first]))
                places = [key for key, words in text.TEXTS[first].items()
                          if set(re.findall(r"{(\w+)}", words)) !=
                          set(re.findall(r"{(\w+)}", text.TEXTS[lang].get(key, "")))]
                self.assertEqual(places, [])

    def test_an_id_missing_in_the_language_drawn_stops_the_drawing(self):
        for lang in text.LANGUAGES:
            with self.subTest(lang=lang), text.speaking(lang):
                with self.assertRaisesRegex(text.TextError, rf"content/text/{lang}\.json: "
                                            r"no text 'no\.such\.id'"):
                    text.say("no.such.id")

    def test_japanese_breaks_lines_where_japanese_allows(self):
        # A line never starts on closing punctuation or a small kana, never ends on an opening
        # bracket, and keeps within its width.
        # Only characters the committed glyph file holds, so the test needs no font tools.
        words = "庭の祠でおみくじ箱を振り、五本の順を覚える（大吉・大吉・小吉）。きっとちゃんと待って"
        with text.speaking("ja"):
            for width in range(90, 400, 7):
                lines = text.wrap(words, width, 20, "serif")
                self.assertEqual("".join(lines), words)
                for line in lines:
                    self.assertNotIn(line[0], "、。・）ゃっ", (width, lines))
                    self.assertNotEqual(line[-1], "（", (width, lines))
                    if len(line) > 2:
                        self.assertLessEqual(text.measure(line, 20, "serif"), width)


class EveryPictureHasArt(unittest.TestCase):
    def test_every_design_view_is_composed(self):
        self.assertEqual(set(LAYOUT["views"]), set(art.VIEWS))

    def test_every_picture_the_scenes_name(self):
        for scene in ("game.json", "title.json"):
            names = json.loads((ROOT / "content" / "scenes" / scene).read_text("utf-8"))["pictures"]
            missing = [n for n in names if art.svg_for(n, 216, 84) is None]
            self.assertEqual(missing, [], scene)

    def test_unknown_names_have_no_art(self):
        self.assertIsNone(art.svg_for("something_else", 10, 10))


class ButtonsHaveTheirPlace(unittest.TestCase):
    def test_every_button_and_object_has_a_spot_inside_its_view(self):
        for view, entry in LAYOUT["views"].items():
            names = [b["name"] for b in entry["buttons"]]
            names += [n for kind in ("world_objects", "pickup_objects", "transient_objects")
                      for n, info in LAYOUT[kind].items() if info["view"] == view]
            for name in names:
                with self.subTest(view=view, name=name):
                    rect = rect_of(view, name)
                    self.assertIsNotNone(rect)
                    self.assertTrue(inside(rect, (-1, -1, 702, 602)), rect)

    def test_covers_lie_wholly_over_what_they_cover(self):
        for view, entry in LAYOUT["views"].items():
            for button in entry["buttons"]:
                for cover in button.get("cover") or []:
                    with self.subTest(view=view, button=button["name"], cover=cover):
                        self.assertTrue(inside(rect_of(view, button["name"]),
                                               rect_of(view, cover)))

    def test_spot_is_in_cell_coordinates(self):
        (x, y), (w, h) = art.spot("MAE", "AKey_ari")
        rx, ry, rw, rh = rect_of("MAE", "AKey_ari")
        self.assertEqual((x, y), (round(rx + rw / 2 - 350), round(300 - (ry + rh / 2))))
        self.assertEqual(art.spot("HUSUMAROPEN", "AHusumaSime_HUSUMAROPEN"),
                         art.spot("HUSUMAROPEN", "AHusumaSime"))


if __name__ == "__main__":
    unittest.main()
