# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring, after LinkMode.cmake: the compiler and linker
# flags beyond the warnings, each tested with the toolchain at hand, linked as
# the program is.  The packager's flags come first: a flag of ours whose kind
# the packager's CMAKE_CXX_FLAGS or CMAKE_EXE_LINKER_FLAGS already set, at
# any level or turned off, is left out.  Sets, for ProgramSettings.cmake:
#   hardening_compile_options, hardening_link_options
#                        the hardening (TEST_HARDENING) and the format and
#                        fall-through warnings (always)
#   fortify_options      -D_FORTIFY_SOURCE for the optimised builds
#   debug_info_options   -g for the optimised builds, for the debug packages
#   prefix_map_options   no folder of this machine in the debug information
#   build_id_options     the GNU build-id that names the debug symbols
#   position_independent ON for a hardened dynamic program: a PIE
#   packager_compile_flags, packager_link_flags
#                        the packager's flags, padded with a blank each side
#   plain_probe_source   a small program for accepts()
# and prints one status line with what it chose.
include(CheckCXXSourceCompiles)

set(packager_compile_flags " ${CMAKE_CXX_FLAGS} ")
set(packager_link_flags " ${CMAKE_EXE_LINKER_FLAGS} ")

# accepts(VAR FLAGS LINK_OPTIONS SOURCE): whether this compiler and linker
# build SOURCE with FLAGS and LINK_OPTIONS, -Wall warnings as errors, linked
# as the program is; cached by the flags' name.
function(accepts var flags link source)
  string(MAKE_C_IDENTIFIER "ACCEPTS ${flags} ${link} ${link_mode_options}" check)
  set(CMAKE_REQUIRED_FLAGS "-Wall -Werror ${flags}")
  set(CMAKE_REQUIRED_LINK_OPTIONS ${link} ${link_mode_options})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${source}" ${check})
  set(${var} ${${check}} PARENT_SCOPE)
endfunction()
set(plain_probe_source "#include <cstdio>
#include <cstring>
int main(int argc, char**) {
  char text[64];
  std::snprintf(text, sizeof text, \"%d\", argc);
  return std::strlen(text) > 1;
}")

# add_unless_packager(KIND_REGEX COMPILE|BOTH|LINK FLAG...): FLAGs join the
# program's compile or link options, or both, when the packager's flags
# match nothing of KIND_REGEX and the toolchain accepts them; a kind the
# packager set goes into left_to_packager, for the status line.  BOTH is
# for a flag the link needs too: the stack protector, whose support
# library mingw-w64 links only when the linker is given the flag.
set(hardening_compile_options "")
set(hardening_link_options "")
set(left_to_packager "")
function(add_unless_packager kind where)
  if(where MATCHES "^(COMPILE|BOTH)$")
    set(packager "${packager_compile_flags}")
    set(flags "${ARGN}")
    set(link "")
    if(where STREQUAL BOTH)
      set(link "${ARGN}")
    endif()
  else()
    set(packager "${packager_link_flags}")
    set(flags "")
    set(link "${ARGN}")
  endif()
  if(packager MATCHES "${kind}")
    set(left_to_packager ${left_to_packager} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  string(REPLACE ";" " " flag_text "${flags}")
  accepts(accepted "${flag_text}" "${link}" "${plain_probe_source}")
  if(accepted)
    if(where MATCHES "^(COMPILE|BOTH)$")
      set(hardening_compile_options ${hardening_compile_options} ${flags} PARENT_SCOPE)
    endif()
    if(where MATCHES "^(BOTH|LINK)$")
      set(hardening_link_options ${hardening_link_options} ${link} PARENT_SCOPE)
    endif()
  endif()
endfunction()

set(fortify_options "")
set(debug_info_options "")
set(prefix_map_options "")
set(build_id_options "")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # Warnings that catch format and fall-through faults.
  add_unless_packager("[ ]-W(no-)?format(=[0-9])?[ ]" COMPILE -Wformat=2)
  add_unless_packager("[ ]-W(no-)?implicit-fallthrough" COMPILE -Wimplicit-fallthrough)
  if(TEST_HARDENING)
    add_unless_packager("[ ]-W(no-)?(error=)?format-security" COMPILE -Werror=format-security)
    add_unless_packager("[ ]-f(no-)?stack-protector" BOTH -fstack-protector-strong)
    # Windows probes each page of a large frame itself (___chkstk_ms), and
    # GCC 12 for 64-bit Windows fails with an internal error on such a
    # frame given the flag.
    if(NOT WIN32)
      add_unless_packager("[ ]-f(no-)?stack-clash-protection" COMPILE -fstack-clash-protection)
    endif()
    # Each is accepted only on its own processor family: x86 and aarch64.
    # Windows does not use the marks -fcf-protection puts in the code, and
    # GNU ld cannot mark a PE image as compatible with its shadow stacks.
    if(NOT WIN32)
      add_unless_packager("[ ]-f(no-)?cf-protection" COMPILE -fcf-protection=full)
    endif()
    add_unless_packager("[ ]-mbranch-protection" COMPILE -mbranch-protection=standard)
    # wasm-ld takes any -z and does nothing with it: a WebAssembly module's
    # code is never in its memory.
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
      add_unless_packager("execstack" LINK -Wl,-z,noexecstack)
    endif()
    if(NOT link_statically)
      # Relocations read-only, all of them made at start-up.
      add_unless_packager("relro" LINK -Wl,-z,relro)
      add_unless_packager("[ ,]now([ ,]|$)|[ ,]lazy([ ,]|$)" LINK -Wl,-z,now)
    endif()
    # The standard library's own cheap checks of its preconditions.
    if(packager_compile_flags MATCHES "_GLIBCXX_ASSERTIONS|_LIBCPP_(ENABLE_ASSERTIONS|HARDENING_MODE|DEBUG)")
      list(APPEND left_to_packager "the library's assertions")
    else()
      foreach(candidate
          "__GLIBCXX__|-D_GLIBCXX_ASSERTIONS"
          "_LIBCPP_VERSION >= 180000|-D_LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST"
          "_LIBCPP_VERSION >= 15000|-D_LIBCPP_ENABLE_ASSERTIONS=1"
          "_LIBCPP_VERSION|-D_LIBCPP_DEBUG=0")
        string(REPLACE "|" ";" candidate "${candidate}")
        list(GET candidate 0 condition)
        list(GET candidate 1 definition)
        accepts(accepted "${definition}" "" "#include <string>
#if !(${condition})
#error another library
#endif
int main() { return static_cast<int>(std::string(\"x\")[0]) - 'x'; }")
        if(accepted)
          list(APPEND hardening_compile_options ${definition})
          break()
        endif()
      endforeach()
    endif()
  endif()
  # Checked string and stdio calls, at the highest level the compiler and the
  # C library give together.  They need the optimiser and confuse
  # AddressSanitizer.
  # wasi-libc has no checked calls: the program would be the same bytes.
  if(packager_compile_flags MATCHES "_FORTIFY_SOURCE")
    list(APPEND left_to_packager -D_FORTIFY_SOURCE)
  elseif(NOT TEST_SANITIZE AND NOT CMAKE_SYSTEM_NAME STREQUAL "WASI")
    set(fortify_options -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    if(TEST_HARDENING)
      accepts(accepted "-O2 -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3" "" "#include <cstdio>
#if !defined(__USE_FORTIFY_LEVEL) || __USE_FORTIFY_LEVEL < 3
#error no level 3
#endif
${plain_probe_source}")
      if(accepted)
        set(fortify_options -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3)
      endif()
    endif()
  endif()
  # Debug information for the debug packages, with no folder of this machine
  # in it; the optimised builds without their own carry it too.
  if(NOT packager_compile_flags MATCHES "[ ]-g")
    # DWARF 4 from Clang, whose DWARF 5 has forms that valgrind 3.19 cannot
    # read; GCC's it reads.
    set(optimised "$<OR:$<CONFIG:Release>,$<CONFIG:MinSizeRel>>")
    set(debug_info_options "$<${optimised}:-g>"
      "$<$<AND:${optimised},$<CXX_COMPILER_ID:Clang>>:-gdwarf-4>")
  endif()
  # The build folder last: where it lies inside the source folder, GCC takes
  # the last map that matches, and Clang the longest.
  accepts(accepted "-ffile-prefix-map=/nowhere=." "" "${plain_probe_source}")
  if(accepted)
    set(prefix_map_options
      "-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=" "-ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
  endif()
  # The debug packages name their file by the program's build-id.
  accepts(accepted "" "-Wl,--build-id=sha1" "${plain_probe_source}")
  if(accepted AND NOT packager_link_flags MATCHES "build-id")
    set(build_id_options -Wl,--build-id=sha1)
  endif()
endif()

# A position-independent program, placed at a random address.  The static
# default is not: a static PIE relocates itself at every start.
set(position_independent OFF)
if(TEST_HARDENING AND NOT link_statically AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  if(packager_compile_flags MATCHES "[ ]-f(no-)?(pie|PIE|pic|PIC)[ ]")
    list(APPEND left_to_packager PIE)
  else()
    set(position_independent ON)
    include(CheckPIESupported)
    check_pie_supported()
  endif()
endif()

# The flags that change the program, then the warnings, which do not.
set(chosen ${hardening_compile_options} ${fortify_options} ${hardening_link_options})
list(REMOVE_DUPLICATES chosen)
set(warnings ${chosen})
list(FILTER chosen EXCLUDE REGEX "^-W[^l]")
list(FILTER warnings INCLUDE REGEX "^-W[^l]")
if(position_independent)
  list(APPEND chosen PIE)
endif()
string(REPLACE ";" " " chosen "${chosen}")
if(NOT chosen)
  set(chosen "none")
endif()
if(NOT TEST_HARDENING)
  string(APPEND chosen " (TEST_HARDENING=OFF)")
endif()
if(warnings)
  string(REPLACE ";" " " warnings "${warnings}")
  string(APPEND chosen "; warnings: ${warnings}")
endif()
if(left_to_packager)
  string(REPLACE ";" " " left "${left_to_packager}")
  string(APPEND chosen "; not added, since the packager's flags set their kind: ${left}")
endif()
message(STATUS "Hardening: ${chosen}")
