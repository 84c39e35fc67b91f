"""The game's icon for the desktop menu: the match ball under two floodlights, on the evening
blue of the screens, over a faint halfway line and centre circle, with the green streak of a
shot behind it. Drawn large enough to stay readable down to 32 pixels."""

from kickart import draw_ball
from svg import INK, NIGHT, QUIET, WHITE, WON, Svg, lighten, num

SIZE = 256
TILE = 8       # the tile's margin inside the picture
CORNER = 56    # radius of the tile's rounded corners
BALL = (138, 112, 62)          # centre x, centre y and radius of the ball
HALFWAY = 184                  # height of the halfway line
LAMPS = ((50, 44), (206, 44))  # centres of the two floodlight panels


def _floodlight(svg, x, y):
    """A panel of six lamps and the beam it throws down on the ball."""
    bx, by, br = BALL
    beam = svg.gradient([(0, WHITE, 0.26), (1, WHITE, 0)])
    svg.poly([(x, y), (bx - br * 0.9, by + br * 0.7), (bx + br * 0.9, by + br * 0.7)], beam)
    svg.rect(x - 17, y - 11, 34, 22, 5, lighten(NIGHT, 0.12), INK, 2.5)
    for row in (0, 1):
        for col in (0, 1, 2):
            svg.circle(x - 10 + 10 * col, y - 4.5 + 9 * row, 3.6, "#FFF6D8")


def _pitch(svg):
    """The halfway line and the centre circle, faint, as on the screens' background."""
    svg.path("M%d %d L%d %d" % (TILE, HALFWAY, SIZE - TILE, HALFWAY), None, QUIET, 4, 0.35)
    svg.circle(SIZE / 2, HALFWAY, 44, None, QUIET, 4, 0.35)
    svg.circle(SIZE / 2, HALFWAY, 5, QUIET, None, 0, 0.5)


def _streak(svg):
    """Three speed lines of a shot, rising towards the ball from its lower left."""
    bx, by, br = BALL
    for i, opacity in enumerate((1.0, 0.7, 0.45)):
        y = by + br * (0.1 + 0.34 * i)
        sx, ex = TILE + 20 + 14 * i, bx - br * 0.9
        svg.path("M%s %s Q%s %s %s %s" % (num(sx), num(y + 20), num((sx + ex) / 2), num(y + 12),
                                          num(ex), num(y - 4)), None, WON, 10 - 2 * i, opacity)


def app_icon():
    svg = Svg(SIZE, SIZE)
    side = SIZE - 2 * TILE
    svg.rect(TILE, TILE, side, side, CORNER, svg.gradient([(0, INK), (1, NIGHT)]))
    _pitch(svg)
    for x, y in LAMPS:
        _floodlight(svg, x, y)
    bx, by, br = BALL
    svg.ellipse(bx - 6, HALFWAY + 14, br * 0.8, 10, INK, None, 0, 0.6)
    _streak(svg)
    draw_ball(svg, bx, by, br)
    return svg.text()
