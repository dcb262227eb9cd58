"""Surface patterns: each gives a brightness near 1 at (u, v), and repeats beyond 0 to 1."""

import functools
import math
import random

from .vectors import smoothstep


@functools.cache
def speck(x, y):
    """A fixed random number from 0 to 1 for a pair of whole numbers."""
    return random.Random(x * 7919 + y * 104729).random()


def noise(u, v, cells):
    """Smooth noise from 0 to 1 with `cells` bumps across."""
    x, y = math.floor(u * cells), math.floor(v * cells)
    across, down = smoothstep(0, 1, u * cells - x), smoothstep(0, 1, v * cells - y)

    def along(row):
        return speck(x % cells, row % cells) * (1 - across) + speck((x + 1) % cells, row % cells) * across

    return along(y) * (1 - down) + along(y + 1) * down


def plain(u, v):
    return 1.0


def mottled(u, v):
    return 0.88 + 0.12 * noise(u, v, 4) + 0.08 * noise(u, v, 16)


def stripes(u, v):
    return 0.8 if v * 7 % 1 < 0.3 else 1.0


def planks(u, v):
    return 0.7 if u * 5 % 1 < 0.1 else 0.9 + 0.15 * speck(int(u * 5), 0)


def _courses(u, v, columns, rows):
    """The place inside a block of staggered masonry, and that block's own shade."""
    row = int(v * rows)
    across = u * columns + row % 2 / 2
    return across % 1, v * rows % 1, speck(int(across) % columns, row)


def bricks(u, v):
    x, y, shade = _courses(u, v, 4, 6)
    return 0.72 if x < 0.07 or y < 0.12 else 0.88 + 0.18 * shade


def shingles(u, v):
    x, y, shade = _courses(u, v, 8, 6)
    return (0.8 if x < 0.12 else 1.0) * (0.72 + 0.3 * y + 0.1 * shade)


def cobbles(u, v):
    x, y, shade = _courses(u, v, 6, 8)
    from_middle = (abs(2 * x - 1) ** 5 + abs(2 * y - 1) ** 4) ** 0.25
    return 0.74 + (0.17 + 0.13 * shade) * smoothstep(1.0, 0.8, from_middle)
