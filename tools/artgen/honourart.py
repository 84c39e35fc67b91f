"""The nine career honours of the history pages, each its own emblem on a round badge: as the
honour card shows it, as an earned honour (a gold rim and a spark) and as one still missed (in
greys), plus the two plates the honours rest on. 64 x 64, in the style of iconart."""

import math
import re

import glyphs
from glyphs import Pen
from iconart import badge, boot, rounded_rect, trophy_cup
from svg import (COIN, GOLD, INK, WHITE, Svg, circle_pts, darken, hexc, lighten, rgb, star_pts,
                 transform_pts)

HONOURS = 9
# The badge colour of each honour.
COLOURS = {1: "#F5A800", 2: "#FF9F1C", 3: "#8E5BE8", 4: "#3A7BD5", 5: "#2ED573", 6: "#FF5A5F",
           7: "#1FC7B6", 8: "#35C8FF", 9: "#1E8F57"}


def _champion(svg):
    trophy_cup(svg, "gold", "round", "loop", "#FF5A5F")
    svg.poly(star_pts(32, 19, 6.5, 2.8), WHITE, INK, 1.6)


def _golden_boot(svg):
    svg.body.append('<g transform="translate(4 6) scale(0.86)">')
    boot(svg, GOLD)
    svg.body.append("</g>")
    glyphs.ball(Pen(svg, 0, 0, 1), 50, 50, 8.5)


def _player_of_year(svg):
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        tip = (32 + 29 * math.sin(a), 35 - 29 * math.cos(a))
        side = (math.cos(a) * 3.2, math.sin(a) * 3.2)
        base = (32 + 17 * math.sin(a), 35 - 17 * math.cos(a))
        svg.poly([(base[0] - side[0], base[1] - side[1]), tip,
                  (base[0] + side[0], base[1] + side[1])], COIN, INK, 1.6)
    pen = Pen(svg, 0, 0, 1)
    glyphs.ball(pen, 32, 36, 15)
    svg.circle(32, 36, 15, None, GOLD, 2.4)
    crown = [(20, 14), (24, 4), (28, 10), (32, 2), (36, 10), (40, 4), (44, 14)]
    svg.poly(crown, svg.gloss(GOLD), INK, 2.4)


def _free_kick(svg):
    pen = Pen(svg, 32, 34, 1.0)
    for x in (-14, -2, 10):
        glyphs.person(pen, x, 8, "#DCE8F5")
    glyphs.arrow(pen, glyphs.arc(-4, 10, 24, -80, 70, 12), 3.6, COIN, size=5.5)
    glyphs.ball(pen, -22, 16, 5.5)


def _dribble(svg):
    for x, y in ((16, 44), (32, 30), (48, 44)):
        cone = [(x - 6, y + 10), (x, y - 6), (x + 6, y + 10)]
        svg.poly(cone, "#FF9F1C", INK, 2.2)
        svg.polyline([(x - 3.6, y + 3), (x + 3.6, y + 3)], WHITE, 2.2)
    pen = Pen(svg, 0, 0, 1)
    glyphs.arrow(pen, [(6, 30), (16, 24), (24, 40), (40, 42), (48, 26), (56, 20)], 3.6, WHITE,
                 size=5.5)
    glyphs.ball(pen, 10, 14, 6)


def _hat_trick(svg):
    pen = Pen(svg, 0, 0, 1)
    for x, y in ((20, 42), (44, 42), (32, 21)):
        glyphs.ball(pen, x, y, 11)


def _sharpshooter(svg):
    for r, colour in ((26, WHITE), (20, "#FF5A5F"), (14, WHITE), (8, "#FF5A5F")):
        svg.circle(32, 32, r, colour, INK, 2.2)
    pen = Pen(svg, 0, 0, 1)
    glyphs.ball(pen, 32, 32, 6.5)
    glyphs.arrow(pen, [(58, 6), (44, 20)], 3.4, COIN, size=5)


def _key_goal(svg):
    svg.poly(rounded_rect(27, 2, 10, 7, 2), "#DCE8F5", INK, 2.2)
    svg.poly(circle_pts(32, 36, 25, 40), svg.gloss("#F4F7FB"), INK, 3)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 19 if i % 3 else 16
        svg.polyline([(32 + r0 * math.sin(a), 36 - r0 * math.cos(a)),
                      (32 + 22 * math.sin(a), 36 - 22 * math.cos(a))], INK, 2)
    svg.polyline([(32, 36), (32, 19)], INK, 3.2)
    svg.polyline([(32, 36), (44, 40)], "#FF5A5F", 3.2)
    glyphs.bolt(Pen(svg, 0, 0, 1), 50, 14, 0.55, COIN)


def _contract(svg):
    sheet = [(12, 6), (42, 6), (52, 16), (52, 58), (12, 58)]
    svg.poly(transform_pts(sheet, dy=2.5), darken("#F4F7FB", 0.35), INK, 2.6)
    svg.poly(sheet, "#F4F7FB", INK, 2.6)
    svg.poly([(42, 6), (42, 16), (52, 16)], "#C9D3DE", INK, 2)
    for y in (20, 27, 34):
        svg.polyline([(18, y), (44, y)], "#9DB4D0", 2.4)
    svg.polyline([(18, 48), (24, 44), (29, 49), (34, 45)], "#3A7BD5", 2.2)
    svg.circle(44, 47, 11, "#2ED573", INK, 2.4)
    svg.polyline([(38.5, 47), (42.5, 51), (49.5, 43)], WHITE, 3.2)


EMBLEMS = {1: _champion, 2: _golden_boot, 3: _player_of_year, 4: _free_kick, 5: _dribble,
           6: _hat_trick, 7: _sharpshooter, 8: _key_goal, 9: _contract}


def _on_badge(n, rim=None):
    """The emblem, drawn in its own 64 box, shrunk onto the honour's badge."""
    svg = Svg(64, 64)
    badge(svg, COLOURS[n], 32, 32, 30)
    if rim:
        svg.circle(32, 32, 30, None, rim, 3.2)
    svg.body.append('<g transform="translate(12.5 12.5) scale(0.61)">')
    EMBLEMS[n](svg)
    svg.body.append("</g>")
    return svg


def _greyed(text):
    """Every colour but the outline turned to a dim grey of its brightness: a missed honour."""
    def grey(m):
        colour = m.group(0)
        if colour.upper() == INK:
            return colour
        r, g, b = rgb(colour)
        v = 60 + 0.35 * (0.3 * r + 0.59 * g + 0.11 * b)
        return hexc(v, v + 6, v + 16)
    return re.sub(r"#[0-9A-Fa-f]{6}", grey, text)


def honour_icon(n):
    """The honour as its card shows it."""
    return _on_badge(n).text()


def honour_active(n):
    svg = _on_badge(n, GOLD)
    svg.poly(star_pts(53, 10, 8, 3.2), COIN, INK, 1.8)
    svg.poly(star_pts(53, 10, 3.4, 1.4), lighten(COIN, 0.6))
    return svg.text()


def honour_inactive(n):
    return _greyed(_on_badge(n).text())


def plate(earned):
    svg = Svg(120, 120)
    colour = "#2A4F7A" if earned else "#1A2C44"
    svg.poly(rounded_rect(4, 4, 112, 112, 24, 6), svg.gloss(colour), INK, 3)
    svg.poly(rounded_rect(10, 10, 100, 100, 19, 6), None,
             COIN if earned else "#2B5282", 3 if earned else 2)
    return svg.text()


def all_pictures():
    out = {}
    for n in range(1, HONOURS + 1):
        out["achievementicons/%d" % n] = honour_icon(n)
        out["achievementicons/%d_active" % n] = honour_active(n)
        out["achievementicons/%d_inactive" % n] = honour_inactive(n)
    out["achievementicons/plate_active"] = plate(True)
    out["achievementicons/plate_inactive"] = plate(False)
    return out
