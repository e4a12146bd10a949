"""Checks of the pictures the shipped scenes show: every picture an object or a manager's field
names is in its scene's table, and every file of the tables is the game's art as the art package
draws it at that size (so no placeholder card is left), with its words as outlines and no <text>;
every picture that holds words has its variant in every other language, and in every language
its words stay inside the space the drawing gives them, with no English left in a Japanese one;
the objects of each view lie where the view's drawing shows their thing; and the pictures stay
within their size budget.

Run: python3 -m unittest discover -s tests/content -p 'test_*.py'
"""

import json
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
sys.path.insert(0, str(CONTENT / "tools"))

import art  # noqa: E402
from art import text  # noqa: E402
from scenekit import (PICTURE_BUDGET, TITLE_PICTURE_BUDGET, VARIANT_BUDGET,  # noqa: E402
                      picture_variant)

FIRST, *OTHERS = text.LANGUAGES

INDEX = json.loads((CONTENT / "scenes" / "index.json").read_text(encoding="utf-8"))["scenes"]
SCENES = {name: json.loads((CONTENT / "scenes" / file).read_text(encoding="utf-8"))
          for name, file in INDEX.items()
          if name in ("TitleScene", "GameScene")}
LAYOUT = json.loads((CONTENT / "design" / "layout.json").read_text(encoding="utf-8"))


def walk(node, origin=(0, 0)):
    """Every object under `node` with its centre in the coordinates of `node`'s parent."""
    x, y = node.get("position", (0, 0))[:2]
    at = (origin[0] + x, origin[1] + y)
    yield node, at
    for child in node.get("children", []):
        yield from walk(child, at)


def assigned_pictures(scene):
    """(where, picture name) for every object's image and every field naming a picture."""
    table = scene["pictures"]
    for root in scene["objects"]:
        for node, _ in walk(root):
            image = node.get("image")
            picture = image.get("picture") if isinstance(image, dict) else image
            if picture:
                yield node["name"], picture
            for component in node.get("components", []):
                for field, value in component.get("fields", {}).items():
                    for entry in value if isinstance(value, list) else [value]:
                        if isinstance(entry, str) and entry in table:
                            yield f"{node['name']}.{field}", entry


def svg_size(text):
    head = text[:text.index(">")]
    return tuple(round(float(re.search(rf'\b{key}="([\d.]+)"', head)[1]))
                 for key in ("width", "height"))


class EveryPictureIsArt(unittest.TestCase):
    def test_every_assigned_picture_is_in_the_table(self):
        for name, scene in SCENES.items():
            missing = [(where, p) for where, p in assigned_pictures(scene)
                       if p not in scene["pictures"]]
            self.assertEqual(missing, [], name)

    def test_every_picture_file_is_the_art_drawn_at_its_size_in_each_language(self):
        for scene in SCENES.values():
            for name, path in scene["pictures"].items():
                with self.subTest(picture=name):
                    body = (CONTENT / path).read_text(encoding="utf-8")
                    self.assertNotIn("<text", body)
                    self.assertNotIn("font-family", body)
                    drawn = drawings(name, svg_size(body))
                    self.assertEqual(body, drawn[FIRST][0],
                                     "not the art package's picture (a placeholder?)")
                    for lang in OTHERS:
                        variant = CONTENT / picture_variant(path, lang)
                        if drawn[lang][0] == drawn[FIRST][0]:
                            self.assertFalse(variant.exists(), f"{lang}: holds no words")
                        else:
                            self.assertTrue(variant.exists(), f"{lang} variant missing")
                            self.assertEqual(variant.read_text(encoding="utf-8"),
                                             drawn[lang][0], f"{lang} variant out of date")

    def test_no_file_beside_the_pictures_of_the_tables(self):
        named = {CONTENT / p for scene in SCENES.values() for p in scene["pictures"].values()}
        variants = {CONTENT / picture_variant(p, lang) for p in named for lang in OTHERS}
        for folder in {path.parent for path in named}:
            languages = {folder / lang for lang in OTHERS}
            self.assertEqual(sorted(set(folder.iterdir()) - named - languages), [], folder)
            for lang_folder in languages & set(folder.iterdir()):
                self.assertEqual(sorted(set(lang_folder.iterdir()) - variants), [], lang_folder)


_DRAWN = {}


def drawings(name, size):
    """{language: (SVG text, [DrawnText])} of a scene picture, drawn once per test run."""
    if (name, size) not in _DRAWN:
        out = {}
        for lang in text.LANGUAGES:
            with text.speaking(lang), text.recording() as lines:
                out[lang] = (art.svg_for(name, *size), lines)
        _DRAWN[(name, size)] = out
    return _DRAWN[(name, size)]


def scene_drawings():
    for scene in SCENES.values():
        for name, path in sorted(scene["pictures"].items()):
            body = (CONTENT / path).read_text(encoding="utf-8")
            yield name, drawings(name, svg_size(body))


class WordsFitInEveryLanguage(unittest.TestCase):
    # Glyph outlines may reach this far past their space (antialiasing, a serif's tip).
    SLACK = 1.5
    # Words a Japanese picture may hold in Latin letters: the language switch names English in
    # its own script.
    LATIN_IN_JAPANESE = {"English"}

    def test_every_line_stays_inside_the_space_it_was_given(self):
        outside = []
        for name, drawn in scene_drawings():
            for lang, (_, lines) in drawn.items():
                outside += [(name, lang, line.text, round(line.overflow(), 1))
                            for line in lines if line.overflow() > self.SLACK]
        self.assertEqual(outside, [])

    def test_a_japanese_picture_holds_no_english_words(self):
        stray = [(name, line.text) for name, drawn in scene_drawings()
                 for line in drawn.get("ja", (None, []))[1]
                 if re.search("[A-Za-z]", line.text) and line.text not in self.LATIN_IN_JAPANESE]
        self.assertEqual(stray, [])


class ObjectsLieOnTheDrawing(unittest.TestCase):
    def test_every_button_of_a_view_lies_on_its_spot(self):
        game = SCENES["GameScene"]
        move = next(node for root in game["objects"] for node, _ in walk(root)
                    if node["name"] == "move")
        for cell in move["children"]:
            view = cell["name"]
            if view not in LAYOUT["views"]:
                continue
            for node, at in walk(cell, (-cell["position"][0], -cell["position"][1])):
                spot = art.spot(view, node["name"]) if node is not cell else None
                if spot and "button" in node:
                    with self.subTest(view=view, name=node["name"]):
                        self.assertEqual((tuple(at), tuple(node["size"])), spot)

    def test_a_views_world_objects_paint_as_its_drawing_layers_them(self):
        # Shown states stay shown: the niche's board swung down must paint over the board
        # hanging loose, the lamp's glow over the opened niche, else the lamp is never seen.
        objects = {*LAYOUT["world_objects"], *LAYOUT["transient_objects"]}
        move = next(node for root in SCENES["GameScene"]["objects"] for node, _ in walk(root)
                    if node["name"] == "move")
        for cell in move["children"]:
            if cell["name"] not in art.VIEWS:
                continue
            layers = [n for n in art.composed(cell["name"]).overlays if n in objects]
            painted = [c["name"] for c in cell.get("children", []) if c["name"] in layers]
            with self.subTest(view=cell["name"]):
                self.assertEqual(painted, layers)


class SizeBudget(unittest.TestCase):
    def test_all_pictures_and_the_title_scene(self):
        def weight(scene):
            return sum((CONTENT / p).stat().st_size for p in scene["pictures"].values())

        self.assertLess(sum(weight(s) for s in SCENES.values()), PICTURE_BUDGET)
        self.assertLess(weight(SCENES["TitleScene"]), TITLE_PICTURE_BUDGET)

    def test_each_languages_variants_together(self):
        for lang in OTHERS:
            files = [CONTENT / picture_variant(p, lang) for scene in SCENES.values()
                     for p in scene["pictures"].values()]
            added = sum(f.stat().st_size for f in files if f.exists())
            self.assertLess(added, VARIANT_BUDGET, lang)


if __name__ == "__main__":
    unittest.main()
