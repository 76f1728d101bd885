# bench/render_bench: draw calls and CPU submit time of the largest map, offscreen.
if(TARGET hf_sdl)
  add_executable(render_bench ${CMAKE_SOURCE_DIR}/bench/render_bench.cpp)
  target_include_directories(render_bench PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(render_bench PRIVATE hf_sdl hf_platform)
  set_target_properties(render_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
