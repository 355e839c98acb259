#!/usr/bin/env python3
"""Writes assets/prefabs/railway.json: scene templates for the railway's look, made of the
renderer's shapes (MeshRenderer: box, cylinder, sphere, plane, capsule, cone, wedge, ring, cross).

A scene uses them by copying the file's "templates" into its own (tools that write scenes call
with_prefabs() below) and instancing one by name:

    { "name": "Player", "template": "Locomotive.Diesel", "position": [0, 0.5, 10],
      "components": [ { "type": "LocomotiveController" } ] }

Components and children given on the instance merge into the template's by type and by name.

Conventions: metres, +y up, +z forward. A vehicle's origin is on the centre line at the rails'
top, so it stands on a track whose points give the rail height; stations, crossings and signals
stand at ground level beside or across the track; trees, houses and hills on the ground.
Lamps that mean stop are crosses, lamps that mean go are rings, so they differ in shape as well
as colour: a signal's "Stop" and "Go" children (and a crossing's "Warning" and "Clear") are the
objects to list in its red and green lights.

Run from anywhere: python3 tools/railway_prefabs.py
After a change here, run the scene scripts that take these templates (tools/*_scene.py) too:
the scene files they write are checked to be current.
"""
from scenekit import comp, main, node

GLASS = "#1d2a36"
STEEL = "#4a4f57"
DARK = "#2b2e33"
WHEEL = "#30333a"
LAMP_WHITE = "#fff6d0"
STOP_RED = "#ff3b2f"
GO_GREEN = "#3cff6a"
AMBER = "#ffb020"
LAMP_GLASS = "#c9c4b0"

# Where each locomotive's headlight sits: the lamp glass is part of the model, unlit; a scene
# that drives the engine puts a glowing lamp here that the lights switch shows.
HEADLIGHTS = {"Locomotive.Diesel": (0, 2.2, 7.0), "Locomotive.Electric": (0, 2.3, 7.55), "Locomotive.Steam": (0, 3.4, 5.8)}


def part(name, mesh, size, pos=(0, 0, 0), color="#ffffff", rot=None, glow=False, children=(), see_through=False):
    """One shape as a child object; its MeshRenderer is sized, the object only placed."""
    material = {"color": color}
    if glow:
        material["emissive"] = True
    if see_through:
        material["transparent"] = True
    return node(name, comp("MeshRenderer", mesh=mesh, size=list(size), material=material), position=pos, rotation=rot,
                children=children)


def group(name, *children, pos=(0, 0, 0), rot=None, active=True, components=()):
    return node(name, *components, position=pos, rotation=rot, active=active, children=children)


def rolling(wheels, radius, rods=(), crank=0.3):
    """Turns the named wheels (paths below the object) by the distance the object travels."""
    fields = {"wheels": [f"./{w}" for w in wheels], "radius": radius}
    if rods:
        fields.update(rods=[f"./{r}" for r in rods], crank=crank)
    return comp("RollingWheels", **fields)


def wheel(name, diameter, width, pos, color, spoke="#8d939c", extra=()):
    """A wheel standing on its rim, its axle along x, with a bar across its face that shows it turn.
    In the wheel's own frame x points up at rest and y along the axle."""
    bar = part("Spoke", "box", (diameter * 0.92, width + 0.04, diameter * 0.16), (0, 0, 0), spoke)
    return part(name, "cylinder", (diameter, width, diameter), pos, color, rot=(0, 0, 90), children=[bar, *extra])


def shadow(length, width=3.4):
    """A soft dark patch on the ballast under a vehicle, so that it sits on the track."""
    return part("Shadow", "plane", (width, 1, length), (0, -0.21, 0), "#00000070", see_through=True)


def headlight(template, size):
    return part("Headlight", "sphere", (size, size, 0.2), HEADLIGHTS[template], LAMP_GLASS)


def bogie(name, z, gauge=1.5):
    """A two-axle bogie: a frame and four wheels standing on the rails (wheel radius 0.45)."""
    wheels = [wheel(f"Wheel{i}", 0.9, 0.18, (side * gauge / 2, 0.45, axle), WHEEL)
              for i, (side, axle) in enumerate([(s, a) for s in (-1, 1) for a in (-0.9, 0.9)])]
    return group(name, part("Frame", "box", (2.2, 0.5, 3.0), (0, 0.7, 0), DARK), *wheels, pos=(0, 0, z),
                 components=[rolling([w["name"] for w in wheels], 0.45)])


def buffers(z, facing):
    return [part(f"Buffer{'L' if x < 0 else 'R'}{'F' if facing > 0 else 'B'}", "cylinder", (0.35, 0.4, 0.35),
                 (x, 1.05, z + facing * 0.2), STEEL, rot=(90, 0, 0)) for x in (-0.85, 0.85)]


def diesel(body, stripe):
    return group("Locomotive.Diesel", shadow(14.6),
                 part("Chassis", "box", (2.7, 0.45, 14.0), (0, 1.1, 0), DARK),
                 bogie("FrontBogie", 4.6), bogie("RearBogie", -4.6),
                 part("Hood", "box", (2.3, 2.3, 9.0), (0, 2.45, -2.2), body),
                 part("HoodRoof", "box", (1.9, 0.2, 8.6), (0, 3.7, -2.2), STEEL),
                 part("Cab", "box", (2.8, 2.9, 3.8), (0, 2.75, 4.5), body),
                 part("CabRoof", "box", (2.95, 0.22, 4.0), (0, 4.3, 4.5), stripe),
                 part("Windscreen", "box", (2.3, 0.9, 0.06), (0, 3.45, 6.42), GLASS),
                 part("SideWindowL", "box", (0.06, 0.8, 1.6), (-1.42, 3.45, 4.6), GLASS),
                 part("SideWindowR", "box", (0.06, 0.8, 1.6), (1.42, 3.45, 4.6), GLASS),
                 part("Stripe", "box", (2.85, 0.3, 14.05), (0, 1.55, 0), stripe),
                 part("Exhaust", "cylinder", (0.35, 0.5, 0.35), (0, 3.95, -4.5), DARK),
                 headlight("Locomotive.Diesel", 0.4),
                 *buffers(7.0, 1), *buffers(-7.0, -1))


def steam():
    red, black, brass = "#b3261e", "#1f2124", "#d4a235"
    crank = 0.35
    # The crank pin sits on the wheel's face above the axle at rest (local x of a wheel turned
    # (0, 0, 90) is the world's up); the rod joining the pins rides round with them.
    wheels = [wheel(f"Driver{side}{i}", 1.6, 0.22, (s * 0.8, 0.8, z), red, spoke="#7d1a14",
                    extra=[part("Pin", "box", (0.2, 0.3, 0.2), (crank, -s * 0.15, 0), STEEL)])
              for side, s in (("L", -1), ("R", 1)) for i, z in enumerate((-1.8, 0.0, 1.8))]
    rods = [group(f"Rod{side}", part("Bar", "box", (0.12, 0.24, 4.0), (0, 0, 0), "#b8bec6"), pos=(s * 1.05, 0.8 + crank, 0.0))
            for side, s in (("L", -1), ("R", 1))]
    lead = group("LeadAxle",
                 wheel("LeadWheelL", 0.8, 0.2, (-0.75, 0.4, 0), red),
                 wheel("LeadWheelR", 0.8, 0.2, (0.75, 0.4, 0), red),
                 pos=(0, 0, 4.3), components=[rolling(["LeadWheelL", "LeadWheelR"], 0.4)])
    return group("Locomotive.Steam", shadow(12.0),
                 part("Footplate", "box", (2.6, 0.2, 11.0), (0, 1.55, 0.3), black),
                 *wheels, *rods, lead,
                 part("Boiler", "cylinder", (1.9, 6.6, 1.9), (0, 2.6, 1.6), black, rot=(90, 0, 0)),
                 part("BoilerBand", "cylinder", (1.96, 0.2, 1.96), (0, 2.6, 2.6), brass, rot=(90, 0, 0)),
                 part("Smokebox", "cylinder", (2.0, 1.0, 2.0), (0, 2.6, 5.2), DARK, rot=(90, 0, 0)),
                 part("Chimney", "cylinder", (0.55, 1.2, 0.55), (0, 4.0, 4.9), black),
                 part("Dome", "sphere", (0.9, 0.9, 1.1), (0, 3.55, 1.8), brass),
                 part("Cab", "box", (2.7, 2.6, 2.8), (0, 2.85, -3.6), red),
                 part("CabRoof", "box", (2.9, 0.2, 3.2), (0, 4.25, -3.6), black),
                 part("CabWindowL", "box", (0.06, 0.8, 1.0), (-1.37, 3.3, -3.4), GLASS),
                 part("CabWindowR", "box", (0.06, 0.8, 1.0), (1.37, 3.3, -3.4), GLASS),
                 part("Cowcatcher", "wedge", (0.9, 0.8, 2.4), (0, 0.5, 5.9), red, rot=(0, 90, 0)),
                 headlight("Locomotive.Steam", 0.45),
                 *buffers(5.6, 1),
                 components=[rolling([w["name"] for w in wheels], 0.8, rods=[r["name"] for r in rods], crank=crank)])


def electric(body, stripe):
    return group("Locomotive.Electric", shadow(15.6),
                 part("Chassis", "box", (2.7, 0.45, 15.0), (0, 1.1, 0), DARK),
                 bogie("FrontBogie", 5.0), bogie("RearBogie", -5.0),
                 part("Body", "box", (2.9, 2.9, 15.0), (0, 2.75, 0), body),
                 part("Roof", "box", (2.6, 0.25, 14.0), (0, 4.3, 0), STEEL),
                 part("Windscreen", "box", (2.4, 0.9, 0.06), (0, 3.5, 7.52), GLASS),
                 part("Band", "box", (2.95, 0.5, 15.05), (0, 2.1, 0), stripe),
                 part("Windows", "box", (2.95, 0.6, 9.0), (0, 3.3, 0), GLASS),
                 group("Pantograph",
                       part("Base", "box", (1.2, 0.2, 1.2), (0, 0, 0), DARK),
                       part("ArmLow", "box", (0.12, 0.12, 1.8), (0, 0.5, -0.5), STEEL, rot=(-35, 0, 0)),
                       part("ArmHigh", "box", (0.12, 0.12, 1.8), (0, 1.3, -0.5), STEEL, rot=(35, 0, 0)),
                       part("Head", "box", (1.8, 0.08, 0.25), (0, 1.85, 0), STEEL), pos=(0, 4.45, -3.0)),
                 headlight("Locomotive.Electric", 0.4),
                 *buffers(7.5, 1), *buffers(-7.5, -1))


def wagon_frame(length):
    half = length / 2 - 2.2
    return [shadow(length + 0.4),
            part("Chassis", "box", (2.6, 0.4, length), (0, 1.1, 0), DARK),
            bogie("FrontBogie", half), bogie("RearBogie", -half),
            *buffers(length / 2, 1), *buffers(-length / 2, -1)]


def box_wagon(color):
    return group("Wagon.Box", *wagon_frame(11.0),
                 part("Body", "box", (2.8, 2.8, 10.6), (0, 2.7, 0), color),
                 part("Roof", "box", (2.6, 0.2, 10.4), (0, 4.2, 0), STEEL),
                 part("DoorL", "box", (0.05, 2.2, 2.6), (-1.42, 2.6, 0), DARK),
                 part("DoorR", "box", (0.05, 2.2, 2.6), (1.42, 2.6, 0), DARK),
                 # The planked sides' uprights: a goods van, not a coach without windows.
                 *[part(f"Rib{'L' if x < 0 else 'R'}{i}", "box", (0.1, 2.7, 0.16), (x, 2.7, z), "#5e261e")
                   for x in (-1.43, 1.43) for i, z in enumerate((-4.6, -2.9, 2.9, 4.6))])


def tank_wagon(color):
    return group("Wagon.Tank", *wagon_frame(10.0),
                 part("Tank", "capsule", (2.4, 9.6, 2.4), (0, 2.6, 0), color, rot=(90, 0, 0)),
                 part("Walkway", "box", (3.0, 0.1, 9.0), (0, 1.4, 0), STEEL),
                 part("Hatch", "cylinder", (0.8, 0.3, 0.8), (0, 3.9, 0), STEEL),
                 # Hoops round the barrel and a ladder up to the hatch.
                 *[part(f"Hoop{i}", "cylinder", (2.5, 0.14, 2.5), (0, 2.6, z), DARK, rot=(90, 0, 0))
                   for i, z in enumerate((-3.0, 3.0))],
                 part("Ladder", "box", (0.5, 2.6, 0.08), (1.0, 2.5, 0.0), STEEL, rot=(0, 0, -18)))


def coach(color, stripe):
    return group("Wagon.Coach", *wagon_frame(16.0),
                 part("Body", "box", (2.8, 2.9, 15.8), (0, 2.75, 0), color),
                 part("Roof", "cylinder", (2.8, 15.6, 0.8), (0, 4.2, 0), STEEL, rot=(90, 0, 0)),
                 *[part(f"Window{i}", "box", (2.86, 0.8, 1.5), (0, 3.2, -5.25 + 2.1 * i), GLASS) for i in range(6)],
                 part("Stripe", "box", (2.86, 0.25, 15.85), (0, 2.3, 0), stripe),
                 part("DoorL", "box", (0.06, 2.1, 1.1), (-1.42, 2.45, 6.6), DARK),
                 part("DoorR", "box", (0.06, 2.1, 1.1), (1.42, 2.45, 6.6), DARK))


def station():
    """A platform along +z beside the track (the track runs along its -x edge), with a shelter,
    benches, lamps and a name board facing the track."""
    posts = [part(f"Post{i}", "cylinder", (0.18, 2.8, 0.18), (x, 2.5, z), STEEL)
             for i, (x, z) in enumerate([(-0.6, -5), (-0.6, 5), (1.8, -5), (1.8, 5)])]
    lamps = [group(f"Lamp{i}", part("Mast", "cylinder", (0.12, 3.6, 0.12), (0, 1.8, 0), DARK),
                   part("Light", "sphere", (0.4, 0.3, 0.4), (0, 3.7, 0), LAMP_WHITE, glow=True), pos=(-1.4, 1.1, z))
             for i, z in enumerate((-15, 15))]
    return group("Station",
                 part("Platform", "box", (4.6, 1.1, 40.0), (0, 0.55, 0), "#b9b2a6"),
                 part("Edge", "box", (0.35, 0.04, 40.0), (-2.12, 1.12, 0), "#f2c230"),
                 *posts,
                 part("ShelterRoof", "wedge", (3.4, 0.7, 11.0), (0.6, 4.25, 0), "#a5402d"),
                 part("ShelterBack", "box", (0.15, 2.7, 10.0), (1.95, 2.45, 0), "#e7dfc8"),
                 part("Bench", "box", (0.6, 0.45, 3.0), (1.3, 1.35, 0), "#7a5230"),
                 *lamps,
                 group("NameBoard",
                       part("LegL", "cylinder", (0.12, 2.4, 0.12), (0, 1.2, -1.7), DARK),
                       part("LegR", "cylinder", (0.12, 2.4, 0.12), (0, 1.2, 1.7), DARK),
                       part("Board", "box", (0.12, 0.9, 4.0), (0, 2.6, 0), "#1d4f91"),
                       part("Face", "box", (0.14, 0.55, 3.6), (0, 2.6, 0), "#ffffff"), pos=(-1.2, 1.1, 9.5)))


def lamp_pair(active):
    """The two lamps of a crossing or signal face: stop (crosses) and go (a ring)."""
    return [group("Warning", part("LampL", "cross", (0.5, 0.5, 0.5), (-0.4, 0, 0), STOP_RED, glow=True),
                  part("LampR", "cross", (0.5, 0.5, 0.5), (0.4, 0, 0), STOP_RED, glow=True), active=not active),
            group("Clear", part("Lamp", "ring", (0.5, 0.5, 0.5), (0, 0, 0), GO_GREEN, glow=True), active=active)]


def crossing():
    """A road across the track (the road runs along x, the track along z), and at each side a
    barrier and a lamp post facing the road's traffic. Each barrier's "Arm" turns about its
    "Pivot": rotation x = 0 lies across the road, -80 stands up (open)."""
    def side(name, x, z, turned):
        return group(name,
                     part("Post", "box", (0.3, 1.2, 0.3), (0, 0.6, 0), "#eeeeee"),
                     group("Pivot",
                           part("Arm", "box", (0.18, 0.18, 5.6), (0, 0, 2.8), "#e0322a",
                                children=[part(f"Band{i}", "box", (0.2, 0.2, 0.6), (0, 0, -2.0 + 1.4 * i), "#ffffff")
                                          for i in range(3)]),
                           pos=(0, 1.1, 0), rot=(-80, 0, 0),
                           components=[comp("BarrierArm", closedWhile="../Lights/Face/Clear")]),
                     group("Lights",
                           part("Mast", "cylinder", (0.15, 3.0, 0.15), (0, 1.5, 0), DARK),
                           part("Plate", "box", (1.6, 0.8, 0.1), (0, 2.8, 0), "#15171a"),
                           group("Face", *lamp_pair(True), pos=(0, 2.8, -0.1)),
                           part("Sign", "cross", (1.3, 1.3, 0.2), (0, 3.8, 0), "#f4f4f4"),
                           pos=(0, 0, -1.0), rot=(0, 90, 0)),
                     pos=(x, 0, z), rot=(0, 180 if turned else 0, 0))
    return group("Crossing",
                 part("Road", "box", (40.0, 0.1, 7.0), (0, 0.05, 0), "#3b3d42"),
                 part("Boards", "box", (4.0, 0.14, 7.0), (0, 0.07, 0), "#6b5a48"),
                 part("LineA", "box", (16.0, 0.02, 0.15), (-12.0, 0.11, 0), "#f1f1f1"),
                 part("LineB", "box", (16.0, 0.02, 0.15), (12.0, 0.11, 0), "#f1f1f1"),
                 side("SideA", -3.2, -4.2, False), side("SideB", 3.2, 4.2, True))


def signal():
    """A colour-light signal beside the track, facing trains that come along +z."""
    return group("Signal",
                 part("Mast", "cylinder", (0.22, 5.0, 0.22), (0, 2.5, 0), DARK),
                 part("Head", "box", (0.8, 1.9, 0.45), (0, 5.2, 0), "#15171a"),
                 part("Hood", "box", (0.9, 0.08, 0.5), (0, 6.2, -0.25), "#15171a"),
                 group("Stop", part("Lamp", "cross", (0.5, 0.5, 0.5), (0, 0, 0), STOP_RED, glow=True),
                       pos=(0, 5.65, -0.26), active=False),
                 group("Go", part("Lamp", "ring", (0.5, 0.5, 0.5), (0, 0, 0), GO_GREEN, glow=True),
                       pos=(0, 4.75, -0.26)))


def pine():
    return group("Tree.Pine",
                 part("Trunk", "cylinder", (0.5, 2.0, 0.5), (0, 1.0, 0), "#6b4a2f"),
                 part("Lower", "cone", (3.4, 3.2, 3.4), (0, 3.2, 0), "#2f6b3a"),
                 part("Upper", "cone", (2.4, 2.8, 2.4), (0, 5.0, 0), "#3b7d45"))


def round_tree():
    return group("Tree.Round",
                 part("Trunk", "cylinder", (0.55, 2.4, 0.55), (0, 1.2, 0), "#6b4a2f"),
                 part("Crown", "sphere", (3.6, 3.2, 3.6), (0, 3.8, 0), "#4f8f3a"))


def house(wall, roof):
    return group("House",
                 part("Walls", "box", (7.0, 4.0, 6.0), (0, 2.0, 0), wall),
                 part("Roof", "wedge", (7.6, 2.4, 6.6), (0, 5.2, 0), roof),
                 part("Door", "box", (1.1, 2.0, 0.1), (0, 1.0, -3.02), "#5a3b26"),
                 part("WindowL", "box", (1.2, 1.0, 0.1), (-2.3, 2.6, -3.02), GLASS),
                 part("WindowR", "box", (1.2, 1.0, 0.1), (2.3, 2.6, -3.02), GLASS),
                 part("Chimney", "box", (0.6, 1.6, 0.6), (2.0, 6.0, 1.2), "#8a4b3a"))


def hill():
    return group("Hill", part("Mound", "sphere", (60.0, 14.0, 50.0), (0, 0, 0), "#5d9a48"),
                 part("Top", "sphere", (30.0, 9.0, 24.0), (6, 3.5, 4), "#6aa852"))


def templates():
    out = {}
    for t in [diesel("#d9822b", "#f4e04d"), steam(), electric("#c0392b", "#f5f5f5"),
              box_wagon("#8c3b2f"), tank_wagon("#3c4a57"), coach("#2e6fa7", "#f5f5f5"),
              station(), crossing(), signal(), pine(), round_tree(), house("#efe3c8", "#b0493a"), hill()]:
        name = t.pop("name")
        out[name] = t
    return out


def with_prefabs(scene):
    """The scene with every railway template it does not define itself."""
    merged = dict(templates())
    merged.update(scene.get("templates", {}))
    scene["templates"] = merged
    return scene


if __name__ == "__main__":
    main("assets/prefabs/railway.json",
         {"// ": "Written by tools/railway_prefabs.py: scene templates for locomotives, wagons, stations, "
                 "crossings, signals, trees, houses and hills. See that script for how to use them.",
          "templates": templates()})
