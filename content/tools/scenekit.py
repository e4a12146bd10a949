"""Shared builders for the scene generator: scene objects, components, picture and sound tables,
and the layout of a view cell.

Every room module (nav, items, locks, sequences) builds into the same Scene through these
helpers, so object names stay unique, pictures land under one folder and no two modules put
buttons on the same spot of a view. Every picture is the game's art (content/tools/art), drawn
when the scene is written at the size of the object that shows it, and every object of a view
lies where the view's drawing shows its thing (see Board.fit_to_art).

Sections: files, the Scene and its objects, view cells and their slots.
"""

import json
from pathlib import Path

import art

CONTENT = Path(__file__).resolve().parent.parent

# A view cell: 700 units wide; the picture is 700 x 600 so that rows 600 apart never overlap.
CELL_W, CELL_H = 700, 600
# The top of a cell carries the view's card text; the rest is a grid of slots for buttons and
# world objects, handed out in the order the modules ask for them.
SLOT_COLUMNS = (-232, 0, 232)
SLOT_ROWS = (45, -50, -145, -240)
SLOT_W, SLOT_H = 216, 84
PARK = "24_16"  # the board cell that no operation enters: home of unused objects

# ---- Files ----

# What all pictures of the game together, and the title scene's alone, may weigh: the title shows
# once its pictures are in, and the whole game downloads on a phone.
PICTURE_BUDGET = 3 * 1024 * 1024
TITLE_PICTURE_BUDGET = 300 * 1024
# What the other languages' variants of the pictures that hold words may add, all together.
VARIANT_BUDGET = 1536 * 1024


def write_if_changed(path, data):
    """Writes a generated file only when its content differs, so reruns leave git clean."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


# The game's clips, made by scripts/make-sounds.sh.
SOUND_CLIPS = ("click", "knock", "paper", "book", "cushion", "slide", "creak", "unlock",
               "final_unlock", "get", "fire", "water", "sake", "screw", "start", "clear", "bgm", "nudge")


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
        self._sizes = {}  # picture -> the size it was registered with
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

    def nodes(self):
        return self._by_name.values()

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

    def art(self, name, width, height):
        """Registers picture `name` of the game's art; it is drawn at width x height unless an
        object of another size shows it (see picture_sizes)."""
        self.pictures[name] = f"{self.folder}/pictures/{name}.svg"
        self._sizes.setdefault(name, (width, height))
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

    def picture_sizes(self):
        """The size each picture is drawn at: that of the first object showing it; an entry of
        a picture list that no object shows at first takes the size of the object showing
        another entry of the list; otherwise the size it was registered with."""
        shown = {}

        def walk(node):
            image = node.get("image")
            picture = image.get("picture") if isinstance(image, dict) else image
            if picture and node.get("size"):
                shown.setdefault(picture, tuple(node["size"]))
            for child in node.get("children", []):
                walk(child)

        for root in self.roots:
            walk(root)
        for names in self._picture_lists():
            size = next((shown[n] for n in names if n in shown), None)
            for name in names if size else ():
                shown.setdefault(name, size)
        return {name: shown.get(name, self._sizes[name]) for name in self.pictures}

    def _picture_lists(self):
        for node in self._by_name.values():
            for entry in node.get("components", []):
                for value in entry.get("fields", {}).values():
                    if isinstance(value, list) and any(v in self.pictures for v in value):
                        yield [v for v in value if v in self.pictures]

    def write_pictures(self, files):
        """Draws every picture of the scene into its folder, in the first language; a picture
        that holds words is drawn again in every other language, into the folder's LANG/
        subfolder (see picture_variant). Removes files it no longer names; a picture without art
        stops the build. Pictures that come out the same in every language (blank cells,
        repeated pages, the title's black and the game's) are one file, the first drawn of them
        (scenes in the order written, pictures by name), which each of them names in its scene's
        table: they stay pictures of their own in the game. `files` maps the drawings already
        written, by any scene, to their file."""
        folder = CONTENT / self.folder / "pictures"
        first, *others = art.text.LANGUAGES
        self.variants = {lang: {} for lang in others}  # lang -> {file path: variant path}
        for name, (width, height) in sorted(self.picture_sizes().items()):
            drawn = art.svg_in_languages(name, round(width), round(height))
            if drawn is None:
                raise ValueError(f"{self.name}: the art has no picture {name!r}")
            own = f"{self.folder}/pictures/{name}.svg"
            self.pictures[name] = files.setdefault(
                tuple(drawn[lang] for lang in art.text.LANGUAGES), own)
            if self.pictures[name] != own:
                continue
            write_if_changed(folder / f"{name}.svg", drawn[first])
            for lang in others:
                if drawn[lang] != drawn[first]:
                    path = picture_variant(self.pictures[name], lang)
                    write_if_changed(CONTENT / path, drawn[lang])
                    self.variants[lang][self.pictures[name]] = path
        named = set(self.pictures.values())
        for stale in folder.glob("*"):
            if stale.is_file() and f"{self.folder}/pictures/{stale.name}" not in named:
                stale.unlink()
        for lang in others:
            kept = {Path(path).name for path in self.variants[lang].values()}
            for stale in (folder / lang).glob("*.svg"):
                if stale.name not in kept:
                    stale.unlink()

    def write(self, file_name, files):
        """Writes the scene file and its pictures; `files` as for write_pictures, shared by the
        scenes of one build."""
        self.write_pictures(files)
        text = json.dumps(self.to_json(), ensure_ascii=False, indent=1) + "\n"
        write_if_changed(CONTENT / "scenes" / file_name, text)


def picture_variant(path, lang):
    """Where the `lang` variant of a picture file lies: beside it, in a folder named after the
    language (title/pictures/title_background.svg -> title/pictures/ja/title_background.svg).
    The engine looks there when it shows a picture in that language."""
    path = Path(path)
    return str(path.parent / lang / path.name)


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

    def world_object(self, name, layout):
        """A world object of the design (shown while its flag is 1) in its view, created once.

        The hotspot that an object carries and the manager that drives it both ask for it here,
        so it does not matter which of them comes first. Its picture shows a state of the view's
        drawing and lets taps through to the buttons it lies over (the buttons it carries still
        take theirs)."""
        if self.scene.has(name):
            return self.scene.node(name)
        info = layout["world_objects"].get(name) or layout["transient_objects"][name]
        picture = self.scene.art(f"game_obj_{name}", SLOT_W, SLOT_H)
        return self.place(info["view"], obj(name, size=(SLOT_W, SLOT_H), image=picture,
                                            active=False, touch=False))

    def _paint_as_drawn(self, view):
        """The objects of a view that its drawing layers (world objects, pickups, a sliding
        lid) paint in that order, each over the ones before it (the board swung down over the
        board hanging loose, the lamp's glow over the opened niche, the tool chest's lid over
        the scissors while it slides), whichever room placed them first; other objects keep
        their places."""
        layers = list(art.composed(view).overlays)
        children = self.cell(view).get("children", [])
        places = [i for i, child in enumerate(children) if child["name"] in layers]
        ranked = sorted((children[i] for i in places), key=lambda child: layers.index(child["name"]))
        for i, child in zip(places, ranked):
            children[i] = child

    def fit_to_art(self):
        """Moves every object of a view onto the place where the view's drawing shows its thing,
        at that size (call once all rooms are built). An object the drawing has no place for
        takes the place its picture has in the drawing (a lit mark), else that of a child lying
        exactly over it (a picture carrying its button), else keeps its place in its parent,
        moved and scaled with it.

        The drawing shows small things inside larger tappable places (a keyhole in a door, a
        wrench in a bucket), so the bare buttons of a view lie below its other objects, the
        larger below the smaller: a thing inside a place takes the taps on itself."""
        for view in self.cells:
            if view in art.VIEWS:
                self._paint_as_drawn(view)
                cell = self.cell(view)
                for node in cell.get("children", []):
                    _fit(view, node, (0, 0), (1, 1))
                cell.get("children", []).sort(key=_paint_order)


def _paint_order(node):
    bare_button = "button" in node and not node.get("children")
    width, height = node.get("size", (0, 0))
    return (0, -width * height) if bare_button else (1, 0)


def _spot_of(view, node):
    image = node.get("image")
    spot = art.spot(view, node["name"]) or art.overlay_spot(image if isinstance(image, str)
                                                            else None)
    for child in node.get("children", []) if spot is None else ():
        if child.get("size") == node.get("size") and not any(child.get("position", [0, 0])):
            spot = art.spot(view, child["name"])
            if spot:
                break
    return spot


def _fit(view, node, origin, scale):
    """Fits `node` (a child of a point at `origin` in cell coordinates, whose parent was scaled
    by `scale`) and its children to the view's drawing."""
    x, y = node.get("position", (0, 0))[:2]
    w, h = node.get("size", (0, 0))
    spot = _spot_of(view, node)
    if spot:
        (spot_x, spot_y), (spot_w, spot_h) = spot
        node["position"] = [spot_x - origin[0], spot_y - origin[1]]
        scale = (spot_w / w, spot_h / h) if w and h else (1, 1)
    else:
        node["position"] = [round(x * scale[0]), round(y * scale[1])]
    if w and h:
        node["size"] = [round(w * scale[0]), round(h * scale[1])]
    at = (origin[0] + node["position"][0], origin[1] + node["position"][1])
    for child in node.get("children", []):
        _fit(view, child, at, scale)
