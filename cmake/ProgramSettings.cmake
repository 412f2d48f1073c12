# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring, after LinkMode.cmake and Hardening.cmake.
# program_settings(TARGET): the language, warnings, hardening, debug
# information, exceptions and link mode of the program, given to TARGET: the program
# itself and the test-only builds of it, so that the tests run what ships.
# Exceptions where the C++ library has them.  WebAssembly's has none: a
# throw there does not link, and the program is built with -fno-exceptions,
# which makes it hear of a failed allocation through a new-handler.
include(CheckCXXSourceCompiles)
set(exceptions_options "")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(CMAKE_REQUIRED_LINK_OPTIONS ${link_mode_options})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("int main(int argc, char**) { try { if (argc > 1) throw 1; } catch (int) {} }"
    HAVE_CXX_EXCEPTIONS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  unset(CMAKE_REQUIRED_QUIET)
  if(NOT HAVE_CXX_EXCEPTIONS)
    set(exceptions_options -fno-exceptions)
    message(STATUS "Exceptions: none in this C++ library: built with -fno-exceptions")
  endif()
endif()

# A PE program holds the time it was linked, unless the linker is told not
# to: the same commit gives the same bytes.
set(reproducible_link_options "")
if(WIN32)
  accepts(accepted "" "-Wl,--no-insert-timestamp" "${plain_probe_source}")
  if(accepted)
    set(reproducible_link_options -Wl,--no-insert-timestamp)
  endif()
endif()

function(program_settings target)
  # ISO C++17, not GNU C++17, with every CMake from the oldest accepted:
  # without a set standard, older policies drop CXX_EXTENSIONS when the
  # compiler's default already is C++17.
  target_compile_features(${target} PRIVATE cxx_std_17)
  set_target_properties(${target} PROPERTIES
    CXX_STANDARD 17 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast
    $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast>
    ${hardening_compile_options} ${debug_info_options} ${prefix_map_options} ${exceptions_options}
    $<$<BOOL:${TEST_WARNINGS_AS_ERRORS}>:-Werror>)
  target_link_options(${target} PRIVATE ${hardening_link_options} ${build_id_options}
    ${reproducible_link_options})
  if(fortify_options)
    target_compile_options(${target} PRIVATE
      "$<$<OR:$<CONFIG:Release>,$<CONFIG:RelWithDebInfo>,$<CONFIG:MinSizeRel>>:${fortify_options}>")
  endif()
  if(link_statically)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    target_link_options(${target} PRIVATE -static -Wl,--gc-sections)
  elseif(position_independent)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  if(TEST_SANITIZE)
    set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} PRIVATE ${sanitize})
    target_link_options(${target} PRIVATE ${sanitize})
  endif()
endfunction()
