# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run at install time, by install(SCRIPT), once the program is installed and
# the build's facts (BuiltProgram.cmake) are read.  With --strip, as cpack
# installs: the program, which the install has stripped, loses the
# compilers' notes in .comment too, as Debian strips, and gets a
# .gnu_debuglink that names its debug symbols.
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
if(debug)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=0
      "${built_objcopy}" "--add-gnu-debuglink=${debug}" "${program}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "objcopy --add-gnu-debuglink failed")
  endif()
endif()
