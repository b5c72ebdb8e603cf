#!/usr/bin/env python3
"""Draws the glyphs of the second tool column as XPM files beside this script, in the style of
make_art.py's tool glyphs: 28 x 28 on white, in the 16 standard colours, every pixel whole so that
they scale as crisply as the others. Run it again only to redraw them."""
import math

from make_art import canvas, disc, outline, path, polygon, put, rect, ring, segment, write_xpm


def picker(cv):
    # A pipette from the top right down to its tip, a drop of red under the tip.
    put(cv, segment(21.5, 6.5, 9.0, 19.0, 4.2), 's')
    put(cv, segment(23.0, 5.0, 19.5, 8.5, 6.0), '#')
    put(cv, segment(9.0, 19.0, 6.0, 22.0, 1.6), '#')
    put(cv, disc(5.5, 24.5, 2.1), 'r')
    outline(cv, 's', '#', '.')


def selection(cv):
    # A dashed square frame: dashes of three pixels, two wide.
    frame = rect(4, 4, 24, 24)
    inner = rect(6, 6, 22, 22)
    put(cv, lambda x, y: frame(x, y) and not inner(x, y) and (int(x) + int(y)) // 3 % 2 == 0, '#')
    put(cv, rect(9, 9, 19, 19), 'n')


def replace(cv):
    # A red square turning into a blue one, an arrow between them.
    put(cv, rect(2, 3, 12, 13), 'r')
    put(cv, rect(16, 15, 26, 25), 'b')
    path(cv, [(7, 16), (7, 20), (12, 20)], 1.6, '#')
    put(cv, polygon([(12, 17), (15.5, 20), (12, 23)]), '#')
    outline(cv, 'rb', '#', '.')


def mirror(cv):
    # Half a heart-like blob left and its mirror right, the red axis between them.
    put(cv, polygon([(13, 5), (5, 9), (4, 15), (8, 21), (13, 24)]), 'n')
    put(cv, polygon([(15, 5), (23, 9), (24, 15), (20, 21), (15, 24)]), 'c')
    put(cv, lambda x, y: 13.5 < x < 14.5 and 2 < y < 26, 'r')


def flip_h(cv):
    put(cv, polygon([(12, 6), (12, 22), (3, 22)]), 'n')
    put(cv, polygon([(16, 6), (16, 22), (25, 22)]), 'c')
    outline(cv, 'c', '#', '.')
    put(cv, lambda x, y: 13.5 < x < 14.5 and y // 2 % 2 == 0, 'r')


def flip_v(cv):
    put(cv, polygon([(6, 12), (22, 12), (22, 3)]), 'n')
    put(cv, polygon([(6, 16), (22, 16), (22, 25)]), 'c')
    outline(cv, 'c', '#', '.')
    put(cv, lambda x, y: 13.5 < y < 14.5 and x // 2 % 2 == 0, 'r')


def turn(cv, clockwise):
    # Three quarters of a ring, its arrow head at the open end.
    def on_arc(x, y):
        a = math.degrees(math.atan2(y - 14, x - 14)) % 360
        return (a < 270) if clockwise else (a > 270 or a < 180)
    put(cv, lambda x, y: ring(14, 14, 10, 3)(x, y) and on_arc(x, y), 'n')
    if clockwise:
        put(cv, polygon([(8, 1), (15, 5.5), (8, 10)]), 'n')
    else:
        put(cv, polygon([(26, 13), (22, 7), (18, 13)]), 'n')
    put(cv, rect(11, 11, 17, 17), 'r')


GLYPHS = [
    ('pick', 'a pipette over a red drop', picker),
    ('select', 'a dashed frame round a navy square', selection),
    ('replace', 'a red square turning blue', replace),
    ('mirror', 'a shape and its mirror image about a red line', mirror),
    ('fliph', 'a triangle and its mirror image left and right', flip_h),
    ('flipv', 'a triangle and its mirror image above and below', flip_v),
    ('rotright', 'an arrow turning clockwise', lambda cv: turn(cv, True)),
    ('rotleft', 'an arrow turning counter-clockwise', lambda cv: turn(cv, False)),
]

if __name__ == '__main__':
    for name, motif, draw in GLYPHS:
        cv = canvas(28, '.')
        draw(cv)
        write_xpm(name, [''.join(r) for r in cv], 'Tool glyph: %s, on white' % motif)
