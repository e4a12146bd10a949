"""Reusable picture pieces: the house (walls, tatami, shoji, fusuma, wood grain, shelves), the
garden (sky, stone, gravel, pine, bamboo, plum, lanterns, torii) and the New Year things that the
clues are made of (cups, brazier, crane, turtle, zodiac animals, dice, coins, signs).

Each piece draws into a Doc at a given place and size with the palette's colours and the same
ink outline, so compositions that share pieces share one look.

Sections: strokes and surfaces, the house, the garden, New Year motifs, signs and marks.
"""

import math

from . import palette as P
from . import text as T
from .svg import num

# ---- Strokes and surfaces ----


def ink(width=3, color=P.INK):
    """The outline style every piece uses."""
    return {"stroke": color, "stroke_width": float(width), "stroke_linejoin": "round",
            "stroke_linecap": "round"}


def no_fill(width=3, color=P.INK):
    return dict(fill="none", **ink(width, color))


def box(d, x, y, w, h, fill, rx=0, width=3, **extra):
    return d.rect(x, y, w, h, fill, rx=rx or None, **ink(width), **extra)


def shade(d, x, y, w, h, opacity=.18, rx=0):
    """A soft darker band, for the underside of things."""
    return d.rect(x, y, w, h, P.SHADOW, rx=rx or None, fill_opacity=float(opacity))


def grain(d, x, y, w, h, color=P.WOOD_DARK, lines=5, vertical=False, seed=1, opacity=.35):
    """Wavy wood-grain lines across a board."""
    parts = []
    for i in range(lines):
        t = (i + .5) / lines
        wave = 2 + (seed * 7 + i * 3) % 5
        if vertical:
            gx = x + w * t
            parts.append(f"M{num(gx)} {num(y)}" + "".join(
                f"Q{num(gx + wave * (1 if k % 2 else -1))} {num(y + h * (k + .5) / 4)} "
                f"{num(gx)} {num(y + h * (k + 1) / 4)}" for k in range(4)))
        else:
            gy = y + h * t
            parts.append(f"M{num(x)} {num(gy)}" + "".join(
                f"Q{num(x + w * (k + .5) / 4)} {num(gy + wave * (1 if (k + i + seed) % 2 else -1))}"
                f" {num(x + w * (k + 1) / 4)} {num(gy)}" for k in range(4)))
    d.path("".join(parts), "none", stroke=color, stroke_width=1.5, stroke_opacity=float(opacity))


def board(d, x, y, w, h, fill=P.WOOD, vertical=False, seed=1, rx=0, width=3):
    """A wooden board: fill, grain and outline."""
    box(d, x, y, w, h, fill, rx=rx, width=0 if width == 0 else width)
    grain(d, x + 4, y + 4, w - 8, h - 8, lines=max(2, int((w if vertical else h) / 18)),
          vertical=vertical, seed=seed)
    if width:
        d.rect(x, y, w, h, "none", rx=rx or None, **ink(width))


def vignette(d, x=-50, y=-100, w=800, h=800, strength=.35, name="vig"):
    fill = d.radial(name, [(0, P.SHADOW, 0), (.7, P.SHADOW, 0), (1, P.SHADOW, strength)],
                    r=.75)
    d.rect(x, y, w, h, fill)


def light(d, cx, cy, r, color=P.GLOW, strength=.55, name="light"):
    """A soft round pool of light."""
    fill = d.radial(name, [(0, color, strength), (1, color, 0)])
    d.circle(cx, cy, r, fill)


# ---- The house ----


def wall(d, y0, y1, color=P.WALL, x0=-60, x1=760):
    d.rect(x0, y0, x1 - x0, y1 - y0, color)
    d.rect(x0, y1 - 14, x1 - x0, 14, P.WALL_SHADE)


def beam(d, y, h=26, x0=-60, x1=760, fill=P.WOOD):
    """A horizontal beam (the lintel over doors)."""
    board(d, x0, y, x1 - x0, h, fill, width=3)


def post(d, x, y0, y1, w=24, fill=P.WOOD):
    board(d, x, y0, w, y1 - y0, fill, vertical=True, width=3)


def tatami_floor(d, y_top, y_bottom=720, x0=-60, x1=760, vanish=(350, -300)):
    """Tatami seen from standing height: mats with dark cloth borders running to the far wall."""
    d.rect(x0, y_top, x1 - x0, y_bottom - y_top, P.TATAMI)
    vx, vy = vanish
    # Weave: fine lines across, getting closer towards the far wall.
    parts = []
    for i in range(1, 26):
        t = (i / 26) ** 1.7
        yy = y_top + (y_bottom - y_top) * t
        parts.append(f"M{num(x0)} {num(yy)}H{num(x1)}")
    d.path("".join(parts), "none", stroke=P.TATAMI_DARK, stroke_width=1.2, stroke_opacity=.8)
    # Mat borders: lines towards the vanishing point and one cross seam.
    for bx in (-330, 120, 580, 1030):
        top_x = vx + (bx - vx) * (y_top - vy) / (y_bottom - vy)
        d.path(f"M{num(top_x)} {num(y_top)}L{num(bx)} {num(y_bottom)}", "none",
               stroke=P.TATAMI_EDGE, stroke_width=9)
    seam = y_top + (y_bottom - y_top) * .38
    d.path(f"M{num(x0)} {num(seam)}H{num(x1)}", "none", stroke=P.TATAMI_EDGE, stroke_width=7)
    d.rect(x0, y_top, x1 - x0, 6, P.WOOD_DARK)


def tatami_top(d, x, y, w, h, border=True):
    """Tatami seen from above (close-ups of things lying on the floor)."""
    d.rect(x, y, w, h, P.TATAMI)
    parts = "".join(f"M{num(x)} {num(y + k)}H{num(x + w)}" for k in range(6, int(h), 9))
    d.path(parts, "none", stroke=P.TATAMI_DARK, stroke_width=1.5, stroke_opacity=.8)
    if border:
        d.rect(x, y, 16, h, P.TATAMI_EDGE)
        d.rect(x + w - 16, y, 16, h, P.TATAMI_EDGE)


def shoji(d, x, y, w, h, cols=4, rows=6, paper=P.PAPER, glow=False):
    """A shoji screen: a dark frame, paper, a thin lattice."""
    d.rect(x, y, w, h, P.WOOD_MID, **ink(3))
    d.rect(x + 10, y + 10, w - 20, h - 20, paper)
    if glow:
        d.rect(x + 10, y + 10, w - 20, h - 20, d.linear("shojiglow", [
            (0, P.WHITE, .7), (1, P.GLOW, .1)]))
    parts = []
    for i in range(1, cols):
        gx = x + 10 + (w - 20) * i / cols
        parts.append(f"M{num(gx)} {num(y + 10)}V{num(y + h - 10)}")
    for j in range(1, rows):
        gy = y + 10 + (h - 20) * j / rows
        parts.append(f"M{num(x + 10)} {num(gy)}H{num(x + w - 10)}")
    d.path("".join(parts), "none", stroke=P.WOOD_MID, stroke_width=4)


def hikite(d, cx, cy, r=13):
    """The round recessed pull of a sliding door."""
    d.circle(cx, cy, r, P.BRASS, **ink(2.5))
    d.circle(cx, cy, r * .62, P.LACQUER_BLACK)


def fusuma(d, x, y, w, h, motif="pine", pull="right", seed=0):
    """A fusuma sliding door: lacquered frame, patterned paper, a round pull."""
    d.rect(x, y, w, h, P.LACQUER_BLACK, **ink(3))
    d.rect(x + 9, y + 9, w - 18, h - 18, "#efe2c2")
    cx, by = x + w / 2, y + h - 9
    if motif == "pine":
        # Gold mist bands and a low pine, the classic fusuma painting.
        d.rect(x + 9, y + h * .18, w - 18, h * .07, P.GOLD_LIGHT, fill_opacity=.55)
        d.rect(x + 9, y + h * .62, w - 18, h * .05, P.GOLD_LIGHT, fill_opacity=.55)
        pine(d, x + w * (.35 if seed % 2 else .62), y + h * .78, w / 200)
    elif motif == "waves":
        parts = []
        for row in range(4):
            yy = y + h * (.55 + row * .1)
            for k in range(int(w / 40) + 1):
                xx = x + 9 + k * 40 + (20 if row % 2 else 0)
                parts.append(f"M{num(xx - 18)} {num(yy)}a18 18 0 0 1 36 0")
        d.path("".join(parts), "none", stroke="#6f8fa0", stroke_width=3, stroke_opacity=.7)
    px = x + (w - 26 if pull == "right" else 26)
    hikite(d, px, y + h * .52)


def glass_doors(d, x, y, w, h, panes=4):
    """Glass sliding doors onto the winter garden (the garden shows through)."""
    d.rect(x, y, w, h, P.WOOD_DARK, **ink(3))
    inner = (x + 10, y + 10, w - 20, h - 20)
    ix, iy, iw, ih = inner
    d.rect(ix, iy, iw, ih, d.linear("glass", [(0, P.SKY), (.7, P.SKY_LOW), (1, P.GRAVEL)]))
    # Garden beyond: a low hedge, pines and a snowy ground line.
    d.path(f"M{num(ix)} {num(iy + ih * .72)}" + "".join(
        f"Q{num(ix + iw * (k + .5) / 6)} {num(iy + ih * (.62 if k % 2 else .66))} "
        f"{num(ix + iw * (k + 1) / 6)} {num(iy + ih * .7)}" for k in range(6)) +
        f"V{num(iy + ih)}H{num(ix)}Z", P.PINE_LIGHT, fill_opacity=.55)
    pine(d, ix + iw * .25, iy + ih * .74, iw / 520, opacity=.7)
    pine(d, ix + iw * .8, iy + ih * .76, iw / 640, opacity=.7)
    d.rect(ix, iy + ih * .86, iw, ih * .14, P.SNOW, fill_opacity=.8)
    # Frames of the panes.
    parts = []
    for i in range(1, panes):
        gx = x + w * i / panes
        parts.append(f"M{num(gx)} {num(y)}V{num(y + h)}")
    parts.append(f"M{num(x)} {num(y + h * .36)}H{num(x + w)}")
    d.path("".join(parts), "none", stroke=P.WOOD_DARK, stroke_width=9)
    # Reflections.
    for i in range(panes):
        gx = x + w * (i + .25) / panes
        d.path(f"M{num(gx)} {num(y + h * .42)}l30 -60m-12 80l40 -80", "none",
               stroke=P.WHITE, stroke_width=4, stroke_opacity=.45)


def shelf(d, x, y, w, depth=14, fill=P.WOOD):
    board(d, x, y, w, depth, fill)
    shade(d, x + 4, y + depth, w - 8, 8, .15)


def cushion(d, cx, cy, w, h, fill=P.LACQUER, top=True):
    """A zabuton floor cushion seen from above (top=True) or from the side."""
    if top:
        d.path(f"M{num(cx - w / 2)} {num(cy - h / 2 + 8)}Q{num(cx)} {num(cy - h / 2 - 6)} "
               f"{num(cx + w / 2)} {num(cy - h / 2 + 8)}Q{num(cx + w / 2 + 8)} {num(cy)} "
               f"{num(cx + w / 2)} {num(cy + h / 2 - 8)}Q{num(cx)} {num(cy + h / 2 + 6)} "
               f"{num(cx - w / 2)} {num(cy + h / 2 - 8)}Q{num(cx - w / 2 - 8)} {num(cy)} "
               f"{num(cx - w / 2)} {num(cy - h / 2 + 8)}Z", fill, **ink(3))
        d.path(f"M{num(cx - w * .3)} {num(cy - h * .3)}L{num(cx + w * .3)} {num(cy + h * .3)}"
               f"M{num(cx + w * .3)} {num(cy - h * .3)}L{num(cx - w * .3)} {num(cy + h * .3)}",
               "none", stroke=P.GOLD, stroke_width=2, stroke_opacity=.5)
        d.circle(cx, cy, 6, P.GOLD, **ink(1.5))
    else:
        d.ellipse(cx, cy, w / 2, h / 2, fill, **ink(3))
        d.ellipse(cx, cy - h * .1, w * .42, h * .28, "#b32a22", fill_opacity=.6)


def low_desk(d, x, y, w, h, legs=60):
    """A low desk seen from the room: top, front apron, legs."""
    board(d, x, y, w, h, P.WOOD, seed=3)
    d.rect(x + 20, y + h, 26, legs, P.WOOD_DARK, **ink(3))
    d.rect(x + w - 46, y + h, 26, legs, P.WOOD_DARK, **ink(3))
    shade(d, x + 46, y + h, w - 92, 10, .25)


# ---- The garden ----


def sky(d, y0=-100, y1=330, name="sky"):
    d.rect(-60, y0, 820, y1 - y0, d.linear(name, [(0, "#c9d6de"), (.75, P.SKY), (1, P.SKY_LOW)]))


def distant_hills(d, y, color="#b9c4c8"):
    d.path(f"M-60 {num(y)}Q100 {num(y - 70)} 240 {num(y - 20)}T520 {num(y - 30)}T760 {num(y - 10)}"
           f"V{num(y + 60)}H-60Z", color)


def ground(d, y, y1=720, color=P.GRAVEL, snow=True):
    d.rect(-60, y, 820, y1 - y, color)
    parts = []
    for i in range(1, 14):
        yy = y + (y1 - y) * (i / 14) ** 1.6
        parts.append(f"M-60 {num(yy)}H760")
    d.path("".join(parts), "none", stroke="#b9b4a6", stroke_width=1.5, stroke_opacity=.7)
    if snow:
        for i, (sx, sy, r) in enumerate(((80, .2, 60), (560, .35, 80), (300, .75, 90),
                                         (650, .8, 50), (40, .6, 40))):
            d.ellipse(sx, y + (y1 - y) * sy, r, r * .22, P.SNOW, fill_opacity=.8)


def fence(d, y, h=120, x0=-60, x1=760):
    """A bamboo fence along the back of the garden."""
    d.rect(x0, y, x1 - x0, h, "#b8a46e", **ink(2))
    parts = "".join(f"M{num(x)} {num(y)}V{num(y + h)}" for x in range(x0, x1, 18))
    d.path(parts, "none", stroke="#8f7d4c", stroke_width=2)
    for yy in (y + h * .3, y + h * .75):
        d.rect(x0, yy, x1 - x0, 8, P.BAMBOO_DARK, **ink(1.5))


def pine(d, x, y, s=1.0, opacity=1.0):
    """A pine: a leaning dark trunk and flat cloud-like layers of needles. (x, y) is its foot."""
    with d.group(fill_opacity=float(opacity) if opacity != 1 else None):
        d.path(f"M{num(x - 8 * s)} {num(y)}Q{num(x - 20 * s)} {num(y - 80 * s)} "
               f"{num(x + 10 * s)} {num(y - 150 * s)}L{num(x + 24 * s)} {num(y - 146 * s)}"
               f"Q{num(x + 2 * s)} {num(y - 80 * s)} {num(x + 12 * s)} {num(y)}Z", P.BARK,
               **ink(2))
        for dx, dy, rx in ((-40, -95, 55), (45, -125, 60), (-10, -165, 50), (60, -75, 40)):
            cx, cy = x + dx * s, y + dy * s
            d.path(f"M{num(cx - rx * s)} {num(cy)}Q{num(cx - rx * s * .6)} {num(cy - 26 * s)} "
                   f"{num(cx)} {num(cy - 24 * s)}Q{num(cx + rx * s * .6)} {num(cy - 26 * s)} "
                   f"{num(cx + rx * s)} {num(cy)}Z", P.PINE, **ink(2))
            d.path(f"M{num(cx - rx * s * .6)} {num(cy - 6 * s)}Q{num(cx)} {num(cy - 18 * s)} "
                   f"{num(cx + rx * s * .6)} {num(cy - 6 * s)}", "none", stroke=P.PINE_LIGHT,
                   stroke_width=float(3 * s))


def pine_sprig(d, cx, cy, s=1.0):
    """A little pine motif (cups, dials): a fan of needles."""
    parts = "".join(f"M{num(cx)} {num(cy + 10 * s)}L{num(cx + 22 * s * math.cos(a))} "
                    f"{num(cy + 10 * s - 22 * s * math.sin(a))}"
                    for a in [math.pi * (0.15 + 0.1 * k) for k in range(8)])
    d.path(parts, "none", stroke=P.PINE, stroke_width=float(3.5 * s))
    d.path(f"M{num(cx)} {num(cy + 10 * s)}V{num(cy + 24 * s)}", "none", stroke=P.BARK,
           stroke_width=float(4 * s))


def bamboo(d, x, y_bottom, h, w=22, cut=True, color=P.BAMBOO):
    """One bamboo stalk with nodes; `cut` slants its top like a kadomatsu."""
    top = y_bottom - h
    if cut:
        d.path(f"M{num(x)} {num(y_bottom)}V{num(top + w * .8)}L{num(x + w)} {num(top)}"
               f"V{num(y_bottom)}Z", color, **ink(2.5))
        d.ellipse(x + w / 2, top + w * .4, w / 2, w * .42, "#e7e1a8", **ink(2),
                  transform=f"rotate(-38 {num(x + w / 2)} {num(top + w * .4)})")
    else:
        d.rect(x, top, w, h, color, **ink(2.5))
    parts = "".join(f"M{num(x)} {num(yy)}h{num(w)}" for yy in
                    [y_bottom - h * k / 4 for k in (1, 2, 3)] if yy > top + w)
    d.path(parts, "none", stroke=P.BAMBOO_DARK, stroke_width=3)


def bamboo_sprig(d, cx, cy, s=1.0):
    d.rect(cx - 5 * s, cy - 18 * s, 10 * s, 38 * s, P.BAMBOO, **ink(2 * s))
    d.path(f"M{num(cx - 5 * s)} {num(cy)}h{num(10 * s)}", "none", stroke=P.BAMBOO_DARK,
           stroke_width=float(2 * s))
    for sign in (-1, 1):
        d.path(f"M{num(cx)} {num(cy - 8 * s)}q{num(sign * 14 * s)} {num(-8 * s)} "
               f"{num(sign * 26 * s)} {num(-4 * s)}q{num(-sign * 12 * s)} {num(8 * s)} "
               f"{num(-sign * 26 * s)} {num(4 * s)}Z", P.BAMBOO_DARK, **ink(1.5 * s))


def blossom(d, cx, cy, r, color=P.PLUM):
    """A five-petal plum blossom."""
    parts = []
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        px, py = cx + r * .55 * math.cos(a), cy + r * .55 * math.sin(a)
        parts.append(f"M{num(px + r * .48)} {num(py)}a{num(r * .48)} {num(r * .48)} 0 1 0 "
                     f"{num(-r * .96)} 0a{num(r * .48)} {num(r * .48)} 0 1 0 {num(r * .96)} 0")
    d.path("".join(parts), color, **ink(max(1, r / 10)))
    d.circle(cx, cy, r * .25, P.GOLD)


def plum_branch(d, x, y, s=1.0, flip=False):
    """A crooked plum branch with blossoms, growing up and right from (x, y)."""
    k = -1 if flip else 1
    d.path(f"M{num(x)} {num(y)}l{num(k * 40 * s)} {num(-50 * s)}l{num(k * 30 * s)} {num(-10 * s)}"
           f"l{num(k * 20 * s)} {num(-45 * s)}m{num(-k * 50 * s)} {num(10 * s)}l{num(-k * 30 * s)}"
           f" {num(-30 * s)}", "none", stroke=P.BARK, stroke_width=float(6 * s))
    for bx, by in ((40, -50), (70, -60), (90, -105), (40, -95), (10, -125), (60, -20)):
        blossom(d, x + k * bx * s, y + by * s, 11 * s)


def stone(d, cx, cy, rx, ry, fill=P.STONE):
    d.path(f"M{num(cx - rx)} {num(cy)}Q{num(cx - rx)} {num(cy - ry)} {num(cx - rx * .2)} "
           f"{num(cy - ry)}Q{num(cx + rx)} {num(cy - ry * 1.1)} {num(cx + rx)} {num(cy)}"
           f"Q{num(cx + rx * .9)} {num(cy + ry)} {num(cx)} {num(cy + ry)}Q{num(cx - rx)} "
           f"{num(cy + ry)} {num(cx - rx)} {num(cy)}Z", fill, **ink(2.5))
    d.path(f"M{num(cx - rx * .5)} {num(cy - ry * .5)}q{num(rx * .3)} {num(-ry * .2)} "
           f"{num(rx * .6)} 0", "none", stroke=P.WHITE, stroke_width=3, stroke_opacity=.5)


def stone_lantern(d, x, y, s=1.0, lit=False, carved=None, tall=False):
    """A stone lantern (toro) standing on (x, y): base, post, fire box, roof, jewel."""
    post_h = (150 if tall else 70) * s
    d.rect(x - 40 * s, y - 22 * s, 80 * s, 22 * s, P.STONE_DARK, **ink(2.5))
    d.rect(x - 16 * s, y - 22 * s - post_h, 32 * s, post_h, P.STONE, **ink(2.5))
    top = y - 22 * s - post_h
    d.rect(x - 42 * s, top - 16 * s, 84 * s, 16 * s, P.STONE_DARK, **ink(2.5))
    d.rect(x - 32 * s, top - 76 * s, 64 * s, 60 * s, P.STONE_LIGHT, **ink(2.5))
    window = P.GLOW if lit else P.DEEP
    d.rect(x - 16 * s, top - 66 * s, 32 * s, 38 * s, window, **ink(2))
    if lit:
        light(d, x, top - 47 * s, 90 * s, name=f"lan{int(x)}{int(y)}")
    d.path(f"M{num(x - 70 * s)} {num(top - 72 * s)}Q{num(x)} {num(top - 120 * s)} "
           f"{num(x + 70 * s)} {num(top - 72 * s)}L{num(x + 60 * s)} {num(top - 88 * s)}"
           f"Q{num(x)} {num(top - 128 * s)} {num(x - 60 * s)} {num(top - 88 * s)}Z", P.STONE,
           **ink(2.5))
    d.circle(x, top - 124 * s, 11 * s, P.STONE_LIGHT, **ink(2.5))
    for sx, sy in ((-20, -100), (10, -30), (-6, -12)):
        d.ellipse(x + sx * s, top + sy * s, 14 * s, 4 * s, P.SNOW, fill_opacity=.9)
    if carved:
        T.draw(d, carved, x, y - 22 * s - post_h * .28, 30 * s, P.INK, "jp", "middle")


def torii(d, cx, y, w, h, color=P.VERMILION):
    """A small torii gate standing on y."""
    d.rect(cx - w * .38, y - h, w * .1, h, color, **ink(2.5))
    d.rect(cx + w * .28, y - h, w * .1, h, color, **ink(2.5))
    d.rect(cx - w * .45, y - h * .78, w * .9, h * .08, color, **ink(2.5))
    d.path(f"M{num(cx - w * .56)} {num(y - h * .93)}Q{num(cx)} {num(y - h * .86)} "
           f"{num(cx + w * .56)} {num(y - h * .93)}L{num(cx + w * .5)} {num(y - h * 1.04)}"
           f"Q{num(cx)} {num(y - h * .98)} {num(cx - w * .5)} {num(y - h * 1.04)}Z",
           P.LACQUER_BLACK, **ink(2.5))
    d.rect(cx - w * .05, y - h * .9, w * .1, h * .12, color, **ink(2))


def kadomatsu(d, cx, y, s=1.0, ribbon=None):
    """A kadomatsu: three cut bamboo stalks, pine and a plum sprig in a straw-bound base.
    `ribbon` ("bamboo" or "plum") knots a red ribbon round that part."""
    for dx, h in ((-26, 170), (-10, 200), (8, 150)):
        bamboo(d, cx + dx * s, y - 50 * s, h * s, 20 * s)
    if ribbon == "bamboo":
        d.rect(cx - 28 * s, y - 150 * s, 58 * s, 12 * s, P.VERMILION, **ink(2))
        d.path(f"M{num(cx + 30 * s)} {num(y - 144 * s)}l{num(22 * s)} {num(-14 * s)}l{num(-4 * s)}"
               f" {num(24 * s)}Zl{num(18 * s)} {num(22 * s)}", P.VERMILION, **ink(2))
    # Pine and plum round the foot.
    for dx in (-50, 44):
        d.path(f"M{num(cx + dx * s - 30 * s)} {num(y - 50 * s)}Q{num(cx + dx * s)} "
               f"{num(y - 100 * s)} {num(cx + dx * s + 30 * s)} {num(y - 50 * s)}Z", P.PINE,
               **ink(2))
    d.path(f"M{num(cx + 34 * s)} {num(y - 60 * s)}q{num(16 * s)} {num(-40 * s)} {num(40 * s)}"
           f" {num(-70 * s)}", "none", stroke=P.BARK, stroke_width=float(4 * s))
    for bx, by in ((44, -88), (60, -112), (74, -128)):
        blossom(d, cx + bx * s, y + by * s, 9 * s)
    if ribbon == "plum":
        d.path(f"M{num(cx + 42 * s)} {num(y - 104 * s)}l{num(26 * s)} {num(-6 * s)}l{num(-6 * s)}"
               f" {num(16 * s)}Zl{num(-10 * s)} {num(26 * s)}m{num(10 * s)} {num(-26 * s)}"
               f"l{num(20 * s)} {num(22 * s)}", P.VERMILION, **ink(2.5))
    d.rect(cx - 52 * s, y - 56 * s, 104 * s, 56 * s, "#c9b37a", **ink(2.5))
    parts = "".join(f"M{num(cx - 52 * s)} {num(y - 56 * s + k * 11 * s)}h{num(104 * s)}"
                    for k in range(1, 5))
    d.path(parts, "none", stroke="#8f7d4c", stroke_width=2)
    d.rect(cx - 52 * s, y - 34 * s, 104 * s, 8 * s, P.INK)


# ---- New Year motifs ----


def crane(d, cx, cy, s=1.0, color=P.INK):
    """A flying crane: white body, black neck and wing tips, the red crown."""
    d.path(f"M{num(cx - 60 * s)} {num(cy)}Q{num(cx - 20 * s)} {num(cy - 70 * s)} "
           f"{num(cx + 10 * s)} {num(cy - 10 * s)}Q{num(cx + 40 * s)} {num(cy - 80 * s)} "
           f"{num(cx + 70 * s)} {num(cy - 20 * s)}Q{num(cx + 30 * s)} {num(cy + 10 * s)} "
           f"{num(cx)} {num(cy + 14 * s)}Q{num(cx - 30 * s)} {num(cy + 12 * s)} "
           f"{num(cx - 60 * s)} {num(cy)}Z", P.WHITE, **ink(2.5 * s))
    d.path(f"M{num(cx - 60 * s)} {num(cy)}Q{num(cx - 40 * s)} {num(cy - 30 * s)} "
           f"{num(cx - 30 * s)} {num(cy - 30 * s)}L{num(cx - 42 * s)} {num(cy - 2 * s)}Z", color)
    d.path(f"M{num(cx + 70 * s)} {num(cy - 20 * s)}L{num(cx + 50 * s)} {num(cy - 40 * s)}"
           f"L{num(cx + 48 * s)} {num(cy - 14 * s)}Z", color)
    d.path(f"M{num(cx - 6 * s)} {num(cy + 10 * s)}Q{num(cx - 40 * s)} {num(cy + 30 * s)} "
           f"{num(cx - 80 * s)} {num(cy + 24 * s)}", "none", stroke=color,
           stroke_width=float(6 * s))
    d.circle(cx - 80 * s, cy + 24 * s, 6 * s, color)
    d.circle(cx - 82 * s, cy + 19 * s, 3.5 * s, P.VERMILION)
    d.path(f"M{num(cx - 86 * s)} {num(cy + 26 * s)}l{num(-14 * s)} {num(4 * s)}", "none",
           stroke=P.GOLD, stroke_width=float(3 * s))
    d.path(f"M{num(cx + 10 * s)} {num(cy + 14 * s)}l{num(40 * s)} {num(18 * s)}", "none",
           stroke=color, stroke_width=float(2.5 * s))


def turtle(d, cx, cy, s=1.0):
    """A long-life turtle: hexagon-patterned shell, head, legs and a trailing tail of weed."""
    d.path(f"M{num(cx + 50 * s)} {num(cy + 6 * s)}q{num(30 * s)} {num(-4 * s)} {num(30 * s)}"
           f" {num(-18 * s)}q{num(-14 * s)} {num(-12 * s)} {num(-34 * s)} {num(4 * s)}Z",
           "#8aa76a", **ink(2 * s))
    for lx, ly in ((-34, 20), (26, 20), (-40, -14), (30, -16)):
        d.ellipse(cx + lx * s, cy + ly * s, 14 * s, 9 * s, "#8aa76a", **ink(2 * s))
    d.path(f"M{num(cx - 50 * s)} {num(cy + 8 * s)}Q{num(cx - 80 * s)} {num(cy + 14 * s)} "
           f"{num(cx - 100 * s)} {num(cy + 34 * s)}", "none", stroke="#8aa76a",
           stroke_width=float(7 * s))
    d.ellipse(cx, cy, 52 * s, 34 * s, "#5f7f4a", **ink(2.5 * s))
    parts = []
    for hx, hy in ((0, 0), (-30, -12), (30, -12), (-30, 14), (30, 14)):
        r = 13 * s
        parts.append("M" + " ".join(
            f"{num(cx + hx * s + r * math.cos(a))} {num(cy + hy * s + r * math.sin(a))}"
            for a in [k * math.pi / 3 for k in range(6)]) + "Z")
    d.path("".join(parts), "none", stroke=P.GOLD_LIGHT, stroke_width=float(2 * s))
    d.circle(cx + 86 * s, cy - 12 * s, 2.5 * s, P.INK)


def sunrise(d, cx, cy, r, s=1.0):
    d.path(f"M{num(cx - r)} {num(cy)}a{num(r)} {num(r)} 0 0 1 {num(2 * r)} 0Z", P.VERMILION,
           **ink(2.5 * s))
    parts = "".join(f"M{num(cx + r * 1.2 * math.cos(a))} {num(cy - r * 1.2 * math.sin(a))}"
                    f"L{num(cx + r * 1.55 * math.cos(a))} {num(cy - r * 1.55 * math.sin(a))}"
                    for a in [math.pi * k / 6 for k in range(1, 6)])
    d.path(parts, "none", stroke=P.VERMILION, stroke_width=float(4 * s))
    d.path(f"M{num(cx - r * 1.5)} {num(cy)}h{num(r * 3)}", "none", stroke=P.INK,
           stroke_width=float(3 * s))


def motif(d, name, cx, cy, s=1.0):
    """The symbols of the wheels, dials and cups: pine, bamboo, plum, turtle, sunrise, crane."""
    if name == "pine":
        pine_sprig(d, cx, cy - 8 * s, 1.6 * s)
    elif name == "bamboo":
        bamboo_sprig(d, cx, cy, 1.2 * s)
    elif name == "plum":
        blossom(d, cx, cy, 24 * s)
    elif name == "turtle":
        turtle(d, cx, cy, .4 * s)
    elif name == "sunrise":
        sunrise(d, cx, cy + 10 * s, 20 * s, s)
    elif name == "crane":
        crane(d, cx + 6 * s, cy - 4 * s, .38 * s)


ZODIAC = {"rat": "子", "ox": "丑", "tiger": "寅", "rabbit": "卯"}


def zodiac_head(d, animal, cx, cy, r):
    """A simple round face of a zodiac animal, told apart by its ears, horns or stripes."""
    face = {"rat": "#a7a3a0", "ox": "#6b5a4c", "tiger": "#e59a33", "rabbit": "#f3efe6"}[animal]
    if animal == "rat":
        for sx in (-1, 1):
            d.circle(cx + sx * r * .75, cy - r * .7, r * .45, face, **ink(2))
            d.circle(cx + sx * r * .75, cy - r * .7, r * .25, P.PLUM_LIGHT)
    elif animal == "ox":
        for sx in (-1, 1):
            d.path(f"M{num(cx + sx * r * .6)} {num(cy - r * .6)}q{num(sx * r * .6)} {num(-r * .2)}"
                   f" {num(sx * r * .7)} {num(-r * .9)}q{num(-sx * r * .1)} {num(r * .6)} "
                   f"{num(-sx * r * .45)} {num(r * 1.1)}Z", P.WHITE, **ink(2))
    elif animal == "tiger":
        for sx in (-1, 1):
            d.circle(cx + sx * r * .7, cy - r * .72, r * .28, face, **ink(2))
    elif animal == "rabbit":
        for sx in (-1, 1):
            d.ellipse(cx + sx * r * .35, cy - r * 1.2, r * .22, r * .7, face, **ink(2))
            d.ellipse(cx + sx * r * .35, cy - r * 1.2, r * .1, r * .5, P.PLUM_LIGHT)
    d.circle(cx, cy, r, face, **ink(2.5))
    if animal == "tiger":
        parts = "".join(f"M{num(cx + sx * r * .95)} {num(cy + dy * r)}l{num(-sx * r * .35)} "
                        f"{num(r * .08)}" for sx in (-1, 1) for dy in (-.2, .1))
        parts += f"M{num(cx)} {num(cy - r * .95)}v{num(r * .3)}M{num(cx - r * .2)} {num(cy - r * .9)}v{num(r * .2)}M{num(cx + r * .2)} {num(cy - r * .9)}v{num(r * .2)}"
        d.path(parts, "none", stroke=P.INK, stroke_width=float(r * .09))
    if animal == "ox":
        d.ellipse(cx, cy + r * .45, r * .5, r * .3, "#d9b8a0", **ink(1.5))
    for sx in (-1, 1):
        d.circle(cx + sx * r * .35, cy - r * .1, r * .11, P.INK)
    d.circle(cx, cy + r * .22, r * .1, P.INK if animal != "rabbit" else P.PLUM)
    if animal in ("rat", "rabbit", "tiger"):
        parts = "".join(f"M{num(cx + sx * r * .25)} {num(cy + r * .28)}l{num(sx * r * .6)} "
                        f"{num(dy * r)}" for sx in (-1, 1) for dy in (-.1, .1))
        d.path(parts, "none", stroke=P.INK, stroke_width=float(r * .04))


def kagami_mochi(d, cx, y, s=1.0, mikan=False, dish=True):
    """Two stacked rice cakes on a wooden stand; with `mikan` the orange sits on top."""
    d.rect(cx - 70 * s, y - 40 * s, 140 * s, 40 * s, P.WOOD_PALE, **ink(2.5))
    d.rect(cx - 82 * s, y - 52 * s, 164 * s, 14 * s, P.WOOD_LIGHT, **ink(2.5))
    d.path(f"M{num(cx - 80 * s)} {num(y - 52 * s)}l{num(20 * s)} {num(-14 * s)}h{num(120 * s)}"
           f"l{num(20 * s)} {num(14 * s)}Z", P.WHITE, **ink(2))
    d.ellipse(cx, y - 90 * s, 72 * s, 30 * s, P.MOCHI, **ink(2.5))
    d.ellipse(cx, y - 124 * s, 54 * s, 24 * s, P.MOCHI, **ink(2.5))
    if dish:
        d.ellipse(cx, y - 146 * s, 24 * s, 6 * s, P.LACQUER, **ink(2))
    if mikan:
        d.circle(cx, y - 166 * s, 22 * s, P.MIKAN, **ink(2.5))
        d.path(f"M{num(cx - 10 * s)} {num(y - 188 * s)}q{num(10 * s)} {num(-8 * s)} "
               f"{num(22 * s)} 0q{num(-12 * s)} {num(4 * s)} {num(-22 * s)} 0Z", P.PINE_LIGHT,
               **ink(1.5))


def daruma(d, cx, cy, s=1.0, eyes=1):
    """A red daruma; eyes=1 paints only its right eye (the viewer's left)."""
    d.ellipse(cx, cy, 80 * s, 92 * s, "#c92a22", **ink(3))
    d.ellipse(cx, cy - 14 * s, 50 * s, 44 * s, "#f5e9d6", **ink(2.5))
    d.path(f"M{num(cx - 60 * s)} {num(cy + 40 * s)}q{num(60 * s)} {num(30 * s)} {num(120 * s)} 0",
           "none", stroke=P.GOLD, stroke_width=float(4 * s))
    T.draw(d, "福", cx, cy + 70 * s, 34 * s, P.GOLD_LIGHT, "jp", "middle")
    for k, sx in enumerate((-1, 1)):
        ex, ey = cx + sx * 20 * s, cy - 20 * s
        d.circle(ex, ey, 13 * s, P.WHITE, **ink(2))
        if k == 0 or eyes == 2:
            d.circle(ex, ey, 8 * s, P.INK)
    parts = (f"M{num(cx - 40 * s)} {num(cy - 40 * s)}q{num(16 * s)} {num(-12 * s)} "
             f"{num(30 * s)} {num(-2 * s)}M{num(cx + 40 * s)} {num(cy - 40 * s)}q{num(-16 * s)} "
             f"{num(-12 * s)} {num(-30 * s)} {num(-2 * s)}M{num(cx - 24 * s)} {num(cy + 6 * s)}"
             f"q{num(24 * s)} {num(-10 * s)} {num(48 * s)} 0")
    d.path(parts, "none", stroke=P.INK, stroke_width=float(4 * s))


def lion_dog(d, cx, y, s=1.0, mouth_open=True):
    """A small komainu figurine sitting on a block; A has its mouth open, Un closed. With
    mouth_open None it is either of them: no mouth drawn, no character on its block."""
    color = "#d6c29b" if mouth_open is False else "#e6d3ad"
    d.rect(cx - 40 * s, y - 24 * s, 80 * s, 24 * s, P.STONE_DARK, **ink(2.5))
    d.path(f"M{num(cx - 32 * s)} {num(y - 24 * s)}V{num(y - 80 * s)}Q{num(cx - 30 * s)} "
           f"{num(y - 112 * s)} {num(cx)} {num(y - 112 * s)}Q{num(cx + 34 * s)} {num(y - 112 * s)}"
           f" {num(cx + 32 * s)} {num(y - 70 * s)}V{num(y - 24 * s)}Z", color, **ink(2.5))
    d.circle(cx, y - 118 * s, 32 * s, color, **ink(2.5))
    parts = "".join(f"M{num(cx + 30 * s * math.cos(a))} {num(y - 118 * s + 30 * s * math.sin(a))}"
                    f"q{num(8 * s * math.cos(a))} {num(8 * s * math.sin(a))} "
                    f"{num(14 * s * math.cos(a + .5))} {num(14 * s * math.sin(a + .5))}"
                    for a in [math.pi * (k / 6) for k in range(-6, 1)])
    d.path(parts, "none", stroke=P.WOOD, stroke_width=float(5 * s))
    for sx in (-1, 1):
        d.circle(cx + sx * 12 * s, y - 126 * s, 5 * s, P.INK)
    if mouth_open is None:
        d.circle(cx, y - 110 * s, 4 * s, P.INK)  # only the nose
        return
    if mouth_open:
        d.ellipse(cx, y - 102 * s, 14 * s, 10 * s, P.LACQUER, **ink(2))
    else:
        d.path(f"M{num(cx - 14 * s)} {num(y - 104 * s)}h{num(28 * s)}", "none", stroke=P.INK,
               stroke_width=float(3.5 * s))
    T.draw(d, "阿" if mouth_open else "吽", cx, y - 5 * s, 20 * s, P.WHITE, "jp", "middle")


def dice_face(d, cx, cy, size, n, fill=P.WHITE, pip=P.INK):
    """A die face with n pips (one pip red, as Japanese dice have)."""
    box(d, cx - size / 2, cy - size / 2, size, size, fill, rx=size * .16)
    layout = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
              4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
              5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
              6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    for px, py in layout:
        r = size * (.15 if n == 1 else .09)
        d.circle(cx + px * size * .26, cy + py * size * .26, r, P.VERMILION if n == 1 else pip)


def coin(d, cx, cy, r, kind):
    """A Japanese coin: 5-yen (brass, hole, rice ear), 10-yen (copper, temple), 50-yen (silver,
    hole, chrysanthemum)."""
    fill = {5: "#d7b34a", 10: "#b8703c", 50: "#d2d4d2"}[kind]
    d.circle(cx, cy, r, fill, **ink(2.5))
    d.circle(cx, cy, r * .86, "none", stroke=P.INK, stroke_width=1.2, stroke_opacity=.5)
    if kind == 10:
        temple(d, cx, cy + r * .25, r * .55, "#7d4726")
    elif kind == 5:
        rice_ear(d, cx - r * .45, cy, r * .5, "#8f7420")
    else:
        chrysanthemum(d, cx, cy, r * .62, "#9a9c9a")
    if kind in (5, 50):
        d.circle(cx, cy, r * .2, P.PAPER_SHADE, **ink(2))
    T.draw(d, str(kind), cx, cy + r * .8, r * .3, P.INK, "bold", "middle")


def temple(d, cx, y, s, color=P.INK):
    """The Phoenix Hall outline: a wide roof, a centre hall, two wings."""
    d.path(f"M{num(cx - s)} {num(y - s * .5)}h{num(2 * s)}l{num(-s * .25)} {num(-s * .18)}"
           f"h{num(-s * 1.5)}Z M{num(cx - s * .45)} {num(y - s * .68)}h{num(s * .9)}l{num(-s * .2)}"
           f" {num(-s * .3)}h{num(-s * .5)}Z", color)
    d.rect(cx - s * .8, y - s * .5, s * 1.6, s * .5, color, fill_opacity=.7)
    d.rect(cx - s * .2, y - s * .4, s * .4, s * .4, P.WHITE, fill_opacity=.6)


def rice_ear(d, x, cy, s, color=P.INK):
    d.path(f"M{num(x)} {num(cy + s)}Q{num(x + s * .4)} {num(cy)} {num(x + s * .2)} {num(cy - s)}",
           "none", stroke=color, stroke_width=float(s * .12))
    for k in range(5):
        gy = cy + s * .6 - k * s * .38
        gx = x + s * (.3 - k * .02)
        d.ellipse(gx + s * .16, gy, s * .16, s * .09, color, transform=f"rotate(-30 {num(gx)} {num(gy)})")
        d.ellipse(gx - s * .1, gy - s * .1, s * .16, s * .09, color,
                  transform=f"rotate(30 {num(gx)} {num(gy)})")


def chrysanthemum(d, cx, cy, r, color=P.INK):
    parts = "".join(f"M{num(cx + r * .35 * math.cos(a))} {num(cy + r * .35 * math.sin(a))}"
                    f"L{num(cx + r * math.cos(a))} {num(cy + r * math.sin(a))}"
                    for a in [k * math.pi / 8 for k in range(16)])
    d.path(parts, "none", stroke=color, stroke_width=float(r * .16), stroke_linecap="round")
    d.circle(cx, cy, r * .32, color)


def sake_cup(d, cx, cy, r, motif_name=None, fill=P.LACQUER, full=False):
    """A shallow sakazuki seen from slightly above, with a painted motif inside."""
    cup_body(d, cx, cy, r, fill)
    d.ellipse(cx, cy, r, r * .34, P.GOLD if fill == P.LACQUER else P.WHITE, **ink(2.5))
    if full:
        d.ellipse(cx, cy + 2, r * .86, r * .26, "#f6efd4", **ink(1.5))
        d.path(f"M{num(cx - r * .5)} {num(cy)}q{num(r * .5)} {num(-r * .12)} {num(r)} 0", "none",
               stroke=P.WHITE, stroke_width=2.5)
    if motif_name:
        with d.group(transform=f"translate({num(cx)} {num(cy)}) scale(1 .34) "
                               f"translate({num(-cx)} {num(-cy)})"):
            motif(d, motif_name, cx, cy, r / 45)


def cup_body(d, cx, cy, r, fill):
    d.ellipse(cx, cy + r * .35, r * .45, r * .14, P.LACQUER_BLACK, **ink(2))
    d.path(f"M{num(cx - r)} {num(cy)}Q{num(cx)} {num(cy + r * .7)} {num(cx + r)} {num(cy)}Z", fill,
           **ink(2.5))


def red_sake_cup(d, cx, cy, r):
    """The red lacquered sakazuki of the shrine: red inside too, a gold rim line, so it reads
    as red beside the four gold-lined offering cups."""
    cup_body(d, cx, cy, r, P.LACQUER)
    d.ellipse(cx, cy, r, r * .34, P.VERMILION, **ink(2.5))
    d.ellipse(cx, cy, r * .84, r * .27, "none", stroke=P.GOLD_LIGHT, stroke_width=max(1.5, r * .05))
    d.ellipse(cx, cy, r * .26, r * .09, P.GOLD)


def teacup(d, cx, y, s=1.0, tea=True):
    """A cylindrical yunomi seen from the side and a little above."""
    d.path(f"M{num(cx - 40 * s)} {num(y - 90 * s)}L{num(cx - 34 * s)} {num(y)}h{num(68 * s)}"
           f"L{num(cx + 40 * s)} {num(y - 90 * s)}Z", "#c9c2ad", **ink(2.5))
    d.path(f"M{num(cx - 36 * s)} {num(y - 40 * s)}q{num(18 * s)} {num(-10 * s)} {num(36 * s)} 0"
           f"t{num(36 * s)} 0", "none", stroke="#6f7f8c", stroke_width=float(5 * s))
    d.ellipse(cx, y - 90 * s, 40 * s, 11 * s, "#8a9a5b" if tea else "#e4ddc8", **ink(2.5))


def hibachi(d, cx, y, s=1.0, ridge=False):
    """A round ceramic brazier with ash and glowing charcoal; iron tongs stand in it."""
    d.path(f"M{num(cx - 90 * s)} {num(y - 110 * s)}Q{num(cx - 100 * s)} {num(y)} {num(cx - 60 * s)}"
           f" {num(y)}h{num(120 * s)}Q{num(cx + 100 * s)} {num(y)} {num(cx + 90 * s)} "
           f"{num(y - 110 * s)}Z", "#3f5a6b", **ink(3))
    d.path(f"M{num(cx - 70 * s)} {num(y - 60 * s)}q{num(20 * s)} {num(-30 * s)} {num(40 * s)} 0"
           f"t{num(40 * s)} 0t{num(40 * s)} 0", "none", stroke="#c7d3d9", stroke_width=float(4 * s),
           stroke_opacity=.7)
    d.ellipse(cx, y - 110 * s, 90 * s, 22 * s, "#cfc8bc", **ink(3))
    for bx, by in ((-20, -114), (8, -108), (30, -116)):
        d.ellipse(cx + bx * s, y + by * s, 14 * s, 7 * s, "#3a2f2a", **ink(1.5))
        d.ellipse(cx + bx * s, y + by * s - 2, 8 * s, 3 * s, P.FLAME, fill_opacity=.85)
    d.path(f"M{num(cx + 50 * s)} {num(y - 112 * s)}l{num(24 * s)} {num(-80 * s)}m{num(-12 * s)} "
           f"{num(82 * s)}l{num(26 * s)} {num(-78 * s)}", "none", stroke=P.IRON,
           stroke_width=float(4 * s))


def chest(d, x, y, w, h, open_=False):
    """The small wooden tool chest with its sliding lid (open_ shows the empty inside)."""
    board(d, x, y, w, h, P.WOOD_MID, seed=5)
    d.rect(x + 14, y + 14, w - 28, h - 28, P.WOOD_DARK if open_ else P.WOOD_LIGHT, **ink(2.5))
    if not open_:
        grain(d, x + 18, y + 18, w - 36, h - 36, seed=2)
        d.rect(x + w - 50, y + h / 2 - 18, 22, 36, P.WOOD_DARK, rx=6, **ink(2))


def crossed_lid_nails(d, x, y, w, h):
    """The round well lid: boards and the iron band with nails."""
    d.ellipse(x + w / 2, y + h / 2, w / 2, h / 2, P.WOOD_MID, **ink(3))
    parts = "".join(f"M{num(x + w * k / 5)} {num(y + h * .12)}V{num(y + h * .88)}"
                    for k in (1, 2, 3, 4))
    d.path(parts, "none", stroke=P.WOOD_DARK, stroke_width=3)
    for k in range(8):
        a = k * math.pi / 4
        d.circle(x + w / 2 + w * .44 * math.cos(a), y + h / 2 + h * .4 * math.sin(a), 5, P.IRON)


def well(d, cx, y, s=1.0, lid=True, frame=True, bucket=False):
    """The garden well: stone ring, wooden lid, pulley frame."""
    if frame:
        d.rect(cx - 110 * s, y - 270 * s, 16 * s, 240 * s, P.WOOD, **ink(2.5))
        d.rect(cx + 94 * s, y - 270 * s, 16 * s, 240 * s, P.WOOD, **ink(2.5))
        d.rect(cx - 126 * s, y - 286 * s, 252 * s, 18 * s, P.WOOD_DARK, **ink(2.5))
        d.circle(cx, y - 262 * s, 16 * s, P.IRON_LIGHT, **ink(2.5))
        d.path(f"M{num(cx)} {num(y - 246 * s)}V{num(y - 130 * s)}", "none", stroke="#b59a66",
               stroke_width=float(4 * s))
    d.rect(cx - 100 * s, y - 120 * s, 200 * s, 110 * s, P.STONE, **ink(3))
    for row in range(3):
        parts = "".join(f"M{num(cx - 100 * s + (k * 50 + (25 if row % 2 else 0)) * s)} "
                        f"{num(y - 120 * s + row * 37 * s)}v{num(37 * s)}" for k in range(4))
        d.path(parts + f"M{num(cx - 100 * s)} {num(y - 120 * s + (row + 1) * 37 * s)}h{num(200 * s)}",
               "none", stroke=P.STONE_DARK, stroke_width=2)
    d.ellipse(cx, y - 120 * s, 100 * s, 26 * s, P.STONE_LIGHT, **ink(3))
    if lid:
        d.ellipse(cx, y - 128 * s, 96 * s, 24 * s, P.WOOD_MID, **ink(3))
        parts = "".join(f"M{num(cx + k * 36 * s)} {num(y - 150 * s)}v{num(44 * s)}"
                        for k in (-1, 0, 1))
        d.path(parts, "none", stroke=P.WOOD_DARK, stroke_width=3)
        for k in (-2, -1, 0, 1, 2):
            d.circle(cx + k * 40 * s, y - 128 * s + abs(k) * -3 * s, 4 * s, P.IRON)
    else:
        d.ellipse(cx, y - 120 * s, 84 * s, 18 * s, P.DEEP)


def basin(d, cx, y, s=1.0, water=False):
    """A stone water basin (tsukubai) beside the well."""
    d.path(f"M{num(cx - 70 * s)} {num(y - 50 * s)}Q{num(cx - 74 * s)} {num(y)} {num(cx - 40 * s)}"
           f" {num(y)}h{num(80 * s)}Q{num(cx + 74 * s)} {num(y)} {num(cx + 70 * s)} "
           f"{num(y - 50 * s)}Z", P.STONE, **ink(3))
    d.ellipse(cx, y - 50 * s, 70 * s, 16 * s, P.STONE_LIGHT, **ink(3))
    d.ellipse(cx, y - 50 * s, 52 * s, 10 * s, P.WATER_LIGHT if water else P.STONE_DARK)
    if water:
        d.path(f"M{num(cx - 30 * s)} {num(y - 52 * s)}q{num(14 * s)} {num(-4 * s)} {num(26 * s)} 0",
               "none", stroke=P.WHITE, stroke_width=2.5)


def bucket(d, cx, y, s=1.0, rope=False, water=False):
    """A wooden bucket with hoops; `rope` ties the red-and-white cord to its handle."""
    d.path(f"M{num(cx - 44 * s)} {num(y - 80 * s)}L{num(cx - 36 * s)} {num(y)}h{num(72 * s)}"
           f"L{num(cx + 44 * s)} {num(y - 80 * s)}Z", P.WOOD_LIGHT, **ink(2.5))
    parts = "".join(f"M{num(cx + k * 14 * s)} {num(y - 78 * s)}v{num(76 * s)}" for k in (-2, -1, 0, 1, 2))
    d.path(parts, "none", stroke=P.WOOD_MID, stroke_width=2)
    for hy in (.25, .75):
        d.path(f"M{num(cx - 42 * s)} {num(y - 80 * s * (1 - hy))}h{num(84 * s)}", "none",
               stroke=P.IRON, stroke_width=float(5 * s))
    d.ellipse(cx, y - 80 * s, 44 * s, 10 * s, P.WATER_LIGHT if water else P.WOOD_DARK, **ink(2.5))
    d.path(f"M{num(cx - 44 * s)} {num(y - 80 * s)}Q{num(cx)} {num(y - 140 * s)} {num(cx + 44 * s)}"
           f" {num(y - 80 * s)}", "none", stroke=P.WOOD_DARK, stroke_width=float(5 * s))
    if rope:
        cord(d, cx, y - 110 * s, cx + 20 * s, y - 200 * s, s)


def cord(d, x1, y1, x2, y2, s=1.0):
    """The twisted red-and-white mizuhiki cord between two points."""
    d.path(f"M{num(x1)} {num(y1)}Q{num((x1 + x2) / 2 + 30 * s)} {num((y1 + y2) / 2)} {num(x2)} "
           f"{num(y2)}", "none", stroke=P.WHITE, stroke_width=float(8 * s), stroke_linecap="round")
    d.path(f"M{num(x1)} {num(y1)}Q{num((x1 + x2) / 2 + 30 * s)} {num((y1 + y2) / 2)} {num(x2)} "
           f"{num(y2)}", "none", stroke=P.VERMILION, stroke_width=float(8 * s),
           stroke_dasharray=f"{num(10 * s)} {num(10 * s)}")


def bow_knot(d, cx, cy, s=1.0):
    """The mizuhiki knot tying the door pulls."""
    for sx in (-1, 1):
        d.path(f"M{num(cx)} {num(cy)}q{num(sx * 30 * s)} {num(-26 * s)} {num(sx * 40 * s)} 0"
               f"q{num(-sx * 10 * s)} {num(26 * s)} {num(-sx * 40 * s)} 0", P.WHITE,
               **ink(2.5 * s))
        d.path(f"M{num(cx)} {num(cy)}q{num(sx * 22 * s)} {num(-14 * s)} {num(sx * 28 * s)} 0",
               "none", stroke=P.VERMILION, stroke_width=float(4 * s))
    d.circle(cx, cy, 7 * s, P.VERMILION, **ink(2 * s))
    for sx in (-1, 1):
        d.path(f"M{num(cx)} {num(cy)}l{num(sx * 16 * s)} {num(40 * s)}", "none",
               stroke=P.VERMILION if sx < 0 else P.WHITE, stroke_width=float(6 * s))


def flask(d, cx, y, s=1.0):
    """A white ceramic tokkuri with a blue band."""
    d.path(f"M{num(cx - 10 * s)} {num(y - 140 * s)}h{num(20 * s)}l{num(-2 * s)} {num(30 * s)}"
           f"Q{num(cx + 50 * s)} {num(y - 70 * s)} {num(cx + 40 * s)} {num(y - 20 * s)}"
           f"Q{num(cx + 36 * s)} {num(y)} {num(cx)} {num(y)}Q{num(cx - 36 * s)} {num(y)} "
           f"{num(cx - 40 * s)} {num(y - 20 * s)}Q{num(cx - 50 * s)} {num(y - 70 * s)} "
           f"{num(cx - 8 * s)} {num(y - 110 * s)}Z", "#f3f0e8", **ink(2.5))
    d.path(f"M{num(cx - 42 * s)} {num(y - 52 * s)}Q{num(cx)} {num(y - 40 * s)} {num(cx + 42 * s)}"
           f" {num(y - 52 * s)}", "none", stroke="#3e5c8a", stroke_width=float(8 * s))
    d.ellipse(cx, y - 140 * s, 14 * s, 4 * s, "#e4ddc8", **ink(2))


def crowbar(d, x1, y1, x2, y2, s=1.0):
    """A small iron nail-puller: a bar with a curled claw at one end."""
    d.path(f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", "none", stroke=P.INK,
           stroke_width=float(16 * s), stroke_linecap="round")
    d.path(f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", "none", stroke=P.IRON_LIGHT,
           stroke_width=float(10 * s), stroke_linecap="round")
    ang = math.atan2(y2 - y1, x2 - x1)
    cx, cy = x2 + 16 * s * math.cos(ang - 1.2), y2 + 16 * s * math.sin(ang - 1.2)
    d.path(f"M{num(x2)} {num(y2)}Q{num(cx + 20 * s * math.cos(ang))} {num(cy + 20 * s * math.sin(ang))}"
           f" {num(cx)} {num(cy)}", "none", stroke=P.IRON, stroke_width=float(10 * s))
    d.path(f"M{num(x1 + 6)} {num(y1)}L{num(x2 - 6)} {num(y2)}", "none", stroke=P.WHITE,
           stroke_width=float(2 * s), stroke_opacity=.4)


def wrench(d, x1, y1, x2, y2, s=1.0):
    d.path(f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", "none", stroke=P.INK,
           stroke_width=float(18 * s), stroke_linecap="round")
    d.path(f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", "none", stroke=P.IRON_LIGHT,
           stroke_width=float(12 * s), stroke_linecap="round")
    for (ex, ey) in ((x1, y1), (x2, y2)):
        d.circle(ex, ey, 22 * s, P.IRON_LIGHT, **ink(2.5 * s))
        hexagon(d, ex, ey, 10 * s, P.DEEP)


def hexagon(d, cx, cy, r, fill, **style):
    d.path("M" + " ".join(f"{num(cx + r * math.cos(a))} {num(cy + r * math.sin(a))}"
                          for a in [k * math.pi / 3 + math.pi / 6 for k in range(6)]) + "Z",
           fill, **style)


def oil_lamp(d, cx, y, s=1.0, lit=False):
    """An old oil lamp with a pierced shade."""
    d.rect(cx - 30 * s, y - 14 * s, 60 * s, 14 * s, P.IRON, **ink(2))
    d.path(f"M{num(cx - 26 * s)} {num(y - 14 * s)}L{num(cx - 20 * s)} {num(y - 90 * s)}"
           f"h{num(40 * s)}L{num(cx + 26 * s)} {num(y - 14 * s)}Z",
           P.GLOW if lit else "#5d4a3a", **ink(2.5))
    for k in range(3):
        for j in range(2):
            d.circle(cx - 10 * s + k * 10 * s, y - 40 * s - j * 24 * s, 3 * s,
                     P.FLAME if lit else P.DEEP)
    d.path(f"M{num(cx - 26 * s)} {num(y - 90 * s)}h{num(52 * s)}l{num(-10 * s)} {num(-14 * s)}"
           f"h{num(-32 * s)}Z", P.IRON, **ink(2))
    if lit:
        light(d, cx, y - 56 * s, 140 * s, name=f"oil{int(cx)}")
        d.path(f"M{num(cx)} {num(y - 30 * s)}q{num(-8 * s)} {num(-14 * s)} 0 {num(-30 * s)}"
               f"q{num(8 * s)} {num(16 * s)} 0 {num(30 * s)}Z", P.FLAME)


def battledore(d, cx, cy, s=1.0, back=False):
    """A hagoita paddle: the front shows a painted maiden, the back five balls."""
    d.path(f"M{num(cx - 45 * s)} {num(cy - 100 * s)}Q{num(cx)} {num(cy - 118 * s)} "
           f"{num(cx + 45 * s)} {num(cy - 100 * s)}L{num(cx + 40 * s)} {num(cy + 50 * s)}"
           f"Q{num(cx)} {num(cy + 64 * s)} {num(cx - 40 * s)} {num(cy + 50 * s)}Z",
           P.WOOD_PALE if back else "#f2e4c8", **ink(2.5))
    d.rect(cx - 9 * s, cy + 54 * s, 18 * s, 56 * s, P.WOOD_LIGHT, rx=float(6 * s), **ink(2.5))
    if back:
        for k, big in enumerate((True, True, False, True, False)):
            d.circle(cx, cy - 80 * s + k * 30 * s, (12 if big else 6) * s, P.VERMILION,
                     **ink(2))
    else:
        d.circle(cx, cy - 52 * s, 20 * s, P.MOCHI, **ink(2))
        d.path(f"M{num(cx - 24 * s)} {num(cy - 56 * s)}q{num(24 * s)} {num(-44 * s)} "
               f"{num(48 * s)} 0q{num(-24 * s)} {num(-16 * s)} {num(-48 * s)} 0Z", P.INK)
        d.path(f"M{num(cx - 34 * s)} {num(cy + 40 * s)}L{num(cx - 20 * s)} {num(cy - 30 * s)}"
               f"h{num(40 * s)}L{num(cx + 34 * s)} {num(cy + 40 * s)}Z", P.VERMILION, **ink(2))
        d.path(f"M{num(cx - 20 * s)} {num(cy - 30 * s)}l{num(20 * s)} {num(40 * s)}"
               f"l{num(20 * s)} {num(-40 * s)}", "none", stroke=P.GOLD, stroke_width=float(4 * s))
        blossom(d, cx + 16 * s, cy + 16 * s, 8 * s, P.PLUM_LIGHT)


def shuttlecock(d, cx, cy, s=1.0):
    d.circle(cx, cy, 7 * s, P.INK)
    for k, color in enumerate((P.VERMILION, P.WHITE, P.BAMBOO)):
        a = -math.pi / 2 + (k - 1) * .45
        d.path(f"M{num(cx)} {num(cy)}l{num(22 * s * math.cos(a - .15))} "
               f"{num(22 * s * math.sin(a - .15))}l{num(8 * s * math.cos(a + 1.4))} "
               f"{num(8 * s * math.sin(a + 1.4))}Z", color, **ink(1.5))


def mikan(d, cx, cy, r):
    d.circle(cx, cy, r, P.MIKAN, **ink(2.5))
    d.path(f"M{num(cx - r * .4)} {num(cy - r)}q{num(r * .4)} {num(-r * .35)} {num(r)} 0"
           f"q{num(-r * .5)} {num(r * .2)} {num(-r)} 0Z", P.PINE_LIGHT, **ink(1.5))
    d.circle(cx - r * .35, cy - r * .3, r * .2, P.WHITE, fill_opacity=.4)


def scissors(d, cx, cy, s=1.0):
    for sign in (-1, 1):
        d.path(f"M{num(cx)} {num(cy)}L{num(cx + sign * 16 * s)} {num(cy - 80 * s)}", "none",
               stroke=P.INK, stroke_width=float(11 * s), stroke_linecap="round")
        d.path(f"M{num(cx)} {num(cy)}L{num(cx + sign * 16 * s)} {num(cy - 80 * s)}", "none",
               stroke=P.IRON_LIGHT, stroke_width=float(6 * s), stroke_linecap="round")
        d.ellipse(cx - sign * 18 * s, cy + 26 * s, 14 * s, 20 * s, "none",
                  stroke=P.LACQUER, stroke_width=float(7 * s))
    d.circle(cx, cy, 5 * s, P.BRASS, **ink(1.5))


def screwdriver(d, cx, cy, s=1.0, grip=True, bit=True):
    """The grip (red wood handle with a square socket) and the bit (steel shaft), or both."""
    if grip:
        d.path(f"M{num(cx - 16 * s)} {num(cy)}h{num(32 * s)}l{num(-4 * s)} {num(80 * s)}"
               f"q{num(-12 * s)} {num(10 * s)} {num(-24 * s)} 0Z", LACQUER_WOOD, **ink(2.5))
        d.path(f"M{num(cx - 10 * s)} {num(cy + 20 * s)}v{num(44 * s)}M{num(cx)} "
               f"{num(cy + 20 * s)}v{num(50 * s)}M{num(cx + 10 * s)} {num(cy + 20 * s)}v{num(44 * s)}",
               "none", stroke="#6a1713", stroke_width=float(3 * s))
        d.rect(cx - 8 * s, cy - 8 * s, 16 * s, 10 * s, P.IRON, **ink(2))
    if bit:
        top = cy - 8 * s if grip else cy + 60 * s
        d.rect(cx - 5 * s, top - 80 * s, 10 * s, 80 * s, P.IRON_LIGHT, **ink(2))
        d.path(f"M{num(cx - 5 * s)} {num(top - 80 * s)}l{num(5 * s)} {num(-14 * s)}"
               f"l{num(5 * s)} {num(14 * s)}Z", P.IRON, **ink(2))
        if not grip:
            d.rect(cx - 8 * s, top - 4 * s, 16 * s, 18 * s, P.IRON, **ink(2))


LACQUER_WOOD = "#b4382b"


def key(d, cx, cy, s=1.0):
    """The old brass key."""
    d.circle(cx - 50 * s, cy, 22 * s, P.BRASS, **ink(2.5))
    d.circle(cx - 50 * s, cy, 10 * s, P.PAPER)
    d.rect(cx - 30 * s, cy - 6 * s, 90 * s, 12 * s, P.BRASS, **ink(2.5))
    d.path(f"M{num(cx + 44 * s)} {num(cy + 6 * s)}v{num(20 * s)}h{num(10 * s)}v{num(-10 * s)}"
           f"h{num(6 * s)}v{num(-10 * s)}", P.BRASS, **ink(2.5))
    d.path(f"M{num(cx - 66 * s)} {num(cy - 20 * s)}l{num(-18 * s)} {num(-30 * s)}", "none",
           stroke=P.VERMILION, stroke_width=float(5 * s))


def letter(d, cx, cy, s=1.0):
    d.path(f"M{num(cx - 60 * s)} {num(cy - 40 * s)}h{num(120 * s)}v{num(80 * s)}"
           f"h{num(-120 * s)}Z", P.WHITE, **ink(2.5))
    d.path(f"M{num(cx - 60 * s)} {num(cy - 40 * s)}l{num(60 * s)} {num(44 * s)}l{num(60 * s)} "
           f"{num(-44 * s)}", "none", **ink(2))
    d.rect(cx - 62 * s, cy - 6 * s, 124 * s, 10 * s, P.VERMILION)
    T.draw(d, "祖父", cx, cy + 34 * s, 20 * s, P.INK, "jp", "middle")


def matches(d, cx, cy, s=1.0):
    d.rect(cx - 50 * s, cy - 30 * s, 100 * s, 60 * s, "#e9d9a8", **ink(2.5))
    d.rect(cx - 50 * s, cy - 30 * s, 100 * s, 14 * s, P.VERMILION, **ink(2))
    d.rect(cx - 50 * s, cy + 16 * s, 100 * s, 14 * s, P.VERMILION, **ink(2))
    d.circle(cx, cy, 12 * s, P.VERMILION, **ink(2))
    for k in range(3):
        x = cx + 56 * s + k * 10 * s
        d.path(f"M{num(x)} {num(cy + 30 * s)}l{num(10 * s)} {num(-60 * s)}", "none",
               stroke=P.WOOD_PALE, stroke_width=float(4 * s))
        d.circle(x + 10 * s, cy - 30 * s, 4 * s, P.LACQUER)


def bead(d, cx, cy, r):
    d.circle(cx, cy, r, P.INK, **ink(2))
    d.circle(cx - r * .35, cy - r * .35, r * .25, P.WHITE, fill_opacity=.6)


# ---- Signs and marks ----


def sign(d, x, y, w, jp, en, size=30, jp_size=40, fill=P.PAPER, wood=False, en_style="serif"):
    """A plaque or card with the Japanese words over their English reading; returns its height.

    The English line is what the player must read, so it is at least `size` units tall."""
    lines = T.wrap(en, w - 40, size, en_style) if en else []
    jp_lines = jp.split("\n") if jp else []
    pad = 16
    h = pad * 2 + len(jp_lines) * jp_size * 1.2 + len(lines) * size * 1.22
    if wood:
        board(d, x, y, w, h, P.WOOD_LIGHT, rx=8, seed=7)
    else:
        box(d, x, y, w, h, fill, rx=8)
        d.rect(x + 6, y + 6, w - 12, h - 12, "none", stroke=P.VERMILION, stroke_width=1.5,
               stroke_opacity=.6, rx=5)
    yy = y + pad
    with T.within(x, y, w, h):
        for line in jp_lines:
            T.draw(d, line, x + w / 2, yy + jp_size * .92, jp_size, P.INK, "jp", "middle")
            yy += jp_size * 1.2
        for line in lines:
            T.draw(d, line, x + w / 2, yy + size * .95, size,
                   P.INK if not wood else P.LACQUER_BLACK, en_style, "middle")
            yy += size * 1.22
    return h


def caption(d, en, y=560, size=30, width=640, fill=P.PAPER, opacity=.88):
    """A note band across the foot of a view, for what the player learns there."""
    lines = T.wrap(en, width - 30, size, "serif")
    h = 18 + len(lines) * size * 1.25
    d.rect(350 - width / 2, y - h, width, h, fill, rx=10, fill_opacity=float(opacity), **ink(2))
    yy = y - h + 8 + size
    with T.within(350 - width / 2, y - h, width, h):
        for line in lines:
            T.draw(d, line, 350, yy, size, P.INK, "serif", "middle")
            yy += size * 1.25
    return y - h


def label(d, words, cx, baseline, size=28):
    """A small paper tag with ink words, readable on any ground."""
    w = T.measure(words, size, "serif") + 24
    d.rect(cx - w / 2, baseline - size * .95, w, size * 1.3, P.PAPER, rx=size * .3,
           fill_opacity=.92, **ink(1.5))
    with T.within(cx - w / 2, baseline - size * .95, w, size * 1.3):
        T.draw(d, words, cx, baseline, size, P.INK, "serif", "middle")


def lit_ring(d, cx, cy, r, width=7):
    """The mark of a lit lamp or plaque: a bright halo and a solid ring, readable without
    colour (an unlit one has neither)."""
    light(d, cx, cy, r * 1.7, name=f"lit{int(r)}")
    d.circle(cx, cy, r, "none", stroke=P.WHITE, stroke_width=float(width + 4))
    d.circle(cx, cy, r, "none", stroke=P.GOLD, stroke_width=float(width))


def hotspot_frame(d, w, h):
    """The four soft corner marks of a tappable place."""
    c = min(w, h) * .22
    parts = (f"M4 {num(c)}V4H{num(c)}M{num(w - c)} 4H{num(w - 4)}V{num(c)}"
             f"M{num(w - 4)} {num(h - c)}V{num(h - 4)}H{num(w - c)}M{num(c)} {num(h - 4)}H4"
             f"V{num(h - c)}")
    d.path(parts, "none", stroke=P.WHITE, stroke_width=6, stroke_opacity=.55,
           stroke_linecap="round")
    d.path(parts, "none", stroke=P.INK, stroke_width=2.5, stroke_opacity=.5,
           stroke_linecap="round")
