# The built-in player on the largest map for 5 game minutes: frame CPU times and
# callgrind instructions per frame. Run with: cmake --build BUILD --target bot_bench
add_custom_target(bot_bench
  COMMAND ${CMAKE_SOURCE_DIR}/bench/bot_bench.sh ${HAYFIELD_RUN} 5
  DEPENDS hayfield
  USES_TERMINAL)
