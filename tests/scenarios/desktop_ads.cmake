# The desktop ad layer answering by itself (--native desktop), as in window mode.
add_test(NAME scenario.desktop_interstitial
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/run_scenario.py
                 ${HAYFIELD_RUN} ${CMAKE_CURRENT_SOURCE_DIR}/followups/desktop_interstitial.hfs
                 --native desktop)
add_test(NAME scenario.english_everywhere
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/run_scenario.py
                 ${HAYFIELD_RUN} ${CMAKE_CURRENT_SOURCE_DIR}/followups/english_everywhere.hfs
                 --native desktop)
add_test(NAME scenario.video_holds_views
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/run_scenario.py
                 ${HAYFIELD_RUN} ${CMAKE_CURRENT_SOURCE_DIR}/followups/video_holds_views.hfs
                 --native desktop)
