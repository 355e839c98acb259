#!/usr/bin/env python3
"""The text table is whole: every language has every key of English and no other, each text
keeps the placeholders of its English one, every key a scene or the code names is in the
table, and every label a scene keeps is its English text as the table writes it now.

    tests/texts/check_texts.py REPO_ROOT
Exits 1 listing every fault.
"""
import json
import re
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"\{(\w+)\}")
# Keys the C++ code names: text("menu.player"), format("showroom.buy", ...), and keys in tables.
CODE_KEY = re.compile(r'"((?:[a-z0-9_]+\.)+[a-z0-9_]+)"')


def labels(value, path, out):
    """Every Text component of a scene file with its object's path."""
    if isinstance(value, dict):
        if value.get("type") == "Text":
            out.append((path, value))
        here = f"{path}/{value['name']}" if isinstance(value.get("name"), str) else path
        for v in value.values():
            labels(v, here, out)
    elif isinstance(value, list):
        for v in value:
            labels(v, path, out)


def main():
    root = Path(sys.argv[1])
    texts_dir = root / "assets" / "texts"
    faults = []
    tables = {}
    for path in sorted(texts_dir.glob("*.json")):
        try:
            table = json.loads(path.read_text(encoding="utf-8"))
        except ValueError as e:
            faults.append(f"{path.name}: not JSON ({e})")
            continue
        if not isinstance(table, dict) or not all(isinstance(v, str) for v in table.values()):
            faults.append(f"{path.name}: not an object of texts")
            continue
        tables[path.stem] = table
    english = tables.get("en")
    if english is None:
        print("assets/texts/en.json is missing", file=sys.stderr)
        return 1
    languages = set(re.findall(r'"([a-z]{2})"', re.search(r"kLanguages = \{([^}]*)\}",
                                                          (root / "src/state/GameTexts.h").read_text()).group(1)))
    for code in sorted(languages - set(tables)):
        faults.append(f"{code}.json: the game offers the language but has no texts for it")
    for code, table in sorted(tables.items()):
        if code == "en":
            continue
        for key in english.keys() - table.keys():
            faults.append(f"{code}.json: no text for \"{key}\"")
        for key in table.keys() - english.keys():
            faults.append(f"{code}.json: \"{key}\" is not an English key")
        for key in english.keys() & table.keys():
            want, got = sorted(PLACEHOLDER.findall(english[key])), sorted(PLACEHOLDER.findall(table[key]))
            if want != got:
                faults.append(f"{code}.json: \"{key}\" has placeholders {got}, English has {want}")
            if not table[key].strip():
                faults.append(f"{code}.json: \"{key}\" is empty")

    for scene in sorted((root / "assets").glob("*/*.json")):
        if scene.parent.name == "texts":
            continue
        found = []
        labels(json.loads(scene.read_text(encoding="utf-8")), "", found)
        for path, text in found:
            key = text.get("key")
            if not key:
                continue
            if key not in english:
                faults.append(f"{scene.name}: {path} names the text \"{key}\", which en.json lacks")
                continue
            values = dict(a.split("=", 1) for a in text.get("args", []))
            written = PLACEHOLDER.sub(lambda m: values.get(m.group(1), m.group(0)), english[key])
            if written != text.get("text"):
                faults.append(f"{scene.name}: {path} reads {text.get('text')!r}, the table writes {written!r}: "
                              "run its generator")

    prefixes = {key.split(".")[0] for key in english}
    for source in sorted((root / "src").rglob("*.[ch]*")) + sorted((root / "web").glob("*.js")):
        for key in CODE_KEY.findall(source.read_text(encoding="utf-8", errors="replace")):
            if key.split(".")[0] in prefixes and key not in english:
                faults.append(f"{source.relative_to(root)}: names the text \"{key}\", which en.json lacks")

    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
