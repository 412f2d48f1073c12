# SPDX-License-Identifier: MIT
# Read by cpack for each package it makes.

# The same bytes from the same commit: every file time in the packages.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_TEST_SOURCE_DATE_EPOCH}")
endif()

set(CPACK_POST_BUILD_SCRIPTS "${CPACK_TEST_NORMALIZE}")

list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
list(GET CPACK_INSTALL_CMAKE_PROJECTS 1 project)
if(CPACK_GENERATOR STREQUAL "DEB")
  # Debian's copyright file carries the licence.
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${build_dir};${project};Unspecified;/" "${build_dir};${project};debian;/")
  if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    message(FATAL_ERROR "cpack: no Debian architecture for this build's target: "
      "dpkg-architecture (dpkg-dev) was missing when it was configured")
  endif()
  set(arch "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}")
  # dpkg-shlibdeps reads the target's libraries with the target's objdump.
  set(ENV{DEB_HOST_ARCH} "${arch}")
  if(NOT CPACK_TEST_LINKED_STATICALLY AND NOT arch STREQUAL CPACK_TEST_BUILD_ARCHITECTURE
      AND NOT EXISTS "/lib/${CPACK_TEST_MULTIARCH}/libc.so.6"
      AND NOT EXISTS "/usr/lib/${CPACK_TEST_MULTIARCH}/libc.so.6")
    message(FATAL_ERROR "cpack: a dynamically linked ${arch} package takes its Depends "
      "from the ${arch} libraries, and they are not installed; add them through multiarch "
      "(dpkg --add-architecture ${arch}; apt-get update; "
      "apt-get install libc6:${arch} libstdc++6:${arch} libgcc-s1:${arch}), "
      "or build with -DTEST_STATIC=ON")
  endif()
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_INSTALL_CMAKE_PROJECTS
    "${build_dir};${project};ALL;/" "${build_dir};${project};licence;/")
endif()
