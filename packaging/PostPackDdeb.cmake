# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by cpack after PostPackRepack.cmake (CPACK_POST_BUILD_SCRIPTS), for the
# Debian generator: beside the Debian package goes the package of the
# program's debug symbols, as debhelper makes one,
# test-dbgsym_VERSION_ARCH.ddeb, made with dpkg-deb from the symbols the
# build split off (cmake/SplitDebug.cmake), so that the .deb's program stays
# the one the RPM and the tarball hold (CPackOptions.cmake says why cpack's
# own is not used).  Last, so that a failed step before leaves no debug
# symbols' package.
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_OWN_DEBUG_SYMBOLS)
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/CPackHelpers.cmake" NO_POLICY_SCOPE)
find_tool(CPACK_OWN_TOUCH touch "it sets the packaged files' times")
find_tool(CPACK_OWN_CHMOD chmod "it sets the packaged files' modes")
find_tool(CPACK_OWN_DPKG_DEB dpkg-deb "it makes the debug symbols' package")

# dbgsym_package(DIR HEAD TAIL): the package of the debug symbols
# .build-id/HEAD/TAIL.debug, made in DIR.
function(dbgsym_package output_dir head tail)
  set(name "${CPACK_PACKAGE_NAME}-dbgsym")
  set(ddeb "${output_dir}/${name}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.ddeb")
  set(root "${CPACK_TOPLEVEL_DIRECTORY}/${name}")
  file(REMOVE_RECURSE "${root}")
  set(file "usr/lib/debug/.build-id/${head}/${tail}.debug")
  file(COPY "${built_debug_dir}/.build-id/${head}/${tail}.debug"
    DESTINATION "${root}/usr/lib/debug/.build-id/${head}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(MAKE_DIRECTORY "${root}/usr/share/doc")
  file(SIZE "${root}/${file}" size)
  # As dpkg-gencontrol counts it: KiB per file, rounded up, and one for each
  # folder and link.
  math(EXPR kib "(${size} + 1023) / 1024 + 8")
  file(MD5 "${root}/${file}" md5)
  file(WRITE "${root}/DEBIAN/control" "Package: ${name}
Source: ${CPACK_PACKAGE_NAME}
Version: ${CPACK_PACKAGE_VERSION}
Auto-Built-Package: debug-symbols
Architecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${kib}
Depends: ${CPACK_PACKAGE_NAME} (= ${CPACK_PACKAGE_VERSION})
Section: debug
Priority: optional
Description: debug symbols for ${CPACK_PACKAGE_NAME}
Build-Ids: ${head}${tail}
")
  file(WRITE "${root}/DEBIAN/md5sums" "${md5}  ${file}\n")
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${root}/*")
  run_step("${CPACK_OWN_CHMOD}" u=rwX,go=rX "${root}" ${staged})
  # Its documentation is the program's, as for the debug symbols packages
  # that debhelper makes.
  file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${name}" SYMBOLIC)
  run_step("${CPACK_OWN_TOUCH}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${root}" ${staged}
    "${root}/usr/share/doc/${name}")
  # run_step() removes it too if this fails.
  list(APPEND CPACK_PACKAGE_FILES "${ddeb}")
  run_step("${CPACK_OWN_DPKG_DEB}" --root-owner-group -Zgzip -z9 --build "${root}" "${ddeb}")
  file(REMOVE_RECURSE "${root}")
  message(STATUS "cpack: and its debug symbols: ${ddeb}")
endfunction()

read_built_facts()
file(GLOB debug RELATIVE "${built_debug_dir}/.build-id" "${built_debug_dir}/.build-id/*/*.debug")
if(NOT debug MATCHES "^([0-9a-f][0-9a-f])/([0-9a-f]+)\\.debug$")
  file(REMOVE ${CPACK_PACKAGE_FILES})
  message(FATAL_ERROR "cpack: ${built_program} has no debug symbols beside it")
endif()
dbgsym_package("${CPACK_OUTPUT_FILE_PREFIX}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
