# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by the release target (packaging/CMakeLists.txt), as
#   cmake -DCPACK=CPACK -DBUILD_DIR=BUILD -DCONFIG=CONFIG -P Release.cmake
# It makes, in BUILD, the release of its target: the Debian package, the RPM
# and the tarball with their debug symbols' packages, the source tarball,
# for a static program the exact source of the C library it holds parts of
# (the LGPL asks for it; library-source fetches it, or takes it from
# TEST_LIBRARY_SOURCES), test_VERSION_ARCH.buildinfo, what it was built with
# (buildinfo), and SHA256SUMS over all of them, signed with TEST_SIGNING_KEY
# where that is set (Signatures.cmake).  When a step fails the release
# stops and says why, and leaves no SHA256SUMS, signature or RPM behind.
cmake_policy(VERSION 3.16...3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Signatures.cmake")
if(CMAKE_VERSION VERSION_LESS 3.19)
  release_fail("the packages need CMake 3.19 or newer, and this is CMake ${CMAKE_VERSION}, which "
    "builds and tests the program but cannot package it")
endif()
file(REMOVE "${BUILD_DIR}/SHA256SUMS" "${BUILD_DIR}/SHA256SUMS.asc" "${BUILD_DIR}/test-release-key.asc")
set(release_doomed "")
release_check_key()

# The library sources a static program's release carries, by the program's
# record of what it was linked from; got before anything is made, so that
# a release that cannot have them stops at once.
set(library_sources "")
include("${BUILD_DIR}/built-${CONFIG}.cmake" OPTIONAL RESULT_VARIABLE facts)
if(NOT facts)
  release_fail("no ${CONFIG} build is configured in ${BUILD_DIR}")
endif()
if(built_link_record)
  include("${CMAKE_CURRENT_LIST_DIR}/../StaticLibraries.cmake")
  read_link_record("${built_link_record}")
  check_link_record()
  foreach(id IN LISTS linked_libraries)
    if(NOT library_${id}_source_goes)
      continue()
    endif()
    # Its own source, and for a package built from another's (a cross C
    # library, from glibc) the rules that built it, its owner's source.
    library_sources(${id} sources)
    if(NOT sources)
      release_fail("the program holds parts of ${library_${id}_name}, and no package owned what it "
        "was linked from, so the source the release must carry cannot be named")
    endif()
    foreach(pair IN LISTS sources)
      string(REPLACE " " ";" pair "${pair}")
      list(GET pair 0 source)
      list(GET pair 1 source_version)
      execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/library-source" "${source}"
          "${source_version}" "${BUILD_DIR}"
        RESULT_VARIABLE status OUTPUT_VARIABLE names ERROR_VARIABLE error)
      if(NOT status EQUAL 0)
        release_fail("the program holds parts of ${library_${id}_name} from ${source} "
          "${source_version}, whose source the release must carry, and it cannot be had. Nothing "
          "was made or signed.\n${error}")
      endif()
      string(STRIP "${names}" names)
      string(REPLACE "\n" ";" names "${names}")
      foreach(name IN LISTS names)
        list(APPEND library_sources "${BUILD_DIR}/${name}")
        list(APPEND release_doomed "${BUILD_DIR}/${name}")
        message(STATUS "Source of ${source} ${source_version}: ${BUILD_DIR}/${name}")
      endforeach()
    endforeach()
  endforeach()
endif()

# made(VAR OUTPUT): the files that a cpack run's OUTPUT says it made.
function(made var output)
  string(REGEX MATCHALL "(- package: [^\n]+ generated\\.|cpack: and its debug symbols: [^\n]+)"
    lines "${output}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^(- package: |cpack: and its debug symbols: )" "" file "${line}")
    string(REGEX REPLACE " generated\\.$" "" file "${file}")
    list(APPEND files "${file}")
  endforeach()
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

set(configuration "")
if(CONFIG)
  set(configuration -C "${CONFIG}")
endif()
# The target's own kinds of package (DEB, RPM and TGZ for Linux, ZIP for
# Windows, TGZ for WASI), and its name in packaging/targets, from what the
# build folder's configure wrote for cpack.
include("${BUILD_DIR}/CPackConfig.cmake")
set(runs "")
foreach(generator IN LISTS CPACK_OWN_GENERATORS)
  list(APPEND runs "-G|${generator}")
endforeach()
set(artefacts "")
set(rpms "")
foreach(run IN LISTS runs ITEMS "--config|CPackSourceConfig.cmake")
  string(REPLACE "|" ";" run "${run}")
  execute_process(COMMAND "${CPACK}" ${run} ${configuration}
    WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  string(REPLACE ";" " " run "${run}")
  if(NOT status EQUAL 0)
    release_fail("cpack ${run} failed:\n${output}")
  endif()
  made(files "${output}")
  if(NOT files)
    release_fail("cpack ${run} made nothing:\n${output}")
  endif()
  foreach(file IN LISTS files)
    message(STATUS "Made: ${file}")
    if(file MATCHES "\\.rpm$")
      list(APPEND rpms "${file}")
    endif()
  endforeach()
  list(APPEND artefacts ${files})
endforeach()

# What it was built with, for a rebuild, on a Debian machine: the .buildinfo
# lists what was built, not the library sources the release carries.  It
# is named by the target's Debian architecture, or for a target with none
# (Windows, WASI), by its name in packaging/targets.
set(arch "${CPACK_OWN_TARGET}")
foreach(file IN LISTS artefacts)
  if(file MATCHES "/test_[^/_]+_([^/_]+)\\.deb$")
    set(arch "${CMAKE_MATCH_1}")
  endif()
endforeach()
find_program(dpkg_query_program dpkg-query)
if(arch AND dpkg_query_program)
  set(buildinfo "test_${CPACK_PACKAGE_VERSION}_${arch}.buildinfo")
  execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/buildinfo" "${BUILD_DIR}" "${arch}" ${artefacts}
    OUTPUT_FILE "${BUILD_DIR}/${buildinfo}" RESULT_VARIABLE status ERROR_VARIABLE error)
  list(APPEND release_doomed "${BUILD_DIR}/${buildinfo}")
  if(NOT status EQUAL 0)
    release_fail("buildinfo could not say what the release was built with: ${error}")
  endif()
  message(STATUS "Made: ${BUILD_DIR}/${buildinfo}")
  list(APPEND artefacts "${BUILD_DIR}/${buildinfo}")
else()
  message(STATUS "No .buildinfo: no Debian package, no target of packaging/targets, or no dpkg-query, here")
endif()
list(APPEND artefacts ${library_sources})

set(names "")
foreach(file IN LISTS artefacts)
  get_filename_component(dir "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME)
  if(NOT dir STREQUAL BUILD_DIR)
    release_fail("cpack made ${file} outside ${BUILD_DIR}")
  endif()
  list(APPEND names "${name}")
endforeach()
release_sign("${BUILD_DIR}" ${names})
