"""A model while it is being built: nodes, painted shapes, bones and clips."""

import functools
from dataclasses import dataclass, field

from . import patterns, png
from .vectors import ORIGIN

SWATCH_SIZE = 64
SWATCH_MARGIN = 0.08  # keeps a swatch's neighbours out of its smaller mipmaps
ATLAS_COLUMNS = 4


@dataclass(frozen=True)
class Paint:
    """A colour code and a pattern. All the paints of a model share one texture, so it draws in one call."""
    colour: str
    pattern: callable = patterns.plain

    @functools.cache
    def image(self, size=SWATCH_SIZE):
        colour = png.rgb(self.colour)
        if self.pattern is patterns.plain:
            return [png.draw(1, 1, lambda u, v: colour)[0] * size] * size
        return png.draw(size, size, lambda u, v: png.shaded(colour, self.pattern(u, v)))


@dataclass(eq=False)
class Material:
    """A texture of its own, for what must repeat, glow or be see-through."""
    name: str
    image: list
    is_blended: bool = False
    is_unlit: bool = False


@dataclass
class Piece:
    shape: object
    look: object  # a Paint or a Material
    weigh: callable = None  # position -> {bone name: weight}; none for a piece that does not bend


@dataclass(eq=False)
class Node:
    name: str
    position: tuple = ORIGIN  # in the model's space, not the parent's
    is_bone: bool = False
    children: list = field(default_factory=list)
    pieces: list = field(default_factory=list)
    components: list = field(default_factory=list)

    def child(self, name, position=None, is_bone=False):
        self.children.append(Node(name, position or self.position, is_bone))
        return self.children[-1]

    def add(self, shape, look, weigh=None):
        """The shape is given in this node's space."""
        self.pieces.append(Piece(shape, look, weigh))

    def add_box_collider(self, size, center):
        self.components.append({"type": "BoxCollider", "size": size, "center": center})

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


@dataclass
class Clip:
    name: str
    times: list
    tracks: dict  # (node name, "translation" | "rotation" | "scale") -> a value for each time
    loops: bool = False


@dataclass
class Model:
    root: Node
    clips: list = field(default_factory=list)


class Atlas:
    """The texture that holds a swatch of each paint."""

    def __init__(self, name, paints):
        self._paints = list(dict.fromkeys(paints))
        self._rows = len(self._paints) // ATLAS_COLUMNS + 1
        padding = [Paint("808080")] * (self._rows * ATLAS_COLUMNS - len(self._paints))
        self.material = Material(name, png.sheet([paint.image() for paint in self._paints + padding], ATLAS_COLUMNS))

    def place(self, shape, paint):
        """The shape with its texture coordinates moved into the paint's swatch."""
        row, column = divmod(self._paints.index(paint), ATLAS_COLUMNS)
        span = 0 if paint.pattern is patterns.plain else 1 - 2 * SWATCH_MARGIN
        return shape.mapped(lambda u, v: ((column + 0.5 + (u - 0.5) * span) / ATLAS_COLUMNS,
                                          (row + 0.5 + (v - 0.5) * span) / self._rows))
