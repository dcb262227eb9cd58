"""Triangle meshes of simple solids. Texture coordinates run from 0 to 1, with v down."""

import math
from dataclasses import dataclass

from .vectors import add, cross, euler, normalized, rotate, subtract


@dataclass(frozen=True)
class Shape:
    positions: list
    normals: list
    uvs: list
    triangles: list  # clockwise, seen from outside

    def __add__(self, other):
        first = len(self.positions)
        shifted = [tuple(first + corner for corner in triangle) for triangle in other.triangles]
        return Shape(self.positions + other.positions, self.normals + other.normals, self.uvs + other.uvs,
                     self.triangles + shifted)

    def at(self, x=0.0, y=0.0, z=0.0):
        return Shape([add(p, (x, y, z)) for p in self.positions], self.normals, self.uvs, self.triangles)

    def turned(self, pitch=0.0, yaw=0.0, roll=0.0):
        rotation = euler(pitch, yaw, roll)
        positions = [rotate(rotation, position) for position in self.positions]
        return Shape(positions, [rotate(rotation, normal) for normal in self.normals], self.uvs, self.triangles)

    def scaled(self, x=1.0, y=1.0, z=1.0):
        positions = [(p[0] * x, p[1] * y, p[2] * z) for p in self.positions]
        normals = [normalized((n[0] / x, n[1] / y, n[2] / z)) for n in self.normals]
        return Shape(positions, normals, self.uvs, self.triangles)

    def mapped(self, change_uv):
        return Shape(self.positions, self.normals, [change_uv(*uv) for uv in self.uvs], self.triangles)

    def faceted(self, move=lambda position: position):
        """Flat-shaded, after `move` has displaced every corner."""
        faces = [polygon([move(self.positions[i]) for i in triangle], [self.uvs[i] for i in triangle])
                 for triangle in self.triangles]
        return joined(faces)


def joined(shapes):
    return sum(shapes, Shape([], [], [], []))


def polygon(corners, uvs=((0, 1), (0, 0), (1, 0), (1, 1))):
    """A flat convex face. A four-cornered one starts at its bottom left."""
    normal = normalized(cross(subtract(corners[1], corners[0]), subtract(corners[2], corners[0])))
    fan = [(0, i, i + 1) for i in range(1, len(corners) - 1)]
    return Shape(list(corners), [normal] * len(corners), list(uvs[:len(corners)]), fan)


def panel(width, height):
    """An upright rectangle that faces +Z."""
    x, y = width / 2, height / 2
    return polygon([(x, -y, 0), (x, y, 0), (-x, y, 0), (-x, -y, 0)])


def floor(width, depth):
    return panel(width, depth).turned(pitch=-90)


def box(width, height, depth):
    """Centred on the origin."""
    face = panel(1, 1).at(z=0.5)
    sides = [face.turned(yaw=yaw) for yaw in (0, 90, 180, 270)]
    lids = [face.turned(pitch=pitch) for pitch in (-90, 90)]
    return joined(sides + lids).scaled(width, height, depth)


def gable(width, height):
    """An upright triangle that faces +Z and stands on the origin."""
    return polygon([(width / 2, 0, 0), (0, height, 0), (-width / 2, 0, 0)], [(0, 1), (0.5, 0), (1, 1)])


def lathe(profile, sides=14):
    """The smooth surface swept about Y by (radius, height) points, listed from the bottom up."""
    positions, normals, uvs, triangles = [], [], [], []
    last = len(profile) - 1
    for row, (radius, height) in enumerate(profile):
        outward, upward = subtract(profile[min(row + 1, last)], profile[max(row - 1, 0)])
        for side in range(sides + 1):
            angle = math.tau * (side % sides) / sides
            x, z = math.sin(angle), math.cos(angle)
            positions.append((x * radius, height, z * radius))
            normals.append(normalized((x * upward, -outward, z * upward)))
            uvs.append((side / sides, 1 - row / last))
    for row in range(last):
        for side in range(sides):
            low = row * (sides + 1) + side
            high = low + sides + 1
            if profile[row][0] > 0:
                triangles.append((low, low + 1, high))
            if profile[row + 1][0] > 0:
                triangles.append((low + 1, high + 1, high))
    return Shape(positions, normals, uvs, triangles)


def stepped(profile, sides=14):
    """Like `lathe`, with a sharp edge at every point of the profile."""
    return joined(lathe(step, sides) for step in zip(profile, profile[1:]))


def ball(radius, sides=12):
    rows = max(3, sides * 2 // 3)
    angles = [math.pi * row / rows for row in range(rows + 1)]
    return lathe([(round(math.sin(a), 6) * radius, -math.cos(a) * radius) for a in angles], sides)


def cylinder(radius, height, sides=12):
    """Stands on the origin."""
    return stepped([(0, 0), (radius, 0), (radius, height), (0, height)], sides)


def cone(radius, height, sides=12):
    """Stands on the origin."""
    return stepped([(0, 0), (radius, 0), (0, height)], sides)


def limb(top_radius, end_radius, length, sides=10, rows=6):
    """A tapering tube with round ends that hangs from the origin. Its rows let it bend."""
    shares = [row / rows for row in range(rows + 1)]
    tube = [(end_radius + (top_radius - end_radius) * share, length * (share - 1)) for share in shares]
    end = [(0, -length - end_radius * 0.8), (end_radius * 0.7, -length - end_radius * 0.55)]
    top = [(top_radius * 0.7, top_radius * 0.6), (0, top_radius * 0.9)]
    return lathe(end + tube + top, sides)
