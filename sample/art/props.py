"""What stands about the town, and its ground. Each prop stands on its origin; a solid one has a collider."""

import dataclasses
import random

from kit import patterns
from kit.model import Material, Model, Node, Paint
from kit.shapes import ball, box, cone, cylinder, floor, lathe, stepped
from kit.vectors import times

BARK = Paint("7d5636")
WOOD = Paint("c49660", patterns.planks)
IRON = Paint("3c4150")
MARBLE = Paint("d8d3c8", patterns.mottled)
WATER = Paint("5fbdea", patterns.mottled)
LEAVES = Paint("5aab4e")
YOUNG_LEAVES = Paint("7cc25a")
GROUND_TEXTURE_SIZE = 192


def _lump(radius, seed):
    """A rough, faceted ball."""
    def move(position):
        dice = random.Random(f"{seed} {[round(axis * 100) for axis in position]}")
        return times(position, dice.uniform(0.88, 1.1))

    return ball(radius, sides=8).faceted(move)


def make_solid(node, width, height, depth):
    node.add_box_collider((width, height, depth), (0, height / 2, 0))


def tree(node):
    node.add(lathe([(0.36, 0), (0.23, 0.4), (0.17, 2.4)], sides=8), BARK)
    node.add(_lump(1.45, 1).at(y=3.2), LEAVES)
    node.add(_lump(0.95, 2).at(0.95, 2.6, 0.4), YOUNG_LEAVES)
    node.add(_lump(0.9, 3).at(-0.9, 2.8, -0.4), YOUNG_LEAVES)
    make_solid(node, 0.6, 2.4, 0.6)


def pine(node):
    node.add(cylinder(0.2, 1.2, sides=7), BARK)
    for tier, colour in enumerate(("2f7d4f", "388c56", "459c5e")):
        node.add(cone(1.5 - 0.38 * tier, 1.9, sides=8).faceted().at(y=1.0 + 1.05 * tier), Paint(colour))
    make_solid(node, 0.6, 2.4, 0.6)


def bush(node):
    node.add(_lump(0.55, 4).at(y=0.35), LEAVES)
    node.add(_lump(0.4, 5).at(0.5, 0.25, 0.1), YOUNG_LEAVES)
    for yaw in range(0, 360, 50):
        node.add(ball(0.07, sides=6).at(z=0.55).turned(-20 - yaw % 45, yaw).at(y=0.35), Paint("ff9fbd"))


def rock(node):
    node.add(_lump(0.75, 6).scaled(1, 0.75, 0.85).at(y=0.3), Paint("9a9ca3"))
    node.add(_lump(0.32, 7).at(0.75, 0.12, 0.3), Paint("b0b0b3"))
    make_solid(node, 1.4, 0.9, 1.2)


def fountain(node):
    node.add(stepped([(2.1, 0), (2.0, 0.5), (2.1, 0.5), (2.1, 0.62), (1.75, 0.62), (1.75, 0.3)], sides=20), MARBLE)
    node.add(lathe([(0.55, 0.3), (0.28, 0.7), (0.2, 1.2), (0.4, 1.45), (0.85, 1.62), (0.95, 1.78)]), MARBLE)
    node.add(stepped([(0.95, 1.78), (0.82, 1.78), (0.82, 1.7)]), MARBLE)
    node.add(lathe([(0.2, 1.7), (0.1, 2.1), (0.2, 2.3), (0, 2.5)]), MARBLE)
    node.add(lathe([(1.76, 0.46), (0, 0.46)], sides=20) + lathe([(0.83, 1.74), (0, 1.74)]), WATER)
    node.child("Spout", (0, 2.5, 0))
    make_solid(node, 3.8, 1.8, 3.8)


def lamp(node):
    node.add(stepped([(0.2, 0), (0.16, 0.3), (0.06, 0.45), (0.05, 2.5), (0.17, 2.6), (0, 2.6)], sides=8), IRON)
    node.add(cone(0.32, 0.24, sides=6).faceted().at(y=3.0), IRON)
    glow = Material("LampGlow", Paint("ffe9a3").image(4), is_unlit=True)
    node.add(lathe([(0.14, 2.6), (0.22, 3.0)], sides=6), glow)
    node.child("Flame", (0, 2.8, 0))
    make_solid(node, 0.3, 3, 0.3)


def fence(node):
    """Two metres along X."""
    for height in (0.3, 0.7):
        node.add(box(2, 0.09, 0.05).at(y=height), BARK)
    for index in range(6):
        picket = box(0.16, 0.9, 0.04).at(y=0.45) + cone(0.08, 0.12, sides=4).scaled(z=0.25).at(y=0.9)
        node.add(picket.at((index - 2.5) / 3, 0, 0.04), Paint("f0e6d2"))
    make_solid(node, 2, 1, 0.2)


def crate(node):
    node.add(box(0.8, 0.8, 0.8).at(y=0.4), WOOD)
    for height in (0.06, 0.76):
        node.add(box(0.86, 0.12, 0.86).at(y=height), BARK)
    make_solid(node, 0.86, 0.82, 0.86)


def bench(node):
    node.add(box(1.7, 0.07, 0.5).at(y=0.45) + box(1.7, 0.3, 0.06).at(0, 0.78, -0.25), WOOD)
    for x in (-0.7, 0.7):
        node.add(box(0.08, 0.42, 0.44).at(x, 0.21) + box(0.08, 0.9, 0.06).at(x, 0.45, -0.3), IRON)
    make_solid(node, 1.7, 0.9, 0.6)


def add_surface(node, shape, paint, tile_size):
    """Adds a level shape whose texture repeats every `tile_size` metres."""
    uvs = [(x / tile_size, z / tile_size) for x, _, z in shape.positions]
    tiled = dataclasses.replace(shape, uvs=uvs)
    node.add(tiled, Material(node.name, paint.image(GROUND_TEXTURE_SIZE)))


def ground(node):
    """Eighty metres square."""
    add_surface(node, floor(80, 80), Paint("7fb85a", patterns.mottled), tile_size=5)
    node.add_box_collider((80, 1, 80), (0, -0.5, 0))


def plaza(node):
    """Sixteen metres across."""
    add_surface(node, lathe([(8, 0.02), (0, 0.02)], sides=32), Paint("d9cbb0", patterns.cobbles), tile_size=2)


def road(node):
    """Three metres wide, and twelve along Z."""
    add_surface(node, floor(3, 12).at(y=0.01), Paint("cdbb9a", patterns.cobbles), tile_size=2)


def models_of(bundle, builders, prefix=""):
    """A model from each function, named like it: `pot_plant` builds "PotPlant"."""
    models = {}
    for build in builders:
        node = Node(prefix + build.__name__.title().replace("_", ""))
        build(node)
        models[f"{bundle}/{node.name}.glb"] = Model(node)
    return models


def files():
    return models_of("art/props", (tree, pine, bush, rock, fountain, lamp, fence, crate, bench, ground, plaza, road))
