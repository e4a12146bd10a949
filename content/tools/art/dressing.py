"""The dressing of the views: pictures an overview shows over its drawing once the player has
changed the thing it shows (a box opened, the doors slid open, the well's lid off), so that every
overview agrees with its close-ups. Each is drawn in its view's own coordinates, over the rectangle
it covers; content/design/dressing.json says when each one shows.

DRESSINGS maps a dressing's name to (view, rect, draw).
"""

from . import palette as P
from . import pieces as K
from . import text as T
from .house import K_gear


def open_box(rect, inside=P.DEEP):
    """A box or drawer seen open from a step away: its dark inside under a lid propped up."""
    x, y, w, h = rect

    def draw(d):
        d.rect(x + w * .18, y + h * .34, w * .64, h * .42, inside, rx=6, **K.ink(2.5))
        d.path(f"M{x + w * .14} {y + h * .34}l{w * .1} {-h * .26}h{w * .52}l{w * .1} {h * .26}Z",
               P.WOOD_DARK, **K.ink(2.5))
        d.path(f"M{x + w * .26} {y + h * .44}h{w * .3}", "none", stroke=P.GOLD_LIGHT,
               stroke_width=2, stroke_opacity=.5)
    return draw


def room_beyond(rect):
    """Sliding doors slid open: the lit side room beyond, its tatami and a round mirror."""
    x, y, w, h = rect

    def draw(d):
        d.rect(x, y, w, h, P.WALL, **K.ink(3))
        d.rect(x, y + h * .72, w, h * .28, P.TATAMI, **K.ink(2))
        d.path(f"M{x} {y + h * .86}h{w}", "none", stroke=P.TATAMI_EDGE, stroke_width=3)
        d.rect(x + w * .35, y + h * .4, w * .3, h * .34, P.WOOD, **K.ink(2))
        d.circle(x + w * .5, y + h * .3, w * .13, "#cfe0e6", **K.ink(2.5))
        d.rect(x, y, w * .08, h, P.WOOD_MID, **K.ink(2))
    return draw


def scroll_rolled(rect):
    """The hanging scroll rolled up to its top: a niche with a small wooden panel behind it."""
    x, y, w, h = rect

    def draw(d):
        d.rect(x, y, w, h, "#dccba3")
        d.rect(x + w * .12, y + h * .22, w * .76, h * .62, "#6b5538", rx=4, **K.ink(2.5))
        d.rect(x + w * .3, y + h * .36, w * .4, h * .32, P.WOOD_PALE, **K.ink(2))
        d.circle(x + w * .5, y + h * .6, w * .04, P.BRASS)
        d.rect(x - w * .04, y, w * 1.08, h * .1, P.PAPER, rx=h * .05, **K.ink(2))
        d.rect(x - w * .08, y, w * 1.16, h * .04, P.WOOD_DARK, rx=4)
    return draw


def alcove_scroll_rolled(d):
    # Seen from the room: the scroll rolled up, and its lower roller gone from beside the
    # kagami mochi.
    scroll_rolled((88, 64, 114, 218))(d)
    d.rect(84, 296, 84, 26, "#dccba3")


def gap_empty(d):
    # The mikan is out: the gap's note band says so, drawn over the one that told of the mikan.
    lines = T.wrap(T.say("caption.mikan_gap"), 610, 28, "serif")
    h = 18 + len(lines) * 28 * 1.25
    d.rect(28, 588 - h, 644, h + 4, P.WOOD_MID)
    K.caption(d, T.say("caption.gap_empty"), 590, 28, opacity=1)


def garden_doors_open(d):
    # The key has turned: the keyhole lies flat and the middle glass doors stand a hand apart.
    d.rect(440, 50, 26, 322, "#dfe9ec", **K.ink(2))
    d.rect(440, 250, 26, 122, "#b9c9a4")
    d.rect(434, 220, 32, 60, P.BRASS, rx=8, **K.ink(2.5))
    d.path("M440 250h20", "none", stroke=P.INK, stroke_width=5, stroke_linecap="round")


def kagami_with_mikan(d):
    K.kagami_mochi(d, 200, 350, .42, mikan=True)


def well_open(d):
    # The lid is off: the dark mouth of the well, the lid leaning on the ring.
    K.well(d, 340, 420, .75, lid=False, frame=False)
    d.ellipse(340, 330, 64, 14, P.DEEP)
    with d.group(transform="rotate(-70 420 360)"):
        d.ellipse(420, 360, 72, 17, P.WOOD_MID, **K.ink(2.5))


def daruma_both_eyes(d):
    K.daruma(d, 350, 360, 1.3, eyes=2)


def gear_ticking(d):
    K_gear(d, 668, 150, 12)


def niche_open(d):
    # The board on the well ring has swung down: a dark niche in the ring's front.
    d.rect(262, 400, 76, 46, P.DEEP, rx=4, **K.ink(2.5))
    d.rect(262, 446, 76, 14, P.WOOD_MID, **K.ink(2))


def niche_lit(d):
    niche_open(d)
    K.light(d, 300, 420, 60, P.GLOW, .7, name="nichelight")
    d.circle(300, 428, 8, P.MIKAN)


def gate_box_open(d):
    d.rect(596, 196, 32, 26, P.DEEP, **K.ink(2))
    d.path("M594 196l6-14h24l6 14Z", P.WOOD_DARK, **K.ink(2))


DRESSINGS = {
    "Dress_MAE_doors": ("MAE", (420, 40, 60, 340), garden_doors_open),
    "Dress_USIRO_doors": ("USIRO", (490, 40, 190, 350), room_beyond((490, 40, 190, 350))),
    "Dress_USIRO_scroll": ("USIRO", (84, 62, 122, 260), alcove_scroll_rolled),
    "Dress_USIRO_mikan": ("USIRO", (160, 260, 80, 95), kagami_with_mikan),
    "Dress_HUSUMA_doors": ("HUSUMA", (360, 26, 320, 534), room_beyond((360, 26, 320, 534))),
    "Dress_KAKEZIKU_scroll": ("KAKEZIKU", (40, 8, 240, 450), scroll_rolled((50, 10, 220, 442))),
    "Dress_KAKEZIKUOPEN_panel": ("KAKEZIKUOPEN", (80, 110, 160, 300),
                                 open_box((80, 110, 160, 300))),
    "Dress_NIDAN_zigzag": ("NIDAN", (100, 110, 250, 150), open_box((100, 110, 250, 150))),
    "Dress_NIDAN_kettle": ("NIDAN", (350, 280, 260, 190), open_box((350, 280, 260, 190))),
    "Dress_HUSUMAROPEN_drawer": ("HUSUMAROPEN", (360, 300, 200, 160),
                                 open_box((360, 300, 200, 160))),
    "Dress_HUSUMALOPEN_box": ("HUSUMALOPEN", (110, 130, 230, 130),
                              open_box((110, 130, 230, 130), "#5a1712")),
    "Dress_DESK_gear": ("DESK", (650, 132, 36, 36), gear_ticking),
    "Dress_NIWA_well": ("NIWA", (250, 300, 190, 130), well_open),
    "Dress_NIWA_gate_box": ("NIWA", (590, 180, 44, 46), gate_box_open),
    "Dress_NIWAMIGI_bamboo_box": ("NIWAMIGI", (270, 450, 160, 120), open_box((270, 450, 160, 120))),
    "Dress_WAISU_ema": ("WAISU", (0, 270, 150, 150), open_box((0, 270, 150, 150))),
    "Dress_WAISU_drawer": ("WAISU", (220, 290, 260, 110), open_box((220, 290, 260, 110))),
    "Dress_WAISU_shrine": ("WAISU", (540, 370, 160, 150), open_box((540, 370, 160, 150))),
    "Dress_TOUROU3_box": ("TOUROU3", (410, 420, 180, 120), open_box((410, 420, 180, 120))),
    "Dress_EPASSOPEN_eyes": ("EPASSOPEN", (200, 180, 300, 330), daruma_both_eyes),
    "Dress_HUSUMALSUKIMA_empty": ("HUSUMALSUKIMA", (20, 470, 660, 130), gap_empty),
    "Dress_IDO_niche": ("IDO", (250, 390, 100, 80), niche_open),
    "Dress_IDO_lamp": ("IDO", (240, 360, 120, 110), niche_lit),
}
