# dispatch_bench: the typed event bus against Boost.Signals2 (header-only, libboost-dev).
find_package(Boost)
if(Boost_FOUND)
  add_executable(dispatch_bench ${CMAKE_CURRENT_SOURCE_DIR}/dispatch_bench.cpp)
  target_link_libraries(dispatch_bench PRIVATE hf_game Boost::headers)
endif()
