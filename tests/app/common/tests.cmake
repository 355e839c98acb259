# Leaving the game for another app and coming back, in each mode: the level waits behind its
# pause panel.
foreach(mode IN ITEMS tm driving)
  railhead_sim_expect(sim.focus.${mode} focus_pause_${mode})
endforeach()

# Esc goes back: a menu panel to the one before, the main menu to the quit question, a level to
# its pause panel and back.
foreach(where IN ITEMS menu driving tm)
  railhead_sim_expect(sim.keys.back_${where} keys_back_${where})
endforeach()
