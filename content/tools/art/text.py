"""Text as shapes: every word in the game's pictures becomes an SVG path built from real font
outlines, so a sign reads the same on any phone and no picture depends on the device's fonts.

Outlines come from Debian's font files (DejaVu for English, Noto Serif CJK for the Japanese
decoration), read with fontTools. The glyphs the pictures use are kept in glyphs.json beside this
file, so regenerating the pictures needs neither fontTools nor the fonts unless a text gains a
character that was never drawn before; then the glyph is read once and added to the file.

Every word a player reads comes from the text tables content/text/en.json and ja.json, keyed by
a stable id: say(id) answers in the language being drawn (speaking(lang) sets it), so each
picture that holds words is drawn once per language from the same code.

Sections: the text tables, fonts and the glyph file, measuring and wrapping, drawing.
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
LANGUAGES = ("en",)  # the first is the one a picture's shared file is drawn in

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
}
FALLBACK = "jp"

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
    if ch == " " or not _is_cjk(ch) and GLYPHS.has(style, ch):
        return style
    return FALLBACK


# ---- Measuring and wrapping ----


def measure(text, size, style="sans"):
    """The advance width of a line of text at a font size (em height) in picture units."""
    width = 0.0
    for ch in text:
        st = _style_for(ch, style)
        width += GLYPHS.get(st, ch)[0] * size / GLYPHS.upm(st)
    return width


def wrap(text, width, size, style="sans"):
    """Breaks text into lines no wider than `width`: at spaces, or between CJK glyphs."""
    lines = []
    for paragraph in text.split("\n"):
        line = ""
        for word in re.findall(r"[\u2E80-\uFFEF]|[^\s\u2E80-\uFFEF]+\s*|\s+", paragraph):
            candidate = line + word
            if measure(candidate.rstrip(), size, style) <= width or not line.strip():
                line = candidate
            else:
                lines.append(line.rstrip())
                line = word.lstrip()
        lines.append(line.rstrip())
    return lines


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


def text_path(text, x, y, size, style="sans", anchor="start", letter=0.0):
    """Path data of one line of text whose baseline starts at (x, y) (anchor "middle"/"end"
    align it on x instead), on the grid of quantum(size), or "" for an empty line."""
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
    return writer.data()


def draw(doc, text, x, y, size, fill, style="sans", anchor="start", letter=0.0, **extra):
    """Adds one line of text to a Doc as a single path."""
    d = text_path(text, x, y, size, style, anchor, letter)
    if d:
        doc.add(f"<path{attrs(d=d, fill=fill, transform=f'scale({quantum(size)})', **extra)}/>")
    return doc


def block(doc, text, x, y, width, size, fill, style="sans", anchor="start", leading=1.3,
          **extra):
    """Adds wrapped text as one path (first baseline at y); returns the y below its last line."""
    parts = []
    for line in wrap(text, width, size, style):
        ax = x + (width / 2 if anchor == "middle" else width if anchor == "end" else 0)
        parts.append(text_path(line, ax, y, size, style, anchor))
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
