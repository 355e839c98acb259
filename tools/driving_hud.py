"""The driving scene's interface: the driver's controls and read-outs, the hints and warnings
drawn over the world, the level panels and the loading screen. driving_scene.py puts canvas()
and loading_canvas() into the scene; level tables never need to touch this file.

Sizes are canvas units of a 1920 x 1080 reference fitted half to width, half to height, and a
unit is never less than 0.375 dp. A phone of 844 x 390 dp gets 0.4 dp per unit and shows about
1880 x 930 units inside its safe area; the same phone in a browser, its address bar taking 50
dp, shows about 2000 x 850; a 4:3 tablet 1660 x 1250. So:
  - every touch target is at least 130 units (48 dp on that phone) and every text 32 units
    (12 dp);
  - the train and the line ahead of it come first: in normal driving at most seven controls
    are on screen (throttle, brake, horn, pause, the cab panel's button, and the two junction
    buttons while a junction lies ahead or fast-forward on a long clear run), all at the sides;
    the other switches wait in the cab panel, the doors and the uncoupling come at their stop
    (DrivingHud decides what shows), and the layout check fails any control over the train or
    the track ahead of it;
  - hints, warnings and the objective are drawn in a middle strip above the horizon, on panels
    of their own, so nothing said over the world covers a control;
  - a screen held upright gets its own arrangement (`portrait=` places): the controls in the
    side columns the train leaves free, the cab panel across the top;
  - the whole layout mirrors for a left-handed driver (LeftHandedLayout reads "LeftHanded").
Everything a finger or an eye must reach lies in the screen's safe area.
"""
from level_results import results
from scenekit import (BACK, AMBER, GREEN, INK, MIN_DP_PER_UNIT, MUTED, NAVY, OVERLAY, WHITE, call, comp, icon, image,
                      TEXTS, label, node, rect, round_button, safe_area, shortcut, stretch, tr, with_shortcut)

# What the game-over panel says when the train hits one of these (TrainBarrier.failureReason: a
# text of the table, by its key).
CRASH_REASONS = {
    "buffer stop": tr("fail.buffer_stop").key,
    "road car": tr("fail.road_car").key,
    "crossing train": tr("fail.crossing_train").key,
}

HALO = "#ffd54fa0"
RED = "#c0392b"
DIM = "#000000a8"
BL, BR, BC, TL, TC, TR = (0, 0), (1, 0), (0.5, 0), (0, 1), (0.5, 1), (1, 1)
UI = "Managers"
CONTROLS = "Canvas/Controls"

# Where each control sits: (anchor, position, size) in landscape, then in portrait. The train
# stands in the middle of the screen with the line running up from it to the horizon (a third of
# the width in landscape, the middle half upright), so every control keeps to the sides: the
# throttle and the junctions under the left thumb, brake, horn and fast-forward under the right.
PLACES = {
    "Throttle": ((BL, (110, 300), (150, 440)), (BL, (110, 300), (150, 440))),
    "Gauge": ((BL, (215, 300), (40, 430)), (BL, (215, 300), (40, 430))),
    "Forward": ((BL, (110, 400), (150, 150)), (BL, (110, 400), (150, 150))),
    "Backward": ((BL, (110, 170), (150, 150)), (BL, (110, 170), (150, 150))),
    "JunctionLeft": ((BL, (360, 120), (150, 150)), (BL, (130, 700), (150, 150))),
    "JunctionRight": ((BL, (540, 120), (150, 150)), (BR, (-130, 700), (150, 150))),
    "Brake": ((BR, (-150, 160), (230, 230)), (BR, (-130, 150), (200, 200))),
    "Horn": ((BR, (-380, 125), (140, 140)), (BR, (-130, 380), (140, 140))),
    "FastForward": ((BR, (-150, 400), (150, 150)), (BR, (-130, 530), (140, 140))),
    "Pause": ((TL, (90, -80), (130, 130)), (TL, (90, -80), (130, 130))),
    "Cab": ((TR, (-90, -80), (130, 130)), (TR, (-90, -80), (130, 130))),
    "DetachButton": ((BC, (-430, 560), (380, 130)), (BC, (0, 1330), (380, 130))),
    # The doors come at a platform by the thumbs; in the cab panel they are two of its switches.
    "LeftDoor": ((BL, (330, 320), (130, 130)), (BL, (130, 920), (130, 130))),
    "RightDoor": ((BL, (540, 320), (130, 130)), (BR, (-130, 920), (130, 130))),
}
# The cab panel's other switches: two blocks of two columns by three rows beside the thumbs,
# over the read-outs at the sides (the doors are the left block's first row); upright, four
# columns by three rows across the top, on a card over the read-outs, clear of the line ahead.
CAB_SWITCHES = ["Uncouple", "SpeedUp", "SpeedDown", "InputMode", "Engine", "Lights", "CabLights", "Bell",
                "Camera", "GameSpeed"]
CAB_ROWS = (320, 500, 680)
for i, name in enumerate(CAB_SWITCHES):
    if i < 4:   # the left block's upper two rows
        row, col = divmod(i, 2)
        land = (BL, (330 + 210 * col, CAB_ROWS[row + 1]), (130, 130))
    else:       # the right block
        row, col = divmod(i - 4, 2)
        land = (BR, (-370 - 210 * col, CAB_ROWS[row]), (130, 130))
    prow, pcol = divmod(i, 4)
    PLACES[name] = (land, (TC, (-330 + 220 * pcol, -330 - 180 * prow), (130, 130)))
CAB_CARD = dict(pos=(0, -510), size=(960, 590), anchor=TC, safe=True)

# The strip over the world: hints and warnings (A), the level's objective under them (B). A
# landscape screen's horizon is too low for both: there the objective stands at the right,
# under the junction read-out and clear of the hints (on a 4:3 tablet too), so it never covers
# the line ahead; the cab panel's switches that come there put it away (DrivingHud).
STRIP_A = dict(pos=(0, -250), size=(580, 130), anchor=TC, safe=True, portrait={"pos": (0, -390), "size": (900, 130)})
STRIP_B = dict(pos=(-340, -260), size=(380, 170), anchor=TR, safe=True,
               portrait={"anchor": TC, "pos": (0, -540), "size": (900, 150)})


def place(name, grow=0):
    """The rect of a control by PLACES, `grow` units larger each way (a halo round it)."""
    (anchor, pos, size), (p_anchor, p_pos, p_size) = PLACES[name]
    grown = lambda s: (s[0] + 2 * grow, s[1] + 2 * grow)  # noqa: E731
    return rect(pos, grown(size), anchor, portrait={"anchor": p_anchor, "pos": p_pos, "size": grown(p_size)})


def placed_round(name, sprite, *components, **more):
    """A round button at its place: round_button takes the landscape place, the rect the rest."""
    button = round_button(name, BL, (0, 0), sprite, *components, size=PLACES[name][0][2][0], **more)
    button["components"][0] = place(name)
    return button


def wide_button(name, pos, size, text, *components, sprite=None, color=AMBER, text_color=INK, anchor=(0.5, 0.5),
                active=True, where=None):
    kids = []
    if sprite:
        kids.append(icon(sprite, size[1] * 0.5, (-size[0] / 2 + size[1] * 0.5, 0), text_color))
        kids.append(node("Label", rect(pos=(size[1] * 0.3, 0), size=(size[0] - size[1] * 1.2, size[1])),
                         label(text, 40, text_color)))
    else:
        kids.append(node("Label", stretch(), label(text, 44, text_color)))
    return node(name, where or rect(pos, size, anchor), image(color, corner=size[1] / 2), *components, active=active,
                children=kids)


def toggle(name, sprite, text, default=False, **flags):
    """A toggleButton: its locomotive actions act on every tap, its caption shows on or off (a
    lights button shows its on or off icon instead of a fixed one). `text` is the key of its
    caption, or of the captions `text.on` and `text.off` when it says its state."""
    stated = text + ".on" in TEXTS
    on, off = (text + ".on", text + ".off") if stated else (text, text)
    caption = tr(on if default else off)
    fields = {"toggleText": "./Caption", "onText": on, "offText": off}
    if default:
        fields["defaultCondition"] = True
    fields.update(flags)
    children = []
    if flags.get("isLights"):
        fields["lightOnImage"] = "./LightOn"
        fields["lightOffImage"] = "./LightOff"
        children = [node("LightOn", rect(size=(64, 64)), image(AMBER, "light_on", raycast=False)),
                    node("LightOff", rect(size=(64, 64)), image(WHITE, "light_off", raycast=False))]
    return placed_round(name, sprite, comp("toggleButton", **fields), caption=caption, children=children)


def settings_button(name, sprite, caption, op):
    return placed_round(name, sprite, comp("Button", onClick=[call(CONTROLS, "mobileUISettings", op)]), caption=caption)


def controls():
    """The driving controls (mobileUISettings): hidden while a station scene plays."""
    throttle = node("Throttle", place("Throttle"), image("#0d2238b0", corner=75),
                    comp("ThrottleSlider", radius=190, axis="Vertical", handle="./Handle"),
                    children=[node("Forward", rect(pos=(0, 195), size=(140, 40)), label(tr("hud.fwd"), 32, MUTED)),
                              node("Reverse", rect(pos=(0, -195), size=(140, 40)), label(tr("hud.rev"), 32, MUTED)),
                              node("Notch", rect(size=(110, 6)), image("#ffffff60", raycast=False)),
                              node("Handle", rect(size=(130, 130)), image("#f4f4f4", "circle", raycast=False),
                                   children=[node("Grip", rect(size=(70, 14)), image("#0d2238", raycast=False))])])
    gauge = node("Gauge", place("Gauge"), image("#0d2238b0", corner=20, raycast=False), children=[
        node("Forward", rect(pos=(0, 107), size=(26, 206)),
             image(GREEN, raycast=False, imageType="Filled", fillMethod="Vertical", fillAmount=0), active=False),
        node("Reverse", rect(pos=(0, -107), size=(26, 206)),
             image(AMBER, raycast=False, imageType="Filled", fillMethod="Vertical", fillAmount=0), active=False),
    ])
    junction = []
    for side, sprite, op in (("Left", "fork_left", "LeftTracksSelected"), ("Right", "fork_right", "RightTracksSelected")):
        selected = node("Selected", rect(pos=(0, 108), size=(120, 22)), image(AMBER, corner=11, raycast=False),
                        comp("Animation", clips=["RoutePulse"], clip="RoutePulse"), comp("ArrowSignal"),
                        active=side == "Left")
        junction.append(placed_round(f"Junction{side}", sprite,
                                     comp("Button", onClick=[call(UI, "trackSwitchController", op),
                                                             call(f"{CONTROLS}/Junction{side}/Selected", "ArrowSignal",
                                                                  "PlayAnimation")]),
                                     children=[selected]))
    doors = [
        toggle("LeftDoor", "door", "hud.door_left", isLeftCabin=True),
        toggle("RightDoor", "door", "hud.door_right", isRightCabin=True),
    ]
    switches = {
        "Uncouple": toggle("Uncouple", "uncouple", "hud.uncouple", isDetach=True),
        "SpeedUp": toggle("SpeedUp", "arrow_up", "hud.top_speed_up", isIncreaseSpeed=True),
        "SpeedDown": toggle("SpeedDown", "arrow_down", "hud.top_speed_down", isDecreaseSpeed=True),
        "InputMode": settings_button("InputMode", "swipe", tr("hud.input"), "ToggleInput"),
        "Engine": toggle("Engine", "engine", "hud.engine", default=True, isEngine=True),
        "Lights": toggle("Lights", None, "hud.lights", isLights=True),
        "CabLights": toggle("CabLights", "light_on", "hud.cab_lights", isInternalLights=True),
        "Bell": toggle("Bell", "bell", "hud.bell", isBell=True),
        "Camera": settings_button("Camera", "camera", tr("hud.camera"), "ToggleCameras"),
        "GameSpeed": placed_round("GameSpeed", "speed", comp("Button", onClick=[call(UI, "GameManager", "ToggleSpeed")]),
                                  inside="2x"),
    }
    # The card backs the switches where they lie over the read-outs (upright); in landscape they
    # sit at the sides on their own. It takes the presses that miss a switch, so none reaches
    # the world behind.
    cab_panel = node("CabPanel", stretch(), active=False, children=[
        node("Card", rect(**CAB_CARD, portrait={"size": CAB_CARD["size"]}), image(NAVY, corner=40)),
        *(switches[name] for name in CAB_SWITCHES),
    ])
    card = cab_panel["children"][0]["components"][0]
    card["sizeDelta"] = [0, 0]  # landscape: no card, the switches stand over the world by the thumbs
    top = node("TopBar", stretch(), children=[
        placed_round("Pause", "pause", comp("Button", onClick=[call(UI, "UIManager", "PauseGame")]), shortcut(BACK)),
        placed_round("Cab", "menu", comp("Button", onClick=[call(CONTROLS, "DrivingHud", "ToggleCabPanel")])),
    ])
    objective = node("Objective", rect(**STRIP_B), image(OVERLAY, corner=30, raycast=False),
                     comp("LevelObjective", panel="../Objective", text="./Text"), children=[
        node("LevelLabel", rect((0, 55), (350, 46), portrait={"pos": (0, 40), "size": (860, 50)}),
             label(tr("hud.level"), 36, AMBER)),
        node("Text", rect((0, -22), (350, 100), portrait={"pos": (0, -25), "size": (860, 80)}), label("", 32)),
    ])
    hud = comp("DrivingHud", dashboard=f"{CONTROLS}/Dashboard", junctionButtons=["./JunctionLeft", "./JunctionRight"],
               fastForward="./FastForward", doorButtons=["./LeftDoor", "./RightDoor"], cabPanel="./CabPanel",
               objective="./Objective",
               junctionHints=["./TutorialPanel/LeftHalo", "./TutorialPanel/RightHalo"],
               cabHints=["./TutorialPanel/LightsHalo"])
    # Mirrored for a left hand, the junctions and the doors still read left to right.
    mirror = comp("LeftHandedLayout", keepSides=["./JunctionLeft", "./JunctionRight", "./LeftDoor", "./RightDoor"])
    return node("Controls", safe_area(), hud, mirror,
                comp("mobileUISettings", joystick="./Throttle", forward="./Forward", backward="./Backward",
                     cams=[f"Train/Locomotive/Cameras/{n}" for n in ("Chase", "FreightCab", "SideView", "TopView")],
                     engineCams=[f"Train/Locomotive/Cameras/{n}" for n in ("ShunterCab", "ExpressCab")],
                     completePanel="Canvas/CompletePanel", currentLevelText="./Objective/LevelLabel"),
                children=[
                    tutorial_panel(),
                    dashboard(),
                    objective,
                    throttle,
                    placed_round("Forward", "arrow_up", comp("button"), active=False),
                    placed_round("Backward", "arrow_down", comp("button"), active=False),
                    gauge,
                    placed_round("Brake", "brake", comp("button", isBrakes=True, brakeSettings=CONTROLS), comp("Button"),
                                 color="#c0392be0", inside=tr("hud.brake")),
                    toggle("Horn", "horn", "hud.horn", isHonk=True),
                    placed_round("FastForward", "fast_forward", comp("button", isFaster=True), active=False),
                    *junction, *doors, cab_panel, top,
                ])


def dashboard():
    """The read-outs along the top (DriverDashboard): speed, the next stop, the next junction."""
    box = lambda name, pos, size, p_anchor, p_pos, children: node(  # noqa: E731
        name, rect(pos[1], size, pos[0], portrait={"anchor": p_anchor, "pos": p_pos}),
        image(OVERLAY, corner=30, raycast=False), children=children)
    speed = box("Speed", (TL, (380, -80)), (360, 130), TL, (215, -230), [
        node("Value", rect((0, 22), (330, 56)), label(str(tr("hud.speed", speed=0)), 44)),
        node("Bar", rect((0, -35), (320, 22)), image("#ffffff30", corner=11, raycast=False), children=[
            node("Fill", stretch(), image(GREEN, corner=11, raycast=False, imageType="Filled", fillAmount=0)),
            node("TopSpeed", {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                              "sizeDelta": [8, 40]}, image(AMBER, raycast=False)),
        ]),
    ])
    stop = box("Stop", (TC, (0, -80)), (640, 130), TC, (0, -80), [
        node("Station", rect((0, 25), (610, 56)), label("", 40)),
        node("Marker", rect((0, -35), (560, 44)), image(NAVY, corner=22, raycast=False),
             children=[node("Advice", stretch(), label("", 32))]),
    ])
    junction = box("Junction", (TR, (-380, -80)), (360, 130), TR, (-215, -230), [
        node("Text", rect(size=(330, 110)), label("", 34)),
    ])
    here = f"{CONTROLS}/Dashboard"
    return node("Dashboard", stretch(),
                comp("DriverDashboard", speedText=f"{here}/Speed/Value", speedBar=f"{here}/Speed/Bar/Fill",
                     topSpeedMark=f"{here}/Speed/Bar/TopSpeed", stopPanel=f"{here}/Stop", stopText=f"{here}/Stop/Station",
                     stopMarkerText=f"{here}/Stop/Marker/Advice", stopMarker=f"{here}/Stop/Marker",
                     junctionPanel=f"{here}/Junction", junctionText=f"{here}/Junction/Text"),
                children=[speed, stop, junction])


def halo(name, around, grow, corner):
    return node(name, place(around, grow), image(HALO, raycast=False, corner=corner), active=False)


def tutorial_panel():
    return node("TutorialPanel", stretch(), active=False, children=[
        halo("SliderHalo", "Throttle", 40, 115),
        halo("BrakeHalo", "Brake", 35, 150),
        halo("LeftHalo", "JunctionLeft", 35, 120),
        halo("RightHalo", "JunctionRight", 35, 120),
        halo("LightsHalo", "Lights", 25, 90),
        halo("HornHalo", "Horn", 25, 90),
        node("StationHalo", rect((0, -80), (560, 170), TC), image(HALO, raycast=False, corner=50), active=False),
        node("TextHolder", rect(**STRIP_A), image(NAVY, corner=30, raycast=False), active=False,
             children=[node("Sentence", rect(size=(540, 120)), label("", 32))]),
    ])


def banner(name, text, sprite, color, text_color=INK):
    """A hint or warning over the world, in the strip that no control uses."""
    return node(name, rect(**STRIP_A), image(color, corner=30, raycast=False), active=False, children=[
        icon(sprite, 64, (-240, 0), text_color),
        node("Text", rect(pos=(40, 0), size=(470, 124)), label(text, 32, text_color)),
    ])


def card(title, height, *children, width=900, portrait=None):
    return node("Card", rect(size=(width, height), portrait=portrait), image(NAVY, corner=40), children=[
        node("Title", rect((0, -70), (width - 100, 100), (0.5, 1),
                           portrait=portrait and {"size": (portrait["size"][0] - 100, 100)}), label(title, 60)),
        *children])


def panel_button(name, y, text, method, sprite, color=WHITE, text_color=INK, width=640, where=None):
    return wide_button(name, (0, y), (width, 130), text, comp("Button", onClick=[call(UI, "UIManager", method)]),
                       sprite=sprite, color=color, text_color=text_color, where=where)


def card_place(landscape, portrait_y, size):
    """A part of the completion card: in its column when held sideways, stacked when upright."""
    return rect(landscape, size, portrait={"pos": (0, portrait_y)})


# Where the completion card's results stand (level_results.results builds them).
RESULT_PLACES = {"Medal": card_place((-370, 50), 330, (560, 110)), "Time": card_place((-370, -50), 230, (680, 60)),
                 "Stop": card_place((-370, -115), 165, (680, 56)), "NewRecord": card_place((-370, -205), 75, (460, 90)),
                 "NextMedal": card_place((-370, -300), -20, (680, 100))}


def panels():
    stars = []
    for i in range(3):
        x = (i - 1) * 190
        stars.append(node(f"Empty{i + 1}", rect(pos=(x, 0), size=(160, 160)), image("#ffffff40", "star", raycast=False)))
    stars += [node(f"Star{i + 1}", rect(pos=((i - 1) * 190, 0), size=(160, 160)), image("#ffd54f", "star", raycast=False),
                   comp("PopIn"), active=False) for i in range(3)]
    # A modal panel's backdrop dims and catches everything behind it, the controls included.
    pause = node("PausePanel", stretch(), image(DIM), active=False, children=[card(
        tr("panel.paused"), 640,
        with_shortcut(panel_button("Resume", 90, tr("panel.resume"), "ResumeGame", "play", color=AMBER)),
        panel_button("Restart", -60, tr("panel.restart"), "ResetGame", "restart"),
        panel_button("Menu", -210, tr("panel.main_menu"), "GoToMainMenu", "home"),
    )])
    # Two columns on a screen held sideways (800 units high: it fits a landscape phone whose
    # browser bar takes part of the screen), one on a screen held upright.
    at = card_place
    places = RESULT_PLACES
    complete = node("CompletePanel", stretch(), image(DIM), active=False, children=[card(
        tr("panel.complete"), 800,
        node("Stars", at((-370, 190), 470, (600, 170)), children=stars),
        *results(places),
        node("Reward", at((370, 190), -130, (600, 90)), children=[
            icon("cash", 70, (-120, 0), AMBER), node("Amount", rect(pos=(40, 0), size=(260, 90)), label("+500", 56, AMBER))]),
        panel_button("DoubleCash", 0, tr("panel.double"), "RewardDouble", "video", GREEN, WHITE,
                     where=at((370, 60), -250, (640, 130))),
        node("CashDoubled", at((370, 60), -250, (640, 130)), label(tr("panel.doubled"), 44, GREEN), active=False),
        panel_button("Continue", 0, tr("panel.continue"), "ContineGame", "next", color=AMBER,
                     where=at((370, -90), -400, (640, 130))),
        panel_button("Menu", 0, tr("panel.main_menu"), "GoToMainMenu", "home", where=at((370, -240), -550, (640, 130))),
        width=1500, portrait={"size": (900, 1400)},
    )])
    game_over = node("GameOverPanel", stretch(), image(DIM), active=False, children=[card(
        tr("panel.failed"), 780,
        node("Reason", rect((0, 190), (800, 100)), label("", 36, MUTED)),
        panel_button("Restart", 50, tr("panel.try_again"), "ResetGame", "restart", color=AMBER),
        panel_button("SkipLevel", -100, tr("panel.skip_level"), "RewardSkip", "video", GREEN, WHITE),
        panel_button("Menu", -250, tr("panel.main_menu"), "GoToMainMenu", "home"),
    )])
    return [pause, complete, game_over]


def skip_button():
    """The station scene's way out: a tap anywhere on it, the Skip pill included, ends it (it
    still ends by itself for a player who watches)."""
    return node("SkipButton", stretch(), image("#00000000"),
                comp("Button", onClick=[call(UI, "TrackLevelsManager", "SkipAnimation")]), active=False, children=[
        wide_button("Pill", None, (300, 130), tr("hud.skip"), sprite="skip", where=rect((-200, 110), (300, 130), BR, safe=True)),
        node("Hint", rect((0, 110), (620, 90), BC, safe=True), image(OVERLAY, corner=45, raycast=False),
             children=[node("Text", rect(size=(580, 80)), label(tr("hud.tap_to_drive"), 40))]),
    ])


def canvas():
    red = "#ff5a4a"
    return node("Canvas", comp("Canvas", referenceResolution=[1920, 1080], matchWidthOrHeight=0.5,
                                    minDpPerUnit=MIN_DP_PER_UNIT), stretch(), children=[
        controls(),
        banner("RoadWarning", tr("warn.road"), "warning", AMBER),
        banner("RailWarning", tr("warn.rail"), "warning", AMBER),
        banner("ReverseHint", tr("hint.reverse"), "arrow_down", WHITE),
        banner("CoupledHint", tr("hint.coupled"), "couple", WHITE),
        banner("DetachedHint", tr("hint.detached"), "arrow_up", WHITE),
        banner("OffTrackWarning", tr("warn.off_rails"), "warning", red, WHITE),
        banner("LeftStationWarning", tr("warn.left_station"), "warning", red, WHITE),
        wide_button("DetachButton", None, (380, 130), tr("hud.uncouple_wagons"),
                    comp("toggleButton", isDetach=True),
                    comp("Button", onClick=[call(UI, "UIManager", "DisableDetatchButton")]),
                    sprite="uncouple", active=False, where=dict(place("DetachButton"), safeArea=True)),
        skip_button(),
        *panels(),
    ])


def loading_canvas():
    return node("LoadingCanvas", comp("Canvas", referenceResolution=[1920, 1080], sortOrder=30,
                                                  minDpPerUnit=MIN_DP_PER_UNIT), stretch(), children=[
        node("LoadingScreen", stretch(), image(NAVY), comp("LoadingPanel", loadingBar="./BarBack/Bar"), active=False,
             children=[
                 icon("train", 200, (0, 140), AMBER),
                 node("Title", rect(pos=(0, -20), size=(800, 100)), label(tr("hud.loading"), 60)),
                 node("BarBack", rect(pos=(0, -140), size=(800, 44)), image("#0d2238", corner=22, raycast=False), children=[
                     node("Bar", stretch(), image(AMBER, corner=22, raycast=False, imageType="Filled", fillAmount=0))]),
             ]),
    ])
