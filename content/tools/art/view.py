"""A view being composed: its picture (700 x 600 drawing units, the view window of the game),
the places where it draws each tappable thing (spots, for placing the scene's buttons) and the
pictures of the things that come and go in it (overlays: pickups, opened lids, lit lamps), drawn
in the view's own coordinates so that they line up with it exactly.

Spots and overlays are rectangles (x, y, w, h) in the drawing, top-left origin, y down; cell()
turns one into the scene's cell coordinates (centre origin, y up).
"""

from .svg import Doc

VIEW_W, VIEW_H = 700, 600


class View:
    def __init__(self, name):
        self.name = name
        self.doc = Doc(VIEW_W, VIEW_H)
        self.spots = {}
        self.overlays = {}

    def spot(self, name, x, y, w, h):
        """Where this view draws the thing that the button or object `name` stands for."""
        self.spots[name] = (x, y, w, h)

    def overlay(self, name, rect, draw, spot=True):
        """A picture of object `name` covering `rect` of the view, drawn by draw(doc) in view
        coordinates; it is also the object's spot."""
        self.overlays[name] = (rect, draw)
        if spot:
            self.spots[name] = rect


def cell(rect):
    """A spot's centre and size in the scene's cell coordinates: ((x, y), (w, h))."""
    x, y, w, h = rect
    return (round(x + w / 2 - VIEW_W / 2), round(VIEW_H / 2 - (y + h / 2))), (round(w), round(h))


def fitted_box(box, width, height):
    """The drawing box shown at width x height: the same centre, widened or heightened so the
    picture fills the requested size without stretching (backgrounds run past the box)."""
    x, y, w, h = box
    if width / height > w / h:
        new_w = h * width / height
        return (x - (new_w - w) / 2, y, new_w, h)
    new_h = w * height / width
    return (x, y - (new_h - h) / 2, w, new_h)


def render(view, width, height):
    doc = view.doc
    out = Doc(width, height, fitted_box((0, 0, VIEW_W, VIEW_H), width, height))
    out.defs, out.body = doc.defs, doc.body
    return out.svg()


def render_overlay(view, name, width, height):
    rect, draw = view.overlays[name]
    doc = Doc(width, height, rect)  # fitted inside the object's size, never stretched
    draw(doc)
    return doc.svg()
