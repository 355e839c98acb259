"""The small world behind the main menu (tools/menu_scene.py puts it in the scene): a valley with a
line across it, where a train passes slowly and comes round again, seen through the menu's
camera; and the showroom's turntable, on which the locomotive picked in the showroom turns.

Everything is the railway's templates (tools/railway_prefabs.py) and the game's shapes; the train
and the turntable move by looping animation clips, so the menu's logic knows nothing of them.
"""
import random

from railway_prefabs import part, templates as prefab_templates
from scenekit import comp, look_at, node

RAIL_Y = 0.5  # the rails' top, where a vehicle's origin rides (as in the driving scene)
EYE = (0.0, 7.0, -30.0)
TARGET = (0.0, 3.5, 0.0)
# The locomotives of the showroom in its order, in their liveries (the parts painted as the
# driving scene paints them).
SHOWROOM = [("Locomotive.Diesel", {"Hood": "#3a7ca5", "Cab": "#3a7ca5"}),
            ("Locomotive.Electric", {"Body": "#c1666b"}),
            ("Locomotive.Steam", {"Cab": "#4f9d69"})]
PASS_SECONDS = 70.0  # one pass of the train across the valley, slow enough to watch
USED = ["Locomotive.Diesel", "Locomotive.Electric", "Locomotive.Steam", "Wagon.Coach", "Tree.Pine", "Tree.Round",
        "House", "Hill"]

ANIMATIONS = {
    # The menu opens with the train in sight; it leaves to the right out of sight and comes back
    # from the left, where the line runs out of the picture.
    "MenuTrainPass": {"loop": True, "position": [
        {"time": 0, "value": [-20, RAIL_Y, 0]},
        {"time": PASS_SECONDS * 240 / 440, "value": [220, RAIL_Y, 0]},
        {"time": PASS_SECONDS * 240 / 440 + 0.01, "value": [-220, RAIL_Y, 0]},
        {"time": PASS_SECONDS, "value": [-20, RAIL_Y, 0]}]},
    "TurntableTurn": {"loop": True, "rotation": [{"time": 0, "value": [0, 0, 0]}, {"time": 4, "value": [0, 120, 0]},
                                                 {"time": 8, "value": [0, 240, 0]}, {"time": 12, "value": [0, 360, 0]}]},
}


def painted(name, template, colours, pos=None, rot=None, scale=None):
    """An instance of a template with some of its parts in their own colours."""
    kids = [node(p, comp("MeshRenderer", material={"color": c})) for p, c in colours.items()]
    return node(name, template=template, position=pos, rotation=rot, scale=scale, children=kids)


def scenery():
    rng = random.Random(24)
    out = []
    for i in range(32):
        x = rng.uniform(-170, 170)
        z = rng.uniform(12, 150)
        kind = "Tree.Pine" if rng.random() < 0.55 else "Tree.Round"
        out.append(node(f"Tree{i}", template=kind, position=(round(x, 1), 0, round(z, 1)),
                        rotation=(0, rng.randrange(0, 360, 15), 0)))
    for i, (x, z, turn) in enumerate([(-46, 34, 20), (-30, 40, -10), (38, 30, 200), (60, 48, 170)]):
        out.append(node(f"House{i}", template="House", position=(x, 0, z), rotation=(0, turn, 0)))
    for i, x in enumerate((-150, -40, 90, 200)):
        out.append(node(f"Hill{i}", template="Hill", position=(x, 0, 230 + 30 * (i % 2))))
    return out


def passing_train():
    cars = [painted("Locomotive", "Locomotive.Electric", SHOWROOM[1][1], rot=(0, 90, 0))]
    for i in range(3):
        # Nose to the right (+x): the coaches follow to the left.
        cars.append(node(f"Coach{i + 1}", template="Wagon.Coach", position=(-16.5 * (i + 1), 0, 0), rotation=(0, 90, 0)))
    return node("PassingTrain", comp("Animation", clips=["MenuTrainPass"], clip="MenuTrainPass", playAutomatically=True),
                comp("StillForReducedMotion"),
                position=(-20, RAIL_Y, 0), children=cars)


def world():
    """The valley under the menu: its ground, line, scenery and passing train."""
    return node("MenuWorld", children=[
        node("Ground", comp("MeshRenderer", mesh="plane", size=[1200, 1, 900], material={"color": "#6aa34f"}),
             position=(0, 0, 200)),
        node("Rails", comp("Spline", points=[[-260, RAIL_Y, 0], [260, RAIL_Y, 0]])),
        node("Road", comp("MeshRenderer", mesh="box", size=[500, 0.1, 6], material={"color": "#8d8070"}),
             position=(0, 0.05, 22)),
        *scenery(),
        passing_train(),
    ])


def camera(*components):
    # Upright, the view widens until the turntable's locomotive fits across the screen.
    return node("MenuCamera", comp("Camera", fieldOfView=50, nearClipPlane=0.3, farClipPlane=700,
                                   backgroundColor="#8cc4ea"),
                comp("WideEnoughView", fieldOfView=50, minHorizontalFieldOfView=60), *components,
                position=EYE, rotation=look_at(EYE, TARGET))


def turntable():
    """The showroom's turntable: a turning deck close before the camera, above the locomotive
    buttons, with one model per locomotive (the showroom shows the picked one). Shown with the
    showroom's panel, as it hangs under it."""
    locos = [painted(f"Loco{i}", template, colours) for i, (template, colours) in enumerate(SHOWROOM)]
    for loco in locos[1:]:
        loco["active"] = False
    deck = node("Deck", comp("Animation", clips=["TurntableTurn"], clip="TurntableTurn", playAutomatically=True),
                comp("StillForReducedMotion"),
                children=[part("Disc", "cylinder", (17, 0.4, 17), (0, -0.2, 0), "#5b5f66"),
                          part("Rim", "cylinder", (17.6, 0.3, 17.6), (0, -0.35, 0), "#2b2e33"),
                          part("Bed", "box", (3.6, 0.1, 16.4), (0, 0.05, 0), "#7a6a58"), *locos])
    # Close before the eye, where its deck's shadow falls on ground out of the picture.
    return node("Turntable", position=(0, 7.0, -23.5), scale=(0.18, 0.18, 0.18), children=[deck])


def templates():
    every = prefab_templates()
    return {name: every[name] for name in USED}
