"""A small SVG writer for the game's pictures: a document with a view box, shared gradients and
compact number formatting, so that every composition writes the same tidy markup.

Coordinates are picture units (a view is 700 wide); numbers are rounded to one decimal because
the pictures are shown at phone size and every byte counts towards the art budget.
"""

from xml.sax.saxutils import quoteattr


def num(value):
    """A number in the shortest form that keeps one decimal: 12, 12.5, -.5."""
    text = f"{round(value, 1):.1f}".rstrip("0").rstrip(".")
    if text.startswith("0."):
        text = text[1:]
    elif text.startswith("-0."):
        text = "-" + text[2:]
    return "0" if text in ("", "-0", "-") else text


def attrs(**values):
    """SVG attributes from keyword arguments (underscores become dashes, None is left out)."""
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        key = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f"{key}={quoteattr(str(value))}")
    return (" " + " ".join(parts)) if parts else ""


def points(coords):
    return " ".join(f"{num(x)},{num(y)}" for x, y in coords)


class Doc:
    """One SVG picture being composed: `box` is the drawing's own coordinate box, `size` the
    picture size the scene shows it at (the box is fitted inside, centred)."""

    def __init__(self, width, height, box=None):
        self.size = (width, height)
        self.box = box or (0, 0, width, height)
        self.defs = {}
        self.body = []
        self.depth = 0  # open groups: their transforms move what is drawn inside

    # Raw markup and groups

    def add(self, markup):
        self.body.append(markup)
        return self

    def open(self, **values):
        self.body.append(f"<g{attrs(**values)}>")
        self.depth += 1
        return self

    def close(self):
        self.body.append("</g>")
        self.depth -= 1
        return self

    def group(self, **values):
        doc = self

        class _Group:
            def __enter__(self):
                doc.open(**values)
                return doc

            def __exit__(self, *exc):
                doc.close()

        return _Group()

    # Shapes

    def rect(self, x, y, w, h, fill, rx=None, **style):
        return self.add(f"<rect{attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=None if rx is None else float(rx), fill=fill, **style)}/>")

    def circle(self, cx, cy, r, fill, **style):
        return self.add(f"<circle{attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, **style)}/>")

    def ellipse(self, cx, cy, rx, ry, fill, **style):
        return self.add(f"<ellipse{attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **style)}/>")

    def line(self, x1, y1, x2, y2, stroke, width=2, **style):
        return self.add(f"<path{attrs(d=f'M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}', stroke=stroke, stroke_width=float(width), **style)}/>")

    def poly(self, coords, fill, **style):
        return self.add(f"<polygon{attrs(points=points(coords), fill=fill, **style)}/>")

    def polyline(self, coords, stroke, width=2, **style):
        style.setdefault("fill", "none")
        return self.add(f"<polyline{attrs(points=points(coords), stroke=stroke, stroke_width=float(width), **style)}/>")

    def path(self, d, fill, **style):
        return self.add(f"<path{attrs(d=d, fill=fill, **style)}/>")

    # Shared paint

    def linear(self, name, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient (in the shape's own box) defined once; returns its url()."""
        body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' +
                       (f' stop-opacity="{num(a)}"' if a != 1 else "") + "/>"
                       for o, c, a in (s if len(s) == 3 else (*s, 1) for s in stops))
        self.defs[name] = (f'<linearGradient id="{name}" x1="{num(x1)}" y1="{num(y1)}" '
                           f'x2="{num(x2)}" y2="{num(y2)}">{body}</linearGradient>')
        return f"url(#{name})"

    def radial(self, name, stops, cx=.5, cy=.5, r=.5):
        body = "".join(f'<stop offset="{num(o)}" stop-color="{c}"' +
                       (f' stop-opacity="{num(a)}"' if a != 1 else "") + "/>"
                       for o, c, a in (s if len(s) == 3 else (*s, 1) for s in stops))
        self.defs[name] = (f'<radialGradient id="{name}" cx="{num(cx)}" cy="{num(cy)}" '
                           f'r="{num(r)}">{body}</radialGradient>')
        return f"url(#{name})"

    def define(self, name, markup):
        self.defs[name] = markup
        return f"url(#{name})"

    # Output

    def svg(self):
        w, h = self.size
        bx, by, bw, bh = self.box
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
                f'viewBox="{num(bx)} {num(by)} {num(bw)} {num(bh)}">')
        defs = f"<defs>{''.join(self.defs.values())}</defs>" if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"
