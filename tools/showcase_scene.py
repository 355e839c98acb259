#!/usr/bin/env python3
"""Writes assets/prefabs/showcase.json: every railway template in one landscape, with a
driving-style interface over it. It is the renderer's look check and the scene its benchmark
draws (a driving level's worth of shapes), and an example of the templates in use.

Run from anywhere: python3 tools/showcase_scene.py   (--check: compare with the committed file)
"""
import random

from railway_prefabs import with_prefabs
from scenekit import AMBER, OVERLAY, comp, image, label, main, node, rect, round_button, stretch

BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT = (0, 0), (1, 0), (0, 1), (1, 1)
BACKING = "#0d2238a0"


def interface():
    controls = [round_button(n, BOTTOM_LEFT, (110, 110 + 170 * i), sprite, comp("Button"), size=150)
                for i, (n, sprite) in enumerate([("Horn", "horn"), ("Bell", "bell"), ("Lights", "light_on"),
                                                 ("Doors", "door"), ("Uncouple", "uncouple")])]
    return node("Canvas", comp("Canvas", referenceResolution=[1920, 1080]), comp("RectTransform"), children=[
        node("Level", rect((40, -40), (420, 110), TOP_LEFT, (0, 1)), image(OVERLAY, corner=24),
             children=[node("Caption", rect(size=(380, 100)), label("Level 4  Riverside", 44))]),
        node("Cash", rect((-200, -40), (300, 100), TOP_RIGHT, (1, 1)), image(OVERLAY, corner=50), children=[
            node("Icon", rect((60, 0), (64, 64), (0, 0.5)), image(AMBER, "cash")),
            node("Amount", rect((30, 0), (200, 90)), label("1500", 48))]),
        round_button("Pause", TOP_RIGHT, (-90, -90), "pause", comp("Button")),
        round_button("FastForward", TOP_RIGHT, (-90, -240), "fast_forward", comp("Button")),
        node("Speed", rect((0, -40), (360, 120), (0.5, 1), (0.5, 1)), image(OVERLAY, corner=30),
             children=[node("Value", rect(size=(340, 110)), label("42 km/h", 64))]),
        round_button("JunctionLeft", (0.5, 0), (-110, 110), "fork_left", comp("Button"), size=150),
        round_button("JunctionRight", (0.5, 0), (110, 110), "fork_right", comp("Button"), size=150),
        *controls,
        node("Throttle", rect((-160, 330), (120, 520), BOTTOM_RIGHT), image(BACKING, corner=60),
             comp("ThrottleSlider", radius=200, axis="Vertical", handle="./Handle"),
             children=[node("Handle", rect((0, 90), (150, 150)), image("#f4f4f4", "circle"))]),
        round_button("Brake", BOTTOM_RIGHT, (-360, 110), "brake", comp("Button"), size=150, color="#c0392bd0"),
        node("Fuel", rect((-160, 640), (120, 24), BOTTOM_RIGHT), image(BACKING, corner=12),
             children=[node("Bar", stretch(), image(AMBER, corner=12, imageType="Filled", fillAmount=0.7))]),
        node("PausePanel", stretch(), image("#ff00ff"), active=False),
    ])


def world():
    rng = random.Random(4)
    objects = [
        node("Main Camera", comp("Camera", fieldOfView=55, nearClipPlane=0.3, farClipPlane=450),
             position=(-26, 6, -6), rotation=(7, 52, 0)),
        node("Ground", comp("MeshRenderer", mesh="plane", size=[900, 1, 900], material={"color": "#6aa34f"})),
        node("MainLine", comp("TrackPiece", points=[[0, 0.5, -300], [0, 0.5, 300]])),
        node("Siding", comp("Spline", points=[[0, 0.5, -60], [2, 0.5, -40], [6, 0.5, -20], [7.5, 0.5, 0],
                                              [7.5, 0.5, 60]])),
        node("Station", template="Station", position=(3.9, 0, 22)),
        node("Crossing", template="Crossing", position=(0, 0, 95)),
        node("SignalA", template="Signal", position=(-2.6, 0, 60)),
        node("SignalB", template="Signal", position=(-2.6, 0, 130),
             children=[node("Stop", active=True), node("Go", active=False)]),
        node("Player", template="Locomotive.Diesel", position=(0, 0.5, 14)),
    ]
    z = 14 - 7.2
    for i, kind in enumerate(["Wagon.Coach", "Wagon.Coach", "Wagon.Box", "Wagon.Tank"]):
        length = {"Wagon.Coach": 16.0, "Wagon.Box": 11.0, "Wagon.Tank": 10.0}[kind]
        z -= length / 2 + 0.3
        objects.append(node(f"Wagon{i + 1}", template=kind, position=(0, 0.5, round(z, 2))))
        z -= length / 2
    objects += [node("Steam", template="Locomotive.Steam", position=(7.5, 0.5, 40)),
                node("Electric", template="Locomotive.Electric", position=(7.5, 0.5, 15), rotation=(0, 180, 0))]
    for i in range(10):
        side = -1 if i % 2 else 1
        x, zz = side * rng.uniform(22, 60), 95 + side * rng.uniform(10, 30) + i * 12
        objects.append(node(f"House{i}", template="House", position=(round(x, 2), 0, round(zz, 2)),
                            rotation=(0, rng.choice([0, 90, 180, 270]), 0)))
    trees = 0
    while trees < 160:
        x, zz = rng.uniform(-160, 160), rng.uniform(-120, 300)
        if abs(x) < 12 or (abs(zz - 95) < 8) or (0 < x < 12 and -5 < zz < 45):
            continue
        kind = "Tree.Pine" if rng.random() < 0.55 else "Tree.Round"
        scale = round(rng.uniform(0.8, 1.5), 2)
        objects.append(node(f"Tree{trees}", template=kind, position=(round(x, 2), 0, round(zz, 2)),
                            rotation=(0, round(rng.uniform(0, 360)), 0), scale=[scale, scale, scale]))
        trees += 1
    for i, (x, zz) in enumerate([(-120, 250), (90, 280), (-60, 340), (160, 150), (-180, 60), (140, -60)]):
        objects.append(node(f"Hill{i}", template="Hill", position=(x, 0, zz)))
    return objects


if __name__ == "__main__":
    main("assets/prefabs/showcase.json",
         with_prefabs({"// ": "Written by tools/showcase_scene.py: the railway templates in one landscape.",
                       "objects": world() + [interface()]}))
