# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run before each build of a static program (LinkRecord.cmake), as
#   cmake -DFACTS=BUILD/built-CONFIG.cmake -DSTAMP=FILE -P CheckLinkInputs.cmake
# When a file the program was linked from, as its record lists it, is gone
# or no longer the same bytes, this touches STAMP, on which the link
# depends: the program links again, and its record is written anew.
include("${FACTS}")
if(NOT built_link_record OR NOT EXISTS "${built_link_record}")
  return()
endif()
file(STRINGS "${built_link_record}" lines REGEX "^(archive|object)\t")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 1 path)
  list(GET fields 2 recorded)
  set(now "")
  if(EXISTS "${path}")
    file(SHA256 "${path}" now)
  endif()
  if(NOT now STREQUAL recorded)
    message(STATUS "${path} has changed since the program was linked: it links again")
    file(TOUCH "${STAMP}")
    return()
  endif()
endforeach()
