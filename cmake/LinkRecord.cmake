# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring, after LinkMode.cmake and Hardening.cmake.
# link_record(TARGET): for a static TARGET, what it was linked from, so that
# its packages say what it holds, and only that:
# - the linker writes the link map, TARGET.map;
# - after each link, RecordLinkInputs.cmake writes the record, TARGET.linked:
#   each archive that gave it members and each start file, with its checksum,
#   the package that owned it and that package's source and version;
# - before each build, CheckLinkInputs.cmake compares the recorded files with
#   the machine's, and when one has changed (an upgraded libc6-dev, another
#   copy first on the library path) the program links again.
# Sets link_map and link_record, their paths, or empty for a dynamic
# program.  The packages read the record (packaging/StaticLibraries.cmake).
set(link_record_module_dir "${CMAKE_CURRENT_LIST_DIR}")
function(link_record target)
  set(link_map "" PARENT_SCOPE)
  set(link_record "" PARENT_SCOPE)
  if(NOT link_statically)
    return()
  endif()
  accepts(accepted "" "-Wl,-Map=/dev/null" "${plain_probe_source}")
  if(NOT accepted)
    message(WARNING "The linker writes no link map: the packages cannot say what the static "
      "program holds, and cpack will refuse to make them")
    return()
  endif()
  set(map "$<TARGET_FILE:${target}>.map")
  set(record "$<TARGET_FILE:${target}>.linked")
  # -Xlinker, since -Wl would split a folder name at its commas.
  target_link_options(${target} PRIVATE -Xlinker "-Map=${map}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DMAP=${map}" "-DRECORD=${record}"
      "-DBUILD_DIR=${CMAKE_BINARY_DIR}" -P "${link_record_module_dir}/RecordLinkInputs.cmake"
    VERBATIM)
  # The link depends on a stamp that the check touches when a recorded file
  # has changed; the check runs before every build of the program.
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}-link-inputs.stamp")
  if(NOT EXISTS "${stamp}")
    file(TOUCH "${stamp}")
  endif()
  # It finds the record in the build's facts (BuiltProgram.cmake): naming
  # the program here would make the check depend on the program.
  add_custom_target(${target}-link-inputs
    COMMAND "${CMAKE_COMMAND}" "-DFACTS=${CMAKE_BINARY_DIR}/built-$<CONFIG>.cmake"
      "-DSTAMP=${stamp}" -P "${link_record_module_dir}/CheckLinkInputs.cmake"
    BYPRODUCTS "${stamp}"
    COMMENT "Checking the files ${target} was linked from"
    VERBATIM)
  add_dependencies(${target} ${target}-link-inputs)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${stamp}")
  set(link_map "${map}" PARENT_SCOPE)
  set(link_record "${record}" PARENT_SCOPE)
endfunction()
