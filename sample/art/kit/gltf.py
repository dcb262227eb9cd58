"""Writes a `Model` as binary glTF 2.0. That format is right-handed, so X is mirrored on the way out."""

import json
import struct

from . import png
from .model import Atlas, Paint
from .shapes import joined
from .vectors import ORIGIN, subtract

COMPONENT_TYPES = {"f": 5126, "H": 5123}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
JOINTS_PER_VERTEX = 4
UNLIT = "KHR_materials_unlit"


def encode(model):
    return _Writer(model).encode()


def _mirrored(vector):
    return (-vector[0], vector[1], vector[2])


def _mirrored_rotation(rotation):
    return (rotation[0], -rotation[1], -rotation[2], rotation[3])


TRACK_CONVERSIONS = {"translation": _mirrored, "rotation": _mirrored_rotation, "scale": tuple}


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


class _Writer:
    def __init__(self, model):
        self.model = model
        self.nodes = list(model.root.walk())
        self.bones = [node for node in self.nodes if node.is_bone]
        self.joint_of = {bone.name: index for index, bone in enumerate(self.bones)}
        looks = [piece.look for node in self.nodes for piece in node.pieces]
        self.atlas = Atlas(model.root.name, [look for look in looks if isinstance(look, Paint)])
        self.materials = {}
        self.accessors = {}
        self.binary = b""
        self.document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}]}

    def encode(self):
        parents = {child: node for node in self.nodes for child in node.children}
        for node in self.nodes:
            self.add_node(node, parents[node].position if node in parents else ORIGIN)
        if self.bones:
            self.add_skin()
        for clip in self.model.clips:
            self.add_clip(clip)
        self.append("buffers", {"byteLength": len(self.binary)})
        text = _padded(json.dumps(self.document, separators=(",", ":")).encode(), b" ")
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.binary), b"BIN\0") + self.binary
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def append(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def view(self, data):
        index = self.append("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)})
        self.binary += _padded(data, b"\0")
        return index

    def accessor(self, elements, code="f", has_bounds=False):
        numbers = [number for element in elements for number in element]
        data = struct.pack(f"<{len(numbers)}{code}", *numbers)
        key = (data, code, len(elements), has_bounds)
        if key not in self.accessors:
            entry = {"bufferView": self.view(data), "componentType": COMPONENT_TYPES[code], "count": len(elements),
                     "type": ELEMENT_TYPES[len(elements[0])]}
            if has_bounds:
                entry.update(min=[min(axis) for axis in zip(*elements)], max=[max(axis) for axis in zip(*elements)])
            self.accessors[key] = self.append("accessors", entry)
        return self.accessors[key]

    def material(self, material):
        if material not in self.materials:
            picture = self.view(png.encode(material.image))
            image = {"name": material.name, "bufferView": picture, "mimeType": "image/png"}
            texture = self.append("textures", {"source": self.append("images", image)})
            entry = {"name": material.name, "alphaMode": "BLEND" if material.is_blended else "OPAQUE",
                     "pbrMetallicRoughness": {"baseColorTexture": {"index": texture}, "metallicFactor": 0}}
            if material.is_unlit:
                entry["extensions"] = {UNLIT: {}}
                self.document["extensionsUsed"] = [UNLIT]
            self.materials[material] = self.append("materials", entry)
        return self.materials[material]

    def add_node(self, node, parent_position):
        entry = {"name": node.name, "translation": _mirrored(subtract(node.position, parent_position))}
        if node.children:
            entry["children"] = [self.nodes.index(child) for child in node.children]
        if node.pieces:
            entry["mesh"] = self.mesh(node)
        if any(piece.weigh for piece in node.pieces):
            entry["skin"] = 0
        if node.components:
            entry["extras"] = {"components": node.components}
        self.append("nodes", entry)

    def mesh(self, node):
        groups = {}
        for piece in node.pieces:
            material = self.atlas.material if isinstance(piece.look, Paint) else piece.look
            groups.setdefault(material, []).append(piece)
        primitives = [self.primitive(material, pieces) for material, pieces in groups.items()]
        return self.append("meshes", {"name": node.name, "primitives": primitives})

    def primitive(self, material, pieces):
        is_painted = material is self.atlas.material
        shape = joined(self.atlas.place(piece.shape, piece.look) if is_painted else piece.shape for piece in pieces)
        attributes = {
            "POSITION": self.accessor([_mirrored(position) for position in shape.positions], has_bounds=True),
            "NORMAL": self.accessor([_mirrored(normal) for normal in shape.normals]),
            "TEXCOORD_0": self.accessor(shape.uvs),
        }
        if pieces[0].weigh:
            attributes.update(self.skin_attributes(pieces))
        indices = [(corner,) for triangle in shape.triangles for corner in reversed(triangle)]
        return {"attributes": attributes, "indices": self.accessor(indices, "H"), "material": self.material(material)}

    def skin_attributes(self, pieces):
        joints, weights = [], []
        for piece in pieces:
            for position in piece.shape.positions:
                shares = piece.weigh(position)
                unused = [0] * (JOINTS_PER_VERTEX - len(shares))
                joints.append([self.joint_of[name] for name in shares] + unused)
                weights.append(list(shares.values()) + unused)
        return {"JOINTS_0": self.accessor(joints, "H"), "WEIGHTS_0": self.accessor(weights)}

    def add_skin(self):
        # Bones rest unrotated, so undoing one is a plain translation.
        offsets = [_mirrored(subtract(ORIGIN, bone.position)) for bone in self.bones]
        matrices = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *offset, 1) for offset in offsets]
        joints = [self.nodes.index(bone) for bone in self.bones]
        self.append("skins", {"joints": joints, "inverseBindMatrices": self.accessor(matrices)})

    def add_clip(self, clip):
        names = [node.name for node in self.nodes]
        samplers, channels = [], []
        for (name, path), values in clip.tracks.items():
            keys = list(zip(clip.times, values))
            if len(set(values)) == 1:
                keys = [keys[0], keys[-1]]
            channels.append({"sampler": len(samplers), "target": {"node": names.index(name), "path": path}})
            samplers.append({"input": self.accessor([(time,) for time, _ in keys], has_bounds=True),
                             "output": self.accessor([TRACK_CONVERSIONS[path](value) for _, value in keys])})
        extras = {"wrapMode": "Loop" if clip.loops else "Once"}
        self.append("animations", {"name": clip.name, "samplers": samplers, "channels": channels, "extras": extras})
