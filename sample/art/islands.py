"""Land and sea for the island, the map and the login backdrop. Land is level at 0; the sea belongs at -0.6."""

import dataclasses
import math

from kit import patterns
from kit.model import Material, Paint
from kit.shapes import ball, box, cone, cylinder, floor, gable, lathe, stepped
from props import BARK, IRON, LEAVES, WOOD, YOUNG_LEAVES, add_surface, make_solid, models_of

GRASS = Paint("86c05e", patterns.mottled)
SAND = Paint("ecd9a0", patterns.mottled)
EARTH = Paint("a67c52", patterns.mottled)
SHALLOWS = Paint("7fd6e6")
WHITE = Paint("f7f3ea")
RED = Paint("d2553f")
TILE_RADIUS = 1.5


def sea(node):
    """Four hundred metres square."""
    add_surface(node, floor(400, 400), Paint("46a9dc", patterns.mottled), tile_size=9)


def _coast(profile):
    """A lathe whose outline has capes and bays."""
    def bend(x, y, z):
        angle = math.atan2(x, z)
        reach = 1 + 0.09 * math.sin(3 * angle + 1) + 0.06 * math.sin(5 * angle) + 0.025 * math.sin(11 * angle)
        return x * reach, y, z * reach

    shape = lathe(profile, sides=72)
    return dataclasses.replace(shape, positions=[bend(*position) for position in shape.positions])


def landmass(node):
    """About forty metres across. Its child `Grassland` is the level part."""
    add_surface(node.child("Grassland"), _coast([(20, 0), (0, 0)]), GRASS, tile_size=5)
    add_surface(node.child("Beach"), _coast([(21.8, -0.6), (20.2, -0.25), (19, -0.25)]), SAND, tile_size=4)
    node.add(_coast([(20.25, -0.3), (20, 0)]), Paint("6a9f4b"))
    node.add(_coast([(22.1, -0.54), (21, -0.54)]), WHITE)
    node.add(_coast([(23.6, -0.57), (21, -0.57)]), SHALLOWS)


def _add_tile(node, top, side):
    """A hexagon with a corner towards +Z. Its collider is on a child, so that a tap names the tile."""
    node.add(stepped([(TILE_RADIUS, -0.12), (TILE_RADIUS - 0.1, 0), (0, 0)], sides=6).faceted(), top)
    node.add(lathe([(TILE_RADIUS, -1.2), (TILE_RADIUS, -0.12)], sides=6).faceted(), side)
    node.child("Touch").add_box_collider((2.6, 0.4, 2.25), (0, -0.2, 0))


def grass_tile(node):
    _add_tile(node, Paint("86c05e"), EARTH)


def sand_tile(node):
    _add_tile(node, Paint("ecd9a0"), Paint("d4b97c"))


def palm(node):
    for joint in range(6):
        node.add(lathe([(0.13, 0), (0.17, 0.5)], sides=7).at(0.015 * joint ** 2, 0.45 * joint), BARK)
    for index, yaw in enumerate(range(0, 360, 45)):
        frond = ball(0.75, sides=6).scaled(0.32, 0.08, 1).at(z=0.7).turned(pitch=22 - 25 * (index % 2), yaw=yaw)
        node.add(frond.at(0.4, 2.75), (LEAVES, YOUNG_LEAVES)[index % 2])


def peak(node):
    node.add(lathe([(2.6, 0), (1.5, 1.7), (0.75, 2.9)], sides=7).faceted(), Paint("8d919c"))
    node.add(lathe([(0.75, 2.9), (0, 4)], sides=7).faceted(), WHITE)
    node.add(cone(1.4, 1.9, sides=6).faceted().at(1.7, 0, -0.8), Paint("9fa2a8"))
    make_solid(node, 4, 3, 4)


def lighthouse(node):
    for band in range(4):
        ring = lathe([(0.95 - 0.09 * band, band), (0.86 - 0.09 * band, band + 1)])
        node.add(ring, (WHITE, RED)[band % 2])
    node.add(cylinder(0.85, 0.12).at(y=4) + box(0.45, 0.8, 0.1).at(0, 0.4, 0.9), IRON)
    node.add(cylinder(0.42, 0.6).at(y=4.12), Material("Beacon", Paint("ffe9a3").image(4), is_unlit=True))
    node.add(cone(0.7, 0.6).at(y=4.72), RED)
    make_solid(node, 1.8, 5, 1.8)


def sailboat(node):
    node.add(stepped([(0.5, -0.2), (1, 0.45), (0.85, 0.45), (0.8, 0.25), (0, 0.25)], sides=10).scaled(1.7, 1, 0.7), WOOD)
    node.add(cylinder(0.05, 3, sides=6), BARK)
    sail = gable(1.9, 2.2).at(0, 0.7, 0.06)
    node.add(sail + sail.turned(yaw=180), WHITE)


def files():
    return models_of("art/islands", (sea, landmass, grass_tile, sand_tile, palm, peak, lighthouse, sailboat))
