"""The skeleton and the named nodes that every actor has, whatever its build."""

from dataclasses import dataclass

import faces
from kit import png, shapes
from kit.model import Material, Node
from kit.vectors import smoothstep

CHEST = "Bip01 Spine1"
SIDES = {"L": -1, "R": 1}
SOCKET_COUNT = 20


@dataclass(frozen=True)
class Build:
    """An actor's proportions, in metres."""
    hip_height: float
    hip_offset: float
    shoulder_height: float
    shoulder_offset: float
    arm_length: float
    head_height: float
    head_radius: float

    @property
    def height(self):
        return self.head_height + self.head_radius


def rigid(bone):
    """Weights for a piece that follows one bone."""
    return lambda position: {bone: 1.0}


class Rig:
    def __init__(self, name, build):
        self.build = build
        self.root = Node(name)
        self.skin = self.root.child("Skin")
        self.nodes = {"Root": self.root.child("Root", is_bone=True)}
        self._add_bones()
        self._add_sockets()
        self._add_face()
        self._add_shadow()

    def bending(self, upper, lower, reach=0.07):
        """Weights for an upright piece that bends where two bones meet; one of them starts there."""
        child = lower if self.nodes[lower] in self.nodes[upper].children else upper
        joint = self.nodes[child].position[1]

        def weigh(position):
            share = smoothstep(joint - reach, joint + reach, position[1])
            return {upper: share, lower: 1 - share}

        return weigh

    def _add(self, parent, name, position=None, is_bone=True):
        self.nodes[name] = self.nodes[parent].child(name, position, is_bone)

    def _add_bones(self):
        build = self.build
        self._add("Root", "Hips", (0, build.hip_height, 0))
        self._add("Hips", CHEST, (0, (2 * build.hip_height + build.shoulder_height) / 3, 0))
        self._add(CHEST, "Head", (0, build.head_height - build.head_radius, 0))
        self._add("Hips", "Tail", (0, build.hip_height, -0.15))
        for side, sign in SIDES.items():
            shoulder, hip = sign * build.shoulder_offset, sign * build.hip_offset
            self._add(CHEST, "Arm" + side, (shoulder, build.shoulder_height, 0))
            self._add("Arm" + side, "Forearm" + side, (shoulder, build.shoulder_height - build.arm_length / 2, 0))
            self._add("Hips", "Thigh" + side, (hip, build.hip_height, 0))
            self._add("Thigh" + side, "Shin" + side, (hip, build.hip_height * 0.52, 0))

    def _add_sockets(self):
        build = self.build
        middle = (0, build.height / 2, 0)
        hand = (build.shoulder_offset, build.shoulder_height - build.arm_length, 0)
        self._add("ForearmR", "Socket_Cast", hand, is_bone=False)
        self._add("Head", "Socket_Head", (0, build.height, 0), is_bone=False)
        bones = [name for name, node in self.nodes.items() if node.is_bone]
        for index in range(SOCKET_COUNT):
            self._add(bones[index % len(bones)], f"Socket_{index + 1:03}", is_bone=False)
        self.root.child("Body", middle)
        self.root.child("RootBuff")
        self.root.child("Name_01", (0, build.height + 0.25, 0))
        self.root.child("SAlarm", (0, build.height + 0.55, 0))
        self.root.child("Collider").add_box_collider((0.7, build.height, 0.7), middle)

    def _add_face(self):
        centre = (0, self.build.head_height, 0)
        for name, shape, material in faces.features(self.build.head_radius):
            self.nodes["Head"].child(name, centre).add(shape, material)

    def _add_shadow(self):
        def blot(u, v):
            return (0, 0, 0, 0.4 * smoothstep(0.25, 0.03, (u - 0.5) ** 2 + (v - 0.5) ** 2))

        material = Material("Shadow", png.draw(32, 32, blot), is_blended=True, is_unlit=True)
        self.root.child("Shadow", (0, 0.03, 0)).add(shapes.floor(1, 1), material)
