"""The sheet of emoji, 2 x 2. The table ui/UIEmojiConfig names its squares."""

import math

from kit import png
from kit.vectors import smoothstep

SIZE = 64
SKIN = png.rgb("ffc83d")
INK = png.rgb("5a3410")
SOFT_EDGE = 0.04

# Each gives the distance to the mouth's line, at x and y from -1 to 1.
MOUTHS = (
    lambda x, y: abs(math.hypot(x, y - 0.05) - 0.55) if y < -0.15 else 1,
    lambda x, y: abs(math.hypot(x, y + 0.8) - 0.5) if y > -0.55 else 1,
    lambda x, y: math.hypot(x, y + 0.4) - 0.14,
    lambda x, y: math.hypot(max(abs(x) - 0.35, 0), y + 0.38),
)


def _within(distance, limit):
    return smoothstep(limit + SOFT_EDGE, limit - SOFT_EDGE, distance)


def _face(mouth):
    def colour_at(u, v):
        x, y = 2 * u - 1, 1 - 2 * v
        ink = max(_within(math.hypot(abs(x) - 0.32, y - 0.25), 0.13), _within(mouth(x, y), 0.08))
        colour = tuple(light + (dark - light) * ink for light, dark in zip(SKIN[:3], INK))
        return colour + (_within(math.hypot(x, y), 0.92),)

    return png.draw(SIZE, SIZE, colour_at)


def files():
    return {"art/emoji/EmojiSheet.png": png.encode(png.sheet([_face(mouth) for mouth in MOUTHS], 2))}
