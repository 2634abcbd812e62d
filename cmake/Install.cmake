# Where the game goes when installed, and its Debian package. Included from the top CMakeLists.txt.
#   cmake --install build/release --prefix ~/.local      # or /usr/local, as root
#   cd build/release && cpack -G DEB                     # dreadlanes_<version>_<arch>.deb
include(GNUInstallDirs)

set(DL_VERSION 0.1.0)

# The game, and the same game for headless runs that refuses a window. A window start of the game
# execs its window binary, which sits where the game looks for it, that far from the binaries'
# folder (app/CMakeLists.txt).
install(TARGETS dreadlanes dreadlanes-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET dreadlanes-window)
  install(TARGETS dreadlanes-window RUNTIME DESTINATION ${DL_WINDOW_DIR})
endif()
# Building the game builds what installing it needs.
add_dependencies(dreadlanes dreadlanes-headless)

# A game in a window gets a desktop entry and an icon; the icon is drawn at build time on the CPU.
if(TARGET dl_sdl)
  add_executable(dreadlanes_icon ${CMAKE_SOURCE_DIR}/packaging/DrawIcon.cpp)
  target_include_directories(dreadlanes_icon PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(dreadlanes_icon PRIVATE dl_sdl)
  set(_icons "")
  foreach(size 48 128 256)
    set(_png ${CMAKE_BINARY_DIR}/packaging/icons/${size}/dreadlanes.png)
    add_custom_command(OUTPUT ${_png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}
                       COMMAND dreadlanes_icon ${size} ${_png}
                       DEPENDS dreadlanes_icon
                       COMMENT "Drawing the ${size} x ${size} icon")
    list(APPEND _icons ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(dreadlanes_icons DEPENDS ${_icons})
  add_dependencies(dreadlanes dreadlanes_icons)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/dreadlanes.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()

# The package installs what the game target built; it never builds the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dreadlanes)
set(CPACK_PACKAGE_VERSION ${DL_VERSION})
set(CPACK_PACKAGE_VENDOR "Dread Lanes")
set(CPACK_PACKAGE_CONTACT "Dread Lanes <dreadlanes@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "horror runner: read the task, pick a lane, do not look back")
set(CPACK_PACKAGE_DESCRIPTION
    "You are carried down an endless three-lane corridor. At every gate a task tells you which lanes are safe; get into one before the door, because the door sends monsters into the wrong lanes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Named by hand so the package builds without dpkg-shlibdeps: the libraries the binaries link
# (`readelf -d`; only the window binary links any where the others are linked static), the GL that
# SDL opens at run time (libgl1), and the font the text is drawn with, which the game opens by its
# Debian path.
set(_depends "libc6, libstdc++6, libgcc-s1, libsqlite3-0")
if(TARGET dl_sdl)
  string(APPEND _depends ", libsdl2-2.0-0 (>= 2.0.12), libsdl2-ttf-2.0-0, libpng16-16, libopengl0, libgl1, fonts-dejavu-core")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_depends}")
include(CPack)

# Builds the package, installs it, starts the installed game and removes it again. It needs root
# and dpkg; elsewhere it reports itself skipped.
add_test(NAME package_installs_and_runs
         COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/package-test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(package_installs_and_runs PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK dpkg TIMEOUT 120
                     LABELS package)
