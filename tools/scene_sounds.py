"""The scenes' sound: which objects make which of the game's synthesised clips (named as the
game makes them at start-up), added to a finished scene tree so that the generators keep to
their own concerns. Each generator passes its document through one function here (which returns it) before writing it:
    main(path, scene_sounds.driving(scene()))

Sounds in the world are spatial (placed around the listener and fading with distance); music
and the interface's clicks are not. Music plays at half volume under everything else.
"""

# How long each one-shot clip plays, in seconds (AudioSource.length: the game asks a source
# whether it is still playing).
CLIP_SECONDS = {
    "horn": 1.6, "door": 0.8, "brake_hiss": 1.4, "brake_squeal": 1.6, "rail_joint": 0.35, "coupling": 0.7,
    "crash": 2.5, "station_chime": 2.6, "junction_click": 0.15, "signal_click": 0.12, "ui_click": 0.06,
    "star_pop": 0.7,
}
MUSIC_VOLUME = 0.5


def source(name, clip, loop=False, volume=1.0, spatial=False, near=None, far=None, awake=False, active=True,
           position=None):
    """An object holding one AudioSource of `clip`."""
    c = {"type": "AudioSource", "clip": clip}
    if loop:
        c["loop"] = True
    elif clip in CLIP_SECONDS:
        c["length"] = CLIP_SECONDS[clip]
    if volume != 1.0:
        c["volume"] = volume
    if awake:
        c["playOnAwake"] = True
    if spatial:
        c["spatial"] = True
        if near is not None:
            c["minDistance"] = near
        if far is not None:
            c["maxDistance"] = far
    o = {"name": name, "components": [c]}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    return o


# --- finding and changing objects of a finished tree ---------------------------------------------

def walk(objects, path=""):
    """Every object of a tree with its path from the root."""
    for o in objects:
        here = f"{path}/{o.get('name', '')}" if path else o.get("name", "")
        yield here, o
        yield from walk(o.get("children", []), here)


def find(document, path):
    for here, o in walk(document["objects"]):
        if here == path:
            return o
    raise KeyError(f"scene_sounds: no object {path}")


def reach(document, path):
    """The object at `path`; below an instance of a template, the override entry for it (made
    when missing), which the scene loader merges into the template's object of that name."""
    level = document["objects"]
    o = None
    for name in path.split("/"):
        o = next((c for c in level if c.get("name") == name), None)
        if o is None:
            o = {"name": name}
            level.append(o)
        level = o.setdefault("children", [])
    return o


def components(o, kind):
    return [c for c in o.get("components", []) if c["type"] == kind]


def add(o, *children, component=None):
    o.setdefault("children", []).extend(children)
    if component:
        o.setdefault("components", []).append(component)


def clicks(canvas):
    """Every button under the canvas clicks when it is used, unless "Sound" is off."""
    add(canvas, source("ClickSound", "ui_click", volume=0.6),
        component={"type": "ButtonClickSound", "sound": "./ClickSound", "storeSwitch": "Sound"})


def star_pops(document):
    """A completed level's stars chime as each pops in."""
    for _path, o in walk(document["objects"]):
        for pop in components(o, "PopIn"):
            add(o, source("Pop", "star_pop", volume=0.8))
            pop["sound"] = "./Pop"


def music(o, clip):
    c = components(o, "AudioSource")[0]
    c["clip"] = clip
    c["volume"] = MUSIC_VOLUME
    c["music"] = True  # under the player's music volume


# --- the scenes -----------------------------------------------------------------------------------

def driving(document):
    loco = find(document, "Train/Locomotive")
    sounds = next(c for c in loco["children"] if c["name"] == "Sounds")
    add(sounds,
        source("Engine", "engine", loop=True, volume=0.5),
        source("RailJoint", "rail_joint", volume=0.8),
        source("BrakeHiss", "brake_hiss", volume=0.6),
        source("BrakeSqueal", "brake_squeal", volume=0.35),
        source("Coupling", "coupling"))
    loco["components"].append({"type": "LocomotiveSounds", "engineSound": "./Sounds/Engine",
                               "railJointSound": "./Sounds/RailJoint", "brakeHissSound": "./Sounds/BrakeHiss",
                               "brakeSquealSound": "./Sounds/BrakeSqueal", "couplingSound": "./Sounds/Coupling"})
    for wreck in find(document, "Train/Locomotive/Wrecks")["children"]:
        add(wreck, source("CrashSound", "crash", awake=True))

    # Crossings ring while their red lamps show: the bell hangs on the first lamp that the
    # crossing's enabler lights. Enablers sit in the levels' layout templates, the crossings in
    # the shared world.
    everything = [o for _p, o in walk(document["objects"])]
    for template in document.get("templates", {}).values():
        everything += [o for _p, o in walk([template])]
    for o in everything:
        for enabler in components(o, "AICarsEnabler") + components(o, "AITrainEnabler"):
            add(reach(document, enabler["redLights"][0]),
                source("Bell", "crossing_bell", loop=True, awake=True, spatial=True, near=25, far=320))
        for ai in components(o, "AITrain"):
            add(o, source("EngineSound", "engine", loop=True, awake=True, spatial=True, near=15, far=300, volume=0.8),
                component={"type": "MotionSound", "sound": "./EngineSound", "fullSpeed": 30, "idlePitch": 0.9,
                           "fullPitch": 1.6})
        # A road car idles at its crossing and revs away when released (0.3 m a 1/60 s: 18 m/s);
        # smaller than a train, it is heard from less far.
        for car in components(o, "AICar"):
            add(o, source("EngineSound", "road_car", loop=True, awake=True, spatial=True, near=6, far=140, volume=0.6),
                component={"type": "MotionSound", "sound": "./EngineSound", "fullSpeed": 18, "idlePitch": 0.8,
                           "fullPitch": 1.5})

    add(find(document, "StationScenes"), source("Chime", "station_chime", awake=True, volume=0.7))
    star_pops(document)
    clicks(find(document, "Canvas"))
    return document


def tm(document):
    music(find(document, "Music"), "level_theme")
    # Every train's engine, heard from the camera high above the map: loud in view, fading as
    # the train leaves it.
    def engine_sound(o, full_speed):
        add(o, source("EngineSound", "engine", loop=True, awake=True, spatial=True, near=60, far=240, volume=0.3),
            component={"type": "MotionSound", "sound": "./EngineSound", "fullSpeed": full_speed, "idlePitch": 0.85,
                       "fullPitch": 1.3})

    engine_sound(next(c for c in document["templates"]["TMTrain"]["children"] if c["name"] == "Engine"), 10)
    for _path, o in list(walk(document["objects"])):
        if components(o, "LocomotiveController"):  # the railway trains of the map
            engine_sound(o, 10)
        if components(o, "TrackChangerTM"):
            add(o, source("Click", "junction_click"), component={"type": "TapSound", "sound": "./Click"})
        if components(o, "TrainSignal"):
            add(o, source("Click", "signal_click"), component={"type": "TapSound", "sound": "./Click"})
        if o["name"] == "Explosion" and components(o, "ParticleSystem"):
            add(o, source("Bang", "crash", awake=True))
    star_pops(document)
    clicks(find(document, "Canvas"))
    return document


def menu(document):
    music(find(document, "MenuMusic"), "menu_theme")
    clicks(find(document, "Canvas"))
    clicks(find(document, "DailyRewardsCanvas"))
    return document
