"""Text as shapes: every word in the game's pictures becomes an SVG path built from real font
outlines, so a sign reads the same on any phone and no picture depends on the device's fonts.

Outlines come from Debian's font files (DejaVu for English, Noto Serif CJK for the Japanese
decoration), read with fontTools. The glyphs the pictures use are kept in glyphs.json beside this
file, so regenerating the pictures needs neither fontTools nor the fonts unless a text gains a
character that was never drawn before; then the glyph is read once and added to the file.

Every word a player reads comes from the text tables content/text/en.json and ja.json, keyed by
a stable id: say(id) answers in the language being drawn (speaking(lang) sets it), so each
picture that holds words is drawn once per language from the same code.

Sections: the text tables, fonts and the glyph file, measuring and wrapping, where words may
go, drawing.
"""

import json
import re
import sys
from contextlib import contextmanager
from pathlib import Path

from .svg import attrs, num

HERE = Path(__file__).resolve().parent
GLYPH_FILE = HERE / "glyphs.json"
TEXT_DIR = HERE.parents[1] / "text"
LANGUAGES = ("en", "ja")  # the first is the one a picture's shared file is drawn in

# ---- The text tables ----


class TextError(RuntimeError):
    pass


def _load_texts(lang):
    path = TEXT_DIR / f"{lang}.json"
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise TextError(f"content/text/{lang}.json: {error}") from error


TEXTS = {lang: _load_texts(lang) for lang in LANGUAGES}
_speaking = [LANGUAGES[0]]


def language():
    """The language being drawn now."""
    return _speaking[-1]


@contextmanager
def speaking(lang):
    """Draws everything inside the block in `lang`."""
    _speaking.append(lang)
    try:
        yield
    finally:
        _speaking.pop()


def say(key, **values):
    """The text `key` in the language being drawn, with {name} places filled from `values`. A key
    missing from that language's table stops the build: no picture silently falls back."""
    table = TEXTS[language()]
    if key not in table:
        raise TextError(f"content/text/{language()}.json: no text '{key}'")
    return table[key].format(**values) if values else table[key]


# Style name -> (font file, index in a collection). "jp" also serves any character the Latin
# fonts lack (fullwidth strokes, CJK punctuation).
FONTS = {
    "sans": ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0),
    "bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0),
    "serif": ("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 0),
    "serif-bold": ("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", 0),
    "jp": ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 0),
    "jp-text": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0),
    "jp-sans": ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0),
}
FALLBACK = "jp"
# Japanese words are set in the Japanese face that matches the style asked for: a Gothic for
# reading text (its outlines weigh a third less than a Mincho's, and read well small on a phone)
# and a bold Gothic for buttons and labels; headings keep the bold Mincho. In an English picture
# the odd Japanese sign inside a line keeps the bold decoration face.
JAPANESE_FACE = {"serif": "jp-text", "sans": "jp-sans", "bold": "jp-sans"}

# ---- Fonts and the glyph file ----


class GlyphError(RuntimeError):
    pass


def _is_cjk(ch):
    code = ord(ch)
    return code >= 0x2E80 or 0x3000 <= code <= 0x30FF or 0xFF00 <= code <= 0xFFEF


class _Glyphs:
    """The glyph file in memory: per style the font's units per em and each glyph's advance and
    outline (path data in font units, y up). Fonts are opened only when a glyph is missing."""

    def __init__(self):
        self.data = {}
        if GLYPH_FILE.exists():
            self.data = json.loads(GLYPH_FILE.read_text(encoding="utf-8"))
        self.fonts = {}
        self.dirty = False

    def _font(self, style):
        if style not in self.fonts:
            try:
                from fontTools.ttLib import TTFont
            except ImportError:
                # Debian's python3-fonttools lives beside the system Python; a different
                # interpreter of the same version can still use its pure-Python modules.
                sys.path.append("/usr/lib/python3/dist-packages")
                try:
                    from fontTools.ttLib import TTFont
                except ImportError as error:
                    raise GlyphError("art/text: a glyph is missing from glyphs.json and fontTools "
                                     "is not installed (Debian: python3-fonttools)") from error
            path, index = FONTS[style]
            if not Path(path).exists():
                raise GlyphError(f"art/text: font file {path} not found (Debian: fonts-dejavu-core,"
                                 f" fonts-noto-cjk)")
            font = TTFont(path, fontNumber=index, lazy=True)
            self.fonts[style] = (font, font.getBestCmap(), font.getGlyphSet())
            entry = self.data.setdefault(style, {"upm": font["head"].unitsPerEm, "glyphs": {}})
            entry["upm"] = font["head"].unitsPerEm
        return self.fonts[style]

    def has(self, style, ch):
        if ch in self.data.get(style, {}).get("glyphs", {}):
            return True
        try:
            _, cmap, _ = self._font(style)
        except GlyphError:
            return False
        return ord(ch) in cmap

    def get(self, style, ch):
        """(advance, path data) of a character in font units."""
        glyphs = self.data.get(style, {}).get("glyphs", {})
        if ch not in glyphs:
            font, cmap, glyph_set = self._font(style)
            from fontTools.pens.svgPathPen import SVGPathPen

            name = cmap.get(ord(ch))
            if name is None:
                raise GlyphError(f"art/text: no glyph for {ch!r} (U+{ord(ch):04X}) in {style}")
            pen = SVGPathPen(glyph_set, lambda v: str(round(v)))
            glyph_set[name].draw(pen)
            self.data[style]["glyphs"][ch] = [glyph_set[name].width, pen.getCommands()]
            glyphs = self.data[style]["glyphs"]
            self.dirty = True
        return glyphs[ch]

    def upm(self, style):
        if style not in self.data:
            self._font(style)
        return self.data[style]["upm"]

    def save(self, keep=None):
        """Writes the glyph file; with `keep` ({style: set of chars}) only those glyphs stay."""
        if keep is not None:
            for style, entry in self.data.items():
                used = keep.get(style, set())
                if set(entry["glyphs"]) - used:
                    entry["glyphs"] = {c: g for c, g in entry["glyphs"].items() if c in used}
                    self.dirty = True
        if self.dirty:
            ordered = {s: {"upm": e["upm"], "glyphs": dict(sorted(e["glyphs"].items()))}
                       for s, e in sorted(self.data.items())}
            GLYPH_FILE.write_text(json.dumps(ordered, ensure_ascii=False, indent=0) + "\n",
                                  encoding="utf-8")
            self.dirty = False


GLYPHS = _Glyphs()
USED = {}  # style -> characters drawn in this run, so save(keep=USED) drops stale glyphs


def _style_for(ch, style):
    if ch == " " or (not _is_cjk(ch) or style.startswith("jp")) and GLYPHS.has(style, ch):
        return style
    if language() == "ja":
        return JAPANESE_FACE.get(style, FALLBACK)
    return FALLBACK


# ---- Measuring and wrapping ----


def measure(text, size, style="sans"):
    """The advance width of a line of text at a font size (em height) in picture units."""
    width = 0.0
    for ch in text:
        st = _style_for(ch, style)
        width += GLYPHS.get(st, ch)[0] * size / GLYPHS.upm(st)
    return width


# What a line may break between: words and spaces, or single CJK glyphs; a Japanese line never
# starts with closing punctuation or a small kana and never ends on an opening bracket, so those
# stay with their neighbour.
_NO_START = "、。，．・：；？！ー…」』）］｝〉》】ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ›"
_NO_END = "「『（［｛〈《【‹"
_WORDS = re.compile(rf"[{_NO_END}]*[\u2E80-\uFFEF][{_NO_START}]*|[^\s\u2E80-\uFFEF]+\s*|\s+")


def wrap(text, width, size, style="sans"):
    """Breaks text into lines no wider than `width`: at spaces, or between CJK glyphs."""
    lines = []
    for paragraph in text.split("\n"):
        line = ""
        for word in _WORDS.findall(paragraph):
            candidate = line + word
            if measure(candidate.rstrip(), size, style) <= width or not line.strip():
                line = candidate
            else:
                lines.append(line.rstrip())
                line = word.lstrip()
        lines.append(line.rstrip())
    return lines


# ---- Where words may go ----

# The rectangles (x, y, w, h) that the words drawn now must keep inside, innermost last: the band
# of a caption, the face of a button, the paper of a panel. Without one, the picture's own box.
_panels = []
_drawn = None  # while recording(): every line drawn, as DrawnText


class DrawnText:
    """One line drawn: its text, the box its glyph outlines cover and the space it was given,
    both in the picture's drawing units (x, y, w, h)."""

    def __init__(self, text, box, panel):
        self.text, self.box, self.panel = text, box, panel

    def overflow(self):
        """How far the glyphs reach out of their space, in drawing units (0 when inside)."""
        (x, y, w, h), (px, py, pw, ph) = self.box, self.panel
        return max(0, px - x, py - y, x + w - (px + pw), y + h - (py + ph))


@contextmanager
def within(x, y, w, h):
    """Words drawn inside the block belong to that rectangle of the picture."""
    _panels.append((x, y, w, h))
    try:
        yield
    finally:
        _panels.pop()


@contextmanager
def recording():
    """Collects every line drawn inside the block into the list it yields (for the tests)."""
    global _drawn
    _drawn, outer = [], _drawn
    try:
        yield _drawn
    finally:
        _drawn = outer


def _record(doc, line, writer):
    if _drawn is None or doc.depth or writer.box is None:
        return  # inside a moved group the outlines' coordinates are not the picture's
    _drawn.append(DrawnText(line, writer.box, _panels[-1] if _panels else doc.box))


# ---- Drawing ----

_TOKEN = re.compile(r"[MLHVQCZmlhvqcz]|-?\d+(?:\.\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "Z": 0}


class _PathWriter:
    """Turns glyph outlines into one compact relative path on a grid of `quantum` units: the
    numbers are small integers and the path is drawn scaled by the quantum."""

    def __init__(self, quantum):
        self.q = quantum
        self.out = []
        self.cx = self.cy = 0  # the current point on the grid, so relative steps never drift
        self.start = (0, 0)
        self.box = None  # (x, y, w, h) covering every outline point, in drawing units

    def add(self, d, ox, oy, scale):
        tokens = _TOKEN.findall(d)
        i = 0
        op = None
        q = self.q
        first = not self.out
        while i < len(tokens):
            if tokens[i].isalpha():
                op = tokens[i]
                i += 1
                if op == "Z":
                    self.out.append("z")
                    self.cx, self.cy = self.start
                    continue
            count = _ARGS[op]
            values = [float(t) for t in tokens[i:i + count]]
            i += count
            if op == "H":
                pairs = [(values[0], None)]
            elif op == "V":
                pairs = [(None, values[0])]
            else:
                pairs = list(zip(values[0::2], values[1::2]))
            points = [(round((ox + x * scale) / q) if x is not None else self.cx,
                       round((oy - y * scale) / q) if y is not None else self.cy)
                      for x, y in pairs]
            self._cover(points)
            if op == "M" and first:
                # The run's first move is absolute, so runs can follow each other in one path.
                self.out.append("M" + _join(points[0]))
                first = False
            elif op == "H":
                self.out.append("h" + str(points[0][0] - self.cx))
            elif op == "V":
                self.out.append("v" + str(points[0][1] - self.cy))
            else:
                self.out.append(op.lower() + _join(
                    v for px, py in points for v in (px - self.cx, py - self.cy)))
            self.cx, self.cy = points[-1]
            if op == "M":
                self.start = points[-1]
                op = "L"  # numbers after a move's own pair are line ends
        return self

    def _cover(self, points):
        xs = [x * self.q for x, _ in points]
        ys = [y * self.q for _, y in points]
        if self.box:
            x, y, w, h = self.box
            xs += [x, x + w]
            ys += [y, y + h]
        self.box = (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))

    def data(self):
        return "".join(self.out)


def _join(values):
    """Numbers with the fewest separators: none before a minus or a second decimal point."""
    out, prev = "", ""
    for value in values:
        text = num(value)
        if out and not (text[0] == "-" or (text[0] == "." and "." in prev)):
            out += " "
        out += text
        prev = text
    return out


def quantum(size):
    """The grid step of text at a size: fine enough that no glyph looks bent on a phone."""
    return max(.1, round(size / 64, 2))


def text_path(text, x, y, size, style="sans", anchor="start", letter=0.0, doc=None):
    """Path data of one line of text whose baseline starts at (x, y) (anchor "middle"/"end"
    align it on x instead), on the grid of quantum(size), or "" for an empty line. With the
    `doc` it goes into, the line is recorded while recording()."""
    if not text.strip():
        return ""
    width = measure(text, size, style) + letter * (len(text) - 1)
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    writer = _PathWriter(quantum(size))
    pen = x
    for ch in text:
        st = _style_for(ch, style)
        advance, d = GLYPHS.get(st, ch)
        USED.setdefault(st, set()).add(ch)
        scale = size / GLYPHS.upm(st)
        if d:
            writer.add(d, pen, y, scale)
        pen += advance * scale + letter
    if doc is not None:
        _record(doc, text, writer)
    return writer.data()


def draw(doc, text, x, y, size, fill, style="sans", anchor="start", letter=0.0, **extra):
    """Adds one line of text to a Doc as a single path."""
    d = text_path(text, x, y, size, style, anchor, letter, doc)
    if d:
        doc.add(f"<path{attrs(d=d, fill=fill, transform=f'scale({quantum(size)})', **extra)}/>")
    return doc


# Languages whose hanging scrolls and plaques are written top to bottom.
VERTICAL = {"ja"}


def writes_vertically():
    return language() in VERTICAL


def column(doc, text, cx, top, size, fill, style="jp", pitch=1.05, **extra):
    """Adds text written top to bottom, each glyph centred on cx, the first one's top at `top`,
    as one path; returns the y below the last glyph."""
    parts = []
    y = top + size * .88  # a CJK glyph's baseline sits 0.88 em below its top
    for ch in text:
        parts.append(text_path(ch, cx, y, size, style, "middle", doc=doc))
        y += size * pitch
    d = "".join(p for p in parts if p)
    if d:
        doc.add(f"<path{attrs(d=d, fill=fill, transform=f'scale({quantum(size)})', **extra)}/>")
    return y - size * .88


def block(doc, text, x, y, width, size, fill, style="sans", anchor="start", leading=1.3,
          **extra):
    """Adds wrapped text as one path (first baseline at y); returns the y below its last line."""
    parts = []
    for line in wrap(text, width, size, style):
        ax = x + (width / 2 if anchor == "middle" else width if anchor == "end" else 0)
        parts.append(text_path(line, ax, y, size, style, anchor, doc=doc))
        y += size * leading
    d = "".join(p for p in parts if p)
    if d:
        doc.add(f"<path{attrs(d=d, fill=fill, transform=f'scale({quantum(size)})', **extra)}/>")
    return y


def fit(text, width, size, style="sans", smallest=10):
    """The largest size not above `size` at which a line fits `width`."""
    while size > smallest and measure(text, size, style) > width:
        size -= 1
    return size
