# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run after each link of the program (DebugSymbols.cmake), as
#   cmake -DOBJCOPY=TOOL -DPROGRAM=FILE -DOUTPUT=DIR -DNAMED_BY=build-id|file -P SplitDebug.cmake
# Copies the program's debug symbols to DIR/.build-id/XX/YYYY....debug, named
# by its GNU build-id as gdb and debuginfod look for them, or, for a program
# with no build-id (a PE file), to DIR/NAME.debug; nothing else is left in
# DIR.  A stripping install links the program to that file
# (StripInstalled.cmake); the debug packages carry the file.
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
# A PE program: PROGRAM.debug, which its .gnu_debuglink will name.  A PE
# file holds the time it was written, which objcopy takes from
# SOURCE_DATE_EPOCH: 0, as the linker left the program's.
if(NAMED_BY STREQUAL "file")
  get_filename_component(name "${PROGRAM}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=0
      "${OBJCOPY}" --only-keep-debug "${PROGRAM}" "${OUTPUT}/${name}.debug"
    RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${OBJCOPY} --only-keep-debug ${PROGRAM}: ${error}")
  endif()
  return()
endif()
# The note: name size, descriptor size and type (4 bytes each), "GNU\0",
# then the build-id itself.
execute_process(COMMAND "${OBJCOPY}" "--dump-section=.note.gnu.build-id=${OUTPUT}/note"
  "${PROGRAM}" "${OUTPUT}/scratch"
  RESULT_VARIABLE status ERROR_VARIABLE error)
file(REMOVE "${OUTPUT}/scratch")
if(NOT status EQUAL 0 OR NOT EXISTS "${OUTPUT}/note")
  message(FATAL_ERROR "${PROGRAM} has no GNU build-id, which names its debug symbols: ${error}")
endif()
file(READ "${OUTPUT}/note" note OFFSET 16 HEX)
file(REMOVE "${OUTPUT}/note")
if(NOT note MATCHES "^(..)(.+)$")
  message(FATAL_ERROR "${PROGRAM}: empty GNU build-id")
endif()
set(debug "${OUTPUT}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
get_filename_component(dir "${debug}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
# Compressed, as Debian's and Fedora's tools make them.
execute_process(COMMAND "${OBJCOPY}" --only-keep-debug --compress-debug-sections=zlib
  "${PROGRAM}" "${debug}"
  RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJCOPY} --only-keep-debug ${PROGRAM}: ${error}")
endif()
