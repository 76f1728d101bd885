# The UI font: a subset of Noto Sans CJK SC (Debian fonts-noto-cjk, face 2 of the
# .ttc) holding ASCII and every character the game's texts use, made at build
# time with pyftsubset (Debian fonttools) into <build>/fonts/, next to its OFL
# licence. The window finds it through HAYFIELD_FONT_FILE.
set(HAYFIELD_FONT_SOURCE "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
  CACHE FILEPATH "The CJK font collection the UI font is cut from")
set(HAYFIELD_FONT_FACE 2 CACHE STRING "Face of the collection: 2 is Noto Sans CJK SC")
set(HAYFIELD_PYTHON "/usr/bin/python3" CACHE FILEPATH "Python with fontTools")

if(NOT EXISTS ${HAYFIELD_FONT_SOURCE})
  message(FATAL_ERROR "UI font: ${HAYFIELD_FONT_SOURCE} is missing (apt-get install fonts-noto-cjk)")
endif()
execute_process(COMMAND ${HAYFIELD_PYTHON} -c "import fontTools.subset"
  RESULT_VARIABLE font_tools_missing OUTPUT_QUIET ERROR_QUIET)
if(font_tools_missing)
  message(FATAL_ERROR "UI font: ${HAYFIELD_PYTHON} has no fontTools (apt-get install fonttools)")
endif()

set(font_dir ${CMAKE_BINARY_DIR}/fonts)
set(font_glyphs ${font_dir}/glyphs.txt)
set(HAYFIELD_FONT_FILE ${font_dir}/HayfieldSans.otf)
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)

add_custom_command(OUTPUT ${font_glyphs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${font_dir}
  COMMAND ${HAYFIELD_PYTHON} ${CMAKE_SOURCE_DIR}/assets/fonts/collect_glyphs.py
    ${font_glyphs} ${CMAKE_SOURCE_DIR}/assets/fonts/strings.txt ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts/collect_glyphs.py
    ${CMAKE_SOURCE_DIR}/assets/fonts/strings.txt ${font_text_sources}
  COMMENT "Collecting the characters of the game's texts")
add_custom_command(OUTPUT ${HAYFIELD_FONT_FILE} ${font_dir}/NotoSansCJK-OFL.txt
  COMMAND ${HAYFIELD_PYTHON} -m fontTools.subset ${HAYFIELD_FONT_SOURCE}
    --font-number=${HAYFIELD_FONT_FACE} --text-file=${font_glyphs}
    --no-hinting --output-file=${HAYFIELD_FONT_FILE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/fonts/NotoSansCJK-OFL.txt
    ${font_dir}/NotoSansCJK-OFL.txt
  DEPENDS ${font_glyphs} ${HAYFIELD_FONT_SOURCE} ${CMAKE_SOURCE_DIR}/assets/fonts/NotoSansCJK-OFL.txt
  COMMENT "Cutting the UI font subset")
add_custom_target(hayfield_font ALL DEPENDS ${HAYFIELD_FONT_FILE})

if(TARGET hf_sdl)
  add_dependencies(hf_sdl hayfield_font)
  target_compile_definitions(hf_sdl PUBLIC HAYFIELD_FONT_FILE="${HAYFIELD_FONT_FILE}")
endif()
