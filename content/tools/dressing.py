"""The dressing room of the game scene: the pictures of content/design/dressing.json laid over
their views (drawn by the art package, placed where the view's drawing puts them) and the
"Dressing" object whose component shows each while its conditions over the progress hold.
"""

import json
import re

import art
from scenekit import CONTENT, SLOT_H, SLOT_W, obj

DRESSING = json.loads((CONTENT / "design" / "dressing.json").read_text(encoding="utf-8"))
BACK_MAP = (CONTENT.parent / "game" / "navigation" / "turn_and_back.h").read_text(encoding="utf-8")


def rows():
    """Every dressing row as (view, row), in the table's order."""
    for view, entries in DRESSING["views"].items():
        for row in entries:
            yield view, row


def turn_views():
    """The views where Back turns the player round: those Back leads to and back from (the
    room's two sides), read from the game's back map."""
    back = dict(re.findall(r'\{\{([^}]*)\},\s*BackStep::ToView,\s*"(\w+)"\}', BACK_MAP))
    leads = {view.strip(' "'): to for views, to in back.items() for view in views.split(",")}
    return sorted(v for v, to in leads.items() if leads.get(to) == v)


def add_back_mark(scene):
    """The back button's turn-round mark in the views where Back turns round."""
    scene.add(obj("BackMark"), "Canvas")
    scene.component("BackMark", "BackMark").update({
        "button": "BackButton", "back": "game_nav_BackButton",
        "turn": scene.art("game_nav_BackButton_turn", 220, 90), "moveManager": "MoveManager",
        "turnViews": ",".join(turn_views()),
    })


# The end screen's strip of time played: under the greeting, minutes in three places.
TIME_AT, TIME_SIZE = (0, 200), (460, 70)
DIGIT_SIZE, DIGIT_XS = (34, 56), (-14, 20, 54)
TIME_KEY = "TIME_PLAYED"  # beside the progress keys, never one of them


def add_play_clock(scene):
    digits = [scene.art(f"game_digit_{n}", *DIGIT_SIZE) for n in range(10)]
    places = [obj(f"TimePlayed_{k}", position=(x, 0), size=DIGIT_SIZE, image=digits[0],
                  active=False, touch=False) for k, x in enumerate(DIGIT_XS)]
    scene.add(obj("TimePlayed", position=TIME_AT, size=TIME_SIZE,
                  image=scene.art("game_time_played", *TIME_SIZE), touch=False,
                  children=places), "OPENURL_Gamen")
    scene.add(obj("PlayClock"), "Canvas")
    scene.component("PlayClock", "PlayClock").update({
        "key": TIME_KEY, "screen": "OPENURL_Gamen", "digits": digits,
        "places": [p["name"] for p in places],
    })


def add(scene, board, layout):
    names, when = [], []
    for view, row in rows():
        name = row["name"]
        drawn_in = art.dressing.DRESSINGS.get(name, (None,))[0]
        if drawn_in != view:
            raise ValueError(f"dressing.json: {name} in {view} has no picture drawn for that view")
        picture = scene.art(f"game_dress_{name}", SLOT_W, SLOT_H)
        board.place(view, obj(name, size=(SLOT_W, SLOT_H), image=picture, active=False,
                              touch=False))
        names.append(name)
        when.append(",".join(f"{flag}={value}" for flag, value in row["when"].items()))
    scene.add(obj("Dressing"), "Canvas")
    scene.component("Dressing", "Dressing").update({
        "pictures": names, "when": ";".join(when), "itemManager": "ItemManager",
        "moveManager": "MoveManager",
    })
    add_back_mark(scene)
    add_play_clock(scene)
