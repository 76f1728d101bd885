# Run at build time (cmake -P): writes the version header the binary prints for
# --version, the project's version with `git describe` when built from a
# checkout. The file is rewritten only when the text changes, so an unchanged
# tree rebuilds nothing.
#   cmake -DSOURCE_DIR=... -DOUT=.../HayfieldVersion.h -DVERSION=0.2.0 -P Version.cmake
set(text "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" describe --always --dirty --tags
    WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE described
    RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND described)
    set(text "${VERSION} (${described})")
  endif()
endif()
set(content "// Written by the build (cmake/Version.cmake); not kept in git.\n#pragma once\n#define HAYFIELD_VERSION_TEXT \"${text}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUT}" "${content}")
endif()
