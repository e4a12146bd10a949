"""The garden views: the garden from the veranda, the back gate with its lanterns and bamboo box,
the shrine corner (kadomatsu, ema box, daruma, offering shelf, geta, fortune box), the well and
its niche, and the tall lantern with its stone box.

Every function draws one view into a View (700 x 600 units) and names the spots of its buttons;
the registry at the end maps view names to them.
"""

import math

from . import palette as P
from . import pieces as K
from . import text as T
from .house import knob, wheel_socket, window

# ---- Shared backgrounds ----


def garden(d, horizon=300, fence=True):
    K.sky(d, -100, horizon)
    K.distant_hills(d, horizon - 40)
    if fence:
        K.fence(d, horizon - 110, 120)
    K.ground(d, horizon)


def stone_face(d, fill=P.STONE):
    d.rect(-60, -100, 820, 800, fill)
    parts = "".join(f"M{x} -100q20 300 -10 800" for x in range(-40, 760, 170))
    d.path(parts, "none", stroke=P.STONE_DARK, stroke_width=2, stroke_opacity=.5)
    for k in range(30):
        x, y = (k * 137) % 760 - 30, (k * 251) % 700 - 50
        d.circle(x, y, 3 + k % 4, P.STONE_DARK, fill_opacity=.35)


def weathered_wood(d, fill="#8d7a62"):
    K.board(d, -60, -100, 820, 800, fill, seed=12, width=0)


# ---- The garden and the gate ----


def NIWA(v):
    d = v.doc
    garden(d, 290)
    # Shrine corner on the left, the well in the middle, the tall lantern by the pond, the gate.
    K.torii(d, 110, 300, 150, 150)
    K.kadomatsu(d, 40, 330, .5)
    K.kadomatsu(d, 180, 330, .5)
    v.spot("AAWaisu", 10, 130, 220, 220)
    K.well(d, 340, 420, .75)
    v.spot("AAIdo", 250, 200, 180, 230)
    d.ellipse(520, 520, 170, 50, P.WATER, **K.ink(2.5))
    d.path("M420 520q40-10 80 0M540 530q40-10 80 0", "none", stroke=P.WATER_LIGHT, stroke_width=3)
    K.stone_lantern(d, 470, 500, .75, tall=True)
    v.spot("AAATourou3", 410, 200, 120, 310)
    # The back gate on the right.
    d.rect(560, 120, 140, 190, P.WOOD_DARK, **K.ink(3))
    d.rect(574, 136, 54, 174, P.WOOD, **K.ink(2))
    d.rect(632, 136, 54, 174, P.WOOD, **K.ink(2))
    d.path("M548 124l76-40l88 40Z", P.BARK, **K.ink(2.5))
    v.spot("AANiwamigi", 550, 80, 150, 240)
    K.plum_branch(d, 20, 560, .8)
    K.pine(d, 660, 600, .9)
    v.spot("TourouHikiari_Hiki_Go", 420, 230, 100, 100)
    K.vignette(d, strength=.25)


def glow_far(step):
    """TourouHikiari_Hiki_Sp entry `step`: the tall lantern's light seen from the veranda."""
    def draw(doc):
        r = 30 + 8 * (step % 3)
        K.light(doc, 470 + 6 * math.cos(step * 1.26), 281, r, P.GLOW, .75 - .08 * step,
                name=f"gf{step}")
    return draw


def NIWAMIGI(v):
    d = v.doc
    garden(d, 330, fence=True)
    # The gate in the middle.
    d.rect(200, 60, 300, 300, P.WOOD_DARK, **K.ink(3))
    d.path("M160 70l190-60l190 60Z", P.BARK, **K.ink(3))
    d.rect(220, 90, 128, 270, P.WOOD, **K.ink(2.5))
    d.rect(352, 90, 128, 270, P.WOOD, **K.ink(2.5))
    K.grain(d, 224, 94, 120, 262, vertical=True, seed=3)
    K.grain(d, 356, 94, 120, 262, vertical=True, seed=4)
    v.spot("AApushButton_Door", 220, 90, 260, 150)
    # The lock box on the gate.
    d.rect(310, 240, 80, 70, P.IRON, rx=6, **K.ink(3))
    d.circle(350, 275, 12, P.BRASS, **K.ink(2))
    v.spot("AAALastup", 300, 225, 100, 100)

    def box_open(doc):
        doc.rect(310, 240, 80, 70, P.DEEP, rx=6, **K.ink(3))
        doc.path("M310 240l-30-30v70l30 30Z", P.IRON, **K.ink(2.5))
        doc.rect(320, 262, 60, 30, P.WOOD_LIGHT, **K.ink(2))
    v.overlay("Tama3Hiki_Go", (270, 200, 130, 120), box_open)
    K.stone_lantern(d, 120, 460, .8, carved="阿")
    v.spot("AAHidaritourou", 50, 200, 140, 270)
    K.stone_lantern(d, 580, 460, .8, carved="吽")
    v.spot("AAMigitourou", 510, 200, 140, 270)
    # The bamboo box by the fence.
    d.rect(280, 470, 140, 90, "#c9b37a", **K.ink(3))
    parts = "".join(f"M{x} 470v90" for x in range(296, 420, 16))
    d.path(parts, "none", stroke="#8f7d4c", stroke_width=2)
    v.spot("AAKadopass", 270, 450, 160, 120)
    K.vignette(d, strength=.25)


def _bamboo_box(d):
    K.tatami_top(d, -60, -100, 820, 800, border=False)
    d.rect(-60, -100, 820, 800, P.GRAVEL)
    d.rect(80, 120, 540, 400, "#c9b37a", **K.ink(4))
    parts = "".join(f"M{x} 120v400" for x in range(110, 620, 30))
    d.path(parts, "none", stroke="#8f7d4c", stroke_width=3)
    d.rect(80, 120, 540, 30, P.BAMBOO_DARK, **K.ink(3))


def KADOPASS(v):
    d = v.doc
    _bamboo_box(d)
    for x in (250, 450):
        d.circle(x, 320, 60, P.WOOD_LIGHT, **K.ink(3))
        d.circle(x, 320, 44, P.PAPER, **K.ink(2))
    v.spot("AAKadopassup", 160, 230, 380, 180)
    K.vignette(d, strength=.25)


def KADOPASSUP(v):
    d = v.doc
    weathered_wood(d, "#b39b66")
    K.sign(d, 160, 20, 380, "門松の結び", T.say("sign.kadomatsu"), 30, 38)
    for k, x in enumerate((110, 380)):
        wheel_socket(d, x, 180, 210, 210)
        v.spot(f"APush_Iroiro3_{k + 1}", x, 180, 210, 210)
        T.draw(d, T.say(("word.left", "word.right")[k]), x + 105, 430, 30, P.INK, "serif",
               "middle")
    d.rect(290, 480, 120, 40, P.IRON_LIGHT, rx=8, **K.ink(3))
    T.draw(d, T.say("word.latch"), 350, 560, 28, P.INK, "serif", "middle")
    v.spot("AButton_Pass_Open8", 280, 460, 140, 120)


def KADOPASSOPEN(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.GRAVEL)
    d.rect(80, 160, 540, 360, "#5a4a30", **K.ink(4))
    d.path("M80 160l60-110h540l-60 110Z", "#c9b37a", **K.ink(3))
    v.overlay("Item16_Ari", (250, 220, 200, 260), lambda doc: K.bucket(doc, 350, 460, 1.8))
    v.spot("Push_Item16Get", 250, 220, 200, 260)


def _lantern_close(d, carved, reading):
    garden(d, 360, fence=True)
    K.stone_lantern(d, 350, 600, 1.9, carved=None)
    T.draw(d, carved, 350, 560, 100, P.INK, "jp", "middle")
    K.caption(d, reading, 90, 30, 500)


def HIDARITOUROU(v):
    _lantern_close(v.doc, "阿", T.say("caption.lantern_a"))


def MIGITOUROU(v):
    _lantern_close(v.doc, "吽", T.say("caption.lantern_un"))


HOLLOWS = [(125 + k * 150, 330) for k in range(4)]


def LAST(v):
    d = v.doc
    weathered_wood(d, P.WOOD)
    K.sign(d, 150, 20, 400, "阿吽を守りに", T.say("sign.gate_board"), 30, 40)
    d.rect(40, 220, 620, 220, P.WOOD_DARK, rx=12, **K.ink(4))
    # The sliding cover shut over the hollows.
    K.board(d, 60, 240, 580, 180, P.WOOD_LIGHT, seed=13)
    T.draw(d, T.say("caption.cover_shut"), 350, 345, 30, P.INK_SOFT, "serif", "middle")
    for k, (cx, cy) in enumerate(HOLLOWS):
        v.spot(f"ASet_{k + 1}", cx - 65, cy - 80, 130, 160)
    v.spot("ASet_Miss", 580, 460, 100, 110)
    d.rect(280, 470, 140, 44, P.IRON_LIGHT, rx=8, **K.ink(3))
    T.draw(d, T.say("word.latch"), 350, 560, 28, P.WHITE, "serif", "middle")
    v.spot("AButton_Pass_Open13", 270, 455, 160, 120)

    def cover_aside(doc):
        doc.rect(40, 220, 620, 220, P.WOOD_DARK, rx=12, **K.ink(4))
        for k, (cx, cy) in enumerate(HOLLOWS):
            doc.ellipse(cx, cy, 56, 70, P.DEEP, **K.ink(3))
            T.draw(doc, str(k + 1), cx, cy + 110, 26, P.PAPER, "bold", "middle")
        T.draw(doc, T.say("word.end"), HOLLOWS[0][0], 262, 24, P.GOLD_LIGHT, "serif", "middle")
        T.draw(doc, T.say("word.end"), HOLLOWS[3][0], 262, 24, P.GOLD_LIGHT, "serif", "middle")
        # The little lever that tips the pieces out.
        doc.rect(610, 470, 20, 70, P.IRON_LIGHT, **K.ink(2.5))
        doc.circle(620, 470, 16, P.VERMILION, **K.ink(2.5))
        T.draw(doc, T.say("word.tip_out"), 620, 590, 24, P.WHITE, "serif", "middle")
    v.overlay("Tama8Hiki_Go", (36, 216, 628, 384), cover_aside)


# ---- The shrine corner ----


def WAISU(v):
    d = v.doc
    garden(d, 250)
    K.torii(d, 350, 250, 240, 220)
    K.kadomatsu(d, 150, 330, .75)
    v.spot("AAKado1", 90, 160, 130, 180)
    K.kadomatsu(d, 550, 330, .75)
    v.spot("AAKado2", 490, 160, 130, 180)
    # The ema rack with the ema-shaped box.
    d.rect(10, 280, 14, 130, P.WOOD, **K.ink(2))
    d.rect(116, 280, 14, 130, P.WOOD, **K.ink(2))
    d.rect(0, 282, 140, 14, P.WOOD_DARK, **K.ink(2))
    ema(d, 70, 345, 100, 80)
    v.spot("AAEpass", 0, 270, 150, 150)
    # The offering shelf with four cups.
    d.rect(230, 330, 240, 20, P.WOOD_LIGHT, **K.ink(2.5))
    d.rect(250, 350, 14, 40, P.WOOD, **K.ink(2))
    d.rect(436, 350, 14, 40, P.WOOD, **K.ink(2))
    for k in range(4):
        K.sake_cup(d, 270 + k * 54, 322, 20)
    v.spot("AASakepass", 220, 290, 260, 110)
    # The little shrine with the geta before it.
    d.rect(560, 420, 120, 90, P.WOOD, **K.ink(3))
    d.path("M545 424l75-50l75 50Z", P.BARK, **K.ink(2.5))
    for gx in (590, 640):
        d.rect(gx - 18, 530, 36, 56, P.WOOD_PALE, rx=8, **K.ink(2.5))
    v.spot("AAAGeta", 540, 370, 160, 230)
    # The fortune box on its stand.
    d.rect(60, 470, 100, 24, P.WOOD, **K.ink(2.5))
    d.rect(76, 494, 12, 70, P.WOOD, **K.ink(2))
    d.rect(132, 494, 12, 70, P.WOOD, **K.ink(2))
    d.rect(80, 390, 60, 84, P.VERMILION, **K.ink(3))
    T.draw(d, "御籤", 110, 448, 24, P.WHITE, "jp", "middle")
    v.spot("AAAOmikuzi", 40, 370, 140, 210)
    K.plum_branch(d, 690, 250, .8, flip=True)
    K.vignette(d, strength=.25)


def ema(d, cx, cy, w, h, fill=P.WOOD_PALE):
    """A pentagonal ema board."""
    d.poly([(cx - w / 2, cy - h * .2), (cx, cy - h / 2), (cx + w / 2, cy - h * .2),
            (cx + w / 2, cy + h / 2), (cx - w / 2, cy + h / 2)], fill, **K.ink(2.5))
    d.path(f"M{cx - w * .35} {cy - h * .2}h{w * .7}", "none", stroke=P.VERMILION, stroke_width=3)


def KADO1(v):
    d = v.doc
    garden(d, 320)
    K.kadomatsu(d, 350, 600, 2.6, ribbon="bamboo")
    K.caption(d, T.say("caption.ribbon_bamboo"), 110, 30, 560, opacity=1)


def KADO2(v):
    d = v.doc
    garden(d, 320)
    K.kadomatsu(d, 300, 600, 2.6, ribbon="plum")
    K.caption(d, T.say("caption.ribbon_plum"), 110, 30, 560, opacity=1)


def EPASS(v):
    d = v.doc
    garden(d, 380)
    d.rect(80, 60, 30, 540, P.WOOD, **K.ink(3))
    d.rect(590, 60, 30, 540, P.WOOD, **K.ink(3))
    d.rect(50, 70, 600, 30, P.WOOD_DARK, **K.ink(3))
    ema(d, 350, 320, 420, 360)
    d.path("M350 140V100", "none", stroke=P.VERMILION, stroke_width=6)
    if T.writes_vertically():
        T.column(d, "絵馬", 350, 204, 90, P.INK)
    else:
        T.draw(d, "絵馬", 350, 330, 90, P.INK, "jp", "middle")
    v.spot("AAEpassup", 140, 140, 420, 360)


WINDOWS = [(110 + k * 120, 300) for k in range(5)]


def paper_window(d, cx, cy, number, lit=False):
    if lit:
        K.light(d, cx, cy, 80, P.GLOW, .9, name=f"win{number}")
    d.rect(cx - 46, cy - 70, 92, 140, P.WOOD_DARK, **K.ink(3))
    d.rect(cx - 36, cy - 60, 72, 120, P.GLOW if lit else "#cfc3a6")
    d.path(f"M{cx} {cy - 60}v120M{cx - 36} {cy}h72", "none", stroke=P.WOOD_DARK, stroke_width=3)
    if lit:
        d.circle(cx, cy, 24, P.WHITE, **K.ink(2))
        d.circle(cx, cy, 30, "none", stroke=P.VERMILION, stroke_width=5)
    else:  # the number stands below the window in the view; a lit overlay ends above it
        T.draw(d, str(number), cx, cy + 110, 30, P.INK, "bold", "middle")


def EPASSUP(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.WOOD_PALE)
    K.grain(d, -60, -100, 820, 800, lines=20, seed=14)
    K.sign(d, 120, 16, 460, "井戸の灯が映す窓", T.say("sign.ema_box"), 30, 38)
    for k, (cx, cy) in enumerate(WINDOWS):
        paper_window(d, cx, cy, k + 1)
        v.spot(f"APush_Tentou3_{k + 1}", cx - 50, cy - 74, 100, 148)
    d.rect(290, 490, 120, 40, P.IRON_LIGHT, rx=8, **K.ink(3))
    T.draw(d, T.say("word.latch"), 350, 570, 28, P.INK, "serif", "middle")
    v.spot("AButton_Pass_Open10", 280, 470, 140, 120)


def tentou3_lit(k):
    cx, cy = WINDOWS[k]
    return (cx - 58, cy - 84, 116, 160), lambda doc: paper_window(doc, cx, cy, k + 1, lit=True)


def EPASSOPEN(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.GRAVEL)
    ema(d, 350, 320, 480, 420, "#5a4532")
    d.path("M110 236L60 180v300l50 56Z", P.WOOD_PALE, **K.ink(3))
    K.daruma(d, 350, 360, 1.3, eyes=1)
    v.spot("AAADaruma", 230, 220, 240, 260)


def DARUMA(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#5a4532")
    K.light(d, 350, 250, 330, P.WHITE, .15, name="dar")
    K.daruma(d, 350, 260, 2.6, eyes=1)
    d.rect(-60, 500, 820, 200, P.WOOD_PALE, **K.ink(3))
    v.spot("ATama3_ari", 360, 150, 160, 130)

    def both_eyes(doc):
        K.daruma(doc, 350, 260, 2.6, eyes=2)
        doc.path("M120 80q-30 40 0 80M580 80q30 40 0 80", "none", stroke=P.GOLD, stroke_width=6)
    v.overlay("Tama3_Go", (80, 0, 540, 500), both_eyes)
    # The lion-dogs stand in front of the daruma, Un in front of A; together they hide the
    # empty eye.
    v.overlay("Item19_Ari", (330, 110, 240, 400), lambda doc: K.lion_dog(doc, 470, 500, 2.3, True))
    v.spot("Push_Item19Get", 330, 110, 240, 400)
    v.overlay("Item20_Ari", (300, 100, 300, 440), lambda doc: K.lion_dog(doc, 400, 535, 2.5, False))
    v.spot("Push_Item20Get", 300, 100, 300, 440)


CUPS = [(115 + k * 157, 330) for k in range(4)]
CUP_MOTIFS = ("pine", "bamboo", "plum", "crane")


def cup_on_tray(d, k, full=False):
    cx, cy = CUPS[k]
    if full:
        K.light(d, cx, cy, 90, P.GLOW, .7, name=f"cup{k}")
    K.sake_cup(d, cx, cy, 62, CUP_MOTIFS[k], full=full)
    T.draw(d, T.say(f"word.{CUP_MOTIFS[k]}"), cx, cy + 80, 28, P.PAPER, "serif", "middle")
    if full:
        T.draw(d, T.say("word.full"), cx, cy - 44, 26, P.LACQUER, "bold", "middle")


def SAKEPASS(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.GRAVEL)
    K.sign(d, 150, 16, 400, "清めの水に訊け", T.say("sign.cups"), 30, 38)
    d.rect(30, 240, 640, 200, P.LACQUER, rx=16, **K.ink(4))
    d.rect(46, 256, 608, 168, "#a3281f", rx=10)
    for k in range(4):
        cup_on_tray(d, k)
        cx, cy = CUPS[k]
        v.spot(f"APush_Tentou4_{k + 1}", cx - 72, cy - 60, 144, 112)  # the name stays clear
    d.rect(40, 440, 620, 100, P.LACQUER_BLACK, **K.ink(3))
    d.rect(300, 472, 100, 30, P.BRASS, rx=10, **K.ink(2.5))
    v.spot("AButton_Pass_Open11", 280, 450, 140, 90)
    T.draw(d, T.say("word.drawer"), 350, 580, 28, P.INK, "serif", "middle")


def tentou4_lit(k):
    cx, cy = CUPS[k]
    return (cx - 76, cy - 80, 152, 190), lambda doc: cup_on_tray(doc, k, full=True)


def SAKEPASSOPEN(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.GRAVEL)
    d.rect(30, 140, 640, 200, P.LACQUER, rx=16, **K.ink(4))
    d.rect(60, 330, 580, 220, P.LACQUER_BLACK, **K.ink(3))
    d.rect(70, 340, 560, 180, "#3a2520")
    v.overlay("Item17_Ari", (250, 370, 200, 130), lambda doc: K.red_sake_cup(doc, 350, 420, 80))
    v.spot("Push_Item17Get", 250, 370, 200, 130)


def GETA(v):
    d = v.doc
    garden(d, 260)
    # The little shrine with its doors shut and the offering stand.
    d.rect(230, 60, 240, 200, P.WOOD, **K.ink(3))
    d.path("M190 70l160-70l160 70Z", P.BARK, **K.ink(3))
    d.rect(250, 90, 98, 160, P.WOOD_LIGHT, **K.ink(2.5))
    d.rect(352, 90, 98, 160, P.WOOD_LIGHT, **K.ink(2.5))
    d.circle(340, 170, 6, P.BRASS)
    d.circle(360, 170, 6, P.BRASS)
    d.rect(290, 268, 120, 16, P.WOOD_PALE, **K.ink(2.5))
    d.ellipse(350, 266, 30, 8, "none", stroke=P.LACQUER, stroke_width=4)
    v.spot("ASakazuki_ari", 280, 240, 140, 100)
    # The stepping stone and the geta, soles up.
    K.stone(d, 350, 470, 290, 90, P.STONE_LIGHT)
    for gx, dots in ((220, 6), (480, 4)):
        d.rect(gx - 70, 340, 140, 230, P.WOOD_PALE, rx=30, **K.ink(3))
        d.rect(gx - 60, 370, 120, 22, P.WOOD, **K.ink(2))
        d.rect(gx - 60, 520, 120, 22, P.WOOD, **K.ink(2))
        for k in range(dots):
            d.circle(gx + (k % 2) * 50 - 25, 420 + (k // 2) * 36, 12, P.INK)
    # Above the soles, clear of their dots.
    K.label(d, T.say("word.six"), 220, 322, 26)
    K.label(d, T.say("word.four"), 480, 322, 26)

    def shrine_open(doc):
        doc.rect(250, 90, 200, 160, "#2a1c18", **K.ink(2.5))
        doc.path("M250 90l-40 20v150l40-10Z", P.WOOD_LIGHT, **K.ink(2.5))
        doc.path("M450 90l40 20v150l-40-10Z", P.WOOD_LIGHT, **K.ink(2.5))
        K.red_sake_cup(doc, 350, 260, 30)
    v.overlay("Tama8_Go", (206, 86, 288, 200), shrine_open)
    v.spot("Push_Item14Get", 290, 145, 120, 95)
    v.overlay("Item14_Ari", (290, 150, 120, 90), lambda doc: K.letter(doc, 350, 200, .8))


def fortune_box(d, cx, cy, s=1.0, tilt=0, stick=None):
    with d.group(transform=f"rotate({tilt} {cx} {cy})" if tilt else None):
        d.poly([(cx - 60 * s, cy - 130 * s), (cx + 60 * s, cy - 130 * s), (cx + 70 * s, cy - 110 * s),
                (cx + 70 * s, cy + 130 * s), (cx - 70 * s, cy + 130 * s), (cx - 70 * s, cy - 110 * s)],
               P.VERMILION, **K.ink(3))
        d.rect(cx - 20 * s, cy - 30 * s, 40 * s, 120 * s, P.WHITE, **K.ink(2))
        T.draw(d, "御籤", cx, cy + 50 * s, 30 * s, P.INK, "jp", "middle")
        d.ellipse(cx, cy - 130 * s, 60 * s, 12 * s, P.LACQUER, **K.ink(2.5))
        d.circle(cx, cy - 132 * s, 6 * s, P.INK)
        if stick:
            d.rect(cx - 8 * s, cy - 250 * s, 16 * s, 120 * s, P.WOOD_PALE, **K.ink(2.5))
            T.draw(d, stick, cx, cy - 206 * s, 14 * s, P.INK, "jp", "middle")


def OMIKUZI(v):
    d = v.doc
    garden(d, 260)
    d.rect(190, 440, 320, 30, P.WOOD, **K.ink(3))
    d.rect(220, 470, 20, 130, P.WOOD, **K.ink(2.5))
    d.rect(460, 470, 20, 130, P.WOOD, **K.ink(2.5))
    fortune_box(d, 350, 300, 1.0)
    v.spot("AAAOmikuziHiki", 270, 160, 160, 280)
    T.draw(d, T.say("caption.shake_me"), 350, 140, 30, P.INK, "serif", "middle")
    d.path("M470 250q50 0 60 50", "none", stroke=P.INK_SOFT, stroke_width=4)
    K.label(d, T.say("word.back_side"), 585, 320)
    v.spot("AAAOmikuziUra", 520, 240, 130, 120)
    K.label(d, T.say("word.underside"), 350, 540)
    v.spot("AAAOmikuziUra2", 190, 470, 320, 110)


def OMIKUZIHIKI(v):
    d = v.doc
    garden(d, 260)
    d.rect(190, 440, 320, 30, P.WOOD, **K.ink(3))
    d.rect(220, 470, 20, 130, P.WOOD, **K.ink(2.5))
    d.rect(460, 470, 20, 130, P.WOOD, **K.ink(2.5))
    d.path("M200 160q-30 40 0 80M500 160q30 40 0 80", "none", stroke=P.INK_SOFT, stroke_width=5)
    v.spot("Omikuzi_Go", 150, 20, 400, 420)


def omikuji_draw(entry):
    """Omikuzi_Sp entry: 0 the box at rest, 1 a stick marked 大 (great luck), 2 小 (small)."""
    def draw(doc):
        if entry == 0:
            fortune_box(doc, 350, 300, 1.0)
            return
        great = entry == 1
        fortune_box(doc, 350, 300, 1.0, tilt=-165, stick=None)
        doc.rect(300, 40, 100, 250, P.WOOD_PALE, rx=8, **K.ink(3))
        T.draw(doc, "大" if great else "小", 350, 140, 80, P.LACQUER, "jp", "middle")
        # The words in two lines keep within the stick, clear of the box behind it.
        T.draw(doc, T.say("fortune.great" if great else "fortune.small"), 350, 200, 28, P.INK,
               "serif", "middle")
        T.draw(doc, T.say("fortune.luck"), 350, 232, 28, P.INK, "serif", "middle")
    return draw


def _inscription(d, jp, en, surface="wood"):
    if surface == "wood":
        weathered_wood(d, P.VERMILION)
    else:
        stone_face(d)
    d.rect(50, 60, 600, 480, P.PAPER if surface == "wood" else P.STONE_LIGHT, rx=12, **K.ink(4))
    y = 150
    for line in jp.split("\n"):
        T.draw(d, line, 350, y, 56, P.INK, "jp", "middle")
        y += 70
    T.block(d, en, 90, y + 20, 520, 34, P.INK, "serif", "middle")


def OMIKUZIURA(v):
    _inscription(v.doc, "大吉と小吉\n五本の順を覚えよ",
                 T.say("inscription.fortune_box"))


def OMIKUZIURA2(v):
    _inscription(v.doc, "釘を抜くもの\n板を起こす", T.say("inscription.nails"))


# ---- The well ----


def IDO(v):
    d = v.doc
    garden(d, 250)
    K.well(d, 300, 520, 1.5)
    v.spot("AAIdobaru", 170, 280, 260, 100)
    v.spot("AAIdoup", 150, 100, 300, 180)
    K.basin(d, 580, 560, 1.1)
    K.pine(d, 660, 300, .8)

    def lid_leaning(doc):
        K.well(doc, 300, 520, 1.5, lid=False, frame=False)
        with doc.group(transform="rotate(-70 470 480)"):
            doc.ellipse(470, 480, 110, 26, P.WOOD_MID, **K.ink(3))
    v.overlay("Tama4Hiki_Go", (150, 270, 380, 270), lid_leaning)

    def basin_water(doc):
        doc.ellipse(580, 505, 57, 11, P.WATER_LIGHT)
        doc.path("M550 502q14-4 26 0", "none", stroke=P.WHITE, stroke_width=3)
        K.light(doc, 600, 500, 40, P.WHITE, .6, name="glint")
    v.overlay("Tama7Hiki_Go", (510, 480, 140, 50), basin_water)


def IDOBARU(v):
    d = v.doc
    stone_face(d)
    d.ellipse(350, 320, 330, 240, P.STONE_LIGHT, **K.ink(4))
    K.crossed_lid_nails(d, 60, 110, 580, 420)
    for k in range(5):
        x = 150 + k * 100
        d.rect(x - 8, 150 + (k % 2) * 300, 16, 50, P.IRON, **K.ink(2))
        d.circle(x, 150 + (k % 2) * 300, 14, P.IRON_LIGHT, **K.ink(2))
    v.spot("ABaru_ari", 60, 380, 580, 160)
    K.label(d, T.say("caption.long_nails"), 350, 585)

    def crowbar_under(doc):
        K.crowbar(doc, 120, 560, 420, 430, 1.6)
    v.overlay("Idobaru_Go", (100, 400, 360, 180), crowbar_under)


WELL_MOUTH = (120, 150, 460, 170)


def IDOUP(v):
    d = v.doc
    garden(d, 120, fence=False)
    # The stone ring from close by, its lid still nailed on.
    d.rect(60, 200, 580, 400, P.STONE, **K.ink(4))
    for row in range(4):
        parts = "".join(f"M{60 + k * 116 + (58 if row % 2 else 0)} {300 + row * 80}v80"
                        for k in range(5))
        d.path(parts + f"M60 {300 + row * 80}h580", "none", stroke=P.STONE_DARK, stroke_width=2.5)
    d.ellipse(350, 230, 290, 90, P.STONE_LIGHT, **K.ink(4))
    d.ellipse(350, 226, 250, 70, P.WOOD_MID, **K.ink(3))
    parts = "".join(f"M{350 + k * 70} 160v132" for k in (-2, -1, 0, 1, 2))
    d.path(parts, "none", stroke=P.WOOD_DARK, stroke_width=3)
    # The board nailed across the niche in the ring.
    d.rect(80, 380, 220, 120, P.DEEP, **K.ink(3))
    K.board(d, 60, 410, 260, 60, P.WOOD_LIGHT, seed=15)
    d.circle(244, 440, 10, P.IRON, **K.ink(2))  # off the middle, as its close-up shows it
    v.spot("AADeko", 60, 370, 260, 140)
    # The dry basin in front of it, wide enough that its carvings read once it is filled.
    near_basin(d)
    v.spot("Tama7_Go", *NEAR_BASIN)
    # The pulley rope comes down to the mouth.
    d.path("M640 -100V150", "none", stroke="#b59a66", stroke_width=6)

    def mouth_open(doc):
        doc.ellipse(350, 230, 290, 90, P.STONE_LIGHT, **K.ink(4))
        doc.ellipse(350, 232, 250, 70, P.DEEP)
        doc.ellipse(350, 246, 120, 26, "#0c1116")
        doc.ellipse(350, 250, 60, 10, P.WATER, fill_opacity=.8)
        # A hollow in the shaft wall and the pulley rope.
        doc.ellipse(520, 236, 40, 20, "#0c1116", stroke=P.STONE_DARK, stroke_width=2)
        doc.path("M600 150Q560 200 560 250", "none", stroke="#b59a66", stroke_width=6)
    v.overlay("Tama4_Go", WELL_MOUTH, mouth_open)
    v.spot("AAAIdosoko", 270, 190, 170, 100)
    v.spot("AAAIdosokoopen", 465, 185, 100, 100)
    v.spot("AKumi_ari", 575, 150, 100, 130)

    v.overlay("Tama7_Go", NEAR_BASIN, lambda doc: near_basin(doc, filled=True))

    def board_loose(doc):
        doc.rect(80, 380, 220, 120, P.DEEP, **K.ink(3))
        with doc.group(transform="rotate(14 80 420)"):
            K.board(doc, 60, 410, 260, 60, P.WOOD_LIGHT, seed=15)
    v.overlay("Tama10Hiki_Go", (50, 370, 280, 180), board_loose)

    def niche_open(doc):
        doc.rect(80, 380, 220, 120, "#2a2520", **K.ink(3))
        K.oil_lamp(doc, 190, 490, .8)
    v.overlay("Tama11Hiki_Go", (76, 376, 228, 128), niche_open)

    def niche_glow(doc):  # layered over the opened niche: the lamp in it now burns
        K.light(doc, 190, 440, 150, P.GLOW, .8, name="nglow")
        doc.rect(80, 380, 220, 120, "#2a2520", **K.ink(3))
        K.oil_lamp(doc, 190, 490, .8, lit=True)
    v.overlay("Tama5Hiki_Go", (40, 290, 300, 300), niche_glow)

    def bucket_down(doc):
        doc.path("M560 150V230", "none", stroke="#b59a66", stroke_width=5)
        K.bucket(doc, 560, 290, .6, rope=False)
    v.overlay("Kumi1_Go", (510, 140, 100, 160), bucket_down)

    def bucket_up(doc):
        K.bucket(doc, 560, 240, .7, water=True)
        doc.path("M590 230Q620 300 600 470", "none", stroke=P.WATER_LIGHT, stroke_width=10,
                 stroke_opacity=.8)
    v.overlay("Kumi2_Go", (500, 160, 140, 320), bucket_up)


NEAR_BASIN = (388, 400, 312, 200)


def near_basin(d, filled=False):
    """The stone basin seen close by the well head. Filled, its carvings show under the water
    in a row, left to right in the order they run: pine, crane, bamboo, plum."""
    d.path("M400 470Q396 596 470 598H610Q684 596 680 470Z", P.STONE, **K.ink(3))
    d.ellipse(540, 470, 140, 50, P.STONE_LIGHT, **K.ink(3))
    d.ellipse(540, 472, 122, 38, P.WATER_LIGHT if filled else P.STONE_DARK, **K.ink(2))
    if not filled:
        return
    for k, name in enumerate(("pine", "crane", "bamboo", "plum")):
        K.motif(d, name, 447 + k * 62, 474, .62)
    chevrons = "".join(f"M{474 + k * 62} 466l8 8l-8 8" for k in range(3))
    d.path(chevrons, "none", stroke=P.INK, stroke_width=3.5, stroke_linecap="round",
           stroke_linejoin="round")
    d.path("M452 448q30-8 60 0", "none", stroke=P.WHITE, stroke_width=3, stroke_opacity=.7)


def basin_carvings(d, cx, cy, s=1.0):
    """Four carvings in a ring with arrows: pine -> crane -> bamboo -> plum."""
    ring = (("pine", -1, -1), ("crane", 1, -1), ("bamboo", 1, 1), ("plum", -1, 1))
    for name, sx, sy in ring:
        K.motif(d, name, cx + sx * 70 * s, cy + sy * 50 * s, .9 * s)
    arrow = (f"M{cx - 20 * s} {cy - 50 * s}h{40 * s}l-10 -8m10 8l-10 8"
             f"M{cx + 70 * s} {cy - 14 * s}v{28 * s}l-8 -10m8 10l8 -10"
             f"M{cx + 20 * s} {cy + 50 * s}h{-40 * s}l10 -8m-10 8l10 8")
    d.path(arrow, "none", stroke=P.INK, stroke_width=max(2, 4 * s))


def DEKO(v):
    d = v.doc
    stone_face(d)
    d.rect(100, 120, 500, 360, "#2a2520", **K.ink(4))
    K.board(d, 60, 220, 580, 160, P.WOOD_LIGHT, seed=16)
    # The whole board swings down once its nail is out, so the whole board is its place; the
    # nail, off its middle, takes the taps on itself.
    v.spot("ATabe_ari", 60, 220, 580, 160)
    d.circle(470, 300, 30, P.IRON_LIGHT, **K.ink(3))
    d.circle(470, 300, 12, P.IRON)
    v.spot("AKugi_ari", 390, 245, 150, 110)
    K.label(d, T.say("caption.big_nail"), 350, 550, 30)

    def nail_gone(doc):
        stone_face(doc)  # hides the level board's ends behind the tilted one
        doc.rect(100, 120, 500, 360, "#2a2520", **K.ink(4))
        with doc.group(transform="rotate(10 60 300)"):
            K.board(doc, 60, 220, 580, 160, P.WOOD_LIGHT, seed=16)
        doc.circle(470, 350, 8, P.DEEP)
    v.overlay("Tama10_Go", (40, 110, 620, 480), nail_gone)

    def swung_down(doc):
        stone_face(doc)
        doc.rect(100, 120, 500, 360, "#2a2520", **K.ink(4))
        K.oil_lamp(doc, 350, 440, 1.6)
        K.board(doc, 60, 480, 580, 100, P.WOOD_LIGHT, seed=16)
    v.overlay("Tama11_Go", (40, 110, 620, 480), swung_down)
    v.spot("AACandle", 260, 240, 180, 220)


CIRCLES = [(130 + k * 110, 160) for k in range(5)]


def CANDLE(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, "#2a2520")
    d.rect(40, 40, 620, 520, "#3d3530", **K.ink(4))
    for k, (cx, cy) in enumerate(CIRCLES):
        d.circle(cx, cy, 36, "none", stroke="#8b7f70", stroke_width=5)
        T.draw(d, str(k + 1), cx, cy + 76, 28, "#8b7f70", "bold", "middle")
    K.oil_lamp(d, 350, 520, 2.0)
    v.spot("ACandle_ari", 280, 300, 140, 240)

    def burning(doc):
        K.oil_lamp(doc, 350, 520, 2.0, lit=True)
        for k, (cx, cy) in enumerate(CIRCLES):
            if k in (1, 3):
                K.light(doc, cx, cy, 70, P.GLOW, .95, name=f"spot{k}")
                doc.circle(cx, cy, 36, P.GLOW, stroke=P.WHITE, stroke_width=5)
                doc.circle(cx, cy, 14, P.WHITE)
    v.overlay("Tama5_Go", (40, 40, 620, 520), burning)


def IDOSOKO(v):
    d = v.doc
    d.rect(-60, -100, 820, 800, P.STONE_DARK)
    for r, color in ((330, "#5b5f5d"), (260, "#3f4443"), (190, "#2b302f"), (130, "#1a1f20")):
        d.circle(350, 300, r, color)
    d.circle(350, 300, 110, P.WATER, fill_opacity=.8)
    d.path("M290 290q30-10 60 0t60 0", "none", stroke=P.WATER_LIGHT, stroke_width=3)
    K.wrench(d, 300, 320, 400, 280, .8)
    K.light(d, 380, 290, 40, P.WHITE, .8, name="wglint")
    v.spot("AAAHikiage", 230, 190, 240, 220)

    def lowered(doc):
        doc.path("M350 -100V240", "none", stroke="#b59a66", stroke_width=6)
        K.bucket(doc, 350, 330, .9, rope=False)
    v.overlay("Hikiage1_Go", (290, 180, 120, 160), lowered)

    def hauled(doc):
        doc.rect(-60, -100, 820, 800, P.STONE)
        doc.ellipse(350, 460, 330, 110, P.STONE_LIGHT, **K.ink(4))
        doc.ellipse(350, 470, 280, 80, P.DEEP)
        doc.path("M350 -100V300", "none", stroke="#b59a66", stroke_width=6)
        K.bucket(doc, 350, 470, 1.8, water=True)
    v.overlay("Hikiage2_Go", (0, 0, 700, 600), hauled)
    v.spot("Push_Item18Get", 250, 250, 200, 120)
    v.overlay("Item18_Ari", (250, 250, 200, 120), lambda doc: K.wrench(doc, 290, 330, 420, 290,
                                                                       .9))


def IDOSOKOOPEN(v):
    _inscription(v.doc, "桶は底に届く", T.say("inscription.bucket"), surface="stone")


# ---- The tall lantern and its stone box ----


def TOUROU3(v):
    d = v.doc
    garden(d, 250)
    d.ellipse(350, 560, 400, 80, P.WATER, **K.ink(2.5))
    K.stone_lantern(d, 300, 520, 1.35, tall=True)
    K.pine(d, 620, 420, 1.1)
    d.rect(430, 440, 140, 90, P.STONE, **K.ink(3))
    d.rect(420, 430, 160, 22, P.STONE_DARK, **K.ink(3))
    v.spot("AAAGetapass", 410, 420, 180, 120)
    v.spot("TourouHikiari_Go", 220, 80, 160, 160)

    def lid_tilted(doc):
        doc.rect(430, 440, 140, 90, P.STONE, **K.ink(3))
        with doc.group(transform="rotate(-20 420 450)"):
            doc.rect(420, 430, 160, 22, P.STONE_DARK, **K.ink(3))
    v.overlay("Tama9Hiki_Go", (400, 360, 190, 180), lid_tilted)


def glow_near(step):
    """TourouHikiari_Sp entry `step`: the tall lantern's light slowly moving round its window."""
    def draw(doc):
        a = step * 2 * math.pi / 5
        K.light(doc, 300 + 40 * math.cos(a), 160 + 20 * math.sin(a), 80, P.GLOW, .85,
                name=f"gn{step}")
        doc.rect(279, 119, 42, 51, P.GLOW, fill_opacity=.7 - .1 * (step % 3))
    return draw


def GETAPASS(v):
    d = v.doc
    stone_face(d)
    d.rect(80, 140, 540, 380, P.STONE_LIGHT, **K.ink(4))
    d.rect(60, 120, 580, 60, P.STONE_DARK, **K.ink(4))
    K.hexagon(d, 350, 150, 60, P.IRON_LIGHT, **K.ink(3))
    K.hexagon(d, 350, 150, 30, P.IRON, **K.ink(2))
    v.spot("ARenti_ari", 270, 80, 160, 140)
    K.label(d, T.say("caption.hex_bolt"), 350, 400, 30)

    def bolt_out(doc):
        stone_face(doc)
        doc.rect(80, 140, 540, 380, P.STONE_LIGHT, **K.ink(4))
        doc.rect(100, 160, 500, 300, "#5b5f5d", **K.ink(3))
        # The dials seen from afar: blank, since this picture stays while they turn.
        for x in (230, 470):
            K.box(doc, x - 55, 255, 110, 110, P.WHITE, rx=18)
        K.label(doc, T.say("caption.dice_dials"), 350, 420, 30)
        with doc.group(transform="rotate(-14 60 120)"):
            doc.rect(60, 60, 580, 60, P.STONE_DARK, **K.ink(4))
        K.hexagon(doc, 620, 560, 30, P.IRON_LIGHT, **K.ink(3))
    v.overlay("Tama9_Go", (0, 0, 700, 600), bolt_out)
    v.spot("AAAGetapassup", 120, 180, 460, 260)


def GETAPASSUP(v):
    d = v.doc
    stone_face(d)
    K.sign(d, 150, 16, 400, "足元を見よ", T.say("sign.stone_box"), 30, 40, P.STONE_LIGHT)
    for k, x in enumerate((100, 400)):
        wheel_socket(d, x, 170, 200, 200)
        v.spot(f"APush_Iroiro4_{k + 1}", x, 170, 200, 200)
        T.draw(d, T.say(("word.left_die", "word.right_die")[k]), x + 100, 420, 30, P.INK, "serif",
               "middle")
    d.rect(290, 470, 120, 40, P.IRON_LIGHT, rx=8, **K.ink(3))
    T.draw(d, T.say("word.latch"), 350, 560, 28, P.INK, "serif", "middle")
    v.spot("AButton_Pass_Open12", 280, 450, 140, 130)


def GETAPASSOPEN(v):
    d = v.doc
    stone_face(d)
    d.rect(80, 140, 540, 380, "#3f4443", **K.ink(4))
    d.path("M80 140l40-100h540l-40 100Z", P.STONE_LIGHT, **K.ink(3))
    v.overlay("Item15_Ari2", (220, 250, 260, 120), lambda doc: K.matches(doc, 320, 310, 1.3))
    v.spot("Push_Item15Get", 220, 250, 260, 120)


VIEWS = {f.__name__: f for f in (
    NIWA, NIWAMIGI, KADOPASS, KADOPASSUP, KADOPASSOPEN, HIDARITOUROU, MIGITOUROU, LAST, WAISU,
    KADO1, KADO2, EPASS, EPASSUP, EPASSOPEN, DARUMA, SAKEPASS, SAKEPASSOPEN, GETA, OMIKUZI,
    OMIKUZIHIKI, OMIKUZIURA, OMIKUZIURA2, IDO, IDOBARU, IDOUP, DEKO, CANDLE, IDOSOKO,
    IDOSOKOOPEN, TOUROU3, GETAPASS, GETAPASSUP, GETAPASSOPEN)}
