# bench_prefs: cost of a durable preference write next to the cached per-frame read.
add_executable(bench_prefs ${CMAKE_CURRENT_SOURCE_DIR}/core/PreferenceStoreBench.cpp)
target_link_libraries(bench_prefs PRIVATE hf_game hf_sqlite PkgConfig::SQLITE3 benchmark::benchmark)
