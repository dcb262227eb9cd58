#!/usr/bin/env python3
"""Makes the sample's models, textures and sounds. The same sources always give the same bytes."""

import argparse
import pathlib

import backdrop
import creatures
import digits
import effects
import emoji
import furniture
import houses
import islands
import lightmaps
import people
import props
import sounds
import town
from kit import gltf
from kit.model import Model

# Each has a `files()` that maps a path below that folder to the bytes, or to a `Model`.
MAKERS = {
    "bundles": (people, creatures, houses, props, town, furniture, islands, effects, lightmaps, emoji, digits, sounds),
    "resources": (backdrop,),
}


def write(folder, files):
    for name, content in files.items():
        path = folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(gltf.encode(content) if isinstance(content, Model) else content)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path, help="becomes a content folder for orvo-pack")
    content = parser.parse_args().folder
    for folder, makers in MAKERS.items():
        for maker in makers:
            write(content / folder, maker.files())


if __name__ == "__main__":
    main()
