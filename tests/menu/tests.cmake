# The shipped menu scene played by the simulator: first start on an empty store, the avatar
# panel, a daily claim and the locked TM mode. The trace must match byte for byte, twice.
foreach(name IN ITEMS menu_first_start)
  railhead_sim_trace(sim.trace.${name} ${name} ${PROJECT_SOURCE_DIR}/assets)
endforeach()
