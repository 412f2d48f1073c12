# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring.
# compressed(TARGET SOURCE VAR): a target that gzips SOURCE, a path relative
# to the current source folder, with the most compression and no name or
# timestamp, as Debian expects, and the result's path in VAR.  Where gzip is
# missing, VAR is SOURCE itself.  Used for the manual page and the Debian
# changelog.
find_program(GZIP_PROGRAM gzip)
mark_as_advanced(GZIP_PROGRAM)
function(compressed target source var)
  get_filename_component(name "${source}" NAME)
  if(GZIP_PROGRAM)
    add_custom_command(OUTPUT "${name}.gz"
      COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${name}"
      COMMAND "${GZIP_PROGRAM}" -9nf "${name}"
      DEPENDS "${source}"
      VERBATIM)
    add_custom_target(${target} ALL DEPENDS "${name}.gz")
    set(${var} "${CMAKE_CURRENT_BINARY_DIR}/${name}.gz" PARENT_SCOPE)
  else()
    set(${var} "${CMAKE_CURRENT_SOURCE_DIR}/${source}" PARENT_SCOPE)
  endif()
endfunction()
