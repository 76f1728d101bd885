# physics_bench: our trigger physics against Bullet 3 on the same field of tufts.
pkg_check_modules(BULLET IMPORTED_TARGET bullet)
if(BULLET_FOUND)
  add_executable(physics_bench ${CMAKE_CURRENT_SOURCE_DIR}/physics_bench.cpp)
  target_link_libraries(physics_bench PRIVATE hf_platform PkgConfig::BULLET benchmark::benchmark)
endif()
