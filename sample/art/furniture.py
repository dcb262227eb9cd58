"""The player's room and what stands in it, and the fittings of the guild's grounds. Each piece faces +Z."""

import random

from kit import patterns
from kit.model import Material, Paint
from kit.shapes import ball, box, cone, cylinder, floor, gable, lathe, stepped
from houses import BRASS, GLASS, STONE, TIMBER
from props import BARK, IRON, LEAVES, WOOD, YOUNG_LEAVES, add_surface, make_solid, models_of

ROOM_WIDTH, ROOM_DEPTH, ROOM_HEIGHT = 12, 8, 3.2
PLASTER = Paint("f3e3c3", patterns.mottled)
LINEN = Paint("f7f3ea")
BLUE = Paint("4f7fb5")
RED = Paint("c9524a")
STRAW = Paint("e3c36b", patterns.stripes)


def _glow(colour):
    return Material("Glow", Paint(colour).image(4), is_unlit=True)


def _legs(width, depth, height, thickness=0.1):
    leg = box(thickness, height, thickness).at(y=height / 2)
    pair = leg.at(x=-width / 2) + leg.at(x=width / 2)
    return pair.at(z=-depth / 2) + pair.at(z=depth / 2)


def room_floor(node):
    add_surface(node, floor(ROOM_WIDTH, ROOM_DEPTH), Paint("cfa06a", patterns.planks), tile_size=2.5)
    node.add(box(ROOM_WIDTH + 0.6, 0.5, ROOM_DEPTH + 0.3).at(0, -0.26, 0.15), TIMBER)
    node.add_box_collider((ROOM_WIDTH, 0.5, ROOM_DEPTH), (0, -0.25, 0))


def room_walls(node):
    """Open towards -Z, where the camera is."""
    window = box(1.5, 1.3, 0.4) + box(0.07, 1.2, 0.5) + box(1.4, 0.07, 0.5) + box(1.7, 0.1, 0.7).at(y=-0.65)
    for yaw, length, distance in ((0, ROOM_WIDTH, ROOM_DEPTH), (90, ROOM_DEPTH, ROOM_WIDTH), (-90, ROOM_DEPTH, ROOM_WIDTH)):
        parts = [(box(length, ROOM_HEIGHT, 0.3).at(y=ROOM_HEIGHT / 2), PLASTER),
                 (box(length, 0.8, 0.38).at(y=0.4), WOOD),
                 (box(length + 0.6, 0.22, 0.44).at(y=ROOM_HEIGHT), TIMBER)]
        for side in (-1, 1):
            parts += [(box(0.36, ROOM_HEIGHT, 0.42).at(side * length / 2, ROOM_HEIGHT / 2), TIMBER),
                      (window.at(side * length * 0.2, 1.95), TIMBER),
                      (box(1.3, 1.1, 0.44).at(side * length * 0.2, 1.95), GLASS)]
        for shape, paint in parts:
            node.add(shape.at(z=distance / 2 + 0.15).turned(yaw=yaw), paint)


def bed(node):
    node.add(box(1.7, 0.35, 2.5).at(y=0.3) + box(1.7, 1.2, 0.12).at(0, 0.6, -1.25) + _legs(1.7, 2.5, 0.8, 0.16), BARK)
    node.add(box(1.55, 0.2, 2.35).at(y=0.55) + ball(0.3).scaled(1.7, 0.45, 0.9).at(0, 0.72, -0.85), LINEN)
    node.add(box(1.64, 0.3, 1.6).at(0, 0.55, 0.4), Paint("4f7fb5", patterns.stripes))
    make_solid(node, 1.8, 0.9, 2.6)


def dining_table(node):
    node.add(box(2.2, 0.1, 1.2).at(y=0.8), WOOD)
    node.add(_legs(1.9, 0.9, 0.8), BARK)
    node.add(box(0.7, 0.02, 1.24).at(y=0.86), LINEN)
    node.add(lathe([(0.12, 0.87), (0.28, 1.0), (0, 0.95)]), BLUE)
    for x, z in ((-0.08, 0), (0.1, 0.06), (0.03, -0.1)):
        node.add(ball(0.1, sides=8).at(x, 1.05, z), RED)
    for x in (-1.5, 1.5):
        node.add(cylinder(0.28, 0.08).at(x, 0.45) + _legs(0.3, 0.3, 0.45, 0.06).at(x), BARK)
    make_solid(node, 3.5, 0.9, 1.2)


def bookcase(node):
    node.add(box(1.9, 2.4, 0.06).at(0, 1.2, -0.22) + _legs(1.9, 0.25, 2.4, 0.25), TIMBER)
    dice = random.Random(3)
    for shelf in range(5):
        node.add(box(1.9, 0.07, 0.5).at(y=0.1 + 0.57 * shelf), BARK)
    for shelf in range(4):
        for place in range(9):
            height = dice.uniform(0.3, 0.45)
            book = box(0.15, height, 0.32).at((place - 4) * 0.18, 0.13 + 0.57 * shelf + height / 2, 0.05)
            node.add(book, dice.choice((RED, BLUE, LEAVES, BRASS, LINEN)))
    make_solid(node, 2.1, 2.4, 0.55)


def _add_fire(node, z=0.0):
    for yaw in (20, 80, 140):
        node.add(box(0.9, 0.14, 0.14).turned(yaw=yaw).at(0, 0.15, z), BARK)
    node.add(cone(0.25, 0.5, sides=6).at(0, 0.2, z), _glow("ffb23c"))


def hearth(node):
    node.add(box(0.45, 1.3, 0.9).at(-0.85, 0.65) + box(0.45, 1.3, 0.9).at(0.85, 0.65), STONE)
    node.add(box(1.6, 1.8, 0.6).at(0, 2.3, -0.15) + box(2.3, 0.1, 1.3).at(0, 0.05, 0.2), STONE)
    node.add(box(1.3, 1.3, 0.1).at(0, 0.65, -0.35), Paint("2b2422"))
    node.add(box(2.4, 0.18, 1.05).at(y=1.38), TIMBER)
    _add_fire(node, z=0.15)
    make_solid(node, 2.3, 3, 1.1)


def rug(node):
    for ring, paint in enumerate((RED, Paint("f0d9a8"), RED, Paint("e8a657"))):
        node.add(lathe([(1.9 - 0.2 * ring ** 1.6, 0), (0, 0)], sides=28).at(y=0.01 + 0.003 * ring), paint)


def pot_plant(node):
    node.add(stepped([(0.22, 0), (0.34, 0.5), (0.28, 0.5), (0, 0.45)]), Paint("c8734a"))
    for index, yaw in enumerate(range(0, 720, 65)):
        leaf = ball(0.45, sides=6).scaled(0.3, 1, 0.08).at(y=0.45).turned(pitch=12 + 4 * index, yaw=yaw)
        node.add(leaf.at(y=0.45), (LEAVES, YOUNG_LEAVES)[index % 2])
    make_solid(node, 0.7, 1.3, 0.7)


def strongbox(node):
    lid = cylinder(0.35, 1.1).at(y=-0.55).turned(roll=90).at(y=0.5)
    body = box(1.1, 0.5, 0.7).at(y=0.25) + lid
    node.add(body, Paint("9a6238", patterns.planks))
    for x in (-0.38, 0.38):
        node.add(body.scaled(0.1, 1.03, 1.06).at(x), BRASS)
    node.add(box(0.16, 0.2, 0.06).at(0, 0.48, 0.37), BRASS)
    make_solid(node, 1.1, 0.85, 0.7)


def guild_banner(node):
    node.add(cylinder(0.06, 3.8, sides=6) + box(1.2, 0.07, 0.07).at(y=3.5), IRON)
    tip = gable(1, 0.4).turned(roll=180).at(0, 1.8, 0.11)
    node.add(box(1, 1.7, 0.04).at(0, 2.65, 0.09) + tip, BLUE)
    node.add(box(0.42, 0.42, 0.08).turned(roll=45).at(0, 2.7, 0.09) + ball(0.12, sides=6).at(y=3.85), BRASS)
    make_solid(node, 0.3, 3.8, 0.3)


def quest_board(node):
    node.add(_legs(2.2, 0, 2.3, 0.16), TIMBER)
    node.add(box(2.2, 1.2, 0.08).at(y=1.5), WOOD)
    node.add(box(2.7, 0.08, 0.7).turned(pitch=15).at(y=2.35), Paint("cf5b43", patterns.shingles))
    for x, y, roll in ((-0.65, 1.6, 5), (0, 1.4, -4), (0.62, 1.62, -8)):
        node.add(box(0.45, 0.6, 0.02).turned(roll=roll).at(x, y, 0.06), LINEN)
    make_solid(node, 2.4, 2.4, 0.4)


def straw_dummy(node):
    node.add(cylinder(0.07, 1.5, sides=6) + box(1.4, 0.1, 0.1).at(y=1.25) + cylinder(0.35, 0.1), BARK)
    node.add(ball(0.32).scaled(y=1.4).at(y=1.0) + ball(0.22).at(y=1.65), STRAW)
    node.add(cylinder(0.16, 0.04).turned(pitch=90).at(0, 1.05, 0.3), RED)
    make_solid(node, 0.9, 1.9, 0.7)


def camp_tent(node):
    node.add(cylinder(1.8, 1.4, sides=8).faceted().turned(yaw=22.5), LINEN)
    node.add(cone(2.15, 1.7, sides=8).faceted().turned(yaw=22.5).at(y=1.4), RED)
    node.add(gable(1.1, 1.4).at(z=1.68), Paint("4a3a34"))
    node.add(ball(0.13, sides=6).at(y=3.15), BRASS)
    make_solid(node, 3.3, 2.6, 3.3)


def campfire(node):
    for yaw in range(0, 360, 36):
        node.add(ball(0.24, sides=6).faceted().at(0, 0.1, 0.8).turned(yaw=yaw), Paint("9a9ca3"))
    node.add(cylinder(0.7, 0.05), Paint("3a322e"))
    _add_fire(node)
    make_solid(node, 1.8, 0.8, 1.8)


def files():
    return models_of("art/furniture", (room_floor, room_walls, bed, dining_table, bookcase, hearth, rug, pot_plant,
                                       strongbox, guild_banner, quest_board, straw_dummy, camp_tent, campfire))
