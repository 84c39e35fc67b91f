"""Effect symbols shared by the buff badges, the shop tiles and the floating effect icons.
Each symbol is drawn in a local box from -18 to 18 around a centre, scaled by s, in white
with a dark outline so it reads on any badge colour."""

import math

from svg import INK, WHITE, COIN, circle_pts, clip_convex, star_pts, points_d


class Pen:
    def __init__(self, svg, cx, cy, s, colour=WHITE):
        self.svg, self.cx, self.cy, self.s, self.colour = svg, cx, cy, s, colour

    def p(self, pts):
        return [(self.cx + x * self.s, self.cy + y * self.s) for x, y in pts]

    def fill(self, pts, colour=None, line=2.6):
        self.svg.poly(self.p(pts), colour or self.colour, INK, line * self.s)

    def stroke(self, pts, width=4.5, colour=None, close=False):
        d = points_d(self.p(pts), close)
        self.svg.path(d, None, INK, (width + 2.6) * self.s)
        self.svg.path(d, None, colour or self.colour, width * self.s)

    def circle(self, x, y, r, colour=None, line=2.6):
        self.svg.circle(self.cx + x * self.s, self.cy + y * self.s, r * self.s,
                        colour or self.colour, INK, line * self.s)

    def ring(self, x, y, r, width=4.5, colour=None):
        self.svg.circle(self.cx + x * self.s, self.cy + y * self.s, r * self.s, None, INK,
                        (width + 2.6) * self.s)
        self.svg.circle(self.cx + x * self.s, self.cy + y * self.s, r * self.s, None,
                        colour or self.colour, width * self.s)


def arc(cx, cy, r, a0, a1, n=14):
    """Points on a circle, angles in degrees clockwise from 12 o'clock."""
    return [(cx + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)),
             cy - r * math.cos(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def head(pts, size=5.5):
    """An arrow head at the end of a polyline, as a filled triangle."""
    (x0, y0), (x1, y1) = pts[-2], pts[-1]
    a = math.atan2(y1 - y0, x1 - x0)
    tip = (x1 + size * 0.9 * math.cos(a), y1 + size * 0.9 * math.sin(a))
    left = (x1 + size * math.cos(a + 2.2), y1 + size * math.sin(a + 2.2))
    right = (x1 + size * math.cos(a - 2.2), y1 + size * math.sin(a - 2.2))
    return [tip, left, right]


def ball(pen, x, y, r):
    ring = circle_pts(x, y, r, 32)
    pen.fill(ring, WHITE)
    pent = circle_pts(x, y, r * 0.4, 5)
    pen.svg.poly(pen.p(pent), INK)
    for i in range(5):
        a = 2 * math.pi * i / 5
        tip = (x + r * 1.08 * math.sin(a), y - r * 1.08 * math.cos(a))
        patch = [(tip[0] + r * 0.4 * math.sin(a + k * 2 * math.pi / 5 + math.pi),
                  tip[1] - r * 0.4 * math.cos(a + k * 2 * math.pi / 5 + math.pi)) for k in range(5)]
        pen.svg.poly(pen.p(clip_convex(patch, ring)), INK)
    pen.svg.poly(pen.p(ring), None, INK, 2.6 * pen.s)


def person(pen, x, y, colour=None):
    pen.circle(x, y - 7, 5, colour)
    pen.fill([(x - 8, y + 11)] + arc(x, y + 6, 8, -90, 90, 10)[:] + [(x + 8, y + 11)], colour)


def bolt(pen, x=0, y=0, k=1.0, colour=None):
    pts = [(3, -16), (-9, 2), (-1, 2), (-4, 16), (9, -3), (1, -3), (5, -16)]
    pen.fill([(x + px * k, y + py * k) for px, py in pts], colour)


def arrow(pen, pts, width=4.5, colour=None, size=6.5):
    pen.stroke(pts, width, colour)
    pen.fill(head(pts, size), colour, 2.2)


# --- one symbol per effect name -------------------------------------------------------------

def sym_power(pen):
    for y, l in ((-6, 9), (0, 13), (6, 9)):
        pen.stroke([(-16, y), (-16 + l, y)], 3.2)
    ball(pen, 5, 0, 11)


def sym_dribble(pen):
    arrow(pen, [(-15, 12), (-7, 0), (1, 8), (9, -4)], 4.2)
    ball(pen, -12, -10, 5)


def sym_spin(pen):
    ball(pen, 0, 0, 8)
    arrow(pen, arc(0, 0, 14.5, 200, 470, 18), 3.8, size=5.5)


def sym_drop(pen):
    arrow(pen, [(-16, 8)] + arc(-2, 12, 14, -60, 60, 8)[1:] , 4.0)
    ball(pen, -13, 2, 4.5)
    pen.stroke([(-16, 16), (16, 16)], 2.6)


def sym_volly(pen):
    arrow(pen, arc(0, 14, 16, -80, 10, 10), 4.0)
    ball(pen, 6, 3, 8)


def sym_canAim(pen):
    pen.ring(0, 0, 11, 4)
    for a in (0, 90, 180, 270):
        dx, dy = math.sin(math.radians(a)), -math.cos(math.radians(a))
        pen.stroke([(dx * 7, dy * 7), (dx * 17, dy * 17)], 3.6)
    pen.circle(0, 0, 3)


def sym_keeperLoseBall(pen):
    glove = [(-14, 12), (-14, -4), (-11, -12), (-7, -12), (-6, -3), (-4, -14), (0, -14), (1, -4),
             (3, -12), (7, -11), (6, 1), (9, -2), (12, 1), (4, 12)]
    pen.fill(glove)
    ball(pen, 10, 10, 7)
    pen.stroke([(14, -14), (16, -17)], 3)
    pen.stroke([(17, -8), (19, -9)], 3)


def sym_addCoinWhenWin(pen):
    pen.circle(-3, 3, 12, COIN)
    pen.svg.poly(pen.p(star_pts(-3, 3, 6.5, 2.8)), "#B07A10")
    pen.stroke([(12, -14), (12, -2)], 4.2)
    pen.stroke([(6, -8), (18, -8)], 4.2)


def sym_extraTeammate(pen):
    person(pen, 6, 2, "#DCE8F5")
    person(pen, -6, 4)
    pen.stroke([(12, -15), (12, -7)], 3.4, "#2ED573")
    pen.stroke([(8, -11), (16, -11)], 3.4, "#2ED573")


def sym_moveFaster(pen):
    for x in (-12, 1):
        pen.fill([(x, -12), (x + 12, 0), (x, 12), (x + 4, 0)])


def sym_avoidBall(pen):
    person(pen, -6, 6)
    arrow(pen, arc(0, 8, 16, -70, 60, 10), 3.6, size=5.5)
    ball(pen, -13, -8, 4.5)


def sym_defenceBoost(pen):
    shield = [(-13, -14), (13, -14), (13, 0), (0, 16), (-13, 0)]
    pen.fill(shield)
    pen.stroke([(-6, 0), (-1, 5), (7, -5)], 3.6, "#2ED573")


def sym_attackBoost(pen):
    pen.stroke([(-17, 14), (-17, -12), (17, -12), (17, 14)], 3.4)
    for x in (-9, -1, 7):
        pen.svg.polyline(pen.p([(x, -10), (x + 2, 13)]), WHITE, 1.2 * pen.s, 0.6)
    arrow(pen, [(-6, 14), (3, 0)], 4.2, "#FFC531")
    ball(pen, 6, -4, 5)


def sym_noEnergyLimit(pen):
    d = []
    pts = [(12 * math.sin(t) / (1 + math.cos(t) ** 2), 10 * math.sin(t) * math.cos(t) /
            (1 + math.cos(t) ** 2)) for t in [2 * math.pi * i / 36 + math.pi / 2 for i in range(37)]]
    pen.stroke([(x * 1.3, y * 1.3 + 6) for x, y in pts], 3.6)
    bolt(pen, 0, -6, 0.62, "#FFC531")


def sym_defenderRescueMiss(pen):
    person(pen, -5, 3, "#DCE8F5")
    pen.stroke([(6, -14), (16, -4)], 4.2, "#FF5A5F")
    pen.stroke([(16, -14), (6, -4)], 4.2, "#FF5A5F")


def sym_kickBullEye(pen):
    pen.circle(0, 0, 15, "#FF5A5F")
    pen.circle(0, 0, 10, WHITE, 0)
    pen.circle(0, 0, 5.5, "#FF5A5F", 0)
    arrow(pen, [(16, -16), (2, -2)], 3.6, "#FFC531", 5)


def sym_dragTeammate(pen):
    person(pen, -9, -3)
    for a, b in ((-2, 4), (3, 9)):
        pen.stroke([(a, 12 - a * 0.3), (b, 12 - b * 0.3)], 3)
    arrow(pen, [(9, 9), (14, 2)], 3, size=5)
    pen.circle(10, -10, 4.5, "#2ED573")


def sym_superPower(pen):
    flame = [(-16, -4), (-6, -8), (-12, -16), (2, -10), (4, -17), (8, -9), (14, -12), (12, 6),
             (0, 14), (-12, 8)]
    pen.fill(flame, "#FFC531")
    pen.fill([(-8, 2), (-2, -6), (6, -4), (6, 6), (-2, 10)], "#FF7A00", 0)
    ball(pen, 2, 4, 7)


def sym_freeRewind(pen):
    arrow(pen, arc(0, 1, 12, 60, -230, 18), 4.0, size=5.5)
    pen.fill([(-3, -5), (6, 1), (-3, 7)])


def sym_manuSpin(pen):
    ball(pen, 0, 0, 9)
    pts = [(math.cos(math.radians(a)) * (10 + a / 60.0), math.sin(math.radians(a)) * (10 + a / 60.0))
           for a in range(0, 361, 30)]
    arrow(pen, pts, 3.2, size=5)


def sym_noAds(pen):
    pen.svg.rect(pen.cx - 15 * pen.s, pen.cy - 10 * pen.s, 30 * pen.s, 20 * pen.s, 4 * pen.s,
                 WHITE, INK, 2.6 * pen.s)
    import letters
    letters.draw_text(pen.svg, "AD", pen.cx, pen.cy - 5.5 * pen.s, 11 * pen.s, INK, weight=1.4)
    pen.stroke([(-15, 13), (15, -13)], 4.2, "#FF5A5F")


def sym_energyRecoverFast(pen):
    pen.ring(0, 0, 14, 3.4)
    bolt(pen, 0, 0, 0.62, "#FFC531")
    for a in (40, 70):
        pen.stroke([(math.sin(math.radians(a)) * 14, -math.cos(math.radians(a)) * 14),
                    (math.sin(math.radians(a)) * 19, -math.cos(math.radians(a)) * 19)], 2.6)


def sym_cele1(pen):
    pen.fill(star_pts(0, 2, 15, 6.5, 5), "#FFC531")
    for x, y, c in ((-15, -13, "#2ED573"), (15, -14, "#FF5A5F"), (-16, 10, "#B57BFF"),
                    (16, 11, "#35C8FF")):
        pen.circle(x, y, 2.8, c, 1.8)


SYMBOLS = {name[4:]: fn for name, fn in globals().items() if name.startswith("sym_")}
