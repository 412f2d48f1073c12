# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run at install time, by install(SCRIPT), once the program is installed and
# the build's facts (BuiltProgram.cmake) are read.  With --strip, as cpack
# installs: the program, which the install has stripped, loses the
# compilers' notes in .comment too, as Debian strips, and gets a
# .gnu_debuglink (a WebAssembly module an external_debug_info section) that
# names its debug symbols.
if(NOT CMAKE_INSTALL_DO_STRIP OR NOT built_strip)
  return()
endif()
set(program "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${built_bindir}/${built_program_name}")
# A PE file holds the time it was written, which strip and objcopy take from
# SOURCE_DATE_EPOCH: 0, as the linker left the program's.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=0
    "${built_strip}" --remove-section=.comment "${program}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "strip --remove-section=.comment failed")
endif()
set(debug "")
if(built_debug_dir)
  file(GLOB debug "${built_debug_dir}/.build-id/*/*.debug" "${built_debug_dir}/*.debug")
endif()
if(debug AND program MATCHES "\\.wasm$")
  # A WebAssembly module has no .gnu_debuglink: lldb looks for its symbols
  # where its external_debug_info section says, a name of WebAssembly's
  # (its length, one byte below 128, then the name).
  get_filename_component(name "${debug}" NAME)
  string(LENGTH "${name}" length)
  if(length GREATER 127)
    message(FATAL_ERROR "${name}: too long a name for one byte of length")
  endif()
  string(ASCII ${length} length)
  file(WRITE "${program}.debug-name" "${length}${name}")
  execute_process(COMMAND "${built_objcopy}" "--add-section=external_debug_info=${program}.debug-name"
      "${program}"
    RESULT_VARIABLE status)
  file(REMOVE "${program}.debug-name")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy --add-section=external_debug_info failed")
  endif()
elseif(debug)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=0
      "${built_objcopy}" "--add-gnu-debuglink=${debug}" "${program}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy --add-gnu-debuglink failed")
  endif()
endif()
