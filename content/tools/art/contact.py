#!/usr/bin/env python3
"""Renders the pictures the shipped scenes show into PNG contact sheets with headless Chromium,
so the game's whole look can be reviewed at once, one set per language (OUT_DIR/en/, OUT_DIR/ja/): every view as the game first shows it (its
picture with the objects shown at the start in their places), the title and the game's panels
as they open, every picture list of a manager's fields in its order, and every other picture.

Everything is drawn at the size a 390 px wide phone shows it (the 720-unit screen scaled to
390 px, times the scale of the object showing the picture), so a clue that reads on the sheet
reads in the game.

Run: python3 content/tools/art/contact.py [OUT_DIR]   (default build/contact-sheets; needs
Chromium, Debian package chromium; scripts/contact-sheet.sh installs it)
"""

import html
import json
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
CONTENT = ROOT / "content"
sys.path.insert(0, str(ROOT / "content" / "tools"))
from art.text import LANGUAGES  # noqa: E402
from scenekit import picture_variant  # noqa: E402

SCENES = ("TitleScene", "GameScene")
PHONE = 390 / 720  # screen pixels per scene unit on a 390 px wide phone
SHEET_W, MAX_SHEET_H = 820, 1400  # two views a row: the sheet shows at 1:1 on a screen
GAP, LABEL_H, TITLE_H = 14, 22, 44
STYLE = ("body{margin:0;background:#3a3430;font:14px sans-serif;color:#e8dcc4}"
         "h1{position:absolute;left:14px;top:6px;margin:0;font-size:22px;color:#f4ead4}"
         ".c{position:absolute;background:#4a433e;overflow:hidden}"
         ".c img{position:absolute}"
         ".l{position:absolute;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}"
         ".h{position:absolute;font-size:17px;font-weight:bold;color:#f4ead4}")
HEADING = None  # a cell of this width starts a new row under a heading
# The game scene's panels and screens drawn whole on the screens sheets.
SCREENS = ("Menu_Go", "KouryakuCheck_Go", "Kouryaku_Go", "Item_Panel", "ItemBar",
           "OPENURL_Gamen")


# ---- Reading the scenes ----


def svg_size(path):
    head = path.read_text(encoding="utf-8")[:400]
    return tuple(float(re.search(rf'\b{key}="([\d.]+)"', head)[1]) for key in ("width", "height"))


def shown_file(path, lang):
    """The file a picture shows in `lang`: its variant when it has one, as the engine picks."""
    variant = CONTENT / picture_variant(path, lang)
    return variant if variant.exists() else CONTENT / path


def picture_of(node):
    image = node.get("image")
    return image.get("picture") if isinstance(image, dict) else image


class SceneFile:
    """A scene's pictures with the scale each is shown at, its picture lists and its views."""

    def __init__(self, name, lang):
        index = json.loads((CONTENT / "scenes" / "index.json").read_text(encoding="utf-8"))
        file = index["scenes"][name]
        self.data = json.loads((CONTENT / "scenes" / file).read_text(encoding="utf-8"))
        self.files = {n: shown_file(p, lang) for n, p in self.data["pictures"].items()}
        self.scale = {}
        self.lists = {}  # "Object.field" -> picture names
        for root in self.data["objects"]:
            self._walk(root, 1.0)
        for names in self.lists.values():
            scale = next((self.scale[n] for n in names if n in self.scale), 1.0)
            for n in names:
                self.scale.setdefault(n, scale)

    def _walk(self, node, scale):
        scale *= node.get("scale", 1.0)
        picture = picture_of(node)
        if picture:
            self.scale.setdefault(picture, scale)
        for component in node.get("components", []):
            for field, value in component.get("fields", {}).items():
                if isinstance(value, list) and any(v in self.files for v in value):
                    names = [v for v in value if v in self.files]
                    if names not in self.lists.values():
                        self.lists[f"{node['name']}.{field}"] = names
        for child in node.get("children", []):
            self._walk(child, scale)

    def phone_size(self, picture):
        w, h = svg_size(self.files[picture])
        factor = PHONE * self.scale.get(picture, 1.0)
        return round(w * factor), round(h * factor)

    def shown(self, names, also=frozenset()):
        """(name, [(picture, x, y, w, h) in phone pixels from the top left of all of them]) for
        each named object as it first shows: its own picture, then every object under it shown
        at the start (and those named in `also`, as a state of the game shows them), in
        painting order."""
        nodes = {node["name"]: node for node, _ in self._nodes()}
        for name in names:
            layers = []
            self._shown(nodes[name], (0, 0), 1.0, layers, top=True, also=also)
            left = min(x for _, x, _, _, _ in layers)
            top = min(y for _, _, y, _, _ in layers)
            yield name, [(p, x - left, y - top, w, h) for p, x, y, w, h in layers]

    def _shown(self, node, centre, scale, layers, top=False, also=frozenset()):
        fades = any(c["class"] in ("fadein", "fadeout") for c in node.get("components", []))
        hidden = node.get("active") is False and node["name"] not in also
        if (hidden or fades) and not top:
            return  # hidden, or a cover that fades away
        x, y = (0, 0) if top else node.get("position", (0, 0))[:2]
        cx, cy = centre[0] + x * scale, centre[1] - y * scale
        scale *= node.get("scale", 1.0)
        picture = picture_of(node)
        if picture and node.get("size"):
            w, h = node["size"][0] * scale, node["size"][1] * scale
            layers.append((picture, (cx - w / 2) * PHONE, (cy - h / 2) * PHONE, w * PHONE,
                           h * PHONE))
        for child in node.get("children", []):
            self._shown(child, (cx, cy), scale, layers, also=also)

    def _nodes(self):
        stack = [(n, None) for n in self.data["objects"]]
        while stack:
            node, parent = stack.pop()
            yield node, parent
            stack += [(c, node) for c in node.get("children", [])]


# ---- Laying out the sheets ----


def shelf(entries, title):
    """Packs (label, w, h, layers) cells left to right into rows, a cell of width HEADING
    starting a new row under its label; yields sheets of HTML."""
    cells, x, y, row_h = [], GAP, TITLE_H, 0
    sheets = []
    for label, w, h, layers in entries:
        cell_w = SHEET_W - 2 * GAP if w is HEADING else max(w, 150)
        if w is HEADING and x > GAP or x + cell_w > SHEET_W - GAP:
            x, y, row_h = GAP, y + row_h + GAP, 0
        if y + h + LABEL_H > MAX_SHEET_H and cells:
            sheets.append((cells, y))
            cells, x, y, row_h = [], GAP, TITLE_H, 0
        cells.append((label, x, y, cell_w, w, h, layers))
        x += cell_w + GAP
        row_h = max(row_h, h + LABEL_H)
    if cells:
        sheets.append((cells, y + row_h + GAP))
    for number, (sheet_cells, height) in enumerate(sheets, start=1):
        parts = [f"<!doctype html><meta charset=utf-8><style>{STYLE}</style>",
                 f"<h1>{html.escape(title)} ({number}/{len(sheets)})</h1>"]
        for label, cx, cy, cell_w, w, h, layers in sheet_cells:
            if w is HEADING:
                parts.append(f'<div class=h style="left:{cx}px;top:{cy}px">{html.escape(label)}'
                             "</div>")
                continue
            parts.append(f'<div class=l style="left:{cx}px;top:{cy}px;width:{cell_w}px">'
                         f"{html.escape(label)}</div>")
            parts.append(f'<div class=c style="left:{cx}px;top:{cy + LABEL_H}px;width:{w}px;'
                         f'height:{h}px">')
            for path, lx, ly, lw, lh in layers:
                parts.append(f'<img src="{path.as_uri()}" style="left:{lx:.1f}px;top:{ly:.1f}px;'
                             f'width:{lw:.1f}px;height:{lh:.1f}px">')
            parts.append("</div>")
        yield "".join(parts), SHEET_W, max(height, TITLE_H + 40)


def composites(scene, names, also=frozenset(), label=None):
    cells = []
    for name, layers in scene.shown(names, also):
        name = label or name
        w = round(max(x + lw for _, x, _, lw, _ in layers))
        h = round(max(y + lh for _, _, y, _, lh in layers))
        cells.append((name, w, h, [(scene.files[p], x, y, lw, lh) for p, x, y, lw, lh in layers]))
    return cells


def single(scene, picture):
    w, h = scene.phone_size(picture)
    return (picture, w, h, [(scene.files[picture], 0, 0, w, h)])


def dressed(game):
    """Every view the dressing table dresses: as first shown, with each of its dressings alone
    (a label naming its conditions), and with all of them."""
    table = json.loads((CONTENT / "design" / "dressing.json").read_text(encoding="utf-8"))
    cells = []
    for view, rows in table["views"].items():
        cells.append((view, HEADING, 0, []))
        cells += composites(game, [view], label=f"{view}: as first shown")
        for row in rows:
            when = ", ".join(f"{k}={v}" for k, v in row["when"].items())
            cells += composites(game, [view], frozenset({row["name"]}), f"{view}: {when}")
        if len(rows) > 1:
            cells += composites(game, [view], frozenset(r["name"] for r in rows), f"{view}: all")
    return cells


def sheet_groups(lang):
    """(file prefix, title, cells) of every sheet group in language `lang`."""
    layout = json.loads((CONTENT / "design" / "layout.json").read_text(encoding="utf-8"))
    game, title = SceneFile("GameScene", lang), SceneFile("TitleScene", lang)
    yield "views", "Views as first shown, at phone size", composites(game, layout["views"])
    yield "dressed", "Dressed views in each state", dressed(game)
    yield "screens", "Screens and panels as they open", (
        composites(title, ("Canvas", "NewGameCheck")) + composites(game, SCREENS))
    listed, lists = set(), []
    for scene in (title, game):
        for name, pictures in scene.lists.items():
            listed.update(pictures)
            lists.append((name, HEADING, 0, []))
            lists += [single(scene, p) for p in pictures]
    yield "lists", "Picture lists of the managers' fields", lists
    for scene in (title, game):
        rest = [p for p in scene.files if p not in listed and not p.startswith("game_view_")]
        yield f"pictures-{scene.data['scene']}", f"{scene.data['scene']}: other pictures", [
            single(scene, p) for p in sorted(rest)]


# ---- Rendering ----


def chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        if shutil.which(name):
            return shutil.which(name)
    raise SystemExit("contact sheets: Chromium is missing (scripts/install-deps.sh sheets)")


def render(browser, page, png, width, height, transparent=False):
    """Screenshots a page at the given size; `transparent` keeps what it leaves unpainted clear."""
    clear = ["--default-background-color=00000000"] if transparent else []
    subprocess.run([browser, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                    *clear, "--force-device-scale-factor=1", "--virtual-time-budget=10000",
                    f"--window-size={width},{height}", f"--screenshot={png}", page.as_uri()],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not png.exists():
        raise SystemExit(f"contact sheets: Chromium wrote no {png.name}")


def main():
    top = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "contact-sheets"
    for old in top.glob("**/*.png"):
        old.unlink()
    browser = chromium()
    jobs = []
    with tempfile.TemporaryDirectory() as tmp:
        for lang in LANGUAGES:
            out = top / lang
            out.mkdir(parents=True, exist_ok=True)
            for prefix, title, cells in sheet_groups(lang):
                for number, (page_html, width, height) in enumerate(shelf(cells, title), start=1):
                    page = Path(tmp) / f"{lang}-{prefix}-{number:02d}.html"
                    page.write_text(page_html, encoding="utf-8")
                    jobs.append((page, out / f"{prefix}-{number:02d}.png", width, height))
        with ThreadPoolExecutor(max_workers=4) as pool:
            list(pool.map(lambda job: render(browser, *job), jobs))
    print(f"contact sheets: {len(jobs)} sheets in {top}/" + "{" + ",".join(LANGUAGES) + "}")


if __name__ == "__main__":
    main()
