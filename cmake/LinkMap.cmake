# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring, after LinkMode.cmake and Hardening.cmake.
# link_map(TARGET): a static TARGET's link map beside it, TARGET.map, which
# says which libraries it holds parts of; its packages name them and their
# licences (packaging/StaticLibraries.cmake).  Sets link_map, the map's
# path, or empty for a dynamic program.  Checked by the CI cells packages,
# cross and unowned-archive.
function(link_map target)
  set(link_map "" PARENT_SCOPE)
  if(NOT link_statically)
    return()
  endif()
  accepts(accepted "" "-Wl,-Map=/dev/null" "${plain_probe_source}")
  if(accepted)
    # -Xlinker, since -Wl would split a folder name at its commas.
    target_link_options(${target} PRIVATE -Xlinker "-Map=$<TARGET_FILE:${target}>.map")
    set(link_map "$<TARGET_FILE:${target}>.map" PARENT_SCOPE)
  endif()
endfunction()
