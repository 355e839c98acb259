#!/usr/bin/env python3
"""Writes the pictures the web build packs with their pixels stored, not deflated: the package
travels brotli-compressed, and brotli packs a picture's plain rows a sixth smaller than it can
pack deflate's output (which it cannot compress any further). The same pixels, chunk for chunk.

    web/pack_pictures.py OUT_DIR PICTURE.png...
"""
import struct
import sys
import zlib
from pathlib import Path

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)


def stored(path):
    data = path.read_bytes()
    if data[:8] != SIGNATURE:
        sys.exit(f"pack_pictures.py: {path} is not a PNG")
    pos, pixels, before, after = 8, b"", [], []
    while pos < len(data):
        if pos + 8 > len(data):
            sys.exit(f"pack_pictures.py: {path} is cut short")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IDAT":
            pixels += body
        elif kind != b"IEND":
            (after if pixels else before).append((kind, body))
        pos += 12 + length
    try:
        rows = zlib.decompress(pixels)
    except zlib.error as e:
        sys.exit(f"pack_pictures.py: the pixels of {path} cannot be read: {e}")
    return (SIGNATURE + b"".join(chunk(k, b) for k, b in before) + chunk(b"IDAT", zlib.compress(rows, 0))
            + b"".join(chunk(k, b) for k, b in after) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[2:]:
        source = Path(name)
        data = stored(source)
        target = out / source.name
        if not target.exists() or target.read_bytes() != data:
            target.write_bytes(data)


if __name__ == "__main__":
    main()
