# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# What a statically linked program holds beside its own code, read from its
# link map when cpack runs, and what its packages must say about it: the
# libraries and their licences, the packages their archives came from on
# this machine, and where those packages' source is.  Included inside cpack
# by PrePackStaging.cmake and PostPackRepack.cmake.  Checked by the CI cells
# packages, cross, unowned-archive and copyright.

# The libraries a static link may take parts of.  Each: an id, the archives
# that belong to it, its name, its copyright holders, its licence as SPDX
# and as Debian's copyright format write it, the texts of that licence in
# packaging/licenses, and the same texts as a Debian system holds them.
set(licenses_dir "${CMAKE_CURRENT_LIST_DIR}/licenses")
set(library_ids glibc gcc llvm)
set(library_glibc_archives "^lib(c|c_nonshared|m|mvec|pthread|dl|rt|util|resolv|anl)\\.a$")
set(library_glibc_name "The GNU C Library")
set(library_glibc_copyright "Free Software Foundation, Inc. and the other authors of the GNU C Library")
set(library_glibc_spdx "LGPL-2.1-or-later")
set(library_glibc_dep5 "LGPL-2.1+")
set(library_glibc_texts COPYING.LGPL-2.1)
set(library_glibc_debian_texts /usr/share/common-licenses/LGPL-2.1)
set(library_glibc_grant "This library is free software; you can redistribute it and/or modify it
under the terms of the GNU Lesser General Public License as published by the
Free Software Foundation; either version 2.1 of the License, or (at your
option) any later version.

On Debian systems, the complete text of the GNU Lesser General Public
License version 2.1 can be found in /usr/share/common-licenses/LGPL-2.1.")

set(library_gcc_archives "^lib(stdc\\+\\+|supc\\+\\+|gcc|gcc_eh|atomic)\\.a$")
set(library_gcc_name "libstdc++ and libgcc, from GCC")
set(library_gcc_copyright "Free Software Foundation, Inc.")
set(library_gcc_spdx "GPL-3.0-or-later WITH GCC-exception-3.1")
set(library_gcc_dep5 "GPL-3+ with GCC-exception-3.1 exception")
set(library_gcc_texts COPYING.GPL-3 COPYING.GCC-exception-3.1)
set(library_gcc_debian_texts /usr/share/common-licenses/GPL-3 /usr/share/doc/test/copyright)
set(library_gcc_grant "This library is free software; you can redistribute it and/or modify it
under the terms of the GNU General Public License as published by the Free
Software Foundation; either version 3, or (at your option) any later
version.

Under Section 7 of GPL version 3, you are granted additional permissions
described in the GCC Runtime Library Exception, version 3.1, as published by
the Free Software Foundation; its text follows.

On Debian systems, the complete text of the GNU General Public License
version 3 can be found in /usr/share/common-licenses/GPL-3.")
set(library_gcc_exception COPYING.GCC-exception-3.1)

set(library_llvm_archives "^lib(c\\+\\+|c\\+\\+abi|unwind)\\.a$")
set(library_llvm_name "libc++, libc++abi and libunwind, from LLVM")
set(library_llvm_copyright "the LLVM Project's contributors")
set(library_llvm_spdx "Apache-2.0 WITH LLVM-exception")
set(library_llvm_dep5 "Apache-2.0 with LLVM-exception exception")
set(library_llvm_texts COPYING.Apache-2.0 COPYING.LLVM-exception)
set(library_llvm_debian_texts /usr/share/common-licenses/Apache-2.0 /usr/share/doc/test/copyright)
set(library_llvm_grant "Licensed under the Apache License, Version 2.0, with LLVM Exceptions; the
exceptions' text follows.

On Debian systems, the complete text of the Apache License, Version 2.0,
can be found in /usr/share/common-licenses/Apache-2.0.")
set(library_llvm_exception COPYING.LLVM-exception)

# archive_owner(ARCHIVE VAR): the package that installed ARCHIVE here, as
# "SYSTEM|PACKAGE|VERSION|SOURCE|SOURCE_VERSION", SYSTEM being dpkg or rpm;
# empty when neither knows it.
function(archive_owner archive var)
  find_program(CPACK_OWN_DPKG_QUERY dpkg-query)
  find_program(CPACK_OWN_RPM rpm)
  # As the linker named it, with ".." taken out, and with every link followed.
  get_filename_component(lexical "${archive}" ABSOLUTE)
  get_filename_component(real "${archive}" REALPATH)
  foreach(path IN ITEMS "${lexical}" "${real}")
    if(CPACK_OWN_DPKG_QUERY)
      execute_process(COMMAND "${CPACK_OWN_DPKG_QUERY}" -S "${path}"
        OUTPUT_VARIABLE found RESULT_VARIABLE status ERROR_QUIET)
      if(status EQUAL 0 AND found MATCHES "(^|\n)([^ :\n]+(:[^ :\n]+)?): ")
        set(package "${CMAKE_MATCH_2}")
        execute_process(COMMAND "${CPACK_OWN_DPKG_QUERY}" -W
            "-f=\${Version}|\${source:Package}|\${source:Version}" "${package}"
          OUTPUT_VARIABLE fields RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0 AND fields MATCHES "^[^|]+\\|[^|]+\\|[^|]+$")
          string(REGEX REPLACE ":.*" "" name "${package}")
          set(${var} "dpkg|${name}|${fields}" PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
    if(CPACK_OWN_RPM)
      execute_process(COMMAND "${CPACK_OWN_RPM}" -qf "--qf=%{NAME}|%{EVR}|%{SOURCERPM}" "${path}"
        OUTPUT_VARIABLE fields RESULT_VARIABLE status ERROR_QUIET)
      if(status EQUAL 0 AND fields MATCHES "^([^|\n]+)\\|([^|\n]+)\\|([^|\n]+)\\.src\\.rpm$")
        set(${var} "rpm|${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_MATCH_3}|" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${var} "" PARENT_SCOPE)
endfunction()

# read_link_map(MAP): what the link map MAP says the program holds.
# Sets, in the caller: linked_libraries, the ids of the libraries it holds
# parts of, in the table's order; for each id, library_<id>_linked, its
# archives, and library_<id>_owners, their owners as archive_owner gives
# them, "-" for none; unowned_archives, the archives that no package owns.  An
# archive that no library of the table claims stops cpack: its licence would
# go unsaid.
macro(read_link_map map)
  if(NOT EXISTS "${map}")
    message(FATAL_ERROR "cpack: ${map} is missing: the static program's link map names "
      "the libraries it holds; build the program again")
  endif()
  # "/path/libc.a(member.o)" opens a line for each archive member linked in.
  file(STRINGS "${map}" members REGEX "^/[^(]+\\.a\\(")
  set(archives "")
  foreach(member IN LISTS members)
    string(REGEX REPLACE "\\(.*" "" archive "${member}")
    list(APPEND archives "${archive}")
  endforeach()
  list(REMOVE_DUPLICATES archives)
  set(linked_libraries "")
  set(unowned_archives "")
  foreach(id IN LISTS library_ids)
    set(library_${id}_linked "")
    set(library_${id}_owners "")
  endforeach()
  foreach(archive IN LISTS archives)
    get_filename_component(archive_name "${archive}" NAME)
    set(claimed "")
    foreach(id IN LISTS library_ids)
      if(NOT claimed AND archive_name MATCHES "${library_${id}_archives}")
        set(claimed ${id})
      endif()
    endforeach()
    if(NOT claimed)
      message(FATAL_ERROR "cpack: the program holds parts of ${archive}, whose licence "
        "packaging/StaticLibraries.cmake does not know, so its packages cannot say it")
    endif()
    list(APPEND library_${claimed}_linked "${archive}")
    archive_owner("${archive}" owner)
    # "-" for none: a list keeps no empty element first.
    if(NOT owner)
      set(owner "-")
      list(APPEND unowned_archives "${archive}")
    endif()
    list(APPEND library_${claimed}_owners "${owner}")
  endforeach()
  foreach(id IN LISTS library_ids)
    if(library_${id}_linked)
      list(APPEND linked_libraries ${id})
    endif()
  endforeach()
endmacro()

# built_using_field(VAR): the Debian Built-Using field for the libraries
# found: each source package and version once, or empty when an archive has
# no Debian package to name.
function(built_using_field var)
  set(sources "")
  foreach(id IN LISTS linked_libraries)
    foreach(owner IN LISTS library_${id}_owners)
      string(REPLACE "|" ";" owner "${owner}")
      list(GET owner 0 system)
      if(NOT system STREQUAL "dpkg")
        set(${var} "" PARENT_SCOPE)
        return()
      endif()
      list(GET owner 3 source)
      list(GET owner 4 source_version)
      list(APPEND sources "${source} (= ${source_version})")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES sources)
  string(REPLACE ";" ", " sources "${sources}")
  set(${var} "${sources}" PARENT_SCOPE)
endfunction()

# license_expression(VAR): the SPDX expression of what the program is made of.
function(license_expression var)
  set(expression MIT)
  foreach(id IN LISTS linked_libraries)
    string(APPEND expression " AND ${library_${id}_spdx}")
  endforeach()
  set(${var} "${expression}" PARENT_SCOPE)
endfunction()

# dep5_text(VAR TEXT): TEXT as the lines of a Debian copyright field's
# body: each line indented by one blank, an empty line written as " .".
function(dep5_text var text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${var} " ${text}" PARENT_SCOPE)
endfunction()

# static_copyright(BASE OUTPUT): the Debian copyright file BASE, with a
# paragraph for the program as linked, what it holds and under which
# licences, and each of those licences.
function(static_copyright base output)
  file(READ "${base}" text)
  set(holders " ${CPACK_OWN_COPYRIGHT}")
  set(held "")
  set(license Expat)
  set(license_paragraphs "")
  foreach(id IN LISTS linked_libraries)
    string(APPEND holders "\n ${library_${id}_copyright}")
    string(APPEND held "\n - ${library_${id}_name}: ${library_${id}_dep5}")
    string(APPEND license " and ${library_${id}_dep5}")
    set(body "${library_${id}_grant}")
    if(library_${id}_exception)
      file(READ "${licenses_dir}/${library_${id}_exception}" exception)
      string(APPEND body "\n\n${exception}")
    endif()
    dep5_text(body "${body}")
    string(APPEND license_paragraphs "\nLicense: ${library_${id}_dep5}\n${body}\n")
  endforeach()
  set(program "Files: usr/bin/Test
Copyright:${holders}
License: ${license}
Comment: The program is linked statically: beside its own code it holds parts
 of these libraries, each under the licence named:${held}
 .
 /usr/share/doc/test/NOTICE says which versions, and where their source is.
")
  # After the paragraph for the project's own files.
  if(NOT text MATCHES "^(.*\nFiles: \\*\n[^\n]+(\n[^\n]+)*\n)\n(.*)$")
    message(FATAL_ERROR "cpack: ${base} has no paragraph for Files: *")
  endif()
  file(WRITE "${output}" "${CMAKE_MATCH_1}\n${program}\n${CMAKE_MATCH_3}${license_paragraphs}")
endfunction()

# static_notice(OUTPUT GENERATOR VERSION TRIPLET): the notice of the
# libraries the program holds, for a package made by GENERATOR: the Debian
# package points to the licence texts every Debian system has, the others
# carry them beside the notice.
function(static_notice output generator version triplet)
  set(notice "Test ${version}, built for ${triplet}

This program is linked statically.  Beside its own code, which is under the
MIT licence, it holds parts of the libraries below, each under its own
licence.
")
  foreach(id IN LISTS linked_libraries)
    if(generator STREQUAL "DEB")
      set(texts ${library_${id}_debian_texts})
    else()
      set(texts ${library_${id}_texts})
    endif()
    string(REPLACE ";" ", " texts "${texts}")
    string(APPEND notice "\n${library_${id}_name}\n  Licence: ${library_${id}_spdx} (${texts})\n")
    set(sources "")
    list(LENGTH library_${id}_linked count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      list(GET library_${id}_linked ${i} archive)
      list(GET library_${id}_owners ${i} owner)
      get_filename_component(archive "${archive}" ABSOLUTE)
      if(NOT owner STREQUAL "-")
        string(REPLACE "|" ";" owner "${owner}")
        list(GET owner 0 system)
        list(GET owner 1 package)
        list(GET owner 2 package_version)
        list(GET owner 3 source)
        string(APPEND notice "  Linked from ${archive}, of the package ${package} ${package_version}\n")
        if(system STREQUAL "dpkg")
          list(GET owner 4 source_version)
          list(APPEND sources "apt-get source ${source}=${source_version}")
        else()
          list(APPEND sources "the source package ${source}.src.rpm (dnf download --source ${source})")
        endif()
      else()
        string(APPEND notice "  Linked from ${archive}, which no package on the build machine owned\n")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES sources)
    foreach(source IN LISTS sources)
      string(APPEND notice "  Its exact source: ${source}\n")
    endforeach()
  endforeach()
  list(FIND linked_libraries glibc glibc_linked)
  if(glibc_linked GREATER -1)
    string(APPEND notice "
The GNU Lesser General Public License lets you change the GNU C Library and
use this program with your changed version.  The program's own source is
free to use under the MIT licence, so you can: build it from its source
release, test-${version}.tar.gz, linked statically against your version of
the library, or dynamically (-DTEST_STATIC=OFF) so that it uses whichever
version is installed when it runs.  Its README says how to build it.
")
  endif()
  file(WRITE "${output}" "${notice}")
endfunction()

# add_static_notices(ROOT GENERATOR): beside each licence in ROOT, a staged
# or unpacked package of GENERATOR, the notice of the libraries found and
# their licences' texts; the Debian package's copyright file, whose system
# has the texts, says it all instead.  The names of the files written, in
# notice_files.
macro(add_static_notices root generator)
  set(notice_files NOTICE)
  if("${generator}" STREQUAL "DEB")
    file(GLOB_RECURSE beside "${root}/copyright")
    foreach(copyright IN LISTS beside)
      static_copyright("${copyright}" "${copyright}")
    endforeach()
  else()
    file(GLOB_RECURSE beside "${root}/LICENSE")
    foreach(id IN LISTS linked_libraries)
      list(APPEND notice_files ${library_${id}_texts})
    endforeach()
    list(REMOVE_DUPLICATES notice_files)
  endif()
  foreach(license IN LISTS beside)
    get_filename_component(dir "${license}" DIRECTORY)
    foreach(file IN LISTS notice_files)
      if(file STREQUAL "NOTICE")
        static_notice("${dir}/NOTICE" "${generator}" "${CPACK_PACKAGE_VERSION}"
          "${CPACK_OWN_TRIPLET}")
      else()
        configure_file("${licenses_dir}/${file}" "${dir}/${file}" COPYONLY)
      endif()
    endforeach()
  endforeach()
endmacro()
