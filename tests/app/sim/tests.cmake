# The simulator binary on scripts of tests/scripts: each trace must match its .trace file byte
# for byte, twice in a row.
foreach(name IN ITEMS adcalls controls)
  railhead_sim_trace(sim.trace.${name} ${name} ${PROJECT_SOURCE_DIR}/tests/scripts/fixture)
endforeach()
