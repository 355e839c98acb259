# The player's way through the scenes, played by the simulator on the shipped scenes: the menu,
# a level of a mode, its panels and back; a level won three times, its records and its medal. Each trace must hold its .expect lines in order, and
# two runs must give the same trace byte for byte.
foreach(name IN ITEMS drive tm records)
  railhead_sim_expect(sim.journey.${name} journey_${name})
endforeach()
