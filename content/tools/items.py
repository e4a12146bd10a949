"""The items room of the game scene: the item bar with its selection frame and crossed-out marks,
the item close-up, the pickups, the item-use hotspots, the world objects that follow the item
flags, the coin holes and set places, and every field of the ItemManager.

build_scenes.py calls add() after the navigation room has built the board, so every view cell,
every hotspot and the "ItemManager" object already exist. The frame positions and the close-up
panel's two positions are read from the game's own table (game/items/item_tables.h), so the
scene and the code can never disagree about where a slot lies.

Screen layout (portrait, y up from the centre): the view window spans y 540 .. -60 and the back
button sits at y -170. Below the view, the close-up opens over the back button strip (y -73 ..
-403) and the bar fills the bottom (y -413 .. -631); the two never overlap, so the bar stays
usable while the close-up is open. The strip left of the bar is free for the menu button.

Sections: pictures, the bar, the close-up, the world objects, the buttons in the
views, the manager's fields.
"""

import re

import game_tables
from scenekit import CONTENT, PARK, SLOT_H, SLOT_W, obj


# The bar: slots 70 units square at the frame positions, scaled 1.45 so that a slot is 101.5
# screen units (45 points on a 320-point-wide phone, 53 on a 375-point one) and the bar leaves
# the menu button and the magnifier beside it 44 points each on the smallest phone.
BAR_AT = (0, -70)
BAR_SCALE = 1.45
SLOT_SIZE = 70
FRAME_SIZE = 76
MAGNIFIER_AT = (210, -301.5)  # right of the bar, spanning both rows
MAGNIFIER_SIZE = (60, 145)

# The close-up: a 500 x 236 panel scaled 1.4 inside a window that clips it, so that the panel
# moved aside to close it is neither drawn nor touched.
CLOSEUP_Y = -238
CLOSEUP_SCALE = 1.4
PANEL_SIZE = (500, 236)
PICTURE_AT, PICTURE_SIZE = (-40, 0), (400, 220)
CLOSE_AT, CLOSE_SIZE = (205, 75), (80, 70)

# Which of the game's clips each ItemManager sound field plays.
ITEM_SOUNDS = {
    "ItemGet": "get", "unlock": "unlock", "open": "slide", "push1": "click", "push2": "click",
    "fire_Oto": "fire", "water_Oto": "water", "tuti_Oto": "knock", "Enpitu_Oto": "paper",
    "yogore_Oto": "paper", "wine_Oto": "sake", "Kami_Oto": "paper", "Ki_Oto": "knock",
    "Hineri_Oto": "screw", "Zabuton_Oto": "cushion",
}

# World objects that lie over a navigation hotspot and take its touches while shown.
COVERS = {"Tama4Hiki_Go": "AAIdobaru"}
# A covered object is this much smaller per object lying over it, so it lies wholly inside.
COVER_SHRINK = (30, 14)
COVER_MARGIN = 10  # a world object covering a hotspot is this much larger

ITEM_HANDLER = re.compile(r"^(A\w+_ari|Push_Item\d+Get|Push_Coin_\d|ASet_(\d|Miss))$")


# ---- Pictures ----


def slot_pictures(scene, slot):
    """The five pictures of a slot: empty, its three items, its changed form."""
    return [scene.art(f"game_slot{slot}_{entry}", SLOT_SIZE, SLOT_SIZE) for entry in range(5)]


def closeup_pictures(scene):
    """The 40 close-up pictures: entry N shows item N, 35 to 39 the worked-on forms."""
    return [scene.art(f"game_closeup_{entry}", *PICTURE_SIZE) for entry in range(40)]


# ---- The bar ----


def add_bar(scene, fields):
    frames = game_tables.item_bar_positions("framePositions")
    bar = scene.add(obj("ItemBar", position=BAR_AT), "HudLayer")
    bar["scale"] = BAR_SCALE
    square = (SLOT_SIZE, SLOT_SIZE)
    for slot in range(1, 11):
        pictures = slot_pictures(scene, slot)
        fields[f"item{slot}"] = pictures
        icon = f"Item{slot}_Icon"
        scene.add(obj(icon, position=frames[slot], size=square, image=pictures[0], children=[
            obj(f"PushItem{slot}sentaku", size=square,
                button=[f"ItemManager.PushItem{slot}sentaku"])]), bar)
        fields[icon] = icon
    # The marks and the frame lie over the slots and let their taps through.
    cross = scene.art("game_item_kesi", SLOT_SIZE, SLOT_SIZE)
    fields["Item_Kesi"] = []
    for slot in range(1, 11):
        name = f"Item_Kesi_{slot - 1}"
        scene.add(obj(name, position=frames[slot], size=square, image=cross, active=False,
                      touch=False), bar)
        fields["Item_Kesi"].append(name)
    frame = scene.art("game_item_flame", FRAME_SIZE, FRAME_SIZE)
    scene.add(obj("Item_Flame", position=frames[0], size=(FRAME_SIZE, FRAME_SIZE), image=frame,
                  touch=False), bar)
    fields["Item_Flame"] = "Item_Flame"
    magnifier = scene.art("game_magnifier", *MAGNIFIER_SIZE)
    scene.add(obj("Push_About_Item", position=MAGNIFIER_AT, size=MAGNIFIER_SIZE, image=magnifier,
                  button=["ItemManager.Push_About_Item"]), bar)


# ---- The close-up ----


def add_close_up(scene, fields):
    (open_at,) = game_tables.item_bar_positions("panelOpen")
    (closed_at,) = game_tables.item_bar_positions("panelClosed")
    window = scene.add(obj("ItemCloseUp", position=(0, CLOSEUP_Y), size=PANEL_SIZE, touch=False),
                       "HudLayer")
    window["scale"] = CLOSEUP_SCALE
    window["clip"] = True
    # The rail puts the open panel exactly into the window.
    rail = scene.add(obj("ItemPanelRail", position=(-open_at[0], -open_at[1])), window)
    pictures = closeup_pictures(scene)
    fields["about_Item"] = pictures
    background = scene.art("game_item_panel", *PANEL_SIZE)
    close = scene.art("game_item_panel_close", *CLOSE_SIZE)
    scene.add(obj("Item_Panel", position=closed_at, size=PANEL_SIZE, image=background, children=[
        obj("About_Item", position=PICTURE_AT, size=PICTURE_SIZE, image=pictures[0], children=[
            obj("Push_About_Item_Change", size=PICTURE_SIZE,
                button=["ItemManager.Push_About_Item_Change"])]),
        obj("About_Item_Modori", position=CLOSE_AT, size=CLOSE_SIZE, image=close, active=False,
            children=[obj("Push_About_Item_End", size=CLOSE_SIZE,
                          button=["ItemManager.Push_About_Item_End"])]),
    ]), rail)
    for name in ("Item_Panel", "About_Item", "About_Item_Modori"):
        fields[name] = name


# ---- The world objects ----


def parked(scene, board, name):
    picture = scene.art(f"game_obj_{name}", SLOT_W, SLOT_H)
    return board.park(obj(name, size=(SLOT_W, SLOT_H), image=picture, active=False))


def add_world_objects(scene, board, layout, fields):
    """The object pairs in the views the design gives them; the ones no view shows are parked."""
    for name, info in layout["world_objects"].items():
        fields[name] = name
        if info["view"] == PARK:
            parked(scene, board, name)
        elif name in COVERS and not scene.has(name):
            x, y = board.at(COVERS[name])
            picture = scene.art(f"game_obj_{name}", SLOT_W, SLOT_H)
            board.place(info["view"], obj(name, size=(SLOT_W + COVER_MARGIN, SLOT_H + COVER_MARGIN),
                                          image=picture, active=False), at=(x, y))
        else:
            board.world_object(name, layout)
    for prefix in ("Panel1_Go", "Panel1Hiki_Go", "Panel2_Go", "Panel2Hiki_Go"):
        fields[prefix] = [f"{prefix}_{i}" for i in range(3)]
        for name in fields[prefix]:
            parked(scene, board, name)
    # The pictures of the timed uses lie in their views and let taps through.
    for name in ("TamaGet_Go", "Idobaru_Go", "Kumi1_Go", "Kumi2_Go"):
        board.world_object(name, layout)["touch"] = False
        fields[name] = name


# ---- The buttons in the views ----


def covers_of(layout):
    """Object name -> the objects lying over it (the covered button, or the pickup carrying it)."""
    covers = {}
    for entry in layout["views"].values():
        for button in entry["buttons"]:
            if button.get("cover"):
                covered = button["parent"] if button["kind"] == "pickup" else button["name"]
                covers[covered] = button["cover"]
    return covers


def with_button(name, size, picture, button_name, handler, **extra):
    """A picture with a bare button of the design's name lying exactly over it."""
    return obj(name, size=size, image=picture, children=[
        obj(button_name, size=size, button=[f"ItemManager.{handler}"])], **extra)


def view_things(scene, layout, fields):
    """Per view, every object of this room that a button or a pickup puts there, as
    (name, make(size) -> node, parent)."""
    things = {}
    pickup_buttons = {b["parent"]: b for e in layout["views"].values() for b in e["buttons"]
                      if b["kind"] == "pickup"}
    for name, info in layout["pickup_objects"].items():
        button = pickup_buttons.get(name)
        fields[name] = name
        if info["view"] == PARK:
            things.setdefault(PARK, []).append((name, None, None))
            continue
        picture = scene.art(f"game_pickup_{name}", SLOT_W, SLOT_H)

        def make(size, name=name, picture=picture, button=button):
            if not button:
                return obj(name, size=size, image=picture, touch=False)
            return with_button(name, size, picture, button["name"], button["handlers"][0])

        things.setdefault(info["view"], []).append((name, make, info["parent"]))
    for view, entry in layout["views"].items():
        for button in entry["buttons"]:
            handler = button["handlers"][0]
            if button["kind"] in ("pickup", "set") or not ITEM_HANDLER.match(handler):
                continue
            if button["kind"] == "coin":
                hole = int(handler[-1]) - 1
                things.setdefault(view, []).append(
                    (f"Coin_Go_{hole}", coin_hole(scene, fields, hole, button), None))
                continue
            picture = scene.art(f"game_btn_{button['name']}", SLOT_W, SLOT_H)

            def make(size, button=button, picture=picture):
                return obj(button["name"], size=size, image=picture,
                           button=[f"ItemManager.{button['handlers'][0]}"])

            things.setdefault(view, []).append((button["name"], make, button.get("parent")))
    return things


def coin_hole(scene, fields, hole, button):
    """Coin hole `hole`: its picture shows what lies in it; tapping it puts in or takes out."""
    pictures = [scene.art(f"game_coin{hole + 1}_{n}", SLOT_W, SLOT_H) for n in range(4)]
    fields[f"Coin_Sp{hole + 1}"] = pictures
    fields.setdefault("Coin_Go", [None, None, None])[hole] = f"Coin_Go_{hole}"

    def make(size):
        return with_button(f"Coin_Go_{hole}", size, pictures[0], button["name"],
                           button["handlers"][0])

    return make


def place_views(scene, board, layout, fields):
    """Places every object of this room in its view. Objects that cover others share their spot
    and are placed after them (so they lie on top), each covered one smaller than its covers."""
    covers = covers_of(layout)
    covered_by = {}
    for covered, over in covers.items():
        for name in over:
            covered_by.setdefault(name, covered)
    for view, things in view_things(scene, layout, fields).items():
        if view == PARK:
            for name, _, _ in things:
                parked(scene, board, name)
            continue
        for name, make, parent in sorted(things, key=lambda t: -len(covers.get(t[0], []))):
            depth = len(covers.get(name, []))
            size = (SLOT_W - COVER_SHRINK[0] * depth, SLOT_H - COVER_SHRINK[1] * depth)
            at = board.at(covered_by[name]) if name in covered_by else None
            holder = board.world_object(parent, layout) if parent else None
            board.place(view, make(size), at=at, parent=holder)


def add_set_places(scene, board, layout, fields):
    """The gate board's hollows (carried by the shrine offering's reveal) and the lever; a piece
    placed in hollow i shows as Set_Go[i] inside it and lets its taps through."""
    piece = scene.art("game_set_piece", SLOT_W - 40, SLOT_H - 24)
    fields["Set_Go"] = [f"Set_Go_{i}" for i in range(6)]
    for view, entry in layout["views"].items():
        for button in entry["buttons"]:
            if button["kind"] != "set":
                continue
            handler = button["handlers"][0]
            picture = scene.art(f"game_btn_{button['name']}", SLOT_W, SLOT_H)
            children = []
            if handler != "ASet_Miss":
                place = int(handler[-1]) - 1
                children = [obj(f"Set_Go_{place}", size=(SLOT_W - 40, SLOT_H - 24), image=piece,
                                active=False, touch=False)]
            holder = board.world_object(button["parent"], layout)
            board.place(view, obj(button["name"], size=(SLOT_W, SLOT_H), image=picture,
                                  button=[f"ItemManager.{handler}"], children=children),
                        parent=holder)
    for place in (4, 5):  # no hollow reaches these
        parked(scene, board, f"Set_Go_{place}")


# ---- The manager's fields ----


def add(scene, board, layout):
    """Adds the items room to the game scene and assigns every ItemManager field."""
    fields = scene.component("ItemManager", "ItemManager")
    add_bar(scene, fields)
    add_close_up(scene, fields)
    add_world_objects(scene, board, layout, fields)
    place_views(scene, board, layout, fields)
    add_set_places(scene, board, layout, fields)
    for field, clip in ITEM_SOUNDS.items():
        fields[field] = scene.sound(clip)
    fields["audioSource"] = "ItemManager"
    # The start step finds the other managers by name; the scene names them too.
    fields["conect"] = "MoveManager"
    fields["conect2"] = "ButtonPassManager"
