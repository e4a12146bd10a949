"""The house views: the eight-mat room (MAE, USIRO), the desk, the alcove and its shelves, the
sliding doors, the two side rooms and the space under the floor, each with its locks' frames,
its clue texts and the overlays of the things that change in it.

Every function draws one view into a View (700 x 600 units) and names the spots of its buttons;
the registry at the end maps view names to them.
"""

from . import palette as P
from . import pieces as K
from . import text as T

# ---- Shared backgrounds ----


def room(d, floor_y=360, beam_y=-10):
    K.wall(d, -100, floor_y)
    K.beam(d, beam_y, 30)
    K.tatami_floor(d, floor_y)


def surface(d, fill=P.WOOD, seed=2, vertical=False):
    """A wooden surface filling the whole view (desk tops, box faces, floor boards)."""
    K.board(d, -60, -100, 820, 800, fill, vertical=vertical, seed=seed, width=0)


def lacquer_face(d, fill=P.LACQUER_BLACK):
    d.rect(-60, -100, 820, 800, fill)
    d.rect(20, 20, 660, 560, "none", stroke=P.GOLD, stroke_width=3, rx=16, stroke_opacity=.7)


def floorboards(d, y0=-100, y1=700):
    parts = []
    d.rect(-60, y0, 820, y1 - y0, P.WOOD_MID)
    for k in range(-1, 9):
        parts.append(f"M{k * 90} {y0}V{y1}")
    d.path("".join(parts), "none", stroke=P.WOOD_DARK, stroke_width=3)
    K.grain(d, -60, y0, 820, y1 - y0, lines=14, vertical=True, seed=4, opacity=.25)


def knob(d, cx, cy, r=26, fill=P.BRASS, label=None):
    """A turnable knob or latch handle."""
    d.circle(cx, cy + 4, r, P.SHADOW, fill_opacity=.25)
    d.circle(cx, cy, r, fill, **K.ink(3))
    d.circle(cx, cy, r * .45, P.GOLD_LIGHT, **K.ink(2))
    if label:
        T.draw(d, label, cx, cy + r + 32, 28, P.WHITE, "bold", "middle")


def window(d, x, y, w, h):
    """The small window of a sequence lock (its picture shows which button moved)."""
    d.rect(x - 8, y - 8, w + 16, h + 16, P.BRASS, rx=10, **K.ink(3))
    d.rect(x, y, w, h, P.DEEP, rx=6)


def wheel_socket(d, x, y, w, h):
    d.rect(x - 6, y - 6, w + 12, h + 12, P.WOOD_DARK, rx=10, **K.ink(3))
    d.rect(x, y, w, h, P.PAPER_SHADE, rx=8)


# ---- The eight-mat room ----


def MAE(v):
    d = v.doc
    room(d, 380)
    K.glass_doors(d, 230, 40, 440, 340)
    K.post(d, 206, 30, 380)
    # Brass keyhole plate on the middle frame of the glass doors.
    d.rect(434, 220, 32, 60, P.BRASS, rx=8, **K.ink(2.5))
    d.circle(450, 240, 7, P.INK)
    d.path("M446 244h8l3 22h-14Z", P.INK)
    v.spot("AKey_ari", 400, 195, 100, 110)
    v.spot("AANiwa", 240, 60, 170, 300)
    # Brazier corner on the left: the hibachi and the tool chest by the wall.
    K.chest(d, 20, 250, 150, 110)
    K.hibachi(d, 110, 470, .9)
    v.spot("ASumisuke", 10, 240, 190, 250)
    # Karuta cards spread on the tatami.
    for k, (x, y, a) in enumerate(((340, 470, -12), (420, 500, 8), (510, 462, -4), (600, 520, 14),
                                   (300, 540, 20), (470, 560, -8))):
        face = k < 3
        d.rect(x, y, 56, 76, P.WHITE if face else P.VERMILION, rx=4, **K.ink(2),
               transform=f"rotate({a} {x + 28} {y + 38})")
        if face:  # the three cards of the close-up: crane and turtle, hanetsuki, the zodiac
            _card_face(d, k, x + 28, y + 38)
    v.spot("AAKaruta", 290, 440, 390, 160)
    K.vignette(d)


def _card_face(d, card, cx, cy):
    """A face-up karuta card as the room shows it from above: the picture of its close-up."""
    if card == 0:
        K.crane(d, cx, cy - 8, .14)
        K.turtle(d, cx, cy + 14, .12)
    elif card == 1:
        d.circle(cx, cy - 14, 7, P.WHITE, **K.ink(1.5))
        d.path(f"M{cx - 11} {cy + 18}l11-26l11 26Z", P.VERMILION, **K.ink(1.5))
    else:
        for k, fill in enumerate(("#9a9a9a", "#5a4a3a", "#e08a2a", "#f4f0ea")):
            d.circle(cx - 8 + 16 * (k % 2), cy - 8 + 16 * (k // 2), 6, fill, **K.ink(1.2))


def USIRO(v):
    d = v.doc
    room(d, 390)
    # The tokonoma alcove on the left with its hanging scroll.
    d.rect(20, 40, 250, 350, "#dccba3", **K.ink(3))
    K.post(d, 262, 30, 400, 22, P.BARK)
    d.rect(20, 350, 250, 40, P.WOOD_LIGHT, **K.ink(3))
    d.rect(95, 70, 100, 240, P.PAPER, **K.ink(2.5))
    d.rect(88, 64, 114, 12, P.WOOD_DARK, rx=5)
    d.rect(88, 306, 114, 12, P.WOOD_DARK, rx=5)
    if T.writes_vertically():
        T.column(d, "千年の鳥を四つ", 145, 96, 28, P.INK)
    else:
        T.draw(d, "千年の", 145, 140, 28, P.INK, "jp", "middle")
        T.draw(d, "鳥を四つ", 145, 180, 22, P.INK, "jp", "middle")
    K.kagami_mochi(d, 200, 350, .42)
    v.spot("AKakeziku", 20, 40, 250, 350)
    # The sliding doors on the right.
    # As their close-up shows them: the left pair painted with waves, the right pair with pine
    # under its four zodiac plaques.
    K.fusuma(d, 300, 40, 190, 350, "waves", "right", 1)
    K.fusuma(d, 490, 40, 190, 350, "pine", "left", 2)
    for k in range(4):
        d.rect(512 + k * 38, 84, 30, 30, P.WOOD_PALE, rx=4, **K.ink(1.5))
    v.spot("AHusuma", 300, 40, 380, 350)
    # The low desk in front, with the notebook and the osechi box on it.
    K.low_desk(d, 190, 430, 330, 40, 70)
    d.rect(240, 414, 90, 20, P.WHITE, **K.ink(2))
    d.rect(380, 396, 70, 38, P.LACQUER, **K.ink(2.5))
    v.spot("ADesk", 180, 390, 350, 170)

    def ajar(doc):
        # The left door pushed a finger's width aside: a dark slit at its right edge.
        doc.rect(480, 46, 16, 338, P.DEEP)
        doc.rect(300, 40, 180, 350, "none", **K.ink(3))
    v.overlay("Nezi2Hiki2_Go", (470, 40, 36, 350), ajar)
    K.vignette(d)


def DESK(v):
    d = v.doc
    surface(d, P.WOOD, 3)
    K.shade(d, -60, 560, 820, 60, .2)
    # Two teacups at the back.
    K.teacup(d, 110, 220, 1.0)
    K.teacup(d, 250, 210, .95, tea=False)
    v.spot("AYunomi1", 50, 100, 120, 140)
    v.spot("AYunomi2", 190, 100, 120, 140)
    # The lacquered three-tier osechi box on the right.
    for k in range(3):
        d.rect(470, 50 + k * 58, 180, 58, P.LACQUER_BLACK if k % 2 else P.LACQUER, **K.ink(3))
    d.rect(462, 36, 196, 18, P.LACQUER_BLACK, rx=4, **K.ink(3))
    d.path("M520 100q40-30 80 0", "none", stroke=P.GOLD, stroke_width=4)
    K.blossom(d, 560, 165, 12, P.GOLD)
    v.spot("AOseti", 450, 30, 220, 200)
    # The notebook lies open in front; its pages are the notebook object.
    d.rect(46, 268, 620, 330, P.SHADOW, rx=10, fill_opacity=.25)
    v.spot("Book1_Go", 40, 260, 620, 330)
    v.spot("AAPush_Book1_1", 540, 500, 120, 90)
    v.spot("AAPush_Book1_2", 40, 500, 120, 90)
    K.vignette(d, strength=.3)


def YUNOMI1(v):
    d = v.doc
    surface(d, P.WOOD, 3)
    K.light(d, 350, 300, 320, P.WHITE, .35)
    K.teacup(d, 350, 520, 3.3)
    d.ellipse(350, 223, 120, 30, "#9bb06a")
    d.path("M352 246V180", "none", stroke="#6d7d3a", stroke_width=7)
    d.ellipse(352, 178, 6, 9, "#6d7d3a")
    K.caption(d, T.say("caption.tea_stalk"), 100, 28)
    K.vignette(d)


def YUNOMI2(v):
    d = v.doc
    surface(d, P.WOOD, 3)
    d.circle(350, 320, 230, "#c9c2ad", **K.ink(4))
    d.circle(350, 320, 200, "#e6e0cf", **K.ink(3))
    d.circle(350, 320, 110, "#d8d0bb", **K.ink(2))
    T.draw(d, "寿", 350, 360, 120, "#3e5c8a", "jp", "middle")
    K.caption(d, T.say("caption.kiln_mark"), 590, 28)
    K.vignette(d)


def _osechi(d, lid=True):
    surface(d, P.WOOD, 3)
    for k in range(3):
        d.rect(130, 170 + k * 120, 440, 120, P.LACQUER_BLACK if k % 2 else P.LACQUER, **K.ink(4))
    if lid:
        d.rect(112, 130, 476, 50, P.LACQUER_BLACK, rx=8, **K.ink(4))
        d.path("M250 260q100-60 200 0", "none", stroke=P.GOLD, stroke_width=6)
        K.crane(d, 350, 240, .7, P.GOLD)


def OSETI(v):
    d = v.doc
    _osechi(d)
    v.spot("AOsetiopen", 112, 120, 476, 90)
    # The slit with its square socket at the side.
    d.rect(560, 330, 40, 120, P.DEEP, rx=6, **K.ink(3))
    d.rect(568, 376, 24, 24, P.BRASS, **K.ink(2))
    d.rect(575, 383, 10, 10, P.INK)
    T.draw(d, "ねじ", 640, 440, 30, P.GOLD_LIGHT, "jp", "middle")
    v.spot("AOsetinezi", 540, 300, 150, 180)

    def gear(doc):
        K_gear(doc, 580, 360, 20)
    v.overlay("NeziHiki_Go", (556, 330, 48, 60), gear)
    K.vignette(d)


def K_gear(d, cx, cy, r):
    """A small brass gear (the wound clockwork showing)."""
    import math
    pts = []
    for k in range(24):
        a = k * math.pi / 12
        rr = r if k % 2 else r * .78
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.poly(pts, P.GOLD, **K.ink(2))
    d.circle(cx, cy, r * .3, P.INK)


def OSETIOPEN(v):
    d = v.doc
    surface(d, P.WOOD, 3)
    d.rect(40, 120, 620, 300, P.LACQUER, **K.ink(4))
    d.rect(60, 140, 580, 260, P.LACQUER_BLACK)
    order = ("crane", "turtle", "turtle", "crane", "turtle", "turtle")
    for k, name in enumerate(order):
        cx = 110 + k * 96
        d.rect(cx - 44, 170, 88, 200, "#f3e3b8", rx=8, **K.ink(2.5))
        if name == "crane":
            K.crane(d, cx + 6, 260, .5)
        else:
            K.turtle(d, cx - 4, 270, .42)
        T.draw(d, "鶴" if name == "crane" else "亀", cx, 355, 32, P.LACQUER, "jp", "middle")
    K.caption(d, T.say("caption.osechi_order"), 560, 32)
    K.vignette(d)


def OSETINEZI(v):
    d = v.doc
    lacquer_face(d, P.LACQUER)
    d.rect(230, 150, 240, 300, P.DEEP, rx=20, **K.ink(4))
    d.rect(300, 250, 100, 100, P.BRASS, **K.ink(3))
    d.rect(328, 278, 44, 44, P.INK)
    v.spot("ANezi_ari", 260, 210, 180, 180)
    K.sign(d, 200, 40, 300, "ねじ", T.say("sign.wind_me"), 30, 44, P.PAPER)

    def wound(doc):
        doc.rect(230, 150, 240, 300, P.DEEP, rx=20, **K.ink(4))
        K_gear(doc, 350, 300, 80)
        doc.rect(328, 278, 44, 44, P.BRASS, **K.ink(2))
        T.draw(doc, T.say("caption.tick"), 350, 430, 28, P.GOLD_LIGHT, "serif", "middle")
    v.overlay("Nezi_Go", (226, 146, 248, 308), wound)
    K.vignette(d)


# ---- The brazier corner ----


def SUMISUKE(v):
    d = v.doc
    room(d, 330)
    d.rect(-60, -100, 820, 60, P.WOOD_DARK)
    K.chest(d, 400, 200, 240, 180)
    v.spot("AMaki", 390, 190, 260, 200)
    K.hibachi(d, 200, 520, 1.4)
    v.spot("AGiza", 60, 300, 280, 240)
    K.vignette(d)


def GIZA(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#3f5a6b")
    d.ellipse(350, 300, 330, 270, "#d8d2c6", **K.ink(4))
    parts = "".join(f"M{40 + k * 8} {200 + (k % 5) * 40}h30" for k in range(0))
    del parts
    # The raked ridge: rise, peak, flat, fall.
    ridge = [(80, 400), (200, 260), (290, 180), (380, 260), (400, 260), (500, 260), (620, 400)]
    d.path("M80 400L200 260L260 180L320 260H500L620 400V430H80Z", "#c2bbae")
    d.polyline([(80, 400), (200, 260), (260, 180), (320, 260), (500, 260), (620, 400)], P.INK_SOFT,
               8, stroke_linejoin="round")
    for k in range(1, 4):
        d.polyline([(80, 400 + 14 * k), (200, 260 + 14 * k), (260, 180 + 14 * k),
                    (320, 260 + 14 * k), (500, 260 + 14 * k), (620, 400 + 14 * k)], "#a8a092", 3)
    del ridge
    for x, label in ((150, "rise"), (262, "peak"), (410, "flat"), (540, "fall")):
        T.draw(d, T.say(f"word.{label}"), x, 490, 30, P.INK, "serif", "middle")
    for bx, by in ((120, 180), (560, 170)):
        d.ellipse(bx, by, 40, 22, "#3a2f2a", **K.ink(2))
        d.ellipse(bx, by - 4, 24, 8, P.FLAME, fill_opacity=.8)
    K.vignette(d)


def MAKI(v):
    d = v.doc
    surface(d, P.WOOD_DARK, 6)
    K.chest(d, 110, 110, 480, 380)
    v.spot("AMakiopen", 120, 120, 460, 360)
    K.vignette(d)


def chest_inside(d):
    d.rect(110, 110, 480, 380, P.WOOD_MID, **K.ink(3))
    d.rect(130, 130, 440, 340, P.WOOD_DARK, **K.ink(3))
    K.shade(d, 130, 130, 440, 40, .3)


def MAKIOPEN(v):
    d = v.doc
    surface(d, P.WOOD_DARK, 6)
    chest_inside(d)
    v.overlay("Item3_Ari", (250, 190, 200, 260), lambda doc: K.scissors(doc, 350, 330, 1.5))
    v.spot("Push_Item3Get", 250, 190, 200, 260)
    # The lid slides aside over the scissors (DoorMove_Sp lists its pictures).
    v.overlay("DoorMove_Go", (110, 110, 480, 380), door_move(0))
    K.vignette(d)


def door_move(step):
    """DoorMove_Sp entry `step`: 0 the lid shut, 1..5 sliding aside to the right."""
    def draw(doc):
        shift = step * 90
        if step:
            doc.rect(130, 130, 440, 340, P.WOOD_DARK, fill_opacity=0)
        x = 124 + shift
        doc.rect(x, 124, 452, 352, P.WOOD_LIGHT, **K.ink(3))
        K.grain(doc, x + 6, 130, 440, 340, seed=2)
        doc.rect(x + 400, 282, 22, 36, P.WOOD_DARK, rx=6, **K.ink(2))
    return draw


# ---- The karuta ----


def KARUTA(v):
    d = v.doc
    K.tatami_top(d, -60, -100, 820, 800)
    cards = ((110, 170, -6, "1"), (300, 140, 4, "2"), (490, 170, -3, "3"))
    for k, (x, y, a, label) in enumerate(cards):
        d.rect(x, y, 130, 180, P.WHITE, rx=8, **K.ink(3), transform=f"rotate({a} {x + 65} {y + 90})")
        with d.group(transform=f"rotate({a} {x + 65} {y + 90})"):
            if k == 0:
                K.crane(d, x + 70, y + 70, .45)
                K.turtle(d, x + 60, y + 135, .35)
            elif k == 1:
                d.circle(x + 65, y + 60, 20, P.MOCHI, **K.ink(2))
                d.path(f"M{x + 40} {y + 160}l15-70h20l15 70Z", P.VERMILION, **K.ink(2))
                K.battledore(d, x + 100, y + 100, .3)
            else:
                for j, animal in enumerate(("rat", "ox", "tiger", "rabbit")):
                    K.zodiac_head(d, animal, x + 35 + (j % 2) * 60, y + 50 + (j // 2) * 75, 20)
        v.spot(f"AAKaruta{k + 1}", x - 10, y - 10, 150, 200)
    for x, y, a in ((60, 420, 12), (200, 450, -8), (560, 430, 6), (640, 60, -10), (30, 60, 8)):
        d.rect(x, y, 90, 120, P.VERMILION, rx=6, **K.ink(2.5), transform=f"rotate({a} {x + 45} {y + 60})")
        d.rect(x + 10, y + 10, 70, 100, "none", stroke=P.GOLD, stroke_width=2, rx=4,
               transform=f"rotate({a} {x + 45} {y + 60})")
    def battledore_lying(doc):
        with doc.group(transform="rotate(-60 460 480)"):
            K.battledore(doc, 460, 470, .9)
        K.shuttlecock(doc, 540, 560, 1.2)
    v.overlay("Item1_Ari", (330, 370, 260, 230), battledore_lying)
    v.spot("Push_Item1Get", 330, 370, 260, 230)
    K.vignette(d)


def _card(d):
    K.tatami_top(d, -60, -100, 820, 800)
    d.rect(130, 20, 440, 560, P.WHITE, rx=14, **K.ink(4))
    d.rect(146, 36, 408, 528, "none", stroke=P.VERMILION, stroke_width=3, rx=10)


def KARUTA1(v):
    d = v.doc
    _card(d)
    T.draw(d, "鶴は千年", 350, 100, 48, P.INK, "jp", "middle")
    T.draw(d, "亀は万年", 350, 158, 48, P.INK, "jp", "middle")
    K.crane(d, 370, 250, 1.0)
    K.turtle(d, 330, 350, .8)
    T.block(d, T.say("karuta.1"), 160, 430, 380, 30,
            P.INK, "serif", "middle")


def KARUTA2(v):
    d = v.doc
    _card(d)
    # A girl in a red kimono playing hanetsuki.
    d.circle(300, 170, 40, P.MOCHI, **K.ink(3))
    d.path("M256 164q44-80 88 0q-44-30-88 0Z", P.INK)
    d.path("M240 400l40-180h40l40 180Z", P.VERMILION, **K.ink(3))
    d.path("M280 220l20 60l20-60", "none", stroke=P.GOLD, stroke_width=6)
    K.blossom(d, 300, 330, 14, P.PLUM_LIGHT)
    with d.group(transform="rotate(30 420 250)"):
        K.battledore(d, 420, 250, .7)
    K.shuttlecock(d, 470, 110, 1.6)
    T.block(d, T.say("karuta.2"), 160, 450, 380, 32, P.INK, "serif",
            "middle")


def KARUTA3(v):
    d = v.doc
    _card(d)
    T.draw(d, "干支の駆けくらべ", 350, 90, 40, P.INK, "jp", "middle")
    for k, animal in enumerate(("rat", "ox", "tiger", "rabbit")):
        cx = 210 + k * 94
        K.zodiac_head(d, animal, cx, 210, 34)
        T.draw(d, str(k + 1), cx, 290, 36, P.VERMILION, "bold", "middle")
        T.draw(d, T.say(f"word.{animal}"), cx, 330, 26, P.INK, "serif", "middle")
    d.path("M180 360H530l-20-12m20 12l-20 12", "none", stroke=P.INK_SOFT, stroke_width=3)
    T.block(d, T.say("karuta.3"), 160, 410, 380, 30, P.INK, "serif", "middle")


# ---- The alcove ----


def KAKEZIKU(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#dccba3")
    d.rect(-60, 470, 820, 300, P.WOOD_LIGHT, **K.ink(3))
    K.grain(d, -60, 480, 820, 120, seed=8)
    # The hanging scroll.
    d.rect(60, 20, 200, 420, P.PAPER, **K.ink(3))
    d.rect(50, 10, 220, 18, P.WOOD_DARK, rx=8)
    d.rect(50, 432, 220, 20, P.WOOD_DARK, rx=8)
    d.rect(70, 30, 180, 60, "#c9b48a", fill_opacity=.5)
    if T.writes_vertically():
        T.column(d, "千年の鳥を四つ", 160, 96, 44, P.INK)  # below the band at its top
    else:
        T.draw(d, "千年の", 160, 150, 50, P.INK, "jp", "middle")
        T.draw(d, "鳥を", 160, 215, 50, P.INK, "jp", "middle")
        T.draw(d, "四つ", 160, 280, 50, P.INK, "jp", "middle")
    reading = T.say("scroll.reading")
    if reading:
        d.rect(62, 300, 196, 130, P.PAPER, fill_opacity=.9)
        T.block(d, reading, 70, 336, 180, 24, P.INK, "serif", "middle")
    v.spot("AKakezikuup", 50, 10, 220, 450)
    # The staggered shelves.
    K.shelf(d, 330, 150, 170)
    K.shelf(d, 470, 240, 190)
    d.rect(486, 160, 20, 80, P.WOOD, **K.ink(2))
    d.rect(360, 100, 100, 50, P.WOOD_DARK, **K.ink(2.5))
    d.path("M370 135l20-20l20 20l20-20l20 20", "none", stroke=P.GOLD, stroke_width=3)
    d.path("M520 240q0-50 50-50t50 50Z", P.IRON, **K.ink(2.5))
    v.spot("ANidan", 320, 80, 350, 190)
    K.kagami_mochi(d, 510, 470, .95)
    v.spot("AKagami", 410, 290, 200, 190)
    v.overlay("TamaHiki_Go", (480, 298, 60, 56), lambda doc: K.mikan(doc, 510, 318, 20))
    K.vignette(d)


def KAKEZIKUUP(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#dccba3")
    d.rect(40, -100, 620, 380, P.PAPER, **K.ink(3))
    T.draw(d, "千年の鳥を四つ", 350, 80, 44, P.INK, "jp", "middle")
    T.draw(d, T.say("scroll.reading"), 350, 130, 30, P.INK, "serif", "middle")
    d.rect(20, 250, 660, 70, P.WOOD_DARK, rx=30, **K.ink(3))
    for k in range(4):
        x = 70 + k * 150
        wheel_socket(d, x, 180, 110, 150)
        v.spot(f"Push_Change1_{k + 1}", x, 180, 110, 150)
    # The pull cord hanging from the roller's end.
    d.path("M640 320Q660 420 630 520", "none", stroke=P.VERMILION, stroke_width=10)
    d.circle(630, 530, 22, P.VERMILION, **K.ink(2.5))
    d.path("M620 550l-8 40m18-40v44m10-44l8 40", "none", stroke=P.VERMILION, stroke_width=4)
    v.spot("AButton_Pass_Open1", 580, 420, 110, 170)
    T.draw(d, T.say("word.pull"), 560, 560, 28, P.INK, "serif", "end")
    T.draw(d, T.say("pointer.karuta1"), 40, 420, 28, P.INK_SOFT, "serif")
    K.vignette(d)


def KAKEZIKUOPEN(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#dccba3")
    d.rect(60, 20, 200, 40, P.PAPER, **K.ink(3))
    d.rect(50, 50, 220, 28, P.WOOD_DARK, rx=12)
    d.rect(80, 110, 160, 300, "#5a4532", **K.ink(3))
    K.board(d, 100, 150, 120, 200, P.WOOD_LIGHT, seed=9)
    d.circle(160, 320, 8, P.BRASS, **K.ink(2))
    v.spot("AKakezikuup2", 80, 110, 160, 300)
    d.rect(-60, 470, 820, 300, P.WOOD_LIGHT, **K.ink(3))
    K.shelf(d, 330, 150, 170)
    K.shelf(d, 470, 240, 190)
    K.kagami_mochi(d, 510, 470, .95)
    K.vignette(d)


HOLES = (("temple", 30), ("chrysanthemum", 260), ("rice ear", 490))


def coin_hole_engraving(d, kind, cx, cy, r):
    d.circle(cx, cy, r, "#5a3a22", **K.ink(3))
    color = "#c9a46a"
    if kind == "temple":
        K.temple(d, cx, cy + r * .3, r * .6, color)
    elif kind == "chrysanthemum":
        K.chrysanthemum(d, cx, cy, r * .6, color)
    else:
        K.rice_ear(d, cx - r * .4, cy, r * .55, color)


def KAKEZIKUUP2(v):
    d = v.doc
    surface(d, P.WOOD_LIGHT, 9)
    d.rect(30, 30, 640, 540, "none", **K.ink(4), rx=14)
    for k, (name, x) in enumerate(HOLES):
        cx = x + 90
        coin_hole_engraving(d, name, cx, 220, 72)
        T.draw(d, T.say(f"word.{name.replace(' ', '_')}"), cx, 340, 28, P.INK, "serif", "middle")
        v.spot(f"Push_Coin_{k + 1}", cx - 80, 140, 160, 160)
    knob(d, 350, 450, 34)
    v.spot("AButton_Pass_Open7", 290, 400, 120, 110)
    T.draw(d, T.say("pointer.coins"), 350, 550, 26, P.INK, "serif",
           "middle")


def PANELPASSOPEN(v):
    d = v.doc
    surface(d, P.WOOD_LIGHT, 9)
    d.rect(120, 60, 460, 480, "#4a3526", **K.ink(4))
    d.path("M120 60l-90 30v480l90-30Z", P.WOOD_MID, **K.ink(3))
    d.circle(350, 140, 8, P.BRASS, **K.ink(2))
    d.path("M350 148V200", "none", stroke=P.VERMILION, stroke_width=4)
    v.overlay("Item10_Ari", (230, 180, 240, 150), lambda doc: K.key(doc, 350, 260, 1.4))
    v.spot("Push_Item10Get", 230, 180, 240, 150)
    K.vignette(d)


def NIDAN(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#dccba3")
    K.shelf(d, 60, 250, 330, 22)
    K.shelf(d, 300, 460, 340, 22)
    d.rect(360, 272, 24, 190, P.WOOD, **K.ink(2.5))
    # The zigzag box upstairs: its four dials blank from afar, so no line here reads as the
    # answer (the ridge in the brazier's ash is).
    K.board(d, 110, 120, 230, 130, P.WOOD_DARK, seed=3)
    T.draw(d, "灰の山", 225, 158, 28, P.GOLD_LIGHT, "jp", "middle")
    for k in range(4):
        d.rect(128 + k * 50, 180, 44, 52, P.PAPER_SHADE, rx=5, **K.ink(2))
    v.spot("AGizapass", 100, 110, 250, 150)
    # The iron kettle box downstairs.
    d.path("M360 460q0-150 120-150t120 150Z", P.IRON, **K.ink(3))
    d.rect(440, 290, 80, 24, P.IRON_LIGHT, rx=8, **K.ink(2.5))
    d.circle(450, 400, 14, P.WHITE, **K.ink(2))
    d.circle(510, 400, 14, "#5f7f4a", **K.ink(2))
    v.spot("AKamapass", 350, 280, 260, 190)
    K.vignette(d)


STROKES = ("rise", "fall", "flat", "peak")


def GIZAPASS(v):
    d = v.doc
    surface(d, P.WOOD_DARK, 3)
    K.sign(d, 150, 20, 400, "灰の山", T.say("sign.ash_mountain"), 30, 40, P.PAPER)
    for k in range(4):
        x = 50 + k * 155
        wheel_socket(d, x, 200, 135, 150)
        v.spot(f"APush_Iroiro2_{k + 1}", x, 200, 135, 150)
    knob(d, 350, 450, 34)
    v.spot("AButton_Pass_Open2", 290, 400, 120, 110)
    T.draw(d, T.say("pointer.brazier"), 350, 560, 28, P.PAPER_SHADE, "serif", "middle")


def GIZAPASSOPEN(v):
    d = v.doc
    surface(d, P.WOOD_DARK, 3)
    d.rect(100, 140, 500, 340, "#2e2018", **K.ink(4))
    d.path("M100 140l60-90h500l-60 90Z", P.WOOD_MID, **K.ink(3))
    v.overlay("Item6_Ari", (280, 200, 140, 260), lambda doc: K.screwdriver(doc, 350, 300, 1.6,
                                                                          grip=False))
    v.spot("Push_Item6Get", 280, 200, 140, 260)
    K.vignette(d)


def KAMAPASS(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.IRON)
    d.circle(350, 330, 320, "#55514f")
    K.sign(d, 110, 20, 480, "重箱の鶴亀\nねじを巻け",
           T.say("sign.kettle_box"), 28, 34, P.PAPER)
    for k, (label, x) in enumerate((("crane", 170), ("turtle", 530))):
        d.circle(x, 400, 72, P.IRON_LIGHT, **K.ink(4))
        d.circle(x, 400, 56, P.STONE_LIGHT, **K.ink(2))
        if k == 0:
            K.crane(d, x + 8, 396, .5)
        else:
            K.turtle(d, x - 4, 404, .45)
        T.draw(d, T.say(f"word.{label}"), x, 508, 30, P.WHITE, "serif", "middle")
        v.spot(f"AButtonPass3_{k + 1}", x - 80, 320, 160, 160)
    window(d, 290, 330, 120, 90)
    v.spot("Button3_Go", 290, 330, 120, 90)
    v.spot("Echo_Button3", 170, 234, 360, 66)
    d.rect(300, 480, 100, 36, P.IRON_LIGHT, rx=18, **K.ink(3))
    T.draw(d, T.say("word.lid"), 350, 560, 28, P.WHITE, "serif", "middle")
    v.spot("AButton_Pass_Open5", 290, 460, 120, 110)


def KAMAPASSOPEN(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.IRON)
    d.ellipse(350, 340, 280, 200, P.DEEP, **K.ink(4))
    d.path("M90 250q260-260 520 0", "none", stroke=P.IRON_LIGHT, stroke_width=30)
    v.overlay("Item8_Ari", (270, 270, 160, 160), lambda doc: K.coin(doc, 350, 350, 70, 10))
    v.spot("Push_Item8Get", 270, 270, 160, 160)


# ---- The kagami mochi ----


def _kagami_stand(d, panel_open=False):
    d.rect(-60, -100, 820, 800, "#dccba3")
    d.rect(-60, 500, 820, 300, P.WOOD_LIGHT, **K.ink(3))
    K.kagami_mochi(d, 350, 500, 2.1, dish=True)


def KAGAMI(v):
    d = v.doc
    _kagami_stand(d)
    d.rect(230, 420, 240, 70, P.WOOD_PALE, **K.ink(2.5))
    d.path("M240 430h220v50H240Z", "none", stroke=P.WOOD_MID, stroke_width=2)
    v.spot("ATama_ari", 270, 150, 160, 110)

    def revealed(doc):
        K.mikan(doc, 350, 150, 46)
        # The front panel flipped open: eight dots and a small mirror symbol.
        doc.rect(180, 400, 340, 96, P.LACQUER_BLACK, **K.ink(3))
        rows = ((1, 1, 0, 0), (1, 0, 0, 1))
        for r, row in enumerate(rows):
            for c, filled in enumerate(row):
                cx, cy = 290 + c * 56, 424 + r * 48
                doc.circle(cx, cy, 17, P.GOLD if filled else P.LACQUER_BLACK,
                           stroke=P.GOLD_LIGHT, stroke_width=4)
        doc.circle(215, 448, 24, P.STONE_LIGHT, **K.ink(2.5))
        doc.circle(215, 448, 16, P.WHITE)
        doc.path("M206 442l10-8", "none", stroke=P.STONE_DARK, stroke_width=3)
    v.overlay("Tama_Go", (176, 96, 348, 404), revealed)
    K.vignette(d)


# ---- The sliding doors ----


def HUSUMA(v):
    d = v.doc
    K.wall(d, -100, 560)
    K.beam(d, -10, 36)
    K.fusuma(d, 20, 26, 160, 534, "waves", "right", 0)
    K.fusuma(d, 180, 26, 160, 534, "waves", "left", 1)
    K.fusuma(d, 360, 26, 160, 534, "pine", "right", 0)
    K.fusuma(d, 520, 26, 160, 534, "pine", "left", 1)
    d.rect(-60, 560, 820, 200, P.WOOD_MID, **K.ink(3))
    # The gap under the left doors and the plate screwed across their edge.
    d.rect(30, 546, 300, 12, P.DEEP)
    v.spot("AHusumalsukima", 20, 500, 320, 100)
    v.spot("AHusumalmiss", 30, 60, 150, 300)
    plate = (326, 250, 40, 90)
    d.rect(*plate, P.IRON_LIGHT, rx=4, **K.ink(2.5))
    d.circle(346, 268, 6, P.IRON, **K.ink(1.5))
    d.circle(346, 322, 6, P.IRON, **K.ink(1.5))
    v.spot("AHusumanezi", 295, 220, 100, 150)

    def plate_gone(doc):
        doc.rect(326, 250, 40, 90, "#efe2c2")
        doc.rect(336, 250, 12, 90, P.LACQUER_BLACK)
        doc.circle(346, 268, 3, P.INK)
        doc.circle(346, 322, 3, P.INK)
    v.overlay("Nezi2Hiki_Go", (322, 246, 48, 98), plate_gone)
    # The plaques on the right pair.
    for k, animal in enumerate(("tiger", "rat", "ox", "rabbit")):
        cx = 400 + k * 80
        d.rect(cx - 30, 120, 60, 70, P.WOOD_LIGHT, rx=6, **K.ink(2.5))
        K.zodiac_head(d, animal, cx, 160, 18)
    v.spot("AHusumaR", 380, 60, 300, 420)
    v.overlay("Item4_Ari", (450, 250, 140, 120), lambda doc: (
        K.cord(doc, 494, 294, 546, 294, .8), K.bow_knot(doc, 520, 294, .9)))
    K.vignette(d)


def HUSUMALMISS(v):
    d = v.doc
    K.wall(d, -100, 600)
    K.fusuma(d, 80, 20, 270, 560, "waves", "right", 0)
    K.fusuma(d, 350, 20, 270, 560, "waves", "left", 1)
    # Rattle lines at the outer edges (not arrows, which would read as the turn buttons).
    d.path("M58 190v60M38 200v40M58 310v60M38 320v40M642 190v60M662 200v40M642 310v60"
           "M662 320v40", "none", stroke=P.INK, stroke_width=5, stroke_linecap="round")
    K.caption(d, T.say("caption.doors_rattle"), 560, 30)


def HUSUMALSUKIMA(v):
    d = v.doc
    d.rect(-60, -100, 820, 420, P.LACQUER_BLACK)
    d.rect(-60, 120, 820, 200, "#efe2c2", **K.ink(3))
    d.rect(-60, 320, 820, 90, P.DEEP)
    d.rect(-60, 410, 820, 300, P.WOOD_MID, **K.ink(3))
    K.grain(d, -60, 420, 820, 180, seed=5)
    K.light(d, 350, 365, 200, P.GLOW, .12)
    v.spot("ATamaGet_ari", 40, 310, 620, 110)
    def reaching(doc):  # behind the mikan: the battledore reaches past it into the gap
        with doc.group(transform="rotate(-84 230 360)"):
            K.battledore(doc, 230, 360, .8)
    v.overlay("TamaGet_Go", (60, 300, 460, 130), reaching)
    v.overlay("Item2_Ari", (420, 330, 80, 70), lambda doc: K.mikan(doc, 460, 370, 26))
    K.caption(d, T.say("caption.mikan_gap"), 590, 28)


def HUSUMANEZI(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#efe2c2")
    d.rect(300, -100, 100, 800, P.LACQUER_BLACK, **K.ink(3))
    d.rect(250, 130, 200, 340, P.IRON_LIGHT, rx=10, **K.ink(4))
    for cy in (190, 410):
        d.circle(350, cy, 30, P.IRON, **K.ink(3))
        d.path(f"M330 {cy}h40M350 {cy - 20}v40", "none", stroke=P.DEEP, stroke_width=6)
    v.spot("ANezi2_ari", 250, 130, 200, 340)

    def gone(doc):
        doc.rect(246, 126, 208, 348, "#efe2c2")
        doc.rect(300, 126, 100, 348, P.LACQUER_BLACK)
        doc.rect(298, 126, 104, 348, "none", **K.ink(3))
        for cy in (190, 410):
            doc.circle(350, cy, 9, P.DEEP)
    v.overlay("Nezi2_Go", (246, 126, 208, 348), gone)
    K.vignette(d)


PLAQUES = ("tiger", "rat", "ox", "rabbit")


def plaque(d, animal, cx, cy, lit=False):
    """A zodiac plaque of the right doors (lit: halo, ring and a bright face)."""
    if lit:
        K.light(d, cx, cy, 110, P.GLOW, .8, name=f"pl{animal}")
    d.rect(cx - 62, cy - 80, 124, 160, P.GLOW if lit else P.WOOD_LIGHT, rx=10, **K.ink(3))
    K.zodiac_head(d, animal, cx, cy - 20, 34)
    T.draw(d, K.ZODIAC[animal], cx - 40, cy - 52, 24, P.LACQUER, "jp", "middle")
    T.draw(d, T.say(f"word.{animal}"), cx, cy + 60, 28, P.INK, "serif", "middle")
    if lit:
        d.rect(cx - 56, cy - 74, 112, 148, "none", stroke=P.VERMILION, stroke_width=6, rx=8)
        d.circle(cx + 44, cy - 60, 12, P.VERMILION, **K.ink(2))


def HUSUMARPASS(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#efe2c2")
    d.rect(336, -100, 28, 800, P.LACQUER_BLACK)
    K.sign(d, 170, 14, 360, "干支の駆けくらべ", T.say("sign.zodiac_race"), 30, 34, P.PAPER)
    for k, animal in enumerate(PLAQUES):
        cx = 100 + k * 166
        plaque(d, animal, cx, 250)
        v.spot(f"APush_Tentou1_{k + 1}", cx - 66, 166, 132, 168)
        v.spot(f"Tentou1_Go_{k + 1}", cx - 70, 160, 140, 180)
    # The door pulls tied with the cord, and the pull itself.
    K.hikite(d, 310, 440, 22)
    K.hikite(d, 390, 440, 22)
    v.spot("AButton_Pass_Open3", 540, 400, 140, 120)
    d.rect(580, 420, 60, 80, P.BRASS, rx=12, **K.ink(3))
    d.rect(596, 436, 28, 48, P.LACQUER_BLACK, rx=8)
    T.draw(d, T.say("word.pull"), 610, 540, 28, P.INK, "serif", "middle")
    v.overlay("Item4_Ari2", (260, 380, 180, 140), lambda doc: (
        K.cord(doc, 310, 440, 390, 440, 1.0), K.bow_knot(doc, 350, 440, 1.2)))
    v.spot("Push_Item4Get", 260, 380, 180, 140)
    T.draw(d, T.say("pointer.karuta"), 40, 570, 26, P.INK_SOFT, "serif")


def tentou1_lit(k):
    animal = PLAQUES[k]
    cx = 100 + k * 166

    def draw(doc):
        plaque(doc, animal, cx, 250, lit=True)
    return (cx - 70, 160, 140, 180), draw


# ---- The right side room ----


def side_room(d, v, left):
    room(d, 400)
    K.shoji(d, 120, 30, 460, 300, 6, 4, glow=True)
    edge_x = 620 if left else 0
    K.fusuma(d, edge_x, 20, 80, 380, "waves" if left else "pine", "left")
    v.spot("AHusumaSime", 600 if left else 0, 30, 100, 360)


def HUSUMAROPEN(v):
    d = v.doc
    side_room(d, v, left=False)
    # Dressing stand with a round mirror.
    K.board(d, 360, 300, 200, 150, P.LACQUER)
    d.rect(380, 200, 14, 110, P.LACQUER, **K.ink(2))
    d.rect(526, 200, 14, 110, P.LACQUER, **K.ink(2))
    d.circle(460, 200, 80, P.LACQUER, **K.ink(3))
    d.circle(460, 200, 64, d.linear("mirror", [(0, P.WHITE), (1, P.STONE_LIGHT)]), **K.ink(2))
    d.rect(440, 380, 40, 14, P.BRASS, rx=6, **K.ink(2))
    v.spot("AKagamipass", 360, 110, 200, 350)
    K.cushion(d, 200, 500, 210, 120, P.LACQUER, top=True)
    v.spot("AZabuton", 90, 430, 220, 140)
    K.vignette(d)


def ZABUTON(v):
    d = v.doc
    K.tatami_top(d, -60, -100, 820, 800)
    K.cushion(d, 350, 310, 520, 440, P.LACQUER, top=True)
    # The 5-yen coin lies on the cushion; the grip is locked in the dressing stand's drawer, so
    # the mikan (whose panel opens the drawer) comes before the screwdriver and the left room.
    v.overlay("Item7_Ari", (280, 240, 140, 140), lambda doc: K.coin(doc, 350, 310, 62, 5))
    v.spot("Push_Item7Get", 280, 240, 140, 140)
    K.vignette(d)


LAMPS = [(160 + c * 127, 90 if r == 0 else 450) for r in range(2) for c in range(4)]


def lamp(d, cx, cy, number, lit=False):
    if lit:
        K.light(d, cx, cy, 70, P.GLOW, .9, name=f"lamp{number}")
    d.circle(cx, cy, 34, P.GLOW if lit else "#6a5a4c", **K.ink(3))
    if lit:
        d.circle(cx, cy, 22, P.WHITE, **K.ink(2))
        d.circle(cx, cy, 40, "none", stroke=P.VERMILION, stroke_width=5)
    else:
        d.circle(cx, cy, 22, "#3e342c")
    T.draw(d, str(number), cx, cy + 10, 28, P.INK if lit else P.PAPER, "bold", "middle")


def KAGAMIPASS(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.LACQUER)
    d.circle(350, 280, 150, P.LACQUER_BLACK, **K.ink(4))
    d.circle(350, 280, 126, d.linear("mirror2", [(0, P.WHITE), (1, P.STONE_LIGHT)]), **K.ink(3))
    for k, (cx, cy) in enumerate(LAMPS):
        lamp(d, cx, cy, k + 1)
        v.spot(f"APush_Tentou2_{k + 1}", cx - 44, cy - 44, 88, 88)
    K.sign(d, 190, 180, 320, "鏡餅に橙を", T.say("sign.mirror_stand"), 28, 34)
    d.rect(290, 550, 120, 30, P.BRASS, rx=10, **K.ink(3))
    v.spot("AButton_Pass_Open4", 270, 503, 160, 97)
    T.draw(d, T.say("word.drawer"), 460, 575, 26, P.GOLD_LIGHT, "serif")


def tentou2_lit(k):
    cx, cy = LAMPS[k]
    return (cx - 56, cy - 56, 112, 112), lambda doc: lamp(doc, cx, cy, k + 1, lit=True)


def KAGAMIPASSOPEN(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.LACQUER)
    d.rect(100, 200, 500, 260, P.LACQUER_BLACK, **K.ink(4))
    d.path("M100 460l-40 100h580l-40-100Z", P.WOOD_LIGHT, **K.ink(3))
    d.rect(300, 520, 100, 24, P.BRASS, rx=8, **K.ink(2))
    v.overlay("Item5_Ari", (300, 205, 100, 250), lambda doc: K.screwdriver(doc, 350, 285, 1.5,
                                                                         bit=False))
    v.spot("Push_Item5Get", 300, 205, 100, 250)


# ---- The left side room and under the floor ----


def HUSUMALOPEN(v):
    d = v.doc
    side_room(d, v, left=True)
    K.shelf(d, 100, 250, 240, 20)
    d.ellipse(220, 210, 90, 40, P.LACQUER, **K.ink(3))
    d.rect(130, 170, 180, 40, P.LACQUER, **K.ink(3))
    d.ellipse(220, 170, 90, 30, "#a8281f", **K.ink(3))
    d.rect(205, 186, 30, 24, P.BRASS, **K.ink(2))
    v.spot("AMarupass", 110, 130, 230, 130)
    K.cushion(d, 420, 500, 220, 120, "#3d5a7a", top=True)
    v.spot("AAZabuton2", 300, 430, 240, 140)
    K.vignette(d)


def _round_box(d):
    surface(d, P.WOOD, 4)
    d.ellipse(350, 420, 300, 120, P.LACQUER, **K.ink(4))
    d.rect(50, 220, 600, 200, P.LACQUER, **K.ink(4))
    d.ellipse(350, 220, 300, 100, "#a8281f", **K.ink(4))
    d.path("M120 220q230-70 460 0", "none", stroke=P.GOLD, stroke_width=4)


def MARUPASS(v):
    d = v.doc
    _round_box(d)
    d.rect(280, 280, 140, 110, P.BRASS, rx=10, **K.ink(3))
    d.circle(320, 335, 16, P.GOLD_LIGHT, **K.ink(2))
    d.circle(380, 335, 10, P.GOLD_LIGHT, **K.ink(2))
    v.spot("AMarupassup", 260, 260, 180, 150)
    K.vignette(d)


def MARUPASSUP(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.BRASS)
    d.rect(20, 20, 660, 560, "none", **K.ink(4), rx=20)
    K.sign(d, 150, 36, 400, "羽子板の裏\nねじを巻け", T.say("sign.round_box"),
           28, 34)
    d.circle(170, 400, 80, P.GOLD_LIGHT, **K.ink(4))
    d.circle(170, 400, 60, P.GOLD, **K.ink(2))
    T.draw(d, T.say("word.big"), 170, 520, 30, P.INK, "serif", "middle")
    v.spot("Button1_1", 80, 310, 180, 180)
    d.circle(530, 400, 44, P.GOLD_LIGHT, **K.ink(4))
    d.circle(530, 400, 30, P.GOLD, **K.ink(2))
    T.draw(d, T.say("word.small"), 530, 480, 30, P.INK, "serif", "middle")
    v.spot("ButtonPass1_2", 460, 330, 140, 140)
    window(d, 290, 330, 120, 90)
    v.spot("Button1_Go", 290, 330, 120, 90)
    v.spot("Echo_Button1", 190, 260, 320, 58)
    knob(d, 350, 505, 30)
    v.spot("AButton_Pass_Open6", 290, 450, 120, 110)


def MARUPASSOPEN(v):
    d = v.doc
    surface(d, P.WOOD, 4)
    d.ellipse(350, 380, 300, 140, "#a8281f", **K.ink(4))
    d.ellipse(350, 370, 260, 110, P.LACQUER_BLACK)
    d.ellipse(420, 150, 260, 80, "#a8281f", **K.ink(4), transform="rotate(-12 420 150)")
    v.overlay("Item9_Ari", (280, 300, 140, 140), lambda doc: K.coin(doc, 350, 370, 62, 50))
    v.spot("Push_Item9Get", 280, 300, 140, 140)


def ZABUTON2(v):
    d = v.doc
    K.tatami_top(d, -60, -100, 820, 800)
    K.cushion(d, 350, 310, 500, 420, "#3d5a7a", top=True)
    v.spot("AAZabuton2doke", 100, 100, 500, 420)
    K.vignette(d)


def _hatch(d, lid=True):
    K.tatami_top(d, -60, -100, 820, 800)
    d.rect(200, 150, 300, 300, P.WOOD_DARK, **K.ink(4))
    if lid:
        K.board(d, 214, 164, 272, 272, P.WOOD_MID, seed=6)
        d.ellipse(350, 300, 26, 16, P.DEEP, **K.ink(2))


def ZABUTON2DOKE(v):
    d = v.doc
    _hatch(d)
    K.cushion(d, 620, 500, 300, 240, "#3d5a7a", top=True)
    v.spot("AASoko", 200, 150, 300, 300)
    K.vignette(d)


def SOKO(v):
    d = v.doc
    K.board(d, -60, -100, 820, 800, P.WOOD_MID, seed=6, width=0)
    d.rect(20, 20, 660, 560, "none", **K.ink(5))
    d.ellipse(350, 300, 90, 56, P.DEEP, **K.ink(4))
    d.ellipse(350, 290, 70, 36, "#0e1318")
    v.spot("AASokopass", 250, 230, 200, 140)
    T.draw(d, T.say("caption.finger_hole"), 350, 450, 30, P.PAPER, "serif", "middle")
    K.vignette(d)


def _underfloor(d):
    d.rect(-60, -100, 820, 800, P.DEEP)
    K.light(d, 350, 300, 420, P.GLOW, .25, name="under")
    d.rect(-60, 500, 820, 200, "#3b2f27")


def SOKOOPEN(v):
    d = v.doc
    _underfloor(d)
    K.board(d, 40, 110, 620, 420, P.WOOD, seed=11)
    for k, (label, x, r, jp) in enumerate((("big_bell", 170, 80, "大"), ("small_bell", 530, 52, "小"))):
        d.path(f"M{x - r} {300 + r}q0-{r * 2} {r} -{r * 2}t{r} {r * 2}Z", P.BRASS, **K.ink(3))
        d.rect(x - r - 8, 296 + r, 2 * r + 16, 14, P.GOLD, rx=6, **K.ink(2.5))
        T.draw(d, jp, x, 300 + r * .2, r * .8, P.INK, "jp", "middle")
        T.draw(d, T.say(f"word.{label}"), x, 470, 30, P.WHITE, "serif", "middle")
        v.spot(f"ButtonPass2_{k + 1}", x - r - 20, 300 - r - 20, 2 * r + 40, 2 * r + 60)
    window(d, 290, 250, 120, 90)
    v.spot("Button2_Go", 290, 250, 120, 90)
    v.spot("Echo_Button2", 190, 536, 320, 60)
    d.rect(300, 380, 100, 30, P.IRON_LIGHT, rx=6, **K.ink(3))
    T.draw(d, T.say("word.latch"), 350, 440, 28, P.WHITE, "serif", "middle")
    v.spot("AButton_Pass_Open9", 290, 360, 120, 100)
    # The inscription on the box's side.
    d.rect(80, 130, 540, 80, P.WOOD_PALE, rx=6, **K.ink(2))
    T.draw(d, "おみくじに聞け", 350, 185, 40, P.INK, "jp", "middle")
    v.spot("AASokoup", 80, 120, 540, 100)


def SOKOUP(v):
    d = v.doc
    K.board(d, -60, -100, 820, 800, P.WOOD, seed=11, width=0)
    d.rect(40, 60, 620, 480, P.WOOD_PALE, rx=14, **K.ink(4))
    T.draw(d, "おみくじに聞け", 350, 160, 64, P.INK, "jp", "middle")
    T.block(d, T.say("sign.under_floor"), 80, 250, 540, 34, P.INK, "serif", "middle")
    T.draw(d, T.say("sign.bells_key"), 350, 480, 32, P.LACQUER, "serif", "middle")
    K.vignette(d)


def SOKOOPEN2(v):
    d = v.doc
    _underfloor(d)
    d.rect(60, 140, 580, 380, "#2e2018", **K.ink(4))
    d.path("M60 140l80-100h500l-80 100Z", P.WOOD, **K.ink(3))
    v.overlay("Item13_Ari", (160, 290, 380, 90), lambda doc: K.crowbar(doc, 185, 350, 515, 315,
                                                                       1.2))
    v.spot("Push_Item13Get", 160, 290, 380, 90)

    def flask_lying(doc):
        with doc.group(transform="rotate(-75 350 320)"):
            K.flask(doc, 350, 420, 1.4)
    v.overlay("Item11_Ari", (140, 190, 420, 260), flask_lying)
    v.spot("Push_Item11Get", 140, 190, 420, 260)


VIEWS = {f.__name__: f for f in (
    MAE, USIRO, DESK, YUNOMI1, YUNOMI2, OSETI, OSETIOPEN, OSETINEZI, SUMISUKE, GIZA, MAKI,
    MAKIOPEN, KARUTA, KARUTA1, KARUTA2, KARUTA3, KAKEZIKU, KAKEZIKUUP, KAKEZIKUOPEN,
    KAKEZIKUUP2, PANELPASSOPEN, NIDAN, GIZAPASS, GIZAPASSOPEN, KAMAPASS, KAMAPASSOPEN, KAGAMI,
    HUSUMA, HUSUMALMISS, HUSUMALSUKIMA, HUSUMANEZI, HUSUMARPASS, HUSUMAROPEN, ZABUTON,
    KAGAMIPASS, KAGAMIPASSOPEN, HUSUMALOPEN, MARUPASS, MARUPASSUP, MARUPASSOPEN, ZABUTON2,
    ZABUTON2DOKE, SOKO, SOKOOPEN, SOKOUP, SOKOOPEN2)}
