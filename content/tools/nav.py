"""The navigation room of the scenes: the title scene whole, and in the game scene the screen
layers, the view window with the board of all 143 view cells, the hotspot buttons, the
turn-and-back group with the back blocker, the four manager objects and every object, picture list
and sound that MoveManager's fields name.

The board's cells come from the game's own board table (game/navigation/view_board.h), so the
scene and Display can never disagree about where a view lies.
"""


import game_tables
from scenekit import (CELL_H, CELL_W, CONTENT, SLOT_H, SLOT_W, Board, color, obj)

SCREEN_W, SCREEN_H = 720, 1280
VIEW_WINDOW_Y = 240  # the view sits near the top, under the banner
LAYERS = ("ViewLayer", "HudLayer", "OverlayLayer", "CoverLayer")  # painted in this order

# The turn-and-back group. MoveManager puts it at x = -500 beside an ordinary view, at x = 0 on a
# ring view and far aside during the fortune draw and the pull-up, always at y = -170. Its
# children are laid out so that at -500 only the back button is on screen and at 0 only the two
# turn buttons are.
BACK_AT = (500, 0)
TURN_LEFT_AT = (-300, 0)
TURN_RIGHT_AT = (20, 0)

# Which of the game's clips each MoveManager sound field plays.
MOVE_SOUNDS = {
    "unlock": "unlock", "open": "click", "get": "get", "push1": "click", "push2": "click",
    "lastunlock": "final_unlock", "tetugousi_Oto": "knock", "clearsong": "clear",
    "book_Oto": "book", "Gi_Oto": "creak", "Kusa_Oto": "paper", "Kan_Oto": "click",
    "Kami_Oto": "paper", "Ki_Oto": "knock", "Zabuton_Oto": "cushion", "Husuma_Oto": "slide",
}

PRIVACY_URL = "https://example.com/privacy"


def board_table():
    """The view cells of the game's board table: {view: (column x, row y)}."""
    return game_tables.view_cells()


# ---- Game scene ----


def add(scene, layout):
    """Builds the navigation part of the game scene and returns its Board."""
    canvas = scene.add(obj("Canvas", size=(SCREEN_W, SCREEN_H)))
    canvas["children"] = []
    backdrop = scene.art("game_backdrop", SCREEN_W, SCREEN_H)
    scene.add(obj("Backdrop", size=(SCREEN_W, SCREEN_H), image=backdrop, touch=False), canvas)
    for layer in LAYERS:
        scene.add(obj(layer), canvas)
    board = add_board(scene, layout)
    add_hotspots(scene, board, layout)
    add_turn_and_back(scene)
    add_managers(scene)
    add_move_manager_objects(scene, board, layout)
    assign_move_manager(scene)
    return board


def add_board(scene, layout):
    window = scene.add(obj("ViewWindow", position=(0, VIEW_WINDOW_Y), size=(CELL_W, CELL_H),
                           touch=False), "ViewLayer")
    window["clip"] = True
    move = scene.add(obj("move", position=(-CELL_W, 0)), window)
    cells = board_table()
    board = Board(scene, move, cells)
    for view, (x, y) in cells.items():
        picture = scene.art(f"game_view_{view}", CELL_W, CELL_H)
        scene.add(obj(view, position=(x, y), size=(CELL_W, CELL_H), image=picture), move)
    return board


def hotspot_buttons(layout):
    """Every hotspot button of the design as (view, object name, button entry)."""
    seen = {}
    for view, entry in layout["views"].items():
        for button in entry["buttons"]:
            if button["kind"] == "hotspot":
                seen.setdefault(button["name"], []).append((view, button))
    for name, places in seen.items():
        for view, button in places:
            # A handler bound in two views gets one object per view; names must stay unique.
            yield view, (name if len(places) == 1 else f"{name}_{view}"), button


def add_hotspots(scene, board, layout):
    for view, name, button in hotspot_buttons(layout):
        handler = button["handlers"][0]  # further handlers on the button belong to their rooms
        picture = scene.art(f"game_btn_{name}", SLOT_W, SLOT_H)
        parent = board.world_object(button["parent"], layout) if button.get("parent") else None
        board.place(view, obj(name, size=(SLOT_W, SLOT_H), image=picture,
                              button=[f"MoveManager.{handler}"]), parent=parent)


def add_turn_and_back(scene):
    group = scene.add(obj("LeftRightBack", position=(-500, -170)), "HudLayer")

    def nav_button(name, at, handler):
        picture = scene.art(f"game_nav_{name}", 220, 90)
        scene.add(obj(name, position=at, size=(220, 90), image=picture,
                      button=[f"MoveManager.{handler}"]), group)

    nav_button("TurnLeftButton", TURN_LEFT_AT, "PushButtonLeft")
    nav_button("TurnRightButton", TURN_RIGHT_AT, "PushButtonRight")
    nav_button("BackButton", BACK_AT, "PushButtonBack")
    # Lies over the back button and swallows its taps while a sequence must not be left.
    blocker = scene.art("game_no_back", 240, 110)
    scene.add(obj("No_Back", position=BACK_AT, size=(240, 110), image=blocker, active=False,
                  touch=True), group)


def add_managers(scene):
    """The four manager objects; each room fills its own manager's fields."""
    for name in ("MoveManager", "ItemManager", "ButtonPassManager", "AdmobReward"):
        scene.add(obj(name, sound=True), "Canvas")
        scene.component(name, name)


def add_move_manager_objects(scene, board, layout):
    """The objects and picture lists that MoveManager's fields name; the rooms that give them
    their behaviour (sequences, menu, ending) restyle them and add their buttons."""
    fields = scene.component("MoveManager", "MoveManager")

    def hidden(name, layer, size, position=(0, 0)):
        picture = scene.art(f"game_{name}", size[0], size[1])
        scene.add(obj(name, position=position, size=size, image=picture, active=False), layer)

    # Menu and hints.
    pages = fields["Kouryaku_Sp"] = [scene.art(f"game_hint_{i}", 600, 500) for i in range(40)]
    hidden("Menu_Go", "OverlayLayer", (600, 700))
    scene.add(obj("BGMON_Go", position=(-120, 150), size=(200, 90),
                  image=scene.art("game_bgm_on", 200, 90)), "Menu_Go")
    scene.add(obj("BGMOFF_Go", position=(120, 150), size=(200, 90),
                  image=scene.art("game_bgm_off", 200, 90)), "Menu_Go")
    hidden("KouryakuCheck_Go", "OverlayLayer", (600, 400))
    scene.add(obj("Kouryaku_Go", size=(600, 500), image=pages[0], active=False), "OverlayLayer")
    for name, x in (("KouryakuPageButton1_Go", -200), ("KouryakuPageButton2_Go", 200)):
        scene.add(obj(name, position=(x, -300), size=(180, 100),
                      image=scene.art(f"game_{name}", 180, 100)), "Kouryaku_Go")

    # Sequence pictures in their views.
    def in_view(name, entries):
        node = board.world_object(name, layout)
        node["image"] = entries[0]
        node["touch"] = False
        return node

    def picture_list(field, prefix, count):
        fields[field] = [scene.art(f"game_{prefix}_{i}", SLOT_W, SLOT_H) for i in range(count)]
        return fields[field]

    for name, field, prefix, count in (
            ("DoorMove_Go", "DoorMove_Sp", "doormove", 6),
            ("TourouHikiari_Go", "TourouHikiari_Sp", "glow", 5),
            ("TourouHikiari_Hiki_Go", "TourouHikiari_Hiki_Sp", "glow_far", 5),
            ("Omikuzi_Go", "Omikuzi_Sp", "omikuzi", 3), ("Book1_Go", "Book1_Sp", "book", 10)):
        in_view(name, picture_list(field, prefix, count))["active"] = True
    for name in ("Hikiage1_Go", "Hikiage2_Go"):
        board.world_object(name, layout)

    # The two fade transitions cover the view window; entry 0 is clear, entry 13 fully black.
    for field, list_field, prefix in (("Fade_Go", "Fade_Sp", "fade"),
                                      ("Fade2_Go", "Fade2_Sp", "fade2")):
        fields[list_field] = [scene.art(f"game_{prefix}_{i}", CELL_W, CELL_H) for i in range(14)]
        scene.add(obj(field, position=(0, VIEW_WINDOW_Y), size=(CELL_W, CELL_H),
                      image=fields[list_field][0], touch=False), "CoverLayer")

    # The ending's screens, hidden until the clear sequence shows them.
    black = scene.art("game_black", SCREEN_W, SCREEN_H)
    for name in ("Clear_fadeout", "Clear_fadein"):
        scene.add(obj(name, size=(SCREEN_W, SCREEN_H), image=black, active=False, touch=False),
                  "CoverLayer")
    hidden("Title_Clear", "CoverLayer", (600, 200), position=(0, 300))
    hidden("Congratulation", "CoverLayer", (600, 200))
    hidden("OPENURL_Gamen", "CoverLayer", (SCREEN_W, SCREEN_H))

    # Music and the object the per-frame step keeps far off to the side.
    scene.add(obj("BGM", loop=scene.sound("bgm")), "Canvas")
    scene.add(obj("BGM2"), "Canvas")
    scene.add(obj("PMove_Go", position=(2000, 312)), "Canvas")


def assign_move_manager(scene):
    fields = scene.component("MoveManager", "MoveManager")
    objects = ["Menu_Go", "KouryakuCheck_Go", "Kouryaku_Go", "BGMON_Go", "BGMOFF_Go",
               "KouryakuPageButton1_Go", "KouryakuPageButton2_Go", "move", "LeftRightBack",
               "Clear_fadeout", "Clear_fadein", "BGM", "BGM2", "Title_Clear", "OPENURL_Gamen",
               "Congratulation", "DoorMove_Go", "No_Back", "Fade_Go", "Fade2_Go", "Book1_Go",
               "PMove_Go", "TourouHikiari_Go", "TourouHikiari_Hiki_Go", "Omikuzi_Go",
               "Hikiage1_Go", "Hikiage2_Go"]
    for name in objects:
        fields[name] = name
    fields["audioSource"] = "MoveManager"
    # The start step finds the other managers by name; the scene names them too.
    fields["conect"] = "MoveManager"
    fields["conect2"] = "ItemManager"
    fields["conect3"] = "ButtonPassManager"
    fields["conect4"] = "AdmobReward"
    for field, clip in MOVE_SOUNDS.items():
        fields[field] = scene.sound(clip)


# ---- Title scene ----


def add_title(scene):
    canvas = scene.add(obj("Canvas", size=(SCREEN_W, SCREEN_H)))
    background = scene.art("title_background", SCREEN_W, SCREEN_H)
    scene.add(obj("Backdrop", size=(SCREEN_W, SCREEN_H), image=background, touch=False), canvas)

    def button(name, at, size, handler, parent=canvas):
        picture = scene.art(f"title_{name}", size[0], size[1])
        return scene.add(obj(name, position=at, size=size, image=picture,
                             button=[f"TitleManager.{handler}"]), parent)

    button("NewGameButton", (0, -80), (360, 110), "PushNewGame")
    button("ContinueButton", (0, -220), (360, 110), "PushLoadGame")
    button("PrivacyButton", (0, -540), (300, 70), "AAPush_Puraibasi")
    button("SongButton", (280, 560), (100, 80), "Song1")

    panel = scene.art("title_new_game_check", 600, 420)
    check = scene.add(obj("NewGameCheck", position=(0, -100), size=(600, 420), image=panel,
                          active=False), canvas)
    button("NewGameYesButton", (-150, -110), (220, 100), "NewGameCheck_Yes", check)
    button("NewGameNoButton", (150, -110), (220, 100), "NewGameCheck_No", check)
    loading = scene.art("title_loading", 400, 120)
    scene.add(obj("Load_Gamen", size=(400, 120), image=loading, active=False), canvas)

    # The covers let taps through: the title reacts while they fade.
    black = scene.art("title_black", SCREEN_W, SCREEN_H)
    wall = scene.add(obj("Fadewall", size=(SCREEN_W, SCREEN_H), image=black, active=False,
                         touch=False), canvas)
    wall["components"] = [{"class": "fadeout", "fields": {"fadetime": 1.5}}]
    cover = scene.add(obj("Fadeinwall", size=(SCREEN_W, SCREEN_H), image=black, touch=False),
                      canvas)
    cover["components"] = [{"class": "fadein", "fields": {"fadetime": 2.0}}]

    scene.add(obj("TitleManager", sound=True), canvas)
    fields = scene.component("TitleManager", "TitleManager")
    fields.update({
        "audioSource": "TitleManager", "GAME": scene.sound("start"),
        "push2": scene.sound("click"), "song1": scene.sound("clear"), "Fadewall": "Fadewall",
        "NewGameCheck": "NewGameCheck", "Load_Gamen": "Load_Gamen", "Fadeinwall": "Fadeinwall",
        "privacyUrl": PRIVACY_URL,
    })
