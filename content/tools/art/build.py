#!/usr/bin/env python3
"""Writes every picture of the game's art into content/art/ at its natural size, for review (the
contact sheets) and as the reference the scene generator's pictures must match, then trims the
glyph file to the glyphs the pictures use and prints the sizes.

Run: python3 content/tools/art/build.py
"""

import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

import art  # noqa: E402

CONTENT = HERE.parents[1]
OUT = CONTENT / "art"
TITLE_LIMIT = 300 * 1024
TOTAL_LIMIT = 3 * 1024 * 1024


def catalog():
    """Every picture name with its natural size, in contact-sheet order."""
    layout = json.loads((CONTENT / "design" / "layout.json").read_text(encoding="utf-8"))
    names = [(f"game_view_{v}", 700, 600) for v in layout["views"]]
    for view in layout["views"]:
        for name, (rect, _) in art.composed(view).overlays.items():
            kind = "pickup" if name.startswith("Item") else "obj"
            names.append((f"game_{kind}_{name}", round(rect[2]), round(rect[3])))
    names += [(name, round(r[2]), round(r[3])) for name, (_, r, _) in art.EXTRA_OVERLAYS.items()]
    names.append(("game_btn_hotspot", 216, 84))
    names += [(f"game_btn_{n}", 420 if n in ("AAAABGM_ONOFF", "AAAAKouryaku_Check") else 360
               if n.startswith("AAPush") else 220, 110 if n.startswith(("AAPush", "AAAAB", "AAAAKouryaku_C"))
               else 90) for n in art.UI_BUTTONS]
    for lock, count, size in (("Change1", 6, (110, 150)), ("Iroiro2", 4, (135, 150)),
                              ("Iroiro3", 3, (210, 210)), ("Iroiro4", 6, (200, 200)),
                              ("Button1", 3, (120, 90)), ("Button2", 3, (120, 90)),
                              ("Button3", 3, (120, 90))):
        names += [(f"game_lock_{lock}_{i}", *size) for i in range(count)]
    names.append(("game_lock_unused", 216, 84))
    names += [(f"game_slot{s}_{e}", 100, 100) for s in range(1, 11) for e in range(5)]
    names += [(f"game_closeup_{e}", 400, 220) for e in range(40)]
    names += [(f"game_coin{h}_{n}", 160, 160) for h in (1, 2, 3) for n in range(4)]
    names += [("game_set_piece", 130, 160), ("game_item_kesi", 100, 100),
              ("game_item_flame", 108, 108), ("game_magnifier", 60, 145),
              ("game_item_panel", 500, 236), ("game_item_panel_close", 80, 70)]
    names += [("game_backdrop", 720, 1280), ("game_nav_TurnLeftButton", 220, 90),
              ("game_nav_TurnRightButton", 220, 90), ("game_nav_BackButton", 220, 90),
              ("game_no_back", 240, 110), ("game_Menu_Go", 600, 700), ("game_bgm_on", 200, 80),
              ("game_bgm_off", 200, 80), ("game_hints_unlocked", 240, 60),
              ("game_KouryakuCheck_Go", 600, 400), ("game_KouryakuPageButton1_Go", 180, 80),
              ("game_KouryakuPageButton2_Go", 180, 80)]
    names += [(f"game_hint_{i}", 600, 500) for i in range(17)]
    names += [(f"game_book_{i}", 620, 330) for i in range(10)]
    names += [(f"game_fade_{i}", 700, 600) for i in range(14)]
    names += [("game_black", 720, 1280), ("game_Title_Clear", 600, 200),
              ("game_Congratulation", 600, 200), ("game_OPENURL_Gamen", 720, 1280)]
    names += [("title_background", 720, 1280), ("title_NewGameButton", 360, 110),
              ("title_ContinueButton", 360, 110), ("title_PrivacyButton", 300, 70),
              ("title_SongButton", 100, 80), ("title_new_game_check", 600, 420),
              ("title_NewGameYesButton", 220, 100), ("title_NewGameNoButton", 220, 100),
              ("title_loading", 400, 120), ("title_black", 720, 1280)]
    return names


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    written = {}
    for name, w, h in catalog():
        svg = art.svg_for(name, w, h)
        if svg is None:
            raise SystemExit(f"art/build: no art for {name}")
        path = OUT / f"{name}.svg"
        if not path.exists() or path.read_text(encoding="utf-8") != svg:
            path.write_text(svg, encoding="utf-8")
        written[path.name] = len(svg.encode("utf-8"))
    for stale in OUT.glob("*.svg"):
        if stale.name not in written:
            stale.unlink()
    art.save_glyphs()
    total = sum(written.values())
    title = sum(size for name, size in written.items() if name.startswith("title_"))
    largest = max(written.items(), key=lambda item: item[1])
    print(f"art: {len(written)} pictures, {total / 1024:.0f} KB in all (limit "
          f"{TOTAL_LIMIT // 1024} KB), title {title / 1024:.0f} KB (limit {TITLE_LIMIT // 1024} KB),"
          f" largest {largest[0]} {largest[1] / 1024:.1f} KB")
    if total > TOTAL_LIMIT or title > TITLE_LIMIT:
        raise SystemExit("art/build: over the size budget")


if __name__ == "__main__":
    main()
