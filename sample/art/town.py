"""The town's landmarks, and the country around it. Each stands on its origin and faces +Z."""

import math
import random

from kit import patterns, png
from kit.model import Material, Paint
from kit.shapes import ball, box, cone, cylinder, floor, gable, lathe, stepped
from props import BARK, IRON, LEAVES, MARBLE, WOOD, YOUNG_LEAVES, models_of

CANVAS = Paint("fbf3df")
STONE = Paint("a8a49c", patterns.bricks)
GOLD = Paint("e9bb4a")
FESTIVE = [Paint(colour) for colour in ("e8584a", "ffcf4a", "4f9be0", "fbf3df", "b07be0")]
NEEDLES = [Paint(colour) for colour in ("2f7d4f", "388c56", "459c5e")]
CROWNS = [LEAVES, YOUNG_LEAVES, Paint("f2a9c0"), LEAVES, Paint("e3b64c"), YOUNG_LEAVES]


def _around(radius, degrees):
    return radius * math.sin(math.radians(degrees)), 0, radius * math.cos(math.radians(degrees))


def _stall(node, awning, wares):
    node.add(box(2.8, 0.85, 1.0).at(y=0.425), WOOD)
    for x in (-1.35, 1.35):
        for z, height in ((0.45, 2.3), (-0.9, 2.75)):
            node.add(box(0.1, height, 0.1).at(x, height / 2, z), BARK)
    for stripe in range(8):
        cloth = box(0.39, 0.05, 2.0).turned(pitch=18).at(y=2.52, z=-0.15) + box(0.39, 0.24, 0.04).at(y=2.1, z=0.8)
        node.add(cloth.at(x=(stripe - 3.5) * 0.39), CANVAS if stripe % 2 else Paint(awning))
    for tray, colour in enumerate(wares):
        node.add(box(0.78, 0.12, 0.7).at((tray - 1) * 0.88, 0.9), BARK)
        for piece in range(6):
            place = ((tray - 1) * 0.88 + (piece % 3 - 1) * 0.22, 1.03, piece // 3 * 0.26 - 0.13)
            node.add(ball(0.12, sides=6).at(*place), Paint(colour))
    node.add_box_collider((2.8, 2, 1.5), (0, 1, -0.2))


def fruit_stall(node):
    _stall(node, "e0524a", ("e0413a", "ffa632", "9ccf4a"))


def potion_stall(node):
    _stall(node, "3f86d6", ("b07be0", "5fd6ea", "ff8fb8"))


def statue(node):
    """A hologram goes over its "Body"."""
    node.add(stepped([(1.2, 0), (1.2, 0.25), (0.9, 0.25), (0.75, 1.0), (0.9, 1.1), (0, 1.1)], sides=8), MARBLE)
    figure = lathe([(0.55, 0), (0.36, 0.8), (0.42, 1.3), (0.1, 1.55)], sides=10) + ball(0.32).at(y=1.78)
    hat = cone(0.56, 0.12).at(y=1.95) + cone(0.3, 0.65).at(y=2.0)
    staff = cylinder(0.04, 2.3, sides=6).at(0.68, 0, 0.1) + ball(0.16, sides=8).at(0.68, 2.4, 0.1)
    arm = box(0.5, 0.17, 0.17).at(0.48, 1.15, 0.08)
    node.child("Body", (0, 1.1, 0)).add(figure + hat + staff + arm, GOLD)
    node.add_box_collider((2, 3, 2), (0, 1.5, 0))


def pond(node):
    """Nine metres across."""
    dice = random.Random("pond")
    node.add(lathe([(4.9, 0.015), (0, 0.015)], sides=24), Paint("dccb98"))
    node.add(lathe([(4.4, 0.03), (3.2, 0.03)], sides=24), Paint("72c8ea"))
    node.add(lathe([(3.2, 0.03), (0, 0.03)], sides=24), Paint("58b4e4"))
    for degrees in range(0, 360, 17):
        stone = ball(dice.uniform(0.2, 0.42), sides=5).faceted().scaled(y=0.7).turned(yaw=degrees)
        node.add(stone.at(*_around(4.55, degrees)), Paint("aeb0b3"))
    for _ in range(8):
        place = _around(dice.uniform(1, 3.6), dice.uniform(0, 360))
        node.add(cylinder(0.32, 0.05, sides=7).at(*place), LEAVES)
        node.add(ball(0.09, sides=5).at(*place).at(y=0.1), Paint("ffb3cc"))
    for _ in range(22):
        node.add(cone(0.05, dice.uniform(0.8, 1.4), sides=3).at(*_around(dice.uniform(3.6, 4.2), dice.uniform(290, 350))),
                 NEEDLES[2])
    node.add_box_collider((8, 0.7, 8), (0, 0.35, 0))


def arena(node):
    """A ring of sand, ten metres across, with banners along its far side."""
    node.add(lathe([(5.3, 0.025), (5, 0.025)], sides=28), MARBLE)
    node.add(lathe([(5, 0.025), (2, 0.025)], sides=28) + lathe([(1.8, 0.025), (0, 0.025)], sides=28), Paint("e6c98c"))
    node.add(lathe([(2, 0.025), (1.8, 0.025)], sides=28), FESTIVE[0])
    for index, degrees in enumerate(range(-20, 131, 30)):
        pole = cylinder(0.07, 3.4, sides=6) + box(0.9, 0.07, 0.07).at(y=3.2)
        node.add(pole.at(*_around(5.5, degrees)), BARK)
        node.add(box(0.75, 1.5, 0.03).at(y=2.42, z=-0.09).at(*_around(5.5, degrees)), FESTIVE[index % 2 * 2])


def windmill(node):
    """Its "Sails" turn about Z."""
    node.add(lathe([(2.6, 0), (1.7, 8)], sides=10).faceted(), Paint("f3ead8", patterns.mottled))
    node.add(cone(2.3, 2.6, sides=10).faceted().at(y=8), Paint("cf5b43"))
    sails = node.child("Sails", (0, 7.6, 2.4))
    for roll in range(0, 360, 90):
        sails.add(box(0.16, 5.2, 0.16).at(y=2.6).turned(roll=roll), BARK)
        sails.add(box(1.2, 3.9, 0.05).at(0.65, 3.2).turned(roll=roll), CANVAS)


def _add_flower(node, place, paint):
    node.add(cone(0.1, 0.3, sides=3).at(*place), LEAVES)
    node.add(ball(0.1, sides=4).at(*place).at(y=0.3), paint)


def flower_bed(node):
    dice = random.Random("bed")
    node.add(stepped([(1.25, 0), (1.25, 0.3), (1.08, 0.3), (1.08, 0.2)]), MARBLE)
    node.add(lathe([(1.08, 0.22), (0, 0.34)]), NEEDLES[2])
    for _ in range(34):
        x, _, z = _around(0.95 * math.sqrt(dice.random()), dice.uniform(0, 360))
        _add_flower(node, (x, 0.2, z), dice.choice(FESTIVE))
    node.add_box_collider((2.1, 0.7, 2.1), (0, 0.35, 0))


def flower_patch(node):
    dice = random.Random("patch")
    for _ in range(26):
        _add_flower(node, _around(2.2 * math.sqrt(dice.random()), dice.uniform(0, 360)), dice.choice(FESTIVE[1:]))


def barrel(node):
    node.add(lathe([(0.32, 0), (0.42, 0.45), (0.32, 0.9)], sides=10) + cone(0.32, 0.01, sides=10).at(y=0.9), WOOD)
    for height in (0.18, 0.66):
        node.add(cylinder(0.4, 0.06, sides=10).at(y=height), IRON)
    node.add_box_collider((0.8, 0.9, 0.8), (0, 0.45, 0))


def notice_board(node):
    for x in (-0.95, 0.95):
        node.add(box(0.14, 2.3, 0.14).at(x, 1.15), BARK)
    node.add(box(1.9, 1.25, 0.08).at(y=1.5), WOOD)
    node.add(box(1.5, 0.95, 0.1).at(y=1.5), Paint("9fd0e8"))
    node.add(ball(0.4, sides=6).scaled(1.3, 0.8, 0.18).at(-0.1, 1.5), YOUNG_LEAVES)
    node.add(box(2.3, 0.1, 0.6).at(y=2.3), Paint("cf5b43"))
    node.add_box_collider((2, 2.3, 0.3), (0, 1.15, 0))


def bunting(node):
    """Eight metres along X, hanging from the origin's height."""
    flag = gable(0.36, 0.42).turned(roll=180)
    for index in range(17):
        x = (index - 8) / 2
        sag = 0.04 * (x * x - 16)
        slope = math.degrees(math.atan(0.08 * x))
        node.add(box(0.54, 0.025, 0.025).turned(roll=slope).at(x, sag), IRON)
        node.add((flag + flag.turned(yaw=180)).turned(roll=slope).at(x, sag), FESTIVE[index % len(FESTIVE)])


def shade(node):
    """A soft shadow, two metres across, for under what stands still."""
    def blot(u, v):
        distance = math.hypot(2 * u - 1, 2 * v - 1)
        return 0.05, 0.12, 0.16, 0.36 * min(1, max(0, 3 * (1 - distance)))

    node.add(floor(2, 2).at(y=0.04), Material("Shade", png.draw(32, 32, blot), is_blended=True, is_unlit=True))


def outskirts(node):
    """The woods and hills on all sides but the south, where the camera stands."""
    dice = random.Random("outskirts")
    node.add(lathe([(190, -0.1), (38, -0.1)], sides=24), Paint("79b056"))
    for _ in range(130):
        degrees, size = dice.uniform(-120, 120), dice.uniform(1, 1.7)
        place = _around(dice.uniform(30, 48), degrees)
        node.add(cylinder(0.22 * size, 2 * size, sides=4).at(*place), BARK)
        if dice.random() < 0.5:
            tiers = cone(1.5, 2.4, sides=6).at(y=1) + cone(1.05, 2.2, sides=6).at(y=2.4)
            node.add(tiers.faceted().scaled(size, size, size).at(*place), dice.choice(NEEDLES))
        else:
            crown = ball(1.5 * size, sides=6).faceted().turned(yaw=degrees * 7).at(y=2.9 * size)
            node.add(crown.at(*place), dice.choice(CROWNS))
    for degrees in range(-110, 111, 20):
        hill = ball(dice.uniform(17, 24), sides=10).scaled(y=dice.uniform(0.3, 0.45))
        node.add(hill.at(*_around(dice.uniform(70, 80), degrees)), Paint("6fae5c"))
        peak = cone(dice.uniform(26, 36), dice.uniform(16, 28), sides=6).faceted().turned(yaw=degrees * 5)
        node.add(peak.at(*_around(dice.uniform(115, 135), degrees + 9)), Paint("7f9bb5"))


def files():
    return models_of("art/town", (fruit_stall, potion_stall, statue, pond, arena, windmill, flower_bed, flower_patch,
                                  barrel, notice_board, bunting, shade, outskirts), prefix="Town")
