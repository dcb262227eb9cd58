"""Textures for particles, trails and markers: white, so that a material's tint colours them."""

import math

from kit import patterns, png
from kit.vectors import smoothstep

SIZE = 64

# Each gives the opacity at x and y from -1 to 1.
OPACITIES = {
    "Glow": lambda x, y: smoothstep(1, 0, math.hypot(x, y)) ** 1.5,
    "Spark": lambda x, y: smoothstep(1, 0.45, math.sqrt(abs(x)) + math.sqrt(abs(y))),
    "Ring": lambda x, y: smoothstep(0.16, 0.03, abs(math.hypot(x, y) - 0.8)),
    "Smoke": lambda x, y: smoothstep(1, 0.3, math.hypot(x, y) + 0.3 * patterns.noise(x / 2, y / 2, 6)),
    "Streak": lambda x, y: smoothstep(1, 0, abs(y)) * smoothstep(1, -1, x),
    "Slash": lambda x, y: smoothstep(0.95, 0.85, math.hypot(x, y)) * smoothstep(0.85, 1.1, math.hypot(x, y + 0.35)),
}


def _texture(opacity):
    return png.encode(png.draw(SIZE, SIZE, lambda u, v: (1, 1, 1, opacity(2 * u - 1, 1 - 2 * v))))


def files():
    return {f"art/effects/{name}.png": _texture(opacity) for name, opacity in OPACITIES.items()}
