# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Read by cpack for each package it makes.  The tools a package needs are
# looked for here, when cpack runs, so that installing one after configuring
# is enough.

# The same bytes from the same commit: every file time in the packages.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TEST_SOURCE_DATE_EPOCH}")
endif()

# need(VAR TOOL WHAT): the path of TOOL in VAR, or cpack stops before it has
# made anything, saying what TOOL is for.  A file that cannot be run is not
# the tool.
if(POLICY CMP0109)
  cmake_policy(SET CMP0109 NEW)
endif()
macro(need var tool what)
  find_program(${var} ${tool})
  if(NOT ${var})
    message(FATAL_ERROR "cpack: ${tool} not found: ${what}")
  endif()
endmacro()
# Staged.cmake and Normalize.cmake make the packages reproducible with these,
# and with run(COMMAND...), which runs one or, when it fails, removes any
# package cpack has made, since it is not the package it should be, and stops
# cpack with what the command said.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    if(CPACK_PACKAGE_FILES)
      file(REMOVE ${CPACK_PACKAGE_FILES})
    endif()
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "cpack: ${command}: ${status}\n${error}")
  endif()
endfunction()
# program_built(): test_program and test_debug_dir, the program and the
# folder of its debug symbols, as the build of the configuration being
# packed left them.
macro(program_built)
  if(CPACK_BUILD_CONFIG)
    set(config "${CPACK_BUILD_CONFIG}")
  else()
    set(config "${CPACK_TEST_BUILD_TYPE}")
  endif()
  if(NOT EXISTS "${CPACK_TEST_PROGRAM_FILES}${config}.cmake")
    message(FATAL_ERROR "cpack: no ${config} build is configured here")
  endif()
  include("${CPACK_TEST_PROGRAM_FILES}${config}.cmake")
endmacro()
# program_libraries(): program_built(), and what the program's link map says
# it holds of other libraries (StaticLibraries.cmake).
macro(program_libraries)
  program_built()
  include("${CMAKE_CURRENT_LIST_DIR}/StaticLibraries.cmake")
  test_static_libraries("${test_program}.map")
endmacro()
need(CPACK_TEST_TOUCH touch "it sets the packaged files' times")
need(CPACK_TEST_CHMOD chmod "it sets the packaged files' modes")
if(NOT CPACK_TEST_MANUAL_PAGE MATCHES "\\.gz$")
  message(FATAL_ERROR "cpack: gzip was not found when this folder was configured, so the "
    "manual page is not compressed; configure the folder again")
endif()

# The source tarball installs no project: Staged.cmake copies its files.
if(NOT CPACK_INSTALL_CMAKE_PROJECTS)
  set(CPACK_TEST_SOURCE_PACKAGE ON)
  need(CPACK_TEST_TAR tar "it packs the tarball again")
  need(CPACK_TEST_GZIP gzip "it compresses the tarball")
  return()
endif()

list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 project)

# pack(PROGRAM_COMPONENTS DEBUG_GROUP DEBUG_COMPONENTS): one package of the
# program and one of its debug symbols, each from its components.
macro(pack program_components debug_group debug_components)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${build_dir};${project};ALL;/")
  set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
  set(CPACK_COMPONENTS_ALL ${program_components})
  foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER "${component}" component)
    set(CPACK_COMPONENT_${component}_GROUP program)
  endforeach()
  if(CPACK_TEST_DEBUG_SYMBOLS)
    foreach(component IN ITEMS ${debug_components})
      list(APPEND CPACK_COMPONENTS_ALL ${component})
      string(TOUPPER "${component}" component)
      set(CPACK_COMPONENT_${component}_GROUP ${debug_group})
    endforeach()
  endif()
endmacro()

if(CPACK_GENERATOR STREQUAL "DEB")
  # Debian's copyright file carries the licence.  cpack makes the program's
  # package; Normalize.cmake makes its debug symbols' one, since cpack cannot
  # name a package .ddeb.
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${build_dir};${project};Unspecified;/" "${build_dir};${project};debian;/")
  need(CPACK_TEST_AR ar "it writes the Debian package's members again")
  need(CPACK_TEST_TAR tar "it writes the Debian package's control file again")
  need(CPACK_TEST_GZIP gzip "it compresses the Debian package's control file")
  need(CPACK_TEST_DPKG_DEB dpkg-deb "it makes the debug symbols' package")
  need(dpkg_architecture dpkg-architecture
    "the Debian package takes its architecture from it (install dpkg-dev)")
  # deb(VARIABLE VAR): dpkg-architecture's VARIABLE for the target, in VAR.
  # It warns when the triplet is not the host C compiler's: that is expected.
  function(deb variable var)
    execute_process(COMMAND "${dpkg_architecture}" -t "${CPACK_TEST_TRIPLET}" -q "${variable}"
      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(${var} "${value}" PARENT_SCOPE)
  endfunction()
  deb(DEB_HOST_ARCH arch)
  deb(DEB_BUILD_ARCH build_arch)
  deb(DEB_HOST_MULTIARCH multiarch)
  if(NOT arch)
    message(FATAL_ERROR "cpack: dpkg-architecture knows no Debian architecture for "
      "${CPACK_TEST_TRIPLET}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${arch}")
  # dpkg-shlibdeps reads the target's libraries with the target's objdump.
  set(ENV{DEB_HOST_ARCH} "${arch}")
  if(NOT CPACK_TEST_LINKED_STATICALLY AND NOT arch STREQUAL build_arch
      AND NOT EXISTS "/lib/${multiarch}/libc.so.6"
      AND NOT EXISTS "/usr/lib/${multiarch}/libc.so.6")
    message(FATAL_ERROR "cpack: a dynamically linked ${arch} package takes its Depends "
      "from the ${arch} libraries, and they are not installed; add them through multiarch "
      "(dpkg --add-architecture ${arch}; apt-get update; "
      "apt-get install libc6:${arch} libstdc++6:${arch} libgcc-s1:${arch}), "
      "or build with -DTEST_STATIC=ON")
  endif()
elseif(CPACK_GENERATOR STREQUAL "RPM")
  set(CPACK_RPM_COMPONENT_INSTALL ON)
  pack("Unspecified;rpm-licence" debuginfo debug)
  set(CPACK_RPM_PROGRAM_USER_FILELIST "%license /usr/${CPACK_TEST_LICENCE_DIR}/LICENSE")
  # Quoting does not help: rpmbuild splits its folders' paths at blanks.
  if(build_dir MATCHES " " OR CPACK_PACKAGE_DIRECTORY MATCHES " ")
    message(FATAL_ERROR "cpack: rpmbuild cannot work in a folder whose path has a blank: "
      "${build_dir}; build the RPM in another folder")
  endif()
  set(CPACK_PACKAGE_RELOCATABLE OFF)
  # The RPM's %changelog, from the Debian changelog: one changelog to keep.
  include("${CMAKE_CURRENT_LIST_DIR}/RpmChangelog.cmake")
  rpm_changelog("${CPACK_TEST_CHANGELOG}" "${CPACK_TEST_RPM_CHANGELOG}"
    "${CPACK_RPM_PACKAGE_RELEASE}")
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  need(CPACK_TEST_TAR tar "it packs the tarball again")
  need(CPACK_TEST_GZIP gzip "it compresses the tarball")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  pack("Unspecified;licence" debug "debug;debug-licence")
endif()
