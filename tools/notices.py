"""THIRD_PARTY_NOTICES read as data: its sections (one per work the builds ship: name, licence,
copyright lines) and the licences whose full text it holds. The notices check
(scripts/check-notices) and the menu's Credits panel (tools/menu_scene.py) read it here, so the
panel names exactly what the notices do."""
import re
from pathlib import Path

NOTICES = Path(__file__).resolve().parent.parent / "THIRD_PARTY_NOTICES"
BAR = "=" * 78


def sections(path=NOTICES):
    """[{"name", "licence", "lines"}] in the file's order."""
    found = []
    for block in path.read_text().split(BAR)[1:]:
        lines = [line for line in block.strip().splitlines() if line]
        if not lines or lines[0].startswith("#"):
            continue  # the licence texts after the last section
        licence = next((line[len("Licence: "):] for line in lines if line.startswith("Licence: ")), None)
        found.append({"name": lines[0], "licence": licence, "lines": lines[1:]})
    return found


def licence_texts(path=NOTICES):
    """The names of the licences whose full text the file holds."""
    return set(re.findall(r"^Licence text: (.+)$", path.read_text(), re.M))


def licence_ids(expression):
    """"MIT or Unlicense" -> ["MIT", "Unlicense"]; "Apache-2.0 WITH LLVM-exception" likewise."""
    return [part.strip() for part in re.split(r" or | WITH ", expression)]
