# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# What a static program's packages say it holds comes from the record that
# cmake/RecordLinkInputs.cmake writes after each link, with this; inside
# cpack and the release, StaticLibraries.cmake uses it again to name the
# package that owns a file now, where the record no longer matches.
# link_input_owner(PATH VAR): the package that installed PATH on this
# machine, as the tab-separated fields
#   SYSTEM  PACKAGE  VERSION  SOURCE  SOURCE_VERSION  BUILT_USING
# SYSTEM being dpkg or rpm, and "-" for each field where neither knows it.
find_program(LINK_INPUT_DPKG_QUERY dpkg-query)
find_program(LINK_INPUT_RPM rpm)
function(link_input_owner path var)
  # As named, and with every link followed.
  get_filename_component(real "${path}" REALPATH)
  foreach(candidate IN ITEMS "${path}" "${real}")
    if(LINK_INPUT_DPKG_QUERY)
      execute_process(COMMAND "${LINK_INPUT_DPKG_QUERY}" -S "${candidate}"
        OUTPUT_VARIABLE found RESULT_VARIABLE status ERROR_QUIET)
      if(status EQUAL 0 AND found MATCHES "(^|\n)([^ :\n]+(:[^ :\n]+)?): ")
        set(package "${CMAKE_MATCH_2}")
        execute_process(COMMAND "${LINK_INPUT_DPKG_QUERY}" -W
            "-f=\${Version}\t\${source:Package}\t\${source:Version}\t\${Built-Using}" "${package}"
          OUTPUT_VARIABLE fields RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0 AND fields MATCHES "^[^\t]+\t[^\t]+\t[^\t]+\t")
          string(REGEX REPLACE ":.*" "" name "${package}")
          if(fields MATCHES "\t$")
            string(APPEND fields "-")
          endif()
          set(${var} "dpkg\t${name}\t${fields}" PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
    if(LINK_INPUT_RPM)
      execute_process(COMMAND "${LINK_INPUT_RPM}" -qf "--qf=%{NAME}\t%{EVR}\t%{SOURCERPM}" "${candidate}"
        OUTPUT_VARIABLE fields RESULT_VARIABLE status ERROR_QUIET)
      if(status EQUAL 0 AND fields MATCHES "^([^\t\n]+)\t([^\t\n]+)\t([^\t\n]+)\\.src\\.rpm$")
        set(${var} "rpm\t${CMAKE_MATCH_1}\t${CMAKE_MATCH_2}\t${CMAKE_MATCH_3}\t-\t-" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  set(${var} "-\t-\t-\t-\t-\t-" PARENT_SCOPE)
endfunction()
