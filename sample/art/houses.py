"""Half-timbered houses. Each stands on its origin with the door towards +Z."""

import math

from kit import patterns
from kit.model import Model, Node, Paint
from kit.shapes import ball, box, gable

STOREY_HEIGHT = 2.8
EAVES = 0.45
TIMBER = Paint("6b4a32")
STONE = Paint("a8a49c", patterns.bricks)
DOOR = Paint("9a6238", patterns.planks)
GLASS = Paint("a9dcf2")
BRASS = Paint("f0c850")


def house(name, width, depth, storeys, plaster, roof):
    node = Node(name)
    height = storeys * STOREY_HEIGHT
    wall = Paint(plaster, patterns.mottled)
    node.add(box(width, height, depth).at(y=height / 2), wall)
    node.add(box(width + 0.16, 0.5, depth + 0.16).at(y=0.25), STONE)
    _add_frame(node, width, depth, storeys)
    _add_roof(node, width, depth, height, wall, Paint(roof, patterns.shingles))
    _add_windows(node, width, depth, storeys)
    _add_door(node, depth / 2)
    node.add_box_collider((width, height, depth), (0, height / 2, 0))
    return Model(node)


def _add_frame(node, width, depth, storeys):
    height = storeys * STOREY_HEIGHT
    for x in (-width / 2, width / 2):
        for z in (-depth / 2, depth / 2):
            node.add(box(0.26, height, 0.26).at(x, height / 2, z), TIMBER)
    for storey in range(1, storeys + 1):
        node.add(box(width + 0.14, 0.2, depth + 0.14).at(y=storey * STOREY_HEIGHT - 0.1), TIMBER)


def _add_roof(node, width, depth, height, wall, shingles):
    rise = width * 0.4
    slope = math.degrees(math.atan2(rise, width / 2))
    length = math.hypot(rise, width / 2) + EAVES
    side = box(depth + 2 * EAVES, 0.16, length).at(z=length / 2).turned(pitch=slope).at(y=height + rise + 0.08)
    for yaw in (0, 180):
        node.add(side.turned(yaw=yaw + 90), shingles)
        node.add(gable(width, rise).at(0, height, depth / 2).turned(yaw=yaw), wall)
        node.add(box(0.18, rise, 0.1).at(0, height + rise / 2, depth / 2).turned(yaw=yaw), TIMBER)
    node.add(box(0.3, 0.2, depth + 2 * EAVES + 0.1).at(y=height + rise + 0.12), TIMBER)
    node.add(box(0.65, rise, 0.65).at(width / 4, height + rise * 0.75, -depth / 5), STONE)


def _add_windows(node, width, depth, storeys):
    frame = box(1.0, 1.1, 0.1) + box(0.06, 1.0, 0.18) + box(0.9, 0.06, 0.18) + box(1.15, 0.1, 0.3).at(y=-0.55)
    glass = box(0.82, 0.92, 0.14)
    for yaw, span, distance in ((0, width, depth), (90, depth, width), (180, width, depth), (270, depth, width)):
        for storey in range(storeys):
            for across in (-0.29 * span, 0.29 * span):
                place = (across, storey * STOREY_HEIGHT + 1.6, distance / 2)
                node.add(frame.at(*place).turned(yaw=yaw), TIMBER)
                node.add(glass.at(*place).turned(yaw=yaw), GLASS)


def _add_door(node, front):
    node.add(box(1.35, 2.25, 0.22).at(0, 1.125, front), TIMBER)
    node.add(box(1.05, 2.05, 0.28).at(0, 1.05, front), DOOR)
    node.add(ball(0.06, sides=6).at(0.35, 1.05, front + 0.17), BRASS)
    node.add(box(1.6, 0.12, 0.7).at(0, 0.06, front + 0.3), STONE)


def files():
    models = [
        house("Cottage", width=5, depth=4.5, storeys=1, plaster="f5e8cc", roof="cf5b43"),
        house("TownHouse", width=5.2, depth=5, storeys=2, plaster="f2d9a6", roof="4f7fb5"),
        house("Hall", width=8, depth=6, storeys=2, plaster="efe9e0", roof="4d9480"),
    ]
    return {f"art/props/{model.root.name}.glb": model for model in models}
