# The window's --frame-log, which bench/first_show.sh reads: the window plays a short
# journal offscreen and the log is checked line by line.
if(HAYFIELD_WINDOW)
  add_test(NAME scenario.frame_log
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/frame_log_check.py
                   ${HAYFIELD_RUN})
  set_tests_properties(scenario.frame_log PROPERTIES TIMEOUT 300)
endif()
