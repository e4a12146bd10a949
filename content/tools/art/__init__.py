"""The look of New Year House Escape: one palette, reusable picture pieces and one composition
per picture, written as SVG with every text turned into outline paths.

The scene generator asks `svg_for(name, width, height)` for a picture by the name it gives it; the
answer is SVG text at that size, or None when no art exists for the name (the generator's
placeholder then stays). `spot(view, name)` tells where a view's composition draws the thing
a button or object stands for, in the scene's cell coordinates, so the scene can put the button
exactly on it. `catalog()` lists every picture name with its natural size.

Sections: views and their overlays, the picture table, lookups.
"""

import re

from . import dressing, garden, house, text, things, ui
from .view import View, cell, render, render_overlay

VIEWS = {**house.VIEWS, **garden.VIEWS}

# ---- Views and their overlays ----

_composed = {}


def composed(view_name):
    """The View of a design view, composed once per language."""
    key = (text.language(), view_name)
    if key not in _composed:
        view = View(view_name)
        VIEWS[view_name](view)
        _composed[key] = view
    return _composed[key]


def _extra_overlays():
    """Overlays whose pictures come in lists (lids, glows, lit marks), keyed by picture name:
    {name: (view, rect, draw)}."""
    extra = {}
    for step in range(6):
        extra[f"game_doormove_{step}"] = ("MAKIOPEN", (110, 110, 480, 380), house.door_move(step))
    for step in range(5):
        extra[f"game_glow_{step}"] = ("TOUROU3", (220, 80, 160, 160), garden.glow_near(step))
        extra[f"game_glow_far_{step}"] = ("NIWA", (420, 230, 100, 100), garden.glow_far(step))
    for entry in range(3):
        extra[f"game_omikuzi_{entry}"] = ("OMIKUZIHIKI", (150, 20, 400, 420),
                                          garden.omikuji_draw(entry))
    for lock, count, make in (("Tentou1", 4, house.tentou1_lit), ("Tentou2", 8, house.tentou2_lit),
                              ("Tentou3", 5, garden.tentou3_lit),
                              ("Tentou4", 4, garden.tentou4_lit)):
        for mark in range(count):
            rect, draw = make(mark)
            extra[f"game_lock_{lock}_lit_{mark + 1}"] = (None, rect, draw)
    for name, (view, rect, draw) in dressing.DRESSINGS.items():
        extra[f"game_dress_{name}"] = (view, rect, draw)
    return extra


EXTRA_OVERLAYS = _extra_overlays()


def _overlay_owner():
    """Object name -> the view that draws it."""
    owners = {}
    for name in VIEWS:
        for obj_name in composed(name).overlays:
            owners[obj_name] = name
    return owners


def _overlay_svg(object_name, w, h):
    owner = _overlay_owner().get(object_name)
    return render_overlay(composed(owner), object_name, w, h) if owner else None


def _extra_svg(name, w, h):
    _, rect, draw = EXTRA_OVERLAYS[name]
    from .svg import Doc

    doc = Doc(w, h, rect)
    draw(doc)
    return doc.svg()


# ---- The picture table ----

# Buttons that are real screen buttons (the rest of game_btn_* are tappable places in a view),
# with the part of the width the label keeps to (the music switch carries its on/off sign on its
# right half). Each reads its label from the text button.NAME and its mark (a Japanese sign
# beside the label, "" for none) from button.NAME.mark.
UI_BUTTONS = {
    "AAAAMenu_open": 1.0, "AAAAMenu_close": 1.0, "AAAABGM_ONOFF": .5, "AAAAKouryaku_Check": 1.0,
    "AAAAKouryaku_Miru": 1.0, "AAAAKouryaku_Minai": 1.0, "AAAAKouryaku_Close": 1.0,
    "AAPush_Another": 1.0, "AAPush_Review": 1.0,
}
TITLE_BUTTONS = ("NewGameButton", "ContinueButton", "PrivacyButton", "NewGameYesButton",
                 "NewGameNoButton")
SYMBOL_LOCKS = {"Change1": things.SYMBOLS, "Iroiro3": things.SYMBOLS[:3]}


def _hotspot(w, h):
    from .svg import Doc
    from .pieces import hotspot_frame

    doc = Doc(w, h, (0, 0, w, h))
    hotspot_frame(doc, w, h)
    return doc.svg()


def is_corner_mark(picture):
    """Whether a picture of the game is only the corner marks of a tappable place (_hotspot),
    which the player may turn off."""
    match = re.fullmatch(r"game_btn_(\w+)", picture)
    return bool(match) and match[1] not in UI_BUTTONS


def _game_button(name, w, h):
    if name == "LanguageButton":
        return ui.language_switch(w, h)
    if name in UI_BUTTONS:
        return _labelled_button(name, w, h, room=UI_BUTTONS[name])
    return _hotspot(w, h)


def _labelled_button(name, w, h, room=1.0):
    return ui.button(w, h, text.say(f"button.{name}"), text.say(f"button.{name}.mark"), room=room)


def _lock_picture(lock, entry, w, h):
    if lock in SYMBOL_LOCKS and entry < len(SYMBOL_LOCKS[lock]):
        return things.symbol_wheel(SYMBOL_LOCKS[lock][entry], w, h)
    if lock == "Iroiro2" and entry < 4:
        return things.stroke_dial(("rise", "fall", "flat", "peak")[entry], w, h)
    if lock == "Iroiro4" and entry < 6:
        return things.dice_dial(entry + 1, w, h)
    if lock in things.WINDOWS:
        return things.lock_window(lock, entry, w, h)
    # The locks that no view places keep plain numbered wheels.
    return things.number_wheel(entry + 1, w, h)


# World objects whose first picture is an entry of a picture list.
FIRST_ENTRY = {"Book1_Go": "game_book_0", "DoorMove_Go": "game_doormove_0",
               "Omikuzi_Go": "game_omikuzi_0", "TourouHikiari_Go": "game_glow_0",
               "TourouHikiari_Hiki_Go": "game_glow_far_0", "Set_Go_4": "game_set_piece",
               "Set_Go_5": "game_set_piece", "Item12_Ari": "item:12", "Item15_Ari": "item:15"}


def _world_object(name, w, h):
    """A world object's picture; objects that no view ever shows (parked) are see-through."""
    first = FIRST_ENTRY.get(name)
    if first and first.startswith("item:"):
        return things.item_picture(int(first[5:]), w, h)
    if first:
        return svg_for(first, w, h)
    return _overlay_svg(name, w, h) or ui.clear(w, h)


# (pattern, maker(match, w, h)) in lookup order; the first match answers.
PATTERNS = [
    (r"game_view_(\w+)", lambda m, w, h: render(composed(m[1]), w, h) if m[1] in VIEWS
     else ui.unused_cell(w, h)),
    (r"game_pickup_(\w+)", lambda m, w, h: _overlay_svg(m[1], w, h)),
    (r"game_obj_(\w+)", lambda m, w, h: _world_object(m[1], w, h)),
    (r"(game_(?:doormove|glow|glow_far|omikuzi)_\d|game_lock_Tentou\d_lit_\d|game_dress_\w+)",
     lambda m, w, h: _extra_svg(m[1], w, h)),
    (r"game_btn_(\w+)", lambda m, w, h: _game_button(m[1], w, h)),
    (r"game_lock_(\w+?)_(\d+)", lambda m, w, h: _lock_picture(m[1], int(m[2]), w, h)),
    (r"game_lock_\w+_lit_\d+", lambda m, w, h: things.glow_mark(w, h)),
    (r"game_lock_unused", lambda m, w, h: ui.black(w, h, "#6d5f50")),
    (r"game_slot(\d+)_(\d)", lambda m, w, h: things.bar_tile(int(m[1]), int(m[2]), w, h)),
    (r"game_closeup_(\d+)", lambda m, w, h: things.closeup(int(m[1]), w, h)),
    (r"game_coin(\d)_(\d)", lambda m, w, h: things.coin_hole(int(m[1]) - 1, int(m[2]), w, h)),
    (r"game_set_piece", lambda m, w, h: things.set_piece(w, h)),
    (r"game_item_kesi", lambda m, w, h: things.crossed_out(w, h)),
    (r"game_item_flame", lambda m, w, h: things.item_frame(w, h)),
    (r"game_magnifier", lambda m, w, h: things.magnifier(w, h)),
    (r"game_item_panel", lambda m, w, h: things.panel(w, h)),
    (r"game_item_panel_close", lambda m, w, h: things.close_button(w, h)),
    (r"game_backdrop", lambda m, w, h: ui.backdrop(w, h)),
    (r"game_nav_Turn(Left|Right)Button", lambda m, w, h: ui.nav_button(w, h, m[1].lower())),
    (r"game_nav_BackButton", lambda m, w, h: ui.nav_button(w, h, "back")),
    (r"game_nav_BackButton_turn", lambda m, w, h: ui.nav_button(w, h, "turn")),
    (r"game_no_back", lambda m, w, h: ui.no_back(w, h)),
    (r"game_say_(\w+)", lambda m, w, h: ui.caption(m[1], w, h)),
    (r"game_echo_panel_(\d)", lambda m, w, h: things.echo_panel(int(m[1]), w, h)),
    (r"game_echo_(Button\d)_([12])", lambda m, w, h: things.echo_mark(m[1], int(m[2]), w, h)),
    (r"game_Menu_Go", lambda m, w, h: ui.menu_panel(w, h)),
    (r"game_bgm_(on|off)", lambda m, w, h: ui.music_switch(w, h, m[1] == "on")),
    (r"game_KouryakuCheck_Go", lambda m, w, h: ui.hint_check(w, h)),
    (r"game_KouryakuPageButton([12])_Go",
     lambda m, w, h: ui.button(w, h, text.say("button.page_previous" if m[1] == "1"
                                              else "button.page_next"), kind="plain")),
    (r"game_hint_(\d+)", lambda m, w, h: ui.hint_page(int(m[1]), w, h)),
    (r"game_hints_unlocked", lambda m, w, h: ui.hints_unlocked(w, h)),
    (r"game_book_(\d+)", lambda m, w, h: ui.notebook_page(int(m[1]), w, h)),
    (r"game_fade2?_(\d+)", lambda m, w, h: ui.fade(int(m[1]), w, h)),
    (r"game_black|title_black", lambda m, w, h: ui.black(w, h)),
    (r"game_Title_Clear", lambda m, w, h: ui.clear_title(w, h)),
    (r"game_Congratulation", lambda m, w, h: ui.congratulation(w, h)),
    (r"game_OPENURL_Gamen", lambda m, w, h: ui.end_screen(w, h)),
    (r"game_time_played", lambda m, w, h: ui.time_played(w, h)),
    (r"game_digit_(\d)", lambda m, w, h: ui.digit(int(m[1]), w, h)),
    (r"title_background", lambda m, w, h: ui.title_background(w, h)),
    (r"title_new_game_check", lambda m, w, h: ui.confirm_panel(w, h)),
    (r"title_loading", lambda m, w, h: ui.loading(w, h)),
    (r"title_SongButton", lambda m, w, h: ui.music_note(w, h)),
    (r"title_(\w+Button)", lambda m, w, h: _labelled_button(m[1], w, h)
     if m[1] in TITLE_BUTTONS else None),
]
_COMPILED = [(re.compile(p + r"\Z"), make) for p, make in PATTERNS]


# ---- Lookups ----


def svg_for(name, width, height):
    """The SVG text of picture `name` at width x height, or None when there is no art for it."""
    for pattern, make in _COMPILED:
        match = pattern.match(name)
        if match:
            return make(match, width, height)
    return None


def svg_in_languages(name, width, height):
    """{language: SVG text} of picture `name` drawn in each language, or None without art."""
    drawn = {}
    for lang in text.LANGUAGES:
        with text.speaking(lang):
            drawn[lang] = svg_for(name, width, height)
    return None if drawn[text.LANGUAGES[0]] is None else drawn


def spot(view, name):
    """Where `view` draws the thing of button or object `name`: ((x, y), (w, h)) in cell
    coordinates (centre origin, y up), or None when the composition has no place for it.
    A name carrying its view as suffix (AHusumaSime_HUSUMAROPEN) is found by its base name."""
    if view not in VIEWS:
        return None
    spots = composed(view).spots
    rect = spots.get(name) or spots.get(name.removesuffix(f"_{view}"))
    return cell(rect) if rect else None


def overlay_spot(picture):
    """Where an overlay picture of a list (a lit mark, a lid, a glow) lies in the view that shows
    it, as ((x, y), (w, h)) in cell coordinates, or None for any other picture."""
    entry = EXTRA_OVERLAYS.get(picture)
    return cell(entry[1]) if entry else None


def save_glyphs():
    """Keeps the glyph file to the glyphs drawn in this run (call after generating everything)."""
    text.GLYPHS.save(keep=text.USED)
