"""The thirty items in their bar and close-up forms, the changed forms (the assembled
screwdriver, the rope bucket, the flask without its bead, the battledore's back, the filled
basin), the item bar's frame, crossed-out mark, magnifier and close-up panel, and the lock
pictures (wheel symbols, strokes, dice, windows, coin holes, the gate piece).

Every item is drawn by one function into a 200 x 200 box, so the bar, the close-up and the
views show the same thing.
"""

from . import palette as P
from . import pieces as K
from . import text as T
from .svg import Doc

# ---- The items ----


def _battledore(d, back=False):
    with d.group(transform="rotate(-20 100 100)"):
        K.battledore(d, 100, 95, .75, back=back)


ITEMS = {
    1: lambda d: _battledore(d),
    2: lambda d: K.mikan(d, 100, 110, 60),
    3: lambda d: K.scissors(d, 100, 120, 1.2),
    4: lambda d: (K.cord(d, 30, 150, 170, 60, 1.3),
                 K.bow_knot(d, 100, 100, 1.3)),
    5: lambda d: K.screwdriver(d, 100, 50, 1.5, bit=False),
    6: lambda d: K.screwdriver(d, 100, 30, 1.6, grip=False),
    7: lambda d: K.coin(d, 100, 100, 80, 5),
    8: lambda d: K.coin(d, 100, 100, 80, 10),
    9: lambda d: K.coin(d, 100, 100, 80, 50),
    10: lambda d: K.key(d, 110, 100, 1.1),
    11: lambda d: K.flask(d, 100, 185, 1.25),
    12: lambda d: K.bead(d, 100, 100, 50),
    13: lambda d: K.crowbar(d, 30, 170, 160, 40, 1.2),
    14: lambda d: K.letter(d, 100, 100, 1.3),
    15: lambda d: K.matches(d, 80, 100, 1.1),
    16: lambda d: K.bucket(d, 100, 180, 1.5),
    17: lambda d: K.red_sake_cup(d, 100, 100, 80),
    18: lambda d: K.wrench(d, 40, 160, 160, 40, 1.2),
    19: lambda d: K.lion_dog(d, 100, 190, 1.2, True),
    20: lambda d: K.lion_dog(d, 100, 190, 1.2, False),
}


def _unused(d):
    d.circle(100, 100, 50, P.PAPER_SHADE, **K.ink(2))


def _screwdriver(d):
    K.screwdriver(d, 100, 110, 1.1)


def _rope_bucket(d):
    K.bucket(d, 90, 190, 1.2)
    K.cord(d, 90, 66, 170, 10, 1.1)


def _flask_empty(d):
    K.flask(d, 90, 185, 1.2)
    d.circle(160, 160, 22, "none", stroke=P.INK, stroke_width=3, stroke_dasharray="6 5")


# Changed forms: close-up entry -> drawing. Every item and changed form reads its name, its
# Japanese mark and the line its close-up says ("" for none) from the texts item.N.name,
# item.N.mark and item.N.note.
CHANGED = {35: lambda d: _battledore(d, back=True), 37: _rope_bucket, 38: _flask_empty,
           39: _screwdriver}
LETTER = 14  # its words are the picture, the item only a small mark in the corner


def draw_item(d, number, x, y, size):
    """Item `number` (or a changed form by its close-up entry) into a size x size square."""
    drawing = ITEMS.get(number) or CHANGED.get(number)
    with d.group(transform=f"translate({x} {y}) scale({size / 200})"):
        (drawing or _unused)(d)


def item_picture(number, w, h):
    """An item alone on nothing, as it lies in a view."""
    d = Doc(w, h, (0, 0, 200, 200))
    draw_item(d, number, 0, 0, 200)
    return d.svg()


def bar_tile(slot, entry, w, h):
    """Bar slot picture: entry 0 empty, 1-3 the slot's items, 4 its changed form."""
    d = Doc(w, h, (0, 0, 100, 100))
    d.rect(3, 3, 94, 94, P.PAPER if entry else "#6d5f50", rx=12, **K.ink(3))
    number = {1: slot, 2: slot + 10, 3: slot + 20}.get(entry)
    if entry == 4:
        number = {1: 38, 5: 39, 6: 37}.get(slot)
    if number and (number in ITEMS or number in CHANGED):
        draw_item(d, number, 8, 8, 84)
    elif entry:
        d.rect(3, 3, 94, 94, "#6d5f50", rx=12, **K.ink(3))
    return d.svg()


def closeup(entry, w, h):
    """Close-up picture `entry` (1-30 the items, 35-39 changed forms, 36 the filled basin)."""
    d = Doc(w, h, (0, 0, w, h))
    d.rect(0, 0, w, h, P.PAPER, rx=14)
    d.rect(6, 6, w - 12, h - 12, "none", stroke=P.VERMILION, stroke_width=2, rx=10)
    wide = w > h * 1.3
    side = min(h - 24, w * .42) if wide else min(w, h) * .55
    if entry == 36:
        from .garden import basin_carvings

        cx, cy, r = 12 + side / 2, h / 2, side / 2
        d.circle(cx, cy, r, P.STONE_LIGHT, **K.ink(3))
        d.circle(cx, cy, r * .86, P.WATER_LIGHT)
        basin_carvings(d, cx, cy, side / 260)
        _closeup_text(d, side + 30, w, h, T.say("item.36.name"), T.say("item.36.note"),
                      T.say("item.36.mark"))
        return d.svg()
    if entry not in ITEMS and entry not in CHANGED:
        return d.svg()
    name, note = T.say(f"item.{entry}.name"), T.say(f"item.{entry}.note")
    if entry == LETTER:
        draw_item(d, entry, w - 70, h - 64, 56)
        _closeup_text(d, 20, w - 50, h, name, note, "", P.INK)
        return d.svg()
    if wide:
        draw_item(d, entry, 12, (h - side) / 2, side)
        _closeup_text(d, side + 30, w, h, name, note, T.say(f"item.{entry}.mark"))
    else:
        draw_item(d, entry, (w - side) / 2, 20, side)
        T.draw(d, name, w / 2, side + 60, 30, P.INK, "serif-bold", "middle")
    return d.svg()


def _closeup_text(d, x, w, h, title, note, jp, note_ink=P.INK_SOFT):
    """The item's name and what it shows, as large as the space beside the picture allows."""
    width = w - x - 18
    size = 26
    while size > 12:
        title_lines = T.wrap(title, width, size, "serif-bold")
        note_size = size * .85
        note_lines = T.wrap(note, width, note_size, "serif") if note else []
        tall = (len(title_lines) * size + len(note_lines) * note_size) * 1.25 + 40 >= h - 20
        # A word longer than the line stays whole on its own line: it must fit too.
        wide = any(T.measure(line, size, "serif-bold") > width for line in title_lines) or any(
            T.measure(line, note_size, "serif") > width for line in note_lines)
        if not tall and not wide:
            break
        size -= 1
    with T.within(x, 6, width, h - 12):  # beside the picture, inside the card's frame
        y = T.block(d, title, x, 22 + size, width, size, P.INK, "serif-bold", leading=1.2)
        if note:
            T.block(d, note, x, y + 6, width, size * .85, note_ink, "serif", leading=1.25)
    if jp:
        T.draw(d, jp, w - 16, h - 16, 22, P.VERMILION, "jp", "end")


# ---- The bar's furniture ----


def item_frame(w, h):
    d = Doc(w, h, (0, 0, 100, 100))
    d.rect(4, 4, 92, 92, "none", stroke=P.WHITE, stroke_width=10, rx=14)
    d.rect(4, 4, 92, 92, "none", stroke=P.VERMILION, stroke_width=6, rx=14)
    for x, y in ((4, 4), (96, 4), (4, 96), (96, 96)):
        d.circle(x, y, 7, P.GOLD, **K.ink(2))
    return d.svg()


def crossed_out(w, h):
    d = Doc(w, h, (0, 0, 100, 100))
    d.rect(3, 3, 94, 94, P.SHADOW, rx=12, fill_opacity=.35)
    d.path("M18 18L82 82M82 18L18 82", "none", stroke=P.WHITE, stroke_width=16,
           stroke_linecap="round")
    d.path("M18 18L82 82M82 18L18 82", "none", stroke=P.LACQUER, stroke_width=9,
           stroke_linecap="round")
    return d.svg()


def magnifier(w, h):
    d = Doc(w, h, (0, 0, 60, 145))
    d.rect(2, 2, 56, 141, P.LACQUER, rx=12, **K.ink(2.5))
    d.circle(30, 52, 16, P.WHITE, stroke=P.GOLD_LIGHT, stroke_width=5)
    d.path("M41 64l10 14", "none", stroke=P.GOLD_LIGHT, stroke_width=7, stroke_linecap="round")
    T.draw(d, T.say("bar.look"), 30, 118, 15, P.WHITE, "bold", "middle")
    return d.svg()


def panel(w, h):
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.LACQUER_BLACK, rx=18, **K.ink(3))
    d.rect(10, 10, w - 20, h - 20, "none", stroke=P.GOLD, stroke_width=2.5, rx=12)
    return d.svg()


def close_button(w, h):
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.PAPER, rx=12, **K.ink(2.5))
    s = min(w, h) * .22
    cx, cy = w / 2, h * .38
    d.path(f"M{cx - s} {cy - s}L{cx + s} {cy + s}M{cx + s} {cy - s}L{cx - s} {cy + s}", "none",
           stroke=P.LACQUER, stroke_width=6, stroke_linecap="round")
    T.draw(d, T.say("bar.close"), w / 2, h - 10, min(18, h * .26), P.INK, "bold", "middle")
    return d.svg()


# ---- Lock pictures ----


def _tile(w, h, box_w, box_h, fill=P.PAPER):
    d = Doc(w, h, (0, 0, box_w, box_h))
    d.rect(2, 2, box_w - 4, box_h - 4, fill, rx=10, **K.ink(3))
    return d


SYMBOLS = ("pine", "bamboo", "plum", "turtle", "sunrise", "crane")


def symbol_wheel(name, w, h):
    """A wheel of the scroll lock or the bamboo box showing one symbol and its name."""
    d = _tile(w, h, 110, 150)
    K.motif(d, name, 55, 62, .95)
    words = T.say(f"word.{name}")
    T.draw(d, words, 55, 128, 21 if len(words) > 6 else 24, P.INK, "serif", "middle")
    T.draw(d, T.say(f"word.{name}.mark"), 100, 26, 18, P.VERMILION, "jp", "end")
    return d.svg()


STROKE_SHAPES = {"rise": [(20, 100), (100, 30)], "fall": [(20, 30), (100, 100)],
                 "flat": [(15, 70), (105, 70)], "peak": [(15, 100), (60, 30), (105, 100)]}


def stroke_dial(name, w, h):
    d = _tile(w, h, 120, 150, "#d8d2c6")
    d.polyline(STROKE_SHAPES[name], P.INK, 9, stroke_linejoin="round", stroke_linecap="round")
    T.draw(d, T.say(f"word.{name}"), 60, 138, 24, P.INK, "serif", "middle")
    return d.svg()


def dice_dial(n, w, h):
    d = _tile(w, h, 200, 200, P.STONE_LIGHT)
    K.dice_face(d, 100, 90, 130, n)
    T.draw(d, f"{n}", 100, 190, 26, P.INK, "bold", "middle")
    return d.svg()


# Sequence lock windows: entry 1 shows the first button moved, entry 2 the second, as the word
# under it and the sign over it (None: the window draws the button's shape instead).
WINDOWS = {
    "Button1": (("big", None), ("small", None)),
    "Button2": (("big_bell", "大"), ("small_bell", "小")),
    "Button3": (("crane", "鶴"), ("turtle", "亀")),
}


def lock_window(lock, entry, w, h):
    d = Doc(w, h, (0, 0, 120, 90))
    d.rect(0, 0, 120, 90, P.DEEP, rx=6)
    if entry not in (1, 2):  # idle: dark glass; the code panel above or below it echoes
        d.path("M14 20l18-12M14 40l40-30", "none", stroke=P.STONE_DARK, stroke_width=3,
               stroke_linecap="round", stroke_opacity=.45)
        return d.svg()
    label, jp = WINDOWS[lock][entry - 1]
    d.rect(6, 6, 108, 78, P.GLOW, rx=4)
    if lock == "Button1":
        r = 24 if entry == 1 else 12
        d.circle(60, 38, r, P.GOLD, **K.ink(2.5))
    elif lock == "Button3":
        (K.crane(d, 64, 40, .34) if entry == 1 else K.turtle(d, 56, 40, .3))
    else:
        T.draw(d, jp, 60, 58, 44, P.INK, "jp", "middle")
    T.draw(d, T.say(f"word.{label}"), 60, 82, 16, P.INK, "bold", "middle")
    return d.svg()


def echo_panel(cells, w, h):
    """A sequence lock's code panel: a dark glass strip with a gold rim and `cells` faint cells,
    where the marks of the buttons entered so far appear."""
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.BRASS, rx=10, **K.ink(2.5))
    d.rect(7, 7, w - 14, h - 14, P.DEEP, rx=6)
    cw = (w - 14) / cells
    for k in range(cells):
        d.rect(7 + k * cw + 4, 11, cw - 8, h - 22, "none", rx=5, stroke=P.STONE_DARK,
               stroke_width=1.5, stroke_opacity=.6)
    return d.svg()


def echo_mark(lock, button, w, h):
    """The mark of one button entered on a lock's code panel: the crane or the turtle, the big
    or the small ball, the big or the small bell, lit on the dark glass."""
    d = Doc(w, h, (0, 0, 100, 100))
    d.rect(2, 2, 96, 96, P.GLOW, rx=12)
    if lock == "Button1":
        d.circle(50, 50, 34 if button == 1 else 17, P.GOLD, **K.ink(3))
    elif lock == "Button3":
        (K.crane(d, 54, 50, .44) if button == 1 else K.turtle(d, 48, 52, .4))
    else:
        T.draw(d, WINDOWS[lock][button - 1][1], 50, 70, 60, P.INK, "jp", "middle")
    return d.svg()


COIN_KINDS = {1: 5, 2: 10, 3: 50}  # a hole's contents number -> the coin's value


def coin_hole(hole, contents, w, h):
    """Coin hole `hole` (0 temple, 1 chrysanthemum, 2 rice ear) holding nothing or a coin."""
    from .house import HOLES, coin_hole_engraving

    d = Doc(w, h, (0, 0, 160, 160))
    coin_hole_engraving(d, HOLES[hole][0], 80, 80, 72)
    if contents in COIN_KINDS:
        K.coin(d, 80, 80, 62, COIN_KINDS[contents])
    return d.svg()


def number_wheel(number, w, h):
    d = _tile(w, h, 110, 150)
    T.draw(d, str(number), 55, 95, 56, P.INK, "serif-bold", "middle")
    return d.svg()


def glow_mark(w, h):
    """A lit mark of a lock that no view places: a halo and a ring."""
    d = Doc(w, h, (0, 0, 100, 100))
    K.lit_ring(d, 50, 50, 30)
    return d.svg()


def set_piece(w, h):
    """A figurine standing in a hollow of the gate board. Every hollow shows this one picture
    whichever lion-dog went in, so it is neither A nor Un (showing A would tell a player who
    set Un at the right end that it went wrong)."""
    d = Doc(w, h, (0, 0, 130, 160))
    K.lion_dog(d, 65, 150, .9, None)
    return d.svg()
