# Installation and the Debian package. The layout is the one the game looks
# for from its own folder: the game and quellion-play in <prefix>/games, the
# shipped files in <prefix>/share/quellion; the desktop entry, the icons of
# every size, the AppStream data, the manual pages and the copyright and
# changelog beside them. `make deb` runs CPack on it.
include(GNUInstallDirs)

set(QUELLION_GAMES_DIR games CACHE STRING "Folder under the prefix for the programs")
set(QUELLION_MAINTAINER "Quellion developers <quellion@users.noreply.github.com>"
    CACHE STRING "The package's maintainer, as Debian writes it")
set(QUELLION_HOMEPAGE "https://github.com/quellion/quellion" CACHE STRING "The game's web site")
set(QUELLION_DEBIAN_RELEASE 1)
# The game looks for "../share/quellion" from its own folder: not DATADIR.
set(QUELLION_DATA_INSTALL_DIR share/quellion)
set(QUELLION_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quellion)

# The changelog's newest entry names the version this build packages.
file(STRINGS dist/debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^quellion \\(${PROJECT_VERSION}-${QUELLION_DEBIAN_RELEASE}\\)")
  message(FATAL_ERROR "dist/debian/changelog starts with \"${changelog_top}\", "
          "not version ${PROJECT_VERSION}-${QUELLION_DEBIAN_RELEASE}")
endif()

# Manual pages and the changelog, compressed; the copyright file with the
# licences of the game and of the word lists.
set(dist_out ${CMAKE_BINARY_DIR}/dist)
set(dist_files "")
foreach(page dist/man/quellion.6 dist/man/quellion-play.1 dist/debian/changelog)
  get_filename_component(name ${page} NAME)
  if(name STREQUAL "changelog")
    set(name changelog.Debian)
  endif()
  add_custom_command(OUTPUT ${dist_out}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dist_out}
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/${page} -DOUT=${dist_out}/${name}.gz
            -P ${CMAKE_SOURCE_DIR}/cmake/Gzip.cmake
    DEPENDS ${page} cmake/Gzip.cmake VERBATIM)
  list(APPEND dist_files ${dist_out}/${name}.gz)
endforeach()
add_custom_command(OUTPUT ${dist_out}/copyright
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${CMAKE_SOURCE_DIR}/dist/debian/copyright.in
          -DOUT=${dist_out}/copyright -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE
          -DSCOWL=${CMAKE_SOURCE_DIR}/data/licenses/SCOWL.txt
          -DWORDNET=${CMAKE_SOURCE_DIR}/data/licenses/WordNet.txt
          "-DMAINTAINER=${QUELLION_MAINTAINER}" -DHOMEPAGE=${QUELLION_HOMEPAGE}
          -P ${CMAKE_SOURCE_DIR}/cmake/Copyright.cmake
  DEPENDS dist/debian/copyright.in LICENSE data/licenses/SCOWL.txt data/licenses/WordNet.txt
          cmake/Copyright.cmake VERBATIM)
list(APPEND dist_files ${dist_out}/copyright)
add_custom_target(quellion_dist ALL DEPENDS ${dist_files})

# The word lists' licences are in the copyright file, where Debian wants them.
install(DIRECTORY data/ DESTINATION ${QUELLION_DATA_INSTALL_DIR}
        PATTERN README.md EXCLUDE PATTERN licenses EXCLUDE)
install(TARGETS quellion-play RUNTIME DESTINATION ${QUELLION_GAMES_DIR})
install(FILES ${dist_out}/quellion-play.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dist_out}/copyright ${dist_out}/changelog.Debian.gz DESTINATION ${QUELLION_DOC_DIR})
if(QUELLION_GUI)
  install(TARGETS quellion RUNTIME DESTINATION ${QUELLION_GAMES_DIR})
  install(FILES ${QUELLION_QM} DESTINATION ${QUELLION_DATA_INSTALL_DIR}/translations)
  install(FILES ${dist_out}/quellion.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  # The menu entry names the program by its full path: a PATH without the
  # games folder (root's on Debian, some session managers') still starts it.
  # The prefix is the one of the install, /usr for the package.
  install(CODE "
    set(dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    file(READ \"${CMAKE_SOURCE_DIR}/dist/quellion.desktop\" entry)
    string(REPLACE \"\nExec=quellion\n\"
           \"\nExec=\${CMAKE_INSTALL_PREFIX}/${QUELLION_GAMES_DIR}/quellion\n\" entry \"\${entry}\")
    file(MAKE_DIRECTORY \"\${dir}\")
    file(WRITE \"\${dir}/quellion.desktop\" \"\${entry}\")
    message(STATUS \"Installing: \${dir}/quellion.desktop\")")
  install(FILES dist/io.github.quellion.Quellion.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Made by tools/make_icon --theme.
  install(DIRECTORY dist/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# ---- the Debian package: `make deb`, or cpack in the build folder ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellion)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quellion developers")
set(CPACK_PACKAGE_CONTACT "${QUELLION_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/deb)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tile-shooting puzzle game of words, numbers, cards and blocks")
# Lines of at most 76 characters: Debian shows them as they are.
set(CPACK_PACKAGE_DESCRIPTION "\
Shooter tiles line the border of a grid; a click fires the tile of a shooter
into the field, where it stops against the target tiles. Lines that form
words, equations or sums, rummy combinations or card sums, or one-colour
runs are scored and removed. A cleared field advances the game to the next
of 56 layouts.

Options change the physics of a shot (magnetic attraction, deflections,
gravity), the layout and ring depth, the tile size, a time limit and the
rules of each mode. The game keeps statistics of finished games, has
editable tile styles and plays background music when SDL2_mixer is
installed.

The package also holds quellion-play, which plays the game without a window
from a script.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUELLION_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUELLION_HOMEPAGE})
# Qt 6, zlib and the C++ run time, as dpkg-shlibdeps reads them from the programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2_mixer is loaded at run time when music first plays; without it the
# game is silent. The tiles and the window are drawn in Liberation Sans and
# DejaVu Sans; without them, in whatever face the system offers. Qt's own
# translations give the standard buttons and dialogs the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libsdl2-mixer-2.0-0, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_THREADS 1)
include(CPack)

# The package built, checked with lintian, unpacked into a clean tree and
# started under Xvfb. Skipped when the tools of `make deps` are missing.
if(QUELLION_GUI)
  add_test(NAME package COMMAND sh ${CMAKE_SOURCE_DIR}/tests/package/check_package.sh
                                   ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(package PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
