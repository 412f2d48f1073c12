# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring, once the program and its debug symbols are set
# up.  built_program_facts(TARGET): writes BUILD/built-CONFIG.cmake for each
# configuration, the facts of what its build makes, for the scripts that run
# later and cannot see this configure: StripInstalled.cmake and
# RecordDestdir.cmake at install time, and packaging's scripts inside cpack.
#   built_program        the program, as the build leaves it
#   built_program_name   its file name
#   built_bindir         where it is installed, under the prefix
#   built_link_map       a static program's link map, or empty
#   built_link_record    a static program's record of what it was linked
#                        from (LinkRecord.cmake), or empty
#   built_debug_dir      the folder of its debug symbols, or empty
#   built_strip, built_objcopy
#   built_build_dir      the build folder
#   built_compiler_id, built_compiler_version
#                        what compiled it, as CMake names it (GNU, Clang)
#   built_compiler_package
#                        the package that installed the compiler, and its
#                        version, or empty
include("${CMAKE_CURRENT_LIST_DIR}/../packaging/LinkInputOwner.cmake")
function(built_program_facts target)
  # The compiler itself, not the package of a link to it (clang++ is
  # clang's, a link to clang-14's).
  get_filename_component(compiler "${CMAKE_CXX_COMPILER}" REALPATH)
  link_input_owner("${compiler}" owner)
  string(REPLACE "\t" ";" owner "${owner}")
  list(GET owner 1 package)
  list(GET owner 2 package_version)
  set(compiler_package "")
  if(NOT package STREQUAL "-")
    set(compiler_package "${package} ${package_version}")
  endif()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/built-$<CONFIG>.cmake" CONTENT
"# Written by cmake/BuiltProgram.cmake when configuring: do not edit.
set(built_program \"$<TARGET_FILE:${target}>\")
set(built_program_name \"$<TARGET_FILE_NAME:${target}>\")
set(built_bindir \"${CMAKE_INSTALL_BINDIR}\")
set(built_link_map \"${link_map}\")
set(built_link_record \"${link_record}\")
set(built_debug_dir \"${debug_symbols_dir}\")
set(built_strip \"${CMAKE_STRIP}\")
set(built_objcopy \"${CMAKE_OBJCOPY}\")
set(built_build_dir \"${CMAKE_BINARY_DIR}\")
set(built_compiler_id \"${CMAKE_CXX_COMPILER_ID}\")
set(built_compiler_version \"${CMAKE_CXX_COMPILER_VERSION}\")
set(built_compiler_package \"${compiler_package}\")
")
  # Read first by each install that runs the scripts below.
  install(SCRIPT "${CMAKE_BINARY_DIR}/built-$<CONFIG>.cmake")
endfunction()
