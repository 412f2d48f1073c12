# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# packaging/changelog, in Debian's format, is the one changelog: its newest
# entry's trailer gives the maintainer and the packages' file times, and the
# RPM's %changelog is made from it.  Included by CMakeLists.txt when
# configuring and by CPackOptions.cmake inside cpack.

# changelog_trailer(FILE MAINTAINER_VAR EPOCH_VAR): from FILE's first
# trailer line (" -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000"), the
# maintainer ("Name <address>") and the time in seconds since the epoch.
function(changelog_trailer file maintainer_var epoch_var)
  file(STRINGS "${file}" trailer REGEX "^ -- " LIMIT_COUNT 1)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT trailer MATCHES "^ -- ([^<]+ <[^>]+>)  ?(.*)$")
    message(FATAL_ERROR "${file}: no maintainer in the first trailer line: ${trailer}")
  endif()
  set(${maintainer_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  set(date "${CMAKE_MATCH_2}")
  if(NOT date MATCHES
      "^[A-Z][a-z][a-z], +([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "${file}: no date in the first trailer line: ${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  list(FIND months ${CMAKE_MATCH_2} month)
  set(year ${CMAKE_MATCH_3})
  math(EXPR clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  math(EXPR offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
  if(month LESS 0)
    message(FATAL_ERROR "${file}: unknown month in: ${trailer}")
  endif()
  # Days since 1970-01-01 of a date in the proleptic Gregorian calendar, with
  # the year counted from March so that the leap day comes last.
  if(month LESS 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 10")
  else()
    math(EXPR month "${month} - 2")
  endif()
  math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR epoch "${days} * 86400 + ${clock} - ${offset}")
  set(${epoch_var} ${epoch} PARENT_SCOPE)
endfunction()

# rpm_changelog(DEBIAN_CHANGELOG OUTPUT RELEASE): writes the entries of a
# Debian changelog as the body of an RPM %changelog, newest first:
#
#   test (1.0.0) unstable; urgency=medium         * Fri Dec 18 2026 Name <address> - 1.0.0-1
#     * A change,                           ->    - A change,
#       on two lines.                               on two lines.
#    -- Name <address>  Fri, 18 Dec 2026 ...
#
# A version without a Debian revision gets RELEASE.
function(rpm_changelog debian output release)
  file(READ "${debian}" text)
  # Lines as a list: a semicolon of the text must not split one, and a per
  # cent sign would start an rpm macro.
  string(ASCII 31 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "%" "%%" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(rpm "")
  set(body "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[^ ].* \\(([^)]+)\\) ")
      set(version "${CMAKE_MATCH_1}")
      if(NOT version MATCHES "-")
        string(APPEND version "-${release}")
      endif()
      set(body "")
    elseif(line MATCHES "^ -- (.+>)  ?([A-Z][a-z][a-z]), +([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
      string(APPEND rpm "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5}"
        " ${CMAKE_MATCH_1} - ${version}\n${body}\n")
    elseif(line MATCHES "^  \\* (.*)")
      string(APPEND body "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)")
      string(APPEND body "${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(REPLACE "${semicolon}" ";" rpm "${rpm}")
  string(STRIP "${rpm}" rpm)
  file(WRITE "${output}" "${rpm}\n")
endfunction()
