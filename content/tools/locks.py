"""The locks room of the game scene: every lock's buttons, wheels, marks and windows in the view the
design gives it, the thirteen opening buttons, and the ButtonPassManager's fields.

A lock whose buttons the design places nowhere (four symbol locks, Iroiro1, the candles, the blink
buttons) still has its wheels or overlays, parked in the cell no view shows, with no button bound.
The pictures are the art package's: the wheels show their symbol, stroke, number or colour, since
the pictures are the puzzle.

build_scenes.py calls add() after the items room. Sections: the locks as data, the pictures, the
objects, add().
"""

from game_tables import lock_tables
from scenekit import SLOT_H, SLOT_W, obj

MANAGER = "ButtonPassManager"

# Which of the game's clips each ButtonPassManager sound field plays.
LOCK_SOUNDS = {
    "push1": "click", "unlock": "unlock", "open": "slide", "get": "get", "push2": "click",
    "fire": "fire", "Sake_Oto": "sake", "Ki_Oto": "knock",
}

# ---- The locks as data ----

# The lock tables are the game's (game_tables.lock_tables()); a lock is named by its wheels' or
# marks' field less "_Go", as the design names it. The design's own locks take their pictures and
# starting entries from layout.json; a parked lock's wheels use the first `cycle` pictures.

# Picture lists the manager declares for a wheel its lock does not use; the scene fills them
# like the used ones.
SPARE_WHEEL_LISTS = {
    "Iroiro1": ["Iroiro1_3_Sp", "Iroiro1_4_Sp"],
    "Iroiro3": ["Iroiro3_3_Sp", "Iroiro3_4_Sp"],
}


def lock_name(field):
    return field.removesuffix("_Go")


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
    for kind in lock_tables()["wheel"]:
        lock = lock_name(kind["wheels"])
        design = layout["locks"].get(lock, {})
        count = len(design["pictures"]) if "pictures" in design else kind["cycle"]
        pictures = wheel_pictures(scene, lock, count)
        for list_field in dict.fromkeys(kind["lists"] + SPARE_WHEEL_LISTS.get(lock, [])):
            fields[list_field] = padded(pictures, kind["listSize"], unused)
        wheels = len(kind["lists"])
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
        fields[kind["wheels"]] = names


def add_mark_locks(scene, board, placed, fields):
    """Each mark lies over its own button as a see-through overlay, hidden until lit. The scene
    lists the light-up locks by name, then the blink buttons."""
    tables = lock_tables()
    for kind in sorted(tables["lightUp"], key=lambda k: k["marks"]) + tables["blink"]:
        lock = lock_name(kind["marks"])
        names = []
        for m in range(kind["marksUsed"]):
            mark = obj(f"{lock}_Mark{m + 1}", size=(SLOT_W, SLOT_H), active=False, touch=False,
                       image=scene.art(f"game_lock_{lock}_lit_{m + 1}", SLOT_W, SLOT_H))
            handler = f"{kind['buttons']}{m + 1}"
            if handler in placed:
                button = board.place(placed[handler][0], obj(
                    handler, size=(SLOT_W, SLOT_H), button=[f"{MANAGER}.{handler}"],
                    image=scene.art(f"game_btn_{handler}", SLOT_W, SLOT_H)))
                mark["position"] = [0, 0]
                scene.add(mark, button)
            else:
                board.park(mark)
            names.append(mark["name"])
        fields[kind["marks"]] = names


def add_sequence_locks(scene, board, placed, fields, unused):
    for kind in lock_tables()["sequence"]:
        lock = lock_name(kind["image"])
        view = placed[kind["buttons"][0]][0]
        for handler in kind["buttons"]:
            board.place(view, obj(handler, size=(SLOT_W, SLOT_H), button=[f"{MANAGER}.{handler}"],
                                  image=scene.art(f"game_btn_{handler}", SLOT_W, SLOT_H)))
        pictures = wheel_pictures(scene, lock, kind["picturesUsed"])
        fields[kind["pictures"]] = padded(pictures, kind["listSize"], unused)
        window = kind["image"]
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
