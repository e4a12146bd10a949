"""The sequences room of the scenes: the picture chains' buttons (the sliding lid, the pull-up,
the notebook, the exit door), the menu with its music switch, counting corners and hints, the
clear covers and the end screen, and the advertising placements of both scenes.

build_scenes.py calls add() last, when every object of the other rooms exists and can be
restyled or given further button handlers; the navigation room has already made the objects that
MoveManager's fields name (the menu panel, the dialog, the hint window with its 40 pages, the
clear covers and screens, the fade pictures, the lantern, the lid, the fortune box, the book,
the pull-up pictures, BGM).

Screen layout (y up from the centre): the menu button sits in the strip left of the item bar;
the menu panel, the watch-ad dialog and the hint window open over the view; the clear covers,
the clear title, the congratulation and the end screen lie over everything, painted in the
order the clear sequence shows them.

Sections: settings, the buttons in the views, the menu and hints, the ending, the placements.
"""

from scenekit import SLOT_H, SLOT_W, color, obj

# ---- Settings ----

STORE_PAGE_URL = "https://example.com/store/new-year-house-escape"
# Unit identifiers of the three placements (placeholders until the game is registered).
BANNER_UNIT = "unit-banner-placeholder"
INTERSTITIAL_UNIT = "unit-interstitial-placeholder"
REWARD_UNIT = "unit-rewarded-placeholder"

MENU_BUTTON_AT, MENU_BUTTON_SIZE = (-312, -560), (96, 150)  # the screen's left edge to the bar
MENU_SIZE = (600, 700)
CORNER_SIZE = (110, 110)  # the invisible counting corners of the menu panel
CLEAR_OUT_SECONDS = 4.0  # the screen is black before the clear title comes at 4.5 s
CLEAR_IN_SECONDS = 3.0  # the title is clear before the congratulation comes at 8.5 s
# The clear sequence moves the clear title to (500, 0) of its rail, which puts it at the top
# of the screen; until then it waits far to the right.
CLEAR_TITLE_RAIL_AT = (-500, 330)
CLEAR_TITLE_WAITS_AT = (2000, 0)


def add(scene, board, layout):
    """Adds the sequences room to the game scene."""
    fields = scene.component("MoveManager", "MoveManager")
    fields["storePageUrl"] = STORE_PAGE_URL
    fields["doorShortcut1"] = layout["shortcut_counts"]["Short_In1"]
    fields["doorShortcut2"] = layout["shortcut_counts"]["Short_In2"]
    add_view_buttons(scene, board, layout)
    add_menu(scene)
    add_hints(scene)
    add_ending(scene)
    add_placements(scene)


def add_title(scene):
    """The interstitial placement of the title scene and its handlers on the title buttons.

    They run before the title's own handlers, which change `Date2`: the new-game button shows
    the ad only for a first game, continue and the confirmation only once a game exists."""
    scene.add(obj("AdMobinterstitial"), "Canvas")
    scene.component("AdMobinterstitial", "AdMobinterstitial").update({
        "Android_Interstitial": INTERSTITIAL_UNIT, "ios_Interstitial": INTERSTITIAL_UNIT})
    for button, handler in (("NewGameButton", "Push_Interstitial"),
                            ("ContinueButton", "Push_Interstitial_2"),
                            ("NewGameYesButton", "Push_Interstitial_2")):
        scene.node(button)["button"].insert(0, f"AdMobinterstitial.{handler}")


def button(scene, name, handlers, size, position=None):
    """A button object with its picture; `handlers` are "Object.Method" bindings."""
    picture = scene.art(f"game_btn_{name}", size[0], size[1])
    return obj(name, position=position, size=size, image=picture, button=list(handlers))


def invisible_button(name, handlers, size, position):
    """A button with no picture of its own: a see-through rectangle that still takes taps."""
    return obj(name, position=position, size=size, image=color((1, 1, 1, 0)),
               button=list(handlers))


# ---- The buttons in the views ----


def view_buttons(layout, kinds):
    """The design's buttons of the given kinds, as (view, button entry)."""
    for view, entry in layout["views"].items():
        for entry_button in entry["buttons"]:
            if entry_button["kind"] in kinds:
                yield view, entry_button


def add_view_buttons(scene, board, layout):
    # The notebook's corners and the exit door (which also removes the banner).
    for view, entry in view_buttons(layout, ("book", "door")):
        handlers = [("AdMobBanner." if h == "PushdestroyButton" else "MoveManager.") + h
                    for h in entry["handlers"]]
        board.place(view, button(scene, entry["name"], handlers, (SLOT_W, SLOT_H)))
    # The pull-up at the well bottom, unless the items room has made its button already.
    for view, entry in view_buttons(layout, ("use",)):
        if entry["name"] == "AAAHikiage" and not scene.has("AAAHikiage"):
            board.place(view, button(scene, "AAAHikiage", ["MoveManager.AAAHikiage"],
                                     (SLOT_W, SLOT_H)))
    # The tool chest's lid slides aside in five pictures as the chest opens.
    scene.node("AMakiopen")["button"].append("MoveManager.AButton_Move")


# ---- The menu and hints ----


def add_menu(scene):
    scene.add(button(scene, "AAAAMenu_open", ["MoveManager.AAAAMenu_open"], MENU_BUTTON_SIZE,
                     position=MENU_BUTTON_AT), "HudLayer")
    menu = scene.node("Menu_Go")
    half_w, half_h = MENU_SIZE[0] / 2, MENU_SIZE[1] / 2
    corner_x, corner_y = half_w - CORNER_SIZE[0] / 2, half_h - CORNER_SIZE[1] / 2
    # From the top: the music switch, the hints, the language switch; the page's own settings
    # button may take the space below them, above the close button.
    switch = scene.add(button(scene, "AAAABGM_ONOFF", ["MoveManager.AAAABGM_ONOFF"], (420, 100),
                              position=(0, 200)), menu)
    # The indicators lie on the switch and let its taps through (IgnoreTouch).
    for name, active in (("BGMON_Go", True), ("BGMOFF_Go", False)):
        indicator = move_node(scene, name, switch, (90, 0))
        indicator.update({"size": [200, 80], "active": active, "button": []})
        indicator["components"] = [{"class": "IgnoreTouch", "fields": {}}]
    for node in (
            button(scene, "AAAAKouryaku_Check", ["MoveManager.AAAAKouryaku_Check"], (420, 100),
                   position=(0, 95)),
            button(scene, "AAAAMenu_close", ["MoveManager.AAAAMenu_close"], (240, 90),
                   position=(0, -250)),
            invisible_button("AAAAShort1", ["MoveManager.AAAAShort1"], CORNER_SIZE,
                             (-corner_x, corner_y)),
            invisible_button("AAAAShort2", ["MoveManager.AAAAShort2"], CORNER_SIZE,
                             (corner_x, corner_y)),
            invisible_button("MenuDoor", ["MoveManager.AApushButton_Door"], CORNER_SIZE,
                             (-corner_x, -corner_y))):
        scene.add(node, menu)
    # Shown by the rewarded-ad placement once an ad has been watched or could not be shown.
    notice = scene.art("game_hints_unlocked", 240, 60)
    scene.add(obj("HintsUnlocked", position=(0, -120), size=(240, 60), image=notice,
                  active=False, touch=False), menu)
    # The 日本語 / English switch turns every word of the game to the other language at once.
    language = button(scene, "LanguageButton", ["LanguageButton.PushLanguage"], (420, 100),
                      position=(0, -10))
    language["components"] = [{"class": "LanguageSwitch", "fields": {"first": "en",
                                                                      "second": "ja"}}]
    scene.add(language, menu)


def add_hints(scene):
    dialog = scene.node("KouryakuCheck_Go")
    scene.add(button(scene, "AAAAKouryaku_Miru",
                     ["MoveManager.AAAAKouryaku_Miru", "AdmobReward.UserChoseToWatchAd"],
                     (220, 90), position=(-150, -110)), dialog)
    scene.add(button(scene, "AAAAKouryaku_Minai", ["MoveManager.AAAAKouryaku_Minai"], (220, 90),
                     position=(150, -110)), dialog)
    window = scene.node("Kouryaku_Go")
    for name, handler in (("KouryakuPageButton1_Go", "AAAAKouryakuPage1"),
                          ("KouryakuPageButton2_Go", "AAAAKouryakuPage2")):
        scene.node(name)["button"] = [f"MoveManager.{handler}"]
    # The window's foot, under its three buttons, keeps taps off the menu lying beneath.
    scene.add(obj("KouryakuFoot", position=(0, -300), size=(600, 120), touch=True), window)
    scene.node("Kouryaku_Go")["children"].insert(0, scene.node("Kouryaku_Go")["children"].pop())
    scene.add(button(scene, "AAAAKouryaku_Close", ["MoveManager.AAAAKouryaku_Close"], (170, 100),
                     position=(0, -300)), window)


# ---- The ending ----


def add_ending(scene):
    """The clear covers get their fades, and the ending's screens are painted in the order the
    clear sequence shows them: cover out, title, cover in, congratulation, end screen."""
    cover_layer = scene.node("CoverLayer")
    scene.component("Clear_fadeout", "fadeout")["fadetime"] = CLEAR_OUT_SECONDS
    scene.component("Clear_fadein", "fadein")["fadetime"] = CLEAR_IN_SECONDS
    rail = scene.add(obj("ClearTitleRail", position=CLEAR_TITLE_RAIL_AT), cover_layer)
    title = move_node(scene, "Title_Clear", rail, CLEAR_TITLE_WAITS_AT)
    title["active"] = True
    title["touch"] = False
    for name in ("Clear_fadeout", "ClearTitleRail", "Clear_fadein", "Congratulation",
                 "OPENURL_Gamen"):
        move_node(scene, name, cover_layer)
    scene.node("Congratulation")["touch"] = False
    end_screen = scene.node("OPENURL_Gamen")
    scene.add(button(scene, "AAPush_Another", ["MoveManager.AAPush_Another"], (360, 110),
                     position=(0, -200)), end_screen)
    scene.add(button(scene, "AAPush_Review",
                     ["MoveManager.AAPush_Review", "ReviewManager.PushButtonReview_0"],
                     (360, 110), position=(0, -350)), end_screen)


# ---- The placements ----


def add_placements(scene):
    scene.add(obj("AdMobBanner"), "Canvas")
    scene.component("AdMobBanner", "AdMobBanner").update(
        {"Android_Banner": BANNER_UNIT, "ios_Banner": BANNER_UNIT})
    scene.component("AdmobReward", "AdmobReward").update(
        {"A": "HintsUnlocked", "Android_Reward": REWARD_UNIT, "Ios_Reward": REWARD_UNIT})
    scene.add(obj("ReviewManager"), "Canvas")
    scene.component("ReviewManager", "ReviewManager")


def move_node(scene, name, new_parent, position=None):
    """Moves an object that another room made under `new_parent` (a node; last among its
    children), optionally to a new local position."""
    node = scene.node(name)
    old_parent = scene.node(node["_parent"]) if node.get("_parent") else None
    siblings = old_parent["children"] if old_parent else scene.roots
    siblings.remove(node)
    new_parent.setdefault("children", []).append(node)
    node["_parent"] = new_parent["name"]
    if position is not None:
        node["position"] = list(position)
    return node
