"""The feedback room of the game scene: the caption strip over the bottom of the view, and the
"Feedback" object whose component says a line there when a tap changes nothing. Every button of
the scene gets its line from content/design/feedback.json: by its handler, else by the kind its
row has in layout.json, else the line for anything else. Add it after every other room, so that
it sees all buttons.
"""

import json

from scenekit import CONTENT, obj

FEEDBACK = json.loads((CONTENT / "design" / "feedback.json").read_text(encoding="utf-8"))

# The strip lies over the bottom of the view window (screen y 618..698), clear of the back button
# below it and of the item close-up, and lets taps through to the view.
CAPTION_AT = (0, -18)
CAPTION_SIZE = (690, 80)
SHOW_FOR = 2.5  # seconds a line stays


def line_picture(scene, line):
    return scene.art(f"game_say_{line}", *CAPTION_SIZE)


def button_kinds(layout):
    """Handler -> the kind of its button in the design (hotspot, use, lock, open, bar, ...)."""
    kinds = {}
    rows = [b for view in layout["views"].values() for b in view["buttons"]]
    rows += [b for group in layout["overlay"].values() for b in group]
    for row in rows:
        for handler in row["handlers"]:
            kinds.setdefault(handler, row["kind"])
    return kinds


def line_of(handler, kinds):
    return (FEEDBACK["places"].get(handler) or FEEDBACK["kinds"].get(kinds.get(handler))
            or FEEDBACK["otherwise"])


def buttons(node):
    if node.get("button"):
        yield node
    for child in node.get("children", []):
        yield from buttons(child)


def add(scene, board, layout):
    kinds = button_kinds(layout)
    caption = scene.add(obj("Caption", position=CAPTION_AT, size=CAPTION_SIZE,
                            image=line_picture(scene, FEEDBACK["otherwise"]), active=False,
                            touch=False), "HudLayer")
    scene.add(obj("Feedback", sound=True), "Canvas")
    fields = scene.component("Feedback", "Feedback")
    places, lines = [], []
    for root in scene.roots:
        for button in buttons(root):
            handler = button["button"][0].split(".", 1)[1]
            places.append(button["name"])
            lines.append(line_picture(scene, line_of(handler, kinds)))
    when = FEEDBACK["when"]
    for row in when:
        if not scene.has(row["object"]) or row["shows"] not in scene.pictures:
            raise ValueError(f"feedback.json: 'when' row {row} names no object or picture")
    handlers = {b["button"][0].split(".", 1)[1]: b["name"] for r in scene.roots for b in buttons(r)}
    fields.update({
        "whenPlaces": [handlers[row["handler"]] for row in when],
        "whenObjects": [row["object"] for row in when],
        "whenPictures": [row["shows"] for row in when],
        "whenLines": [line_picture(scene, row["line"]) for row in when],
        "places": places, "lines": lines, "otherwise": line_picture(scene, FEEDBACK["otherwise"]),
        "watched": ["MoveManager", "ItemManager", "ButtonPassManager"],
        "caption": caption["name"], "showFor": SHOW_FOR, "nudge": scene.sound("nudge"),
    })
