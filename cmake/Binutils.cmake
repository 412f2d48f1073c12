# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring: the objcopy and strip that copy the debug
# symbols out and strip the installed program.  LLVM 14's objcopy and strip,
# which CMake picks for Clang, cannot read the static programs that GNU ld
# links; binutils' own read every program, and replace them where they are
# there.
foreach(tool IN ITEMS OBJCOPY STRIP)
  if(CMAKE_${tool} MATCHES "llvm-[a-z]+[-0-9.]*$")
    string(TOLOWER "${tool}" name)
    if(CMAKE_CXX_COMPILER_TARGET)
      set(name "${CMAKE_CXX_COMPILER_TARGET}-${name}")
    endif()
    find_program(BINUTILS_${tool} "${name}")
    mark_as_advanced(BINUTILS_${tool})
    if(BINUTILS_${tool})
      set(CMAKE_${tool} "${BINUTILS_${tool}}")
    endif()
  endif()
endforeach()
