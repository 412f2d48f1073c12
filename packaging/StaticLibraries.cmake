# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# What a statically linked program holds beside its own code, and what its
# packages must say about it: the libraries, their components and their
# licences, the files they came from and the packages that installed them
# when it was linked, and where their source is.  It reads the program's
# record of its link inputs (cmake/RecordLinkInputs.cmake), never the
# machine as it is now: that may have changed since the link, and then
# cpack refuses.  Included inside cpack by PrePackStaging.cmake and
# PostPackRepack.cmake, and by the release (release/Release.cmake).
include("${CMAKE_CURRENT_LIST_DIR}/LinkInputOwner.cmake")

# The libraries, their licences and the parts of them under other ones.
include("${CMAKE_CURRENT_LIST_DIR}/Libraries.cmake")

# read_link_record(RECORD): what the record says the program holds.  Sets,
# in the caller:
#   linked_libraries     the ids of the libraries it holds parts of, in the
#                        table's order
#   library_<id>_inputs  their archives and start files, as tab-separated
#                        record lines less the members
#   library_<id>_linked_components
#                        the ids of their components it holds parts of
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
    set(library_${id}_linked_components "")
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
    string(REPLACE " " ";" member_list "${members}")
    set(claimed "")
    # In a folder that a library has for its own alone, only the libraries
    # of that folder may claim a file.
    set(candidates ${library_ids})
    foreach(id IN LISTS library_ids)
      if(library_${id}_paths_alone AND path MATCHES "${library_${id}_paths}")
        set(candidates "")
        foreach(other IN LISTS library_ids)
          if(library_${other}_paths AND path MATCHES "${library_${other}_paths}")
            list(APPEND candidates ${other})
          endif()
        endforeach()
        break()
      endif()
    endforeach()
    foreach(id IN LISTS candidates)
      if(library_${id}_paths AND NOT path MATCHES "${library_${id}_paths}")
        continue()
      endif()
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
    foreach(component IN LISTS library_${claimed}_components)
      set(holds OFF)
      if(kind STREQUAL "archive" AND component_${component}_archives
          AND name MATCHES "${component_${component}_archives}")
        set(holds ON)
      elseif(kind STREQUAL "object" AND component_${component}_objects
          AND name MATCHES "${component_${component}_objects}")
        set(holds ON)
      elseif(kind STREQUAL "archive" AND component_${component}_within
          AND name MATCHES "${component_${component}_within}")
        foreach(member IN LISTS member_list)
          if(member MATCHES "${component_${component}_members}")
            set(holds ON)
            break()
          endif()
        endforeach()
      endif()
      if(holds AND NOT component IN_LIST library_${claimed}_linked_components)
        list(APPEND library_${claimed}_linked_components ${component})
      endif()
    endforeach()
    foreach(id IN LISTS part_ids)
      if(part_${id}_library STREQUAL claimed AND name MATCHES "${part_${id}_archives}")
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
      # In the table's order.
      set(ordered "")
      foreach(component IN LISTS library_${id}_components)
        if(component IN_LIST library_${id}_linked_components)
          list(APPEND ordered ${component})
        endif()
      endforeach()
      set(library_${id}_linked_components "${ordered}")
    endif()
  endforeach()
  foreach(id IN LISTS part_ids)
    if(part_${id}_linked)
      list(REMOVE_DUPLICATES part_${id}_linked)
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

# words_list(VAR ITEM...): the items as "A", "A and B", "A, B and C".
function(words_list var)
  set(items ${ARGN})
  list(LENGTH items n)
  if(n LESS 2)
    set(${var} "${items}" PARENT_SCOPE)
    return()
  endif()
  math(EXPR last "${n} - 1")
  list(GET items ${last} final)
  list(REMOVE_AT items ${last})
  list(JOIN items ", " head)
  set(${var} "${head} and ${final}" PARENT_SCOPE)
endfunction()

# library_name(ID VAR): the library as the program holds it: its one name,
# or the names of the components it holds, and where they come from.
function(library_name id var)
  if(NOT library_${id}_components)
    set(${var} "${library_${id}_name}" PARENT_SCOPE)
    return()
  endif()
  set(names "")
  foreach(component IN LISTS library_${id}_linked_components)
    list(APPEND names "${component_${component}_name}")
  endforeach()
  words_list(joined ${names})
  set(${var} "${joined}, from ${library_${id}_from}" PARENT_SCOPE)
endfunction()

# library_texts(ID GENERATOR VAR): the texts of library ID's licence that
# the package of GENERATOR names.
function(library_texts id generator var)
  if(generator STREQUAL "DEB")
    set(${var} "${library_${id}_debian_texts}" PARENT_SCOPE)
  else()
    set(${var} "${library_${id}_texts}" PARENT_SCOPE)
  endif()
endfunction()

# component_texts(ID VAR): the licence texts of their own of the
# components of library ID that the program holds parts of.
function(component_texts id var)
  set(texts "")
  foreach(component IN LISTS library_${id}_linked_components)
    list(APPEND texts ${component_${component}_texts})
  endforeach()
  set(${var} "${texts}" PARENT_SCOPE)
endfunction()

# library_sources(ID VAR): the Debian source packages of library ID as
# linked, as "SOURCE VERSION" items: the owner's own source and, where the
# owner was built from another's (a cross library) that its Built-Using
# names, that one too.  Empty where no package owned a file of it.
function(library_sources id var)
  set(sources "")
  foreach(input IN LISTS library_${id}_inputs)
    input_fields("${input}")
    if(input_system STREQUAL "-")
      set(${var} "" PARENT_SCOPE)
      return()
    endif()
    list(APPEND sources "${input_source} ${input_source_version}")
    if(NOT input_source MATCHES "${library_${id}_upstream}")
      string(REPLACE ", " ";" used "${input_built_using}")
      foreach(entry IN LISTS used)
        if(entry MATCHES "^([^ ]+) \\(= ([^)]+)\\)$")
          set(used_name "${CMAKE_MATCH_1}")
          set(used_version "${CMAKE_MATCH_2}")
          if(used_name MATCHES "${library_${id}_upstream}")
            list(APPEND sources "${used_name} ${used_version}")
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES sources)
  set(${var} "${sources}" PARENT_SCOPE)
endfunction()

# source_dsc(SOURCE VERSION VAR): the name of the Debian source package's
# .dsc: SOURCE_VERSION.dsc, the version without its epoch.
function(source_dsc source version var)
  string(REGEX REPLACE "^[0-9]+:" "" version "${version}")
  set(${var} "${source}_${version}.dsc" PARENT_SCOPE)
endfunction()

# built_using_field(VAR): the Debian Built-Using field for the libraries
# found: each source package and version once, the sources a cross
# library was built from too, or empty when a file has no Debian package
# to name.
function(built_using_field var)
  set(entries "")
  foreach(id IN LISTS linked_libraries)
    foreach(input IN LISTS library_${id}_inputs)
      input_fields("${input}")
      if(NOT input_system STREQUAL "dpkg")
        set(${var} "" PARENT_SCOPE)
        return()
      endif()
    endforeach()
    library_sources(${id} sources)
    foreach(source IN LISTS sources)
      string(REPLACE " " ";" source "${source}")
      list(GET source 0 name)
      list(GET source 1 version)
      list(APPEND entries "${name} (= ${version})")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES entries)
  string(REPLACE ";" ", " entries "${entries}")
  set(${var} "${entries}" PARENT_SCOPE)
endfunction()

# license_expression(VAR): the SPDX expression of what the program is made of.
function(license_expression var)
  set(expression MIT)
  foreach(id IN LISTS linked_libraries)
    string(APPEND expression " AND ${library_${id}_spdx}")
  endforeach()
  foreach(id IN LISTS linked_parts)
    string(APPEND expression " AND ${part_${id}_spdx}")
  endforeach()
  set(${var} "${expression}" PARENT_SCOPE)
endfunction()

# compiled_by(VAR): what compiled the program, from the build's facts: the
# compiler, its version and its package.
function(compiled_by var)
  set(package "")
  if(built_compiler_package)
    set(package ", of the package ${built_compiler_package}")
  endif()
  if(built_compiler_id STREQUAL "GNU")
    # Debian's mingw-w64 GCC calls itself "12-win32", which CMake reads as
    # 12.0.0: its package's upstream version is GCC's own full version.
    set(version "${built_compiler_version}")
    string(REGEX MATCH "^[0-9]+" major "${built_compiler_version}")
    if(built_compiler_package MATCHES " ([0-9]+:)?([0-9]+\\.[0-9]+\\.[0-9]+)-[^ ]*$")
      set(upstream "${CMAKE_MATCH_2}")
      if(upstream MATCHES "^${major}\\.")
        set(version "${upstream}")
      endif()
    endif()
    set(${var} "GCC ${version}${package}" PARENT_SCOPE)
  elseif(built_compiler_id MATCHES "Clang")
    set(${var} "Clang ${built_compiler_version}${package}, a compiler not based on GCC" PARENT_SCOPE)
  else()
    set(${var} "${built_compiler_id} ${built_compiler_version}${package}" PARENT_SCOPE)
  endif()
endfunction()

# dep5_text(VAR TEXT): TEXT as the lines of a Debian copyright field's
# body: each line indented by one blank, an empty line written as " .".
function(dep5_text var text)
  # No form feed, as licence texts hold between pages.
  string(ASCII 12 form_feed)
  string(REPLACE "${form_feed}" "" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${var} " ${text}" PARENT_SCOPE)
endfunction()

# license_body(PREFIX ID VAR): the body of the Debian copyright file's
# License paragraph of library or part ID: its grant, or the text of its
# grant file, then its exception's text, and LLVM's legacy licences.
function(license_body prefix id var)
  if(${prefix}_${id}_grant_file)
    file(READ "${licenses_dir}/${${prefix}_${id}_grant_file}" body)
  else()
    set(body "${${prefix}_${id}_grant}")
  endif()
  if(${prefix}_${id}_exception)
    file(READ "${licenses_dir}/${${prefix}_${id}_exception}" exception)
    string(APPEND body "\n\n${exception}")
  endif()
  if(${prefix}_${id}_legacy_text)
    file(READ "${licenses_dir}/${${prefix}_${id}_legacy_text}" legacy)
    if(NOT legacy MATCHES "\n(=+\nLegacy LLVM License[^\n]*\n=+\n.*)$")
      message(FATAL_ERROR "cpack: ${${prefix}_${id}_legacy_text} has no Legacy LLVM License")
    endif()
    string(APPEND body "\n\n${CMAKE_MATCH_1}")
  endif()
  dep5_text(body "${body}")
  set(${var} "${body}" PARENT_SCOPE)
endfunction()

# static_copyright(BASE OUTPUT): the Debian copyright file BASE, with a
# paragraph for the program as linked, what it holds and under which
# licences, each part after its library, the notices a library asks to go
# with it, and each of those licences.
function(static_copyright base output)
  file(READ "${base}" text)
  set(holders " ${CPACK_OWN_COPYRIGHT}")
  set(held "")
  set(notices "")
  set(license Expat)
  set(license_paragraphs "")
  set(granted "")
  set(entries "")
  foreach(id IN LISTS linked_libraries)
    list(APPEND entries "library:${id}")
    foreach(part IN LISTS linked_parts)
      if(part_${part}_library STREQUAL id)
        list(APPEND entries "part:${part}")
      endif()
    endforeach()
  endforeach()
  foreach(entry IN LISTS entries)
    string(REPLACE ":" ";" entry "${entry}")
    list(GET entry 0 prefix)
    list(GET entry 1 id)
    if(prefix STREQUAL "library")
      string(APPEND holders "\n ${library_${id}_copyright}")
      library_name(${id} name)
      string(APPEND held "\n - ${name}: ${library_${id}_dep5}")
      foreach(file IN LISTS library_${id}_notices)
        file(READ "${licenses_dir}/${file}" notice)
        dep5_text(notice "${notice}")
        string(REGEX REPLACE "^The " "the " lower_name "${name}")
        string(APPEND notices "\n .\n Beside ${lower_name}: ${library_${id}_notices_words}.  It follows.\n .\n${notice}")
      endforeach()
    else()
      if(part_${id}_copyright)
        string(APPEND holders "\n ${part_${id}_copyright}")
      endif()
      set(how "")
      if(part_${id}_as_well)
        set(how ", as well")
      endif()
      string(APPEND held "\n   - ${part_${id}_name}${how}: ${part_${id}_dep5}")
    endif()
    if(${prefix}_${id}_dep5 IN_LIST granted)
      continue()
    endif()
    list(APPEND granted "${${prefix}_${id}_dep5}")
    string(APPEND license " and ${${prefix}_${id}_dep5}")
    license_body(${prefix} ${id} body)
    string(APPEND license_paragraphs "\nLicense: ${${prefix}_${id}_dep5}\n${body}\n")
  endforeach()
  set(program "Files: usr/bin/Test
Copyright:${holders}
License: ${license}
Comment: The program is linked statically: beside its own code it holds parts
 of these libraries, each under the licence named:${held}${notices}
 .
 /usr/share/doc/test/NOTICE says which versions, and where their source is.
")
  # After the paragraph for the project's own files.
  if(NOT text MATCHES "^(.*\nFiles: \\*\n[^\n]+(\n[^\n]+)*\n)\n(.*)$")
    message(FATAL_ERROR "cpack: ${base} has no paragraph for Files: *")
  endif()
  file(WRITE "${output}" "${CMAKE_MATCH_1}\n${program}\n${CMAKE_MATCH_3}${license_paragraphs}")
endfunction()

# texts_words(PREFIX ID GENERATOR VAR): "SPDX (TEXT, ...)" for library or
# part ID, as the package of GENERATOR names its texts.
function(texts_words prefix id generator var)
  if(prefix STREQUAL "library")
    library_texts(${id} "${generator}" texts)
  elseif(generator STREQUAL "DEB")
    set(texts ${part_${id}_debian_texts})
  else()
    set(texts ${part_${id}_texts})
  endif()
  string(REPLACE ";" ", " texts "${texts}")
  set(${var} "${${prefix}_${id}_spdx} (${texts})" PARENT_SCOPE)
endfunction()

# wrapped(VAR FIRST NEXT TEXT): TEXT's words in lines of at most 76
# characters, the first opening with FIRST, the others with NEXT, each
# ending with a newline.  A word longer than a line has one of its own.
function(wrapped var first next text)
  string(REPLACE " " ";" words "${text}")
  set(out "")
  set(line "${first}")
  set(empty ON)
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(empty)
      string(APPEND line "${word}")
      set(empty OFF)
    elseif(length GREATER 76)
      string(APPEND out "${line}\n")
      set(line "${next}${word}")
    else()
      string(APPEND line " ${word}")
    endif()
  endforeach()
  set(${var} "${out}${line}\n" PARENT_SCOPE)
endfunction()

# static_notice(OUTPUT GENERATOR VERSION TRIPLET): the notice of the
# libraries the program holds, for a package made by GENERATOR: the Debian
# package points to the licence texts every Debian system has and to its
# copyright file, the others carry them beside the notice.
function(static_notice output generator version triplet)
  set(notice "Test ${version}, built for ${triplet}

This program is linked statically.  Beside its own code, which is under the
MIT licence, it holds parts of the libraries below, each under its own
licence.
")
  compiled_by(compiler)
  foreach(id IN LISTS linked_libraries)
    library_name(${id} name)
    texts_words(library ${id} "${generator}" licence)
    string(APPEND notice "\n${name}\n  Licence: ${licence}\n")
    if(library_${id}_scope)
      string(APPEND notice "  ${library_${id}_scope}\n")
    endif()
    if(library_${id}_legacy_words)
      if(generator STREQUAL "DEB")
        set(legacy "/usr/share/doc/test/copyright")
      else()
        component_texts(${id} legacy)
        string(REPLACE ";" ", " legacy "${legacy}")
      endif()
      string(APPEND notice "  ${library_${id}_legacy_words} (${legacy}).\n")
    endif()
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
      texts_words(part ${part} "${generator}" words)
      set(how "Under another licence")
      if(part_${part}_as_well)
        set(how "Under another licence as well")
      endif()
      wrapped(wrapped_members "  " "    " "${how}: ${members}, ${part_${part}_name}:")
      string(APPEND notice "${wrapped_members}    ${words}\n")
    endforeach()
    if(library_${id}_notices)
      if(generator STREQUAL "DEB")
        set(files /usr/share/doc/test/copyright)
      else()
        string(REPLACE ";" ", " files "${library_${id}_notices}")
      endif()
      string(APPEND notice "  Beside it: ${library_${id}_notices_words} (${files}).\n")
    endif()
    library_sources(${id} sources)
    if(NOT sources)
      string(APPEND notice "  Its source: not known, since no package owned what it was linked from\n")
      continue()
    endif()
    # The owner's source first, then the one it was built from.
    set(owner "")
    set(behind "")
    foreach(source IN LISTS sources)
      string(REPLACE " " ";" source "${source}")
      list(GET source 0 source_name)
      list(GET source 1 source_version)
      if(source_name MATCHES "${library_${id}_upstream}")
        list(APPEND behind "${source_name};${source_version}")
      else()
        list(APPEND owner "${source_name};${source_version}")
      endif()
    endforeach()
    if(library_${id}_source_goes)
      # Its own source, or the one it was built from (a cross library),
      # and then the source whose rules built that one into the package.
      set(first "${behind}")
      if(NOT first)
        set(first "${owner}")
        set(owner "")
      endif()
      list(GET first 0 first_name)
      list(GET first 1 first_version)
      source_dsc("${first_name}" "${first_version}" dsc)
      if(NOT owner)
        string(APPEND notice "  Its complete source is in the release beside this package: the Debian
  source package ${first_name} ${first_version}, that is ${dsc}
  and the files it names (dpkg-source -x ${dsc} unpacks it).\n")
      else()
        list(GET owner 0 owner_name)
        list(GET owner 1 owner_version)
        source_dsc("${owner_name}" "${owner_version}" owner_dsc)
        string(APPEND notice "  Its complete source is in the release beside this package:
  - the Debian source package ${first_name} ${first_version}, that is ${dsc}
    and the files it names (dpkg-source -x ${dsc} unpacks it);
  - the Debian source package that built the package above from it,
    ${owner_name} ${owner_version}, that is ${owner_dsc} and the files it names:
    its rules are the scripts that control the library's compilation and
    installation.\n")
      endif()
    else()
      string(REPLACE "@COMPILED_BY@" "${compiler}" no_source "${library_${id}_no_source}")
      string(APPEND notice "  ${no_source}\n")
      foreach(part IN LISTS linked_parts)
        if(part_${part}_library STREQUAL id AND library_${id}_parts_no_source)
          string(APPEND notice "  ${library_${id}_parts_no_source}\n")
          break()
        endif()
      endforeach()
      list(GET library_${id}_inputs 0 first)
      input_fields("${first}")
      if(NOT input_system STREQUAL "dpkg")
        string(APPEND notice "  Its source is the source package ${input_source}.src.rpm.\n")
      elseif(behind AND owner)
        list(GET owner 0 owner_name)
        list(GET owner 1 owner_version)
        list(GET behind 0 behind_name)
        list(GET behind 1 behind_version)
        string(APPEND notice "  Its source is the Debian source package ${owner_name} ${owner_version},
  built from ${behind_name} ${behind_version}.\n")
      else()
        string(APPEND notice "  Its source is the Debian source package ${input_source} ${input_source_version}.\n")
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
version is installed when it runs.  Its README's \"Linking against a
changed C library\" says how.
")
  endif()
  file(WRITE "${output}" "${notice}")
endfunction()

# notice_files(VAR): the files that a package other than the Debian one
# carries beside its LICENSE: the notice, then the texts of every library,
# component and part held, and the notices the libraries ask to go along.
function(notice_files var)
  set(files NOTICE)
  foreach(id IN LISTS linked_libraries)
    library_texts(${id} TGZ texts)
    component_texts(${id} own)
    list(APPEND files ${texts} ${own} ${library_${id}_notices})
  endforeach()
  foreach(id IN LISTS linked_parts)
    list(APPEND files ${part_${id}_texts})
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

# add_static_notices(ROOT GENERATOR): beside each licence in ROOT, a staged
# or unpacked package of GENERATOR, the notice of the libraries found and
# their licences' texts; the Debian package's copyright file, whose system
# has the texts, says it all instead.  The names of the files written, in
# notice_files.
macro(add_static_notices root generator)
  if("${generator}" STREQUAL "DEB")
    set(notice_files NOTICE)
    file(GLOB_RECURSE beside "${root}/copyright")
    foreach(copyright IN LISTS beside)
      static_copyright("${copyright}" "${copyright}")
    endforeach()
  else()
    notice_files(notice_files)
    file(GLOB_RECURSE beside "${root}/LICENSE")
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
