#!/usr/bin/env python3
"""Turns the design's walkthrough (content/design/layout.json, "walkthrough") into a script for
the runner: `escape run --memory-store --script FILE` starts on the title, presses New game,
plays the whole game to the end screen by pressing buttons that are on screen, returns to the
title and checks that Continue is there.

Each press goes to the scene object that carries the step's handlers (read from the generated
content/scenes/game.json) in the step's view, or on the overlay for the bar, the close-up, the
back button and the end screen; a frame follows each press, as a player's taps are at least a
frame apart (the frame runs after the view is asked for, since the last press leaves the game
scene at the end of its frame). Waits become `advance`. After every step the script asks where
the view board stands and expects the cell of the design's "View after", the view on screen: an
opening button names the opened view at once but shows it only 0.18 s later.

The script is plain runner commands. Comment lines carry what the test reads:
    # step N: ...         the design's step that the following commands play
    # expect VALUE        the answer the next command must give
    # unbound HANDLERS in PLACE   no object of the scene carries these handlers there

Usage: make_walkthrough.py [--out FILE]   (default: standard output)
"""

import argparse
import json
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
LAYOUT = SOURCE / "content" / "design" / "layout.json"
GAME_SCENE = SOURCE / "content" / "scenes" / "game.json"
TITLE_SCENE = SOURCE / "content" / "scenes" / "title.json"

SECONDS_TO_GAME_SCENE = 5.1  # the title loads the game scene 5 s after New game


def buttons_by_place(scene):
    """Every button of the scene as {(place, handler methods): [object names]}: the place is
    the view cell the button lies in (a child of the board "move"), or "overlay"."""
    found = {}

    def walk(node, place):
        if node.get("button"):
            methods = tuple(label.rsplit(".", 1)[1] for label in node["button"])
            found.setdefault((place, methods), []).append(node["name"])
        for child in node.get("children", []):
            walk(child, child["name"] if node["name"] == "move" else place)

    for root in scene["objects"]:
        walk(root, "overlay")
    return found


def board_positions(scene):
    """{view: the answer of `get move.position` while that view is on screen}: the board "move"
    stands at minus the view's cell."""
    def find(node):
        if node["name"] == "move":
            return node
        return next(filter(None, map(find, node.get("children", []))), None)

    board = next(filter(None, map(find, scene["objects"])))
    return {cell["name"]: f"({-cell['position'][0]:g}, {-cell['position'][1]:g}, 0)"
            for cell in board["children"]}


def press_target(step, buttons, layout):
    """The object to press for a step, and whether the scene has one carrying its handlers."""
    handlers = tuple(h.strip() for h in step["what"].split("+"))
    place = step["where"] if step["where"] in layout["views"] else "overlay"
    names = buttons.get((place, handlers), [])
    if names:
        return names[0], True
    # What the design calls the button; the runner then names what is missing there.
    for entry in layout["views"].get(step["where"], {}).get("buttons", []) + \
            layout["overlay"].get(step["where"], []):
        if tuple(entry["handlers"]) == handlers:
            return entry["name"], False
    return handlers[0], False


def script_lines(layout, game, title):
    buttons = buttons_by_place(game)
    on_screen = board_positions(game)
    title_buttons = buttons_by_place(title)
    new_game = title_buttons[("overlay", ("Push_Interstitial", "PushNewGame"))][0]
    lines = [
        "# The whole game played through, made by tests/walkthrough/make_walkthrough.py from",
        "# content/design/layout.json; do not edit.",
        "frames 1",
        f"press {new_game}",
        f"advance {SECONDS_TO_GAME_SCENE}",
        "# expect GameScene",
        "scene",
        "# step 0: a new game starts in the room -> MAE",
        f"# expect {on_screen['MAE']}",
        "get move.position",
    ]
    for number, step in enumerate(layout["walkthrough"], start=1):
        if step["kind"] == "press":
            target, bound = press_target(step, buttons, layout)
            note = f" - {step['note']}" if step["note"] else ""
            lines.append(f"# step {number}: press {step['what']} in {step['where']}{note}"
                         f" -> {step['after']}")
            if not bound:
                lines.append(f"# unbound {step['what']} in {step['where']}")
            lines += [f"press {target}", f"# expect {on_screen[step['after']]}",
                      "get move.position", "frames 1"]
        else:
            lines += [f"# step {number}: wait {step['what']} -> {step['after']}",
                      f"advance {step['what'].split()[0]}",
                      f"# expect {on_screen[step['after']]}", "get move.position"]
        if number == len(layout["walkthrough"]) - 1:
            lines += ["# the end screen is up", "# expect 1", "get OPENURL_Gamen.shown"]
    lines += [
        "# back on the title, with Continue there",
        "frames 1",
        "# expect TitleScene",
        "scene",
        "# expect 1",
        "get TitleManager.Date2",
        "# expect 1",
        "get ContinueButton.shown",
    ]
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", help="write the script here instead of standard output")
    args = parser.parse_args()
    layout = json.loads(LAYOUT.read_text(encoding="utf-8"))
    game = json.loads(GAME_SCENE.read_text(encoding="utf-8"))
    title = json.loads(TITLE_SCENE.read_text(encoding="utf-8"))
    text = "\n".join(script_lines(layout, game, title)) + "\n"
    if args.out:
        Path(args.out).write_text(text, encoding="utf-8")
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
