"""The kick scene's own pictures: the enlarged ball of the contact overlay with its shadow and
tap ring, the dashed aiming line and the super-power glow (both laid on the pitch), the
bright ring of a ball taken cleanly, the four
result ribbons, confetti pieces, the cheering stand and the wind's arrow and fan."""

import math

from svg import (COIN, ENERGY, GEM, INK, LOST, NIGHT, WHITE, WON, Svg, circle_pts, darken,
                 lighten, num, points_d, star_pts)


def _pentagon(cx, cy, r, turn=0.0):
    return [(cx + r * math.sin(turn + 2 * math.pi * i / 5),
             cy - r * math.cos(turn + 2 * math.pi * i / 5)) for i in range(5)]


def draw_ball(svg, cx, cy, r):
    """A panelled match ball of radius `r` centred on (cx, cy), lit from the top left: one
    pentagon in the middle and five around it, cut by the rim and joined by seams. The sizes
    are those of a ball of radius 120, scaled."""
    k = r / 120.0
    svg.circle(cx, cy, r, svg.radial([(0, WHITE), (0.7, "#EEF3F8"), (1, "#B9C7D6")], 0.38, 0.32,
                                     0.75), INK, 5 * k)
    centre = _pentagon(cx, cy, 30 * k)
    svg.poly(centre, NIGHT, INK, 3 * k)
    for i in range(5):
        a = 2 * math.pi * i / 5
        px, py = cx + 88 * k * math.sin(a), cy - 88 * k * math.cos(a)
        outer = []
        for x, y in _pentagon(px, py, 30 * k, a + math.pi):
            pull = min(1, (r - 4 * k) / max(1e-6, math.hypot(x - cx, y - cy)))
            outer.append((cx + (x - cx) * pull, cy + (y - cy) * pull))
        svg.poly(outer, NIGHT, INK, 3 * k)
        vx, vy = centre[i]
        svg.path("M%s %s L%s %s" % (num(vx), num(vy), num(cx + 60 * k * math.sin(a)),
                                    num(cy - 60 * k * math.cos(a))), None, "#7C8FA6", 3 * k)
    # The highlight: an arc of radius 84 about the centre, from its left round to its top.
    svg.path("M%s %s A%s %s 0 0 1 %s %s" % (
        num(cx - 70 * k), num(cy - 54 * k), num(84 * k), num(84 * k), num(cx - 16 * k),
        num(cy - 94 * k)), None, WHITE, 12 * k, 0.8)


def big_ball():
    """The match ball, big enough to be tapped on any spot."""
    svg = Svg(256, 256)
    draw_ball(svg, 128, 128, 120)
    return svg.text()


def ball_shadow():
    svg = Svg(256, 64)
    svg.ellipse(128, 32, 120, 26, svg.radial([(0, INK, 0.55), (1, INK, 0)]))
    return svg.text()


def hit_point():
    """Where the tap met the ball: a bright ring with a dot and four ticks."""
    svg = Svg(128, 128)
    svg.circle(64, 64, 50, None, COIN, 10)
    svg.circle(64, 64, 50, None, INK, 2.5, 0.6)
    svg.circle(64, 64, 12, COIN, INK, 3)
    for i in range(4):
        a = math.pi / 2 * i
        svg.path("M%s %s L%s %s" % (num(64 + 30 * math.sin(a)), num(64 - 30 * math.cos(a)),
                                    num(64 + 40 * math.sin(a)), num(64 - 40 * math.cos(a))),
                 None, WHITE, 6)
    return svg.text()


def dash_line():
    """One dash and its gap, repeated along the aiming line; white, tinted by the line."""
    svg = Svg(128, 32)
    svg.rect(8, 6, 76, 20, 10, WHITE)
    return svg.text()


def super_power_ring():
    """The glow round the kicker's feet while a drag reaches super power."""
    svg = Svg(256, 256)
    svg.circle(128, 128, 124, svg.radial([(0, "#FF5A5F", 0), (0.55, "#FF5A5F", 0.15),
                                          (0.8, "#FFC531", 0.8), (1, "#FFC531", 0)]))
    svg.poly(star_pts(128, 128, 118, 92, 16), None, WHITE, 3, 0.55)
    return svg.text()


def get_ball_ring():
    """The ring that widens round a ball taken cleanly: a green band with a soft edge, a thin
    white rim inside it and eight short gold rays beyond it, on a clear middle."""
    svg = Svg(256, 256)
    svg.circle(128, 128, 126, svg.radial([(0, WON, 0), (0.62, WON, 0), (0.74, WON, 0.95),
                                          (0.84, WON, 0.55), (1, WON, 0)]))
    svg.circle(128, 128, 86, None, WHITE, 5, 0.9)
    for i in range(8):
        a = math.pi / 4 * i + math.pi / 8
        svg.path("M%s %s L%s %s" % (num(128 + 104 * math.sin(a)), num(128 - 104 * math.cos(a)),
                                    num(128 + 122 * math.sin(a)), num(128 - 122 * math.cos(a))),
                 None, COIN, 7)
    return svg.text()


BANNERS = {"goal": WON, "lost": LOST, "pass": ENERGY, "dribble": GEM}


def banner(kind):
    """A wide ribbon with folded ends and a gloss, in the colour of the result."""
    colour = BANNERS[kind]
    svg = Svg(720, 240)
    back = darken(colour, 0.35)
    for side in (-1, 1):
        x0 = 360 + side * 300
        tail = [(x0, 84), (x0 + side * 58, 84), (x0 + side * 36, 130), (x0 + side * 58, 176),
                (x0, 176)]
        svg.poly(tail, back, INK, 4)
    body = [(70, 60), (650, 60), (672, 120), (650, 180), (70, 180), (48, 120)]
    svg.poly(body, svg.gloss(colour), INK, 5)
    svg.poly([(92, 74), (628, 74), (640, 96), (80, 96)], WHITE, None, 0, 0.22)
    for x in (120, 600):
        svg.poly(star_pts(x, 120, 22, 9), COIN if kind != "lost" else WHITE, INK, 3)
    return svg.text()


CONFETTI = (COIN, WON, ENERGY, LOST)


def confetti(index):
    svg = Svg(32, 32)
    colour = CONFETTI[index % len(CONFETTI)]
    if index % 2 == 0:
        svg.rect(4, 10, 24, 12, 3, colour, darken(colour, 0.3), 1.5)
    else:
        svg.poly(star_pts(16, 16, 14, 6), colour, darken(colour, 0.3), 1.5)
    return svg.text()


SCARVES = (WON, COIN, WHITE, ENERGY, LOST)


def crowd():
    """Three rows of fans in the stand, arms and scarves up: the crowd after a goal."""
    svg = Svg(720, 260)
    svg.rect(0, 60, 720, 200, 0, svg.gradient([(0, "#1F4068"), (1, "#0B1B33")]))
    for row, (base, size, shade) in enumerate(((150, 30, 0.45), (200, 36, 0.25),
                                                (258, 44, 0.0))):
        step = size * 1.45
        count = int(720 / step) + 2
        for i in range(count):
            seed = (i * 37 + row * 101) % 17
            x = i * step + (step / 2 if row % 2 else 0) - step / 2
            skin = ("#F1C7A5", "#C98E62", "#8A5A3C", "#E0AC84")[seed % 4]
            shirt = darken(SCARVES[(i + row) % len(SCARVES)], 0.2 + shade)
            head_y = base - size * 1.6
            # Both arms up, or one arm waving a scarf.
            if seed % 3:
                for side in (-1, 1):
                    svg.path("M%s %s L%s %s" % (num(x + side * size * 0.35), num(base - size),
                                                num(x + side * size * 0.55),
                                                num(head_y - size * 0.7)),
                             None, darken(skin, shade), size * 0.22)
            else:
                svg.rect(x - size * 0.1, head_y - size * 0.9, size * 0.9, size * 0.24, 3,
                         SCARVES[(i + 2) % len(SCARVES)])
            svg.path("M%s %s Q%s %s %s %s Z" % (num(x - size * 0.6), num(base),
                                                num(x), num(base - size * 1.5),
                                                num(x + size * 0.6), num(base)),
                     shirt, INK, 2)
            svg.circle(x, head_y, size * 0.38, darken(skin, shade), INK, 2)
    return svg.text()


def wind_arrow():
    """The wind's heading: a broad arrow pointing right, turned by the game."""
    svg = Svg(128, 128)
    pts = [(14, 52), (78, 52), (78, 30), (118, 64), (78, 98), (78, 76), (14, 76)]
    svg.poly(pts, svg.gloss(ENERGY), INK, 5)
    return svg.text()


def wind_fan():
    """A three-bladed fan that spins with the wind's strength."""
    svg = Svg(128, 128)
    for i in range(3):
        a = 2 * math.pi * i / 3
        tip = (64 + 50 * math.sin(a), 64 - 50 * math.cos(a))
        side = (64 + 34 * math.sin(a + 0.9), 64 - 34 * math.cos(a + 0.9))
        svg.path("M64 64 L%s %s Q%s %s %s %s Z" % (num(tip[0]), num(tip[1]),
                                                   num(side[0] + 8 * math.sin(a)),
                                                   num(side[1] - 8 * math.cos(a)),
                                                   num(side[0]), num(side[1])),
                 svg.gloss(WHITE), INK, 4)
    svg.circle(64, 64, 11, COIN, INK, 4)
    return svg.text()


def all_pictures():
    out = {"kick/bigBall": big_ball(), "kick/bigBallShadow": ball_shadow(),
           "kick/hitPoint": hit_point(), "kick/dashLine": dash_line(),
           "kick/superPowerRing": super_power_ring(), "kick/getBallRing": get_ball_ring(),
           "kick/crowd": crowd(),
           "kick/windArrow": wind_arrow(), "kick/windFan": wind_fan()}
    for kind in BANNERS:
        out["kick/banner_" + kind] = banner(kind)
    for i in range(4):
        out["kick/confetti%d" % i] = confetti(i)
    return out
