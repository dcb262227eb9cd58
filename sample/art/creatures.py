"""The creature that follows the player and fights: a plump, long-eared biped in three coats."""

import motions
from kit import patterns
from kit.model import Model, Paint
from kit.shapes import ball, cone, limb
from rig import CHEST, SIDES, Build, Rig, rigid

BUILD = Build(hip_height=0.26, hip_offset=0.13, shoulder_height=0.52, shoulder_offset=0.21, arm_length=0.18,
              head_height=0.8, head_radius=0.26)
CREAM = Paint("fff1d6")
NOSE = Paint("4a3038")

# Fur and markings.
COATS = {"Ember": ("f58a3c", "c9432b"), "Ripple": ("5cb8ec", "2f6cc0"), "Sprout": ("8fd062", "3f8f4c")}


def creature(name):
    rig = Rig(name, BUILD)
    fur, marking = Paint(COATS[name][0], patterns.mottled), Paint(COATS[name][1])
    _add_body(rig, fur, marking)
    _add_head(rig, fur, marking)
    for side, sign in SIDES.items():
        arm = limb(0.06, 0.05, BUILD.arm_length).at(sign * BUILD.shoulder_offset, BUILD.shoulder_height)
        leg = limb(0.1, 0.06, 0.18).at(sign * BUILD.hip_offset, BUILD.hip_height)
        foot = ball(0.075, sides=10).scaled(1, 0.65, 1.5).at(sign * BUILD.hip_offset, 0.05, 0.04)
        rig.skin.add(arm, fur, rig.bending("Arm" + side, "Forearm" + side))
        rig.skin.add(leg, fur, rig.bending("Thigh" + side, "Shin" + side))
        rig.skin.add(foot, marking, rigid("Shin" + side))
    return Model(rig.root, motions.clips(rig))


def _add_body(rig, fur, marking):
    def tail(shape):
        return shape.turned(pitch=-55).at(0, BUILD.hip_height, -0.15)

    waist = rig.bending(CHEST, "Hips", reach=0.15)
    rig.skin.add(ball(0.24, sides=16).scaled(1, 1.1, 0.92).at(y=0.39), fur, waist)
    rig.skin.add(ball(0.17, sides=16).scaled(1, 1.15, 0.8).at(0, 0.37, 0.105), CREAM, waist)
    rig.skin.add(tail(ball(0.12).scaled(y=2).at(y=0.22)), fur, rigid("Tail"))
    rig.skin.add(tail(cone(0.092, 0.2).at(y=0.37)), marking, rigid("Tail"))


def _add_head(rig, fur, marking):
    def add(shape, paint):
        rig.skin.add(shape.at(y=BUILD.head_height), paint, rigid("Head"))

    add(ball(BUILD.head_radius, sides=18), fur)
    add(ball(0.022, sides=8).at(z=0.26).turned(pitch=13), NOSE)
    for sign in SIDES.values():
        add(cone(0.11, 0.3).scaled(z=0.55).at(y=0.2).turned(roll=-sign * 28), marking)
        add(cone(0.06, 0.18).scaled(z=0.5).at(0, 0.23, 0.035).turned(roll=-sign * 28), CREAM)
        add(ball(0.07, sides=10).scaled(z=0.4).at(z=0.245).turned(22, sign * 46), CREAM)


def files():
    return {f"art/actors/{name}.glb": creature(name) for name in COATS}
