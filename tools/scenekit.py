"""The scene kit: building blocks every generator under tools/ takes (objects, components, bound
calls, colliders, user-interface rectangles, images, labels and buttons, the game's colours), and
the one writer that keeps a scene file readable as a tree.

A generator builds its scene as plain dicts and lists and ends with
    main("assets/scenes/name.json", scene())
which writes the file, or with --check only compares it and exits 1 when the committed file is
out of date. CTest runs --check for every script here with a main block. Parts that belong to one
concern (a level table, a panel layout, a sound bank) go in a module of their own beside this one.

Every text a player reads comes from the text table (assets/texts/en.json, with a file per
language beside it): `tr("menu.play")` is the English text, which the scene keeps as its label's
text, carrying the key that the game looks up in the player's language. Placeholders are filled
from keywords: `tr("menu.level_of", level=3, levels=12)`.
"""
import json
import math
import os
import re
import sys

from scenekit_schema import remember, validate

# The numbers the game shares with the generators: scenes' build indices and level counts.
with open(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "game.json"),
          encoding="utf-8") as _numbers:
    GAME = json.load(_numbers)

# The English text table: generators name texts by key, never by their words.
with open(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "texts", "en.json"),
          encoding="utf-8") as _texts:
    TEXTS = json.load(_texts)

PLACEHOLDER = re.compile(r"\{(\w+)\}")


class Phrase(str):
    """A text of the table: its English words, with the key (and the values of its placeholders)
    the game finds it by in the player's language."""

    def __new__(cls, key, **values):
        if key not in TEXTS:
            raise KeyError(f"assets/texts/en.json has no text \"{key}\"")
        pattern = TEXTS[key]
        wanted, given = set(PLACEHOLDER.findall(pattern)), set(values)
        if wanted != given:
            raise TypeError(f"text \"{key}\" takes {sorted(wanted)}, given {sorted(given)}")
        values = {k: str(v) for k, v in values.items()}
        phrase = super().__new__(cls, PLACEHOLDER.sub(lambda m: values[m.group(1)], pattern))
        phrase.key, phrase.values = key, values
        return phrase


def tr(key, **values):
    """The text of `key` in the table, its placeholders filled from `values`."""
    return Phrase(key, **values)


# Texts are at least 32 units and targets 130: a canvas unit never shrinks below this many dp
# (Canvas.minDpPerUnit), so they stay 12 dp and 48 dp on the smallest phones.
MIN_DP_PER_UNIT = 0.375

# The game's colours, one value each: every scene takes them from here.
WHITE = "#ffffff"
INK = "#1b1b1b"
AMBER = "#f2a541"      # buttons: amber with dark ink unless a scene says otherwise
GREEN = "#3fa34d"
MUTED = "#b8c7d9"
NAVY = "#16324f"
NAVY_DARK = "#0d2238"
PANEL = "#1f4e79"      # a card's face
OVERLAY = "#0d2238c8"  # controls and read-outs drawn over the moving world: the world shows through


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), portrait=None, safe=False):
    """A rectangle pinned to one anchor point; values that are the defaults are left out.
    `portrait` gives the place on a screen held upright: a dict of pos, size, anchor and pivot,
    each left as in landscape when absent. `safe` keeps it clear of the screen's notches."""
    c = {"type": "RectTransform"}
    if safe:
        c["safeArea"] = True
    if tuple(anchor) != (0.5, 0.5):
        c["anchorMin"] = list(anchor)
        c["anchorMax"] = list(anchor)
    if tuple(pos) != (0, 0):
        c["anchoredPosition"] = list(pos)
    c["sizeDelta"] = list(size)
    if tuple(pivot) != (0.5, 0.5):
        c["pivot"] = list(pivot)
    if portrait:
        unknown = set(portrait) - {"pos", "size", "anchor", "pivot"}
        if unknown:
            raise TypeError("rect(portrait=) got unknown keys: " + ", ".join(sorted(unknown)))
        if "anchor" in portrait:
            c["portraitAnchorMin"] = list(portrait["anchor"])
            c["portraitAnchorMax"] = list(portrait["anchor"])
        if "pos" in portrait:
            c["portraitAnchoredPosition"] = list(portrait["pos"])
        if "size" in portrait:
            c["portraitSizeDelta"] = list(portrait["size"])
        if "pivot" in portrait:
            c["portraitPivot"] = list(portrait["pivot"])
    return c


def safe_area():
    """The whole screen less its notches and rounded corners: the parent of controls that a
    finger or an eye must reach."""
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "safeArea": True}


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
    """A text label; a text of the table (tr()) keeps its key, so the game writes it in the
    player's language. Other texts are what the game fills in (numbers, names)."""
    c = {"type": "Text", "text": text}
    if isinstance(text, Phrase):
        c["key"] = text.key
        if text.values:
            c["args"] = [f"{k}={v}" for k, v in text.values.items()]
    c.update({"fontSize": size, "color": color})
    if align != "MiddleCenter":
        c["alignment"] = align
    c["raycastTarget"] = False
    return c


def node(name, *components, children=(), active=True, id=None, tag=None, template=None, position=None,
         rotation=None, scale=None):
    """An object; a zero position or rotation is left out, as are empty component and child lists."""
    o = {"name": name}
    if template:
        o["template"] = template
    if id:
        o["id"] = id
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None and tuple(position) != (0, 0, 0):
        o["position"] = list(position)
    if rotation is not None and tuple(rotation) != (0, 0, 0):
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return remember(o)


def comp(kind, **fields):
    """A component of any type with its fields given as keywords."""
    c = {"type": kind}
    c.update(fields)
    return remember(c)


def call(target, component, method, *args):
    """A bound call for a button or event list: target's component runs method(args)."""
    c = {"object": target, "component": component, "method": method}
    if args:
        c["args"] = list(args)
    return c


def box(size, center=(0, 0, 0), trigger=False):
    c = {"type": "BoxCollider", "size": list(size)}
    if tuple(center) != (0, 0, 0):
        c["center"] = list(center)
    if trigger:
        c["isTrigger"] = True
    return c


def kinematic():
    """A body that game code moves: it reports contacts but never falls."""
    return comp("Rigidbody", isKinematic=True, useGravity=False)


def look_at(eye, target):
    """Euler angles (pitch, yaw, 0) that turn an object at eye to face target."""
    dx, dy, dz = (t - e for t, e in zip(target, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return (round(pitch, 2), round(yaw, 2), 0)


BACK = "escape"  # the key that goes back (a gamepad's B and Start send it too)


def shortcut(key):
    """The component that makes `key` press its object's button while shown (the one on top
    when several share the key)."""
    return {"type": "KeyShortcut", "key": key}


def with_shortcut(obj, key=BACK):
    """A built button that `key` presses too."""
    obj["components"].append(shortcut(key))
    return obj


def button(name, pos, size, caption, action, color=AMBER, text_color=INK, icon=None, font=44,
           anchor=(0.5, 0.5), children=(), active=True, portrait=None, safe=False, back=False):
    """back: going back (Esc, a gamepad's B) presses this button while it is the one on top."""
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
    return node(name, rect(pos, size, anchor, portrait=portrait, safe=safe), image(color, corner=min(size) / 4),
                {"type": "Button", "onClick": action if isinstance(action, list) else [action]},
                *([shortcut(BACK)] if back else []), children=kids, active=active)


def icon(sprite, size, pos=(0, 0), color=WHITE):
    return node("Icon", rect(pos=pos, size=(size, size)), image(color, sprite, raycast=False))


def round_button(name, anchor, pos, sprite, *components, size=130, color=OVERLAY, caption=None, inside=None, active=True,
                 children=(), portrait=None):
    """A round button: its icon (none when sprite is None), a caption under it (outside the
    circle, on a backing of its own) or a word inside it. Captions and words are 32 units high,
    12 dp on the smallest phone."""
    kids = [icon(sprite, size * 0.5, (0, size * 0.12 if inside else 0))] if sprite else []
    if inside is not None:
        kids.append(node("Word", rect(pos=(0, -size * 0.27), size=(size * 0.9, 40)), label(inside, 32)))
    if caption is not None:
        kids.append(node("Caption", rect(pos=(0, -size / 2 - 28), size=(CAPTION_WIDTH, 46)),
                         image(OVERLAY, corner=23, raycast=False), label(caption, 32)))
    return node(name, rect(pos, (size, size), anchor, portrait=portrait), image(color, "circle"), *components,
                active=active, children=kids + list(children))


CAPTION_WIDTH = 206  # "Door L: shut" at 32 units


def loading_screen(message):
    """The canvas a scene shows while the next one loads: the game's name, a line of its own and
    the bar LoadingPanel fills."""
    return node("LoadingScreen", {"type": "Canvas", "sortOrder": 10, "minDpPerUnit": MIN_DP_PER_UNIT}, stretch(),
                {"type": "LoadingPanel", "loadingBar": "./BarBack/Bar"}, active=False, children=[
                    node("Backdrop", stretch(), image(NAVY)),
                    node("Title", rect((0, 120), (1000, 140)), label(tr("game.title"), 110, AMBER)),
                    node("Message", rect((0, 0), (1000, 60)), label(message, 44, MUTED)),
                    node("BarBack", rect((0, -120), (900, 48)), image(NAVY_DARK, corner=24, raycast=False), children=[
                        node("Bar", stretch(), image(AMBER, corner=24, raycast=False, imageType="Filled",
                                                     fillMethod="Horizontal", fillAmount=0.0)),
                    ]),
                ])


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
    validate(document)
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
