"""Checks of the view dressing (content/design/dressing.json): every state a close-up shows (a
world object that comes with a progress flag, or the opened view a place leads to once its flag
is set) has its counterpart on the overview that shows that thing (a world object or a dressing
row with that flag), unless the table says why that overview does not show it; and every row
names entries of the game's progress table and a picture of the art package in its own view.

Run: python3 -m unittest discover -s tests/content -p 'test_*.py'
"""

import json
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
sys.path.insert(0, str(CONTENT / "tools"))

import art  # noqa: E402

DESIGN = CONTENT / "design"
LAYOUT = json.loads((DESIGN / "layout.json").read_text(encoding="utf-8"))
DRESSING = json.loads((DESIGN / "dressing.json").read_text(encoding="utf-8"))
PARK = "24_16"


def back_map():
    """View -> the view Back leads to, from the design's view tables."""
    text = (DESIGN / "game-design.md").read_text(encoding="utf-8")
    return dict(re.findall(r"^\| `(\w+)` \| `(\w+)` \|", text, re.M))


def progress_names():
    table = (ROOT / "game" / "progress" / "progress_table.h").read_text(encoding="utf-8")
    return set(re.findall(r'\{Id::\w+, "(\w+)", "KEY_\w+"', table))


def close_up_states():
    """(overview, flag, what) for every state a close-up shows: a world object of a close-up
    shows its state to the view Back leads to; a place whose hotspot leads to an opened view
    once its flag is set shows it in the view the hotspot is in."""
    back = back_map()
    states = []
    for name, entry in LAYOUT["world_objects"].items():
        view, flag = entry["view"], entry.get("flag")
        overview = back.get(view)
        # Views Back turns round between (the room's two sides) are no close-ups.
        if flag and view != PARK and overview and back.get(overview) != view:
            states.append((overview, flag, f"{name} in {view}"))
    hotspots = (ROOT / "game" / "navigation" / "hotspots.h").read_text(encoding="utf-8")
    where = {b["handlers"][0]: view for view, e in LAYOUT["views"].items() for b in e["buttons"]}
    for handler, flag in re.findall(r'\{"(\w+)",\s*\w+,\s*opened\(Id::(t\d+open)\)', hotspots):
        states.append((where[handler], flag, f"the place of {handler} opened"))
    return states


def counterparts():
    """(view, flag) pairs a view shows by itself: its world objects and its dressing rows."""
    shown = {(e["view"], e.get("flag")) for e in LAYOUT["world_objects"].values()}
    for view, rows in DRESSING["views"].items():
        for row in rows:
            shown.update((view, flag) for flag, value in row["when"].items() if value == 1)
    return shown


class DressingTest(unittest.TestCase):
    def test_every_state_of_a_close_up_shows_on_its_overview(self):
        shown, unseen = counterparts(), DRESSING["unseen"]
        states = close_up_states()
        self.assertGreater(len(states), 20)
        missing = [f"{overview} shows nothing for {flag} ({what})"
                   for overview, flag, what in states
                   if (overview, flag) not in shown and flag not in unseen.get(overview, {})]
        self.assertEqual(missing, [])

    def test_an_unseen_state_is_one_a_close_up_has_and_its_overview_does_not_show(self):
        states = {(overview, flag) for overview, flag, _ in close_up_states()}
        shown = counterparts()
        for overview, flags in DRESSING["unseen"].items():
            for flag, reason in flags.items():
                self.assertIn((overview, flag), states, f"{overview}: {flag} is no state there")
                self.assertNotIn((overview, flag), shown, f"{overview} does show {flag}")
                self.assertTrue(reason.strip(), f"{overview}: {flag} gives no reason")

    def test_every_row_names_progress_entries_and_a_picture_of_its_view(self):
        names = progress_names()
        self.assertIn("t3open", names)
        for view, rows in DRESSING["views"].items():
            for row in rows:
                self.assertTrue(row["when"], row["name"])
                for flag, value in row["when"].items():
                    self.assertIn(flag, names, f"{row['name']}: {flag} is no progress entry")
                    self.assertIn(value, (0, 1), row["name"])
                drawn = art.dressing.DRESSINGS.get(row["name"])
                self.assertIsNotNone(drawn, f"{row['name']} has no picture")
                self.assertEqual(drawn[0], view, f"{row['name']} is drawn for another view")


if __name__ == "__main__":
    unittest.main()
