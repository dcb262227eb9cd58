"""Eyes and mouths. Each is a sheet of 2 x 2 expressions, and the mesh shows the top left one."""

import functools
import math

from kit import png, shapes
from kit.model import Material
from kit.vectors import mix, smoothstep

CELL_SIZE = 32
INK = png.rgb("2b2233")
WHITE = png.rgb("ffffff")
LIPS = png.rgb("8c3b3b")


def _oval(x, y, width, height):
    return smoothstep(1.08, 0.92, math.hypot(x / width, y / height))


def _stroke(x, y, bend):
    """A line across the cell whose ends rise by `bend`."""
    return smoothstep(0.2, 0.11, abs(y - bend * (x * x - 0.25))) * smoothstep(0.8, 0.68, abs(x))


def _open_eye(x, y):
    return mix(INK, WHITE, _oval(x + 0.18, y - 0.33, 0.22, 0.22)), _oval(x, y, 0.58, 0.85)


# Each expression gives (colour, coverage) at x and y from -1 to 1, with y up.
EYES = [
    _open_eye,
    lambda x, y: (INK, _stroke(x, y, 0.3)),  # closed
    lambda x, y: (INK, _stroke(x, y, -0.9)),  # happy
    lambda x, y: (INK, _oval(x, y, 0.58, 0.85) * smoothstep(0.25, 0.15, y)),  # cross
]
MOUTHS = [
    lambda x, y: (LIPS, _stroke(x, y, 0.7)),  # smiling
    lambda x, y: (LIPS, _oval(x, y, 0.42, 0.55)),  # surprised
    lambda x, y: (LIPS, _oval(x, y - 0.3, 0.7, 0.85) * smoothstep(0.3, 0.2, y)),  # laughing
    lambda x, y: (LIPS, _stroke(x, y, -0.7)),  # sad
]


def _cell(expression):
    def colour_at(u, v):
        colour, coverage = expression(2 * u - 1, 1 - 2 * v)
        return colour[:3] + (coverage,)

    return png.draw(CELL_SIZE, CELL_SIZE, colour_at)


@functools.cache
def _material(name, expressions):
    return Material(name, png.sheet([_cell(expression) for expression in expressions], 2), is_blended=True)


def features(head_radius):
    """(node name, shape, material) of each feature, on a round head about the origin."""
    def patch(size, pitch, yaw):
        shape = shapes.panel(size * head_radius, size * head_radius).mapped(lambda u, v: (u / 2, v / 2))
        return shape.at(z=head_radius * 1.01).turned(pitch, yaw)

    eyes = _material("Eyes", tuple(EYES))
    return [
        ("Eye_01", patch(0.38, 4, -22), eyes),
        ("Eye_02", patch(0.38, 4, 22), eyes),
        ("Mouth_01", patch(0.32, 27, 0), _material("Mouths", tuple(MOUTHS))),
    ]
