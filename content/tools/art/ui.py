"""The screens around the views: the title (background, buttons, the new-game confirmation, the
loading card, covers), the game's backdrop, turn and back buttons, menu and music switch, the
watch-ad dialog and hint pages, the notebook's pages, the fades, and the ending's clear title,
congratulation and end screen.

Every function returns SVG text at the size the scene asks for.
"""

from . import palette as P
from . import pieces as K
from . import text as T
from .svg import Doc

# The menu's hint pages (texts hint.0 ...) and the notebook's pages after its cover
# (notebook.1 ...), as many as the scene's picture lists hold.
HINT_PAGES = 16
NOTEBOOK_PAGES = 10


# ---- Shared pieces ----


def button(w, h, label, jp=None, kind="main", room=1.0):
    """A lacquered button with a gold rim and its label; `kind` "plain" is a paper button. The
    label keeps to the left `room` of the width (the rest is left to what lies on the button)."""
    d = Doc(w, h, (0, 0, w, h))
    fill, ink = (P.LACQUER, P.WHITE) if kind == "main" else (P.PAPER, P.INK)
    d.rect(3, 6, w - 6, h - 8, P.SHADOW, rx=min(h / 2, 22), fill_opacity=.3)
    d.rect(3, 2, w - 6, h - 8, fill, rx=min(h / 2, 22), **K.ink(3))
    d.rect(9, 8, w - 18, h - 20, "none", rx=min(h / 2 - 6, 16), stroke=P.GOLD,
           stroke_width=2)
    if h > w * 1.4:  # a tall narrow button: a three-bar mark over its label, both large
        for k in range(3):
            d.rect(w * .24, h * (.2 + k * .1), w * .52, h * .045, P.GOLD_LIGHT, rx=h * .02)
        size = T.fit(label, w - 24, 22, "bold", 12)
        with T.within(3, 2, w - 6, h - 8):
            T.draw(d, label, w / 2, h * .74, size, ink, "bold", "middle")
        return d.svg()
    size = T.fit(label, w * room - (70 if jp else 30), min(40, h * .42), "bold", 12)
    x = w * room / 2 + (18 if jp else 0)
    with T.within(9, 8, w * room - 9 if room < 1 else w - 18, h - 20):
        T.draw(d, label, x, h / 2 + size * .33, size, ink, "bold", "middle")
        if jp:
            T.draw(d, jp, 18, h / 2 + 9, 24, P.GOLD_LIGHT, "jp")
    return d.svg()


def panel_doc(w, h, title=None, body=None, title_jp=None):
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.PAPER, rx=20, **K.ink(3))
    d.rect(12, 12, w - 24, h - 24, "none", stroke=P.VERMILION, stroke_width=2.5, rx=14)
    y = 20
    with T.within(*PANEL_PAPER(w, h)):
        if title_jp:
            T.draw(d, title_jp, w / 2, y + 44, 36, P.VERMILION, "jp", "middle")
            y += 50
        if title:
            size = T.fit(title, w - 60, 40, "serif-bold", 20)
            T.draw(d, title, w / 2, y + size + 10, size, P.INK, "serif-bold", "middle")
            y += size + 30
        if body:
            y = T.block(d, body, 40, y + 34, w - 80, 30, P.INK_SOFT, "serif", "middle")
    return d


def PANEL_PAPER(w, h):
    """The paper inside a panel's vermilion frame, where its words belong."""
    return (12, 12, w - 24, h - 24)


def scenery(d, w, h, sun=True, gate=False):
    """The title and end background: a first sunrise over the old house and its garden."""
    sky = d.linear("dawn", [(0, "#33405a"), (.45, "#b7a3b0"), (.75, "#f3c9a0"), (1, "#fbe6c8")])
    d.rect(0, 0, w, h, sky)
    horizon = h * .58
    if sun:
        K.light(d, w * .62, horizon - 20, w * .5, "#ffd9a0", .8, name="sunglow")
        d.circle(w * .62, horizon - 10, w * .11, "#f06a3b")
    K.distant_hills(d, horizon + 10, "#6d6a80")
    d.rect(0, horizon + 40, w, h - horizon, "#d9d3c8")
    if gate:
        d.rect(w * .3, horizon - 120, w * .4, 170, P.WOOD_DARK, **K.ink(3))
        d.rect(w * .33, horizon - 100, w * .1, 150, P.WOOD, **K.ink(2))
        d.rect(w * .57, horizon - 100, w * .1, 150, P.WOOD, **K.ink(2))
        d.path(f"M{w * .26} {horizon - 110}l{w * .24} -60l{w * .24} 60Z", P.BARK, **K.ink(3))
    else:
        # The house: a deep tiled roof, white walls, a lit shoji.
        d.path(f"M{w * .05} {horizon - 40}L{w * .22} {horizon - 150}H{w * .78}L{w * .95} "
               f"{horizon - 40}Z", "#3b3a44", **K.ink(3))
        d.rect(w * .12, horizon - 40, w * .76, 120, P.WALL, **K.ink(3))
        K.shoji(d, w * .2, horizon - 30, w * .25, 100, 4, 3, glow=True)
        K.shoji(d, w * .55, horizon - 30, w * .25, 100, 4, 3, glow=True)
    K.pine(d, w * .12, h * .8, 1.6)
    K.plum_branch(d, w * .8, h * .78, 1.3, flip=True)
    d.rect(0, h * .86, w, h * .14, P.SNOW)
    K.kadomatsu(d, w * .5, h * .95, .8)


# ---- The title ----


def title_background(w, h):
    d = Doc(w, h, (0, 0, w, h))
    scenery(d, w, h)
    d.rect(w * .08, h * .05, w * .84, h * .21, P.PAPER, rx=20, fill_opacity=.9, **K.ink(3))
    with T.within(w * .08, h * .05, w * .84, h * .21):
        T.draw(d, "謹賀新年", w / 2, h * .05 + 76, 56, P.VERMILION, "jp", "middle", letter=8)
        name = T.say("game.name")
        size = T.fit(name, w * .76, 60, "serif-bold", 30)
        T.draw(d, name, w / 2, h * .05 + 160, size, P.INK, "serif-bold", "middle")
        T.draw(d, T.say("title.tagline"), w / 2, h * .05 + 210, 22, P.INK_SOFT, "serif",
               "middle")
    return d.svg()


def confirm_panel(w, h):
    return panel_doc(w, h, T.say("confirm.title"), T.say("confirm.body"),
                     T.say("confirm.mark")).svg()


def loading(w, h):
    d = panel_doc(w, h)
    T.draw(d, T.say("title.loading"), w / 2, h / 2 + 14, 40, P.INK, "serif-bold", "middle")
    return d.svg()


def music_note(w, h):
    d = Doc(w, h, (0, 0, 100, 80))
    d.rect(2, 2, 96, 76, P.LACQUER, rx=16, **K.ink(2.5))
    d.path("M42 58V20l28-6v36", "none", stroke=P.WHITE, stroke_width=5)
    d.ellipse(36, 58, 9, 7, P.WHITE)
    d.ellipse(64, 52, 9, 7, P.WHITE)
    return d.svg()


def black(w, h, color="#000000", opacity=1.0):
    d = Doc(w, h, (0, 0, w, h))
    d.rect(0, 0, w, h, color, fill_opacity=opacity if opacity < 1 else None)
    return d.svg()


def clear(w, h):
    """A see-through picture, for objects that no view ever shows."""
    return Doc(w, h, (0, 0, w, h)).svg()


def unused_cell(w, h):
    """A board cell that no view of the game enters: plain dark wood."""
    d = Doc(w, h, (0, 0, w, h))
    K.board(d, 0, 0, w, h, P.WOOD_DARK, seed=21, width=0)
    return d.svg()


# ---- The game's screen ----


def backdrop(w, h):
    d = Doc(w, h, (0, 0, w, h))
    K.board(d, 0, 0, w, h, P.WOOD_DARK, vertical=True, seed=20, width=0)
    d.rect(0, 0, w, h, P.SHADOW, fill_opacity=.25)
    for y in (h * .1, h * .9):
        K.blossom(d, w * .08, y, 14, P.PLUM_LIGHT)
        K.blossom(d, w * .92, y, 14, P.PLUM_LIGHT)
    return d.svg()


def nav_button(w, h, which):
    """Back and the two turn buttons: an arrow at the side it points to, then the word; "turn"
    is the back button where Back turns the player round: a U-turn arrow and "turn round"."""
    d = Doc(w, h, (0, 0, w, h))
    d.rect(3, 3, w - 6, h - 6, P.PAPER, rx=h / 2, fill_opacity=.92, **K.ink(3))
    cy = h / 2
    if which == "turn":
        d.path(f"M{52} {cy + 20}V{cy - 4}a14 14 0 0 0 -28 0v10", "none", stroke=P.VERMILION,
               stroke_width=7, stroke_linecap="round")
        d.path(f"M{14} {cy}l10 12l10 -12", "none", stroke=P.VERMILION, stroke_width=7,
               stroke_linecap="round", stroke_linejoin="round")
        words = T.say("nav.turn_round")
        size = T.fit(words, w - 90, 30, "bold", 12)
        T.draw(d, words, w / 2 + 18, cy + size * .36, size, P.INK, "bold", "middle")
        return d.svg()
    sign = 1 if which == "right" else -1
    x = w / 2 + sign * (w / 2 - 34)
    d.path(f"M{x - sign * 16} {cy - 20}L{x} {cy}L{x - sign * 16} {cy + 20}", "none",
           stroke=P.VERMILION, stroke_width=8, stroke_linecap="round", stroke_linejoin="round")
    words = T.say(f"nav.{which}")
    size = T.fit(words, w - 90, 30, "bold", 12)
    with T.within(3, 3, w - 6, h - 6):
        T.draw(d, words, w / 2 - sign * 14, cy + size * .36, size, P.INK, "bold", "middle")
    return d.svg()


def caption(line, w, h):
    """The caption strip: a feedback line (content/text's `feedback.<line>`) in white on a dark
    ink band with a thin gold rule, in one or two lines as the width asks."""
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.INK, rx=16, fill_opacity=.88)
    d.rect(8, 8, w - 16, h - 16, "none", rx=12, stroke=P.GOLD, stroke_width=1.5,
           stroke_opacity=.8)
    text = T.say(f"feedback.{line}")
    size = 28
    lines = T.wrap(text, w - 60, size, "bold")
    if len(lines) > 1:
        size = 24
        lines = T.wrap(text, w - 60, size, "bold")
    top = h / 2 - (len(lines) - 1) * size * .62 + size * .36
    with T.within(8, 8, w - 16, h - 16):  # inside the gold rule
        for k, part in enumerate(lines):
            T.draw(d, part, w / 2, top + k * size * 1.24, size, P.WHITE, "bold", "middle")
    return d.svg()


def no_back(w, h):
    """The back blocker while a sequence runs: a light veil over the back button and a small
    padlock over its arrow end, so the button's word stays readable under it."""
    d = Doc(w, h, (0, 0, w, h))
    d.rect(0, 0, w, h, P.SHADOW, rx=h / 2, fill_opacity=.3)
    x = 44
    d.rect(x - 18, h / 2 - 6, 36, 28, P.GOLD, rx=4, **K.ink(2))
    d.path(f"M{x - 11} {h / 2 - 6}v-10a11 11 0 0 1 22 0v10", "none", stroke=P.GOLD,
           stroke_width=5)
    return d.svg()


def menu_panel(w, h):
    d = panel_doc(w, h, T.say("menu.title"), None, T.say("menu.mark"))
    K.plum_branch(d, 40, h - 30, .9)
    K.pine(d, w - 70, h - 20, .6)
    return d.svg()


def music_switch(w, h, on):
    """The music switch: a note with sound waves when on, a crossed note when off."""
    d = Doc(w, h, (0, 0, 200, 90))
    d.rect(3, 3, 194, 84, P.LACQUER if on else "#6d5f50", rx=20, **K.ink(3))
    d.path("M34 64V24l26-6v40", "none", stroke=P.WHITE, stroke_width=5)
    d.ellipse(28, 64, 8, 6, P.WHITE)
    d.ellipse(54, 58, 8, 6, P.WHITE)
    if on:
        d.path("M70 30q10 15 0 30M80 24q16 21 0 42", "none", stroke=P.GOLD_LIGHT, stroke_width=4)
    else:
        d.path("M18 20L72 72", "none", stroke=P.WHITE, stroke_width=6, stroke_linecap="round")
    T.draw(d, T.say("music.on" if on else "music.off"), 137, 53, 21, P.WHITE, "bold", "middle")
    return d.svg()


def language_switch(w, h):
    """The menu's language switch: both languages by their own names, the one being read
    lit on vermilion, the other on paper to tap to."""
    d = Doc(w, h, (0, 0, w, h))
    d.rect(3, 6, w - 6, h - 8, P.SHADOW, rx=min(h / 2, 22), fill_opacity=.3)
    d.rect(3, 2, w - 6, h - 8, P.PAPER, rx=min(h / 2, 22), **K.ink(3))
    half = (w - 18) / 2
    for k, (lang, words, style) in enumerate((("ja", "日本語", "jp-sans"),
                                              ("en", "English", "bold"))):
        x = 9 + k * half
        lit = T.language() == lang
        if lit:
            d.rect(x, 8, half, h - 20, P.VERMILION, rx=min(h / 2 - 6, 16))
        size = T.fit(words, half - 24, min(34, h * .42), style, 12)
        with T.within(x, 8, half, h - 20):
            T.draw(d, words, x + half / 2, h / 2 + size * .3, size, P.WHITE if lit else P.INK,
                   style, "middle")
    d.path(f"M{w / 2} 14V{h - 18}", "none", stroke=P.INK_SOFT, stroke_width=2)
    return d.svg()


def hint_check(w, h):
    return panel_doc(w, h, T.say("hints.title"), T.say("hints.ask"), T.say("hints.mark")).svg()


def hint_page(number, w, h):
    d = panel_doc(w, h)
    with T.within(*PANEL_PAPER(w, h)):
        if number >= HINT_PAGES:
            T.draw(d, "-", w / 2, h / 2, 40, P.INK_SOFT, "serif", "middle")
        else:
            _hint_words(d, number, w, h)
    return d.svg()


def _hint_words(d, number, w, h):
    T.draw(d, T.say("hint.heading", number=number + 1, count=HINT_PAGES), 40, 62, 28,
           P.VERMILION, "serif-bold")
    T.draw(d, T.say("hints.mark"), w - 40, 62, 26, P.VERMILION, "jp", "end")
    text = T.say(f"hint.{number}")
    size = 28
    while size > 18 and len(T.wrap(text, w - 80, size, "serif")) * size * 1.3 > h - 110:
        size -= 1
    T.block(d, text, 40, 100 + size, w - 80, size, P.INK, "serif")


def hints_unlocked(w, h):
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.PINE, rx=h / 2, **K.ink(2.5))
    words = T.say("hints.unlocked")
    size = T.fit(words, w - 30, h * .5, "bold", 10)
    with T.within(2, 2, w - 4, h - 4):
        T.draw(d, words, w / 2, h / 2 + size * .35, size, P.WHITE, "bold", "middle")
    return d.svg()


# ---- The notebook ----


def notebook_page(number, w, h):
    """Page `number` of grandfather's notebook lying open on the desk (0 is its cover)."""
    d = Doc(w, h, (0, 0, 620, 330))
    if number == 0:
        d.rect(150, 6, 320, 318, "#3e5c8a", rx=8, **K.ink(3))
        d.rect(150, 6, 26, 318, "#2c4466", **K.ink(2))
        d.rect(210, 40, 220, 230, P.PAPER, rx=4, **K.ink(2))
        with T.within(210, 40, 220, 230):  # the label on the cover
            T.draw(d, T.say("notebook.cover.1"), 320, 100, 34, P.INK, "serif-bold", "middle")
            T.draw(d, T.say("notebook.cover.2"), 320, 140, 34, P.INK, "serif-bold", "middle")
            T.draw(d, T.say("notebook.cover.3"), 320, 196, 28, P.INK_SOFT, "serif", "middle")
            T.draw(d, T.say("notebook.cover.4"), 320, 232, 28, P.INK_SOFT, "serif", "middle")
        T.draw(d, T.say("notebook.next_page"), 610, 312, 28, P.PAPER, "serif", "end")
        return d.svg()
    text = T.say(f"notebook.{number}") if number < NOTEBOOK_PAGES else ""
    d.path("M10 14Q160 0 310 20Q460 0 610 14V320Q460 306 310 326Q160 306 10 320Z", P.PAPER,
           **K.ink(3))
    d.path("M310 20V326", "none", stroke=P.PAPER_SHADE, stroke_width=6)
    size = 30
    while size > 21 and len(T.wrap(text, 560, size, "serif")) * size * 1.22 > 250:
        size -= 1
    with T.within(10, 14, 600, 268):  # the pages above the leafing corners
        T.block(d, text, 30, 30 + size, 560, size, P.INK, "serif")
    # The corners a player taps to leaf: labels large enough to read on a phone.
    T.draw(d, f"{number}", 326, 306, 22, P.INK_SOFT, "serif")
    T.draw(d, T.say("notebook.next"), 596, 304, 28, P.VERMILION, "serif-bold", "end")
    T.draw(d, T.say("notebook.back"), 24, 304, 28, P.VERMILION, "serif-bold")
    return d.svg()


# ---- Fades and the ending ----


def fade(step, w, h):
    return black(w, h, "#0e0906", step / 13)


def clear_title(w, h):
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.PAPER, rx=20, fill_opacity=.92, **K.ink(3))
    name = T.say("game.name")
    size = T.fit(name, w - 60, 44, "serif-bold", 20)
    with T.within(2, 2, w - 4, h - 4):
        T.draw(d, name, w / 2, h * .42, size, P.INK, "serif-bold", "middle")
        T.draw(d, T.say("end.cleared"), w / 2, h * .78, 44, P.VERMILION, "serif-bold", "middle")
    return d.svg()


def congratulation(w, h):
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.PAPER, rx=20, fill_opacity=.92, **K.ink(3))
    with T.within(2, 2, w - 4, h - 4):
        T.draw(d, T.say("end.congratulations"), w / 2, h * .36, 44, P.VERMILION, "serif-bold",
               "middle")
        T.block(d, T.say("end.sunrise"), 30, h * .62, w - 60, 28, P.INK, "serif", "middle")
    return d.svg()


def grandfather(d, cx, y, s=1.0):
    """Grandfather at the shrine in his New Year haori, waving: a small figure standing at y."""
    d.rect(cx - 16 * s, y - 70 * s, 32 * s, 70 * s, "#5d6470", rx=8 * s, **K.ink(2))
    d.path(f"M{cx - 16 * s} {y - 66 * s}l16 {24 * s}l16 {-24 * s}", "none", stroke=P.WHITE,
           stroke_width=2.5 * s)
    d.circle(cx, y - 84 * s, 13 * s, "#f0d2b0", **K.ink(2))
    d.path(f"M{cx - 12 * s} {y - 90 * s}q12 {-12 * s} 24 0", "none", stroke=P.WHITE,
           stroke_width=4 * s)
    d.path(f"M{cx + 16 * s} {y - 60 * s}l{20 * s} {-28 * s}", "none", stroke="#5d6470",
           stroke_width=8 * s, stroke_linecap="round")
    d.circle(cx + 38 * s, y - 92 * s, 6 * s, "#f0d2b0", **K.ink(1.5))
    d.path(f"M{cx - 22 * s} {y - 40 * s}v{40 * s}", "none", stroke=P.WOOD_DARK,
           stroke_width=3 * s)


def end_screen(w, h):
    """The end: the back gate open on the first sunrise, grandfather waving at the little shrine
    beyond it, his New Year greeting, and a strip where the time played is shown."""
    d = Doc(w, h, (0, 0, w, h))
    scenery(d, w, h, gate=True)
    horizon = h * .58
    # Through the open gate: the shrine's red torii and grandfather waiting by it.
    d.rect(w * .43, horizon - 100, w * .14, 150, "#f3dcc0")
    # Standing high enough in the gateway to be seen above the end screen's first button.
    K.torii(d, w * .5, horizon + 6, w * .12, 104)
    grandfather(d, w * .5, horizon + 10, .9)
    d.rect(w * .08, h * .05, w * .84, h * .235, P.PAPER, rx=20, fill_opacity=.92, **K.ink(3))
    with T.within(w * .08, h * .05, w * .84, h * .235):
        T.draw(d, T.say("end.title"), w / 2, h * .05 + 70, 52, P.INK, "serif-bold", "middle")
        T.draw(d, "明けましておめでとう", w / 2, h * .05 + 124, 34, P.VERMILION, "jp", "middle")
        T.draw(d, T.say("end.happy_new_year"), w / 2, h * .05 + 168, 30, P.INK_SOFT, "serif",
               "middle")
        T.block(d, T.say("end.grandfather"), w * .12, h * .05 + 212, w * .76, 24, P.INK,
                "serif", "middle")
    return d.svg()


def time_played(w, h):
    """The strip under the end screen's greeting: "Time played", room for the minutes, "min"."""
    d = Doc(w, h, (0, 0, w, h))
    d.rect(2, 2, w - 4, h - 4, P.PAPER, rx=h / 2, fill_opacity=.92, **K.ink(2.5))
    with T.within(2, 2, w - 4, h - 4):
        T.draw(d, T.say("end.time_played"), 30, h / 2 + 10, 28, P.INK, "serif", "start")
        T.draw(d, T.say("end.minutes"), w - 30, h / 2 + 10, 28, P.INK, "serif", "end")
    return d.svg()


def digit(n, w, h):
    """A digit of the time played, in the end screen's ink."""
    d = Doc(w, h, (0, 0, w, h))
    T.draw(d, str(n), w / 2, h * .78, h * .8, P.VERMILION, "serif-bold", "middle")
    return d.svg()
