"""The digits and the shield of the floating battle texts: white with a dark edge, so that an image's colour tints them."""

import math

from kit import png
from kit.vectors import smoothstep

WIDTH, HEIGHT = 36, 48
STROKE, EDGE = 3.4, 5.8  # pixels from a stroke's middle


def _arc(x, y, radius_x, radius_y, start, end):
    """Clockwise from the right, in degrees."""
    angles = (math.radians(start + (end - start) * step / 14) for step in range(15))
    return [(x + radius_x * math.cos(angle), y + radius_y * math.sin(angle)) for angle in angles]


_SIX = _arc(21, 28, 11, 19, 280, 180) + _arc(18, 30, 8, 9, 180, -180)

# Each is one stroke, in pixels from the top left.
STROKES = {
    "Digit0": _arc(18, 24, 8.5, 15, 0, 360),
    "Digit1": [(12, 15), (20, 9), (20, 39)],
    "Digit2": _arc(18, 17, 8, 8, 190, 390) + [(10, 39), (26, 39)],
    "Digit3": _arc(17, 16, 8, 7, 210, 450) + _arc(17, 31, 9, 8, -90, 150),
    "Digit4": [(23, 39), (23, 9), (8, 31), (28, 31)],
    "Digit5": [(25, 9), (12, 9)] + _arc(17, 30, 9, 9, -130, 145),
    "Digit6": _SIX,
    "Digit7": [(10, 9), (26, 9), (15, 39)],
    "Digit8": _arc(18, 16, 7, 7, 90, 450) + _arc(18, 31, 8.5, 8, -90, 270),
    "Digit9": [(WIDTH - x, HEIGHT - y) for x, y in _SIX],
    "Shield": [(18, 40), (8, 30), (7, 12), (18, 8), (29, 12), (28, 30), (18, 40), (18, 8)],
}


def _distance(x, y, start, end):
    along_x, along_y = end[0] - start[0], end[1] - start[1]
    share = ((x - start[0]) * along_x + (y - start[1]) * along_y) / (along_x**2 + along_y**2 or 1)
    share = min(max(share, 0), 1)
    return math.hypot(x - start[0] - along_x * share, y - start[1] - along_y * share)


def _texture(stroke):
    def colour_at(u, v):
        distance = min(_distance(u * WIDTH, v * HEIGHT, *line) for line in zip(stroke, stroke[1:]))
        brightness = 0.12 + 0.88 * smoothstep(STROKE + 0.6, STROKE - 0.6, distance)
        return (brightness, brightness, brightness, smoothstep(EDGE + 0.6, EDGE - 0.6, distance))

    return png.encode(png.draw(WIDTH, HEIGHT, colour_at))


def files():
    return {f"art/digits/{name}.png": _texture(stroke) for name, stroke in STROKES.items()}
