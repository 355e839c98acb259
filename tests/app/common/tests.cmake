# Leaving the game for another app and coming back, in each mode: the level waits behind its
# pause panel.
foreach(mode IN ITEMS tm driving)
  railhead_sim_expect(sim.focus.${mode} focus_pause_${mode})
endforeach()
