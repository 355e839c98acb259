#!/usr/bin/env python3
"""Writes the scenes the web build packs without the indentation that makes them readable:
the same values in the same order, a fifth less to download and to read at start-up.

    web/pack_scenes.py OUT_DIR SCENE.json...
"""
import json
import sys
from pathlib import Path


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name in sys.argv[2:]:
        source = Path(name)
        # Python writes back the shortest text of each number that reads as the same double.
        scene = json.loads(source.read_text(encoding="utf-8"))
        text = json.dumps(scene, ensure_ascii=False, separators=(",", ":"), allow_nan=False)
        target = out / source.name
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            target.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
