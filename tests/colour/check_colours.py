#!/usr/bin/env python3
"""Where a colour carries a meaning, it is never the only thing that does: for every pair of
meanings that a player must tell apart, either they carry different shapes or letters, or their
colours stay clearly apart (CIE76 difference of at least MIN_DIFFERENCE) to normal eyes and
under simulated deuteranopia, protanopia and tritanopia (Machado, Oliveira and Fernandes 2009,
full severity, applied to linear RGB).

The colours are the renderer's: read from the scene files the game draws.

    tests/colour/check_colours.py REPO_ROOT
Prints every pair with its differences; exits 1 listing every pair told apart by colour alone
below the limit.
"""
import itertools
import json
import math
import sys
from pathlib import Path

MIN_DIFFERENCE = 20.0

SIMULATIONS = {
    "normal": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
}


def linear(hex_colour):
    h = hex_colour.lstrip("#")[:6]
    out = []
    for i in (0, 2, 4):
        c = int(h[i:i + 2], 16) / 255
        out.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    return out


def lab(rgb):
    x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]
    y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2]
    z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]

    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x / 0.95047), f(y), f(z / 1.08883)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def seen(hex_colour, simulation):
    m, c = SIMULATIONS[simulation], linear(hex_colour)
    return lab([min(1.0, max(0.0, sum(m[r][k] * c[k] for k in range(3)))) for r in range(3)])


def difference(a, b, simulation):
    return math.dist(seen(a, simulation), seen(b, simulation))


# --- what the scenes hold ------------------------------------------------------------------------

def walk(value, path=""):
    """Every object of a scene file (templates included) with its path."""
    if isinstance(value, dict):
        name = value.get("name")
        here = f"{path}/{name}" if isinstance(name, str) else path
        if isinstance(name, str):
            yield here, value
        for k, v in value.items():
            if k == "templates" and isinstance(v, dict):
                for t, template in v.items():
                    yield from walk(template, f"{path}/templates/{t}")
            elif isinstance(v, (dict, list)):
                yield from walk(v, here)
    elif isinstance(value, list):
        for v in value:
            yield from walk(v, path)


def mesh_of(o, materials):
    """(shape, colour) of an object's MeshRenderer, or None."""
    for c in (o or {}).get("components", []):
        if c.get("type") == "MeshRenderer":
            material = c.get("material", {})
            if isinstance(material, str):
                material = materials.get(material, {})
            return c.get("mesh", "box"), material.get("color")
    return None


def child(o, name):
    return next((c for c in (o or {}).get("children", []) if c.get("name") == name), None)


def mark_of(o):
    """The shape of an object's symbol: its mesh and how it is turned (a box turned 45 degrees is
    a diamond, not a square); None without one."""
    shape = mesh_of(o, {})
    return None if shape is None else (shape[0], tuple(o.get("rotation", [0, 0, 0])))


# The part of each engine that a player sees from above (the map's camera): its roof.
ROOFS = {"TM.Steam": "CabRoof", "TM.Diesel": "HoodRoof", "TM.Electric": "Roof"}


def tm_meanings(root):
    scene = json.loads((root / "assets/scenes/tm.json").read_text(encoding="utf-8"))
    materials = scene.get("materials", {})
    templates = scene.get("templates", {})
    signs, trains, lamps, faults = [], [], {}, []
    # A station's sign can show any of the looks a train may wear: every look's sign, as the
    # generator draws it from its one table; the signs in the scene must be among them.
    sys.path.insert(0, str(root / "tools"))
    import tm_scene  # noqa: E402
    for i in range(len(tm_scene.LOOK_COLOURS)):
        board = child(tm_scene.station_sign(i, [0, 0, 0]), "Board")
        signs.append((mesh_of(board, materials)[1], mark_of(child(board, "Symbol")), f"sign of look {i}"))
    drawn = {(c, m) for c, m, _ in signs}
    for path, o in walk(scene):
        board = child(o, "Board") if o.get("name") == "Sign" else None
        if board and (mesh_of(board, materials)[1], mark_of(child(board, "Symbol"))) not in drawn:
            faults.append(f"{path}: a sign that is no look's")
        if "/templates/TMTrain/" in path and path.rsplit("/", 2)[-2] == "Engine" and o.get("template") in ROOFS:
            roof = next((part for _, part in walk(templates.get(o["template"], {})) if part.get("name") == ROOFS[o["template"]]),
                        None)
            trains.append((mesh_of(roof, materials)[1], mark_of(child(o, "Symbol")), f"{o['template']} ({o['name']})"))
        if o.get("name") == "Head" and child(o, "Green") and child(o, "Red"):
            for meaning in ("Green", "Red"):
                shape, colour = mesh_of(child(o, meaning), materials)
                lamps.setdefault(meaning, (colour, (shape,), path + "/" + meaning))
    return {"TM station signs (their frames)": signs,
            "TM trains (their engines' roofs, as the map shows them)": trains,
            "TM junction and signal lamps": list(lamps.values())}, faults


def driving_meanings(root):
    scene = json.loads((root / "assets/scenes/driving.json").read_text(encoding="utf-8"))
    gauge, throttle = {}, {}
    for path, o in walk(scene):
        if path.endswith("/Controls/Gauge"):
            for meaning in ("Forward", "Reverse"):
                part = child(o, meaning)
                colour = next(c["color"] for c in part["components"] if c.get("type") == "Image")
                gauge[meaning] = colour
        if path.endswith("/Controls/Throttle"):
            for meaning in ("Forward", "Reverse"):
                part = child(o, meaning)
                throttle[meaning] = next(c["text"] for c in part["components"] if c.get("type") == "Text")
    return {"The throttle's forward and reverse": [(gauge[m], ("label", throttle.get(m)), f"Controls/Gauge/{m}")
                                                    for m in ("Forward", "Reverse")]}


def prefab_meanings(root):
    prefabs = json.loads((root / "assets/prefabs/railway.json").read_text(encoding="utf-8"))
    materials = prefabs.get("materials", {})
    lamps = {}
    for path, o in walk(prefabs):
        for meaning, lamp_name in (("Warning", "LampL"), ("Clear", "Lamp")):
            part = child(o, meaning)
            lamp = child(part, lamp_name) if part else None
            if lamp and o.get("name") == "Face":
                shape, colour = mesh_of(lamp, materials)
                lamps.setdefault(meaning, (colour, (shape,), path + "/" + meaning))
    return {"Crossing lamps": list(lamps.values())}


def main():
    root = Path(sys.argv[1])
    tm, faults = tm_meanings(root)
    groups = {**tm, **driving_meanings(root), **prefab_meanings(root)}
    for group, items in groups.items():
        print(group)
        if len(items) < 2:
            faults.append(f"{group}: found {len(items)} meaning(s) in the scenes, expected at least two")
        for (ca, ma, pa), (cb, mb, pb) in itertools.combinations(items, 2):
            diffs = {s: difference(ca, cb, s) for s in SIMULATIONS}
            worst = min(diffs, key=diffs.get)
            marked = ma is not None and mb is not None and ma != mb
            told = "shape or letter" if marked else "colour alone"
            print(f"  {pa} {ca} / {pb} {cb}: " + ", ".join(f"{s} {d:.0f}" for s, d in diffs.items()) + f"; by {told}")
            if not marked and diffs[worst] < MIN_DIFFERENCE:
                faults.append(f"{group}: {pa} and {pb} differ by colour alone, and under {worst} by only "
                              f"{diffs[worst]:.0f} (at least {MIN_DIFFERENCE:.0f} wanted): give each a shape or a letter")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
