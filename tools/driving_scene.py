#!/usr/bin/env python3
"""Writes assets/scenes/driving.json, the driving scene (build index 1), from the description below.

The scene holds every driving level at once. TrackLevelsManager shows the stored level's content
and puts the train on its start pose; everything else (the train, the ground, the station scenes,
the interface) is shared by all levels.

How the description is laid out, for a level designer:
  - Each of the twelve levels is a table in levels/driving_levels.py (its track as stretches,
    its platforms with their door sides, crossings, ground and scenery); layout() builds every
    level from its table, under the level's own object, all at the origin, since only one level
    is shown at a time. Level 0 adds the tutorial.
  - Track is built from pieces joined by "next" (see the rail layer's TrackPiece): straight pieces
    by two points, curves by a Spline through a few control points. Rails run 0.5 m above the
    ground (RAIL_Y), so the vehicles' boxes clear it while they are on the rails.
  - A fork is two TrackChecker pieces that start at the same point, each the other's neighbour;
    the left branch is active when a level starts and the junction buttons pick the other.
  - Stops are trigger volumes with platformStopper beside a station; hint, crossing and
    collision-helper volumes are trigger boxes over the track.

Lamps that mean stop are crosses, lamps that mean go are rings. The interface (controls, read-outs,
hints and panels) is laid out in driving_hud.py.

Run from anywhere: python3 tools/driving_scene.py        (--check: compare with the committed file)
"""
import math
import random

import copy

from levels.driving_levels import LEVELS as DRIVING_LEVELS
from railway_prefabs import HEADLIGHTS, STOP_RED, group, part, rolling, templates as prefab_templates, wheel
import scene_sounds
from driving_hud import CRASH_REASONS, RESULT_PLACES, canvas, loading_canvas
import level_results
from scenekit import GAME, INK, WHITE, box, call, comp, kinematic, look_at, main, node

RAIL_Y = 0.5          # the rails' top above the ground: where a vehicle's origin rides
LEVEL_COUNT = GAME["levels"]["driving"]
TOP_SPEED = 60        # km/h at full throttle
# Each locomotive's own top speed, as its data sheet in the showroom says: the two for sale are
# quicker, within what every level's stops and crossings leave time for.
TOP_SPEEDS = [60, 72, 66]

# The train: one locomotive with three looks, three wagons with three looks each.
LOCO_BOX = {"center": [0, 2.3, 0], "size": [3.0, 3.8, 15.0]}
WAGON_BOX = {"center": [0, 2.2, 0], "size": [3.0, 3.6, 12.6]}
WAGON_Z = [-15, -29, -43]          # wagons' origins behind the locomotive's, along the rails
LOCOMOTIVES = [  # (name, template, body colour, wagon template, wagon look name)
    ("Shunter", "Locomotive.Diesel", "#3a7ca5", "Wagon.Box", "BoxWagon"),
    ("Express", "Locomotive.Electric", "#c1666b", "Wagon.Coach", "Coach"),
    ("Freight", "Locomotive.Steam", "#4f9d69", "Wagon.Tank", "TankWagon"),
]



# --- scene objects -------------------------------------------------------------------------------

def rounded(value):
    """Millimetres are enough: computed points and sizes keep the file short."""
    if isinstance(value, float):
        return round(value, 3)
    if isinstance(value, list):
        return [rounded(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    return value


def camera(name, eye, target, depth=0, fov=60, active=True, far=900, components=()):
    return node(name, comp("Camera", fieldOfView=fov, nearClipPlane=0.3, farClipPlane=far, depth=depth,
                          backgroundColor="#8cc4ea"), *components,
               position=eye, rotation=look_at(eye, target), active=active)


def volume(name, center, size, *components, active=True, tag=None):
    """A trigger box, placed at its centre."""
    return node(name, box(size, trigger=True), *components, position=center, active=active, tag=tag)


def smoke(name, pos, color="#9a9a9ab0", rate=6, active=True):
    return node(name, comp("ParticleSystem", loop=True, playOnAwake=True, rate=rate, lifetime=2.0, speed=1.0,
                          gravity=-1.5, size=0.6, color=color, endColor="#c8c8c800", maxParticles=24),
               position=pos, active=active)


def exhaust(name, pos, color, seed):
    """Puffs from a chimney or exhaust that follow the engine's throttle (ExhaustPuffs), on a
    random stream of their own so that the player's throttle never moves the game's draws."""
    # Short-lived: at speed the puffs stay behind the train, and must be gone before the chase
    # camera reaches them.
    return node(name, comp("ParticleSystem", loop=True, playOnAwake=True, rate=1.5, lifetime=0.9, speed=0.6,
                           gravity=-3.0, size=0.35, color=color, endColor="#d0d0d000", maxParticles=20, seed=seed),
                comp("ExhaustPuffs", locomotive="../../..", idleSize=0.35, fullSize=0.7), position=pos)


# --- track ---------------------------------------------------------------------------------------

def at(x, z):
    return [x, RAIL_Y, z]


def straight(name, start, end, nxt=(), active=True, components=()):
    return node(name, comp("TrackPiece", points=[at(*start), at(*end)], next=[f"../{n}" for n in nxt]), *components,
               active=active)


def curve(name, control, nxt=(), active=True, components=()):
    """A piece along a Spline through control points (x, z); the second point should lie
    straight ahead of the first so that the curve leaves the previous piece without a kink."""
    return node(name, comp("Spline", points=[at(x, z) for x, z in control]), comp("TrackPiece", next=[f"../{n}" for n in nxt]),
               *components, active=active)


def branch(name, control, neighbour, nxt, active):
    """One side of a fork: a TrackChecker piece whose trigger box covers its rail from a few metres
    past the split (so that the locomotive holds it only once it is on it)."""
    xs = [x for x, _ in control]
    zs = [z for _, z in control]
    lo_x, hi_x = min(xs) - 2.5, max(xs) + 2.5
    lo_z, hi_z = min(zs) + 8, max(zs) - 2
    trigger = box((hi_x - lo_x, 5, hi_z - lo_z), ((lo_x + hi_x) / 2, 2.5, (lo_z + hi_z) / 2), trigger=True)
    return curve(name, control, nxt, active, components=[trigger, comp("TrackChecker", neighbour=f"../{neighbour}")])


def s_bend(x0, z0, dx, length):
    """Control points of a bend that leaves (x0, z0) heading +z and ends dx to the side,
    heading +z again, `length` metres further on."""
    pts = [(x0, z0), (x0, z0 + 8)]
    steps = 5
    for i in range(1, steps + 1):
        f = i / steps
        pts.append((x0 + dx * (1 - math.cos(math.pi * f)) / 2, z0 + 8 + (length - 16) * f))
    pts.append((x0 + dx, z0 + length))
    return pts


def loop_out(x0, z0, dx, length):
    """Control points of a branch that swings dx to the side and comes back to x0."""
    pts = [(x0, z0), (x0, z0 + 8)]
    steps = 8
    for i in range(1, steps):
        f = i / steps
        pts.append((x0 + dx * math.sin(math.pi * f), z0 + 8 + (length - 16) * f))
    pts += [(x0, z0 + length - 8), (x0, z0 + length)]
    return pts


# --- things along the track ----------------------------------------------------------------------

def station(name, x, z, board_colour="#1d4f91", left=False):
    """The railway's station prefab beside the track at x: its platform on the right (+x) side,
    or on the left when `left`."""
    paint = {"NameBoard/Board": {"color": board_colour}}
    if left:
        return instance(name, "Flat.Station", paint, pos=(x - 3.9, 0, z), rot=(0, 180, 0))
    return instance(name, "Flat.Station", paint, pos=(x + 3.9, 0, z))


def stop(name, x, z, length=70, **flags):
    """A station stop: the trigger volume over the platform road, with its platformStopper."""
    fields = {"brakeButton": "Canvas/Controls/Brake"}
    fields.update(flags)
    return volume(name, (x, 2.5, z), (8, 5, length), comp("platformStopper", **fields))


def train_signal(name, x, z, stop_on=False):
    """The colour-light signal prefab facing trains along +z; its Stop lamp is a cross, Go a ring."""
    return node(name, template="Flat.Signal", position=(x, 0, z),
               children=[node("Stop", active=stop_on), node("Go", active=not stop_on)])


STOP_MARK_BEFORE_END = 12  # metres from a final platform's far end to where the locomotive should rest


def stop_mark(half, side):
    """Where a final platform's stop counts from: the locomotive's origin at rest, `half` the
    platform's length from its middle less STOP_MARK_BEFORE_END, so the wagons stand along the
    platform. The driver sees a stop board beside the cab's front, on the side away from the
    platform, and a yellow line across the rails; its lamp glows so it shows from afar."""
    front = LOCO_BOX["size"][2] / 2
    bx = 2.8 if side == "left" else -2.8
    return node("StopMark", position=(0, RAIL_Y - 2.5, half - STOP_MARK_BEFORE_END), children=[
        part("Line", "box", (3.4, 0.06, 0.6), (0, 0.03, front), "#ffd21f"),
        part("Post", "box", (0.25, 4.0, 0.25), (bx, 2.0, front), "#2b2e33"),
        part("Board", "box", (2.2, 2.2, 0.15), (bx, 4.4, front), "#ffd21f",
             children=[part("Bar", "box", (1.6, 0.45, 0.17), (0, 0, 0), "#1b1b1b")]),
        part("Lamp", "sphere", (0.6, 0.6, 0.6), (bx, 5.9, front), "#fff3b0", glow=True),
    ])


END_BUFFER_GAP = 45  # metres from a final platform's far end to the buffer stop that ends the line


def buffer_stop(name, x, z):
    """The end of a dead-end siding or of the line: a barrier the train must not hit. Only the locomotive meets
    it (the wagons' colliders are ignored), so a crash fails the level once."""
    beam = part("Beam", "box", (3.4, 0.6, 0.5), (0, 1.4, 0), "#d8352a",
                children=[part(f"Stripe{i}", "box", (0.4, 0.62, 0.52), (-1.2 + 0.8 * i, 0, 0), "#f4f4f4")
                          for i in range(4)])
    return node(name,
               box((3.6, 3.0, 1.2), (0, 1.6, 0)),
               comp("TrainBarrier", failureReason=CRASH_REASONS["buffer stop"]),
               comp("IgnoreCollision", trainsToIgnore=["Train/Wagons"]),
               position=(x, RAIL_Y, z),
               children=[part("PostL", "box", (0.35, 1.6, 0.35), (-1.5, 0.8, 0.3), "#2b2e33"),
                         part("PostR", "box", (0.35, 1.6, 0.35), (1.5, 0.8, 0.3), "#2b2e33"),
                         beam,
                         part("Lamp", "cross", (0.45, 0.45, 0.45), (0, 2.2, -0.3), STOP_RED, glow=True),
                         part("Sand", "sphere", (5.0, 1.6, 6.0), (0, -0.5, 3.2), "#c9b27c")])


def car_looks():
    def car(name, body, cabin, visible_length=4.2, tall=False):
        h = 1.5 if tall else 1.0
        wheels = [wheel(f"Wheel{i}", 0.7, 0.3, (sx * 0.95, 0.35, sz * (visible_length / 2 - 0.8)), "#222222", spoke="#b0b4ba")
                  for i, (sx, sz) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]
        return group(name,
                     part("Body", "box", (1.9, h, visible_length), (0, 0.45 + h / 2, 0), body),
                     part("Cabin", "box", (1.7, 0.8, 2.2 if not tall else 1.6), (0, 0.45 + h + 0.4, -0.3 if not tall else 1.1), cabin),
                     part("Windscreen", "box", (1.6, 0.6, 0.05), (0, 0.45 + h + 0.4, 0.8 if not tall else 1.92), "#1d2a36"),
                     *wheels,
                     part("LampL", "sphere", (0.3, 0.3, 0.1), (-0.6, 0.9, visible_length / 2), "#fff6d0", glow=True),
                     part("LampR", "sphere", (0.3, 0.3, 0.1), (0.6, 0.9, visible_length / 2), "#fff6d0", glow=True),
                     components=[rolling([w["name"] for w in wheels], 0.35)])
    return [flatten(car("Saloon", "#c62828", "#e57373")), flatten(car("Hatchback", "#1565c0", "#64b5f6", 3.8)),
            flatten(car("Van", "#eeeeee", "#cfd8dc", 4.8, tall=True))]


def road_car(name, z, speed, limit):
    """A car waiting on its lane of a road crossing: it drives off (along its lane's +z) when the
    locomotive reaches the crossing's trigger, and crashes the train if the train hits it."""
    looks = [look["name"] for look in car_looks()]
    return node(name,
               comp("AICar", cars=[f"./{look}" for look in looks], speed=speed, limit=limit),
               box((2.0, 1.7, 4.6), (0, 1.0, 0)), kinematic(), comp("TrainBarrier", failureReason=CRASH_REASONS["road car"]),
               position=(0, 0.1, z), children=[node(look, template=f"Car.{look}") for look in looks])


def long_road(crossing):
    """The crossing prefab's road, long enough for the cars to wait on it."""
    for child in crossing["children"]:
        renderer = child["components"][0] if child.get("components") else None
        if child["name"] == "Road":
            renderer["size"] = [260, 0.1, 7]
        elif child["name"] in ("LineA", "LineB"):
            renderer["size"] = [120, 0.02, 0.15]
            child["position"] = [-68 if child["name"] == "LineA" else 68, 0.11, 0]


def road_crossing(name, z, trigger_z, world, wait=3.0, x=0):
    """A road across the track at z with cars released by the locomotive's passing of trigger_z.
    The crossing's warning lamps (crosses) come on and its clear lamps (rings) go off while the
    cars cross, and the signal before it shows stop; both turn back timeToWait seconds after the
    2 s warning. Returns the level's trigger and the crossing itself, which stands in the layout's
    shared world (`world` is its path)."""
    at = f"{world}/{name}"
    red = [f"{at}/Crossing/SideA/Lights/Face/Warning", f"{at}/Crossing/SideB/Lights/Face/Warning", f"{at}/Signal/Stop"]
    green = [f"{at}/Crossing/SideA/Lights/Face/Clear", f"{at}/Crossing/SideB/Lights/Face/Clear", f"{at}/Signal/Go"]
    lanes = [node("Eastbound", position=(0, 0, -1.8), rotation=(0, 90, 0), children=[road_car("Car1", -48, 0.3, 70)]),
             node("Westbound", position=(0, 0, 1.8), rotation=(0, 270, 0), children=[road_car("Car2", -70, 0.3, 70)])]
    trigger = node(name, position=(x, 0, z), children=[
        volume("Trigger", (0, 2.5, trigger_z - z), (8, 5, 8),
               comp("AICarsEnabler", AICars=[f"{at}/Eastbound/Car1", f"{at}/Westbound/Car2"],
                    warningSign="Canvas/RoadWarning", greenLights=green, redLights=red, timeToWait=wait))])
    crossing = node(name, position=(x, 0, z), children=[
        node("Crossing", template="Flat.Crossing"), train_signal("Signal", -2.8, -40), *lanes])
    return trigger, crossing


def goods_train(wagons):
    """A diesel with `wagons` tank wagons, 11 m apart."""
    return group("GoodsTrain", node("Locomotive", template="Flat.Locomotive.Diesel"),
                 *[node(f"Wagon{i + 1}", template="Flat.Wagon.Tank", position=(0, 0, -13 - 11 * i)) for i in range(wagons)])


def crossing_train_looks():
    local = group("LocalTrain",
                  node("Locomotive", template="Flat.Locomotive.Electric"),
                  node("Coach", template="Flat.Wagon.Coach", position=(0, 0, -16)))
    return [goods_train(2), local]


def rail_crossing(name, z, trigger_z, world, x=0, freight=None):
    """Another railway crossing the line at z. Its train sets off when the locomotive reaches
    trigger_z and the red lamps before the crossing come on for good; the train crashes ours if it
    meets it, until our locomotive is past the crossing (then it ignores our whole train). Returns
    the level's trigger volumes and the crossing, which stands in the layout's shared world.

    `freight` = (wagons, speed, start) makes it a long goods train that waits `start` metres from
    the crossing and rolls over it slowly at `speed` (metres per 1/60 s): it holds the crossing
    long enough that a driver who only slows for the red lamps still meets it; only one who
    stops and waits is safe."""
    at = f"{world}/{name}"
    if freight:
        wagons, speed, start = freight
        looks = [goods_train(wagons)]
    else:
        speed, start = 0.5, 170
        looks = crossing_train_looks()
    # The body covers the whole train: from the locomotive's nose back to the last wagon's end.
    rear = 28 if not freight else 13 + 11 * (wagons - 1) + 6
    body = ((3.2, 4.0, rear + 8), (0, 2.3, (8 - rear) / 2))
    lamps = node("Lamps", position=(-2.8, 0, -30), children=[
        part("Mast", "cylinder", (0.22, 4.2, 0.22), (0, 2.1, 0), "#2b2e33"),
        part("Plate", "box", (1.8, 0.9, 0.12), (0, 3.9, 0), "#15171a"),
        part("UnlitL", "cross", (0.5, 0.5, 0.5), (-0.45, 3.9, -0.08), "#4a2020"),
        part("UnlitR", "cross", (0.5, 0.5, 0.5), (0.45, 3.9, -0.08), "#4a2020"),
        node("Red", comp("Animation", clips=["LampPulse"], clip="LampPulse", playAutomatically=True),
            position=(0, 3.9, -0.1), active=False,
            children=[part("LampL", "cross", (0.55, 0.55, 0.5), (-0.45, 0, 0), STOP_RED, glow=True),
                      part("LampR", "cross", (0.55, 0.55, 0.5), (0.45, 0, 0), STOP_RED, glow=True)]),
        part("Sign", "cross", (1.3, 1.3, 0.2), (0, 5.2, 0), "#f4f4f4"),
    ])
    line = node("Line", position=(0, 0, 0), rotation=(0, 90, 0), children=[
        node("Rails", comp("Spline", points=[[0, RAIL_Y, -420], [0, RAIL_Y, 420]])),
        node("CrossingTrain",
            comp("AITrain", trains=[f"./{l['name']}" for l in looks], speed=speed, limit=260),
            box(*body), kinematic(), comp("TrainBarrier", failureReason=CRASH_REASONS["crossing train"]), comp("IgnoreCollisionOnDemand"),
            position=(0, RAIL_Y, -start), children=looks),
    ])
    triggers = node(name, position=(x, 0, z), children=[
        volume("Trigger", (0, 2.5, trigger_z - z), (8, 5, 8),
               comp("AITrainEnabler", AITrain=f"{at}/Line/CrossingTrain", warningSign="Canvas/RailWarning",
                    redLights=[f"{at}/Lamps/Red"])),
        volume("Cleared", (0, 2.5, 28), (8, 5, 6), comp("IgnoreCollisionOnDemand", neighbour=f"{at}/Line/CrossingTrain")),
    ])
    crossing = node(name, position=(x, 0, z), children=[
        line, flatten(lamps), flatten(group("Diamond", part("Boards", "box", (6.0, 0.06, 6.0), (0, 0.08, 0), "#6b5a48")))])
    return triggers, crossing


def direction_board(name, x, z, text_colour, arrow_left):
    return node(name, position=(x, 0, z), rotation=(0, 180, 0), children=[
        part("Post", "cylinder", (0.18, 3.0, 0.18), (0, 1.5, 0), "#2b2e33"),
        part("Board", "box", (2.6, 0.9, 0.1), (0, 3.1, 0), text_colour),
        part("Arrow", "wedge", (0.8, 0.6, 0.12), (1.0 if arrow_left else -1.0, 3.1, -0.07), WHITE,
             rot=(0, 0, 90 if arrow_left else -90)),
    ])


# --- scenery -------------------------------------------------------------------------------------

PREFABS = prefab_templates()


def flatten(o, keep=()):
    """The same look with far fewer objects: each plain part (one shape without a turn, a scale,
    an active flag or children of its own) becomes a MeshRenderer of its parent, offset to where
    the part stood. Everything else stays an object, so the objects that the scene names
    (lamps, light groups, doors) are still there, and so do the parts named in `keep` (those an
    instance paints in its own colours)."""
    def plain(child):
        return (set(child) <= {"name", "position", "components"} and len(child.get("components", [])) == 1
                and child["components"][0]["type"] == "MeshRenderer" and child["name"] not in keep)
    out = {k: v for k, v in o.items() if k != "children"}
    components = list(o.get("components", []))
    children = []
    for child in o.get("children", []):
        if plain(child):
            renderer = dict(child["components"][0])
            renderer["offset"] = child.get("position", [0, 0, 0])
            components.append(renderer)
        else:
            children.append(flatten(child, keep))
    out["components"] = components
    if children:
        out["children"] = children
    return out


def paintable(template, parts, edit=None):
    """A prefab flattened for a template, keeping `parts` as objects an instance may paint; `edit`
    may change the prefab's description first."""
    body = copy.deepcopy(PREFABS[template])
    if edit:
        edit(body)
    return flatten(body, keep=parts)


def instance(name, template, materials=None, pos=None, rot=None, scale=None, children=()):
    """An instance of one of the scene's templates, painting the kept parts named (by path below
    the instance) in `materials`."""
    overrides = {}
    for path, material in (materials or {}).items():
        branch = overrides
        for step in path.split("/"):
            branch = branch.setdefault(step, {})
        branch["__material"] = material

    def objects(tree):
        out = []
        for part_name, sub in tree.items():
            if part_name == "__material":
                continue
            o = {"name": part_name}
            if "__material" in sub:
                o["components"] = [comp("MeshRenderer", material=sub["__material"])]
            kids = objects(sub)
            if kids:
                o["children"] = kids
            out.append(o)
        return out
    return node(name, template=template, position=pos, rotation=rot, scale=scale, children=objects(overrides) + list(children))


# Where a locomotive's livery goes.
LOOK_PARTS = {"Locomotive.Diesel": ["Hood", "Cab"], "Locomotive.Electric": ["Body"], "Locomotive.Steam": ["Cab"]}

# Prefabs as the scene instances them, flattened: trees and hills by the hundred, the stations,
# crossings and signals, the vehicles in every train (a locomotive keeps its livery parts).
FLAT_TEMPLATES = {f"Flat.{n}": flatten(copy.deepcopy(PREFABS[n]))
                  for n in ("Tree.Pine", "Tree.Round", "Hill", "Wagon.Box", "Wagon.Tank", "Wagon.Coach", "Signal")}
FLAT_TEMPLATES.update({f"Flat.{n}": paintable(n, parts) for n, parts in LOOK_PARTS.items()})
FLAT_TEMPLATES["Flat.Station"] = paintable("Station", ["Board"])
FLAT_TEMPLATES["Flat.House"] = paintable("House", ["Walls", "Roof"])
FLAT_TEMPLATES["Flat.Crossing"] = paintable("Crossing", [], edit=long_road)
FLAT_TEMPLATES.update({f"Car.{look['name']}": {k: v for k, v in look.items() if k != "name"} for look in car_looks()})


def scenery(seed, track_x, z_from, z_to, keep_clear=(), trees=110, houses=8):
    """Trees, houses and hills either side of a line whose centre is track_x(z), kept clear of the
    track corridor and of the (z, half-length) stretches in keep_clear (stations, crossings)."""
    rng = random.Random(seed)
    out = []

    def clear(x, z, margin):
        if abs(x - track_x(z)) < margin:
            return False
        return all(abs(z - cz) > half for cz, half in keep_clear) or abs(x - track_x(z)) > margin + 25

    n = 0
    while n < trees:
        x, z = rng.uniform(-170, 170), rng.uniform(z_from, z_to)
        if not clear(x, z, 14):
            continue
        kind = "Flat.Tree.Pine" if rng.random() < 0.55 else "Flat.Tree.Round"
        s = round(rng.uniform(0.8, 1.5), 2)
        out.append(node(f"Tree{n}", template=kind, position=(round(x, 1), 0, round(z, 1)), rotation=(0, rng.randrange(0, 360, 15), 0),
                       scale=s))
        n += 1
    walls = ["#efe3c8", "#e8d6b0", "#d9e1e8", "#f1e4d8"]
    roofs = ["#b0493a", "#6b4a3a", "#3e5c76", "#8c3b2f"]
    n = 0
    while n < houses:
        side = 1 if n % 2 else -1
        z = rng.uniform(z_from, z_to)
        x = track_x(z) + side * rng.uniform(24, 60)
        if not clear(x, z, 20):
            continue
        out.append(instance(f"House{n}", "Flat.House", {"Walls": {"color": rng.choice(walls)}, "Roof": {"color": rng.choice(roofs)}},
                            pos=(round(x, 1), 0, round(z, 1)), rot=(0, 90 * rng.randrange(4), 0)))
        n += 1
    for i in range(5):
        z = z_from + (z_to - z_from) * (i + 0.5) / 5
        side = -1 if i % 2 else 1
        out.append(node(f"Hill{i}", template="Flat.Hill", position=(round(track_x(z) + side * rng.uniform(150, 230), 1), 0, round(z, 1))))
    return node("Scenery", children=out)


def piecewise(points):
    """x(z) along a polyline of (x, z) points."""
    def x_at(z):
        if z <= points[0][1]:
            return points[0][0]
        for (x0, z0), (x1, z1) in zip(points, points[1:]):
            if z0 <= z <= z1:
                return x0 + (x1 - x0) * (z - z0) / (z1 - z0)
        return points[-1][0]
    return x_at


# --- the levels ----------------------------------------------------------------------------------

# Every level is built by layout() from its table in levels/driving_levels.py: its track, its
# platforms and stations, its crossings and its world (scenery, water), all under the level's own
# object. Only the stored level is shown, so the levels all stand at the origin.
GOODS_YARD_Z = 305
BOARD_COLOURS = ["#1d4f91", "#2e7d32", "#00695c", "#6a1b9a", "#8d4e1f", "#37474f"]


def object_name(name):
    return "".join(word for word in name.replace("-", " ").split())


def track_pieces(table):
    """The level's track pieces from its stretches, the forks' (left, right) piece names, the
    buffer stops and boards of its sidings, and x(z) of the main line."""
    x, z = 0.0, float(table["begin"])
    pieces, forks, ends = [], [], []
    line = [(x, z)]
    leading = []  # pieces whose `next` is the piece that comes after them

    def add(piece, nxt_of_previous=True):
        if nxt_of_previous:
            for p in leading:
                p["next"].append(piece["name"])
        pieces.append(piece)

    for i, stretch in enumerate(table["track"]):
        kind, length = stretch[0], stretch[1]
        if kind == "line":
            piece = {"name": "Approach" if not pieces else f"Line{i}", "kind": "straight", "next": [],
                     "points": ((x, z), (x, z + length))}
            add(piece)
            leading = [piece]
        elif kind == "shift":
            dx = stretch[2]
            piece = {"name": f"Bend{i}", "kind": "curve", "next": [], "points": s_bend(x, z, dx, length)}
            add(piece)
            leading = [piece]
            x += dx
        elif kind in ("loop", "siding"):
            dx = stretch[2]
            prefix = "Fork" if not forks else f"Fork{len(forks) + 1}"
            shape = loop_out if kind == "loop" else s_bend
            left = {"name": prefix + "Left", "kind": "branch", "next": [], "points": shape(x, z, -dx, length),
                    "neighbour": prefix + "Right", "active": True}
            right = {"name": prefix + "Right", "kind": "branch", "next": [], "points": shape(x, z, dx, length),
                     "neighbour": prefix + "Left", "active": False}
            add(left)
            add(right)
            forks.append((left["name"], right["name"]))
            ends.append(("signal", x - 2.8, z - 30))
            if kind == "loop":
                leading = [left, right]
            else:
                siding_length, main = stretch[3], stretch[4]
                dead, carry_on = (left, right) if main == "right" else (right, left)
                side = -dx if dead is left else dx
                siding = {"name": f"Siding{len(forks)}", "kind": "straight", "next": [],
                          "points": ((x + side, z + length), (x + side, z + length + siding_length))}
                dead["next"].append(siding["name"])
                pieces.append(siding)
                ends.append(("buffer", x + side, z + length + siding_length - 50))
                ends.append(("boards", x, z, side < 0))
                leading = [carry_on]
                x += -side
        else:
            raise ValueError(f"{table['name']}: unknown stretch {kind!r}")
        z += length
        line.append((x, z))
    return pieces, forks, ends, piecewise(line)


def piece_node(piece):
    nxt = piece["next"]
    if piece["kind"] == "straight":
        (x0, z0), (x1, z1) = piece["points"]
        return straight(piece["name"], (x0, z0), (x1, z1), nxt=nxt)
    if piece["kind"] == "curve":
        return curve(piece["name"], piece["points"], nxt=nxt)
    return branch(piece["name"], piece["points"], piece["neighbour"], nxt, piece["active"])


def coupling_yard(side=-1):
    """The wagons' siding behind the start and the loop past it, on the left (side -1) or the
    right (+1): reversing over the points sets them for the siding (and takes the loop away), and
    the locomotive couples."""
    pieces = [
        # The loop is listed before the siding's points, so a train backing off the departure
        # road would take it, unless the points volume below has set them for the siding.
        curve("LoopSwitch", [(-side * x, z) for x, z in ((34, -150), (34, -130), (30, -100), (20, -65), (9, -32), (2, -10), (0, 0))],
              nxt=["Approach"], components=[box((34, 5, 124), (-side * 20, 2.5, -88), trigger=True),
                                            comp("TrackChecker", neighbour="../SidingSwitch")]),
        straight("SidingRoad", (0, -150), (0, -20), nxt=["SidingSwitch"]),
        straight("SidingSwitch", (0, -20), (0, 0), nxt=["Approach"], active=False,
                 components=[box((5, 5, 20), (0, 2.5, -10), trigger=True), comp("TrackChecker", neighbour="../LoopSwitch")]),
    ]
    points = node("Points", children=[
        volume("SetForSiding", (0, 2.5, -4), (6, 5, 8), comp("PreviousTrackEnabler", prevTrack="../../Track/SidingSwitch", toEnable=True)),
        volume("CloseLoop", (0, 2.5, -4), (6, 5, 8), comp("PreviousTrackEnabler", prevTrack="../../Track/LoopSwitch", toEnable=False)),
    ])
    siding_end = flatten(group("SidingEnd",
                               part("PostL", "box", (0.35, 1.6, 0.35), (-1.5, 0.8, 0), "#2b2e33"),
                               part("PostR", "box", (0.35, 1.6, 0.35), (1.5, 0.8, 0), "#2b2e33"),
                               part("Beam", "box", (3.4, 0.6, 0.5), (0, 1.4, 0), "#d8352a"),
                               part("Lamp", "cross", (0.45, 0.45, 0.45), (0, 2.2, 0.3), STOP_RED, glow=True),
                               pos=(0, RAIL_Y, -149)))
    return pieces, points, siding_end


def goods_yard(x, z):
    return node("GoodsYard", position=(x + 4.4, 0, z), children=[
        flatten(group("Dock", part("Platform", "box", (5.0, 1.1, 70.0), (0, 0.55, 0), "#a89f91"),
                      part("Edge", "box", (0.3, 0.04, 70.0), (-2.35, 1.12, 0), "#f2c230"),
                      *[part(f"Crate{i}", "box", (1.4, 1.2, 1.4), (1.2, 1.7, -28 + 8 * i), ["#8d6e63", "#a1887f", "#6d4c41"][i % 3])
                        for i in range(8)])),
        flatten(group("Crane", part("Tower", "box", (0.8, 12, 0.8), (0, 6, 0), "#f2a541"),
                      part("Jib", "box", (0.6, 0.6, 16), (0, 12, -4), "#f2a541"),
                      part("Hook", "box", (0.3, 2.5, 0.3), (0, 10.5, -10), "#2b2e33"), pos=(3.5, 0, 10))),
        node("UncoupleMarkers", children=[
            flatten(group(f"Marker{i}", part("Post", "cylinder", (0.15, 2.2, 0.15), (0, 1.1, 0), "#2b2e33"),
                          part("Board", "box", (0.1, 0.8, 1.6), (0, 2.4, 0), "#f2c230"),
                          part("Mark", "cross", (0.5, 0.5, 0.2), (-0.08, 2.4, 0), INK), pos=(-1.6, 1.1, zz)))
            for i, zz in enumerate((-20, 20))]),
    ])


def layout(n, table):
    """Level n, built from its table."""
    here = level_path(n)
    world = f"{here}/World"
    pieces, forks, ends, x = track_pieces(table)
    track = [piece_node(p) for p in pieces]
    content, stations, things = [], [], []
    if table.get("coupling"):
        yard, points, siding_end = coupling_yard(1 if table["coupling"] == "right" else -1)
        track = yard + track
        content.append(points)
        things.append(siding_end)
    stops = []
    for k, (name, z, kind, side, *length) in enumerate(table["stops"]):
        sx = x(z)
        half = (length[0] if length else 70) / 2
        assert x(z - half) == sx == x(z + half), f"{table['name']}: the platform {name} is not on a straight"
        flags = {"isPause": True} if kind == "stop" else {}
        if kind == "goods":
            assert z == GOODS_YARD_Z and side == "right", f"{table['name']}: the goods yard stands at z {GOODS_YARD_Z}, right"
            flags = {"isDetatch": True, "playAnimation": False, "deadTrainWagons": [f"{world}/Stations/GoodsYard/UncoupleMarkers"]}
            stations.append(goods_yard(sx, z))
        else:
            stations.append(station(object_name(name), sx, z, BOARD_COLOURS[k % len(BOARD_COLOURS)], left=side == "left"))
        # The read-outs and the objective say the name as the plan writes it, spaces and all.
        if object_name(name) != name:
            flags["stationName"] = name
        if kind == "final":
            flags["stopMark"] = "./StopMark"
        volume_node = stop(object_name(name) + "Stop", sx, z, length=2 * half, **flags)
        # Where the platform's edge is: the side the doors open on.
        volume_node["children"] = [node("Doors", position=(-1.9 if side == "left" else 1.9, 0, 0))]
        if kind == "final":
            volume_node["children"].append(stop_mark(half, side))
        stops.append(volume_node)
    triggers, crossings, clear = [], [], [(z, 40) for _name, z, *_rest in table["stops"]]
    for k, (z, trigger_z, wait) in enumerate(table.get("road", [])):
        assert x(z) == x(trigger_z), f"{table['name']}: road crossing {z} and its trigger must share a straight"
        name = "RoadCrossing" if k == 0 else f"RoadCrossing{k + 1}"
        trigger, crossing = road_crossing(name, z, trigger_z, world, wait=wait, x=x(z))
        triggers.append(trigger)
        crossings.append(crossing)
        clear.append((z, 30))
    for k, (z, trigger_z, *freight) in enumerate(table.get("rail", [])):
        assert x(z) == x(trigger_z), f"{table['name']}: railway crossing {z} and its trigger must share a straight"
        name = "RailCrossing" if k == 0 else f"RailCrossing{k + 1}"
        trigger, crossing = rail_crossing(name, z, trigger_z, world, x=x(z), freight=freight[0] if freight else None)
        triggers.append(trigger)
        crossings.append(crossing)
        clear.append((z, 25))
    for k, end in enumerate(ends):
        if end[0] == "signal":
            things.append(train_signal(f"ForkSignal{k}", end[1], end[2]))
        elif end[0] == "buffer":
            things.append(buffer_stop(f"BufferStop{k}", end[1], end[2]))
        else:
            _kind, bx, bz, siding_left = end
            things.append(direction_board(f"SidingBoard{k}", bx - 4.0 if siding_left else bx + 4.0, bz - 25, "#8d6e63", siding_left))
            things.append(direction_board(f"MainBoard{k}", bx + 4.0 if siding_left else bx - 4.0, bz - 25, "#1d4f91", not siding_left))
    # The line ends at a buffer stop a little past the final platform: a train that runs through
    # the platform crashes there, and the level fails with its reason.
    final_z, final_length = next((z, length) for _name, z, kind, _side, *length in table["stops"] if kind == "final")
    end_z = final_z + (final_length[0] if final_length else 70) / 2 + table.get("end_gap", END_BUFFER_GAP)
    things.append(buffer_stop("EndBuffer", x(end_z), end_z))
    clear.append((end_z, 12))
    if table.get("water"):
        wx, wz, width, length = table["water"]
        things.append(node("Water", comp("MeshRenderer", mesh="plane", size=[width, 1, length], material="Water"),
                           position=(wx, 0.05, wz)))
    seed, trees, houses = table["scenery"]
    last = max(z for _name, z, *_rest in table["stops"])
    z_from = -170 if table.get("coupling") else table["begin"] - 40
    level = [node("Start", position=(0, RAIL_Y, table["start"])), node("Track", children=track), *content]
    if table.get("coupling"):
        # The yard camera looks from the side away from the loop.
        away = -18 if table["coupling"] == "right" else 18
        level += [camera("YardCamera", (away, 10, 42), (0, 1.5, -24), depth=5, active=False),
                  node("CouplingTask", comp("Detatcher", Wagons="Train/Wagons", reverseInstructions="Canvas/ReverseHint",
                                            forwardInstruction="Canvas/CoupledHint", joystick="Canvas/Controls/Throttle",
                                            platforms=[f"../Stops/{s['name']}" for s in stops],
                                            wagons=[f"Train/Wagons/Wagon{i + 1}" for i in range(3)], startCam="../YardCamera"))]
    level += [node("Stops", children=stops), *triggers,
              node("World", children=[node("Stations", children=stations), *crossings, *things,
                                      scenery(seed, x, z_from, last + 250, keep_clear=clear, trees=trees, houses=houses)])]
    if table.get("tutorial"):
        level.append(tutorial())
    return node(f"Level{n}", active=False, children=level), forks


def tutorial():
    """Level 0's hint panel and the volumes that switch its timed hints."""
    panel = "Canvas/Controls/TutorialPanel"
    return node("Tutorial", comp("Instructions", slider=f"{panel}/SliderHalo", brakes=f"{panel}/BrakeHalo",
                                left=f"{panel}/LeftHalo", right=f"{panel}/RightHalo", lights=f"{panel}/LightsHalo",
                                horn=f"{panel}/HornHalo", station=f"{panel}/StationHalo", instructionText=f"{panel}/TextHolder/Sentence",
                                joystick="Canvas/Controls/Throttle", instructionPanel=panel, textHolder=f"{panel}/TextHolder"),
               children=[
                   volume("RightHint", (0, 2.5, 95), (8, 5, 8), comp("TimeSlower", leftOrRightOrBrake=1)),
                   volume("LeftHint", (0, 2.5, 175), (8, 5, 8), comp("TimeSlower", leftOrRightOrBrake=3)),
                   volume("ClearHints", (0, 2.5, 420), (8, 5, 8), comp("TimeSlower", leftOrRightOrBrake=0)),
                   # The cars are let go at 440: the red lamps are on when the train gets here.
                   volume("CrossingHint", (0, 2.5, 450), (8, 5, 8), comp("TimeSlower", leftOrRightOrBrake=4)),
                   volume("StationHint", (20, 2.5, 700), (8, 5, 8), comp("TimeSlower", leftOrRightOrBrake=5)),
                   volume("BrakeHint", (20, 2.5, 765), (8, 5, 6), comp("TimeSlower", leftOrRightOrBrake=2)),
               ])


def levels():
    return node("Levels", children=[level for level, _forks in BUILT])


def level_path(n, *rest):
    return "/".join(["Levels", f"Level{n}", *rest])


# --- the train -----------------------------------------------------------------------------------

def livery(name, template, material, pos=None, rot=None, children=()):
    """A locomotive in one of the game's liveries (or scorched, for a wreck)."""
    return instance(name, "Flat." + template, {p: material for p in LOOK_PARTS[template]}, pos=pos, rot=rot,
                    children=children)


def locomotive_look(name, template, colour):
    """An intact look: the livery, with its headlight's lamp and beam and its cab lamp (the
    lights switch shows them)."""
    lamp = [s * 1.15 for s in (0.42, 0.42, 0.2)]
    return livery(name, template, {"color": colour}, children=[
        node("Headlamp", comp("MeshRenderer", mesh="sphere", size=lamp, material={"color": "#fff6d0", "emissive": True}),
             position=HEADLIGHTS[template], active=False),
        node("Beam", comp("MeshRenderer", mesh="cone", size=[2.4, 9, 2.4], material="HeadlightBeam"),
            position=(0, 2.2, 12.2), rotation=(-90, 0, 0), active=False),
        node("CabLamp", comp("MeshRenderer", mesh="sphere", size=[0.5, 0.5, 0.5], material="CabLamp"),
            position=(0, 3.9, 4.5), active=False)])


def crash_bursts():
    """What flies at the moment of a crash: sparks off the steel and a cloud of dust, each once,
    on random streams of their own (a look that must not move the game's draws)."""
    return [node("Sparks", comp("ParticleSystem", playOnAwake=True, burst=70, rate=0, duration=0.1, lifetime=0.9,
                                speed=11, gravity=14, size=0.35, color="#fff1a0ff", endColor="#ff7a1a00",
                                maxParticles=70, seed=21), position=(0, 3.0, 5.5)),
            node("Dust", comp("ParticleSystem", playOnAwake=True, burst=22, rate=0, duration=0.1, lifetime=2.2,
                              speed=4.5, gravity=-0.6, size=2.6, color="#6f665ad0", endColor="#a0988800",
                              maxParticles=22, seed=22), position=(0, 2.0, 4.0))]


def train():
    looks = [
        locomotive_look(name, template, colour) for name, template, colour, _w, _l in LOCOMOTIVES
    ]
    looks[0]["children"] += [smoke("Smoke", (0, 4.4, -4.5)), exhaust("Puffs", (0, 4.3, -4.5), "#6a6a6aa0", seed=11)]
    looks[2]["position"] = [0, 0, -1.5]
    looks[2]["children"] += [smoke("Steam", (0, 4.8, 4.9), color="#f0f0f0c0", rate=10),
                             exhaust("Puffs", (0, 4.7, 4.9), "#f4f4f4d0", seed=12)]
    wrecks = []
    for name, template, _colour, _w, _wl in LOCOMOTIVES:
        wrecks.append(node(name, comp("WhenShown", calls=[call("../../Cameras", "Shake", "Play")]), active=False, children=[
            livery("Body", template, "Scorched", pos=(0.8, -0.35, 0), rot=(2, 7, 16)),
            smoke("Smoke", (0, 4.5, 2), color="#333333d0", rate=12),
            node("Fire", comp("ParticleSystem", loop=True, playOnAwake=True, rate=30, lifetime=0.8, speed=2.5, gravity=-2,
                             size=0.6, color="#ff7a1ae0", endColor="#ff2a0000", maxParticles=40), position=(0.5, 3.0, 4)),
            *crash_bursts(),
        ]))
    cams = [camera("Chase", (0, 9, -19), (0, 2.5, 28)),
            camera("FreightCab", (0.9, 4.7, -4.6), (0.9, 3.2, 30), fov=70, active=False),
            camera("SideView", (16, 4.5, -10), (0, 2, -6), active=False),
            camera("TopView", (0, 42, -40), (0, 0, 8), active=False),
            # Just ahead of the windscreens: the driver's view of the line.
            camera("ShunterCab", (0, 3.5, 6.6), (0, 2.8, 40), fov=70, active=False),
            camera("ExpressCab", (0, 3.5, 7.7), (0, 2.8, 40), fov=70, active=False)]
    # The crash jolts the view (every camera rides in this group); not with reduced motion.
    camera_rig = node("Cameras", comp("Shake", distance=0.35, seconds=0.9, swings=7, vertical=0.6), children=cams)
    loco = node("Locomotive",
               comp("LocomotiveController", maxSpeed=TOP_SPEED,
                    wagons=[f"../Wagons/Wagon{i + 1}" for i in range(3)],
                    externalLightObjects=[f"./Looks/{n}/{lamp}" for n, *_ in LOCOMOTIVES for lamp in ("Beam", "Headlamp")],
                    internalLightObjects=[f"./Looks/{n}/CabLamp" for n, *_ in LOCOMOTIVES],
                    hornSound="./Sounds/Horn", bellSound="./Sounds/Bell"),
               comp("TrainDeath", objectsToDisable=[f"./Looks/{n}" for n, *_ in LOCOMOTIVES],
                    deadTrains=[f"./Wrecks/{n}" for n, *_ in LOCOMOTIVES]),
               box(LOCO_BOX["size"], LOCO_BOX["center"]), kinematic(),
               comp("DoorsController", doorSound="./Sounds/Door"),
               # Esc is the interface's (KeyShortcut): it pauses, and resumes from the pause panel.
               comp("TrainInputSettings", customEventTriggers=["c", "t", "left", "right"]),
               comp("TrainPlayerInput", forward="Canvas/Controls/Forward", backward="Canvas/Controls/Backward",
                    brakes="Canvas/Controls/Brake", joystick="Canvas/Controls/Throttle", originalmaxSpeed=TOP_SPEED,
                    forwardSlider="Canvas/Controls/Gauge/Forward", reverseSlider="Canvas/Controls/Gauge/Reverse",
                    enablePlayerInput=True, inputSettings=".",
                    customEvents=[call("Canvas/Controls", "mobileUISettings", "ToggleCameras"),
                                  call("Canvas/Controls", "mobileUISettings", "ToggleInput"),
                                  call("Managers", "trackSwitchController", "LeftTracksSelected"),
                                  call("Managers", "trackSwitchController", "RightTracksSelected")]),
               comp("AudioListener"),
               tag="Player",
               children=[node("Looks", children=looks), node("Wrecks", children=wrecks), camera_rig,
                         node("Sounds", children=[node("Horn", comp("AudioSource", clip="horn", length=1.6)),
                                                 node("Bell", comp("AudioSource", clip="bell", loop=True)),
                                                 node("Door", comp("AudioSource", clip="door", length=0.8))])])
    wagons = []
    for i, z in enumerate(WAGON_Z):
        wagon_looks = []
        for _name, _t, _c, wagon_template, look in LOCOMOTIVES:
            o = node(look, template="Flat." + wagon_template)
            if look == "Coach":
                o["scale"] = [1, 1, 0.78]
            wagon_looks.append(o)
        gap = -z if i == 0 else WAGON_Z[i - 1] - z
        wagons.append(node(f"Wagon{i + 1}", comp("RailWagon", couplingDistance=gap),
                          box(WAGON_BOX["size"], WAGON_BOX["center"]), kinematic(),
                          tag="Wagon", position=(0, 0, z), children=wagon_looks))
    return node("Train", position=(0, RAIL_Y, 0), children=[loco, node("Wagons", children=wagons)])


# --- the station scenes --------------------------------------------------------------------------

def passenger_look(coat, trousers, hair):
    return flatten(group("Look", part("Legs", "capsule", (0.42, 0.9, 0.3), (0, 0.45, 0), trousers),
                         part("Coat", "capsule", (0.55, 0.8, 0.36), (0, 1.15, 0), coat),
                         part("Head", "sphere", (0.3, 0.32, 0.3), (0, 1.68, 0), "#f1c9a5"),
                         part("Hair", "sphere", (0.32, 0.16, 0.32), (0, 1.8, -0.02), hair)))


def passenger(name, pos, seat, outside, out, palette):
    """A passenger of the station scenes in one of the looks of palette set `palette`."""
    count = len(PALETTES[palette])
    looks = [node(f"Look{i + 1}", template=f"Passenger.{palette + 1}.{i + 1}") for i in range(count)]
    return node(name,
               comp("TrainPassenger", door="../../../Waypoints/Door", innerDoor="../../../Waypoints/InnerDoor",
                    seat=f"../../../Waypoints/{seat}", outside=f"../../../Waypoints/{outside}",
                    passengers=[f"./Look{i + 1}" for i in range(count)], finalStationClip="PassengerWave",
                    isOut=out),
               comp("NavMeshAgent", speed=1.6), kinematic(), box((0.5, 1.7, 0.5), (0, 0.85, 0)), comp("Animation"),
               position=pos, children=looks)


PALETTES = [
    [("#c62828", "#263238", "#3e2723"), ("#1565c0", "#37474f", "#212121"), ("#6a1b9a", "#4e342e", "#8d6e63")],
    [("#2e7d32", "#212121", "#5d4037"), ("#ef6c00", "#263238", "#ffca28")],
    [("#00838f", "#3e2723", "#212121"), ("#ad1457", "#37474f", "#4e342e"), ("#f9a825", "#263238", "#3e2723")],
]


def station_scenes():
    """The intro, mid-station and final scenes: the chosen locomotive's model with a coach at a
    platform, and passengers who board (door, inside, seat) or alight (inside, door, outside)."""
    platform_y = 1.1
    door_z = 6.6
    seats = [("Seat1", 3.5), ("Seat2", 1.0), ("Seat3", -1.5), ("Seat4", -4.0)]
    outs = [("Outside1", 10.0), ("Outside2", 3.0), ("Outside3", -3.0), ("Outside4", -8.0)]
    waypoints = node("Waypoints", children=[
        volume("Door", (2.0, platform_y + 0.9, door_z), (0.6, 1.8, 1.4), tag="Door"),
        volume("InnerDoor", (0.8, platform_y + 0.9, door_z), (0.5, 1.8, 1.2), tag="InnerDoor"),
        *[volume(n, (-0.3, platform_y + 0.9, z), (0.5, 1.8, 0.6), tag="Seat") for n, z in seats],
        *[volume(n, (5.3, platform_y + 0.9, z), (0.8, 1.8, 0.8), tag="Outside") for n, z in outs],
    ])

    def boarding(i, z):
        return passenger(f"Boarding{i + 1}", (4.6, platform_y, z), seats[i % 4][0], outs[i % 4][0], False, i % 3)

    def alighting(i, z):
        return passenger(f"Alighting{i + 1}", (0.0, platform_y, z), seats[i % 4][0], outs[i % 4][0], True, (i + 1) % 3)

    groups = node("Passengers", children=[
        node("InOnly", active=False, children=[boarding(i, z) for i, z in enumerate((12, 4, -2, -9))]),
        node("InAndOutBoth", active=False, children=[boarding(0, 11), boarding(1, -6), alighting(0, 2.0), alighting(1, -5.0)]),
        node("OutOnly", active=False, children=[alighting(i, z) for i, z in enumerate((3.0, 0.0, -3.0, -6.0))]),
    ])
    trains = []
    for name, template, colour, _w, _wl in LOCOMOTIVES:
        trains.append(node(name, active=name == "Shunter", children=[
            livery("Locomotive", template, {"color": colour}, pos=(0, RAIL_Y, 16.5)),
            node("Coach", template="Flat.Wagon.Coach", position=(0, RAIL_Y, 0)),
        ]))
    eye = (15, 5.5, -15)
    return node("StationScenes", position=(0, 0, -5000), active=False, children=[
        node("Ground", comp("MeshRenderer", mesh="plane", size=[500, 1, 500], material="MeadowGrass")),
        node("Rails", comp("Spline", points=[[0, RAIL_Y, -160], [0, RAIL_Y, 160]])),
        node("Station", template="Flat.Station", position=(3.9, 0, 2)),
        node("Trains", children=trains),
        waypoints,
        groups,
        camera("StationCamera", eye, (2.0, 2.0, 3.0), depth=10, fov=50,
               components=[comp("Animation", clips=["StationPan"], clip="StationPan", playAutomatically=True)]),
        scenery(53, lambda z: 0, -150, 150, keep_clear=[(0, 40)], trees=40, houses=4),
    ])


# --- managers and the whole scene ----------------------------------------------------------------

BUILT = [layout(n, table) for n, table in enumerate(DRIVING_LEVELS)]
assert len(BUILT) == LEVEL_COUNT


def managers():
    switch = {"switches": [], "leftImage": "Canvas/Controls/JunctionLeft/Selected",
              "rightImage": "Canvas/Controls/JunctionRight/Selected"}
    for n, (_level, forks) in enumerate(BUILT):
        switch[f"l{n + 1}Left"] = [level_path(n, "Track", left) for left, _right in forks]
        switch[f"l{n + 1}Right"] = [level_path(n, "Track", right) for _left, right in forks]
    goods_yards = [level_path(n, "Stops", object_name(name) + "Stop") for n, table in enumerate(DRIVING_LEVELS)
                   for name, _z, kind, *_rest in table["stops"] if kind == "goods"]
    looks = [n for n, *_ in LOCOMOTIVES]
    wagon_sets = {f"train{i + 1}Wagons": [f"Train/Wagons/Wagon{w + 1}/{LOCOMOTIVES[i][4]}" for w in range(3)] for i in range(3)}
    return node("Managers",
               # First in the file, so that it sets the level up before anything else starts.
               comp("TrackLevelsManager", tracks=[level_path(n) for n in range(LEVEL_COUNT)],
                    startPositions=[level_path(n, "Start") for n in range(LEVEL_COUNT)], Train="Train",
                    animationArea="StationScenes", outOnly="StationScenes/Passengers/OutOnly",
                    inOnly="StationScenes/Passengers/InOnly", inAndOutBoth="StationScenes/Passengers/InAndOutBoth",
                    animationTrains=[f"StationScenes/Trains/{n}" for n in looks], mobileUI="Canvas/Controls",
                    skipButton="Canvas/SkipButton", leftStationText="Canvas/LeftStationWarning"),
               comp("UIManager", pausePanel="Canvas/PausePanel", completePanel="Canvas/CompletePanel",
                    gameOverPanel="Canvas/GameOverPanel", stars=[f"Canvas/CompletePanel/Card/Stars/Star{i + 1}" for i in range(3)],
                    loadingScreen="LoadingCanvas/LoadingScreen", detatchButton="Canvas/DetachButton", detatchAreas=goods_yards,
                    wagons=[f"Train/Wagons/Wagon{i + 1}" for i in range(3)], detachCam="DetachCamera",
                    joystick="Canvas/Controls/Throttle", forwardInstuction="Canvas/DetachedHint",
                    beforeReward="Canvas/CompletePanel/Card/DoubleCash", afterReward="Canvas/CompletePanel/Card/CashDoubled",
                    failureReasonText="Canvas/GameOverPanel/Card/Reason", controls="Canvas/Controls",
                    pars=level_results.pars("driving"), **level_results.flow_fields("Canvas/CompletePanel/Card", RESULT_PLACES)),
               comp("GameManager", player="Train", mobileUI="Canvas/Controls", gameOverPanel="Canvas/GameOverPanel",
                    trackLevels="Levels"),
               comp("trackSwitchController", **switch),
               comp("TrainSelector", engines=[f"Train/Locomotive/Looks/{n}" for n in looks], **wagon_sets,
                    topSpeeds=TOP_SPEEDS, playerInput="Train/Locomotive"),
               comp("AnalyticsStarter"),
               comp("TakeScreenshot"))  # F9 saves a picture


MATERIALS = {
    "MeadowGrass": {"color": "#6aa34f"},
    "AutumnField": {"color": "#b5893f"},
    "DryPlain": {"color": "#c9b27c"},
    "SnowField": {"color": "#e8eef2"},
    "Water": {"color": "#3f7fb5"},
    "HeadlightBeam": {"color": "#fff6c860", "emissive": True, "transparent": True},
    "CabLamp": {"color": "#ffe9a0", "emissive": True},
    "Scorched": {"color": "#3b3430"},
}

ANIMATIONS = {
    "PassengerWave": {"loop": True, "rotation": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 25, 0]},
                                                 {"time": 1.0, "value": [0, 0, 0]}]},
    "RoutePulse": {"scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.15, "value": [1.25, 1.6, 1]},
                             {"time": 0.4, "value": [1, 1, 1]}]},
    "LampPulse": {"loop": True, "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.4, "value": [0.75, 0.75, 1]},
                                          {"time": 0.8, "value": [1, 1, 1]}]},
    "StationPan": {"position": [{"time": 0, "value": [15, 5.5, -15]}, {"time": 10, "value": [12, 4.5, -7]}]},
}


def scene():
    templates = dict(FLAT_TEMPLATES)
    for k, palette in enumerate(PALETTES):
        for i, colours in enumerate(palette):
            look = passenger_look(*colours)
            templates[f"Passenger.{k + 1}.{i + 1}"] = {key: v for key, v in look.items() if key != "name"}
    return {
        "// ": "The driving scene (build index 1). Written by tools/driving_scene.py: edit that and run it.",
        "materials": MATERIALS,
        "animations": ANIMATIONS,
        "templates": templates,
        "objects": [
            managers(),
            train(),
            node("Ground", comp("MeshRenderer", mesh="plane", size=[10000, 1, 4000], material="MeadowGrass"),
                box((10000, 1, 4000), (0, -0.5, 0)),
                comp("OfftrackCheck", deathText="Canvas/OffTrackWarning",
                     # One entry per level: each level's own ground.
                     groundMaterials=[table["ground"] for table in DRIVING_LEVELS]), position=(0, 0, 1000)),
            levels(),
            camera("DetachCamera", (16, 6, GOODS_YARD_Z - 14), (0, 2.0, GOODS_YARD_Z - 2), depth=5,
                   active=False),
            station_scenes(),
            canvas(),
            loading_canvas(),
        ],
    }


if __name__ == "__main__":
    main("assets/scenes/driving.json", rounded(scene_sounds.driving(scene())))
