# The synthesizer's start-up (every sound of the game rendered) and the mixer's
# cost for one frame of sound; `synth_bench --wav DIR` writes every sound as WAV.
add_executable(synth_bench ${CMAKE_CURRENT_SOURCE_DIR}/synth_bench.cpp)
target_link_libraries(synth_bench PRIVATE hf_game benchmark::benchmark)
