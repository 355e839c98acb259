#!/usr/bin/env python3
"""Writes assets/scenes/menu.json, the main menu scene (build index 0), from the layout below.

The scene is laid out for the canvas's reference resolution of 1920 x 1080 units and keeps its
content within about 1000 units of width and height, so that the same layout also fits a phone
held upright (the canvas then turns to 1080 x 1920). Every touch target is at least 96 units.

Draw order and hit testing follow the object tree: later siblings and children lie on top. A
press goes to the button of the object hit or of its nearest ancestor, so a padlock is placed
as a sibling after the button it covers, never inside it, and being a raycast target it takes
the presses meant for that button while it is shown.

Run from anywhere: python3 tools/menu_scene.py
"""
import menu_world
import notices
import scene_sounds
from levels.driving_levels import LEVELS as DRIVING_PLAN
from level_results import medal_badge
from scenekit import (GAME, AMBER, GREEN, INK, MIN_DP_PER_UNIT, MUTED, NAVY, NAVY_DARK, PANEL, WHITE, band, button, call, image, label,
                      loading_screen, main, node, rect, stretch, tr, with_shortcut)

MANAGER = "Menu"

# Colours of the menu's own (the shared ones are the kit's)
TILE = "#2b6a9e"
DIM = "#000000b0"
LOCKED = "#0d2238e0"      # a padlock over a picture: the picture hints through
LOCKED_SOLID = "#0d2238"  # a padlock over a number: the number must not show

LEVEL_COLOURS = ["#3a7ca5", "#4f9d69", "#c1666b", "#7d5ba6", "#d68c45", "#2f8f9d",
                 "#8a9a5b", "#b5651d", "#5c6bc0", "#a1887f", "#26a69a", "#ef6c00"]
DRIVER_PICTURES = [f"avatar{n}" for n in range(1, 7)]  # portraits drawn by the renderer
COMPANY_PICTURES = ["train", "tram", "station", "signal", "junction", "map"]
LOCOMOTIVES = [
    # The figures are the driving scene's (TOP_SPEEDS and its three wagons): a sheet tells the truth.
    ("shunter", "#3a7ca5", 60),
    ("express", "#c1666b", 72),
    ("freight", "#4f9d69", 66),
]
PRICES = [None, 1500, 2500]
DRIVING_LEVEL_COUNT = GAME["levels"]["driving"]
TM_LEVEL_COUNT = GAME["levels"]["tm"]


# --- building blocks -------------------------------------------------------------------------

def menu_call(method, *args, target=MANAGER, component="MainMenuManager"):
    """A call to the menu's manager unless another target is named."""
    return call(target, component, method, *args)


def padlock(pos, size, icon_size=None, corner=24):
    s = icon_size or min(size) * 0.5
    return node("Lock", rect(pos, size), image(DIM, corner=corner),
                children=[node("LockIcon", rect((0, 0), (s, s)), image(WHITE, "lock", raycast=False))])


def title(text, y=420):
    return node("Title", rect((0, y), (1000, 120)), label(text, 72))


def back_button(target):
    return button("BackButton", (100, -90), (130, 130), "", menu_call("OpenMenu", target), color=PANEL,
                  text_color=WHITE, icon="arrow_left", anchor=(0, 1), safe=True, back=True)


def icon_button(name, x, sprite, caption, action):
    """An icon with its name under it, on the main panel's bottom row."""
    return button(name, (x, 20), (130, 130), "", action, PANEL, WHITE, sprite,
                  children=[node("Caption", rect((0, -95), (200, 46)), image(NAVY_DARK, corner=23, raycast=False),
                                 label(caption, 32, MUTED))])


def panel(name, *children, components=()):
    # The menu's set-up decides what is shown; the file starts on the main panel.
    return node(name, stretch(), *components, children=children, active=name == "MainMenu")


# --- panels ----------------------------------------------------------------------------------

def main_menu():
    profile = node("Profile", rect((250, -100), (420, 140), anchor=(0, 1), safe=True,
                                   portrait={"pos": (250, -240)}), image(PANEL, corner=30),
                   {"type": "Button", "onClick": [menu_call("OpenMenu", "Canvas/AvatarSettings")]},
                   children=[
                       node("AvatarFrame", rect((-140, 0), (110, 110)), image(TILE, corner=55, raycast=False)),
                       node("Avatar", rect((-140, 0), (80, 80)), image(WHITE, "person", raycast=False)),
                       node("Logo", rect((-85, -40), (50, 50)), image(AMBER, "flag", raycast=False)),
                       node("DriverName", rect((60, 0), (260, 100)), label(str(tr("menu.player")), 40, WHITE, "MiddleLeft")),
                   ])
    return panel(
        "MainMenu",
        profile,
        node("Title", rect((0, 350), (1000, 150), portrait={"pos": (0, 520)}), label(tr("game.title"), 120, AMBER)),
        node("Subtitle", rect((0, 250), (1000, 60), portrait={"pos": (0, 420)}),
             label(tr("menu.subtitle"), 40, MUTED)),
        button("PlayButton", (0, 110), (560, 150), tr("menu.play"), menu_call("OpenMenu", "Canvas/ModeSelection"), icon="play", font=64,
               portrait={"pos": (0, 200)}),
        button("TrainsButton", (-290, -50), (520, 130), tr("menu.showroom"), menu_call("OpenMenu", "Canvas/Trains"),
               color=TILE, text_color=WHITE, icon="train", portrait={"pos": (0, 10)}),
        button("DailyButton", (290, -50), (520, 130), tr("menu.daily_rewards"), menu_call("OpenDailyRewards"),
               color=GREEN, text_color=WHITE, icon="gift", portrait={"pos": (0, -160)}),
        # Laid out by what is shown: a platform without a Quit keeps Settings in the middle.
        node("IconRow", rect((0, -250), (620, 180), portrait={"pos": (0, -400)}), {"type": "RowLayout", "spacing": 110},
             children=[
            icon_button("SettingsButton", -120, "settings", tr("menu.settings"), menu_call("OpenMenu", "Canvas/Settings")),
            # Rating and more games lead nowhere yet: hidden until they do.
            button("RateButton", (-80, 20), (130, 130), "", menu_call("OpenMenu", "Canvas/Rate"), PANEL, WHITE, "star",
                   active=False),
            button("MoreGamesButton", (80, 20), (130, 130), "", menu_call("OpenMenu", "Canvas/MoreGames"), PANEL, WHITE, "menu",
                   active=False),
            with_shortcut(icon_button("ExitButton", 120, "exit", tr("menu.quit"), menu_call("OpenMenu", "Canvas/Exit"))),
        ]),
    )


def mode_selection():
    def card(name, x, y, icon, caption, sub, target):
        return button(name, (x, 0), (440, 520), "", menu_call("OpenMenu", target), color=TILE, text_color=WHITE,
                      portrait={"pos": (0, y)}, children=[
            node("Picture", rect((0, 80), (220, 220)), image(WHITE, icon, raycast=False)),
            node("Caption", rect((0, -100), (420, 80)), label(caption, 56)),
            node("Levels", rect((0, -170), (420, 60)), label(sub, 36, MUTED)),
        ])
    heading = title(tr("mode.title"))
    heading["components"][0]["portraitAnchoredPosition"] = [0, 760]  # above the cards stacked upright
    return panel(
        "ModeSelection",
        heading,
        card("DriveCard", -260, 330, "train", tr("mode.drive"), tr("mode.levels", count=DRIVING_LEVEL_COUNT), "Canvas/Levels"),
        card("TMCard", 260, -250, "signal", tr("mode.traffic_control"), tr("mode.levels", count=TM_LEVEL_COUNT), "Canvas/TMLevels"),
        # Over the TM card while the mode is locked; it takes the card's presses and answers them
        # with a shake, its reason above the card's own words (which show faintly through).
        node("TMLock", rect((260, 0), (440, 520), portrait={"pos": (0, -250)}), image(LOCKED, corner=110),
             {"type": "Button", "onClick": [call("Canvas/ModeSelection/TMLock", "Shake", "Play")]}, {"type": "Shake"},
             children=[
                 node("LockIcon", rect((0, 150), (120, 120)), image(WHITE, "lock", raycast=False)),
                 node("Why", rect((0, 15), (400, 110)), label(tr("mode.tm_locked", level=5), 36, AMBER))]),
        back_button("Canvas/MainMenu"),
    )


def levels():
    previews = []
    for n in range(DRIVING_LEVEL_COUNT):
        kids = [
            # The level's own opening view (assets/pictures/levels.png, scripts/level-previews).
            node("Picture", rect((0, 88), (496, 279)), image(WHITE, f"level{n}", raycast=False)),
            node("Name", rect((0, -110), (800, 80)), label(tr("levels.level_of", level=n + 1, levels=DRIVING_LEVEL_COUNT), 56)),
            node("Title", rect((0, -190), (800, 64)), label(DRIVING_PLAN[n]["name"], 44, WHITE)),
            # The level's best medal and time, once it has been won.
            medal_badge("Medal", rect((370, 170), (120, 120), portrait={"pos": (370, 250)}), mode=0, level=n, size=120),
            # Over the top of the picture, as a caption on it.
            node("Best", rect((0, 196), (580, 56)), image(NAVY_DARK + "d8", corner=28, raycast=False),
                 active=False, children=[node("Text", rect(size=(560, 50)), label("", 32, WHITE))]),
        ]
        if n > 0:
            lock = padlock((0, 0), (900, 500), icon_size=160, corner=40)
            lock["children"][0]["components"][0] = rect((0, 60), (160, 160))
            lock["children"].append(node("Why", rect((0, -150), (800, 110)),
                                         label(tr("levels.locked", level=n + 1, levels=DRIVING_LEVEL_COUNT, previous=n), 40, AMBER)))
            kids.append(lock)
        previews.append(node(f"Level{n + 1}", stretch(), image(LEVEL_COLOURS[n], corner=40, raycast=False),
                             children=kids, active=n == 0))
    return panel(
        "Levels",
        title(tr("levels.title")),
        node("Previews", rect((0, 50), (900, 500), portrait={"pos": (0, -10), "size": (900, 680)}), children=previews),
        button("PrevButton", (-380, -340), (140, 140), "", menu_call("PrevLevel"), PANEL, WHITE, "chevron_left",
               portrait={"pos": (-380, -440)}),
        button("StartButton", (0, -340), (460, 140), tr("levels.start"), menu_call("StartGame"), icon="play", font=56,
               portrait={"pos": (0, -440)}),
        button("NextButton", (380, -340), (140, 140), "", menu_call("NextLevel"), PANEL, WHITE, "chevron_right",
               portrait={"pos": (380, -440)}),
        back_button("Canvas/ModeSelection"),
    )


def tm_levels():
    slots = []
    columns, size, gap = 5, 170, 24  # five across a 360 dp phone held upright
    for n in range(TM_LEVEL_COUNT):
        row, col = divmod(n, columns)
        x = (col - (columns - 1) / 2) * (size + gap)
        y = 200 - row * (size + gap)
        tile = button("Button", (0, 0), (size, size), str(n + 1), menu_call("StartTMGame", n), color=TILE,
                      text_color=WHITE, font=48)
        # The level's map as it opens above its number (a TM level's preview follows the driving ones).
        tile["children"][0]["components"][0] = rect((0, -55), (size, 56))
        tile["children"].insert(0, node("Picture", rect((0, 22), (size - 16, (size - 16) * 9 / 16)),
                                        image(WHITE, f"level{DRIVING_LEVEL_COUNT + n}", raycast=False)))
        # The level's best medal on the tile's corner, once it has been won.
        tile["children"].append(medal_badge("Medal", rect((size / 2 - 24, size / 2 - 24), (60, 60)), mode=1, level=n, size=60))
        kids = [tile]
        if n > 0:
            lock = padlock((0, 0), (size, size), icon_size=90, corner=size / 4)
            lock["components"][1]["color"] = LOCKED_SOLID
            kids.append(lock)
        slots.append(node(f"Slot{n + 1}", rect((x, y), (size, size)), children=kids))
    return panel(
        "TMLevels",
        title(tr("mode.traffic_control")),
        node("Grid", rect((0, -40), (1000, 600)), children=slots),
        back_button("Canvas/ModeSelection"),
    )


def picker(name, heading, pictures, select, close):
    choices = []
    for i, picture in enumerate(pictures):
        row, col = divmod(i, 3)
        choices.append(button(f"Choice{i + 1}", ((col - 1) * 220, 60 - row * 220), (180, 180), "",
                              menu_call(select, i + 1), TILE, WHITE, picture))
    return node(name, stretch(), image(DIM), active=False, children=[
        node("Card", rect((0, 0), (800, 700)), image(PANEL, corner=40), children=[
            node("Heading", rect((-40, 280), (600, 90)), label(heading, 52)),
            node("Choices", rect((0, -20), (700, 500)), children=choices),
            button("CloseButton", (320, 275), (130, 130), "", menu_call(close), NAVY_DARK, WHITE, "close", back=True),
        ])])


PLACEHOLDER_INK = "#8a8f98"


def name_field(name, pos, portrait_pos, caption, hint, on_end, width=480):
    """A text field, its caption above it (beside it, not inside: the field is the white box) and
    a grey hint in it while it is empty. Side by side in landscape, stacked upright (700 wide)."""
    (x, y), (px, py) = pos, portrait_pos
    place = lambda dy, w, h: rect((x, y + dy), (w, h), portrait={"pos": (px, py + dy), "size": (700 if w == width else 660, h)})  # noqa: E731
    return [node(name + "Caption", place(90, width, 50), label(caption, 34, MUTED, "MiddleLeft")),
            node(name, place(0, width, 130), image(WHITE, corner=20),
                 {"type": "InputField", "textComponent": "./Text", "placeholder": "./Placeholder",
                  "onEndEdit": [menu_call(on_end)]},
                 children=[node("Text", rect((0, 0), (width - 40, 110), portrait={"size": (660, 110)}),
                                label("", 44, INK, "MiddleLeft")),
                           node("Placeholder", rect((0, 0), (width - 40, 110), portrait={"size": (660, 110)}),
                                label(hint, 44, PLACEHOLDER_INK, "MiddleLeft"))])]


def avatar_settings():
    """The first screen a new player sees: what the game is (its name over a train), then who
    drives. The two badges carry a pencil: a tap on either picks a picture."""
    def portrait(name, x, heading, opener, picture):
        return [node(name, rect((x, 215), (200, 200), portrait={"pos": (x, 310), "size": (220, 220)}), image(TILE, corner=110),
                     {"type": "Button", "onClick": [menu_call(opener)]}, children=[
                         node("Picture", rect((0, 0), (150, 150)), image(WHITE, picture, raycast=False)),
                         node("EditBadge", rect((78, -78), (72, 72)), image(AMBER, "circle", raycast=False),
                              children=[node("Pencil", rect((0, 0), (44, 44)), image(INK, "edit", raycast=False))])]),
                node(name + "Heading", rect((x, 85), (320, 50), portrait={"pos": (x, 175)}), label(heading, 34, MUTED))]
    creator = node("AvatarCreator", stretch(), children=[
        node("TrainPicture", rect((-370, 420), (200, 100), portrait={"pos": (0, 720), "size": (300, 150)}),
             image(WHITE, "loco0", raycast=False)),
        node("GameTitle", rect((90, 420), (640, 100), portrait={"pos": (0, 570), "size": (900, 130)}),
             label(tr("game.title"), 88, AMBER)),
        *portrait("DriverPortrait", -200, tr("driver.tap_to_choose"), "OpenDriverLogo", "person"),
        *portrait("CompanyBadge", 200, tr("driver.tap_to_choose"), "OpenCompanyLogo", "train"),
        *name_field("DriverNameField", (-260, -60), (0, 0), tr("driver.driver_name"), tr("driver.your_name"),
                    "SetDriverName"),
        *name_field("CompanyNameField", (260, -60), (0, -210), tr("driver.company_name"), tr("driver.company"),
                    "SetCompanyName"),
        # Clear of the background's rail stripe on the shortest landscape screen.
        button("DoneButton", (0, -230), (420, 130), tr("driver.done"), menu_call("OpenMenu", "Canvas/MainMenu"), icon="check",
               portrait={"pos": (0, -400)}),
    ])
    heading = title(tr("driver.title"), y=345)
    heading["components"][0]["portraitAnchoredPosition"] = [0, 460]
    heading["children"] = []
    heading["components"][1]["fontSize"] = 44
    heading["components"][0]["sizeDelta"] = [1000, 54]
    return panel(
        "AvatarSettings",
        heading,
        creator,
        picker("DriverLogoMenu", tr("driver.choose_driver"), DRIVER_PICTURES, "SelectDriver", "CloseDriverLogo"),
        picker("CompanyLogoMenu", tr("driver.choose_company"), COMPANY_PICTURES, "SelectCompany", "CloseCompanyLogo"),
    )


# The settings' rows: two columns of four in landscape, one column upright. A row is 800 x 130
# units; slot(i) is the place of row i, for a row of any kind.
SETTINGS_ROW = (800, 140)


def settings_slot(i):
    column, line = divmod(i, 4)
    return dict(pos=(-410 + 820 * column, 230 - 150 * line), size=SETTINGS_ROW, portrait={"pos": (0, 270 - 150 * i)})


def settings_call(method, *args):
    return call("Canvas/Settings", "SettingsPanel", method, *args)


def settings():
    w = SETTINGS_ROW[0]

    def caption(text, right):
        # From the icon to `right`, at 44 units: the longest words of every language fit.
        left = -w / 2 + 150
        return node("Caption", rect(((left + right) / 2, 0), (right - left, 100)), label(text, 44, WHITE, "MiddleLeft"))

    def row(name, i, sprite, text, op, children=()):
        # The whole row is its button: a press anywhere on it acts.
        return node(name, rect(**settings_slot(i)), image(PANEL, corner=30), {"type": "Button", "onClick": [op]},
                    children=[node("Icon", rect((-w / 2 + 75, 0), (80, 80)), image(WHITE, sprite, raycast=False)),
                              *children])

    def volume(name, i, sprite, text, switch, toggle_op, volume_op):
        # The row is the switch (as it was before the volumes: its middle still is); minus and
        # plus on its right step the volume.
        return row(name, i, sprite, text, menu_call(toggle_op), children=[
            # A switch at the icon's foot: green, knob right while on; grey, knob left while off.
            node(switch, rect((-w / 2 + 110, -40), (76, 42)), image(WHITE, "switched_on", raycast=False)),
            caption(text, right=-10),
            node("Level", rect((-w / 2 + 255, -48), (210, 12)), image(NAVY_DARK, corner=6, raycast=False), children=[
                node("Fill", stretch(), image(AMBER, corner=6, raycast=False, imageType="Filled", fillMethod="Horizontal",
                                              fillAmount=1.0))]),
            button("Down", (w / 2 - 325, 0), (130, 130), "", settings_call(volume_op, -1), NAVY_DARK, WHITE, "minus"),
            node("Value", rect((w / 2 - 200, 0), (100, 100)), label("100", 44)),
            button("Up", (w / 2 - 75, 0), (130, 130), "", settings_call(volume_op, 1), NAVY_DARK, WHITE, "plus"),
        ])

    def choice(name, i, sprite, text, op, value_width):
        # A setting of a few values: each press moves to the next, the value on the right.
        value_left = w / 2 - 20 - value_width
        return row(name, i, sprite, text, settings_call(op), children=[
            caption(text, right=value_left - 10),
            node("Value", rect((value_left + value_width / 2, 0), (value_width, 100)), label("", 44, AMBER, "MiddleRight")),
        ])

    component = {"type": "SettingsPanel", "musicValue": "./MusicRow/Value", "soundValue": "./SoundRow/Value",
                 "musicLevel": "./MusicRow/Level/Fill", "soundLevel": "./SoundRow/Level/Fill",
                 "graphicsValue": "./GraphicsRow/Value", "languageValue": "./LanguageRow/Value",
                 "leftHandedValue": "./LeftHandedRow/Value", "reducedMotionValue": "./ReducedMotionRow/Value"}
    return panel(
        "Settings",
        title(tr("menu.settings")),
        volume("MusicRow", 0, "music_on", tr("settings.music"), "MusicButton", "ToggleMusic", "ChangeMusicVolume"),
        volume("SoundRow", 1, "sound_on", tr("settings.sound"), "SoundButton", "ToggleSound", "ChangeSoundVolume"),
        choice("GraphicsRow", 2, "graphics", tr("settings.graphics"), "NextGraphics", 220),
        choice("LanguageRow", 3, "language", tr("settings.language"), "NextLanguage", 220),
        choice("LeftHandedRow", 4, "left_hand", tr("settings.left_handed"), "ToggleLeftHanded", 140),
        choice("ReducedMotionRow", 5, "motion", tr("settings.reduced_motion"), "ToggleReducedMotion", 140),
        row("CreditsButton", 6, "info", tr("settings.credits"), menu_call("OpenMenu", "Canvas/Credits"),
            children=[caption(tr("settings.credits"), right=w / 2 - 20)]),
        row("ProgressRow", 7, "trophy", tr("settings.progress"), progress_call("Open"),
            children=[caption(tr("settings.progress"), right=w / 2 - 20)]),
        back_button("Canvas/MainMenu"),
        progress_panel(),
        components=[component],
    )


def progress_call(method):
    return menu_call(method, target="Canvas/Settings/Progress", component="ProgressPanel")


def progress_panel():
    """Export, import and start over, a card over the settings: its own block, opened from there."""
    component = {"type": "ProgressPanel", "card": "./Card", "codeField": "./Card/Card/CodeField",
                 "statusText": "./Card/Card/Status", "applyButton": "./Card/Card/ApplyButton",
                 "startOverText": "./Card/Card/StartOverButton/Label"}
    return node("Progress", stretch(), component, children=[
        node("Card", stretch(), active=False, children=[
            node("Dim", stretch(), image(DIM)),  # takes every press while the card is open
            node("Card", rect((0, 0), (940, 860)), image(PANEL, corner=40), children=[
                node("Heading", rect((0, 360), (700, 100)), label(tr("progress.title"), 64)),
                node("Status", rect((0, 230), (860, 150)), label("", 34, MUTED)),
                node("CodeField", rect((0, 50), (860, 170)), image(WHITE, corner=20),
                     {"type": "InputField", "textComponent": "./Text"},
                     children=[node("Text", rect((0, 0), (830, 160)), label("", 34, INK, "MiddleLeft"))]),
                button("ExportButton", (-215, -110), (410, 120), tr("progress.export"), progress_call("Export"), icon="arrow_up"),
                button("ImportButton", (215, -110), (410, 120), tr("progress.import"), progress_call("Import"), icon="arrow_down"),
                button("ApplyButton", (0, -245), (410, 110), tr("progress.apply"), progress_call("Apply"), color=GREEN,
                       text_color=WHITE, icon="check", active=False),
                button("StartOverButton", (0, -370), (520, 100), tr("progress.start_over"), progress_call("StartOver"),
                       color="#c1666b", text_color=WHITE, font=40),
                button("CloseButton", (380, 350), (130, 130), "", progress_call("Close"), NAVY_DARK, WHITE, "close"),
            ]),
        ]),
    ])


def credits():
    """Who made what the game ships, one line each, from THIRD_PARTY_NOTICES (which holds the
    full texts): the panel cannot name less than the notices do."""
    works = notices.sections()
    rows = []
    for i, work in enumerate(works):
        y = 300 - i * 52
        rows.append(node(f"Work{i + 1}", rect((0, y), (940, 50)), children=[
            node("Name", rect((-270, 0), (400, 50)), label(work["name"], 32, WHITE, "MiddleLeft")),
            node("Licence", rect((200, 0), (540, 50)), label(work["licence"], 32, MUTED, "MiddleRight")),
        ]))
    return panel(
        "Credits",
        title(tr("settings.credits")),
        node("Works", stretch(), children=rows),
        node("Footer", rect((0, 300 - len(works) * 52 - 30), (940, 50)),
             label(tr("credits.footer"), 32, MUTED)),
        back_button("Canvas/Settings"),
    )


def card_panel(name, heading, message, buttons, extra=()):
    # A question over the menu: everything behind it is dimmed and out of reach.
    return panel(name, node("Dim", stretch(), image(DIM)), node("Card", rect((0, 0), (900, 600)), image(PANEL, corner=40), children=[
        node("Heading", rect((0, 200), (800, 100)), label(heading, 60)),
        node("Message", rect((0, 60), (800, 120)), label(message, 40, MUTED)),
        *extra, *buttons]))


def exit_menu():
    return card_panel("Exit", tr("exit.heading"), tr("exit.message"), [
        button("YesButton", (-180, -180), (300, 130), tr("menu.quit"), menu_call("QuitGame"), color="#c1666b", text_color=WHITE),
        button("NoButton", (180, -180), (300, 130), tr("exit.stay"), menu_call("OpenMenu", "Canvas/MainMenu"), back=True),
    ])


def rate_menu():
    stars = [node(f"Star{i + 1}", rect(((i - 2) * 110, -40), (96, 96)), image(AMBER, "star", raycast=False))
             for i in range(5)]
    return card_panel("Rate", tr("rate.heading"), tr("rate.message"), [
        button("RateButton", (-180, -200), (300, 130), tr("rate.rate"), menu_call("OpenMenu", "Canvas/MainMenu"), icon="star"),
        button("LaterButton", (180, -200), (300, 130), tr("rate.later"), menu_call("OpenMenu", "Canvas/MainMenu"),
               color=TILE, text_color=WHITE, back=True),
    ], extra=stars)


def more_games():
    return card_panel("MoreGames", tr("more.heading"), tr("more.message"), [
        button("OkButton", (0, -180), (300, 130), tr("more.ok"), menu_call("OpenMenu", "Canvas/MainMenu"), back=True),
    ])


def showroom():
    sheets, buttons = [], []
    for i, (loco, colour, top_speed) in enumerate(LOCOMOTIVES):
        name, sheet = tr(f"showroom.{loco}"), tr(f"showroom.sheet.{loco}", speed=top_speed)
        sheets.append(node(f"Sheet{i}", rect((0, -20), (800, 140)), label(sheet, 36, MUTED), active=i == 0))
        kids = [
            node("Outline", rect((0, 0), (264, 174)), image(AMBER, corner=44, raycast=False), active=i == 0),
            node("Face", rect((0, 0), (240, 150)), image(colour, corner=36)),
            node("Name", rect((0, 30), (220, 60)), label(name, 40)),
        ]
        if not PRICES[i]:
            kids.append(node("Owned", rect((0, -35), (50, 50)), image(WHITE, "check", raycast=False)))
        else:
            kids.append(node("BuyMarker", rect((0, -35), (220, 50)), label(str(PRICES[i]), 34, AMBER)))
            kids.append(node("OwnedMarker", rect((0, -35), (50, 50)), image(WHITE, "check", raycast=False),
                             active=False))
        buttons.append(node(f"Train{i}", rect(((i - 1) * 300, -200), (240, 150)),
                            {"type": "Button", "onClick": [menu_call("SelectATrain", i, target="Canvas/Trains",
                                                                 component="TrainButtonScaler")]},
                            {"type": "ScaleObject", "finalScale": [1.15, 1.15, 1], "animationDuration": 0.2,
                             "isMenuPlay": False},
                            children=kids))
    scaler = {
        "type": "TrainButtonScaler",
        "buttons": [f"./Stage/Train{i}" for i in range(3)],
        "outlines": [f"./Stage/Train{i}/Outline" for i in range(3)],
        "specs": [f"./Stage/Sheet{i}" for i in range(3)],
        "images": [f"./Turntable/Deck/Loco{i}" for i in range(3)],
        "buyButtons": [f"./Stage/Train{i}/BuyMarker" for i in (1, 2)],
        "selectButtons": [f"./Stage/Train{i}/OwnedMarker" for i in (1, 2)],
        "buyTrainButton": "./BuyTrainButton",
        "selectTrainButton": "./SelectTrainButton",
        "buyText": "./BuyTrainButton/Label",
        # The cash bar over every panel: one amount on screen, never two.
        "currentCash": "Canvas/CashBar/Amount",
    }
    showroom_call = dict(target="Canvas/Trains", component="TrainButtonScaler")
    return panel(
        "Trains",
        title(tr("menu.showroom")),
        node("Stage", stretch(), children=sheets + buttons),
        menu_world.turntable(),
        button("BuyTrainButton", (0, -360), (420, 130),
               # The showroom writes the price of the locomotive on show.
               str(tr("showroom.buy", price=PRICES[1])), menu_call("BuyTrain", **showroom_call), active=False),
        button("SelectTrainButton", (0, -360), (420, 130), tr("showroom.select"), menu_call("SelectTheTrain", **showroom_call),
               color=GREEN, text_color=WHITE),
        back_button("Canvas/MainMenu"),
        components=[scaler],
    )


def daily_rewards_canvas():
    days = []
    for d in range(7):
        row, col = (0, d) if d < 4 else (1, d - 4)
        x = (col - (1.5 if row == 0 else 1)) * 230
        y = 190 - row * 250
        days.append(node(f"Day{d + 1}", rect((x, y), (200, 220)), children=[
            node("TodayMark", rect((0, 0), (220, 240)), image(AMBER, corner=30, raycast=False), active=False),
            node("Tile", rect((0, 0), (200, 220)), image(TILE, corner=24, raycast=False)),
            node("Label", rect((0, 75), (180, 50)), label(tr("daily.day", day=d + 1), 34, MUTED)),
            node("Coin", rect((0, 10), (70, 70)), image(AMBER, "coin", raycast=False)),
            node("Prize", rect((0, -65), (180, 60)), label("", 44)),
            node("ClaimedMark", rect((0, 0), (200, 220)), image("#2e7d32d0", corner=24, raycast=False), active=False,
                 children=[node("Check", rect((0, 0), (110, 110)), image(WHITE, "check", raycast=False))]),
        ]))
    panel_call = dict(target="DailyRewardsCanvas", component="DailyRewardsPanel")
    component = {
        "type": "DailyRewardsPanel",
        "claimedMarks": [f"./Card/Days/Day{d + 1}/ClaimedMark" for d in range(7)],
        "todayMarks": [f"./Card/Days/Day{d + 1}/TodayMark" for d in range(7)],
        "prizeTexts": [f"./Card/Days/Day{d + 1}/Prize" for d in range(7)],
        "claimButton": "./Card/ClaimButton",
        "statusText": "./Card/Status",
    }
    # A claim sends coins from the button into the cash figure, over everything.
    coins = node("Coins", stretch(), children=[
        node(f"Coin{i + 1}", rect((0, 0), (70, 70), anchor=(0, 0)), image(AMBER, "coin", raycast=False), active=False)
        for i in range(8)])
    flight = {"type": "CoinFlight", "coins": [f"./Coins/Coin{i + 1}" for i in range(8)], "from": "./Card/ClaimButton",
              "to": "Canvas/CashBar/Amount"}
    return node("DailyRewardsCanvas", {"type": "Canvas", "sortOrder": 5, "minDpPerUnit": MIN_DP_PER_UNIT,
                                       "keyNavigation": True}, stretch(), component,
                flight, active=False, children=[
        # Takes every press while the calendar is open.
        node("Dim", stretch(), image(DIM)),
        # 940 units wide: it fits a 360 dp phone held upright.
        node("Card", rect((0, 0), (940, 860)), image(PANEL, corner=40), children=[
            node("Heading", rect((0, 360), (700, 100)), label(tr("menu.daily_rewards"), 64)),
            node("Days", stretch(), children=days),
            node("Status", rect((0, -225), (900, 60)), label("", 40, MUTED)),
            button("ClaimButton", (0, -335), (420, 130), tr("daily.claim"), [
                call("DailyRewardsCanvas", "CoinFlight", "Play"), menu_call("Claim", **panel_call)], icon="gift"),
            button("CloseButton", (380, 350), (130, 130), "", menu_call("Close", **panel_call), NAVY_DARK, WHITE, "close",
                   back=True),
        ]),
        coins,
    ])


def manager():
    panel_names = {"mainMenu": "MainMenu", "levelsMenu": "Levels", "avatarSettingsMenu": "AvatarSettings",
                   "settingsMenu": "Settings", "exitMenu": "Exit", "trainsMenu": "Trains", "rateMenu": "Rate",
                   "moreGamesMenu": "MoreGames", "modeSelectionMenu": "ModeSelection", "TMLevelsMenu": "TMLevels",
                   "creditsMenu": "Credits"}
    fields = {"type": "MainMenuManager", "dailyRewardsCanvas": "DailyRewardsCanvas",
              "levels": [f"Canvas/Levels/Previews/Level{n + 1}" for n in range(DRIVING_LEVEL_COUNT)]}
    fields.update({k: f"Canvas/{v}" for k, v in panel_names.items()})
    fields.update({
        "loadingScreen": "LoadingScreen",
        "driverLogoMenu": "Canvas/AvatarSettings/DriverLogoMenu",
        "companyLogoMenu": "Canvas/AvatarSettings/CompanyLogoMenu",
        "avatarCreator": "Canvas/AvatarSettings/AvatarCreator",
        # Id 0 means none chosen; the pickers pass 1 to 6.
        "driverSprites": ["person"] + DRIVER_PICTURES,
        "companySprites": [""] + COMPANY_PICTURES,
        "menuDriverHolder": "Canvas/MainMenu/Profile/Avatar",
        "settingsDriverHolder": "Canvas/AvatarSettings/AvatarCreator/DriverPortrait/Picture",
        "menuCompanyHolder": "Canvas/MainMenu/Profile/Logo",
        "settingsCompanyHolder": "Canvas/AvatarSettings/AvatarCreator/CompanyBadge/Picture",
        "companyNameHolder": "Canvas/AvatarSettings/AvatarCreator/CompanyNameField",
        "driverNameHolder": "Canvas/AvatarSettings/AvatarCreator/DriverNameField",
        "driverName": "Canvas/MainMenu/Profile/DriverName",
        "music": "MenuMusic",
        "soundButton": "Canvas/Settings/SoundRow/SoundButton",
        "musicButton": "Canvas/Settings/MusicRow/MusicButton",
        "on": "switched_on",
        "off": "switched_off",
        "gameStartButton": "Canvas/Levels/StartButton",
        "locks": [f"Canvas/Levels/Previews/Level{n + 1}/Lock" for n in range(1, DRIVING_LEVEL_COUNT)],
        "TMLocks": [f"Canvas/TMLevels/Grid/Slot{n + 1}/Lock" for n in range(1, TM_LEVEL_COUNT)],
        "TMLock": "Canvas/ModeSelection/TMLock",
        "TMLockText": "Canvas/ModeSelection/TMLock/Why",
        "cashText": "Canvas/CashBar/Amount",
    })
    return node(MANAGER, fields, {"type": "IntegrationDailyRewards"}, {"type": "IntegrationTimedRewards"})


def scene():
    canvas = node("Canvas", {"type": "Canvas", "sortOrder": 0, "minDpPerUnit": MIN_DP_PER_UNIT, "keyNavigation": True}, stretch(),
                  children=[
        # The valley shows through, dimmed so that the panels' texts keep their contrast.
        node("Background", stretch(), image(NAVY + "88", raycast=False)),
        # Under the panels, so that a question over the menu dims the cash too.
        node("CashBar", rect((-200, -80), (320, 100), anchor=(1, 1), safe=True), image(NAVY_DARK, corner=50, raycast=False),
             children=[
                 node("Icon", rect((-110, 0), (60, 60)), image(AMBER, "cash", raycast=False)),
                 node("Amount", rect((30, 0), (200, 80)), label("1000", 48, WHITE, "MiddleLeft")),
             ]),
        main_menu(), mode_selection(), levels(), tm_levels(), avatar_settings(), settings(), credits(),
        exit_menu(), showroom(), rate_menu(), more_games(),
    ])
    return {
        "// ": "The main menu (build index 0). Written by tools/menu_scene.py: edit that and run it.",
        "animations": menu_world.ANIMATIONS,
        "templates": menu_world.templates(),
        "objects": [
            menu_world.camera({"type": "AudioListener"}),
            menu_world.world(),
            manager(),
            node("MenuMusic", {"type": "AudioSource", "clip": "menu_theme", "loop": True, "playOnAwake": True}),
            node("Analytics", {"type": "AnalyticsStarter"}),
            node("Screenshots", {"type": "TakeScreenshot"}),  # F9 saves a picture
            canvas,
            daily_rewards_canvas(),
            loading_screen(tr("menu.loading")),
        ],
    }


if __name__ == "__main__":
    main("assets/scenes/menu.json", scene_sounds.menu(scene()))
