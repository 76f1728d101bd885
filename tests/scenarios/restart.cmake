# A restart on the same data folder keeps what the first run bought and earned.
set(restart_dir ${CMAKE_CURRENT_BINARY_DIR}/restart-data)
add_test(NAME scenario.restart.clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${restart_dir})
set_tests_properties(scenario.restart.clean PROPERTIES FIXTURES_SETUP restart_clean)
add_test(NAME scenario.restart.first
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/run_scenario.py
                 ${HAYFIELD_RUN} ${CMAKE_CURRENT_SOURCE_DIR}/fresh_start_to_second_map.hfs
                 --data-dir ${restart_dir})
set_tests_properties(scenario.restart.first PROPERTIES
                     FIXTURES_REQUIRED restart_clean FIXTURES_SETUP restart_played)
add_test(NAME scenario.restart.second
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/run_scenario.py
                 ${HAYFIELD_RUN} ${CMAKE_CURRENT_SOURCE_DIR}/followups/restart_keeps_progress.hfs
                 --data-dir ${restart_dir})
set_tests_properties(scenario.restart.second PROPERTIES FIXTURES_REQUIRED restart_played)
