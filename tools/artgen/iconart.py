"""Icons in a 64 x 64 box, all in one style: flat bold shapes with a dark outline, a lighter
band over the top and a darker lip below, in the interface palette."""

import math

import glyphs
import letters
from glyphs import Pen
from svg import (BRONZE, COIN, ENERGY, GEM, GOLD, INK, LOST, RAISED, SILVER, WHITE, WON, Svg,
                 circle_pts, darken, lighten, num, star_pts, transform_pts, clip_convex)

# The badge colour of each effect: skill effects warm, match effects cool, money gold.
EFFECT_COLOURS = {
    "power": "#FF6B3D", "dribble": "#2ED573", "spin": "#B57BFF", "drop": "#1FC7B6",
    "volly": "#FF9F1C", "canAim": "#FF5A5F", "keeperLoseBall": "#3A7BD5",
    "addCoinWhenWin": "#F5A800", "extraTeammate": "#3A7BD5", "moveFaster": "#2ED573",
    "avoidBall": "#1FC7B6", "defenceBoost": "#3A7BD5", "attackBoost": "#FF5A5F",
    "noEnergyLimit": "#35C8FF", "defenderRescueMiss": "#8E5BE8", "kickBullEye": "#F5A800",
    "dragTeammate": "#1FC7B6", "superPower": "#8E5BE8", "freeRewind": "#2ED573",
    "manuSpin": "#B57BFF", "noAds": "#FF5A5F", "energyRecoverFast": "#35C8FF",
    "cele1": "#B57BFF",
}
SHOE_FLAGS = ("canAim", "keeperLoseBall", "addCoinWhenWin", "extraTeammate", "moveFaster",
              "avoidBall", "defenceBoost", "attackBoost", "noEnergyLimit", "defenderRescueMiss",
              "kickBullEye", "dragTeammate", "superPower", "freeRewind", "manuSpin", "power",
              "dribble", "drop", "volly", "spin")
OTHER_FLAGS = ("noAds", "noEnergyLimit", "energyRecoverFast", "cele1")


def lipped(svg, pts, colour, line=3.0, lip=2.5):
    """A shape standing on a darker copy of itself: the flat 'button' look of every icon."""
    svg.poly(transform_pts(pts, dy=lip), darken(colour, 0.38), INK, line)
    svg.poly(pts, svg.gloss(colour), INK, line)


def badge(svg, colour, cx=32, cy=30, r=27):
    lipped(svg, circle_pts(cx, cy, r, 40), colour)
    svg.circle(cx, cy, r - 4.5, None, lighten(colour, 0.35), 1.6, 0.7)


def buff_icon(name):
    svg = Svg(64, 64)
    badge(svg, EFFECT_COLOURS[name])
    glyphs.SYMBOLS[name](Pen(svg, 32, 30, 1.05))
    return svg.text()


BOOT = [(7, 24), (9, 15), (24, 15), (27, 22), (44, 29), (55, 32), (59, 37), (58, 42), (7, 42)]


def boot(svg, colour):
    svg.poly(transform_pts(BOOT, dy=7), INK, opacity=0.35)
    lipped(svg, BOOT, colour, 3.0, 0)
    sole = [(6, 42), (59, 42), (57, 47), (8, 47)]
    svg.poly(sole, WHITE, INK, 2.6)
    for x in (12, 21, 40, 49):
        svg.poly([(x, 47), (x + 4, 47), (x + 3.5, 51.5), (x + 0.5, 51.5)], darken(WHITE, 0.2),
                 INK, 1.8)
    stripe = [(16, 41), (30, 24), (36, 26.5), (25, 41)]
    svg.poly(stripe, WHITE, INK, 1.6)
    for i in range(4):
        x = 27 + i * 4.4
        svg.polyline([(x, 21 + i * 1.9), (x + 3.2, 25 + i * 1.9)], WHITE, 2.2)
    svg.poly([(9, 15), (24, 15), (23.5, 18), (9.5, 18)], darken(colour, 0.35), INK, 1.6)


def shoe_shop_icon(name):
    """Shop picture of a pair of shoes: the boot in the effect colour, badge in the corner."""
    svg = Svg(64, 64)
    boot(svg, EFFECT_COLOURS[name])
    badge(svg, EFFECT_COLOURS[name], 47, 15, 13)
    glyphs.SYMBOLS[name](Pen(svg, 47, 15, 0.52))
    return svg.text()


def shoes_icon():
    """Shoes in general (the house advert for the shop's boots): the plain boot, no badge."""
    svg = Svg(64, 64)
    boot(svg, WON)
    return svg.text()


def shoes_item_icon(effects):
    """One pair of shoes in the shop: the boot in its first effect's colour with that effect's
    badge, and a small badge for each further effect down the left, so that pairs sharing a
    first effect still differ."""
    svg = Svg(64, 64)
    first = effects[0]
    boot(svg, EFFECT_COLOURS[first])
    badge(svg, EFFECT_COLOURS[first], 47, 15, 13)
    glyphs.SYMBOLS[first](Pen(svg, 47, 15, 0.52))
    for i, name in enumerate(effects[1:3]):
        cx, cy = 9 + i * 15, 7
        badge(svg, EFFECT_COLOURS[name], cx, cy, 7.5)
        glyphs.SYMBOLS[name](Pen(svg, cx, cy, 0.3))
    return svg.text()


def other_item_icon(name, tier):
    """One unlock in the shop: its tile, with stars when several items share the unlock (the
    celebrations), one more for each in table order."""
    svg = Svg(64, 64)
    colour = EFFECT_COLOURS[name]
    lipped(svg, rounded_rect(6, 5, 52, 50, 10), colour, 3.0, 3)
    svg.poly(rounded_rect(11, 10, 42, 40, 7), None, lighten(colour, 0.4), 1.6)
    glyphs.SYMBOLS[name](Pen(svg, 32, 28 if tier else 30, 1.1 if not tier else 0.9))
    svg.poly([(38, 5), (48, 5), (59, 16), (59, 26)], GOLD, INK, 2.2)
    if tier:
        tier_stars(svg, tier, 52)
    return svg.text()


def tile_shop_icon(name):
    """Shop picture of an unlock (other items): a raised tile with a ribbon corner."""
    svg = Svg(64, 64)
    colour = EFFECT_COLOURS[name]
    tile = circle_pts(32, 30, 1, 4)  # placeholder replaced below
    tile = rounded_rect(6, 5, 52, 50, 10)
    lipped(svg, tile, colour, 3.0, 3)
    svg.poly(rounded_rect(11, 10, 42, 40, 7), None, lighten(colour, 0.4), 1.6)
    glyphs.SYMBOLS[name](Pen(svg, 32, 30, 1.1))
    svg.poly([(38, 5), (48, 5), (59, 16), (59, 26)], GOLD, INK, 2.2)
    return svg.text()


def rounded_rect(x, y, w, h, r, n=5):
    pts = []
    for cx, cy, a0 in ((x + w - r, y + r, 0), (x + w - r, y + h - r, 90), (x + r, y + h - r, 180),
                       (x + r, y + r, 270)):
        pts += [(cx + r * math.sin(math.radians(a0 + 90 * i / n)),
                 cy - r * math.cos(math.radians(a0 + 90 * i / n))) for i in range(n + 1)]
    return pts


# --- currencies ------------------------------------------------------------------------------

def coin_face(svg, cx, cy, r):
    svg.poly(circle_pts(cx, cy + r * 0.12, r, 40), "#C8901A", INK, max(1.6, r * 0.11))
    svg.poly(circle_pts(cx, cy, r, 40), svg.gloss(COIN), INK, max(1.6, r * 0.11))
    svg.circle(cx, cy, r * 0.72, None, "#E0A21F", r * 0.12)
    svg.poly(star_pts(cx, cy, r * 0.45, r * 0.2), "#B9800F")
    svg.polyline([(cx - r * 0.55, cy - r * 0.55), (cx - r * 0.3, cy - r * 0.75)], WHITE,
                 r * 0.13, 0.8)


def coin_icon():
    svg = Svg(64, 64)
    coin_face(svg, 32, 30, 27)
    return svg.text()


GEM_OUTLINE = [(-16, -6), (-9, -14), (9, -14), (16, -6), (0, 16)]


def gem_shape(svg, cx, cy, k, colour=GEM):
    p = lambda pts: [(cx + x * k, cy + y * k) for x, y in pts]
    svg.poly(p([(x, y + 2) for x, y in GEM_OUTLINE]), darken(colour, 0.4), INK, 2.6 * k)
    svg.poly(p(GEM_OUTLINE), colour, INK, 2.6 * k)
    svg.poly(p([(-16, -6), (-9, -14), (9, -14), (16, -6)]), lighten(colour, 0.35))
    svg.poly(p([(-6, -6), (6, -6), (0, 16)]), lighten(colour, 0.2))
    svg.poly(p([(6, -6), (16, -6), (0, 16)]), darken(colour, 0.15))
    svg.poly(p([(-9, -14), (-6, -6), (-16, -6)]), lighten(colour, 0.55))
    svg.poly(p([(-6, -6), (0, -14), (6, -6)]), lighten(colour, 0.6))
    svg.poly(p(GEM_OUTLINE), None, INK, 2.6 * k)
    svg.polyline(p([(-16, -6), (16, -6)]), INK, 1.2 * k, 0.6)


def gem_icon():
    svg = Svg(64, 64)
    gem_shape(svg, 32, 31, 1.75)
    return svg.text()


def energy_icon():
    svg = Svg(64, 64)
    pts = [(36, 3), (12, 36), (28, 36), (22, 60), (52, 24), (35, 24), (42, 3)]
    lipped(svg, pts, ENERGY, 3.2, 2.5)
    svg.polyline([(34, 9), (22, 27)], WHITE, 2.4, 0.75)
    return svg.text()


# --- boosts ----------------------------------------------------------------------------------

def tier_stars(svg, tier, y=54):
    for i in range(tier):
        x = 32 + (i - (tier - 1) / 2) * 13
        svg.poly(star_pts(x, y, 6.5, 2.8), GOLD, INK, 1.8)


def coin_boost_icon(tier):
    """An agent's briefcase with a coin on its clasp; stars count the tier."""
    svg = Svg(64, 64)
    svg.poly(rounded_rect(23, 8, 18, 10, 3), None, INK, 7)
    svg.poly(rounded_rect(23, 8, 18, 10, 3), None, "#8A5A2B", 3.5)
    case = rounded_rect(7, 15, 50, 34, 6)
    lipped(svg, case, ("#9B6A3A", "#6D7B8C", "#3E4A5C")[min(tier, 3) - 1], 3.0, 2.5)
    svg.poly([(7, 27), (57, 27), (57, 30), (7, 30)], darken("#9B6A3A", 0.35))
    coin_face(svg, 32, 29, 9.5)
    tier_stars(svg, tier)
    return svg.text()


def exp_boost_icon(tier):
    """A coach's tactics board with rising chevrons; stars count the tier."""
    svg = Svg(64, 64)
    board = rounded_rect(10, 9, 44, 42, 6)
    lipped(svg, board, "#1E8F57", 3.0, 2.5)
    svg.poly(rounded_rect(14, 13, 36, 34, 4), None, lighten("#1E8F57", 0.45), 1.4)
    svg.poly(rounded_rect(24, 5, 16, 8, 2.5), SILVER, INK, 2.2)
    pen = Pen(svg, 32, 29, 1.0)
    for i in range(3):
        y = 8 - i * 8.5
        colour = WHITE if i < tier else darken("#1E8F57", 0.25)
        pen.stroke([(-10, y + 4), (0, y - 4), (10, y + 4)], 4.2, colour)
    tier_stars(svg, tier)
    return svg.text()


# --- shop packs ------------------------------------------------------------------------------

def coin_stack(svg, cx, base, n, r):
    step = r * 0.5
    for i in range(n):
        y = base - i * step
        svg.ellipse(cx, y + r * 0.22, r, r * 0.42, "#C8901A", INK, 1.8)
        svg.ellipse(cx, y, r, r * 0.42, COIN, INK, 1.8)
    svg.ellipse(cx, base - (n - 1) * step, r * 0.55, r * 0.2, None, "#E0A21F", 1.2)


# Coin packs grow from one stack to a heap: (x, coins, base line) per stack, back to front.
COIN_PACK_STACKS = {1: (13, [(32, 5, 50)]), 2: (11.5, [(22, 6, 50), (42, 4, 52)]),
                    3: (10, [(20, 6, 48), (44, 5, 48), (32, 4, 54)]),
                    4: (9, [(18, 7, 46), (46, 7, 46), (25, 4, 54), (39, 5, 54)]),
                    5: (8.5, [(15, 7, 46), (49, 7, 46), (32, 9, 44), (22, 4, 55), (42, 5, 55)])}


def coin_pack_icon(index):
    svg = Svg(64, 64)
    r, stacks = COIN_PACK_STACKS[min(index, 5)]
    svg.ellipse(32, 57, 27, 5, INK, opacity=0.35)
    for x, n, base in stacks:
        coin_stack(svg, x, base, n, r)
    if index >= 3:
        coin_face(svg, 51, 12, 8.5)
    return svg.text()


GEM_PACK_LAYOUT = {1: [(32, 30, 1.5)], 2: [(24, 34, 1.15), (42, 28, 1.15)],
                   3: [(18, 38, 0.95), (46, 38, 0.95), (32, 24, 1.15)],
                   4: [(16, 40, 0.85), (48, 40, 0.85), (23, 21, 0.85), (40, 27, 1.1)],
                   5: [(14, 42, 0.8), (50, 42, 0.8), (21, 20, 0.8), (43, 19, 0.8), (32, 34, 1.1)]}


def gem_pack_icon(index):
    svg = Svg(64, 64)
    svg.ellipse(32, 57, 26, 4.5, INK, opacity=0.35)
    for x, y, k in GEM_PACK_LAYOUT[min(index, 5)]:
        gem_shape(svg, x, y, k)
    return svg.text()


def pack_icon():
    """The bundle: a gift box in gem purple with a gold ribbon and a star tag."""
    svg = Svg(64, 64)
    lipped(svg, rounded_rect(8, 26, 48, 30, 4), GEM, 3.0, 2.5)
    lipped(svg, rounded_rect(5, 18, 54, 12, 3), lighten(GEM, 0.15), 3.0, 0)
    svg.poly([(27, 18), (37, 18), (37, 56), (27, 56)], GOLD, INK, 2.2)
    for side in (-1, 1):
        loop = [(32, 18), (32 + side * 6, 6), (32 + side * 16, 8), (32 + side * 12, 17)]
        svg.poly(loop, GOLD, INK, 2.4)
    svg.poly(star_pts(47, 42, 7, 3), WHITE, INK, 1.8)
    return svg.text()


# --- trophies and medals ---------------------------------------------------------------------

METALS = {"gold": GOLD, "silver": SILVER, "bronze": BRONZE}


def plinth(svg, top, colour=RAISED, label=None):
    svg.poly([(17, top), (47, top), (50, 59), (14, 59)], svg.gloss(colour), INK, 2.6)
    svg.poly([(22, top + 4), (42, top + 4), (42, top + 8), (22, top + 8)], label or GOLD)


def trophy_cup(svg, metal, bowl="round", handles="loop", ribbon=None):
    c = METALS[metal]
    plinth(svg, 48)
    svg.poly([(27, 40), (37, 40), (39, 48), (25, 48)], svg.gloss(c), INK, 2.4)
    svg.poly([(29, 33), (35, 33), (34, 41), (30, 41)], darken(c, 0.2), INK, 2.2)
    if handles == "loop":
        for side in (-1, 1):
            svg.polyline([(32 + side * 14, 12), (32 + side * 23, 13), (32 + side * 21, 24),
                          (32 + side * 10, 30)], INK, 7)
            svg.polyline([(32 + side * 14, 12), (32 + side * 23, 13), (32 + side * 21, 24),
                          (32 + side * 10, 30)], c, 3.4)
    elif handles == "ears":
        for side in (-1, 1):
            ear = [(32 + side * 13, 10), (32 + side * 26, 6), (32 + side * 28, 20),
                   (32 + side * 12, 27)]
            svg.poly(ear, None, INK, 7.5)
            svg.poly(ear, None, c, 3.6)
    if bowl == "round":
        pts = [(16, 9), (48, 9)] + [(32 + 16 * math.cos(math.radians(a)), 9 + 25 *
                                     math.sin(math.radians(a))) for a in range(10, 171, 20)]
        pts = [(16, 9), (48, 9)] + sorted(pts[2:], key=lambda p: -p[0])
    elif bowl == "tall":
        pts = [(20, 5), (44, 5), (40, 26), (35, 34), (29, 34), (24, 26)]
    else:  # "wide"
        pts = [(12, 10), (52, 10), (44, 26), (34, 34), (30, 34), (20, 26)]
    svg.poly(pts, svg.gloss(c), INK, 2.8)
    svg.polyline([(21, 14), (23, 23)], WHITE, 2.4, 0.75)
    if ribbon:
        svg.poly([(22, 40), (42, 40), (44, 46), (20, 46)], ribbon, INK, 1.8)


def globe_trophy(svg):
    """The world cup: a golden globe held up by two spiralling bands on a green plinth."""
    plinth(svg, 48, "#1E8F57")
    body = [(24, 48), (27, 38), (22, 30), (24, 24), (40, 24), (42, 30), (37, 38), (40, 48)]
    svg.poly(body, svg.gloss(GOLD), INK, 2.6)
    for side in (-1, 1):
        svg.polyline([(32 + side * 2, 47), (32 - side * 6, 36), (32 + side * 8, 27)],
                     darken(GOLD, 0.3), 1.8)
    svg.poly(circle_pts(32, 16, 14, 40), svg.gloss(GOLD), INK, 2.8)
    svg.ellipse(32, 16, 6, 13.5, None, darken(GOLD, 0.3), 1.6)
    svg.polyline([(18.5, 16), (45.5, 16)], darken(GOLD, 0.3), 1.6)
    for dy in (-7, 7):
        w = math.sqrt(14 ** 2 - dy ** 2) - 1.2
        svg.polyline([(32 - w, 16 + dy), (32 + w, 16 + dy)], darken(GOLD, 0.3), 1.4)
    svg.polyline([(23, 9), (27, 5.5)], WHITE, 2.4, 0.8)


def shield_trophy(svg):
    """The league title: a shield plate on a stand, with a star."""
    plinth(svg, 50)
    svg.poly([(28, 44), (36, 44), (38, 50), (26, 50)], svg.gloss(SILVER), INK, 2.2)
    shield = [(14, 5), (50, 5), (50, 26), (32, 45), (14, 26)]
    svg.poly(transform_pts(shield, dy=2.5), darken(SILVER, 0.4), INK, 2.8)
    svg.poly(shield, svg.gloss(SILVER), INK, 2.8)
    svg.poly(transform_pts(shield, 0.72, 0.72, 0, 0, 32, 21), None, darken(SILVER, 0.25), 1.6)
    svg.poly(star_pts(32, 20, 9, 3.8), GOLD, INK, 2.0)


CUP_STYLES = {
    # national cups by zone, club cups by id; a cup of another id falls back by kind
    ("nation", 0): "globe",
    ("nation", 1): ("silver", "round", "loop", "#1F5BC4"),
    ("nation", 2): ("gold", "tall", "loop", "#FF5A5F"),
    ("nation", 3): ("gold", "wide", "loop", "#2ED573"),
    ("club", 5): ("silver", "round", "ears", None),
    ("club", 6): ("silver", "tall", "none", "#FF9F1C"),
    ("club", 7): ("gold", "wide", "ears", "#35C8FF"),
    ("club", 8): ("gold", "round", "none", "#B57BFF"),
}


def cup_icon(cup):
    kind = "nation" if cup["national"] else "club"
    style = CUP_STYLES.get((kind, cup["zone"] if kind == "nation" else cup["id"]))
    if style is None:
        style = ("gold", "round", "loop", None) if kind == "nation" else ("silver", "tall",
                                                                          "ears", None)
    svg = Svg(64, 64)
    if style == "globe":
        globe_trophy(svg)
    else:
        trophy_cup(svg, *style)
    return svg.text()


def league_icon():
    svg = Svg(64, 64)
    shield_trophy(svg)
    return svg.text()


def medal_icon(place):
    metal = ("gold", "silver", "bronze")[place - 1]
    svg = Svg(64, 64)
    for side, colour in ((-1, "#1F5BC4"), (1, "#FF5A5F")):
        strap = [(32 + side * 3, 34), (32 + side * 15, 4), (32 + side * 23, 4), (32 + side * 12, 34)]
        svg.poly(strap, colour, INK, 2.4)
    lipped(svg, circle_pts(32, 41, 17, 36), METALS[metal], 3.0, 2.5)
    svg.circle(32, 41, 12.5, None, darken(METALS[metal], 0.22), 2)
    letters.draw_text(svg, str(place), 32, 34.5, 13, darken(METALS[metal], 0.45), weight=1.5)
    return svg.text()


# --- kick scene pictures ---------------------------------------------------------------------

BULLSEYE_SCHEMES = [("#FF5A5F", WHITE), ("#1F5BC4", "#FFC531"), ("#2ED573", WHITE),
                    ("#B57BFF", "#FFC531"), ("#FF9F1C", INK), ("#35C8FF", WHITE)]


def bullseye_icon(index):
    """Targets hung in the goal: rings in two colours, a white score ring, a gold centre."""
    a, b = BULLSEYE_SCHEMES[(index - 1) % len(BULLSEYE_SCHEMES)]
    rings = 3 + (index - 1) // 2  # targets 1-2 have three rings, 3-4 four, 5-6 five
    svg = Svg(64, 64)
    svg.circle(32, 32, 30, WHITE, INK, 3)
    for i in range(rings):
        r = 26 * (1 - i / rings)
        svg.circle(32, 32, r, a if i % 2 == 0 else b, INK, 1.6)
    svg.circle(32, 32, 26 / rings * 0.55, GOLD, INK, 1.6)
    svg.path("M12 20 A24 24 0 0 1 26 9", None, WHITE, 3, 0.55)
    return svg.text()


def bullseye_hit_ring():
    """The shock ring of a struck target: a gold band fading out at both edges, a white rim
    inside it and twelve short streaks beyond it, alternately white and gold, on a clear
    middle."""
    svg = Svg(256, 256)
    svg.circle(128, 128, 126, svg.radial([(0, COIN, 0), (0.58, COIN, 0), (0.72, COIN, 0.95),
                                          (0.83, LOST, 0.6), (1, LOST, 0)]))
    svg.circle(128, 128, 84, None, WHITE, 6, 0.95)
    for i in range(12):
        a = math.pi / 6 * i
        inner, outer = (100, 124) if i % 2 == 0 else (106, 118)
        svg.path("M%s %s L%s %s" % (num(128 + inner * math.sin(a)), num(128 - inner * math.cos(a)),
                                    num(128 + outer * math.sin(a)), num(128 - outer * math.cos(a))),
                 None, WHITE if i % 2 == 0 else COIN, 6)
    return svg.text()


def effect_icon(symbol, colour):
    """Floating effect icons over a player: a spiky burst with the effect's symbol."""
    svg = Svg(64, 64)
    burst = star_pts(32, 32, 30, 23, 12)
    svg.poly(transform_pts(burst, dy=2.5), darken(colour, 0.4), INK, 2.6)
    svg.poly(burst, svg.gloss(colour), INK, 2.6)
    glyphs.SYMBOLS[symbol](Pen(svg, 32, 32, 0.95))
    return svg.text()


# --- the player's moments (the goal and assist popup) -----------------------------------------

def goal_icon():
    """A goal: the frame and net in white, the ball bulging the net."""
    svg = Svg(64, 64)
    frame = [(6, 52), (6, 12), (58, 12), (58, 52), (52, 52), (52, 18), (12, 18), (12, 52)]
    svg.poly(transform_pts(frame, dy=2.5), darken(WHITE, 0.45), INK, 3.0)
    svg.poly(frame, svg.gloss(WHITE), INK, 3.0)
    for x in range(18, 52, 7):
        svg.polyline([(x, 19), (x, 51)], darken(WHITE, 0.35), 1.4, 0.8)
    for y in range(24, 52, 7):
        svg.polyline([(13, y), (51, y)], darken(WHITE, 0.35), 1.4, 0.8)
    svg.polyline([(2, 55), (62, 55)], WON, 3.0)
    glyphs.ball(Pen(svg, 0, 0, 1.0), 36, 38, 10)
    return svg.text()


def assist_icon():
    """An assist: a boot laying the ball off along a dashed arrow."""
    svg = Svg(64, 64)
    pen = Pen(svg, 0, 0, 1.0)
    for x in (30, 38, 46):
        pen.stroke([(x, 22 - (x - 30) * 0.3), (x + 4, 21 - (x - 26) * 0.3)], 3.4, ENERGY)
    pen.fill(glyphs.head([(46, 16), (54, 13.5)], 6.5), ENERGY, 2.2)
    glyphs.ball(pen, 20, 22, 8)
    small = transform_pts(BOOT, 0.62, 0.62, 6, 28)
    lipped(svg, small, ENERGY, 2.6, 0)
    svg.poly([(9, 54.5), (43, 54.5), (42, 57.5), (10, 57.5)], WHITE, INK, 2.0)
    return svg.text()


def pass_icon():
    """A pass: two team-mates with the ball travelling between them."""
    svg = Svg(64, 64)
    pen = Pen(svg, 0, 0, 1.0)
    glyphs.person(pen, 13, 40, WON)
    glyphs.person(pen, 51, 40, WON)
    glyphs.arrow(pen, glyphs.arc(32, 40, 17, -62, 62, 12), 3.6, WHITE, 6.0)
    glyphs.ball(pen, 32, 14, 7)
    return svg.text()


def dribble_icon():
    """A dribble: the effect badge's zigzag run past a cone."""
    svg = Svg(64, 64)
    badge(svg, WON)
    pen = Pen(svg, 32, 30, 1.05)
    pen.fill([(2, 12), (6, 0), (10, 12)], LOST, 2.2)
    glyphs.SYMBOLS["dribble"](pen)
    return svg.text()


# --- match rewards ---------------------------------------------------------------------------

def _goal_net(pen):
    for x in (-14, -7, 0, 7, 14):
        pen.stroke([(x, -14), (x, 8)], 1.6, "#DCE8F5")
    for y in (-14, -7, 0, 7):
        pen.stroke([(-15, y), (15, y)], 1.6, "#DCE8F5")
    pen.stroke([(-17, 12), (-17, -16), (17, -16), (17, 12)], 4.0)
    glyphs.ball(pen, 4, 6, 8.5)


def _assist(pen):
    glyphs.arrow(pen, [(-17, 10), (-6, 4), (4, 2)], 4.0, size=6.0)
    glyphs.person(pen, 10, -2)
    glyphs.ball(pen, -13, -9, 5)


def _salary(pen):
    sheet = [(-12, -16), (6, -16), (12, -10), (12, 16), (-12, 16)]
    pen.fill(sheet, "#F4F7FB")
    for y in (-8, -2, 4):
        pen.stroke([(-7, y), (7, y)], 2.0, "#9DB4D0")
    pen.circle(8, 9, 8, COIN)
    pen.svg.poly(pen.p(star_pts(8, 9, 4.2, 1.8)), "#B07A10")


def _whistle(pen):
    pen.fill([(0, -9), (17, -9), (17, -1), (0, -1)])
    pen.circle(-4, 4, 11.5)
    pen.circle(-4, 4, 4, "#0B1B33", 0)
    pen.ring(-12, -11, 4, 2.2)


def _pass(pen):
    glyphs.person(pen, -11, 4)
    glyphs.person(pen, 11, 4, "#DCE8F5")
    glyphs.arrow(pen, glyphs.arc(0, 8, 13, -75, 60, 10), 3.4, size=5.0)


def _man(pen):
    pen.fill(star_pts(0, 1, 17, 7.5), COIN)
    pen.svg.poly(pen.p(star_pts(0, 1, 8, 3.5)), "#FFE08A")


REWARD_SYMBOLS = {
    "goal": ("#2ED573", _goal_net),
    "assist": ("#35C8FF", _assist),
    "salary": ("#F5A800", _salary),
    "win": ("#F5A800", glyphs.SYMBOLS["addCoinWhenWin"]),
    "match": ("#3A7BD5", _whistle),
    "pass": ("#1FC7B6", _pass),
    "dribble": ("#2ED573", glyphs.SYMBOLS["dribble"]),
    "man": ("#8E5BE8", _man),
}


def reward_icon(name):
    """The badge of one line of the match rewards."""
    if name == "bullEye":
        return bullseye_icon(1)
    colour, draw = REWARD_SYMBOLS[name]
    svg = Svg(64, 64)
    badge(svg, colour)
    draw(Pen(svg, 32, 30, 1.05))
    return svg.text()


def video_icon():
    """The reward video: a screen with a play mark."""
    svg = Svg(64, 64)
    lipped(svg, rounded_rect(6, 12, 52, 36, 7), "#FF5A5F")
    svg.poly([(27, 21), (27, 39), (42, 30)], WHITE, INK, 2.4)
    return svg.text()


def gift_icon():
    """The daily award: a wrapped box with a ribbon across and a bow on its lid."""
    svg = Svg(64, 64)
    lipped(svg, rounded_rect(9, 28, 46, 28, 4), GEM)
    lipped(svg, rounded_rect(5, 18, 54, 13, 4), lighten(GEM, 0.12))
    svg.poly(rounded_rect(28, 28, 8, 28, 1), COIN, INK, 2.2)
    svg.poly(rounded_rect(27, 18, 10, 13, 1), COIN, INK, 2.2)
    # The bow: two loops leaning out from the knot.
    svg.poly([(32, 18), (20, 6), (14, 10), (18, 17)], COIN, INK, 2.4)
    svg.poly([(32, 18), (44, 6), (50, 10), (46, 17)], COIN, INK, 2.4)
    svg.circle(32, 17, 4.2, darken(COIN, 0.15), INK, 2.2)
    return svg.text()


# --- table marks -----------------------------------------------------------------------------

# The club-cup marks beside a table place: a badge in the cup's colour holding a small trophy.
CUP_MARKS = {
    "markChampion": ("#1F5BC4", "gold", "round"),  # the cups of the champions of a zone
    "markUnion": ("#FF9F1C", "silver", "tall"),     # the federation cup
    "markLib": ("#35C8FF", "gold", "wide"),         # the southern clubs' cup
}


def cup_mark_icon(name):
    colour, metal, bowl = CUP_MARKS[name]
    c = METALS[metal]
    svg = Svg(64, 64)
    badge(svg, colour)
    if bowl == "round":
        pts = [(19, 15), (45, 15)] + [(32 + 13 * math.cos(math.radians(a)),
                                       15 + 19 * math.sin(math.radians(a)))
                                      for a in range(15, 166, 25)]
        pts = pts[:2] + sorted(pts[2:], key=lambda p: -p[0])
    elif bowl == "tall":
        pts = [(23, 13), (41, 13), (38, 28), (34, 34), (30, 34), (26, 28)]
    else:  # "wide"
        pts = [(17, 16), (47, 16), (41, 27), (34, 34), (30, 34), (23, 27)]
    svg.poly([(24, 41), (40, 41), (42, 47), (22, 47)], svg.gloss(RAISED), INK, 2.2)
    svg.poly([(29, 33), (35, 33), (36, 41), (28, 41)], darken(c, 0.2), INK, 2.0)
    svg.poly(pts, svg.gloss(c), INK, 2.4)
    svg.polyline([(25, 18), (27, 25)], WHITE, 2.0, 0.75)
    return svg.text()
