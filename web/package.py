#!/usr/bin/env python3
"""Puts the page around a web build: copies web/ into the build folder beside railhead.js,
.wasm and .data, draws the home-screen icons, writes the app manifest, the build's version (a
hash of its files) and sizes for the loading bar, the offline cache's service worker, and a
.gz and .br copy of every file for servers that send them.

    web/package.py BUILD_DIR
"""
import gzip
import hashlib
import json
import math
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
PAGE_FILES = ["index.html", "page.js", "page.css"]
GAME_FILES = ["railhead.js", "railhead.wasm", "railhead.data"]
ICON_SIZES = [192, 512]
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


def icon(size):
    """The game's badge: an amber disc on the night-blue ground, a track running through it."""
    def pixel(x, y):
        u, v = (x + 0.5) / size - 0.5, (y + 0.5) / size - 0.5
        colour = BACKGROUND
        if math.hypot(u, v) < 0.36:
            colour = AMBER
            rail = abs(abs(u) - 0.11) < 0.025 and abs(v) < 0.3
            sleeper = abs(u) < 0.2 and abs(((v + 0.3) % 0.12) - 0.06) < 0.018 and abs(v) < 0.3
            if rail or sleeper:
                colour = DARK
        return (*colour, 255)
    return png(size, size, pixel)


def manifest():
    return json.dumps({
        "name": "Railhead",
        "short_name": "Railhead",
        "description": "Drive the line. Run the network.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#16324f",
        "theme_color": "#16324f",
        "icons": [{"src": f"icon-{s}.png", "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any maskable"}
                  for s in ICON_SIZES],
    }, indent=2) + "\n"


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode()
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def compress(path):
    data = path.read_bytes()
    gz = path.with_name(path.name + ".gz")
    with gzip.GzipFile(gz, "wb", compresslevel=9, mtime=0) as out:
        out.write(data)
    if shutil.which("brotli"):
        subprocess.run(["brotli", "-f", "-q", "11", "-o", str(path) + ".br", str(path)], check=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    for name in GAME_FILES:
        if not (out / name).exists():
            sys.exit(f"package.py: {out / name} is missing: build the game first")
    for name in PAGE_FILES:
        shutil.copyfile(HERE / name, out / name)
    for size in ICON_SIZES:
        write_if_changed(out / f"icon-{size}.png", icon(size))
    write_if_changed(out / "manifest.webmanifest", manifest())

    shipped = PAGE_FILES + GAME_FILES + [f"icon-{s}.png" for s in ICON_SIZES] + ["manifest.webmanifest"]
    digest = hashlib.sha256()
    for name in shipped:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    version = digest.hexdigest()[:16]
    sizes = {name: (out / name).stat().st_size for name in GAME_FILES}
    write_if_changed(out / "build.js", "window.railheadBuild = " + json.dumps({"version": version, "sizes": sizes}) + ";\n")

    cached = ["./"] + shipped + ["build.js"]
    worker = (HERE / "sw.js").read_text().replace("@VERSION@", version).replace("@FILES@", json.dumps(cached))
    write_if_changed(out / "sw.js", worker)

    for name in shipped + ["build.js", "sw.js"]:
        if not name.endswith(".png"):
            compress(out / name)
    print(f"web build {version} in {out}")


if __name__ == "__main__":
    main()
