"""The game's icon for the home screen, the browser tab and the install prompt: the house's
sliding door under its roof, a kadomatsu of three cut bamboos beside it, on lacquer red with a
gold rim.

`icon(size, maskable)` returns SVG text `size` pixels square. The plain icon is a rounded tile;
the maskable one fills the whole square and keeps its drawing inside the middle 80 %, the circle
a phone may cut it to.
"""

from . import palette as P
from . import pieces as K
from .svg import Doc

BOX = 512  # the drawing's own units; the SVG scales it to the size asked for
MASKABLE_SCALE = 0.85


def _drawing(d):
    """The door, the roof and the kadomatsu, laid out for the middle 80 % of the box."""
    K.shoji(d, 150, 210, 170, 190, cols=3, rows=4, glow=True)
    d.rect(140, 200, 190, 12, P.WOOD_DARK, **K.ink(3))
    d.poly([(104, 206), (235, 118), (366, 206)], P.LACQUER_BLACK, **K.ink(4))
    d.rect(132, 398, 206, 16, P.WOOD, **K.ink(3))
    for x, h in ((336, 190), (362, 226), (388, 170)):
        K.bamboo(d, x, 400, h, w=24)
    K.pine_sprig(d, 372, 372, 1.5)
    d.rect(326, 384, 96, 32, P.WOOD_PALE, rx=6, **K.ink(3))


def icon(size, maskable=False):
    d = Doc(size, size, (0, 0, BOX, BOX))
    if maskable:
        d.rect(0, 0, BOX, BOX, P.LACQUER)
        # Shrunk about the middle, so that the kadomatsu's pot stays inside the cut circle.
        d.open(transform=f"translate({BOX * (1 - MASKABLE_SCALE) / 2} {BOX * (1 - MASKABLE_SCALE) / 2}) "
                         f"scale({MASKABLE_SCALE})")
        _drawing(d)
        d.close()
    else:
        d.rect(8, 8, BOX - 16, BOX - 16, P.LACQUER, rx=96)
        d.rect(26, 26, BOX - 52, BOX - 52, "none", rx=80, stroke=P.GOLD, stroke_width=8)
        _drawing(d)
    return d.svg()
