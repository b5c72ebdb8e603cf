#!/usr/bin/env python3
"""Draws the editor's art as XPM files beside this script: the four command glyphs (32 x 16, the
normal picture left, the disabled one right, magenta see-through), the seven tool glyphs (28 x 28
on white) and the two 32 x 32 icons (transparent around). All in the 16 standard colours.
The XPM files are what the program uses; run this again only to redraw them."""
import math
import os

COLOURS = {
    '.': '#FFFFFF', '#': '#000000', 'm': '#800000', 'g': '#008000', 'o': '#808000',
    'n': '#000080', 'p': '#800080', 't': '#008080', 'a': '#808080', 's': '#C0C0C0',
    'r': '#FF0000', 'l': '#00FF00', 'y': '#FFFF00', 'b': '#0000FF', 'f': '#FF00FF',
    'c': '#00FFFF', ' ': 'None'}
HERE = os.path.dirname(os.path.abspath(__file__))


def write_xpm(name, rows, comment):
    used = sorted(set(''.join(rows)), key=list(COLOURS).index)
    assert all(len(r) == len(rows[0]) for r in rows), name
    lines = ['/* XPM */', '/* %s */' % comment, 'static const char* const %s_xpm[] = {' % name,
             '"%d %d %d 1",' % (len(rows[0]), len(rows), len(used))]
    lines += ['"%s c %s",' % (c, COLOURS[c]) for c in used]
    lines += ['"%s"%s' % (r, ',' if i < len(rows) - 1 else '') for i, r in enumerate(rows)]
    with open(os.path.join(HERE, name + '.xpm'), 'w') as f:
        f.write('\n'.join(lines + ['};', '']))


# Drawing on a grid of colour letters; a shape is a test on a pixel's centre.
def canvas(size, ground):
    return [[ground] * size for _ in range(size)]


def put(cv, inside, letter):
    for y, row in enumerate(cv):
        for x in range(len(row)):
            if inside(x + 0.5, y + 0.5):
                row[x] = letter


def outline(cv, letters, ink, ground):
    """Ground pixels beside (sharing an edge with) a pixel of `letters` become `ink`."""
    size = len(cv)
    out = [row[:] for row in cv]
    for y in range(size):
        for x in range(size):
            if cv[y][x] == ground and any(
                    0 <= x + dx < size and 0 <= y + dy < size and cv[y + dy][x + dx] in letters
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = ink
    cv[:] = out


def rect(left, top, right, bottom):
    return lambda x, y: left <= x < right and top <= y < bottom


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 < (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
    return inside


def path(cv, points, width, letter):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        put(cv, segment(ax, ay, bx, by, width), letter)


def polygon(points):
    def inside(x, y):
        result = False
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                result = not result
        return result
    return inside


def stick(back, point, sections):
    """A straight object from `back` to `point`: (start, end, half width at t, letter) along it."""
    length = math.hypot(point[0] - back[0], point[1] - back[1])
    ux, uy = (point[0] - back[0]) / length, (point[1] - back[1]) / length

    def section(lo, hi, half):
        def inside(x, y):
            t = (x - back[0]) * ux + (y - back[1]) * uy
            s = (x - back[0]) * -uy + (y - back[1]) * ux
            return lo <= t < hi and abs(s) <= half(t)
        return inside
    return [(section(lo(length), hi(length), half(length)), letter)
            for lo, hi, half, letter in sections]


# Command glyphs, drawn by hand; the disabled half is the same picture in grays.
COMMANDS = {
    'save': ('a floppy disk', """
ffffffffffffffff
f##############f
f#n#........#n#f
f#n#........#n#f
f#n#........#n#f
f#n#........#n#f
f#n##########n#f
f#nnnnnnnnnnnn#f
f#nnnnnnnnnnnn#f
f#nn########nn#f
f#nn#ss##ss#nn#f
f#nn#ss##ss#nn#f
f#nn#ss##ss#nn#f
f#nn#ssssss#nn#f
ff#############f
ffffffffffffffff"""),
    'open': ('an open folder', """
ffffffffffffffff
ffffffffffffffff
ffffffffffffffff
ff####ffffffffff
f#oooo#fffffffff
f#ooooo#######ff
f#oooooooooooo#f
f#ooo###########
f#oo#yyyyyyyyyy#
f#oo#yyyyyyyyy#f
f#o#yyyyyyyyyy#f
f#o#yyyyyyyyy#ff
f##yyyyyyyyyy#ff
f############fff
ffffffffffffffff
ffffffffffffffff"""),
    'undo': ('an arrow turning back', """
ffffffffffffffff
ffffffffffffffff
ffffbfffffffffff
fffbbfffffffffff
ffbbbbbbbbbfffff
fbbbbbbbbbbbbfff
ffbbbfffffbbbbff
fffbbffffffbbbbf
ffffbfffffffbbbf
ffffffffffffbbbf
ffffffffffffbbbf
fffffffffffbbbff
ffffffffffbbbfff
ffffffffbbbbffff
ffffffffffffffff
ffffffffffffffff"""),
    'new': ('a blank page', """
ffffffffffffffff
fff#######ffffff
fff#.....##fffff
fff#.....#.#ffff
fff#.....#..#fff
fff#.....####fff
fff#........#fff
fff#........#fff
fff#........#fff
fff#........#fff
fff#........#fff
fff#........#fff
fff#........#fff
fff#........#fff
fff#........#fff
fff##########fff"""),
}


def command_glyphs():
    for name, (motif, art) in COMMANDS.items():
        rows = art.strip().split('\n')
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), name
        disabled = [''.join({'f': 'f', '#': 'a'}.get(c, 's') for c in r) for r in rows]
        write_xpm(name, [n + d for n, d in zip(rows, disabled)],
                  'Command glyph: %s, normal on the left, disabled on the right; '
                  'magenta is see-through' % motif)


def pencil(cv):
    squiggle = [(4.5 + i * 0.5, 23.5 + 1.8 * math.sin(i * 0.33)) for i in range(44)]
    path(cv, squiggle, 1.5, 'b')
    body = lambda length: lambda t: 2.9
    cone = lambda length: lambda t: 2.9 * (length - t) / 8.0
    for inside, letter in stick((24.5, 2.5), (5.0, 22.0), [
            (lambda L: 0, lambda L: 3, body, 'r'),            # eraser
            (lambda L: 3, lambda L: 5, body, 's'),            # ferrule
            (lambda L: 5, lambda L: L - 8, body, 'y'),        # painted wood
            (lambda L: L - 8, lambda L: L - 3, cone, 'o'),    # bare wood
            (lambda L: L - 3, lambda L: L, cone, '#')]):      # lead
        put(cv, inside, letter)
    outline(cv, 'rsyo', '#', '.')


def bucket(cv):
    # the paint: a puddle and the stream from the bucket's mouth into it
    put(cv, lambda x, y: ((x - 19) / 7.5) ** 2 + ((y - 24.5) / 2.6) ** 2 <= 1, 'r')
    put(cv, segment(18.5, 14.5, 20.0, 19.0, 2.8), 'r')
    put(cv, segment(20.0, 19.0, 19.5, 23.5, 2.2), 'r')
    # the bucket tipped to the right: along its axis from the bottom (0) to the mouth (13)
    a = math.radians(35)

    def at(along, across):
        return (5 + along * math.cos(a) - across * math.sin(a),
                6 + along * math.sin(a) + across * math.cos(a))
    put(cv, polygon([at(0, -4), at(13, -6), at(13, 6), at(0, 4)]), 's')
    put(cv, polygon([at(11, -5.7), at(13, -6), at(13, 6), at(11, 5.7)]), 'r')
    outline(cv, 'sr', '#', '.')
    handle = [at(6.5 - 6 * math.cos(math.pi * i / 12), -6 - 4 * math.sin(math.pi * i / 12))
              for i in range(13)]
    path(cv, handle, 1.1, '#')


def rectangle_outline(cv):
    put(cv, rect(5, 5, 23, 23), 'n')
    put(cv, rect(7, 7, 21, 21), '.')


TOOLS = [
    ('pen', 'a pencil drawing a blue squiggle', pencil),
    ('line', 'a diagonal navy line', lambda cv: put(cv, segment(5, 23, 23, 5, 2.4), 'n')),
    ('rect', 'a navy square outline', rectangle_outline),
    ('box', 'a filled navy square', lambda cv: put(cv, rect(5, 5, 23, 23), 'n')),
    ('oval', 'a navy circle outline', lambda cv: put(cv, ring(14, 14, 9.1, 2.0), 'n')),
    ('oval2', 'a filled navy circle', lambda cv: put(cv, disc(14, 14, 9.1), 'n')),
    ('fill', 'a tipped bucket pouring red paint', bucket),
]


def tool_glyphs():
    for name, motif, draw in TOOLS:
        cv = canvas(28, '.')
        draw(cv)
        write_xpm(name, [''.join(r) for r in cv], 'Tool glyph: %s, on white' % motif)


def icons():
    cv = canvas(32, ' ')
    for cx, cy, letter in ((11.5, 11.5, 'r'), (20.5, 12.5, 'y'), (15.5, 20.5, 'b')):
        put(cv, disc(cx, cy, 9.5), '#')
        put(cv, disc(cx, cy, 8.3), letter)
    write_xpm('window_icon', [''.join(r) for r in cv],
              'Window icon: three overlapping discs, transparent around')

    cv = canvas(32, ' ')
    for inside, letter in stick((29.0, 2.0), (4.0, 27.0), [
            (lambda L: 0, lambda L: 18, lambda L: lambda t: 1.6 + t * 0.05, 'm'),    # handle
            (lambda L: 18, lambda L: 23, lambda L: lambda t: 2.6, 's'),              # ferrule
            (lambda L: 23, lambda L: L,
             lambda L: lambda t: 2.9 * min(1, (L - t) / 6) + 0.4, 'b')]):            # bristles
        put(cv, inside, letter)
    outline(cv, 'msb', '#', ' ')
    write_xpm('program_icon', [''.join(r) for r in cv], 'Program icon: a paintbrush, '
              'transparent around')


if __name__ == '__main__':
    command_glyphs()
    tool_glyphs()
    icons()
