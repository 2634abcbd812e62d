# Where the game goes when installed, and its Debian package. Included from the top CMakeLists.txt.
#   cmake --install build/release --prefix ~/.local        # or /usr/local, as root
#   cmake --preset package && cmake --build --preset package && cpack --preset package
# The package preset installs into /usr/games and links as Debian links; docs/packaging.md says why.
include(GNUInstallDirs)

# The name software centres, the desktop entry and the icons know the game by.
set(DL_APP_ID io.github.dreadlanes.DreadLanes)
set(DL_HOMEPAGE https://github.com/dreadlanes/dreadlanes)
set(DL_SCREENSHOTS https://raw.githubusercontent.com/dreadlanes/dreadlanes/main/docs/screens)
set(DL_PACKAGE_MAINTAINER "The Dread Lanes developers <dreadlanes@users.noreply.github.com>" CACHE STRING
    "The package's Maintainer field: whoever builds the package for a distribution puts themselves here")

# The changelog's top entry is the release project() names; its date is the listing's release date.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog _changelog)
list(GET _changelog 0 _top)
if(NOT _top MATCHES "^dreadlanes \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${_top}', not with the version ${PROJECT_VERSION} of project()")
endif()
foreach(_line IN LISTS _changelog)
  if(_line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND _months ${CMAKE_MATCH_2} _month)
    math(EXPR _month "${_month} + 1" OUTPUT_FORMAT DECIMAL)
    if(_month LESS 10)
      set(_month 0${_month})
    endif()
    set(DL_RELEASE_DATE ${CMAKE_MATCH_3}-${_month}-${CMAKE_MATCH_1})
    break()
  endif()
endforeach()
if(NOT DL_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: its top entry has no trailer line with a date")
endif()

# The game, and the same game for headless runs that refuses a window. A window start of the game
# execs its window binary, which sits where the game looks for it, that far from the binaries'
# folder (app/CMakeLists.txt).
install(TARGETS dreadlanes dreadlanes-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET dreadlanes-window)
  install(TARGETS dreadlanes-window RUNTIME DESTINATION ${DL_WINDOW_DIR})
endif()
# Building the game builds what installing it needs.
add_dependencies(dreadlanes dreadlanes-headless)

# The manual page (one page for both binaries), the changelog and the copyright file, compressed as
# Debian wants them: gzip -9n, so the same sources give the same bytes.
set(_pkg ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/docs/dreadlanes.6 ${_pkg}/dreadlanes.6 @ONLY)
find_program(DL_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${_pkg}/dreadlanes.6.gz
                   COMMAND ${DL_GZIP} -9nf -k ${_pkg}/dreadlanes.6
                   DEPENDS ${_pkg}/dreadlanes.6)
add_custom_command(OUTPUT ${_pkg}/changelog.gz
                   COMMAND ${DL_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${_pkg}/changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
file(CREATE_LINK dreadlanes.6.gz ${_pkg}/dreadlanes-headless.6.gz SYMBOLIC)
add_custom_target(dreadlanes_docs DEPENDS ${_pkg}/dreadlanes.6.gz ${_pkg}/changelog.gz)
add_dependencies(dreadlanes dreadlanes_docs)
install(FILES ${_pkg}/dreadlanes.6.gz ${_pkg}/dreadlanes-headless.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_pkg}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dreadlanes)

# A game in a window gets a desktop entry, icons and its listing; the icon is drawn at build time on
# the CPU.
if(TARGET dl_sdl)
  add_executable(dreadlanes_icon ${CMAKE_SOURCE_DIR}/packaging/DrawIcon.cpp)
  target_include_directories(dreadlanes_icon PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(dreadlanes_icon PRIVATE dl_sdl)
  set(_icons "")
  foreach(size 48 128 256)
    set(_png ${_pkg}/icons/${size}/${DL_APP_ID}.png)
    add_custom_command(OUTPUT ${_png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${_pkg}/icons/${size}
                       COMMAND dreadlanes_icon ${size} ${_png}
                       DEPENDS dreadlanes_icon
                       COMMENT "Drawing the ${size} x ${size} icon")
    list(APPEND _icons ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(dreadlanes_icons DEPENDS ${_icons})
  add_dependencies(dreadlanes dreadlanes_icons)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${DL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${DL_APP_ID}.metainfo.xml.in ${_pkg}/${DL_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${_pkg}/${DL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The package installs what the game target built; it never builds the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# A umask of 002 would otherwise give the package group-writable folders.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dreadlanes)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Dread Lanes developers")
set(CPACK_PACKAGE_CONTACT "${DL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "three-lane horror runner")
set(CPACK_PACKAGE_DESCRIPTION "You are carried down an endless three-lane corridor. At every gate a task
(a phrase, a coloured glyph, a digit string or a letter string) tells you
which lanes are safe; get into one before the door, because the door sends
monsters into the wrong lanes.

Played by mouse, touch, keyboard or game pad. A headless mode plays the
same game without a window, for scripts and automatic play.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps works out the libraries the binaries link, with their version floors. Added by
# hand: the GL that SDL opens at run time, and the font the text is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET dl_sdl)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core")
endif()
include(CPack)

# Builds the package with the package preset, checks it with lintian, installs it into a throw-away
# root of its own, starts the installed game there and removes it again; the host's packages are
# never touched. Opt-in: the test presets leave the label out (`ctest --preset package` runs it).
if(BUILD_TESTING)
  add_test(NAME package_installs_and_runs COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/package-test.sh)
  set_tests_properties(package_installs_and_runs PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900 LABELS package)
endif()
