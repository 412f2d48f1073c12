# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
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
