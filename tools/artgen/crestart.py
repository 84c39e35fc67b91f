"""Club crests and national badges in a 100 x 100 box. A club's shape, field division and
emblem are picked by a stable hash of its id and name, and painted in its kit colours with
its initials; a national team shows its flag in a badge frame with a short name below."""

import hashlib
import math

import flagembed
import letters
from svg import (GOLD, INK, WHITE, Svg, circle_pts, clip_convex, contrast, darken, lighten,
                 luminance, star_pts, transform_pts)

CENTRE = (50, 50)


def _arc(cx, cy, r, a0, a1, n):
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def _bezier(a, c, b, n):
    return [((1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0],
             (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1])
            for t in (i / n for i in range(n + 1))]


def shape_points(kind):
    """Convex outlines, so that every piece of the field can be cut to them."""
    if kind == "roundel":
        return circle_pts(50, 50, 45, 64)
    if kind == "octagon":
        return circle_pts(50, 50, 46, 8, start=math.pi / 8)
    if kind == "heater":
        right = _bezier((88, 40), (88, 76), (50, 95), 10)
        left = [(100 - x, y) for x, y in reversed(right)]
        return [(12, 8), (88, 8)] + right + left[1:]
    if kind == "peak":
        return [(50, 4), (88, 14), (88, 52)] + _arc(50, 52, 38, 0, math.pi, 16)[1:-1] + [(12, 52),
                                                                                         (12, 14)]
    if kind == "round_shield":
        return [(12, 6), (88, 6)] + _arc(50, 52, 38, 0, math.pi, 20) + []
    # "shield": a straight-sided shield with a pointed foot
    return [(14, 6), (86, 6), (86, 46), (50, 96), (14, 46)]


SHAPES = ("shield", "heater", "roundel", "peak", "round_shield", "octagon")
DIVISIONS = ("plain", "pale", "stripes", "chief", "bend", "chevron", "quarters", "hoop")
EMBLEMS = ("initials", "star", "ball", "stars3", "bolt", "tower", "initials")


def stable(key):
    return int(hashlib.sha1(key.encode("utf-8")).hexdigest()[:8], 16)


def division_pieces(kind):
    big = 200
    if kind == "pale":
        return [[(38, -big), (62, -big), (62, big), (38, big)]]
    if kind == "stripes":
        return [[(x, -big), (x + 11, -big), (x + 11, big), (x, big)] for x in (22.5, 44.5, 66.5)]
    if kind == "chief":
        return [[(-big, -big), (big, -big), (big, 30), (-big, 30)]]
    if kind == "bend":
        return [[(-10, 8), (8, -10), (110, 92), (92, 110)]]
    if kind == "chevron":
        return [[(0, 62), (50, 32), (50, 48), (0, 78)], [(100, 62), (50, 32), (50, 48), (100, 78)]]
    if kind == "quarters":
        return [[(-big, -big), (50, -big), (50, 50), (-big, 50)], [(50, 50), (big, 50), (big, big),
                                                                   (50, big)]]
    if kind == "hoop":
        return [[(-big, 42), (big, 42), (big, 58), (-big, 58)]]
    return []


def best_on(field, choices):
    return max(choices, key=lambda c: contrast(field, c))


def draw_ball(svg, cx, cy, r):
    ring = circle_pts(cx, cy, r, 40)
    svg.poly(ring, WHITE, INK, max(1.5, r * 0.16))
    pent = circle_pts(cx, cy, r * 0.38, 5)
    svg.poly(pent, INK)
    for i in range(5):
        a = 2 * math.pi * i / 5
        tip = (cx + r * 1.1 * math.sin(a), cy - r * 1.1 * math.cos(a))
        patch = [(tip[0] + r * 0.42 * math.sin(a + k * 2 * math.pi / 5 + math.pi),
                  tip[1] - r * 0.42 * math.cos(a + k * 2 * math.pi / 5 + math.pi)) for k in range(5)]
        svg.poly(clip_convex(patch, ring), INK)
        svg.polyline([pent[i], (cx + r * 0.78 * math.sin(a), cy - r * 0.78 * math.cos(a))],
                     INK, r * 0.12)


def draw_emblem(svg, emblem, cx, cy, size, colour):
    if emblem == "star":
        svg.poly(star_pts(cx, cy, size, size * 0.42), colour, INK, 2.2)
    elif emblem == "stars3":
        for dx, dy, k in ((-size * 0.95, size * 0.2, 0.55), (0, -size * 0.15, 0.72),
                          (size * 0.95, size * 0.2, 0.55)):
            svg.poly(star_pts(cx + dx, cy + dy, size * k, size * k * 0.42), colour, INK, 1.8)
    elif emblem == "ball":
        draw_ball(svg, cx, cy, size * 0.95)
    elif emblem == "bolt":
        s = size / 10.0
        pts = [(2, -10), (-6, 1), (-0.5, 1), (-3, 10), (6, -2), (0.5, -2), (3, -10)]
        svg.poly([(cx + x * s, cy + y * s) for x, y in pts], colour, INK, 2.2)
    elif emblem == "tower":
        s = size / 10.0
        pts = [(-7, 9), (-7, -5), (-8, -5), (-8, -10), (-5, -10), (-5, -7), (-1.5, -7), (-1.5, -10),
               (1.5, -10), (1.5, -7), (5, -7), (5, -10), (8, -10), (8, -5), (7, -5), (7, 9)]
        svg.poly([(cx + x * s, cy + y * s) for x, y in pts], colour, INK, 2.2)
        svg.poly([(cx + x * s, cy + y * s) for x, y in ((-2.2, 9), (-2.2, 3), (0, 1), (2.2, 3),
                                                           (2.2, 9))], INK)


def frame(svg, outer, rim_colour):
    """Shadow, rim and the inner field's outline of any crest; returns the inner outline."""
    svg.poly(transform_pts(outer, dy=3.5), INK, opacity=0.45)
    svg.poly(outer, svg.gloss(rim_colour), INK, 3.2)
    return transform_pts(outer, 0.82, 0.82, 0, 0.5, *CENTRE)


def finish(svg, inner):
    svg.poly(clip_convex([(-10, -10), (110, -10), (110, 34), (-10, 46)], inner), WHITE,
             opacity=0.16)
    svg.poly(inner, None, INK, 1.8)


def club_crest(team, kit):
    h = stable("%d|%s" % (team["id"], team["name"]))
    shape = SHAPES[h % len(SHAPES)]
    division = DIVISIONS[(h >> 5) % len(DIVISIONS)]
    emblem = EMBLEMS[(h >> 10) % len(EMBLEMS)]
    primary, second = kit["shirt"], kit["second"]
    if contrast(primary, second) < 0.2:
        second = WHITE if luminance(primary) < 0.6 else INK
    gold_rim = team["star"] >= 9
    svg = Svg(100, 100)
    outer = shape_points(shape)
    inner = frame(svg, outer, GOLD if gold_rim else second)
    svg.poly(inner, primary)
    for piece in division_pieces(division):
        svg.poly(clip_convex(piece, inner), second)
    text = letters.initials(team["name"])
    ink_on = best_on(primary, (WHITE, INK, second))
    if emblem == "initials" or division in ("quarters", "stripes"):
        # Letters on a dark plate keep them readable over any field.
        height = 22 if len(text) <= 2 else 19
        width = letters.text_width(text, height) + 12
        plate = [(50 - width / 2, 50 - height / 2 - 6), (50 + width / 2, 50 - height / 2 - 6),
                 (50 + width / 2, 50 + height / 2 + 6), (50 - width / 2, 50 + height / 2 + 6)]
        svg.poly(clip_convex(plate, inner), INK, opacity=0.82)
        letters.draw_text(svg, text, 50, 50 - height / 2, height, WHITE)
        if emblem != "initials":
            draw_emblem(svg, emblem, 50, 25, 7, GOLD if gold_rim else WHITE)
    else:
        draw_emblem(svg, emblem, 50, 38, 15, best_on(primary, (WHITE, GOLD, second)))
        band = [(-10, 58), (110, 58), (110, 76), (-10, 76)]
        svg.poly(clip_convex(band, inner), INK, opacity=0.82)
        letters.draw_text(svg, text, 50, 61.5, 11, WHITE if ink_on != INK else lighten(primary, 0.6))
    finish(svg, inner)
    if gold_rim:
        top = min(y for _, y in outer)
        svg.poly(star_pts(50, top + 3, 7.5, 3.2), GOLD, INK, 1.8)
    return svg.text()


# The three-letter names that scoreboards use for nations, by flag.
NATION_CODES = dict(pair.split(":") for pair in (
    "gb-eng:ENG es:ESP it:ITA de:GER fr:FRA pt:POR nl:NED be:BEL hr:CRO ch:SUI dk:DEN se:SWE "
    "no:NOR pl:POL at:AUT cz:CZE rs:SRB _scotland:SCO _wales:WAL ru:RUS ua:UKR tr:TUR gr:GRE "
    "ro:ROU hu:HUN ie:IRL is:ISL sk:SVK si:SVN ba:BIH fi:FIN bg:BUL al:ALB ge:GEO br:BRA "
    "ar:ARG uy:URU co:COL cl:CHI pe:PER py:PAR ec:ECU ve:VEN bo:BOL mx:MEX us:USA ca:CAN "
    "cr:CRC pa:PAN jm:JAM hn:HON sv:SLV jp:JPN cn:CHN kr:KOR au:AUS ir:IRN sa:KSA qa:QAT "
    "ae:UAE iq:IRQ uz:UZB jo:JOR om:OMA bh:BHR th:THA vn:VIE sy:SYR in:IND kw:KUW sn:SEN "
    "ma:MAR ng:NGA eg:EGY cm:CMR gh:GHA tn:TUN dz:ALG ci:CIV za:RSA").split())


def nation_code(name, flag):
    """The scoreboard code; a nation without one gets the first three letters of its name."""
    return NATION_CODES.get(flag) or letters.plain_letters(name.replace(" ", ""))[:3]


def national_crest(team, kit, flag_svg, flag_name=""):
    """The flag in a window of a shield whose rim wears the national kit's colour."""
    svg = Svg(100, 100)
    outer = shape_points("heater")
    inner = frame(svg, outer, kit["shirt"] if contrast(kit["shirt"], INK) > 0.25 else kit["second"])
    svg.poly(inner, svg.gloss(darken(INK, 0.0)))
    fx, fy, fw, fh = 22, 17, 56, 42
    svg.rect(fx - 2, fy - 2, fw + 4, fh + 4, 2, WHITE)
    if flag_svg:
        svg.image(fx, fy, fw, fh, flagembed.data_uri(flag_svg, flag_name))
    svg.rect(fx, fy, fw, fh, 0, None, INK, 1)
    svg.poly(clip_convex([(fx, fy), (fx + fw, fy), (fx + fw, fy + fh * 0.45), (fx, fy + fh * 0.45)],
                         inner), WHITE, opacity=0.14)
    letters.draw_text(svg, nation_code(team["name"], flag_name), 50, 66, 12, WHITE)
    svg.poly(inner, None, INK, 1.8)
    return svg.text()
