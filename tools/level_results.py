"""What a won level shows of how well it was played, for the scenes that show it: the medals
(state/LevelRecords.h has their rules), the results block of a completion card, and each level's
par, read from levels/pars.json (scripts/level-report measures the autopilot and writes it).

A medal is a disc of its colour with its letter on it, so colour is never the only cue."""
import json
import os

from scenekit import AMBER, INK, MUTED, NAVY_DARK, WHITE, comp, image, label, node, rect, tr

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels", "pars.json"), encoding="utf-8") as _pars:
    PARS = json.load(_pars)

# Bronze, silver, gold, in MedalBadge's order.
MEDALS = [("Bronze", "#c8804a", "medal.bronze"), ("Silver", "#d4dce3", "medal.silver"), ("Gold", "#f5c542", "medal.gold")]


def pars(mode):
    """The mode's pars in seconds, level by level ("driving" or "tm")."""
    return [level["par"] for level in PARS[mode]]


def medal_badge(name, where, mode, level=-1, size=110, named=False):
    """A medal at `where`: with a level, that level's best from the store (hidden while it has
    none), and its best time in the sibling "Best/Text" when there is one; without, the one the
    flow shows. `named` puts its name beside the disc."""
    looks = []
    for look, colour, key in MEDALS:
        # A dark rim keeps the disc apart from a light picture behind it.
        rim = size + max(6, size // 12)
        kids = [node("Rim", rect((-220, 0) if named else (0, 0), (rim, rim)), image(NAVY_DARK, corner=rim / 2, raycast=False),
                     children=[node("Disc", rect(size=(size, size)), image(colour, corner=size / 2, raycast=False), children=[
                         node("Letter", rect(size=(size, size)), label(tr(key + "_letter"), round(size * 0.55), INK))])])]
        if named:
            kids.append(node("Name", rect((70, 0), (440, 80)), label(tr(key), 44, colour, "MiddleLeft")))
        looks.append(node(look, rect(size=(560 if named else size, size)), active=False, children=kids))
    fields = {"medals": [f"./{look}" for look, *_ in MEDALS], "mode": mode, "level": level}
    if level >= 0 and mode == 0:
        fields["best"] = "../Best/Text"
    return node(name, where, comp("MedalBadge", **fields), children=looks)


FIELDS = {"Medal": "medal", "Time": "timeText", "Stop": "stopText", "NextMedal": "nextMedalText",
          "NewRecord": "newRecord"}


def results(places):
    """The completion card's results: the medal won, the time against par, the stop (driving
    only), what the next medal asks for and the record. `places` maps each part's name to its
    rect; a part it leaves out is not built."""
    parts = {
        "Medal": lambda where: medal_badge("Medal", where, mode=0, named=True),
        "Time": lambda where: node("Time", where, label("", 40, WHITE)),
        "Stop": lambda where: node("Stop", where, label("", 36, WHITE)),
        "NextMedal": lambda where: node("NextMedal", where, label("", 32, MUTED)),
        "NewRecord": lambda where: node("NewRecord", where, image(AMBER, corner=40, raycast=False), active=False, children=[
            node("Text", rect(size=(440, 70)), label(tr("result.new_record"), 44, INK))]),
    }
    return [parts[name](where) for name, where in places.items()]


def flow_fields(card, places):
    """The flow's fields that point at the results built under `card`."""
    return {FIELDS[name]: f"{card}/{name}" for name in places}
