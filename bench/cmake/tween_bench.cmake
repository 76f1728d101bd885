# 10,000 live tweens per frame: the tween stage alone, a whole frame, and tweens that restart.
add_executable(tween_bench ${CMAKE_CURRENT_SOURCE_DIR}/tween_bench.cpp)
target_link_libraries(tween_bench PRIVATE hf_platform benchmark::benchmark)
