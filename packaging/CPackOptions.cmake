# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Read by cpack for each generator, before it installs anything
# (CPACK_PROJECT_CONFIG_FILE): the generator's components and options.  The
# tools a package needs are looked for here, when cpack runs, so that
# installing one after configuring is enough, and a missing one stops cpack
# before it has made anything.

# The packages need cpack's pre- and post-build scripts, which CMake 3.19
# brought: an older cpack would make them without what those scripts add
# (Built-Using, the notices, the .ddeb, the same bytes), so it makes none.
if(CMAKE_VERSION VERSION_LESS 3.19)
  message(FATAL_ERROR "cpack: the packages need CMake 3.19 or newer; this is CMake "
    "${CMAKE_VERSION}, which builds and tests the program but cannot package it")
endif()

# The same bytes from the same commit: every file time in the packages.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_OWN_SOURCE_DATE_EPOCH}")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/CPackHelpers.cmake" NO_POLICY_SCOPE)
find_tool(CPACK_OWN_TOUCH touch "it sets the packaged files' times")
find_tool(CPACK_OWN_CHMOD chmod "it sets the packaged files' modes")
if(NOT CPACK_OWN_WINDOWS AND NOT CPACK_OWN_WASI AND NOT CPACK_OWN_MANUAL_PAGE MATCHES "\\.gz$")
  message(FATAL_ERROR "cpack: gzip was not found when this folder was configured, so the "
    "manual page is not compressed; configure the folder again")
endif()

# The source tarball installs no project: PrePackStaging.cmake copies its
# files.
if(NOT CPACK_INSTALL_CMAKE_PROJECTS)
  set(CPACK_OWN_SOURCE_PACKAGE ON)
  find_tool(CPACK_OWN_TAR tar "it packs the tarball again")
  find_tool(CPACK_OWN_GZIP gzip "it compresses the tarball")
  return()
endif()

list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 project)

# package_groups(PROGRAM_COMPONENTS SYMBOLS_COMPONENTS): one package of the
# program (component group program) and one of its debug symbols (group
# symbols), each from its components.
macro(package_groups program_components symbols_components)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${build_dir};${project};ALL;/")
  set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
  set(CPACK_COMPONENTS_ALL ${program_components})
  foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER "${component}" component)
    set(CPACK_COMPONENT_${component}_GROUP program)
  endforeach()
  if(CPACK_OWN_DEBUG_SYMBOLS)
    foreach(component IN ITEMS ${symbols_components})
      list(APPEND CPACK_COMPONENTS_ALL ${component})
      string(TOUPPER "${component}" component)
      set(CPACK_COMPONENT_${component}_GROUP symbols)
    endforeach()
  endif()
endmacro()

if(CPACK_GENERATOR STREQUAL "DEB")
  # Debian's copyright file carries the licence.  cpack makes the program's
  # package, and PostPackDdeb.cmake the .ddeb of its debug symbols, from the
  # symbols the build split off.  CPack's own .ddeb (CPACK_DEBIAN_DEBUGINFO_PACKAGE)
  # would split and strip the .deb's program its own way, and that program
  # would no longer be the same bytes as the RPM's and the tarball's.
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${build_dir};${project};Unspecified;/" "${build_dir};${project};debian;/")
  find_tool(CPACK_OWN_AR ar "it writes the Debian package's members again")
  find_tool(CPACK_OWN_TAR tar "it writes the Debian package's control file again")
  find_tool(CPACK_OWN_GZIP gzip "it compresses the Debian package's control file")
  find_tool(CPACK_OWN_DPKG_DEB dpkg-deb "it makes the debug symbols' package")
  find_tool(CPACK_OWN_FILE file "cpack's Debian generator reads the program's kind with it")
  find_tool(dpkg_architecture dpkg-architecture
    "the Debian package takes its architecture from it (install dpkg-dev)")
  # deb(VARIABLE VAR): dpkg-architecture's VARIABLE for the target, in VAR.
  # It warns when the triplet is not the host C compiler's: that is expected.
  function(deb variable var)
    execute_process(COMMAND "${dpkg_architecture}" -t "${CPACK_OWN_TRIPLET}" -q "${variable}"
      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set(${var} "${value}" PARENT_SCOPE)
  endfunction()
  deb(DEB_HOST_ARCH arch)
  deb(DEB_BUILD_ARCH build_arch)
  deb(DEB_HOST_MULTIARCH multiarch)
  if(NOT arch)
    message(FATAL_ERROR "cpack: dpkg-architecture knows no Debian architecture for "
      "${CPACK_OWN_TRIPLET}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${arch}")
  # dpkg-shlibdeps reads the target's libraries with the target's objdump.
  set(ENV{DEB_HOST_ARCH} "${arch}")
  if(NOT CPACK_OWN_LINKED_STATICALLY AND NOT arch STREQUAL build_arch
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
  package_groups("Unspecified;rpm-license" debug)
  set(CPACK_RPM_PROGRAM_USER_FILELIST "%license /usr/${CPACK_OWN_LICENSE_DIR}/LICENSE")
  # Quoting does not help: rpmbuild splits its folders' paths at blanks.
  if(build_dir MATCHES " " OR CPACK_PACKAGE_DIRECTORY MATCHES " ")
    message(FATAL_ERROR "cpack: rpmbuild cannot work in a folder whose path has a blank: "
      "${build_dir}; build the RPM in another folder")
  endif()
  set(CPACK_PACKAGE_RELOCATABLE OFF)
  # The RPM's %changelog, from the Debian changelog: one changelog to keep.
  include("${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake")
  rpm_changelog("${CPACK_OWN_CHANGELOG}" "${CPACK_OWN_RPM_CHANGELOG}"
    "${CPACK_RPM_PACKAGE_RELEASE}")
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  find_tool(CPACK_OWN_TAR tar "it packs the tarball again")
  find_tool(CPACK_OWN_GZIP gzip "it compresses the tarball")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  package_groups("Unspecified;license" "debug;debug-license")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  # A Windows program's; zip packs it again.
  find_tool(CPACK_OWN_ZIP zip "it packs the ZIP again, reproducibly")
  set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  package_groups("Unspecified;license" "debug;debug-license")
endif()
# Each platform's own: a Windows program's is a ZIP, a WebAssembly
# program's a tarball (packaging/CMakeLists.txt).
if(NOT CPACK_GENERATOR IN_LIST CPACK_OWN_GENERATORS)
  string(REPLACE ";" ", " own "${CPACK_OWN_GENERATORS}")
  message(FATAL_ERROR "cpack: a package of kind ${CPACK_GENERATOR} is none of this target's, "
    "which are: ${own}")
endif()
