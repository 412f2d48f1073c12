# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The program's ZIPs and tarballs, as their users expect them: a README of
# their platform's own at the top, made from README.windows, README.wasi or
# README.linux with the facts that have their home elsewhere (the
# description, the output, what differs from Linux, the libraries held,
# how to check a tarball); for Windows, the program and its documents at
# the top of the folder, as .txt files with CRLF line ends, and for WASI
# the documents at the top beside bin/.  Included by PostPackRepack.cmake, after a static
# program's notices are in place.

include("${CMAKE_CURRENT_LIST_DIR}/StaticLibraries.cmake")

# reflowed(VAR TEXT): the paragraph TEXT, its words in lines of at most 76
# characters, one blank between sentences.
function(reflowed var text)
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  wrapped(text "" "" "${text}")
  string(STRIP "${text}" text)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# platform_readme(TEMPLATE OUTPUT PLATFORM): the README for PLATFORM
# (Windows, WASI or Linux) from TEMPLATE.
function(platform_readme template output platform)
  file(READ "${template}" text)
  set(source "${CPACK_OWN_SOURCE_DIR}")
  # The transcript, as the tests expect it.
  file(STRINGS "${source}/tests/expected.out" lines)
  list(TRANSFORM lines PREPEND "    ")
  list(JOIN lines "\n" output_lines)
  # What differs from Linux: the README's own list for the platform.
  set(differences "")
  if(NOT platform STREQUAL "Linux")
    file(READ "${source}/README.md" readme)
    if(NOT readme MATCHES "<!-- ${platform}: what differs -->\n(.*)<!-- ${platform}: end -->")
      stop("cpack: README.md has no list of what differs on ${platform}")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" differences)
    string(REPLACE "`" "" differences "${differences}")
  endif()
  # How to check a tarball, the same for each.
  file(READ "${CMAKE_CURRENT_LIST_DIR}/README.checking" checking)
  string(STRIP "${checking}" checking)
  # Where its documents are, as the README names them.
  if(platform STREQUAL "Windows")
    set(doc "")
    set(suffix .txt)
  elseif(platform STREQUAL "WASI")
    set(doc "")
    set(suffix "")
  else()
    set(doc share/doc/test/)
    set(suffix "")
  endif()
  # The libraries held, by the notice's names for them.
  set(notice_lines "")
  set(licences "The program is under the MIT licence (${doc}LICENSE${suffix}).")
  if(CPACK_OWN_LINKED_STATICALLY)
    set(names "")
    set(source_goes OFF)
    foreach(id IN LISTS linked_libraries)
      library_name(${id} name)
      string(REGEX REPLACE "^The " "the " name "${name}")
      list(APPEND names "${name}")
      if(library_${id}_source_goes)
        set(source_goes ON)
      endif()
    endforeach()
    words_list(held ${names})
    string(APPEND licences "  It is linked statically, and beside its own code it holds
parts of ${held}, each under its own licence.  ${doc}NOTICE${suffix} names each,
the files it was linked from and its licence, and the ${doc}COPYING.*${suffix}
files beside it are those licences' texts.")
    if(NOT source_goes)
      string(APPEND licences "  None of them asks for its source to go with
the program, as ${doc}NOTICE${suffix} says for each.")
    endif()
    if(platform STREQUAL "Windows")
      string(APPEND licences "  Windows' own C library, msvcrt.dll, is not
in the program: it holds no C library whose source is needed.")
      set(notice_lines "  NOTICE.txt      the libraries Test.exe holds parts of, and their
                  licences
  COPYING.*.txt   those licences' texts
")
    elseif(platform STREQUAL "WASI")
      set(notice_lines "  NOTICE                  the libraries the program holds parts of, and
                          their licences
  COPYING.*               those licences' texts
")
    else()
      set(notice_lines "  share/doc/test/NOTICE
                          the libraries the program holds parts of, and
                          their licences
  share/doc/test/COPYING.*
                          those licences' texts
")
    endif()
  endif()
  if(CPACK_OWN_LINKED_STATICALLY)
    set(linking "The program is linked statically: it needs nothing of the machine but
its kernel.")
  else()
    set(linking "The program is linked dynamically: it needs the machine's C and C++
libraries, those \"ldd bin/Test\" lists.")
  endif()
  reflowed(description "${CPACK_PACKAGE_DESCRIPTION}")
  reflowed(licences "${licences}")
  string(REGEX MATCH "^[^-]+" cpu "${CPACK_OWN_TRIPLET}")
  if(cpu STREQUAL "x86_64")
    set(bits 64-bit)
  else()
    set(bits 32-bit)
  endif()
  foreach(pair IN ITEMS "VERSION;${CPACK_PACKAGE_VERSION}" "TRIPLET;${CPACK_OWN_TRIPLET}"
      "TOP;${CPACK_ARCHIVE_PROGRAM_FILE_NAME}" "DEBUG_TOP;${CPACK_ARCHIVE_SYMBOLS_FILE_NAME}"
      "BITS;${bits}")
    list(GET pair 0 key)
    list(GET pair 1 value)
    string(REPLACE "@${key}@" "${value}" text "${text}")
  endforeach()
  string(REPLACE "@NOTICE_FILES@\n" "${notice_lines}" text "${text}")
  string(REPLACE "@DESCRIPTION@" "${description}" text "${text}")
  string(REPLACE "@OUTPUT@" "${output_lines}" text "${text}")
  string(REPLACE "@DIFFERENCES@" "${differences}" text "${text}")
  string(REPLACE "@LICENCES@" "${licences}" text "${text}")
  string(REPLACE "@LINKING@" "${linking}" text "${text}")
  string(REPLACE "@CHECKING@" "${checking}" text "${text}")
  if(text MATCHES "@[A-Z_]+@")
    stop("cpack: ${template}: ${CMAKE_MATCH_0} is none of its fields")
  endif()
  file(WRITE "${output}" "${text}")
endfunction()

# crlf_text(FROM TO [WRAP]): the text file FROM as TO, with CRLF line
# ends, as Windows' own programs show them.  With WRAP, a line longer than
# 76 characters is wrapped, its further lines indented 8 more than it,
# which no line of the notice is, so that the wrapping can be told apart.
function(crlf_text from to)
  file(READ "${from}" whole)
  # No list of CMake's may see a semicolon of the text.
  string(REPLACE ";" "<semicolon>" whole "${whole}")
  if(NOT whole MATCHES "\n$")
    string(APPEND whole "\n")
  endif()
  string(REGEX MATCHALL "[^\n]*\n" lines "${whole}")
  set(out "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "\n$" "" line "${line}")
    string(LENGTH "${line}" length)
    if(ARGN AND length GREATER 76)
      string(REGEX MATCH "^ *" indent "${line}")
      string(STRIP "${line}" words)
      wrapped(line "${indent}" "${indent}        " "${words}")
      string(REGEX REPLACE "\n$" "" line "${line}")
      string(REPLACE "\n" "\r\n" line "${line}")
    endif()
    string(APPEND out "${line}\r\n")
  endforeach()
  string(REPLACE "<semicolon>" ";" out "${out}")
  file(WRITE "${to}" "${out}")
endfunction()

# windows_layout(WORK): the unpacked ZIP in WORK, laid out for Windows:
# the program's ZIP holds Test.exe, README.txt, LICENSE.txt, NOTICE.txt and
# the licence texts, each .txt, at the top of its one folder; the debug
# ZIP Test.exe.debug there, and its licences in debug-licences\, so that
# both unpack into one folder without a file of one replacing the other's.
# A licence text the notice names is named as it now is.
function(windows_layout work)
  file(GLOB top LIST_DIRECTORIES true "${work}/*")
  list(LENGTH top count)
  if(NOT count EQUAL 1 OR NOT IS_DIRECTORY "${top}")
    stop("cpack: the ZIP ${work} does not hold one folder")
  endif()
  if(EXISTS "${top}/bin/Test.exe.debug")
    file(RENAME "${top}/bin/Test.exe.debug" "${top}/Test.exe.debug")
    set(texts "${top}/debug-licences")
    file(MAKE_DIRECTORY "${texts}")
  else()
    file(RENAME "${top}/bin/Test.exe" "${top}/Test.exe")
    set(texts "${top}")
    platform_readme("${CMAKE_CURRENT_LIST_DIR}/README.windows" "${work}.readme" Windows)
    crlf_text("${work}.readme" "${top}/README.txt")
    file(REMOVE "${work}.readme")
  endif()
  file(GLOB docs "${top}/share/doc/test/*")
  foreach(doc IN LISTS docs)
    get_filename_component(name "${doc}" NAME)
    if(name STREQUAL "NOTICE")
      file(READ "${doc}" notice)
      string(REGEX REPLACE "(COPYING\\.[-A-Za-z0-9.]*[A-Za-z0-9])" "\\1.txt" notice "${notice}")
      file(WRITE "${doc}" "${notice}")
    endif()
    if(name STREQUAL "NOTICE")
      crlf_text("${doc}" "${texts}/${name}.txt" WRAP)
    else()
      crlf_text("${doc}" "${texts}/${name}.txt")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${top}/bin" "${top}/share")
  file(GLOB left RELATIVE "${top}" "${top}/*")
  foreach(name IN LISTS left)
    if(NOT name MATCHES "^(Test\\.exe(\\.debug)?|[-A-Za-z0-9.]+\\.txt|debug-licences)$")
      stop("cpack: the ZIP would hold ${name}, which is none of its files")
    endif()
  endforeach()
endfunction()

# tarball_extras(WORK): the unpacked program's tarball in WORK gets its
# README at the top; a WASI program's also bin/wasi-run.mjs, the runner
# the README runs it with, and its licence and notices at the top beside
# the README, as Node.js's and wasmtime's tarballs have them (a Linux
# program's stay in share/doc/test/, as its folder is laid out as a
# prefix).  The debug symbols' tarballs and the source tarball get none.
function(tarball_extras work)
  file(GLOB program "${work}/*/bin/Test" "${work}/*/bin/Test.wasm")
  if(CPACK_OWN_SOURCE_PACKAGE OR NOT program)
    return()
  endif()
  get_filename_component(bin "${program}" DIRECTORY)
  get_filename_component(top "${bin}" DIRECTORY)
  if(CPACK_OWN_WASI)
    configure_file("${CPACK_OWN_SOURCE_DIR}/cmake/toolchains/wasi-run.mjs" "${bin}/wasi-run.mjs" COPYONLY)
    file(GLOB docs "${top}/share/doc/test/*")
    foreach(doc IN LISTS docs)
      get_filename_component(name "${doc}" NAME)
      file(RENAME "${doc}" "${top}/${name}")
    endforeach()
    file(REMOVE_RECURSE "${top}/share")
    platform_readme("${CMAKE_CURRENT_LIST_DIR}/README.wasi" "${top}/README" WASI)
  else()
    platform_readme("${CMAKE_CURRENT_LIST_DIR}/README.linux" "${top}/README" Linux)
  endif()
endfunction()
