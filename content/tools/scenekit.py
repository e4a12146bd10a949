"""Shared builders for the scene generator: scene objects, components, picture and sound tables,
placeholder SVG cards, and the layout of a view cell.

Every room module (nav, items, locks, sequences) builds into the same Scene through these
helpers, so object names stay unique, pictures land under one folder and no two modules put
buttons on the same spot of a view.

Sections: placeholder files, the Scene and its objects, view cells and their slots.
"""

import json
from pathlib import Path
from xml.sax.saxutils import escape

CONTENT = Path(__file__).resolve().parent.parent

# A view cell: 700 units wide; the picture is 700 x 600 so that rows 600 apart never overlap.
CELL_W, CELL_H = 700, 600
# The top of a cell carries the view's card text; the rest is a grid of slots for buttons and
# world objects, handed out in the order the modules ask for them.
SLOT_COLUMNS = (-232, 0, 232)
SLOT_ROWS = (45, -50, -145, -240)
SLOT_W, SLOT_H = 216, 84
PARK = "24_16"  # the board cell that no operation enters: home of unused objects

# ---- Placeholder files ----


def _text_width(text, size):
    """Rough width of a line: CJK glyphs are square, the rest about half as wide."""
    return sum(size if ord(ch) > 0x2E80 else size * 0.55 for ch in text)


def wrap(text, width, size):
    """Breaks text into lines no wider than `width` (words, or single CJK glyphs)."""
    lines, line = [], ""
    for word in text.replace("\n", " \n ").split(" "):
        if word == "\n":
            lines.append(line)
            line = ""
            continue
        candidate = (line + " " + word).strip()
        if _text_width(candidate, size) <= width or not line:
            line = candidate
        else:
            lines.append(line)
            line = word
        while _text_width(line, size) > width and len(line) > 1:
            cut = len(line)
            while cut > 1 and _text_width(line[:cut], size) > width:
                cut -= 1
            lines.append(line[:cut])
            line = line[cut:]
    if line:
        lines.append(line)
    return lines


def card_svg(width, height, title, body="", fill="#f4ecd8", ink="#2b2118", opacity=1.0,
             title_size=None, body_size=None):
    """A small SVG card: a framed rectangle, a bold title and wrapped body text."""
    title_size = title_size or max(10, min(26, height // 5))
    body_size = body_size or max(9, min(17, height // 8))
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">',
        f'<rect x="1" y="1" width="{width - 2}" height="{height - 2}" rx="6" fill="{fill}" '
        f'fill-opacity="{opacity}" stroke="{ink}" stroke-width="2"/>',
    ]
    y = title_size + 4
    if title:
        for line in wrap(title, width - 12, title_size):
            parts.append(f'<text x="6" y="{y}" font-family="sans-serif" font-size="{title_size}" '
                         f'font-weight="bold" fill="{ink}">{escape(line)}</text>')
            y += title_size + 2
    for line in wrap(body, width - 12, body_size):
        y += body_size + 3
        if y > height - 2:
            break
        parts.append(f'<text x="6" y="{y}" font-family="sans-serif" font-size="{body_size}" '
                     f'fill="{ink}">{escape(line)}</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def write_if_changed(path, data):
    """Writes a generated file only when its content differs, so reruns leave git clean."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


# The game's clips, made by scripts/make-sounds.sh.
SOUND_CLIPS = ("click", "knock", "paper", "slide", "unlock", "get", "fire", "water", "clear", "bgm")


def sound_file(clip):
    """The content path of one of the game's clips; a clip that is not there stops the build."""
    relative = f"sounds/{clip}.ogg"
    if clip not in SOUND_CLIPS or not (CONTENT / relative).exists():
        raise ValueError(f"no sound clip {clip!r} in content/sounds/")
    return relative


# ---- The Scene and its objects ----


class Scene:
    """One scene file being built: its picture and sound tables and its object tree.

    Objects are plain dicts in the scene file's format; keys starting with "_" are the builder's
    own notes and are not written.
    """

    def __init__(self, name, folder, resolution=(720, 1280)):
        self.name = name
        self.folder = folder  # pictures go to content/<folder>/pictures/
        self.resolution = list(resolution)
        self.pictures = {}
        self.sounds = {}
        self.roots = []
        self._by_name = {}
        self._slots = {}

    # Objects

    def add(self, node, parent=None):
        """Adds an object (made by obj()) under `parent` (a node or a name) or as a root."""
        name = node["name"]
        if name in self._by_name:
            raise ValueError(f"{self.name}: two objects named {name!r}")
        if isinstance(parent, str):
            parent = self.node(parent)
        self._by_name[name] = node
        for child in node.get("children", []):
            self._index(child)
        if parent is None:
            self.roots.append(node)
        else:
            parent.setdefault("children", []).append(node)
            node["_parent"] = parent["name"]
        return node

    def _index(self, node):
        if node["name"] in self._by_name:
            raise ValueError(f"{self.name}: two objects named {node['name']!r}")
        self._by_name[node["name"]] = node
        for child in node.get("children", []):
            self._index(child)

    def node(self, name):
        return self._by_name[name]

    def has(self, name):
        return name in self._by_name

    def component(self, object_name, class_name):
        """The fields dict of a component on an object, created empty on first use."""
        node = self.node(object_name)
        for entry in node.setdefault("components", []):
            if entry["class"] == class_name:
                return entry.setdefault("fields", {})
        entry = {"class": class_name, "fields": {}}
        node["components"].append(entry)
        return entry["fields"]

    # Pictures and sounds

    def card(self, name, width, height, title, body="", **style):
        """Registers a placeholder card picture named `name` and writes its SVG file."""
        relative = f"{self.folder}/pictures/{name}.svg"
        write_if_changed(CONTENT / relative, card_svg(width, height, title, body, **style))
        return self.picture(name, relative)

    def shade(self, name, width, height, rgb="#000000", opacity=1.0):
        """Registers a plain rectangle picture of one colour and opacity (a fade frame)."""
        relative = f"{self.folder}/pictures/{name}.svg"
        write_if_changed(CONTENT / relative,
                         f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" '
                         f'height="{height}" viewBox="0 0 {width} {height}"><rect width="{width}" '
                         f'height="{height}" fill="{rgb}" fill-opacity="{opacity:.3f}"/></svg>\n')
        return self.picture(name, relative)

    def picture(self, name, relative):
        if self.pictures.get(name, relative) != relative:
            raise ValueError(f"{self.name}: picture {name!r} stands for two files")
        self.pictures[name] = relative
        return name

    def sound(self, clip):
        """Registers one of the game's clips (SOUND_CLIPS) and returns its name."""
        self.sounds[clip] = sound_file(clip)
        return clip

    # Output

    def to_json(self):
        def clean(node):
            out = {k: v for k, v in node.items() if not k.startswith("_") and k != "children"}
            if node.get("children"):
                out["children"] = [clean(c) for c in node["children"]]
            return out

        return {
            "scene": self.name,
            "resolution": self.resolution,
            "pictures": dict(sorted(self.pictures.items())),
            "sounds": dict(sorted(self.sounds.items())),
            "objects": [clean(r) for r in self.roots],
        }

    def write(self, file_name):
        text = json.dumps(self.to_json(), ensure_ascii=False, indent=1) + "\n"
        write_if_changed(CONTENT / "scenes" / file_name, text)


def obj(name, position=None, size=None, image=None, button=None, active=None, touch=None,
        sound=None, loop=None, children=None):
    """A scene object dict with only the keys given."""
    node = {"name": name}
    for key, value in (("position", position), ("size", size), ("image", image),
                       ("button", button), ("active", active), ("touch", touch),
                       ("sound", sound), ("loop", loop)):
        if value is not None:
            node[key] = list(value) if isinstance(value, tuple) else value
    if children:
        node["children"] = children
    return node


def color(rgba, picture=None):
    """An image value: a picture (or none) tinted with [r, g, b, a]."""
    return {"picture": picture, "color": list(rgba)}


# ---- View cells and their slots ----


class Board:
    """The view board inside a Scene: cells named after their views, slots inside each cell."""

    def __init__(self, scene, board_node, cells):
        """`cells` maps each view name to its board point (700·c, −y)."""
        self.scene = scene
        self.node = board_node
        self.cells = cells

    def cell(self, view):
        return self.scene.node(view)

    def take_slot(self, view):
        """The next free slot of a view as (x, y) inside its cell; raises when the view is full."""
        used = self.scene._slots.get(view, 0)
        if used >= len(SLOT_COLUMNS) * len(SLOT_ROWS):
            raise ValueError(f"view {view} has no free slot left")
        self.scene._slots[view] = used + 1
        return (SLOT_COLUMNS[used % len(SLOT_COLUMNS)], SLOT_ROWS[used // len(SLOT_COLUMNS)])

    def place(self, view, node, at=None, parent=None):
        """Adds `node` to a view at `at` (cell coordinates; default the next free slot).

        With `parent` (an object already in the same cell) the node becomes its child and its
        position is converted, so that a revealed button still lands on its own slot."""
        x, y = at if at is not None else self.take_slot(view)
        node["_cell"] = view
        node["_at"] = (x, y)
        if parent is None:
            node["position"] = [x, y]
            return self.scene.add(node, self.cell(view))
        holder = self.scene.node(parent) if isinstance(parent, str) else parent
        hx, hy = holder["_at"]
        node["position"] = [x - hx, y - hy]
        return self.scene.add(node, holder)

    def park(self, node):
        """Puts an object that no view shows into the park cell, which no operation enters."""
        node["_cell"] = PARK
        node["_at"] = (0, 0)
        node["position"] = [0, 0]
        return self.scene.add(node, self.cell(PARK))

    def at(self, name):
        """Where an object placed with place() sits in its cell, for covers and companions."""
        return self.scene.node(name)["_at"]

    def world_object(self, name, layout, style=None):
        """A world object of the design (shown while its flag is 1) in its view, created once.

        The hotspot that an object carries and the manager that drives it both ask for it here,
        so it does not matter which of them comes first."""
        if self.scene.has(name):
            return self.scene.node(name)
        info = layout["world_objects"].get(name) or layout["transient_objects"][name]
        picture = self.scene.card(f"game_obj_{name}", SLOT_W, SLOT_H, name, info.get("shows", ""),
                                  fill="#dfe9d0", **(style or {}))
        return self.place(info["view"], obj(name, size=(SLOT_W, SLOT_H), image=picture,
                                            active=False))
