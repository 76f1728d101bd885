# bench/vertex_cost_bench: what the driver's vertex side costs the thread that issues the
# draws (values to the pixels, attributes, shared corners, instances, sizes), offscreen.
if(TARGET hf_sdl)
  add_executable(vertex_cost_bench ${CMAKE_SOURCE_DIR}/bench/vertex_cost_bench.cpp)
  target_link_libraries(vertex_cost_bench PRIVATE hf_sdl)
  set_target_properties(vertex_cost_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
