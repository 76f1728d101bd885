# A short run of the save's reliability checks (scripts/reliability.sh runs the
# full one, 200 kills and the read-only and full-disk file systems).
add_test(NAME reliability.quick
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/reliability/reliability.py
                 ${HAYFIELD_RUN} --kills 5 --only kill,damage)
set_tests_properties(reliability.quick PROPERTIES TIMEOUT 300)
