#!/usr/bin/env python3
"""Renders every SVG of content/art/ into PNG contact sheets under build/contact-sheets/, so the
whole game's look can be reviewed at once. Views are drawn 380 px wide, the size a 390 px wide
phone shows them at, so a clue that reads on the sheet reads in the game.

Run: python3 content/tools/art/contact.py [OUT_DIR]   (needs rsvg-convert, Debian librsvg2-bin)
"""

import base64
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))

from art import text as T  # noqa: E402
from art.svg import Doc  # noqa: E402

ROOT = HERE.parents[2]
ART = ROOT / "content" / "art"
PHONE_W = 380  # a view's width on a 390 px wide screen
CELL_W, CELL_H, LABEL_H = 400, 360, 26
COLUMNS, ROWS = 4, 4

# Sheet groups: (file prefix, title, test on the picture's name).
GROUPS = (
    ("views", "Views at phone size", lambda n: n.startswith("game_view_")),
    ("objects", "Things that come and go in the views",
     lambda n: n.startswith(("game_obj_", "game_pickup_", "game_doormove", "game_glow",
                             "game_omikuzi", "game_lock_Tentou"))),
    ("locks", "Wheels, dials, windows, coin holes",
     lambda n: n.startswith(("game_lock_", "game_coin", "game_set_piece"))),
    ("items", "Item bar and close-ups",
     lambda n: n.startswith(("game_slot", "game_closeup", "game_item", "game_magnifier"))),
    ("pages", "Notebook and hint pages", lambda n: n.startswith(("game_book_", "game_hint_"))),
    ("screens", "Title, menu, buttons, fades and ending", lambda n: True),
)


def rasterize(svg_path, png_path, width, height):
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(png_path),
                    str(svg_path)], check=True)


def fitted(w, h, box_w, box_h):
    scale = min(box_w / w, box_h / h)
    return max(1, round(w * scale)), max(1, round(h * scale))


def svg_size(path):
    head = path.read_text(encoding="utf-8")[:300]
    import re

    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w, h


def sheet(title, entries, out_png, work):
    rows = (len(entries) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL_W, 50 + rows * (CELL_H + LABEL_H)
    doc = Doc(width, height)
    doc.rect(0, 0, width, height, "#3a3430")
    T.draw(doc, title, 16, 36, 26, "#f4ead4", "bold")
    for i, path in enumerate(entries):
        x, y = (i % COLUMNS) * CELL_W, 50 + (i // COLUMNS) * (CELL_H + LABEL_H)
        w, h = svg_size(path)
        box_w = PHONE_W if path.name.startswith("game_view_") else CELL_W - 16
        tw, th = fitted(w, h, box_w, CELL_H - 10)
        png = work / (path.stem + ".png")
        rasterize(path, png, tw, th)
        data = base64.b64encode(png.read_bytes()).decode()
        doc.rect(x + 6, y + LABEL_H, CELL_W - 12, CELL_H - 4, "#4a433e")
        doc.add(f'<image x="{x + (CELL_W - tw) / 2:.0f}" y="{y + LABEL_H + 2}" width="{tw}" '
                f'height="{th}" href="data:image/png;base64,{data}"/>')
        label = path.stem.removeprefix("game_")
        T.draw(doc, label, x + 8, y + LABEL_H - 6, T.fit(label, CELL_W - 16, 17, "sans", 9),
               "#e8dcc4", "sans")
    sheet_svg = work / (out_png.stem + ".svg")
    sheet_svg.write_text(doc.svg(), encoding="utf-8")
    rasterize(sheet_svg, out_png, width, height)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "contact-sheets"
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    remaining = sorted(ART.glob("*.svg"), key=lambda p: p.name)
    if not remaining:
        raise SystemExit(f"contact sheets: no pictures in {ART} (run content/tools/art/build.py)")
    count = 0
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        for prefix, title, wanted in GROUPS:
            group = [p for p in remaining if wanted(p.stem)]
            remaining = [p for p in remaining if p not in group]
            per_sheet = COLUMNS * ROWS
            for start in range(0, len(group), per_sheet):
                part = group[start:start + per_sheet]
                number = start // per_sheet + 1
                sheet(f"{title} ({number})", part, out / f"{prefix}-{number:02d}.png", work)
                count += 1
    print(f"contact sheets: {count} sheets in {out}")


if __name__ == "__main__":
    main()
