"""A small SVG writer: numbers rounded to one decimal, attributes in a fixed order, so the
same drawing gives the same bytes. Only what the game's SVG reader draws is offered: paths,
circles, rectangles, linear and radial gradients, opacity and embedded images."""

import math

# The shared palette of the interface.
INK = "#0B1B33"        # outlines: the darkest background colour
NIGHT = "#12335A"
CARD = "#17304F"
RAISED = "#1F4068"
COIN = "#FFC531"
GEM = "#B57BFF"
ENERGY = "#35C8FF"
WON = "#2ED573"
LOST = "#FF5A5F"
WHITE = "#FFFFFF"
QUIET = "#9DB4D0"
GOLD = "#F5B720"
SILVER = "#C9D3DE"
BRONZE = "#D9884A"


def num(x):
    # A tenth of a unit is under a tenth of a pixel at the sizes the game shows.
    text = "%.1f" % x
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def rgb(colour):
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02X%02X%02X" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(ra[i] + (rb[i] - ra[i]) * t for i in range(3)))


def lighten(c, t):
    return mix(c, "#FFFFFF", t)


def darken(c, t):
    return mix(c, "#000000", t)


def luminance(c):
    r, g, b = (v / 255.0 for v in rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return abs(la - lb)


def points_d(pts, close=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts)
    return d + ("Z" if close else "")


def circle_pts(cx, cy, r, n=48, start=0.0):
    return [(cx + r * math.sin(start + 2 * math.pi * i / n),
             cy - r * math.cos(start + 2 * math.pi * i / n)) for i in range(n)]


def star_pts(cx, cy, r_out, r_in, n=5, turn=0.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = turn + math.pi * i / n
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return pts


def transform_pts(pts, sx=1.0, sy=None, dx=0.0, dy=0.0, cx=0.0, cy=0.0):
    sy = sx if sy is None else sy
    return [(cx + (x - cx) * sx + dx, cy + (y - cy) * sy + dy) for x, y in pts]


def clip_convex(subject, clip):
    """Sutherland-Hodgman: the part of polygon `subject` inside the convex polygon `clip`
    (both as point lists, clip in either winding). The renderer has no clipping of its own."""
    if len(clip) < 3:
        return []
    area = sum(clip[i][0] * clip[i - 1][1] - clip[i - 1][0] * clip[i][1]
               for i in range(len(clip)))
    sign = 1 if area < 0 else -1

    def inside(p, a, b):
        return sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= 0

    def cut(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        if den == 0:
            return q
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(subject)
    for i in range(len(clip)):
        a, b = clip[i - 1], clip[i]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j - 1], src[j]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cut(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cut(p, q, a, b))
        if not out:
            return []
    return out


class Svg:
    """One picture. Elements are appended in drawing order; gradients are kept in <defs>
    under short ids that are unique within the file."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs = []
        self.body = []
        self._grads = {}
        self._xlink = False

    def _attrs(self, pairs):
        return "".join(' %s="%s"' % (k, v) for k, v in pairs if v is not None)

    def _paint(self, fill, stroke, width, opacity, extra=()):
        pairs = [("fill", fill or "none")]
        if stroke:
            pairs += [("stroke", stroke), ("stroke-width", num(width)),
                      ("stroke-linejoin", "round"), ("stroke-linecap", "round")]
        if opacity is not None and opacity < 1:
            pairs.append(("opacity", num(opacity)))
        return pairs + list(extra)

    def path(self, d, fill=None, stroke=None, width=0, opacity=None, evenodd=False):
        extra = [("fill-rule", "evenodd")] if evenodd else []
        self.body.append("<path d=\"%s\"%s/>" % (d, self._attrs(
            self._paint(fill, stroke, width, opacity, extra))))

    def poly(self, pts, fill=None, stroke=None, width=0, opacity=None, close=True):
        if len(pts) >= 2:
            self.path(points_d(pts, close), fill, stroke, width, opacity)

    def polyline(self, pts, stroke, width, opacity=None):
        self.poly(pts, None, stroke, width, opacity, close=False)

    def circle(self, cx, cy, r, fill=None, stroke=None, width=0, opacity=None):
        self.body.append("<circle cx=\"%s\" cy=\"%s\" r=\"%s\"%s/>" % (
            num(cx), num(cy), num(r), self._attrs(self._paint(fill, stroke, width, opacity))))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, width=0, opacity=None):
        self.body.append("<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\"%s/>" % (
            num(cx), num(cy), num(rx), num(ry),
            self._attrs(self._paint(fill, stroke, width, opacity))))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, width=0, opacity=None):
        self.body.append("<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\"%s%s/>" % (
            num(x), num(y), num(w), num(h), ' rx="%s"' % num(rx) if rx else "",
            self._attrs(self._paint(fill, stroke, width, opacity))))

    def gradient(self, stops, vertical=True, y1=0.0, y2=1.0):
        """A linear gradient over the shape's box; stops are (offset, colour[, opacity])."""
        key = (tuple(stops), vertical, y1, y2)
        if key in self._grads:
            return self._grads[key]
        gid = "g%d" % len(self._grads)
        self._grads[key] = "url(#%s)" % gid
        coords = ('x1="0" y1="%s" x2="0" y2="%s"' % (num(y1), num(y2)) if vertical
                  else 'x1="%s" y1="0" x2="%s" y2="0"' % (num(y1), num(y2)))
        self.defs.append("<linearGradient id=\"%s\" %s>%s</linearGradient>" % (
            gid, coords, "".join(self._stop(s) for s in stops)))
        return self._grads[key]

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        key = ("r", tuple(stops), cx, cy, r)
        if key in self._grads:
            return self._grads[key]
        gid = "g%d" % len(self._grads)
        self._grads[key] = "url(#%s)" % gid
        self.defs.append("<radialGradient id=\"%s\" cx=\"%s\" cy=\"%s\" r=\"%s\">%s"
                         "</radialGradient>" % (gid, num(cx), num(cy), num(r),
                                                "".join(self._stop(s) for s in stops)))
        return self._grads[key]

    @staticmethod
    def _stop(s):
        opacity = ' stop-opacity="%s"' % num(s[2]) if len(s) > 2 and s[2] < 1 else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (num(s[0]), s[1], opacity)

    def gloss(self, colour):
        """The shared fill: a lighter band over the top, a flat base below and a slightly
        darker foot, as if lit by floodlights from above."""
        return self.gradient([(0, lighten(colour, 0.38)), (0.42, lighten(colour, 0.16)),
                              (0.42, colour), (1, darken(colour, 0.14))])

    def image(self, x, y, w, h, data_uri):
        self._xlink = True
        self.body.append('<image x="%s" y="%s" width="%s" height="%s" xlink:href="%s"/>' % (
            num(x), num(y), num(w), num(h), data_uri))

    def text(self):
        ns = ' xmlns:xlink="http://www.w3.org/1999/xlink"' if self._xlink else ""
        head = ('<svg xmlns="http://www.w3.org/2000/svg"%s width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n' % (ns, self.width, self.height, self.width, self.height))
        defs = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"
