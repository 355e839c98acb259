"""The twelve driving levels as data: what tools/driving_scene.py builds each level from.

A level's line runs from its start towards +z. `track` is a list of stretches laid end to end:
  ("line", length)                       straight on
  ("shift", length, dx)                  an S-bend that ends dx metres to the side (+x is right)
  ("loop", length, dx)                   a fork whose two branches swing dx either side and meet again
  ("siding", length, dx, siding, main)   a fork: one branch is a dead-end siding `siding` metres
                                         long with a buffer stop, the other ("left" or "right",
                                         named by `main`) carries on dx to that side
The left branch of every fork is set when the level starts; the junction buttons set every
fork of the level at once.

`stops`: (name, z, kind, side): kind "final" (the level's end), "stop" (an intermediate stop
that must be made), "goods" (where the wagons are left: a coupling level's yard); side is the
platform's side, where the doors open ("left" or "right"). `road` crossings: (z, trigger z,
seconds the lamps stay red after the cars go); `rail` crossings: (z, trigger z), or (z, trigger z,
(wagons, speed, start)) for a long goods train that waits `start` metres off the line and holds the
crossing for a long while (see rail_crossing in driving_scene.py). `begin` is
where the first stretch begins and `start` where the locomotive stands. `coupling`
starts the level with the wagons apart on a siding behind the locomotive (its goods stop stands
at z 305, where the uncoupling camera looks); "right" puts the loop past that siding on the right.
`end_gap`: metres from the final platform's far end to the buffer stop that ends the line (45
unless said): a short gap after a long run asks for braking well before the platform. `ground` is one of the scene's ground materials;
`scenery`: (seed, trees, houses); `water`: (x, z, width, length) of a lake, a river or the sea.
"""

LEVELS = [
    dict(name="Meadow Halt", ground="MeadowGrass", scenery=(11, 110, 8), start=0, tutorial=True, begin=-80,
         track=[("line", 320), ("loop", 160, 13), ("line", 220), ("shift", 90, 20), ("line", 1240)],
         stops=[("Meadow Halt", 785, "final", "right")],
         road=[(560, 440, 3.0)]),
    dict(name="Two Willows", ground="MeadowGrass", scenery=(101, 120, 6), start=0, begin=-60,
         track=[("line", 420), ("siding", 100, 24, 160, "right"), ("line", 1200)],
         stops=[("Two Willows", 820, "final", "right")],
         water=(-150, 600, 120, 900)),
    dict(name="Kettle Cross", ground="DryPlain", scenery=(102, 90, 10), start=0, begin=-60,
         track=[("line", 520), ("shift", 90, -18), ("line", 1300)],
         stops=[("Kettle Cross", 300, "stop", "right"), ("Kettle Green", 1050, "final", "left")]),
    dict(name="Pennyford Road", ground="MeadowGrass", scenery=(103, 100, 16), start=0, begin=-60,
         track=[("line", 260), ("shift", 100, 22), ("line", 1400)],
         stops=[("Pennyford", 980, "final", "right")],
         road=[(640, 520, 3.0)]),
    dict(name="Ashcombe Diamond", ground="AutumnField", scenery=(104, 130, 6), start=0, begin=-60,
         track=[("line", 1700)],
         stops=[("Ashcombe", 1080, "final", "left")],
         # Released 160 m out, the goods train holds the diamond from about 7 s to 21 s later: a
         # train at speed or one that only slows for the red lamps meets it; one that stops waits.
         rail=[(700, 540, (6, 0.1, 52))]),
    dict(name="Quarry Lane", ground="AutumnField", scenery=(23, 110, 8), start=0, begin=-70,
         track=[("line", 850), ("siding", 100, 28, 140, "right"), ("line", 1520)],
         stops=[("Millbrook", 255, "stop", "right"), ("Riverside", 1150, "final", "right")],
         rail=[(560, 400)],
         water=(170, 700, 90, 1400)),
    dict(name="Saltmarsh Quay", ground="DryPlain", scenery=(37, 110, 8), start=12, coupling=True, begin=0,
         track=[("line", 560), ("shift", 100, -24), ("line", 1340)],
         stops=[("Goods Yard", 305, "goods", "right"), ("Harbour", 800, "final", "left")],
         road=[(470, 380, 2.0)],
         water=(-200, 1300, 300, 900)),
    dict(name="Doorside Row", ground="MeadowGrass", scenery=(107, 70, 30), start=0, begin=-60,
         track=[("line", 700), ("shift", 90, 16), ("line", 1500)],
         stops=[("Row End", 300, "stop", "left"), ("Chapel Street", 900, "stop", "right"),
                ("Market Row", 1400, "final", "left")]),
    dict(name="Longmoor Flats", ground="DryPlain", scenery=(108, 60, 4), start=0, begin=-60,
         track=[("line", 2100), ("shift", 120, 30), ("line", 1300)],
         stops=[("Longmoor", 2700, "final", "right", 40)], end_gap=20),
    dict(name="Highpass", ground="SnowField", scenery=(109, 140, 4), start=0, begin=-60,
         track=[("line", 360), ("siding", 100, 22, 150, "right"), ("line", 480),
                ("siding", 100, 22, 150, "left"), ("line", 1100)],
         stops=[("Highpass", 650, "stop", "left"), ("Summit", 1400, "final", "right")]),
    # Not Saltmarsh Quay again: the loop past the wagons' siding lies on the other side, and after
    # the yard come a junction whose straight-looking branch is a siding, a passenger stop, a
    # railway crossing and a long run to a short platform close to the line's end.
    dict(name="Fenwick Yard", ground="AutumnField", scenery=(110, 110, 12), start=12, coupling="right", begin=0,
         track=[("line", 520), ("siding", 100, 24, 150, "right"), ("line", 2100)],
         stops=[("Fenwick Goods", 305, "goods", "right"), ("Fenwick Green", 820, "stop", "right"),
                ("Fenwick", 2250, "final", "left", 40)],
         rail=[(1050, 890)], end_gap=20,
         water=(220, 900, 160, 1200)),
    dict(name="Grand Terminus", ground="SnowField", scenery=(111, 100, 24), start=0, begin=-60,
         track=[("line", 700), ("siding", 100, 26, 150, "right"), ("line", 900),
                ("siding", 100, 24, 150, "left"), ("line", 1300)],
         stops=[("Junction Road", 420, "stop", "left"), ("Snowbridge", 2080, "stop", "right"),
                ("Grand Terminus", 2500, "final", "right", 50)], end_gap=20,
         road=[(280, 140, 2.5)],
         # Level 4's goods train again, on the way from the first junction to the second.
         rail=[(1300, 1140, (6, 0.1, 52))]),
]
