"""Vectors and rotations as tuples, on the game's axes: +X right, +Y up, +Z forward."""

import math

ORIGIN = (0.0, 0.0, 0.0)


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def subtract(a, b):
    return tuple(x - y for x, y in zip(a, b))


def times(vector, factor):
    return tuple(x * factor for x in vector)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalized(vector):
    return times(vector, 1 / (math.hypot(*vector) or 1))


def mix(a, b, share):
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def smoothstep(start, end, value):
    """Eases from 0 at `start` to 1 at `end`; `end` may be the smaller."""
    share = min(1.0, max(0.0, (value - start) / (end - start)))
    return share * share * (3 - 2 * share)


def euler(pitch=0.0, yaw=0.0, roll=0.0):
    """The quaternion (x, y, z, w) that rolls, then pitches, then yaws. Angles are degrees."""
    halves = [math.radians(angle) / 2 for angle in (pitch, yaw, roll)]
    sx, sy, sz = map(math.sin, halves)
    cx, cy, cz = map(math.cos, halves)
    return (
        cy * sx * cz + sy * cx * sz,
        sy * cx * cz - cy * sx * sz,
        cy * cx * sz - sy * sx * cz,
        cy * cx * cz + sy * sx * sz,
    )


def rotate(rotation, vector):
    axis = rotation[:3]
    twice = times(cross(axis, vector), 2)
    return add(add(vector, times(twice, rotation[3])), cross(axis, twice))
