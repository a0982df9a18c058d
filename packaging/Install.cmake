# How the desktop game installs (`cmake --install build --prefix P`) and packs as a Debian package
# (`scripts/package`, CPack): the program in bin/, its content in share/mazerally/ (where the program
# looks, beside its own bin/ folder), the menu entry, the icon in the hicolor sizes drawn by the game's
# own icon painter, the AppStream description and the package's documents.
set(MAZERALLY_APP_ID org.mazerally.MazeRally)
set(MAZERALLY_MAINTAINER "Maze Rally developers <mazerally@example.org>" CACHE STRING
  "who the Debian package names as its maintainer")
# The day of this version's release, as the AppStream description and the package's changelog give it.
set(MAZERALLY_RELEASE_DATE 2027-01-02)
set(MAZERALLY_CHANGELOG_DATE "Sat, 02 Jan 2027 00:00:00 +0000")
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
# Installing and packing take what is built (build first): CPack then never starts a build of
# every target, tests included, on its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# The icon painter as a program of this build; each size is painted at build time.
add_executable(mazerally_icon ${CMAKE_CURRENT_LIST_DIR}/../tools/appicon/IconTool.cpp)
target_link_libraries(mazerally_icon PRIVATE mazerally_art)
set(MAZERALLY_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icons)
foreach(size IN LISTS MAZERALLY_ICON_SIZES)
  set(folder ${PACKAGING_OUT}/icons/${size}x${size})
  add_custom_command(OUTPUT ${folder}/${MAZERALLY_APP_ID}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND mazerally_icon ${size} ${folder}/${MAZERALLY_APP_ID}.png
    DEPENDS mazerally_icon VERBATIM)
  list(APPEND icons ${folder}/${MAZERALLY_APP_ID}.png)
  install(FILES ${folder}/${MAZERALLY_APP_ID}.png DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(mazerally_icons ALL DEPENDS ${icons})

configure_file(${CMAKE_CURRENT_LIST_DIR}/mazerally.desktop.in ${PACKAGING_OUT}/${MAZERALLY_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/mazerally.metainfo.xml.in
  ${PACKAGING_OUT}/${MAZERALLY_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PACKAGING_OUT}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/mazerally.6.in ${PACKAGING_OUT}/mazerally.6 @ONLY)
# Debian's documents and manual pages are compressed the way its tools do (-9, no name or time stamp).
find_program(GZIP_PROGRAM gzip REQUIRED)
foreach(document changelog mazerally.6)
  add_custom_command(OUTPUT ${PACKAGING_OUT}/${document}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${PACKAGING_OUT}/${document}
    DEPENDS ${PACKAGING_OUT}/${document} VERBATIM)
endforeach()
add_custom_target(mazerally_documents ALL DEPENDS ${PACKAGING_OUT}/changelog.gz ${PACKAGING_OUT}/mazerally.6.gz)

install(TARGETS mazerally RUNTIME DESTINATION bin)
# The installed program carries no debug information: it would name the folders it was built in.
install(CODE "
  set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/mazerally\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${program}\" RESULT_VARIABLE stripped)
  if(NOT stripped EQUAL 0)
    message(FATAL_ERROR \"cannot strip \${program}\")
  endif()")
install(FILES ${CMAKE_SOURCE_DIR}/assets/game.json ${CMAKE_SOURCE_DIR}/assets/hints.json DESTINATION share/mazerally)
file(GLOB MAZERALLY_LEVEL_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/levels/level*.json ${CMAKE_SOURCE_DIR}/assets/levels/tiles_*.json)
install(FILES ${MAZERALLY_LEVEL_FILES} DESTINATION share/mazerally/levels)
install(FILES ${PACKAGING_OUT}/${MAZERALLY_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PACKAGING_OUT}/${MAZERALLY_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION share/doc/mazerally)
install(FILES ${PACKAGING_OUT}/mazerally.6.gz DESTINATION share/man/man6)

# The Debian package (scripts/package): its dependencies are the packages of the libraries the
# program links (dpkg-shlibdeps) and the font it draws with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mazerally)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Maze Rally developers")
set(CPACK_PACKAGE_CONTACT "${MAZERALLY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "maze racing game: collect the flags, park before the clock runs out")
# The long description, under the summary line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Steer a car through a tile maze, collect every flag to open the parking and
drive in before the clock or the fuel runs out, keeping clear of the enemy
cars. Sixty levels in three chapters; tokens earned buy cars, fuel and
customizations in the garage. Plays with the keyboard, a gamepad or the
on-screen joystick.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/games-folder.cmake)
include(CPack)
