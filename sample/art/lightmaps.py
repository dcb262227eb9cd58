"""Light baked for the ground of a scene: mid grey is full light, darker is shade, warmer is lamplight.

The glade's map covers a plane of 40 x 40 metres centred on (0, 6), the size and place of `Story_Glade`'s `Baked`."""

import math

from kit import png
from kit.vectors import smoothstep

SIZE = 128
EXTENT = 20  # metres from the middle to each edge
CENTRE_Z = 6
FULL_LIGHT = 0.5
SHADE = 0.3
SUN_SHIFT = (0.5, 0.86)  # a shadow falls this far from its caster per metre of the caster's height

# (x, z, radius, height) of what shades the ground, as placed in Story_Glade.
CASTERS = [
    (-5.5, 7, 2.2, 2), (-1.5, 12, 2.2, 2), (9.5, 9, 2.2, 2), (4.5, 10, 3.4, 3),
    (-9, 11, 1.5, 2), (-5, 14, 1.5, 2), (1, 16, 1.5, 2), (11, 15, 1.5, 2),
    (-3.2, 3.2, 0.9, 0.5), (-0.6, 6, 0.9, 0.6), (-4.6, 4.4, 0.9, 0.6), (5, 4.6, 0.9, 0.6),
]
LAMP = (3.4, 3, 3.2)
LAMPLIGHT = (0.66, 0.57, 0.4)


def _glade(u, v):
    x, z = (u - 0.5) * 2 * EXTENT, CENTRE_Z + (0.5 - v) * 2 * EXTENT
    light = FULL_LIGHT
    for cx, cz, radius, height in CASTERS:
        sx, sz = cx + SUN_SHIFT[0] * height, cz + SUN_SHIFT[1] * height
        shade = smoothstep(radius, radius * 0.4, math.hypot(x - sx, z - sz))
        light = min(light, FULL_LIGHT - (FULL_LIGHT - SHADE) * shade)
    warmth = smoothstep(LAMP[2], 0, math.hypot(x - LAMP[0], z - LAMP[1]))
    return tuple(light + (lamp - FULL_LIGHT) * warmth for lamp in LAMPLIGHT) + (1,)


def files():
    return {"art/lightmaps/GladeLight.png": png.encode(png.draw(SIZE, SIZE, _glade))}
