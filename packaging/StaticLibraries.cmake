# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# What a statically linked program holds beside its own code, and what its
# packages must say about it: the libraries and their licences, the files
# they came from and the packages that installed them when it was linked,
# and where their source is.  It reads the program's record of its link
# inputs (cmake/RecordLinkInputs.cmake), never the machine as it is now:
# that may have changed since the link, and then cpack refuses.  Included
# inside cpack by CPackOptions.cmake, PrePackStaging.cmake and
# PostPackRepack.cmake, and by the release (release/Release.cmake).
# Checked by the CI cells packages, cross, unowned-archive, copyright and
# release.
include("${CMAKE_CURRENT_LIST_DIR}/LinkInputOwner.cmake")

# The libraries, their licences and the parts of them under other ones.
include("${CMAKE_CURRENT_LIST_DIR}/Libraries.cmake")

# read_link_record(RECORD): what the record says the program holds.  Sets,
# in the caller:
#   linked_libraries     the ids of the libraries it holds parts of, in the
#                        table's order
#   library_<id>_inputs  their archives and start files, as tab-separated
#                        record lines less the members
#   linked_parts         the ids of the parts under other licences held,
#                        and part_<id>_linked, their members
#   unowned_inputs       the files that no package owned
# A file that no library of the table claims stops cpack: its licence would
# go unsaid.
macro(read_link_record record)
  if("${record}" STREQUAL "" OR NOT EXISTS "${record}")
    message(FATAL_ERROR "cpack: the static program's record of what it was linked from "
      "(${record}) is missing: build the program again")
  endif()
  file(STRINGS "${record}" record_lines REGEX "^(archive|object)\t")
  set(linked_libraries "")
  set(linked_parts "")
  set(unowned_inputs "")
  foreach(id IN LISTS library_ids)
    set(library_${id}_inputs "")
  endforeach()
  foreach(id IN LISTS part_ids)
    set(part_${id}_linked "")
  endforeach()
  foreach(line IN LISTS record_lines)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 kind)
    list(GET fields 1 path)
    list(GET fields 3 system)
    list(GET fields 9 members)
    get_filename_component(name "${path}" NAME)
    set(claimed "")
    foreach(id IN LISTS library_ids)
      if(NOT claimed AND ((kind STREQUAL "archive" AND name MATCHES "${library_${id}_archives}")
          OR (kind STREQUAL "object" AND name MATCHES "${library_${id}_objects}")))
        set(claimed ${id})
      endif()
    endforeach()
    if(NOT claimed)
      message(FATAL_ERROR "cpack: the program holds parts of ${path}, whose licence "
        "packaging/Libraries.cmake does not know, so its packages cannot say it")
    endif()
    list(REMOVE_AT fields 9)
    string(REPLACE ";" "\t" input "${fields}")
    list(APPEND library_${claimed}_inputs "${input}")
    if(system STREQUAL "-")
      list(APPEND unowned_inputs "${path}")
    endif()
    foreach(id IN LISTS part_ids)
      if(part_${id}_library STREQUAL claimed AND name MATCHES "${part_${id}_archives}")
        string(REPLACE " " ";" member_list "${members}")
        foreach(member IN LISTS member_list)
          foreach(pattern IN LISTS part_${id}_members)
            if(member MATCHES "${pattern}")
              list(APPEND part_${id}_linked "${member}")
              break()
            endif()
          endforeach()
        endforeach()
      endif()
    endforeach()
  endforeach()
  foreach(id IN LISTS library_ids)
    if(library_${id}_inputs)
      list(APPEND linked_libraries ${id})
    endif()
  endforeach()
  foreach(id IN LISTS part_ids)
    if(part_${id}_linked)
      list(SORT part_${id}_linked)
      list(APPEND linked_parts ${id})
    endif()
  endforeach()
endmacro()

# input_fields(INPUT): the fields of a record line, less its members, as
# input_kind, input_path, input_sha256, input_system, input_package,
# input_version, input_source, input_source_version and input_built_using
# (cmake/RecordLinkInputs.cmake writes them in that order).
set(input_field_names kind path sha256 system package version source source_version built_using)
macro(input_fields input)
  string(REPLACE "\t" ";" input_values "${input}")
  foreach(input_index RANGE 8)
    list(GET input_field_names ${input_index} input_name)
    list(GET input_values ${input_index} input_${input_name})
  endforeach()
endmacro()

# check_link_record(): every file the record lists is the same bytes as
# when the program was linked; else cpack or the release stops, naming the
# file and the package and version that owned it then and own it now, since
# the packages would name one version and hold another.
function(check_link_record)
  foreach(id IN LISTS linked_libraries)
    foreach(input IN LISTS library_${id}_inputs)
      input_fields("${input}")
      list(SUBLIST input_values 3 6 then)
      list(JOIN then "\t" then)
      set(sha256_now "(gone)")
      if(EXISTS "${input_path}")
        file(SHA256 "${input_path}" sha256_now)
      endif()
      if(NOT sha256_now STREQUAL input_sha256)
        link_input_owner("${input_path}" now)
        owner_words("${then}" then_words)
        owner_words("${now}" now_words)
        message(FATAL_ERROR "cpack: ${input_path} has changed since the program was linked: then "
          "${then_words}, sha256 ${input_sha256}; now ${now_words}, sha256 ${sha256_now}.  The "
          "packages would name what the program does not hold: build the program again, "
          "which links it anew")
      endif()
    endforeach()
  endforeach()
endfunction()

# owner_words(OWNER VAR): an owner's fields (system to Built-Using) as words.
function(owner_words owner var)
  string(REPLACE "\t" ";" fields "${owner}")
  list(GET fields 0 system)
  list(GET fields 1 package)
  list(GET fields 2 version)
  if(system STREQUAL "-")
    set(${var} "owned by no package" PARENT_SCOPE)
  else()
    set(${var} "${package} ${version}" PARENT_SCOPE)
  endif()
endfunction()

# library_source(ID SOURCE_VAR VERSION_VAR): the source package of library
# ID as linked, and its version: the owner's own source, or, where the
# owner was built from another's (a cross C library, from glibc), the one
# its Built-Using names.  Empty where no package owned a file of it.
function(library_source id source_var version_var)
  set(source "")
  set(version "")
  foreach(input IN LISTS library_${id}_inputs)
    input_fields("${input}")
    if(input_system STREQUAL "-")
      set(source "")
      break()
    endif()
    if(id STREQUAL "glibc" AND NOT input_source STREQUAL "glibc"
        AND input_built_using MATCHES "(^|, *)glibc \\(= ([^)]+)\\)")
      set(input_source glibc)
      set(input_source_version "${CMAKE_MATCH_2}")
    endif()
    if(NOT source)
      set(source "${input_source}")
      set(version "${input_source_version}")
    endif()
  endforeach()
  set(${source_var} "${source}" PARENT_SCOPE)
  set(${version_var} "${version}" PARENT_SCOPE)
endfunction()

# source_dsc(SOURCE VERSION VAR): the name of the Debian source package's
# .dsc: SOURCE_VERSION.dsc, the version without its epoch.
function(source_dsc source version var)
  string(REGEX REPLACE "^[0-9]+:" "" version "${version}")
  set(${var} "${source}_${version}.dsc" PARENT_SCOPE)
endfunction()

# built_using_field(VAR): the Debian Built-Using field for the libraries
# found: each source package and version once, or empty when a file has no
# Debian package to name.
function(built_using_field var)
  set(sources "")
  foreach(id IN LISTS linked_libraries)
    foreach(input IN LISTS library_${id}_inputs)
      input_fields("${input}")
      if(NOT input_system STREQUAL "dpkg")
        set(${var} "" PARENT_SCOPE)
        return()
      endif()
      list(APPEND sources "${input_source} (= ${input_source_version})")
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
  foreach(id IN LISTS linked_parts)
    if(part_${id}_spdx)
      string(APPEND expression " AND ${part_${id}_spdx}")
    endif()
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
  set(granted "")
  foreach(id IN LISTS linked_libraries linked_parts)
    if(id IN_LIST linked_libraries)
      set(prefix library)
      string(APPEND holders "\n ${library_${id}_copyright}")
      string(APPEND held "\n - ${library_${id}_name}: ${library_${id}_dep5}")
    else()
      set(prefix part)
      if(part_${id}_dep5)
        set(words "${part_${id}_dep5}")
      else()
        set(words "${part_${id}_dep5_words}")
      endif()
      string(APPEND held "\n   - ${part_${id}_name}: ${words}")
    endif()
    if(NOT ${prefix}_${id}_dep5 OR ${prefix}_${id}_dep5 IN_LIST granted)
      continue()
    endif()
    list(APPEND granted "${${prefix}_${id}_dep5}")
    string(APPEND license " and ${${prefix}_${id}_dep5}")
    set(body "${${prefix}_${id}_grant}")
    if(${prefix}_${id}_exception)
      file(READ "${licenses_dir}/${${prefix}_${id}_exception}" exception)
      string(APPEND body "\n\n${exception}")
    endif()
    dep5_text(body "${body}")
    string(APPEND license_paragraphs "\nLicense: ${${prefix}_${id}_dep5}\n${body}\n")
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
    foreach(kind IN ITEMS archive object)
      foreach(input IN LISTS library_${id}_inputs)
        input_fields("${input}")
        if(NOT input_kind STREQUAL kind)
          continue()
        endif()
        if(kind STREQUAL "archive")
          set(what "Linked from")
        else()
          set(what "Start file")
        endif()
        if(input_system STREQUAL "-")
          string(APPEND notice "  ${what} ${input_path}, which no package on the build machine owned\n")
        else()
          string(APPEND notice "  ${what} ${input_path}, of the package ${input_package} ${input_version}\n")
        endif()
      endforeach()
    endforeach()
    foreach(part IN LISTS linked_parts)
      if(NOT part_${part}_library STREQUAL id)
        continue()
      endif()
      list(JOIN part_${part}_linked " " members)
      if(part_${part}_spdx)
        if(generator STREQUAL "DEB")
          set(texts ${part_${part}_debian_texts})
        else()
          set(texts ${part_${part}_texts})
        endif()
        string(REPLACE ";" ", " texts "${texts}")
        set(words "${part_${part}_spdx} (${texts})")
      else()
        set(words "${part_${part}_license_words}")
      endif()
      string(APPEND notice "  Under another licence: ${members}, ${part_${part}_name}:\n"
        "    ${words}\n")
    endforeach()
    library_source(${id} source source_version)
    if(NOT source)
      string(APPEND notice "  Its source: not known, since no package owned what it was linked from\n")
    elseif(library_${id}_source_goes)
      source_dsc("${source}" "${source_version}" dsc)
      string(APPEND notice "  Its complete source is in the release beside this package: the Debian
  source package ${source} ${source_version}, that is ${dsc}
  and the files it names (dpkg-source -x ${dsc} unpacks it).
")
    else()
      string(APPEND notice "  ${library_${id}_no_source}\n")
      foreach(part IN LISTS linked_parts)
        if(part_${part}_library STREQUAL id AND library_${id}_parts_no_source)
          string(APPEND notice "  ${library_${id}_parts_no_source}\n")
          break()
        endif()
      endforeach()
      list(GET library_${id}_inputs 0 first)
      input_fields("${first}")
      if(input_system STREQUAL "dpkg")
        string(APPEND notice "  Its source is the Debian source package ${source} ${source_version}.\n")
      else()
        string(APPEND notice "  Its source is the source package ${source}.src.rpm.\n")
      endif()
    endif()
  endforeach()
  if("glibc" IN_LIST linked_libraries)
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
    foreach(id IN LISTS linked_parts)
      list(APPEND notice_files ${part_${id}_texts})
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
