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
