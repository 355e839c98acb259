"""TM levels 4 to 13 as data: what tools/tm_scene.py builds each of them from (levels 0 to 3,
the first lessons, are laid out by hand in tm_scene.py).

The map is (x, z) on the ground, x to the right of the screen and z up it; the camera sees about
x -59..59 at the bottom edge (z -32) and x -102..102 at the top (z 68). Headings are degrees:
0 runs right (+x), 90 up the screen (+z), 180 left, 270 down.

`routes`: name -> (start, heading, moves), a route told as a walk: ("ahead", metres),
("left", radius, degrees), ("right", radius, degrees), and last, optionally,
("fork", name, control, {branch: moves, branch: moves}): the route splits there into two
branches ("tap": a junction the player taps, "lever": a lever worked by a button on the screen);
the first branch is open when the level starts. A branch may fork again. Every route ends at a
station; routes that end at the same point share one.
`signals`: (name, route, metres along it): a signal the player taps, its stop zone on the track
there and its light reset 40 m further on. A train's engine starts 26 m along its route, so a
signal stands further along than that. `trains`: (name, route) in the order they come;
`spawn`: seconds between two (none: all run from the start). `hint`: the level's caption.
"""

LEVELS = [
    dict(name="Twin Halts", floor="Meadow", spawn=3,
         hint="Each branch is crossed by a line from the east: switch the junction between two trains",
         routes={
             "West": ((-120, 20), 0, [("ahead", 95), ("fork", "Points", "tap", {
                 "South": [("right", 20, 90), ("ahead", 26)],
                 "North": [("left", 20, 90), ("ahead", 30)]})]),
             "Valley": ((110, -6), 180, [("ahead", 170)]),
             "Ridge": ((107, 50), 180, [("ahead", 160)]),
         },
         trains=[("First", "WestSouth"), ("Second", "Valley"), ("Third", "WestSouth"), ("Fourth", "Ridge")]),
    dict(name="Cross Keys", floor="Grass", spawn=3,
         hint="Two lines cross the main line: hold a train at its signal until the way is clear",
         routes={
             "Main": ((-120, 8), 0, [("ahead", 200)]),
             "Mill": ((-28, -70), 90, [("ahead", 130)]),
             "Brook": ((30, -70), 90, [("ahead", 130)]),
         },
         signals=[("MillSignal", "Mill", 44), ("BrookSignal", "Brook", 44)],
         trains=[("First", "Main"), ("Second", "Mill"), ("Third", "Main"), ("Fourth", "Brook")]),
    dict(name="Mill Lever", floor="Sand", spawn=3,
         hint="The lever sends the southern trains east or west; hold the mill train while one crosses its line",
         routes={
             "South": ((0, -70), 90, [("ahead", 50), ("fork", "Lever", "lever", {
                 "East": [("right", 18, 90), ("ahead", 70)],
                 "West": [("left", 18, 90), ("ahead", 70)]})]),
             "Mill": ((-40, 146), 270, [("ahead", 186)]),
             "Weir": ((40, 122.4), 270, [("ahead", 162)]),
         },
         signals=[("MillSignal", "Mill", 90)],
         trains=[("First", "Mill"), ("Second", "Weir"), ("Third", "SouthEast"), ("Fourth", "SouthEast"),
                 ("Fifth", "Mill")]),
    dict(name="Three Stations", floor="Meadow", spawn=4,
         hint="Two junctions in a row set each train's station; the brook line crosses the lowest branch",
         routes={
             "West": ((-120, 18), 0, [("ahead", 60), ("fork", "First", "tap", {
                 "North": [("left", 18, 90), ("ahead", 30)],
                 "On": [("ahead", 50), ("fork", "Second", "tap", {
                     "Up": [("left", 18, 90), ("ahead", 24)],
                     "Down": [("right", 18, 90), ("ahead", 24)]})]})]),
             "Ridge": ((40, -58), 90, [("ahead", 58), ("left", 30, 90), ("ahead", 100)]),
             "Brook": ((-110, -14), 0, [("ahead", 140)]),
         },
         signals=[("RidgeSignal", "Ridge", 46)],
         trains=[("First", "WestNorth"), ("Second", "Brook"), ("Third", "Ridge"), ("Fourth", "WestNorth"),
                 ("Fifth", "WestNorth"), ("Sixth", "Ridge")]),
    dict(name="Harbour Branch", floor="Sand", spawn=3,
         hint="Two lines meet before the harbour: let the trains in one at a time, in turn",
         routes={
             "Quay": ((-120, 4), 0, [("ahead", 90), ("left", 30, 90), ("ahead", 30)]),
             "Dock": ((40, -70), 90, [("ahead", 60), ("left", 20, 90), ("right", 20, 90), ("ahead", 34)]),
         },
         signals=[("QuaySignal", "Quay", 80), ("DockSignal", "Dock", 44)],
         trains=[("First", "Dock"), ("Second", "Quay"), ("Third", "Dock"), ("Fourth", "Quay")]),
    dict(name="Passing Loop", floor="Grass", spawn=7,
         hint="Trains run both ways on one line: send an eastern one round the loop, unless the quarry train is on it",
         routes={
             "Up": ((-120, 14), 0, [("ahead", 140), ("left", 20, 90), ("ahead", 30)]),
             "Down": ((100, 14), 180, [("ahead", 50), ("fork", "Loop", "tap", {
                 "Line": [("ahead", 120), ("left", 20, 90), ("ahead", 20)],
                 "Bypass": [("left", 20, 90), ("ahead", 10), ("right", 20, 90), ("ahead", 80)]})]),
             "Quarry": ((-20, -234), 90, [("ahead", 232)]),
         },
         trains=[("First", "DownLine"), ("Second", "Up"), ("Third", "Up"), ("Fourth", "Quarry"), ("Fifth", "DownLine")]),
    dict(name="Snowy Loop", floor="Snow", spawn=4,
         hint="Both branches of the junction cross the hill line: switch between trains, or hold the hill train",
         routes={
             "West": ((-120, 16), 0, [("ahead", 70), ("fork", "Points", "tap", {
                 "North": [("left", 14, 90), ("right", 14, 90), ("ahead", 90)],
                 "South": [("right", 14, 90), ("left", 14, 90), ("ahead", 90)]})]),
             "Hill": ((20, -90), 90, [("ahead", 150)]),
         },
         signals=[("HillSignal", "Hill", 64)],
         # Three hill trains among seven: no one moment to switch the junction suits them all.
         trains=[("First", "Hill"), ("Second", "WestNorth"), ("Third", "WestNorth"), ("Fourth", "Hill"),
                 ("Fifth", "WestNorth"), ("Sixth", "Hill"), ("Seventh", "WestNorth")]),
    dict(name="Market Square", floor="Meadow", spawn=5,
         hint="Four lines through the square: two signals, one junction, and little time",
         routes={
             "High": ((-120, 36), 0, [("ahead", 70), ("fork", "Square", "tap", {
                 "East": [("ahead", 130)],
                 "Park": [("left", 16, 90), ("ahead", 20)]})]),
             "Low": ((-110, -8), 0, [("ahead", 190)]),
             "Church": ((-20, -70), 90, [("ahead", 130)]),
             "Mill": ((34, -70), 90, [("ahead", 130)]),
         },
         signals=[("ChurchSignal", "Church", 44), ("MillSignal", "Mill", 44)],
         trains=[("First", "HighEast"), ("Second", "Mill"), ("Third", "Low"), ("Fourth", "Church"),
                 ("Fifth", "HighEast")]),
    dict(name="Eastgate", floor="Grass", spawn=3,
         hint="Two junctions and a signal, and the trains keep coming: the wharf line crosses the southern yard road",
         routes={
             "West": ((-120, 30), 0, [("ahead", 60), ("fork", "Gate", "tap", {
                 "On": [("ahead", 150)],
                 "North": [("left", 18, 90), ("ahead", 20)]})]),
             "East": ((110, 0), 180, [("ahead", 70), ("fork", "Yard", "tap", {
                 "On": [("ahead", 150)],
                 "South": [("left", 18, 90), ("ahead", 16)]})]),
             "Canal": ((-8, -86), 90, [("ahead", 146)]),
             "Wharf": ((142, -24), 180, [("ahead", 142)]),
         },
         signals=[("CanalSignal", "Canal", 60)],
         trains=[("First", "WestOn"), ("Second", "Canal"), ("Third", "Wharf"), ("Fourth", "EastOn"), ("Fifth", "WestOn"),
                 ("Sixth", "Canal")]),
    dict(name="Central Exchange", floor="Snow", spawn=3,
         hint="Everything at once: the lever, two junctions, two signals and six trains",
         routes={
             "West": ((-120, 18), 0, [("ahead", 80), ("fork", "North", "tap", {
                 "Up": [("left", 16, 90), ("ahead", 16)],
                 "On": [("ahead", 160)]})]),
             "South": ((-2, -60), 90, [("ahead", 40), ("fork", "Lever", "lever", {
                 "Up": [("ahead", 96)],
                 "East": [("right", 20, 90), ("ahead", 110)]})]),
             "East": ((100, 8), 180, [("ahead", 50), ("fork", "Yard", "tap", {
                 "On": [("ahead", 150)],
                 "Down": [("left", 18, 90), ("ahead", 20)]})]),
             "Canal": ((10, -70), 90, [("ahead", 130)]),
             "Ridge": ((-128, 30), 0, [("ahead", 148)]),
         },
         signals=[("CanalSignal", "Canal", 54), ("SouthSignal", "SouthUp", 36)],
         trains=[("First", "Ridge"), ("Second", "WestUp"), ("Third", "SouthUp"), ("Fourth", "EastOn"), ("Fifth", "Canal"),
                 ("Sixth", "WestUp"), ("Seventh", "SouthUp")]),
]
