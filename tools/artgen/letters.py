"""Block capitals drawn as strokes on a 4 x 6 grid, so lettering on crests and labels looks
the same everywhere and needs no font. Each glyph is a list of polylines."""

import unicodedata

from svg import points_d

GLYPHS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 3.6), (4, 3.6)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)],
          [(0, 0), (2.6, 0), (3.6, 1), (3.6, 2), (2.6, 3)]],
    "C": [[(4, 0.6), (3.4, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3.4, 6), (4, 5.4)]],
    "D": [[(0, 0), (0, 6), (2.6, 6), (4, 4.6), (4, 1.4), (2.6, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 0.6), (3.4, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.4),
           (2.2, 3.4)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(0.8, 0), (3.2, 0)], [(0.8, 6), (3.2, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.4)], [(1.4, 2.4), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.4), (3, 3.4), (0, 3.4)]],
    "Q": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)],
          [(2.6, 4.6), (4.2, 6.2)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.4), (3, 3.4), (0, 3.4)], [(2, 3.4), (4, 6)]],
    "S": [[(4, 0.8), (3.2, 0), (0.9, 0), (0, 0.9), (0, 2.1), (0.9, 3), (3.1, 3), (4, 3.9),
           (4, 5.1), (3.1, 6), (0.8, 6), (0, 5.2)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (0.8, 6), (2, 3), (3.2, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "1": [[(0.8, 1.2), (2.2, 0), (2.2, 6)], [(0.8, 6), (3.6, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2.2), (0, 6), (4, 6)]],
    "3": [[(0, 0.8), (0.8, 0), (3.2, 0), (4, 0.8), (4, 2.2), (3.2, 3), (1.4, 3)],
          [(3.2, 3), (4, 3.8), (4, 5.2), (3.2, 6), (0.8, 6), (0, 5.2)]],
    "4": [[(3, 6), (3, 0), (0, 4.2), (4, 4.2)]],
    "5": [[(4, 0), (0.4, 0), (0, 2.8), (3, 2.6), (4, 3.6), (4, 5), (3, 6), (0.8, 6), (0, 5.2)]],
    "6": [[(3.6, 0), (1.4, 0), (0, 1.6), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.8), (3, 2.8),
           (0.4, 2.8)]],
    "7": [[(0, 0), (4, 0), (1.6, 6)]],
    "8": [[(1, 0), (3, 0), (3.8, 0.8), (3.8, 2.2), (3, 3), (1, 3), (0.2, 2.2), (0.2, 0.8),
           (1, 0)], [(1, 3), (0, 4), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3)]],
    "9": [[(3.6, 3.2), (1, 3.2), (0, 2.2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 4.4), (2.6, 6),
           (0.4, 6)]],
    "+": [[(2, 1.2), (2, 4.8)], [(0.2, 3), (3.8, 3)]],
    "%": [[(4, 0), (0, 6)], [(0.9, 0.4), (0.9, 1.4)], [(3.1, 4.6), (3.1, 5.6)]],
    "-": [[(0.6, 3), (3.4, 3)]],
}
ADVANCE = 5.6   # grid units from one glyph to the next
CAP = 6.0


def plain_letters(text):
    """Upper-case ASCII letters of a name: accents are dropped, anything else left out."""
    folded = unicodedata.normalize("NFKD", text)
    return "".join(ch for ch in folded.upper() if ch in GLYPHS)


# Initials no club would wear; such a club shows its first two.
UNFORTUNATE = {"ASS", "SEX", "KKK", "WTF", "CUM", "FAG", "XXX", "POO", "PIS", "NAZ", "SOB"}


def initials(name, most=3):
    """The initials a club would put on its badge: the first letter of each word, skipping
    the small linking words; a one-word name gives its first three letters."""
    small = {"DE", "DEL", "DA", "DO", "DOS", "DAS", "LA", "LE", "EL", "THE", "OF", "AND",
             "DI", "Y", "E"}
    words = [plain_letters(w) for w in name.replace("-", " ").split()]
    words = [w for w in words if w]
    big = [w for w in words if w not in small] or words
    if len(big) == 1:
        text = big[0][:most]
    else:
        text = "".join(w[0] for w in big)[:most]
    return text[:2] if text in UNFORTUNATE else text


def text_paths(text, cx, top, height):
    """Polylines of `text` centred on cx with cap height `height`, and the scale used."""
    s = height / CAP
    width = (len(text) - 1) * ADVANCE + 4 if text else 0
    x0 = cx - width * s / 2
    lines = []
    for i, ch in enumerate(text):
        for stroke in GLYPHS.get(ch, []):
            lines.append([(x0 + (i * ADVANCE + x) * s, top + y * s) for x, y in stroke])
    return lines, s


def text_width(text, height):
    return ((len(text) - 1) * ADVANCE + 4) * height / CAP if text else 0


def draw_text(svg, text, cx, top, height, colour, outline=None, weight=1.25):
    """Lettering with an optional outline drawn under it; weight is the stroke in grid units."""
    lines, s = text_paths(text, cx, top, height)
    d = "".join(points_d(l, close=False) for l in lines)
    if not d:
        return
    if outline:
        svg.path(d, None, outline, (weight + 1.3) * s)
    svg.path(d, None, colour, weight * s)
