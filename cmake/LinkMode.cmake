# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring: how the program links.  TEST_STATIC asks for a
# static link; where the toolchain has no static C and C++ libraries the
# build links dynamically and says so once.  Sets:
#   link_statically     ON or OFF
#   link_mode_options   what every probe links with, to link as the program
# and prints one status line with the link mode.
include(CheckCXXSourceCompiles)
set(link_statically OFF)
set(link_mode_options "")
if(TEST_STATIC)
  set(CMAKE_REQUIRED_LINK_OPTIONS -static)
  check_cxx_source_compiles("#include <iostream>
int main() { std::cout << 1; }" HAVE_STATIC_LIBRARIES)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(HAVE_STATIC_LIBRARIES)
    set(link_statically ON)
    set(link_mode_options -static)
    message(STATUS "Link mode: static, -static -Wl,--gc-sections (TEST_STATIC=ON)")
  else()
    message(WARNING "No static C and C++ libraries found: linking dynamically")
    message(STATUS "Link mode: dynamic (TEST_STATIC=ON, but no static C and C++ libraries)")
  endif()
else()
  message(STATUS "Link mode: dynamic (TEST_STATIC=OFF)")
endif()
