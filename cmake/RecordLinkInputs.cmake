# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run after each link of a static program (LinkRecord.cmake), as
#   cmake -DMAP=PROGRAM.map -DRECORD=PROGRAM.linked -DBUILD_DIR=DIR -P RecordLinkInputs.cmake
# Writes the record of what the linker put into the program, read from its
# link map: each archive that gave it members and each start file, one a
# line, tab-separated:
#   KIND  PATH  SHA256  SYSTEM  PACKAGE  VERSION  SOURCE  SOURCE_VERSION  BUILT_USING  MEMBERS
# KIND is archive or object; PATH as the linker named it, with ".." taken
# out; SYSTEM, PACKAGE and VERSION the package manager (dpkg or rpm) and the
# package that installed the file and its version; SOURCE and
# SOURCE_VERSION that package's source; BUILT_USING the package's own
# Built-Using field (a cross C library names there the glibc it is built
# from); MEMBERS the archive's members taken, blank-separated.  "-" stands
# for an empty field.  The files of the build folder itself are not inputs
# of this kind, and are left out.
include("${CMAKE_CURRENT_LIST_DIR}/../packaging/LinkInputOwner.cmake")
if(NOT EXISTS "${MAP}")
  message(FATAL_ERROR "${MAP} is missing: the linker wrote no link map")
endif()
get_filename_component(build_dir "${BUILD_DIR}" ABSOLUTE)

# GNU ld's map: "/path/libc.a(member.o)" opens a line for each archive
# member linked in, "LOAD /path/file.o" names each object file the linker
# read.  wasm-ld's: each input section, in columns, names its file as
# "/path/libc.a(member.o):(section)" or "/path/file.o:(section)".
set(wasm_prefix "^[ ]+-[ ]+[0-9a-f]+[ ]+[0-9a-f]+[ ]+")
file(STRINGS "${MAP}" lines
  REGEX "^(/[^(]+\\.a\\([^)]+\\)|LOAD /.+\\.o)|${wasm_prefix}/[^ (]+\\.[ao](\\([^)]+\\))?:\\(")
set(archives "")
set(objects "")
foreach(line IN LISTS lines)
  if(line MATCHES "${wasm_prefix}(/[^ (]+\\.o):\\(")
    set(line "LOAD ${CMAKE_MATCH_1}")
  elseif(line MATCHES "${wasm_prefix}(/[^ (]+\\.a\\([^)]+\\)):\\(")
    set(line "${CMAKE_MATCH_1}")
  endif()
  if(line MATCHES "^(/[^(]+\\.a)\\(([^)]+)\\)")
    get_filename_component(path "${CMAKE_MATCH_1}" ABSOLUTE)
    string(MAKE_C_IDENTIFIER "${path}" key)
    if(NOT DEFINED members_${key})
      list(APPEND archives "${path}")
      set(members_${key} "")
    endif()
    list(APPEND members_${key} "${CMAKE_MATCH_2}")
  elseif(line MATCHES "^LOAD (/.+\\.o)$")
    get_filename_component(path "${CMAKE_MATCH_1}" ABSOLUTE)
    string(FIND "${path}/" "${build_dir}/" inside)
    if(NOT inside EQUAL 0)
      list(APPEND objects "${path}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES objects)

set(record "# What the linker put into the program, from its link map (cmake/RecordLinkInputs.cmake).\n")
foreach(kind IN ITEMS archive object)
  foreach(path IN LISTS ${kind}s)
    file(SHA256 "${path}" sha256)
    link_input_owner("${path}" owner)
    set(members -)
    if(kind STREQUAL "archive")
      string(MAKE_C_IDENTIFIER "${path}" key)
      list(REMOVE_DUPLICATES members_${key})
      list(JOIN members_${key} " " members)
    endif()
    string(APPEND record "${kind}\t${path}\t${sha256}\t${owner}\t${members}\n")
  endforeach()
endforeach()
file(WRITE "${RECORD}.new" "${record}")
file(RENAME "${RECORD}.new" "${RECORD}")
