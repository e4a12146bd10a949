"""The locks room of the game scene: every lock's buttons, wheels, marks and windows in the view the
design gives it, the thirteen opening buttons, and the ButtonPassManager's fields.

A lock whose buttons the design places nowhere (four symbol locks, Iroiro1, the candles, the blink
buttons) still has its wheels or overlays, parked in the cell no view shows, with no button bound.
The pictures are the art package's: the wheels show their symbol, stroke, number or colour, since
the pictures are the puzzle.

build_scenes.py calls add() after the items room. Sections: the locks as data, the pictures, the
objects, add().
"""

from scenekit import SLOT_H, SLOT_W, obj

MANAGER = "ButtonPassManager"

# Which of the game's clips each ButtonPassManager sound field plays.
LOCK_SOUNDS = {
    "push1": "click", "unlock": "unlock", "open": "slide", "get": "get", "push2": "click",
    "fire": "fire", "Sake_Oto": "sake", "Ki_Oto": "knock",
}

# ---- The locks as data ----

# Wheel locks: handler of wheel W is the prefix and W; `lists` are the wheels' picture lists (six
# entries each), `entries` how many of them the wheels use when the design does not say (parked
# locks). The design's own locks take their pictures and starting entries from layout.json.
WHEEL_LOCKS = {
    "Change1": {"buttons": "Push_Change1_", "field": "Change1_Go", "lists": ["Change1_Sp"] * 4},
    "Change2": {"buttons": "Push_Change2_", "field": "Change2_Go", "lists": ["Change2_Sp"] * 4,
                "entries": 6},
    "Change3": {"buttons": "Push_Change3_", "field": "Change3_Go", "lists": ["Change3_Sp"] * 4,
                "entries": 6},
    "Change4": {"buttons": "Push_Change4_", "field": "Change4_Go", "lists": ["Change4_Sp"] * 4,
                "entries": 6},
    "Change5": {"buttons": "Push_Change5_", "field": "Change5_Go", "lists": ["Change5_Sp"] * 4,
                "entries": 6},
    "Iroiro1": {"buttons": "APush_Iroiro1_", "field": "Iroiro1_Go", "wheels": 2,
                "lists": ["Iroiro1_1_Sp", "Iroiro1_2_Sp", "Iroiro1_3_Sp", "Iroiro1_4_Sp"],
                "entries": 4},
    "Iroiro2": {"buttons": "APush_Iroiro2_", "field": "Iroiro2_Go",
                "lists": ["Iroiro2_1_Sp", "Iroiro2_2_Sp", "Iroiro2_3_Sp", "Iroiro2_4_Sp"]},
    "Iroiro3": {"buttons": "APush_Iroiro3_", "field": "Iroiro3_Go", "wheels": 2,
                "lists": ["Iroiro3_1_Sp", "Iroiro3_2_Sp", "Iroiro3_3_Sp", "Iroiro3_4_Sp"]},
    "Iroiro4": {"buttons": "APush_Iroiro4_", "field": "Iroiro4_Go", "wheels": 2,
                "lists": ["Iroiro4_1_Sp", "Iroiro4_2_Sp"]},
}
WHEEL_LIST_SIZE = 6

# Light-up locks and blink buttons: the handler prefix (None: the design binds no button), the
# marks' field and how many marks the lock uses.
MARK_LOCKS = {
    "Candle": {"buttons": None, "field": "Candle_Go", "marks": 6},
    "Tentou1": {"buttons": "APush_Tentou1_", "field": "Tentou1_Go", "marks": 4},
    "Tentou2": {"buttons": "APush_Tentou2_", "field": "Tentou2_Go", "marks": 8},
    "Tentou3": {"buttons": "APush_Tentou3_", "field": "Tentou3_Go", "marks": 5},
    "Tentou4": {"buttons": "APush_Tentou4_", "field": "Tentou4_Go", "marks": 4},
    "Tika1": {"buttons": None, "field": "Tika1_Go", "marks": 6},
    "Tika2": {"buttons": None, "field": "Tika2_Go", "marks": 6},
    "Tika3": {"buttons": None, "field": "Tika3_Go", "marks": 6},
    "Tika4": {"buttons": None, "field": "Tika4_Go", "marks": 6},
}

# Button-sequence locks: the two buttons; the window has five pictures (0 idle, 1 and 2 the
# button pressed, 3 and 4 unused).
SEQUENCE_LOCKS = {
    "Button1": {"buttons": ("Button1_1", "ButtonPass1_2")},
    "Button2": {"buttons": ("ButtonPass2_1", "ButtonPass2_2")},
    "Button3": {"buttons": ("AButtonPass3_1", "AButtonPass3_2")},
}
SEQUENCE_PICTURES = 3  # the window's used pictures
SEQUENCE_LIST_SIZE = 5

# The ordered light-up locks keep their marks lit when the player leaves; once every mark is lit
# and the code is lost (Back clears it) no press can unlight them again before a restart, so the
# hotspot that enters each lock's view also runs its miss reset: the lock always starts unlit.
ENTRY_RESETS = {"AHusumaR": "ATentou1_Miss", "AASakepass": "ATentou4_Miss"}

UNUSED = "game_lock_unused"

# ---- The pictures ----


def design_buttons(layout):
    """Every lock and opening button the design places: {name: (view, button)}."""
    placed = {}
    for view, entry in layout["views"].items():
        for button in entry["buttons"]:
            if button["kind"] in ("lock", "open"):
                placed[button["name"]] = (view, button)
    return placed


def unused_picture(scene):
    return scene.art(UNUSED, SLOT_W, SLOT_H)


def wheel_pictures(scene, lock, count):
    """The lock's pictures in cycle order; wheels of one lock showing the same thing share them."""
    return [scene.art(f"game_lock_{lock}_{i}", SLOT_W, SLOT_H) for i in range(count)]


def padded(pictures, size, unused):
    return pictures + [unused] * (size - len(pictures))


# ---- The objects ----


def place_or_park(board, placed, name, node):
    """Puts a button object in the view the design gives it; anything else goes to the park."""
    if name in placed:
        return board.place(placed[name][0], node)
    return board.park(node)


def add_wheel_locks(scene, board, layout, placed, fields, unused):
    for lock, kind in WHEEL_LOCKS.items():
        design = layout["locks"].get(lock, {})
        count = len(design["pictures"]) if "pictures" in design else kind["entries"]
        pictures = wheel_pictures(scene, lock, count)
        for list_field in dict.fromkeys(kind["lists"]):
            fields[list_field] = padded(pictures, WHEEL_LIST_SIZE, unused)
        wheels = kind.get("wheels", 4)
        start = design.get("start", [0] * wheels)
        names = []
        for w in range(wheels):
            handler = f"{kind['buttons']}{w + 1}"
            image = pictures[start[w]]
            if handler in placed:
                node = obj(handler, size=(SLOT_W, SLOT_H), image=image,
                           button=[f"{MANAGER}.{handler}"])
            else:
                node = obj(f"{lock}_Wheel{w + 1}", size=(SLOT_W, SLOT_H), image=image)
            names.append(place_or_park(board, placed, handler, node)["name"])
        fields[kind["field"]] = names


def add_mark_locks(scene, board, placed, fields):
    """Each mark lies over its own button as a see-through overlay, hidden until lit."""
    for lock, kind in MARK_LOCKS.items():
        names = []
        for m in range(kind["marks"]):
            mark = obj(f"{lock}_Mark{m + 1}", size=(SLOT_W, SLOT_H), active=False, touch=False,
                       image=scene.art(f"game_lock_{lock}_lit_{m + 1}", SLOT_W, SLOT_H))
            handler = f"{kind['buttons']}{m + 1}" if kind["buttons"] else None
            if handler in placed:
                button = board.place(placed[handler][0], obj(
                    handler, size=(SLOT_W, SLOT_H), button=[f"{MANAGER}.{handler}"],
                    image=scene.art(f"game_btn_{handler}", SLOT_W, SLOT_H)))
                mark["position"] = [0, 0]
                scene.add(mark, button)
            else:
                board.park(mark)
            names.append(mark["name"])
        fields[kind["field"]] = names


def add_sequence_locks(scene, board, placed, fields, unused):
    for lock, kind in SEQUENCE_LOCKS.items():
        first, second = kind["buttons"]
        view = placed[first][0]
        for handler in kind["buttons"]:
            board.place(view, obj(handler, size=(SLOT_W, SLOT_H), button=[f"{MANAGER}.{handler}"],
                                  image=scene.art(f"game_btn_{handler}", SLOT_W, SLOT_H)))
        pictures = wheel_pictures(scene, lock, SEQUENCE_PICTURES)
        fields[f"{lock}_Sp"] = padded(pictures, SEQUENCE_LIST_SIZE, unused)
        window = f"{lock}_Go"
        board.place(view, obj(window, size=(SLOT_W, SLOT_H), image=pictures[0], touch=False))
        fields[window] = window


def add_opening_buttons(scene, board, placed):
    for name, (view, button) in placed.items():
        if button["kind"] != "open":
            continue
        handlers = [f"MoveManager.{h}" for h in button["handlers"]]
        board.place(view, obj(name, size=(SLOT_W, SLOT_H), button=handlers,
                              image=scene.art(f"game_btn_{name}", SLOT_W, SLOT_H)))


def add_entry_resets(scene):
    for hotspot, reset in ENTRY_RESETS.items():
        scene.node(hotspot)["button"].append(f"{MANAGER}.{reset}")


# ---- add() ----


def add(scene, board, layout):
    """Adds the locks room to the game scene (see scenekit for the builders)."""
    fields = scene.component(MANAGER, MANAGER)
    placed = design_buttons(layout)
    unused = unused_picture(scene)
    add_wheel_locks(scene, board, layout, placed, fields, unused)
    add_mark_locks(scene, board, placed, fields)
    add_sequence_locks(scene, board, placed, fields, unused)
    add_opening_buttons(scene, board, placed)
    add_entry_resets(scene)
    # The start step finds the other managers by name; the scene names them too.
    fields["conect"] = "MoveManager"
    fields["conect2"] = "ItemManager"
    fields["audioSource"] = MANAGER
    for field, clip in LOCK_SOUNDS.items():
        fields[field] = scene.sound(clip)
