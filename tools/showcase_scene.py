#!/usr/bin/env python3
"""Writes assets/prefabs/showcase.json: every railway template in one landscape, with a
driving-style interface over it. It is the renderer's look check and the scene its benchmark
draws (a driving level's worth of shapes), and an example of the templates in use.

Run from anywhere: python3 tools/showcase_scene.py
"""
import json
import os
import random

from railway_prefabs import with_prefabs

WHITE = "#ffffff"
PANEL = "#0d2238c0"
AMBER = "#f2a541"


def obj(name, template=None, pos=(0, 0, 0), rot=None, components=(), children=(), active=True):
    o = {"name": name}
    if template:
        o["template"] = template
    if tuple(pos) != (0, 0, 0):
        o["position"] = [round(v, 2) for v in pos]
    if rot:
        o["rotation"] = list(rot)
    if not active:
        o["active"] = False
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def rect(anchor, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def image(color, sprite="", corner=0, **more):
    c = {"type": "Image", "color": color}
    if sprite:
        c["sprite"] = sprite
    if corner:
        c["cornerRadius"] = corner
    c.update(more)
    return c


def label(text, size, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": text, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def round_button(name, anchor, pos, icon, color=PANEL, size=150):
    return obj(name, components=[rect(anchor, pos, (size, size)), image(color, "circle"), {"type": "Button"}],
               children=[obj("Icon", components=[rect((0.5, 0.5), (0, 0), (size * 0.55, size * 0.55)),
                                                  image(WHITE, icon, raycastTarget=False)])])


def interface():
    bottom_right, bottom_left, top_left, top_right = (1, 0), (0, 0), (0, 1), (1, 1)
    controls = [round_button(n, bottom_left, (110, 110 + 170 * i), icon)
                for i, (n, icon) in enumerate([("Horn", "horn"), ("Bell", "bell"), ("Lights", "light_on"),
                                               ("Doors", "door"), ("Uncouple", "uncouple")])]
    return obj("Canvas", components=[{"type": "Canvas", "referenceResolution": [1920, 1080]}, {"type": "RectTransform"}],
               children=[
                   obj("Level", components=[rect(top_left, (40, -40), (420, 110), (0, 1)), image(PANEL, corner=24)],
                       children=[obj("Caption", components=[rect((0.5, 0.5), (0, 0), (380, 100)),
                                                            label("Level 4  Riverside", 44)])]),
                   obj("Cash", components=[rect(top_right, (-200, -40), (300, 100), (1, 1)), image(PANEL, corner=50)],
                       children=[obj("Icon", components=[rect((0, 0.5), (60, 0), (64, 64)), image(AMBER, "cash")]),
                                 obj("Amount", components=[rect((0.5, 0.5), (30, 0), (200, 90)), label("1500", 48)])]),
                   round_button("Pause", top_right, (-90, -90), "pause", size=120),
                   round_button("FastForward", top_right, (-90, -240), "fast_forward", size=120),
                   obj("Speed", components=[rect((0.5, 1), (0, -40), (360, 120), (0.5, 1)), image(PANEL, corner=30)],
                       children=[obj("Value", components=[rect((0.5, 0.5), (0, 0), (340, 110)),
                                                          label("42 km/h", 64)])]),
                   round_button("JunctionLeft", (0.5, 0), (-110, 110), "fork_left"),
                   round_button("JunctionRight", (0.5, 0), (110, 110), "fork_right"),
                   *controls,
                   obj("Throttle", components=[rect(bottom_right, (-160, 330), (120, 520)),
                                               image("#0d2238a0", corner=60),
                                               {"type": "ThrottleSlider", "radius": 200, "axis": "Vertical",
                                                "handle": "./Handle"}],
                       children=[obj("Handle", components=[rect((0.5, 0.5), (0, 90), (150, 150)),
                                                           image("#f4f4f4", "circle")])]),
                   round_button("Brake", bottom_right, (-360, 110), "brake", color="#c0392bd0"),
                   obj("Fuel", components=[rect(bottom_right, (-160, 640), (120, 24)), image("#0d2238a0", corner=12)],
                       children=[obj("Bar", components=[
                           {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                           image(AMBER, corner=12, imageType="Filled", fillAmount=0.7)])]),
                   obj("PausePanel", active=False, components=[
                       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                       image("#ff00ff")]),
               ])


def world():
    rng = random.Random(4)
    objects = [
        obj("Main Camera", pos=(-26, 6, -6), rot=(7, 52, 0),
            components=[{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.3, "farClipPlane": 450}]),
        obj("Ground", components=[{"type": "MeshRenderer", "mesh": "plane", "size": [900, 1, 900],
                                   "material": {"color": "#6aa34f"}}]),
        obj("MainLine", components=[{"type": "TrackPiece", "points": [[0, 0.5, -300], [0, 0.5, 300]]}]),
        obj("Siding", components=[{"type": "Spline", "points": [[0, 0.5, -60], [2, 0.5, -40], [6, 0.5, -20],
                                                                 [7.5, 0.5, 0], [7.5, 0.5, 60]]}]),
        obj("Station", "Station", pos=(3.9, 0, 22)),
        obj("Crossing", "Crossing", pos=(0, 0, 95)),
        obj("SignalA", "Signal", pos=(-2.6, 0, 60)),
        obj("SignalB", "Signal", pos=(-2.6, 0, 130), children=[obj("Stop", active=True), obj("Go", active=False)]),
        obj("Player", "Locomotive.Diesel", pos=(0, 0.5, 14)),
    ]
    z = 14 - 7.2
    for i, kind in enumerate(["Wagon.Coach", "Wagon.Coach", "Wagon.Box", "Wagon.Tank"]):
        length = {"Wagon.Coach": 16.0, "Wagon.Box": 11.0, "Wagon.Tank": 10.0}[kind]
        z -= length / 2 + 0.3
        objects.append(obj(f"Wagon{i + 1}", kind, pos=(0, 0.5, z)))
        z -= length / 2
    objects += [obj("Steam", "Locomotive.Steam", pos=(7.5, 0.5, 40)),
                obj("Electric", "Locomotive.Electric", pos=(7.5, 0.5, 15), rot=(0, 180, 0))]
    for i in range(10):
        side = -1 if i % 2 else 1
        objects.append(obj(f"House{i}", "House", pos=(side * rng.uniform(22, 60), 0, 95 + side * rng.uniform(10, 30) + i * 12),
                           rot=(0, rng.choice([0, 90, 180, 270]), 0)))
    trees = 0
    while trees < 160:
        x, zz = rng.uniform(-160, 160), rng.uniform(-120, 300)
        if abs(x) < 12 or (abs(zz - 95) < 8) or (0 < x < 12 and -5 < zz < 45):
            continue
        kind = "Tree.Pine" if rng.random() < 0.55 else "Tree.Round"
        scale = round(rng.uniform(0.8, 1.5), 2)
        o = obj(f"Tree{trees}", kind, pos=(x, 0, zz), rot=(0, round(rng.uniform(0, 360)), 0))
        o["scale"] = [scale, scale, scale]
        objects.append(o)
        trees += 1
    for i, (x, zz) in enumerate([(-120, 250), (90, 280), (-60, 340), (160, 150), (-180, 60), (140, -60)]):
        objects.append(obj(f"Hill{i}", "Hill", pos=(x, 0, zz)))
    return objects


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    scene = with_prefabs({"// ": "Written by tools/showcase_scene.py: the railway templates in one landscape.",
                          "objects": world() + [interface()]})
    path = os.path.join(root, "assets", "prefabs", "showcase.json")
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, root))
