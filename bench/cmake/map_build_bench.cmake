# Building the largest map after a smaller one (the build call and its eight
# planting frames, cold and from the pool) and the steady frame of a full field.
add_executable(map_build_bench ${CMAKE_CURRENT_SOURCE_DIR}/map_build_bench.cpp)
target_link_libraries(map_build_bench PRIVATE hf_game hf_sqlite benchmark::benchmark)
