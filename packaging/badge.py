#!/usr/bin/env python3
"""The game's badge, drawn in code so every size is sharp and nothing needs a picture file: the
web page's home-screen icons (web/package.py) and the desktop's hicolor icons come from here.

    packaging/badge.py OUT_DIR SIZE...   writes OUT_DIR/<S>x<S>/apps/railhead.png for each size
"""
import math
import struct
import sys
import zlib
from pathlib import Path

BACKGROUND = (0x16, 0x32, 0x4F)
AMBER = (0xF2, 0xB1, 0x34)
DARK = (0x0D, 0x21, 0x36)


def png(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")


def icon(size, maskable=False):
    """The game's badge: an amber disc on the night-blue ground, a track running through it. As
    it is shown (not maskable) the ground is a square with rounded corners; maskable, the ground
    fills the square and the disc stays inside the circle a system's mask keeps (0.4 of the size)."""
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        if not maskable:
            corner = 0.11  # the corners' radius, of the size
            du, dv = max(abs(u) - (0.5 - corner), 0.0), max(abs(v) - (0.5 - corner), 0.0)
            if math.hypot(du, dv) > corner:
                return (0, 0, 0, 0)
        colour = BACKGROUND
        if math.hypot(u, v) < 0.36:
            colour = AMBER
            rail = abs(abs(u) - 0.11) < 0.025 and abs(v) < 0.3
            sleeper = abs(u) < 0.2 and abs(((v + 0.3) % 0.12) - 0.06) < 0.018 and abs(v) < 0.3
            if rail or sleeper:
                colour = DARK
        return (*colour, 255)
    return png(size, size, pixel)


def write_if_changed(path, data):
    """Leaves a file that already holds `data` (text or bytes) alone, so nothing rebuilds."""
    if isinstance(data, str):
        data = data.encode()
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    for size in (int(s) for s in sys.argv[2:]):
        folder = out / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        write_if_changed(folder / "railhead.png", icon(size))


if __name__ == "__main__":
    main()
