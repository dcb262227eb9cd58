#!/usr/bin/env python3
"""Makes the sample's models, textures and sounds. The same sources always give the same bytes."""

import argparse
import pathlib

import creatures
import effects
import houses
import people
import props
import sounds
import town
from kit import gltf
from kit.model import Model

# Each has a `files()` that maps "bundle/file" to the bytes, or to a `Model`.
MAKERS = (people, creatures, houses, props, town, effects, sounds)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path, help="becomes a content folder for orvo-pack")
    bundles = parser.parse_args().folder / "bundles"
    for maker in MAKERS:
        for name, content in maker.files().items():
            path = bundles / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(gltf.encode(content) if isinstance(content, Model) else content)


if __name__ == "__main__":
    main()
