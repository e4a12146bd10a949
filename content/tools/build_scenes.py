#!/usr/bin/env python3
"""Generates the game's two scenes from the design data in content/design/, with their pictures
drawn by the art package (content/tools/art): content/scenes/title.json ("TitleScene") with
content/title/pictures/ and content/scenes/game.json ("GameScene") with content/game/pictures/,
and lists both scenes in content/scenes/index.json, which names the title as the scene a game
starts on.

Run from anywhere: python3 content/tools/build_scenes.py. Each room module adds its part; the
order matters only for painting (later objects lie on top) and for the slots of a view. It
prints the pictures' sizes and stops when they are over their budget.
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import dressing  # noqa: E402
import feedback  # noqa: E402
import items  # noqa: E402
import locks  # noqa: E402
import nav  # noqa: E402
import sequences  # noqa: E402
import art  # noqa: E402
from scenekit import (CONTENT, PICTURE_BUDGET, TITLE_PICTURE_BUDGET, VARIANT_BUDGET,  # noqa: E402
                      Scene, write_if_changed)

# After nav, which builds the board and the managers; feedback last, as it answers every button.
ROOMS = (items, locks, sequences, dressing, feedback)
SCENE_FILES = {"TitleScene": "title.json", "GameScene": "game.json"}
START_SCENE = "TitleScene"  # the scene a game starts on, named by the index


def main():
    design = CONTENT / "design"
    layout = json.loads((design / "layout.json").read_text(encoding="utf-8"))

    title = Scene("TitleScene", "title")
    nav.add_title(title)
    game = Scene("GameScene", "game")
    board = nav.add(game, layout)
    for room in ROOMS:
        if hasattr(room, "add_title"):
            room.add_title(title)
        room.add(game, board, layout)
    board.fit_to_art()
    for scene in (title, game):
        label_buttons(scene)

    files = {}  # every drawing written, by either scene -> its file
    title.write(SCENE_FILES["TitleScene"], files)
    game.write(SCENE_FILES["GameScene"], files)
    write_corner_marks(game)
    index_file = CONTENT / "scenes" / "index.json"
    index = json.loads(index_file.read_text(encoding="utf-8"))
    index["start"] = START_SCENE
    index["scenes"].update(SCENE_FILES)
    write_if_changed(index_file, json.dumps(index, indent=2) + "\n")
    art.save_glyphs()
    report_sizes(title, game)


def write_corner_marks(scene):
    """Lists the pictures that only mark tappable places in content/<folder>/marks.json; the web
    page leaves them out while the player has turned the corner marks off."""
    marks = sorted({path for name, path in scene.pictures.items() if art.is_corner_mark(name)})
    about = ("The pictures that only mark tappable places (corner marks), made by "
             "content/tools/build_scenes.py; the web page leaves them out when the player turns "
             "the marks off.")
    write_if_changed(CONTENT / scene.folder / "marks.json",
                     json.dumps({"about": about, "pictures": marks}, indent=1) + "\n")


def label_buttons(scene):
    """Gives every button that runs a handler the words a screen reader says for it: the text
    'label.<button name>' of the text tables. A button without that text in English stops the
    build; another language may lack it (the page then says it in English)."""
    for node in scene.nodes():
        if not node.get("button"):
            continue
        node["label"] = label = f"label.{node['name']}"
        if not art.text.TEXTS["en"].get(label):
            raise SystemExit(f"build_scenes: content/text/en.json has no text '{label}' for the "
                             f"button {node['name']} of {scene.name}")


def report_sizes(title, game):
    sizes = {path: (CONTENT / path).stat().st_size
             for scene in (title, game) for path in scene.pictures.values()}
    total = sum(sizes.values())
    title_total = sum(sizes[path] for path in set(title.pictures.values()))
    largest = max(sizes, key=sizes.get)
    print(f"pictures: {len(sizes)} files, {total / 1024:.0f} KB in all (budget "
          f"{PICTURE_BUDGET // 1024} KB), title {title_total / 1024:.0f} KB (budget "
          f"{TITLE_PICTURE_BUDGET // 1024} KB), largest {largest} {sizes[largest] / 1024:.1f} KB")
    for lang in title.variants:
        paths = [p for scene in (title, game) for p in scene.variants[lang].values()]
        added = sum((CONTENT / path).stat().st_size for path in paths)
        print(f"pictures in {lang}: {len(paths)} files hold words, {added / 1024:.0f} KB (budget "
              f"{VARIANT_BUDGET // 1024} KB)")
        if added > VARIANT_BUDGET:
            raise SystemExit(f"build_scenes: the {lang} pictures are over their budget")
    if total > PICTURE_BUDGET or title_total > TITLE_PICTURE_BUDGET:
        raise SystemExit("build_scenes: the pictures are over their budget")


if __name__ == "__main__":
    main()
