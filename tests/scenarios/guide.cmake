# The first-run guide and the settings across restarts on one data folder: a fresh
# save, a restart in the middle of the guide, and a restart after it is done.
set(guide_dir ${CMAKE_CURRENT_BINARY_DIR}/guide-data)
add_test(NAME scenario.guide.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${guide_dir})
set_tests_properties(scenario.guide.clean PROPERTIES FIXTURES_SETUP guide_clean)
set(guide_fixture guide_clean)
foreach(run first second third)
  add_test(NAME scenario.guide.${run}
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/run_scenario.py
                   ${HAYFIELD_RUN} ${CMAKE_CURRENT_SOURCE_DIR}/followups/guide_${run}.hfs
                   --data-dir ${guide_dir})
  set_tests_properties(scenario.guide.${run} PROPERTIES
                       FIXTURES_REQUIRED ${guide_fixture} FIXTURES_SETUP guide_${run})
  set(guide_fixture guide_${run})
endforeach()
