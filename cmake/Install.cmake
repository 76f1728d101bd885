# What `cmake --install` puts where, and the Debian package (CPack DEB):
#   bin/hayfield
#   share/hayfield/assets/LevelData/*.json, share/hayfield/fonts/ (the UI font, its licence)
#   share/applications/hayfield.desktop, share/metainfo/io.github.hayfield.Hayfield.metainfo.xml
#   share/icons/hicolor/{64x64,128x128,256x256,scalable}/apps/hayfield.{png,svg}
#   share/man/man6/hayfield.6.gz, share/doc/hayfield/ (README, automation protocol)
# The installed binary finds its assets beside it (../share/hayfield), see app/InstallPaths.
set(CMAKE_INSTALL_DOCDIR share/doc/hayfield)  # the package name, not the project's
include(GNUInstallDirs)

# --version: the project's version, with git describe when built from a checkout.
set(HAYFIELD_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/HayfieldVersion.h)
add_custom_target(hayfield_version
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUT=${HAYFIELD_VERSION_HEADER}
    -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/Version.cmake
  BYPRODUCTS ${HAYFIELD_VERSION_HEADER}
  COMMENT "Stamping the version")

# The icon, drawn by the game's own icon tool.
add_executable(hayfield_icon tools/icon/HayfieldIcon.cpp)
target_include_directories(hayfield_icon SYSTEM PRIVATE /usr/include/stb)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_sizes 64 128 256)
set(icon_files ${icon_dir}/hayfield.svg)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icon_dir}/hayfield-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
  COMMAND hayfield_icon ${icon_dir} ${icon_sizes}
  DEPENDS hayfield_icon
  COMMENT "Drawing the application icon")
add_custom_target(hayfield_icons ALL DEPENDS ${icon_files})

set(HAYFIELD_RELEASE_VERSION ${PROJECT_VERSION})
configure_file(packaging/io.github.hayfield.Hayfield.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/io.github.hayfield.Hayfield.metainfo.xml @ONLY)
configure_file(packaging/hayfield.6.in ${CMAKE_BINARY_DIR}/packaging/hayfield.6 @ONLY)
set(man_page ${CMAKE_BINARY_DIR}/packaging/hayfield.6.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/packaging/hayfield.6 > ${man_page}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/hayfield.6 COMMENT "Packing the manual page")
add_custom_target(hayfield_man ALL DEPENDS ${man_page})

set(HAYFIELD_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/hayfield)
install(TARGETS hayfield RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/LevelData DESTINATION ${HAYFIELD_SHARE_DIR}/assets)
if(DEFINED HAYFIELD_FONT_FILE)
  install(FILES ${HAYFIELD_FONT_FILE} ${CMAKE_BINARY_DIR}/fonts/NotoSansCJK-OFL.txt
    DESTINATION ${HAYFIELD_SHARE_DIR}/fonts)
endif()
install(FILES packaging/hayfield.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/io.github.hayfield.Hayfield.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${icon_sizes})
  install(FILES ${icon_dir}/hayfield-${size}.png RENAME hayfield.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_dir}/hayfield.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md docs/automation.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: runtime dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hayfield)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Hayfield developers <hayfield@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual harvesting game: cut grass, sell hay, unlock fields")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A harvester car cuts grass on a grid of square cells, collects the hay bales\n the grass throws and sells them in the farmyard for coins that buy upgrades,\n timed boosts and car skins. Thirty maps unlock one after another.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The window's GL driver is loaded at run time, so shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)

if(HAYFIELD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  # The installed tree works on its own; the desktop entry and the metainfo pass
  # their validators where those are installed.
  add_test(NAME packaging.installed_game_runs
    COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/check-install.sh ${CMAKE_BINARY_DIR})
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_entry
      COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/packaging/hayfield.desktop)
  endif()
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    add_test(NAME packaging.metainfo COMMAND ${APPSTREAMCLI} validate --no-net
      ${CMAKE_BINARY_DIR}/packaging/io.github.hayfield.Hayfield.metainfo.xml)
  endif()
endif()
