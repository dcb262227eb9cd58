"""Images as rows of RGBA bytes, top row first, and their PNG form."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BIT_DEPTH = 8
COLOUR_TYPE_RGBA = 6
NO_FILTER = b"\0"


def rgb(code):
    """The colour of a code like "ff8800", as (r, g, b, a) from 0 to 1."""
    return tuple(channel / 255 for channel in bytes.fromhex(code)) + (1.0,)


def shaded(colour, brightness):
    return tuple(channel * brightness for channel in colour[:3]) + colour[3:]


def draw(width, height, colour_at):
    """Asks `colour_at(u, v)` for every pixel; u and v run from 0 to 1, with v down."""
    def pixel(x, y):
        colour = colour_at((x + 0.5) / width, (y + 0.5) / height)
        return bytes(min(255, max(0, round(channel * 255))) for channel in colour)

    return [b"".join(pixel(x, y) for x in range(width)) for y in range(height)]


def sheet(images, columns):
    """Lays images of one size out in a grid, row by row. They must fill it."""
    bands = [images[first:first + columns] for first in range(0, len(images), columns)]
    return [b"".join(pieces) for band in bands for pieces in zip(*band)]


def encode(rows):
    header = struct.pack(">IIBBBBB", len(rows[0]) // 4, len(rows), BIT_DEPTH, COLOUR_TYPE_RGBA, 0, 0, 0)
    pixels = zlib.compress(b"".join(NO_FILTER + row for row in rows))
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", pixels) + _chunk(b"IEND", b"")


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
