#!/usr/bin/env python3
"""Writes assets/scenes/tm.json, the TM scene (build index 2), from the layouts below.

Fourteen levels, one root each under "Levels": levels 0 to 3 (the first lessons: a junction, a
signal, the lever and its works train, railway trains) are laid out by hand below, levels 4 to 13
are built by table_layout() from their tables in levels/tm_levels.py. Each root starts hidden and
the level manager shows the stored one, so nothing of the other levels ever meets a physics step.

Track rules the layouts follow:
- TM cars keep their fraction of the path when a junction moves them to another spline, so every
  route from one entry is a spline of the same length that shares the entry's points up to its
  fork; a route that comes out short is lengthened past its station, where no car ever gets.
  A junction trigger sits where the routes still coincide (two control points before the fork),
  and sends the car forward (noBackward).
- Railway trains take the first active track piece at a fork, so a junction's guides are the
  first pieces of its two branches; a rail bed spline under each branch keeps the rails drawn
  while its piece is switched off.

The camera looks down on the map at 65 degrees; junctions and signals carry tap boxes of 15 by
19 metres, about 100 pixels on a 1280 x 720 screen and still 50 at the widest view a level opens.

Run from anywhere: python3 tools/tm_scene.py   (--check: only tell whether tm.json is current;
--taps: print the screen points of the tappable objects for the playthrough scripts)
"""
import json
import math
import sys

import level_results
import railway_prefabs as prefabs
import scene_sounds
from levels.tm_levels import LEVELS as TM_TABLES
from scenekit import (GAME, AMBER, GREEN, INK, MIN_DP_PER_UNIT, MUTED, NAVY, NAVY_DARK, PANEL, WHITE, box, button, call, image, kinematic,
                      TEXTS, label, loading_screen, main, node, rect, safe_area, stretch, tr)

LEVEL_COUNT = GAME["levels"]["tm"]
LEVELS_ROOT = "Levels"     # the level manager's object
FLOW = "LevelFlow"         # the UI flow's object
RAIL_Y = 0.2               # rails lie just above the ground

# Screen and camera the map is designed for.
SCREEN = (1280, 720)
CAMERA = {"position": (0, 66, -26), "pitch": 65, "fov": 60}

# TM trains
TM_SPEED = 8.0             # metres per second along the spline
CAR_SPACING = 5.0          # between the centres of two cars of a train
CAR_BOX = {"center": [0, 1.6, 0], "size": [2.2, 2.6, 4.2]}

# Colours of the map's own (the shared ones are the kit's)
RED = "#d64541"
DIM = "#000000a0"

MATERIALS = {
    # The floor's looks, one per level in turn.
    "Grass": {"color": "#5f9e4c"},
    "Meadow": {"color": "#86ad52"},
    "Sand": {"color": "#c8b27a"},
    "Snow": {"color": "#dfe6ea"},
    # Junctions and signals (trains, stations and scenery are the shared railway models)
    "Steel": {"color": "#4a5058"},
    "Lever": {"color": "#f2a541"},
    "Pad": {"color": "#2b3a4a"},
    "LampGreen": {"color": "#3ddc6a", "emissive": True},
    "LampRed": {"color": "#ff4b3e", "emissive": True},
}
FLOOR_MATERIALS = ["Grass", "Meadow", "Sand", "Snow"]


# --- splines --------------------------------------------------------------------------------
# The engine's splines, measured the engine's way: centripetal Catmull-Rom through the points,
# mirrored phantom points at open ends, 32 chords per piece.

SAMPLES = 32


def _sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def _add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def _mul(a, s):
    return tuple(x * s for x in a)


def _len(a):
    return math.sqrt(sum(x * x for x in a))


def _segments(p):
    n = len(p)

    def at(i):
        if i < 0:
            return _sub(_mul(p[0], 2), p[1])
        if i >= n:
            return _sub(_mul(p[n - 1], 2), p[n - 2])
        return p[i]

    def knot(a, b):
        return max(math.sqrt(_len(_sub(b, a))), 1e-4)

    segs = []
    for i in range(n - 1):
        p0, p1, p2, p3 = at(i - 1), at(i), at(i + 1), at(i + 2)
        if _len(_sub(p2, p1)) <= 1e-6:
            segs.append(((0, 0, 0), (0, 0, 0), (0, 0, 0), p1))
            continue
        t01, t12, t23 = knot(p0, p1), knot(p1, p2), knot(p2, p3)
        m1 = _mul(_add(_sub(_mul(_sub(p1, p0), 1 / t01), _mul(_sub(p2, p0), 1 / (t01 + t12))),
                       _mul(_sub(p2, p1), 1 / t12)), t12)
        m2 = _mul(_add(_sub(_mul(_sub(p2, p1), 1 / t12), _mul(_sub(p3, p1), 1 / (t12 + t23))),
                       _mul(_sub(p3, p2), 1 / t23)), t12)
        a = _add(_add(_sub(_mul(p1, 2), _mul(p2, 2)), m1), m2)
        b = _sub(_sub(_add(_mul(p1, -3), _mul(p2, 3)), _mul(m1, 2)), m2)
        segs.append((a, b, m1, p1))
    return segs


def _at(seg, t):
    a, b, c, d = seg
    return tuple(((a[i] * t + b[i]) * t + c[i]) * t + d[i] for i in range(3))


def spline_table(points):
    """(distances, samples) along the curve, as the engine tabulates it."""
    dist, pts = [0.0], [_at(_segments(points)[0], 0.0)]
    for seg in _segments(points):
        for k in range(1, SAMPLES + 1):
            q = _at(seg, k / SAMPLES)
            dist.append(dist[-1] + _len(_sub(q, pts[-1])))
            pts.append(q)
    return dist, pts


def spline_length(points):
    return spline_table(points)[0][-1]


def point_at(points, d):
    dist, pts = spline_table(points)
    for i in range(1, len(dist)):
        if dist[i] >= d:
            t = (d - dist[i - 1]) / max(dist[i] - dist[i - 1], 1e-9)
            return _add(pts[i - 1], _mul(_sub(pts[i], pts[i - 1]), t))
    return pts[-1]


def lengthen(points, target):
    """The points with the last one moved on along the final direction until the curve is
    `target` long (routes from one entry must all be equally long)."""
    last, before = points[-1], points[-2]
    direction = _mul(_sub(last, before), 1 / _len(_sub(last, before)))
    lo, hi = 0.0, target
    for _ in range(80):
        mid = (lo + hi) / 2
        if spline_length(points[:-1] + [_add(last, _mul(direction, mid))]) < target:
            lo = mid
        else:
            hi = mid
    return points[:-1] + [_add(last, _mul(direction, (lo + hi) / 2))]


def equal_routes(routes):
    """Lengthens every route of one entry to the longest of them."""
    target = max(spline_length(r) for r in routes.values())
    out = {}
    for name, pts in routes.items():
        out[name] = pts if abs(spline_length(pts) - target) < 1e-6 else lengthen(pts, target)
        assert abs(spline_length(out[name]) - target) < 1e-4, name
    return out


def flat(*xz):
    """Track points at rail height from (x, z) pairs."""
    return [(float(x), RAIL_Y, float(z)) for x, z in xz]


def arc(center, radius, start_deg, end_deg, step=15):
    """(x, z) points on a circle; angles from +x towards +z."""
    n = max(1, round(abs(end_deg - start_deg) / step))
    return [(center[0] + radius * math.cos(math.radians(start_deg + (end_deg - start_deg) * i / n)),
             center[1] + radius * math.sin(math.radians(start_deg + (end_deg - start_deg) * i / n)))
            for i in range(n + 1)]


def mirror_z(xz, about):
    return [(x, 2 * about - z) for x, z in xz]


def mirror_x(xz):
    return [(-x, z) for x, z in xz]


def r3(v):
    return [round(c, 3) for c in v]


# --- screen points --------------------------------------------------------------------------

def to_screen(world):
    """Screen pixels (origin bottom left) of a world point seen by the map camera."""
    px, py, pz = CAMERA["position"]
    x, y, z = world[0] - px, world[1] - py, world[2] - pz
    t = math.radians(CAMERA["pitch"])
    ly = y * math.cos(t) + z * math.sin(t)
    lz = -y * math.sin(t) + z * math.cos(t)
    h = math.tan(math.radians(CAMERA["fov"]) / 2)
    aspect = SCREEN[0] / SCREEN[1]
    return ((x / (lz * h * aspect) + 1) / 2 * SCREEN[0], (ly / (lz * h) + 1) / 2 * SCREEN[1])


TAPS = {}  # name -> world point of a tap box's centre, for --taps


# --- building blocks ------------------------------------------------------------------------

def shape(mesh, material, size, offset=(0, 0, 0)):
    c = {"type": "MeshRenderer", "mesh": mesh, "material": material, "size": list(size)}
    if tuple(offset) != (0, 0, 0):
        c["offset"] = list(offset)
    return c


def spline_object(name, points):
    return node(name, {"type": "Spline", "points": [r3(p) for p in points]})


def lamp(name, position, *, lit_green):
    """A lamp on a post: a green ring for go and a red cross for stop, facing the camera."""
    return node(name, shape("cylinder", "Steel", (0.35, 3.2, 0.35), (0, 1.6, 0)), position=list(position),
                children=[
                    node("Head", shape("box", "Steel", (2.8, 2.8, 0.3)), position=[0, 3.8, 0],
                         rotation=[CAMERA["pitch"], 0, 0], children=[
                             node("Green", shape("ring", "LampGreen", (2.3, 2.3, 1), (0, 0, -0.2)), active=lit_green),
                             node("Red", shape("cross", "LampRed", (2.3, 2.3, 1), (0, 0, -0.2)), active=not lit_green),
                         ]),
                ])


def tree(x, z, size, kind):
    return {"name": "Tree", "template": f"Tree.{kind}", "position": [x, 0, z], "scale": size}


def house(x, z, turn):
    return {"name": "House", "template": "House", "position": [x, 0, z], "rotation": [0, turn, 0]}


# The shared station is 40 m long with its track along its -x edge; here it is shrunk to 16 m
# and set so that its edge runs 1.6 m from the track's centre line.
STATION_SCALE = [0.8, 0.8, 0.4]
STATION_OFFSET = 1.6 + 4.6 * 0.8 / 2


def station(name, position, along, kind="tm", side=1, bound_look=None):
    """A station: its trigger volume across the track and a platform beside it. `along` is the
    track's direction there ("x" or "z"); `side` puts the platform on the +x / +z side (1) or
    the other (-1). `bound_look`: the look of the trains bound for it, whose colours its sign
    shows, so a player can tell which train belongs where."""
    x, z = position
    if along == "z":
        at, turn = [STATION_OFFSET * side, 0, 0], 0 if side > 0 else 180
        # Towards the camera: a station at the top of the map keeps its sign on screen.
        sign_at = [(STATION_OFFSET + 6) * side, 0, -6]
    else:
        at, turn = [0, 0, STATION_OFFSET * side], -90 if side > 0 else 90
        sign_at = [0, 0, (STATION_OFFSET + 6) * side]
    sign = [] if bound_look is None else [station_sign(bound_look, sign_at)]
    return node(name, {"type": "TMStation", "levelManager": LEVELS_ROOT},
                box((4, 4, 4) if kind == "tm" else (5, 5, 5), (0, 2, 0), trigger=True),
                position=[x, 0, z], children=[
                    {"name": "Platform", "template": "Station", "position": at, "rotation": [0, turn, 0],
                     "scale": STATION_SCALE},
                    *sign,
                ])


def station_sign(look, position):
    """A board on a post beside the platform in the colours of the trains bound for the station,
    with their look's symbol on its face (colours alone fail some eyes), tilted to face the camera
    like the lamps, lit so it reads on any floor."""
    frame, face = LOOK_COLOURS[look]
    return node("Sign", shape("cylinder", "Steel", (0.5, 5, 0.5), (0, 2.5, 0)), position=position, children=[
        node("Board", shape("box", {"color": frame, "emissive": True}, (6.6, 6.6, 0.4)), position=[0, 6.4, 0],
             rotation=[CAMERA["pitch"], 0, 0],
             children=[node("Colour", shape("box", {"color": face, "emissive": True}, (4.8, 4.8, 0.2), (0, 0, -0.25))),
                       look_symbol(look, facing="camera")]),
    ])


def explosion():
    """The level's crash effect: a burst of fire and a cloud of smoke, hidden until a crash."""
    return node("Explosion", {"type": "ParticleSystem", "duration": 0.3, "rate": 0, "burst": 60, "lifetime": 1.2,
                              "speed": 9, "gravity": -4, "size": 1.3, "color": "#ffb347",
                              "endColor": "#ff450000", "maxParticles": 80},
                active=False, children=[
                    node("Smoke", {"type": "ParticleSystem", "duration": 3, "rate": 18, "lifetime": 3, "speed": 2.5,
                                   "gravity": 1.5, "size": 2.4, "color": "#555555d0", "endColor": "#9a9a9a00",
                                   "maxParticles": 80}),
                ])


# --- TM trains ------------------------------------------------------------------------------
# A train root and its cars come from the "TMTrain" template; each instance says which spline
# its cars follow, from where, and which explosion they set off.

# Three looks, each an engine and its wagons in one livery: the shared railway models in this
# mode's colours, shrunk to cars of about 4.3 m (the models are full size: 10 to 16 m long).
# (template name, the shared model that makes it, its length in metres, where its middle is)
def recoloured(model, colours):
    """The model with the named parts in other colours: seen from above a train is mostly roof,
    so the roofs carry the livery."""
    model = json.loads(json.dumps(model))

    def walk(o):
        if o.get("name") in colours:
            o["components"][0]["material"]["color"] = colours[o["name"]]
        for child in o.get("children", []):
            walk(child)
    walk(model)
    return model


LOOKS = [
    (("TM.Steam", recoloured(prefabs.steam(), {"CabRoof": "#f2c230"}), 12.1, 1.05),
     ("TM.Coach", recoloured(prefabs.coach("#8e2b22", "#f1e3c6"), {"Roof": "#f1e3c6"}), 16.4, 0)),
    (("TM.Diesel", recoloured(prefabs.diesel("#2e6fbd", "#e8eef5"), {"HoodRoof": "#e8eef5"}), 14.4, 0),
     ("TM.Tank", prefabs.tank_wagon("#3b7dd8"), 10.4, 0)),
    (("TM.Electric", recoloured(prefabs.electric("#2f8f4e", "#f2c230"), {"Roof": "#7ccf6a"}), 15.4, 0),
     ("TM.Box", recoloured(prefabs.box_wagon("#3f7a3a"), {"Roof": "#7ccf6a"}), 11.4, 0)),
]
TM_CAR_LENGTH = 4.3
# What each look reads as from above, as (frame, face) of the signs of the stations its trains
# are bound for: cream roofs on red coaches, a blue diesel and tanks, green roofs.
LOOK_COLOURS = [("#8e2b22", "#f1e3c6"), ("#e8eef5", "#2e6fbd"), ("#3f7a3a", "#7ccf6a")]
# And each look's symbol, on its stations' signs and on the roof of its engine, for the eyes that
# cannot tell its colours apart: a disc, a triangle, a diamond (shape, turn about the facing
# axis), in the ink that stands out on its sign's face.
LOOK_SYMBOLS = [("cylinder", 0, INK), ("wedge", 0, WHITE), ("box", 45, INK)]


def look_symbol(look, facing):
    """The look's symbol, 3 m across: on a sign's face (`facing` "camera", the board's -z) or
    lying on a roof ("up")."""
    mesh, turn, ink = LOOK_SYMBOLS[look]
    flat = {"cylinder": (3.0, 0.2, 3.0), "wedge": (3.2, 2.8, 0.2), "box": (2.3, 0.2, 2.3) if facing == "up" else (2.3, 2.3, 0.2)}[mesh]
    if facing == "camera":
        # A disc faces the camera turned about x; the triangle's and the diamond's faces already do.
        rotation = [90, 0, 0] if mesh == "cylinder" else [0, 0, turn]
        return node("Symbol", shape(mesh, {"color": ink, "emissive": True}, flat), position=[0, 0, -0.45],
                    rotation=rotation)
    rotation = [90, 0, 0] if mesh == "wedge" else [0, turn, 0]
    return node("Symbol", shape(mesh, {"color": INK}, flat), rotation=rotation)


def look_templates():
    out = {}
    for engine, wagon in LOOKS:
        for name, model, _, _ in (engine, wagon):
            model = dict(model)
            model.pop("name")
            out[name] = model
    return out


def look(i, model):
    name, _, length, middle = model
    sz = TM_CAR_LENGTH / length
    return {"name": f"Look{i}", "template": name, "position": [0, 0, round(-middle * sz, 3)],
            "scale": [0.72, 0.55, round(sz, 4)]}


def engine_look(i):
    """The first car in look i, its symbol on the roof: the look's sign, told by shape too."""
    car = look(i, LOOKS[i][0])
    symbol = look_symbol(i, facing="up")
    sx, sy, sz = car["scale"]
    # Above the tallest roof, and sized in metres whatever the car's own scale.
    symbol["position"] = [0, 5.0, round(LOOKS[i][0][3], 3)]
    symbol["components"][0]["size"] = [round(a / b, 3) for a, b in zip(symbol["components"][0]["size"], (sx, sy, sz))]
    car["children"] = [symbol]
    return car


def wagon_look(i):
    return look(i, LOOKS[i][1])


CARS = ["Engine", "Wagon1", "Wagon2", "Wagon3"]


def train_template():
    def car(name, looks, engine):
        kids = list(looks)
        if name == "Wagon3":
            # The tail of every train: passing a light-reset volume turns a signal's lights green.
            kids.append(node("TailMarker", box((1, 1, 1), (0, 1.5, -1.5), trigger=True), tag="DummyStation"))
        return node(name, kinematic(), box(CAR_BOX["size"], CAR_BOX["center"]),
                    {"type": "PathFollower", "followSpeed": TM_SPEED},
                    {"type": "TMEngineAndWagon", "isEngine": engine, "isWagon": not engine},
                    tag="TMTrain", children=kids)

    looks = {"engines": "Engine", "wagons1": "Wagon1", "wagons2": "Wagon2", "wagons3": "Wagon3"}
    randomiser = {"type": "TrainRandomiser"}
    randomiser.update({k: [f"./{v}/Look{i}" for i in range(3)] for k, v in looks.items()})
    randomiser["splineFollowers"] = [f"./{c}" for c in CARS]
    return node("Train", randomiser, children=[
        car("Engine", [engine_look(i) for i in range(3)], True),
        *[car(name, [wagon_look(i) for i in range(3)], False) for name in CARS[1:]],
    ])


def tm_train(name, level, spline, points, engine_distance, look=None):
    """A train whose engine starts `engine_distance` metres along the spline, wagons behind;
    in the given look, or one drawn when it starts."""
    length = spline_length(points)
    kids = []
    for k, car in enumerate(CARS):
        d = engine_distance - k * CAR_SPACING
        assert d >= 0, f"{name}: {car} would start before the spline"
        kids.append({"name": car, "components": [
            {"type": "PathFollower", "spline": f"{LEVELS_ROOT}/{level}/Tracks/{spline}", "startPosition": round(d / length, 6)},
            {"type": "TMEngineAndWagon", "explosion": f"{LEVELS_ROOT}/{level}/Explosion"},
        ]})
    train = {"template": "TMTrain", "name": name, "children": kids}
    if look is not None:
        train["components"] = [{"type": "TrainRandomiser", "look": look}]
    return train


# --- railway trains -------------------------------------------------------------------------

def rail_train(name, level, start, heading, wagons=2, max_speed=36):
    """A railway locomotive with wagons behind, driven at full throttle; its front trigger ends
    the level when another railway vehicle runs into it. `heading`: unit (x, z) of travel."""
    hx, hz = heading
    yaw = math.degrees(math.atan2(hx, hz))
    loco_length, wagon_length, gap = 8.4, 7.2, 0.9
    kids = []
    wagon_paths = []
    behind = loco_length / 2
    for i in range(1, wagons + 1):
        behind += gap + wagon_length / 2
        pos = [start[0] - hx * behind, RAIL_Y, start[1] - hz * behind]
        wagon_paths.append(f"../Wagon{i}")
        kids.append(node(f"Wagon{i}", {"type": "RailWagon"}, kinematic(), box((2.8, 2.8, wagon_length), (0, 1.9, 0)),
                         position=r3(pos), rotation=[0, round(yaw, 3), 0], children=[
                             {"name": "Body", "template": "Wagon.Box", "scale": [0.95, 0.8, round(wagon_length / 11.4, 4)]}]))
        behind += wagon_length / 2
    loco = node("Loco", {"type": "LocomotiveController", "acceleration": 1, "maxSpeed": max_speed, "wagons": wagon_paths},
                kinematic(), box((2.8, 3.2, loco_length), (0, 2.1, 0)),
                position=r3([start[0], RAIL_Y, start[1]]), rotation=[0, round(yaw, 3), 0],
                children=[{"name": "Body", "template": "Locomotive.Diesel",
                           "scale": [0.95, 0.8, round(loco_length / 14.4, 4)]},
                          node("Front", {"type": "TrainFrontCollision", "explosion": f"{LEVELS_ROOT}/{level}/Explosion"},
                               box((2.4, 2.4, 1.6), (0, 2.0, 0), trigger=True), position=[0, 0, loco_length / 2 + 1.2])])
    return node(name, children=[loco] + kids)


def piece(name, points, nxt=(), active=True, curved=False):
    comps = []
    if curved:
        comps.append({"type": "Spline", "points": [r3(p) for p in points]})
        comps.append({"type": "TrackPiece", "next": list(nxt)})
    else:
        comps.append({"type": "TrackPiece", "points": [r3(p) for p in points], "next": list(nxt)})
    return node(name, *comps, active=active)


# --- junctions and signals ------------------------------------------------------------------

def tap_box():
    """What a finger hits: a box over the control, above the trains' roofs, still about 50
    pixels each way when a level opens the view to 120 degrees (the tilted view shortens its
    depth, hence the extra metres along z)."""
    return box((15, 3, 19), (0, 5.5, 0), trigger=True)


def junction(name, level, lever_at, lamp1, lamp2, guide1, guide2):
    """A tappable junction: the lever object (its tap box, a pad and the two branches' lamps)
    and the two guides, each the junction trigger or the first track piece of its branch.
    guide1 and guide2 are the guide objects' paths; lamps are (x, z) relative to the lever."""
    x, z = lever_at
    TAPS[f"{level}/{name}"] = (x, 5.5, z)
    lever = node("Lever", {"type": "TrackChangerTM", "track1Red": "./Lamp1/Head/Red", "track1Green": "./Lamp1/Head/Green",
                           "track1GuideCollider": guide1, "track2Red": "./Lamp2/Head/Red",
                           "track2Green": "./Lamp2/Head/Green", "track2GuideCollider": guide2},
                 tap_box(), shape("cylinder", "Pad", (7, 0.3, 7), (0, 0.15, 0)),
                 shape("box", "Lever", (0.8, 2.6, 0.8), (0, 1.4, 0)),
                 position=[x, 0, z], children=[
                     lamp("Lamp1", (lamp1[0], 0, lamp1[1]), lit_green=True),
                     lamp("Lamp2", (lamp2[0], 0, lamp2[1]), lit_green=False),
                 ])
    return lever


def junction_guides(route1, route2, level, at, size=(3, 3, 5)):
    """The two junction triggers of a spline fork: guide 1 sends cars onto route 1, guide 2
    onto route 2; only the open one is active."""
    x, z = at
    return [node(f"Guide{i}", box(size, (0, 1.5, 0), trigger=True),
                 {"type": "ChangeSplineTrack", "splineToSet": f"{LEVELS_ROOT}/{level}/Tracks/{route}", "noBackward": True},
                 position=[x, 0, z], active=(i == 1))
            for i, route in ((1, route1), (2, route2))]


def signal(name, level, mast_at, zone_at, zone_size):
    """A tappable signal beside the track and, on the track in front of it, its stop zone."""
    x, z = mast_at
    TAPS[f"{level}/{name}"] = (x, 5.5, z)
    zx, zz = zone_at
    return node(name, children=[
        node("Signal", {"type": "TrainSignal", "redLights": ["./Mast/Head/Red"], "greenLights": ["./Mast/Head/Green"],
                        "signalStopper": "../Zone"},
             tap_box(), shape("cylinder", "Pad", (6, 0.3, 6), (0, 0.15, 0)),
             position=[x, 0, z], children=[lamp("Mast", (0, 0, 0), lit_green=True)]),
        node("Zone", {"type": "TrainSignalStop"}, box(zone_size, (0, 1.5, 0), trigger=True),
             position=[zx, 0, zz], active=False),
    ])


def light_reset(name, at, size, signal_path):
    """A light-reset volume: the tail of a train passing it turns the signal's lights green."""
    return node(name, {"type": "TrainSignalEnabler", "greenLights": [f"{signal_path}/Mast/Head/Green"],
                       "redLights": [f"{signal_path}/Mast/Head/Red"]},
                box(size, (0, 1.5, 0), trigger=True), position=[at[0], 0, at[1]])


def scenery(spots, houses=()):
    """Trees at (x, z, height in metres): pines when tall, round ones when short; houses at
    (x, z, turn)."""
    return node("Scenery", children=[tree(x, z, round(h / 6.5, 2), "Pine" if h >= 7 else "Round") for x, z, h in spots]
                + [house(x, z, t) for x, z, t in houses])


# --- the four layouts -----------------------------------------------------------------------
# Coordinates are (x, z) on the ground: x to the right of the screen, z up it. The camera sees
# about x -59..59 at the bottom edge (z -32) and x -102..102 at the top (z 68).

def fork_routes(trunk, fork, radius, north_end, south_end, centre):
    """Two routes that leave a western `trunk` at (fork, centre), turn north or south on a
    quarter circle and run on to their ends; equally long."""
    north = arc((fork, centre + radius), radius, -90, 0)
    south = mirror_z(north, centre)
    nx = north[-1][0]
    return equal_routes({
        "North": flat(*trunk, *north, *[(nx, z) for z in north_end]),
        "South": flat(*trunk, *south, *[(nx, z) for z in south_end]),
    })


def layout_tutorial():
    """Two trains, from the west and the east, each with a junction that sends it to the north
    or the south station; both start towards the north, where they meet unless a junction is
    switched."""
    level, zc, r = "Level0", 16, 20
    west = fork_routes([(-120, zc), (-95, zc), (-70, zc), (-50, zc), (-28, zc)], -r, r, (zc + 40, zc + 52),
                       (zc - 32, zc - 44), zc)
    routes = {"WestNorth": west["North"], "WestSouth": west["South"]}
    routes.update({"East" + k[4:]: [(-x, y, z) for x, y, z in pts] for k, pts in routes.items()})
    base = f"{LEVELS_ROOT}/{level}/Junctions"
    junctions = node("Junctions", children=[
        node("West", children=[
            junction("West", level, (-r - 6, zc), (8, 8), (8, -8), f"{base}/West/Guide1", f"{base}/West/Guide2"),
            *junction_guides("WestNorth", "WestSouth", level, (-40, zc)),
        ]),
        node("East", children=[
            junction("East", level, (r + 6, zc), (-8, 8), (-8, -8), f"{base}/East/Guide1", f"{base}/East/Guide2"),
            *junction_guides("EastNorth", "EastSouth", level, (40, zc)),
        ]),
    ])
    # Each train has its own station, shown by its colours there: the western one is bound south,
    # the eastern one north, so the lesson is to switch the western junction.
    west_look, east_look = 0, 1
    trains = node("Trains", children=[
        tm_train("WestTrain", level, "WestNorth", routes["WestNorth"], 26, look=west_look),
        tm_train("EastTrain", level, "EastNorth", routes["EastNorth"], 26, look=east_look),
    ])
    stations = node("Stations", children=[
        # Far enough past the merge that a crash there ends the level before the trains arrive.
        station("North", (0, zc + 40), "z", bound_look=east_look),
        station("South", (0, zc - 32), "z", bound_look=west_look),
    ])
    return node(level, active=False, children=[
        node("Tracks", children=[spline_object(k, v) for k, v in routes.items()]),
        junctions, stations, trains, explosion(),
        scenery([(-45, 40, 8), (-32, 52, 6), (42, 46, 7), (58, 34, 9), (-44, -12, 7), (40, -14, 8),
                 (-62, 60, 9), (66, 62, 8), (-20, -24, 6), (24, -26, 6)]),
    ])


def layout_signals():
    """Two lines cross. Three trains come one after another, and the second meets the first at
    the crossing unless a signal holds one of them."""
    level, zc, xc = "Level1", 16, 10
    routes = {"East": flat((-120, zc), (100, zc)), "North": flat((xc, -60), (xc, 78))}
    base = f"{LEVELS_ROOT}/{level}/Signals"
    signals = node("Signals", children=[
        signal("WestSignal", level, (-22, zc - 8), (-22, zc), (3, 3, 4)),
        signal("SouthSignal", level, (xc + 8, -10), (xc, -10), (4, 3, 3)),
        light_reset("WestReset", (42, zc), (3, 3, 4), f"{base}/WestSignal/Signal"),
        light_reset("SouthReset", (xc, 36), (4, 3, 3), f"{base}/SouthSignal/Signal"),
    ])
    spawner = {"type": "TrainSpawner", "trains": ["./First", "./Second", "./Third"], "timeBetweenEachSpawn": 8}
    trains = node("Trains", spawner, children=[
        tm_train("First", level, "East", routes["East"], 26),
        tm_train("Second", level, "North", routes["North"], 26),
        tm_train("Third", level, "East", routes["East"], 26),
    ])
    stations = node("Stations", children=[
        station("East", (62, zc), "x"),
        station("North", (xc, 54), "z"),
    ])
    return node(level, active=False, children=[
        node("Tracks", children=[spline_object(k, v) for k, v in routes.items()]),
        signals, stations, trains, explosion(),
        scenery([(-45, 40, 8), (-32, 52, 6), (42, 46, 7), (58, 34, 9), (-44, -12, 7), (40, -14, 8),
                 (-62, 60, 9), (66, 62, 8), (-20, -24, 6), (30, -20, 6)]),
    ])


def layout_lever():
    """A lever (a button on the screen) sends the western trains north or south. The south route
    crosses a line from the east whose train meets the first western one there, the north route
    an upper line whose train meets the second, and a works train on its own rails covers the
    lever's junction for a while, which locks the lever."""
    level, zc, r = "Level2", 20, 18
    west = fork_routes([(-120, zc), (-95, zc), (-70, zc), (-50, zc), (-38, zc)], -30, r, (zc + 30, zc + 42),
                       (zc - 36, zc - 48), zc)
    routes = {"WestNorth": west["North"], "WestSouth": west["South"], "EastLine": flat((156, -4), (-80, -4)),
              "UpperLine": flat((72, zc + 24), (-80, zc + 24))}
    x_branch = west["North"][len(west["North"]) - 3][0]
    lever = f"{LEVELS_ROOT}/{level}/Junctions/Lever"
    junctions = node("Junctions", children=[
        node("Lever", {"type": "SplineChanger", "spline1": f"{LEVELS_ROOT}/{level}/Tracks/WestNorth",
                       "spline2": f"{LEVELS_ROOT}/{level}/Tracks/WestSouth", "red1": "./Lamp1/Head/Red",
                       "green1": "./Lamp1/Head/Green", "red2": "./Lamp2/Head/Red", "green2": "./Lamp2/Head/Green",
                       "changer": "./Guide"},
             shape("cylinder", "Pad", (6, 0.3, 6), (0, 0.15, 0)), shape("box", "Lever", (0.8, 2.6, 0.8), (0, 1.4, 0)),
             position=[-36, 0, zc + 6], children=[
                 lamp("Lamp1", (10, 0, 6), lit_green=False),
                 lamp("Lamp2", (14, 0, -12), lit_green=True),
                 node("Guide", box((3, 3, 5), (0, 1.5, 0), trigger=True), {"type": "ChangeSplineTrack", "noBackward": True},
                      position=[-12, 0, -6]),
             ]),
        # While the works train is over the junction its lever button is hidden.
        node("Guard", {"type": "TMTrackControl", "trackChanger": "Canvas/Level2UI/LeverButton"},
             box((26, 4, 20), (0, 2, 0), trigger=True), position=[-34, 0, 14]),
    ])
    # The upper line crosses the north road just as the second western train would: the lever
    # must go back between the two western trains.
    spawner = {"type": "TrainSpawner", "trains": ["./FromEast", "./FirstWest", "./SecondWest", "./FromUpper"],
               "timeBetweenEachSpawn": 5}
    trains = node("Trains", spawner, children=[
        tm_train("FromEast", level, "EastLine", routes["EastLine"], 26),
        tm_train("FirstWest", level, "WestSouth", routes["WestSouth"], 26),
        tm_train("SecondWest", level, "WestSouth", routes["WestSouth"], 26),
        tm_train("FromUpper", level, "UpperLine", routes["UpperLine"], 26),
    ])
    works = node("Works", children=[
        node("Rails", children=[piece("Siding", flat((-130, 8), (70, 8)))]),
        rail_train("WorksTrain", level, (-55, 8), (1, 0), wagons=2, max_speed=30),
    ])
    stations = node("Stations", children=[
        station("North", (x_branch, zc + 30), "z"),
        station("South", (x_branch, zc - 36), "z"),
        station("Depot", (-50, -4), "x", side=-1),
        station("Upper", (-62, zc + 24), "x", side=-1),
        station("Yard", (44, 8), "x", kind="rail"),
    ])
    return node(level, active=False, children=[
        node("Tracks", children=[spline_object(k, v) for k, v in routes.items()]),
        junctions, works, stations, trains, explosion(),
        scenery([(-45, 44, 8), (-58, 56, 6), (30, 44, 7), (56, 36, 9), (-30, -20, 7), (30, -22, 8),
                 (-70, 62, 9), (70, 62, 8), (15, 30, 6)]),
    ])


CLAY_Z = -14      # the clay line crosses the south line here
CLAY_START = 165  # where the clay train starts, east of the map


def layout_railway():
    """Two railway trains from the west and one from the east run at full throttle; the east one
    heads for the north station. The western junction sends its trains north or south: the first
    must go south, clear of the eastern train, and the second north, clear of the clay train that
    crosses the south line by then. A junction is locked while a train is on it, so it is set
    again in the gap between the two western trains."""
    level, zc, r = "Level3", 16, 24
    base = f"{LEVELS_ROOT}/{level}/Rails"
    north_arc = arc((-r, zc + r), r, -90, 0)
    south_arc = mirror_z(north_arc, zc)
    pieces = [
        piece("WestLead", flat((-220, zc), (-r, zc)), [f"{base}/WestNorth", f"{base}/WestSouth"]),
        piece("WestNorth", flat(*north_arc), [f"{base}/NorthStub"], curved=True),
        piece("WestSouth", flat(*south_arc), [f"{base}/SouthStub"], active=False, curved=True),
        piece("EastLead", flat((150, zc), (r, zc)), [f"{base}/EastNorth"]),
        piece("EastNorth", flat(*mirror_x(north_arc)), [f"{base}/NorthStub"], curved=True),
        piece("NorthStub", flat((0, zc + r), (0, zc + 70))),
        piece("SouthStub", flat((0, zc - r), (0, zc - 80))),
        piece("ClayLine", flat((220, CLAY_Z), (-70, CLAY_Z))),
    ]
    # Rail beds keep a switched-off branch drawn.
    beds = node("Beds", children=[spline_object(n, flat(*pts)) for n, pts in (
        ("WestNorth", north_arc), ("WestSouth", south_arc))])
    junctions = node("Junctions", children=[
        node("West", children=[
            junction("West", level, (-r - 6, zc), (8, 8), (8, -8), f"{base}/WestNorth", f"{base}/WestSouth"),
            # The junction is locked (its lever hidden) while a railway train is on it.
            node("Guard", {"type": "TMTrackControl", "trackChanger": f"{LEVELS_ROOT}/{level}/Junctions/West/Lever"},
                 box((22, 4, 26), (0, 2, 0), trigger=True), position=[-r + 2, 0, zc]),
        ]),
    ])
    trains = node("Trains", children=[
        rail_train("WestTrain", level, (-92, zc), (1, 0)),
        rail_train("SecondWest", level, (-150, zc), (1, 0)),
        rail_train("EastTrain", level, (92, zc), (-1, 0)),
        rail_train("ClayTrain", level, (CLAY_START, CLAY_Z), (-1, 0), wagons=3),
    ])
    stations = node("Stations", children=[
        station("North", (0, zc + 38), "z", kind="rail"),
        station("South", (0, zc - 56), "z", kind="rail"),
        station("Clay", (-60, CLAY_Z), "x", kind="rail"),
    ])
    return node(level, active=False, children=[
        node("Rails", children=pieces), beds, junctions, stations, trains, explosion(),
        scenery([(-45, 44, 8), (-32, 56, 6), (42, 48, 7), (58, 36, 9), (-44, -26, 7), (40, -28, 8),
                 (-66, 62, 9), (66, 62, 8)]),
    ])


# --- levels built from their tables -----------------------------------------------------------
# Levels 4 to 13 come from levels/tm_levels.py: routes told as walks, forks with their junction or
# lever, signals along routes, and the trains in the order they come.

def walk(start, heading, moves):
    """(x, z) points of a walk from start: straight runs and arcs every 15 degrees."""
    x, z = start
    pts = [(float(x), float(z))]
    h = heading
    for move in moves:
        if move[0] == "ahead":
            steps = max(1, round(move[1] / 25))
            for i in range(1, steps + 1):
                pts.append((x + math.cos(math.radians(h)) * move[1] * i / steps,
                            z + math.sin(math.radians(h)) * move[1] * i / steps))
            x, z = pts[-1]
        else:
            turn, radius, degrees = move
            sign = 1 if turn == "left" else -1
            cx = x + radius * math.cos(math.radians(h + 90 * sign))
            cz = z + radius * math.sin(math.radians(h + 90 * sign))
            start_angle = h - 90 * sign
            n = max(1, round(degrees / 15))
            for i in range(1, n + 1):
                a = math.radians(start_angle + sign * degrees * i / n)
                pts.append((cx + radius * math.cos(a), cz + radius * math.sin(a)))
            x, z = pts[-1]
            h += sign * degrees
    return pts, h


def table_routes(name, start, heading, moves):
    """The routes of one entry: name -> points, and its forks as (fork name, control, branch
    routes (first, second), the trigger's point, the heading there)."""
    if not moves or moves[-1][0] != "fork":
        pts, _ = walk(start, heading, moves)
        return {name: pts}, []
    trunk, h = walk(start, heading, moves[:-1])
    _, fork, control, branches = moves[-1]
    end = trunk[-1]
    # The trigger sits where the routes still coincide, 16 m before the split.
    at = (end[0] - 16 * math.cos(math.radians(h)), end[1] - 16 * math.sin(math.radians(h)))
    routes, forks, firsts = {}, [], []
    for branch_name, branch_moves in branches.items():
        sub, sub_forks = table_routes(name + branch_name, end, h, branch_moves)
        for route_name, pts in sub.items():
            routes[route_name] = trunk[:-1] + pts
        forks += sub_forks
        firsts.append(next(iter(sub)))
    forks.insert(0, (fork, control, firsts, at, h))
    return routes, forks


def table_layout(n, table):
    """Level n from its table: routes, junctions and levers, signals, stations and trains."""
    level = f"Level{n}"
    routes, forks, lever_buttons = {}, [], []
    for entry, (start, heading, moves) in table["routes"].items():
        entry_routes, entry_forks = table_routes(entry, start, heading, moves)
        ends = {name: pts[-1] for name, pts in entry_routes.items()}
        # Cars keep their fraction of the path when a junction moves them: an entry's routes are
        # made equally long (past their stations, where no car gets).
        entry_routes = equal_routes({k: flat(*v) for k, v in entry_routes.items()}) if len(entry_routes) > 1 else \
            {k: flat(*v) for k, v in entry_routes.items()}
        routes.update(entry_routes)
        forks += entry_forks
        for name in entry_routes:
            routes[name + ".end"] = ends[name]
    tracks = {k: v for k, v in routes.items() if not k.endswith(".end")}
    base = f"{LEVELS_ROOT}/{level}/Junctions"
    junctions = []
    for fork, control, (first, second), at, h in forks:
        ahead = (math.cos(math.radians(h)), math.sin(math.radians(h)))
        side = (-ahead[1], ahead[0])
        lever_at = (at[0] + ahead[0] * 10, at[1] + ahead[1] * 10)
        lamp = lambda s: (round(ahead[0] * 8 + side[0] * 8 * s, 2), round(ahead[1] * 8 + side[1] * 8 * s, 2))  # noqa: E731
        if control == "tap":
            junctions.append(node(fork, children=[
                junction(fork, level, lever_at, lamp(1), lamp(-1), f"{base}/{fork}/Guide1", f"{base}/{fork}/Guide2"),
                *junction_guides(first, second, level, at),
            ]))
        else:
            # The lever opens its second route at the start: the table's first branch goes there.
            junctions.append(node(fork, {"type": "SplineChanger", "spline1": f"{LEVELS_ROOT}/{level}/Tracks/{second}",
                                         "spline2": f"{LEVELS_ROOT}/{level}/Tracks/{first}", "red1": "./Lamp1/Head/Red",
                                         "green1": "./Lamp1/Head/Green", "red2": "./Lamp2/Head/Red",
                                         "green2": "./Lamp2/Head/Green", "changer": "./Guide"},
                                  shape("cylinder", "Pad", (6, 0.3, 6), (0, 0.15, 0)),
                                  shape("box", "Lever", (0.8, 2.6, 0.8), (0, 1.4, 0)),
                                  position=[lever_at[0], 0, lever_at[1]], children=[
                                      lamp_node("Lamp1", lamp(-1), False), lamp_node("Lamp2", lamp(1), True),
                                      node("Guide", box((3, 3, 5) if abs(ahead[0]) > 0.5 else (5, 3, 3), (0, 1.5, 0), trigger=True),
                                           {"type": "ChangeSplineTrack", "noBackward": True},
                                           position=[at[0] - lever_at[0], 0, at[1] - lever_at[1]])]))
            # A lever named "Lever" reads as the word in the player's language; other names are names.
            caption = tr("tm.lever") if fork == "Lever" else fork
            lever_buttons.append(button(f"{fork}Button", (-260, 230 + 150 * len(lever_buttons)), (400, 130), caption, {
                "object": f"{base}/{fork}", "component": "SplineChanger", "method": "ToggleSpline"},
                icon="junction", anchor=(1, 0)))
    signals = []
    for name, route, along in table.get("signals", []):
        pts = tracks[route]
        at = point_at(pts, along)
        ahead = _sub(point_at(pts, along + 1), at)
        across_x = abs(ahead[0]) > abs(ahead[2])
        size = (3, 3, 4) if across_x else (4, 3, 3)
        right = (ahead[2], -ahead[0])  # to the right of the direction of travel
        norm = math.hypot(*right) or 1
        mast = (at[0] + right[0] / norm * 8, at[2] + right[1] / norm * 8)
        reset = point_at(pts, along + 40)
        signals.append(signal(name, level, mast, (at[0], at[2]), size))
        signals.append(light_reset(name + "Reset", (reset[0], reset[2]), size, f"{LEVELS_ROOT}/{level}/Signals/{name}/Signal"))
    stations, seen = [], []
    for name, end in ((k[:-4], v) for k, v in routes.items() if k.endswith(".end")):
        pts = tracks[name]
        if any(math.hypot(end[0] - sx, end[1] - sz) < 8 for sx, sz in seen):
            continue
        seen.append(end)
        # The station stands 6 m before the route's end, across the track.
        before = routes_point_before(pts, end, 6)
        ahead = (end[0] - before[0], end[1] - before[1])
        stations.append(station(f"{name}Station", before, "x" if abs(ahead[0]) > abs(ahead[1]) else "z"))
    trains = []
    for name, route in table["trains"]:
        trains.append(tm_train(name, level, route, tracks[route], 26))
    train_group = node("Trains", *([{"type": "TrainSpawner", "trains": [f"./{t}" for t, _ in table["trains"]],
                                     "timeBetweenEachSpawn": table["spawn"]}] if table.get("spawn") else []),
                       children=trains)
    root = node(level, active=False, children=[
        node("Tracks", children=[spline_object(k, v) for k, v in tracks.items()]),
        node("Junctions", children=junctions), node("Signals", children=signals),
        node("Stations", children=stations), train_group, explosion(),
        scenery(table_scenery(tracks, n)),
    ])
    return root, lever_buttons


def routes_point_before(pts, end, metres):
    """The point `metres` before `end` along a route whose original end is `end`."""
    flat_pts = [(x, z) for x, _, z in pts]
    best = min(range(len(flat_pts)), key=lambda i: math.hypot(flat_pts[i][0] - end[0], flat_pts[i][1] - end[1]))
    prev = flat_pts[max(best - 1, 0)]
    dx, dz = end[0] - prev[0], end[1] - prev[1]
    d = math.hypot(dx, dz) or 1
    return (round(end[0] - dx / d * metres, 3), round(end[1] - dz / d * metres, 3))


def table_scenery(tracks, seed):
    """Trees kept clear of every track: a few dozen, seeded by the level."""
    import random
    rng = random.Random(1000 + seed)
    samples = [(x, z) for pts in tracks.values() for x, _, z in pts]
    spots = []
    while len(spots) < 14:
        x, z = rng.uniform(-95, 95), rng.uniform(-28, 66)
        if all(math.hypot(x - sx, z - sz) > 14 for sx, sz in samples) and all(math.hypot(x - a, z - b) > 6 for a, b, _ in spots):
            spots.append((round(x, 1), round(z, 1), round(rng.uniform(5, 10), 1)))
    return spots


def lamp_node(name, at, green):
    return lamp(name, (at[0], 0, at[1]), lit_green=green)


TABLE_BUILT = [table_layout(n, table) for n, table in enumerate(TM_TABLES, start=4)]


def framed(root):
    """A level root that frames its map for the screen when it is shown (TMMapView)."""
    root.setdefault("components", []).insert(0, {"type": "TMMapView", "designFieldOfView": CAMERA["fov"]})
    return root


def layouts():
    return [framed(root) for root in
            [layout_tutorial(), layout_signals(), layout_lever(), layout_railway()] + [root for root, _ in TABLE_BUILT]]


# --- user interface -------------------------------------------------------------------------

def flow_call(method, *args):
    return call(FLOW, "UITMManager", method, *args)


def caption(text):
    # Bottom left, clear of the stations in the middle of the map.
    return node("Caption", rect((490, 90), (900, 120), anchor=(0, 0), safe=True), image(NAVY_DARK + "c0", raycast=False, corner=30),
                children=[node("Text", rect((0, 0), (860, 110)), label(text, 34))])


def table_hint(n, table):
    """A table level's caption from the text table, where its translations are: the level table's
    English must be the text table's."""
    key = f"tm.hint.{n}"
    if TEXTS.get(key) != table["hint"]:
        raise SystemExit(f"tools/levels/tm_levels.py: level {n}'s hint is not assets/texts/en.json's \"{key}\": "
                         "put the new words there (and in de.json and es.json)")
    return tr(key)


def level_companions():
    hint = lambda name, icon, text, active=True: node(  # noqa: E731
        name, rect((490, 250), (900, 150), anchor=(0, 0), safe=True), image(NAVY_DARK + "e0", raycast=False, corner=40),
        active=active, children=[
            node("Icon", rect((-370, 0), (100, 100)), image(AMBER, icon, raycast=False)),
            node("Text", rect((60, 0), (720, 130)), label(text, 40)),
        ])
    tutorial = node("Level0UI", {"type": "TMInstructions", "dragInstruction": "./Hints/DragHint",
                                 "pinchInstruction": "./Hints/PinchHint", "trains": f"{LEVELS_ROOT}/Level0/Trains",
                                 "buttonInstructions": "./Hints/ButtonHint"},
                    stretch(), active=False, children=[
                        node("Hints", stretch(), active=False, children=[
                            # The goal and what to tap come first, before the trains are out;
                            # looking around comes while they are far apart, and the last hint,
                            # which stays, says what to do now.
                            hint("DragHint", "junction", tr("tm.drag_hint")),
                            hint("PinchHint", "swipe", tr("tm.pinch_hint"), active=False),
                            hint("ButtonHint", "junction", tr("tm.junction_hint"), active=False),
                        ]),
                    ])
    return [
        tutorial,
        node("Level1UI", stretch(), active=False,
             children=[caption(tr("tm.hint.1"))]),
        node("Level2UI", stretch(), active=False, children=[
            caption(tr("tm.hint.2")),
            button("LeverButton", (-260, 230), (400, 130), tr("tm.lever"), safe=True, action={
                "object": f"{LEVELS_ROOT}/Level2/Junctions/Lever", "component": "SplineChanger", "method": "ToggleSpline"},
                icon="junction", anchor=(1, 0)),
        ]),
        node("Level3UI", stretch(), active=False,
             children=[caption(tr("tm.hint.3"))]),
    ] + [node(f"Level{n}UI", stretch(), active=False, children=[caption(table_hint(n, table)), *buttons])
         for n, (table, (_root, buttons)) in enumerate(zip(TM_TABLES, TABLE_BUILT), start=4)]


def card(name, heading, children, size=(1000, 760), active=False, portrait_size=None):
    upright = portrait_size and {"size": portrait_size}
    heading_upright = portrait_size and {"pos": (0, portrait_size[1] / 2 - 90), "size": (portrait_size[0] - 80, 110)}
    return node(name, stretch(), active=active, children=[
        node("Dim", stretch(), image(DIM)),
        node("Card", rect((0, 0), size, portrait=upright), image(PANEL, corner=40), children=[
            node("Heading", rect((0, size[1] / 2 - 90), (size[0] - 80, 110), portrait=heading_upright), label(heading, 68)),
            *children,
        ]),
    ])


def card_place(landscape, portrait_y, size):
    """A part of the completion card: in its column when held sideways, stacked when upright."""
    return rect(landscape, size, portrait={"pos": (0, portrait_y)})


# Where the completion card's results stand (level_results.results builds them); TM has no stop.
RESULT_PLACES = {"Medal": card_place((-370, 40), 330, (560, 110)), "Time": card_place((-370, -60), 230, (680, 60)),
                 "NewRecord": card_place((-370, -160), 140, (460, 90)),
                 "NextMedal": card_place((-370, -260), 40, (680, 100))}


def canvas():
    stars = node("Stars", card_place((-370, 190), 470, (600, 170)), children=[
        node(f"Slot{i}", rect(((i - 2) * 190, 0), (150, 150)), image("#ffffff40", "star_empty", raycast=False),
             children=[node("Star", stretch(), image(AMBER, "star", raycast=False), {"type": "PopIn"})])
        for i in (1, 2, 3)
    ])
    # The level panels say what the driving ones say, in the same order: the outcome, what it
    # earned or why it ended, the offer of a video, the way on, the way back.
    complete = card("CompletePanel", tr("panel.complete"), [
        stars,
        *level_results.results(RESULT_PLACES),
        node("Cash", card_place((370, 190), -130, (600, 90)), children=[
            node("Icon", rect((-120, 0), (70, 70)), image(AMBER, "cash", raycast=False)),
            node("Amount", rect((40, 0), (260, 90)), label("+500", 56, AMBER))]),
        button("BeforeReward", (370, 60), (640, 130), tr("panel.double"), flow_call("RewardDouble"), icon="video",
               color=GREEN, text_color=WHITE, portrait={"pos": (0, -250)}),
        node("AfterReward", card_place((370, 60), -250, (640, 130)), label(tr("panel.doubled"), 44, GREEN), active=False),
        button("ContinueButton", (370, -90), (640, 130), tr("panel.continue"), flow_call("ContineGame"), icon="next",
               portrait={"pos": (0, -400)}),
        button("MenuButton", (370, -240), (640, 130), tr("panel.main_menu"), flow_call("GoToMainMenu"), icon="home",
               color=WHITE, text_color=INK, portrait={"pos": (0, -550)}),
    ], size=(1500, 800), portrait_size=(900, 1400))
    game_over = card("GameOverPanel", tr("panel.failed"), [
        node("Message", rect((0, 190), (800, 100)), label(tr("tm.collided_message"), 36, MUTED)),
        button("RestartButton", (0, 50), (640, 130), tr("panel.try_again"), flow_call("ResetGame"), icon="restart"),
        button("SkipButton", (0, -100), (640, 130), tr("panel.skip_level"), flow_call("RewardSkip"), icon="video",
               color=GREEN, text_color=WHITE),
        button("MenuButton", (0, -250), (640, 130), tr("panel.main_menu"), flow_call("GoToMainMenu"), icon="home",
               color=WHITE, text_color=INK),
    ], size=(900, 780))
    pause = card("PausePanel", tr("panel.paused"), [
        button("ResumeButton", (0, 120), (520, 130), tr("panel.resume"), flow_call("ResumeGame"), icon="play", back=True),
        button("RestartButton", (0, -30), (520, 130), tr("panel.restart"), flow_call("ResetGame"), icon="restart",
               color=NAVY_DARK, text_color=WHITE),
        button("MenuButton", (0, -180), (520, 130), tr("panel.main_menu"), flow_call("GoToMainMenu"), icon="home",
               color=NAVY_DARK, text_color=WHITE),
    ], size=(900, 640))
    warning = node("WarningSign", stretch(), active=False, children=[
        node("Icon", rect((0, 60), (260, 260)), image(RED, "warning", raycast=False)),
        node("Text", rect((0, -120), (900, 100)), label(tr("tm.collision"), 80, RED)),
    ])
    hud = node("HUD", safe_area(), children=[
        node("TrainsBox", rect((280, -70), (500, 100), anchor=(0, 1)), image(NAVY_DARK + "d0", raycast=False, corner=50),
             children=[
                 node("Icon", rect((-195, 0), (70, 70)), image(AMBER, "train", raycast=False)),
                 node("Remaining", rect((40, 0), (400, 90)), label(str(tr("tm.remaining", count=0)), 42, WHITE, "MiddleLeft")),
             ]),
        button("PauseButton", (-90, -80), (130, 130), "", flow_call("PauseGame"), icon="pause", anchor=(1, 1),
               color=NAVY_DARK, text_color=WHITE, back=True),
    ])
    return node("Canvas", {"type": "Canvas", "minDpPerUnit": MIN_DP_PER_UNIT}, stretch(),
                children=[hud, *level_companions(), warning, pause, complete, game_over])


# --- the scene ------------------------------------------------------------------------------

LEVEL_TRAINS = [2, 3, 5, 4] + [len(table["trains"]) for table in TM_TABLES]


def manager(roots):
    return node(LEVELS_ROOT, {
        "type": "TMLevelsManager",
        "levels": [f"{LEVELS_ROOT}/Level{n}" for n in range(LEVEL_COUNT)],
        "levelStopers": [f"Canvas/Level{n}UI" for n in range(LEVEL_COUNT)],
        "perspectiveStuff": "CameraControls/Perspective",
        "orthoStuff": "CameraControls/Ortho",
        "cam": "MainCamera",
        "levelTrains": LEVEL_TRAINS,
        "trainText": "Canvas/HUD/TrainsBox/Remaining",
    }, children=roots)


def flow():
    panel = "Canvas/CompletePanel/Card"
    return node(FLOW, {
        "type": "UITMManager",
        "pausePanel": "Canvas/PausePanel",
        "completePanel": "Canvas/CompletePanel",
        "gameOverPanel": "Canvas/GameOverPanel",
        "stars": [f"{panel}/Stars/Slot{i}/Star" for i in (1, 2, 3)],
        "loadingScreen": "LoadingScreen",
        "warningSign": "Canvas/WarningSign",
        "music": "Music",
        "beforeReward": f"{panel}/BeforeReward",
        "afterReward": f"{panel}/AfterReward",
        "pars": level_results.pars("tm"),
        **level_results.flow_fields(panel, RESULT_PLACES),
    })


def scene():
    # Perspective, so the perspective pan drives it; the orthographic size frames the same map
    # for a scene that switches the camera to orthographic (the top-down pan then takes over).
    camera = node("MainCamera", {"type": "Camera", "fieldOfView": CAMERA["fov"], "orthographicSize": 48,
                                 "farClipPlane": 600, "backgroundColor": "#9cc9e8"},
                  {"type": "AudioListener"}, tag="MainCamera",
                  position=list(CAMERA["position"]), rotation=[CAMERA["pitch"], 0, 0])
    controls = node("CameraControls", children=[
        node("Perspective", {"type": "PerspectivePan", "cam": "MainCamera"}),
        node("Ortho", {"type": "CameraPan", "zoomOutMin": 20, "zoomOutMax": 90}),
    ])
    # One look per level: the first four in turn, then each table's own floor.
    floors = FLOOR_MATERIALS + [table["floor"] for table in TM_TABLES]
    floor = node("Floor", {"type": "TMFloor", "groundMaterials": floors},
                 shape("plane", "Grass", (700, 1, 700)), box((700, 1, 700), (0, -0.5, 0)))
    return {
        "// ": "The TM scene (build index 2). Written by tools/tm_scene.py: edit that and run it.",
        "materials": MATERIALS,
        "templates": {**prefabs.templates(), **look_templates(), "TMTrain": train_template()},
        "objects": [
            camera,
            node("Services", {"type": "AnalyticsStarter"}),
            node("Screenshots", {"type": "TakeScreenshot"}),  # F9 saves a picture
            controls,
            floor,
            manager(layouts()),
            flow(),
            node("Music", {"type": "AudioSource", "clip": "tm_theme", "loop": True, "playOnAwake": True}),
            canvas(),
            loading_screen(tr("tm.loading")),
        ],
    }


if __name__ == "__main__":
    document = scene_sounds.tm(scene())
    if "--taps" in sys.argv[1:]:
        for name, world in TAPS.items():
            x, y = to_screen(world)
            print(f"{name:28s} [{x:.0f}, {y:.0f}]")
        sys.exit(0)
    main("assets/scenes/tm.json", document)
