# bench/render_bench: draw calls and CPU submit time of the largest map of the
# farm scene, offscreen; it builds the farm as the render tests do.
if(TARGET hf_sdl)
  add_executable(render_bench ${CMAKE_SOURCE_DIR}/bench/render_bench.cpp)
  target_include_directories(render_bench PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(render_bench PRIVATE hf_game hf_sqlite hf_curl hf_desktop hf_sdl)
  set_target_properties(render_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
