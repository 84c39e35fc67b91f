"""Kit pictures: a shirt over shorts in the kit's pattern and colours, drawn in a 100 x 100
box. The pattern is cut to the shirt's pieces by polygon clipping, because the renderer has
no clip paths."""

from svg import INK, Svg, clip_convex, darken, lighten, contrast

# The goalkeeper's kit (id 0): its own bright colours and long sleeves.
KEEPER = {"id": 0, "name": "Keeper", "pattern": "plain", "shirt": "#C4EB2F",
          "second": "#1A1A1A", "shorts": "#1A1A1A", "socks": "#C4EB2F"}

DY = 2  # the whole figure sits a little low in its box
TORSO = [(31, 12), (69, 12), (70.5, 36), (68.5, 66), (31.5, 66), (29.5, 36)]
SLEEVE_L = [(31, 12), (13, 28), (21.5, 39), (30.2, 32)]
LONG_SLEEVE_L = [(31, 12), (13, 28), (11, 58), (20, 59), (30.2, 32)]
NECK_L, NECK_R, NECK_LOW = (41, 11.3), (59, 11.3), (50, 20)
SHORTS = [(33, 63), (67, 63), (70, 88), (53, 88), (50, 79), (47, 88), (30, 88)]


def mirror(pts):
    return [(100 - x, y) for x, y in reversed(pts)]


def shifted(pts):
    return [(x, y + DY) for x, y in pts]


def outline(long_sleeves):
    sl = LONG_SLEEVE_L if long_sleeves else SLEEVE_L
    left = [sl[0]] + sl[1:-1] + [sl[-1], TORSO[4]]
    right = [(100 - x, y) for x, y in reversed(left)]
    return shifted(left + right + [NECK_R, NECK_LOW, NECK_L])


def cuff(sleeve):
    """The band at the end of a sleeve: the last fifth between its outer corners."""
    a, b = sleeve[1], sleeve[-2]
    c, d = sleeve[-1], sleeve[0]
    t = 0.22 if len(sleeve) == 4 else 0.12
    inner_a = (a[0] + (d[0] - a[0]) * t, a[1] + (d[1] - a[1]) * t)
    inner_b = (b[0] + (c[0] - b[0]) * t, b[1] + (c[1] - b[1]) * t)
    return [a, b, inner_b, inner_a] if len(sleeve) == 4 else [
        sleeve[2], sleeve[3], (sleeve[3][0] + 1, sleeve[3][1] - 7), (sleeve[2][0] + 1, sleeve[2][1] - 7)]


def pattern_shapes(pattern):
    """Second-colour pieces of the torso (before clipping) and which sleeves turn second."""
    if pattern == "stripes":
        return [[(x, 0), (x + 6.5, 0), (x + 6.5, 100), (x, 100)] for x in (33.5, 46.75, 60)], ()
    if pattern == "pinstripes":
        return [[(x, 0), (x + 1.6, 0), (x + 1.6, 100), (x, 100)]
                for x in (35, 41.5, 48, 54.5, 61, 67.5)], ()
    if pattern == "hoops":
        hoops = [[(0, y), (100, y), (100, y + 6.5), (0, y + 6.5)] for y in (24, 37, 50, 63)]
        return hoops, ("hoops",)
    if pattern == "halves":
        return [[(50, 0), (100, 0), (100, 100), (50, 100)]], ("left",)
    if pattern == "sleeves":
        return [], ("left", "right")
    if pattern == "sash":
        return [[(29, 18), (37, 10), (76, 58), (68, 66)]], ()
    if pattern == "quarters":
        return [[(0, 0), (50, 0), (50, 40), (0, 40)], [(50, 40), (100, 40), (100, 100),
                                                       (50, 100)]], ("left",)
    if pattern == "chevron":
        return [[(28, 24), (50, 40), (50, 49), (28, 33)], [(72, 24), (50, 40), (50, 49),
                                                           (72, 33)]], ()
    return [], ()


def kit_svg(kit):
    long_sleeves = kit["id"] == 0
    shirt, second, shorts = kit["shirt"], kit["second"], kit["shorts"]
    svg = Svg(100, 100)
    line = INK
    body = outline(long_sleeves)
    svg.poly([(x, y + 3) for x, y in body], darken(INK, 0.2), opacity=0.55)
    # Shorts first: the shirt's hem lies over their waistband.
    sh = shifted(SHORTS)
    svg.poly(sh, svg.gloss(shorts), line, 3)
    trim = shirt if contrast(shirt, shorts) > 0.18 else second
    svg.poly([(31, 81 + DY), (33.6, 63 + DY), (35.4, 63 + DY), (33.2, 81.5 + DY)], trim)
    svg.poly([(69, 81 + DY), (66.4, 63 + DY), (64.6, 63 + DY), (66.8, 81.5 + DY)], trim)
    pieces, sleeve_turn = pattern_shapes(kit["pattern"])
    sleeve_l = LONG_SLEEVE_L if long_sleeves else SLEEVE_L
    sleeves = {"left": shifted(sleeve_l), "right": shifted(mirror(sleeve_l))}
    torso = shifted(TORSO)
    svg.poly(torso, shirt)
    for piece in pieces:
        svg.poly(clip_convex(shifted(piece), torso), second)
    for side, sl in sleeves.items():
        colour = second if side in sleeve_turn else shirt
        svg.poly(sl, colour)
        if "hoops" in sleeve_turn:
            for piece in pieces:
                svg.poly(clip_convex(shifted(piece), sl), second)
        cuff_colour = shirt if colour == second else second
        svg.poly(cuff(sl), cuff_colour)
    # Light from above: a soft band over the shoulders, shade under the arms.
    svg.poly(clip_convex([(0, 0), (100, 0), (100, 27 + DY), (0, 33 + DY)], torso), "#FFFFFF",
             opacity=0.16)
    for sl in sleeves.values():
        svg.poly(clip_convex([(0, 0), (100, 0), (100, 24 + DY), (0, 24 + DY)], sl), "#FFFFFF",
                 opacity=0.16)
    svg.poly(clip_convex([(50, 12), (69, 12), (69, 68), (50, 68)], shifted(TORSO)), "#000000",
             opacity=0.07)
    # Collar: the inside of the back, then a V band in the second colour.
    nl, nr, nlow = shifted([NECK_L, NECK_R, NECK_LOW])
    svg.poly([nl, (50, 9 + DY), nr, nlow], darken(shirt, 0.35))
    collar = second if contrast(second, shirt) > 0.12 else lighten(shirt, 0.5)
    svg.polyline([(nl[0] - 1, nl[1] + 0.3), nlow, (nr[0] + 1, nr[1] + 0.3)], collar, 3.6)
    svg.poly(body, None, line, 3)
    return svg.text()
