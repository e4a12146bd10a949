"""The feedback room of the game scene: the caption strip over the bottom of the view, and the
"Feedback" object whose component says a line there when a tap changes nothing. Every button of
the scene gets its line from content/design/feedback.json: by its handler, else by the kind its
row has in layout.json, else the line for anything else. Add it after every other room, so that
it sees all buttons.
"""

import json

import art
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


def add_echo(scene, board, row, handlers):
    """The code panel of a button-sequence lock, where its drawing places it: a strip of marks
    that echo the buttons entered, driven by a CodeEcho of its own."""
    lock, view, length = row["lock"], row["view"], row["length"]
    name = f"Echo_{lock}"
    (x, y), (w, h) = art.spot(view, name)
    # The marks fill the panel's cells: inside its 7-unit rim, 4 units apart (art: echo_panel).
    cell_w = (w - 14) / length
    symbols = [scene.art(f"game_echo_{lock}_{b}", cell_w - 8, h - 22) for b in (1, 2)]
    marks = [obj(f"{name}_{k}", position=(round(7 + cell_w * (k + .5) - w / 2), 0),
                 size=(round(cell_w - 8), h - 22), image=symbols[0], active=False, touch=False)
             for k in range(length)]
    board.place(view, obj(name, size=(w, h), image=scene.art(f"game_echo_panel_{length}", w, h),
                          touch=False, children=marks), at=(x, y))
    locks = scene.component("ButtonPassManager", "ButtonPassManager")
    scene.component(name, "CodeEcho").update({
        "buttons": [handlers[b] for b in row["buttons"]], "window": f"{lock}_Go",
        "idle": locks[f"{lock}_Sp"][0], "marks": [m["name"] for m in marks], "symbols": symbols,
        "length": length, "codeFrom": "ButtonPassManager", "viewFrom": "MoveManager",
        "view": view,
    })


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
        shows = row.get("shows")
        if not scene.has(row["object"]) or (shows and shows not in scene.pictures):
            raise ValueError(f"feedback.json: 'when' row {row} names no object or picture")
    handlers = {b["button"][0].split(".", 1)[1]: b["name"] for r in scene.roots for b in buttons(r)}
    for row in FEEDBACK["echoes"]:
        add_echo(scene, board, row, handlers)
    fields.update({
        "whenPlaces": [handlers[row["handler"]] for row in when],
        "whenObjects": [row["object"] for row in when],
        "whenShown": [row["shown"] for row in when],
        "whenPictures": [row.get("shows") for row in when],
        "whenLines": [line_picture(scene, row["line"]) for row in when],
        "places": places, "lines": lines, "otherwise": line_picture(scene, FEEDBACK["otherwise"]),
        "watched": ["MoveManager", "ItemManager", "ButtonPassManager"],
        "teachWhen": "About_Item_Modori", "barIcons": [f"Item{k}_Icon" for k in range(1, 11)],
        "emptyIcons": [f"game_slot{k}_0" for k in range(1, 11)],
        "teachLine": line_picture(scene, FEEDBACK["teach"]),
        "caption": caption["name"], "showFor": SHOW_FOR, "nudge": scene.sound("nudge"),
    })
