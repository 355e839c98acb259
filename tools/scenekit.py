"""Building blocks shared by the scene generators under tools/: objects, user-interface
rectangles, images and labels, and the writer that keeps a scene file readable as a tree.

A generator builds its scene as plain dicts and lists and ends with
    main("assets/scenes/name.json", scene())
which writes the file, or with --check only compares it and exits 1 when the committed file is
out of date (CTest runs that).
"""
import json
import os
import sys

WHITE = "#ffffff"
# The game's buttons: amber with dark ink unless a scene says otherwise.
AMBER = "#f2a541"
INK = "#1b1b1b"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    """A rectangle pinned to one anchor point; values that are the defaults are left out."""
    c = {"type": "RectTransform"}
    if tuple(anchor) != (0.5, 0.5):
        c["anchorMin"] = list(anchor)
        c["anchorMax"] = list(anchor)
    if tuple(pos) != (0, 0):
        c["anchoredPosition"] = list(pos)
    c["sizeDelta"] = list(size)
    if tuple(pivot) != (0.5, 0.5):
        c["pivot"] = list(pivot)
    return c


def band(bottom, height):
    """A strip across the whole width, `bottom` units above the bottom edge."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "anchoredPosition": [0, bottom],
            "sizeDelta": [0, height], "pivot": [0.5, 0]}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def image(color, sprite="", raycast=True, corner=0, **more):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if corner:
        c["cornerRadius"] = corner
    c.update(more)
    return c


def label(text, size=40, color=WHITE, align="MiddleCenter"):
    c = {"type": "Text", "text": text, "fontSize": size, "color": color}
    if align != "MiddleCenter":
        c["alignment"] = align
    c["raycastTarget"] = False
    return c


def node(name, *components, children=(), active=True, id=None, **transform):
    """An object; `transform` takes tag, position, rotation and scale."""
    o = {"name": name}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    for key in ("tag", "position", "rotation", "scale"):
        if key in transform:
            o[key] = transform.pop(key)
    if transform:
        raise TypeError("node() got unknown keys: " + ", ".join(transform))
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def button(name, pos, size, caption, action, color=AMBER, text_color=INK, icon=None, font=44,
           anchor=(0.5, 0.5), children=(), active=True):
    kids = []
    if icon and caption:
        kids.append(node("Icon", rect((-size[0] / 2 + size[1] / 2 + 10, 0), (size[1] * 0.6, size[1] * 0.6)),
                         image(text_color, icon, raycast=False)))
        kids.append(node("Label", rect((size[1] * 0.3, 0), (size[0] - size[1], size[1])), label(caption, font, text_color)))
    elif icon:
        kids.append(node("Icon", rect((0, 0), (size[1] * 0.6, size[1] * 0.6)), image(text_color, icon, raycast=False)))
    else:
        kids.append(node("Label", stretch(), label(caption, font, text_color)))
    kids.extend(children)
    return node(name, rect(pos, size, anchor), image(color, corner=min(size) / 4),
                {"type": "Button", "onClick": [action]}, children=kids, active=active)


def tidy(value):
    """Whole numbers without a trailing .0."""
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def dump(value, indent=0):
    """JSON with short lists and objects kept on one line, so that the file reads as a tree."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) <= 150 or not isinstance(value, (list, dict)) or not value:
        return flat
    pad, inner = " " * indent, " " * (indent + 2)
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + dump(v, indent + 2) for v in value) + "\n" + pad + "]"
    items = [inner + json.dumps(k) + ": " + dump(v, indent + 2) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def main(relative_path, document):
    """Writes the scene to relative_path (from the repository root), or with --check reports
    whether the committed file matches what this generator writes."""
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, relative_path)
    text = dump(tidy(document)) + "\n"
    if "--check" in sys.argv[1:]:
        try:
            with open(path, encoding="utf-8") as f:
                committed = f.read()
        except OSError:
            committed = None
        if committed != text:
            script = os.path.relpath(sys.argv[0], root)
            print(f"{relative_path} is out of date: run python3 {script}", file=sys.stderr)
            sys.exit(1)
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", relative_path)
