#!/usr/bin/env python3
"""Puts the page around a web build: copies web/ into the build folder beside railhead.js,
.wasm and .data, draws the home-screen icons, writes the app manifest, the build's version (a
hash of its files) and sizes for the loading bar, the offline cache's service worker, the texts of the languages
fetched when asked for (texts/), and a .gz and .br copy of every file for servers that send them.

    web/package.py BUILD_DIR [SCREENSHOTS_DIR]

SCREENSHOTS_DIR holds wide.png and narrow.png, drawn by the desktop build (cmake/Install.cmake)
for the install prompt; without them the manifest names none.
"""
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
# The game's badge is drawn by one module for the page's icons and the desktop's.
sys.path.insert(0, str(HERE.parent / "packaging"))
from badge import icon, write_if_changed  # noqa: E402
PAGE_FILES = ["index.html", "page.js", "page.css"]
GAME_FILES = ["railhead.js", "railhead.wasm", "railhead.data"]
# The licence and the notices of what the build ships travel with it, as plain text.
LEGAL_FILES = {"LICENSE": "LICENSE.txt", "THIRD_PARTY_NOTICES": "THIRD_PARTY_NOTICES.txt"}
ICON_SIZES = [192, 512]
# English travels in the game's data; every other language's texts are fetched when the player's
# language first asks for them (src/app/web/LanguageFetch.h) and then kept for offline play.
TEXTS = HERE.parent / "assets" / "texts"
SCREENSHOTS = [("wide", "The driving cab on a level of the line"), ("narrow", "A network of trains on a phone")]


def png_size(path):
    header = path.read_bytes()[16:24]
    return int.from_bytes(header[:4], "big"), int.from_bytes(header[4:], "big")


def manifest(screenshots):
    return json.dumps({
        "id": "./",
        "name": "Railhead",
        "lang": "en",
        "categories": ["games", "entertainment"],
        "short_name": "Railhead",
        "description": "Drive the line. Run the network.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "background_color": "#16324f",
        "theme_color": "#16324f",
        # The badge with its corners rounded off where a system shows it as it is; full bleed,
        # its picture inside the safe circle, where a system cuts its own shape.
        "icons": [{"src": f"icon-{s}.png", "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any"}
                  for s in ICON_SIZES]
        + [{"src": f"icon-maskable-{s}.png", "sizes": f"{s}x{s}", "type": "image/png", "purpose": "maskable"}
           for s in ICON_SIZES],
        **({"screenshots": screenshots} if screenshots else {}),
    }, indent=2) + "\n"


def page_texts():
    """The page's own words (its loading screen, what it says when the game cannot run) in every
    language, for the page to say before the game and its texts are loaded."""
    return {source.stem: {key: text for key, text in json.loads(source.read_text(encoding="utf-8")).items()
                          if key.startswith("page.")}
            for source in sorted(TEXTS.glob("*.json"))}


def compress(path):
    data = path.read_bytes()
    gz = path.with_name(path.name + ".gz")
    with gzip.GzipFile(gz, "wb", compresslevel=9, mtime=0) as out:
        out.write(data)
    if shutil.which("brotli"):
        subprocess.run(["brotli", "-f", "-q", "11", "-o", str(path) + ".br", str(path)], check=True)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    shots_dir = Path(sys.argv[2]) if len(sys.argv) == 3 else None
    for name in GAME_FILES:
        if not (out / name).exists():
            sys.exit(f"package.py: {out / name} is missing: build the game first")
    for name in PAGE_FILES:
        shutil.copyfile(HERE / name, out / name)
    for source, name in LEGAL_FILES.items():
        write_if_changed(out / name, (HERE.parent / source).read_bytes())
    languages = []
    (out / "texts").mkdir(exist_ok=True)
    for source in sorted(TEXTS.glob("*.json")):
        if source.stem == "en":
            continue
        write_if_changed(out / "texts" / source.name, source.read_bytes())
        languages.append(f"texts/{source.name}")
    for size in ICON_SIZES:
        write_if_changed(out / f"icon-{size}.png", icon(size))
        write_if_changed(out / f"icon-maskable-{size}.png", icon(size, maskable=True))
    screenshots, pictures = [], []
    for name, label in SCREENSHOTS:
        source = shots_dir / f"{name}.png" if shots_dir else None
        if not source or not source.exists():
            print(f"package.py: no {name} screenshot (build the desktop game first): the manifest names none")
            screenshots, pictures = [], []
            break
        write_if_changed(out / f"screenshot-{name}.png", source.read_bytes())
        w, h = png_size(source)
        screenshots.append({"src": f"screenshot-{name}.png", "sizes": f"{w}x{h}", "type": "image/png",
                            "form_factor": name, "label": label})
        pictures.append(f"screenshot-{name}.png")
    write_if_changed(out / "manifest.webmanifest", manifest(screenshots))

    icons = [f"icon-{s}.png" for s in ICON_SIZES] + [f"icon-maskable-{s}.png" for s in ICON_SIZES]
    shipped = PAGE_FILES + GAME_FILES + icons + ["manifest.webmanifest"] + list(LEGAL_FILES.values())
    digest = hashlib.sha256()
    for name in shipped + languages:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    version = digest.hexdigest()[:16]
    sizes = {name: (out / name).stat().st_size for name in GAME_FILES}
    build = {"version": version, "sizes": sizes, "texts": page_texts()}
    write_if_changed(out / "build.js", "window.railheadBuild = " + json.dumps(build) + ";\n")

    cached = ["./"] + shipped + ["build.js"]
    worker = (HERE / "sw.js").read_text().replace("@VERSION@", version).replace("@FILES@", json.dumps(cached))
    write_if_changed(out / "sw.js", worker)

    # The screenshots are for the install prompt only: served, never cached for offline play.
    site = shipped + ["build.js", "sw.js"] + languages + pictures
    for name in list(site):
        if not name.endswith(".png"):
            compress(out / name)
            site += [name + ".gz"] + ([name + ".br"] if (out / (name + ".br")).exists() else [])
    # What a host serves, and nothing else of the build folder (scripts/pack-web copies these).
    write_if_changed(out / "site-files.txt", "\n".join(sorted(site)) + "\n")
    print(f"web build {version} in {out}")


if __name__ == "__main__":
    main()
