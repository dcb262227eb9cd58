"""The player's character and the townsfolk: one figure in several outfits."""

from dataclasses import dataclass

import motions
from kit import patterns
from kit.model import Model, Paint
from kit.shapes import ball, box, cone, lathe, limb
from rig import CHEST, SIDES, Build, Rig, rigid

BUILD = Build(hip_height=0.68, hip_offset=0.1, shoulder_height=1.1, shoulder_offset=0.22, arm_length=0.44,
              head_height=1.42, head_radius=0.24)
LEATHER = Paint("6b4429")
BRASS = Paint("f0c850")


@dataclass(frozen=True)
class Outfit:
    tunic: str
    trousers: str
    scarf: str
    hair: str
    skin: str
    hat: str = None


OUTFITS = {
    "Hero": Outfit(tunic="3f86e0", trousers="39405c", scarf="e8503f", hair="7a4a26", skin="ffd6b3"),
    "Ranger": Outfit(tunic="55a85a", trousers="6a5640", scarf="f5e6b8", hair="e0a63c", skin="f2c29b"),
    "Merchant": Outfit(tunic="d9603b", trousers="4a3b47", scarf="ffd257", hair="30262b", skin="c98f66", hat="e8cb85"),
    "Sage": Outfit(tunic="8a63c9", trousers="3b3560", scarf="8fe0dc", hair="e6e6f0", skin="f7d0b8", hat="5b429c"),
}


def person(name):
    rig, outfit = Rig(name, BUILD), OUTFITS[name]
    _add_trunk(rig, outfit)
    _add_head(rig, outfit)
    for side, sign in SIDES.items():
        _add_arm(rig, outfit, side, sign * BUILD.shoulder_offset)
        _add_leg(rig, outfit, side, sign * BUILD.hip_offset)
    return Model(rig.root, motions.clips(rig))


def _add_trunk(rig, outfit):
    waist = rig.bending(CHEST, "Hips", reach=0.12)
    tunic = lathe([(0, 0.6), (0.235, 0.58), (0.22, 0.66), (0.18, 0.78), (0.18, 0.88), (0.2, 1.0), (0.19, 1.1),
                   (0.11, 1.17), (0, 1.19)])
    belt = lathe([(0.185, 0.74), (0.2, 0.75), (0.194, 0.8), (0.175, 0.81)])
    scarf = lathe([(0.1, 1.11), (0.16, 1.14), (0.16, 1.19), (0.09, 1.23)])
    rig.skin.add(tunic.scaled(z=0.8), Paint(outfit.tunic, patterns.stripes), waist)
    rig.skin.add(belt.scaled(z=0.82), LEATHER, waist)
    rig.skin.add(box(0.08, 0.07, 0.02).at(0, 0.775, 0.165), BRASS, waist)
    rig.skin.add(scarf, Paint(outfit.scarf), rigid(CHEST))
    rig.skin.add(ball(0.15).scaled(1, 1.1, 0.6).at(0, 0.97, -0.2), LEATHER, rigid(CHEST))


def _add_head(rig, outfit):
    def add(shape, colour):
        rig.skin.add(shape.at(y=BUILD.head_height), Paint(colour), rigid("Head"))

    add(ball(BUILD.head_radius, sides=18), outfit.skin)
    add(ball(0.255, sides=18).at(0, 0.04, -0.045), outfit.hair)
    for yaw in (-48, -17, 15, 46):
        add(ball(0.085, sides=8).scaled(z=0.6).at(z=0.225).turned(-36, yaw), outfit.hair)
    for sign in SIDES.values():
        add(ball(0.045, sides=8).at(sign * 0.24, -0.03, 0.02), outfit.skin)
    if outfit.hat:
        add((cone(0.4, 0.1, sides=18) + cone(0.29, 0.36)).turned(pitch=-10).at(0, 0.18, -0.04), outfit.hat)


def _add_arm(rig, outfit, side, x):
    elbow = rig.bending("Arm" + side, "Forearm" + side)
    top = BUILD.shoulder_height
    rig.skin.add(limb(0.068, 0.052, BUILD.arm_length - 0.08).at(x, top), Paint(outfit.tunic), elbow)
    rig.skin.add(ball(0.062, sides=8).at(x, top - BUILD.arm_length), Paint(outfit.skin), elbow)


def _add_leg(rig, outfit, side, x):
    knee = rig.bending("Thigh" + side, "Shin" + side)
    boot = limb(0.078, 0.07, 0.15, rows=1).at(x, 0.22) + ball(0.08, sides=10).scaled(1, 0.75, 1.6).at(x, 0.06, 0.05)
    rig.skin.add(limb(0.092, 0.06, 0.52).at(x, BUILD.hip_height), Paint(outfit.trousers), knee)
    rig.skin.add(boot, LEATHER, rigid("Shin" + side))


def files():
    return {f"art/actors/{name}.glb": person(name) for name in OUTFITS}
