# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by cpack once it has installed a package's files into its staging
# folder, before it packs them (CPACK_PRE_BUILD_SCRIPTS):
# - the source tarball: copies in the files that source-files lists;
# - a static program's packages: its record of what it was linked from is
#   checked against the files it names;
# - a static program's Debian package and RPM: add the notice of the
#   libraries it holds parts of and their licences (StaticLibraries.cmake);
#   the tarballs get theirs in PostPackRepack.cmake, since cpack packs only
#   what it installed into them;
# - every package: whatever the umask and the source files' times, folders
#   and programs are 0755, other files 0644, and every file time is
#   SOURCE_DATE_EPOCH.  The Debian package and the tarballs take the modes
#   from here, the RPM the modes and the times.
include("${CMAKE_CURRENT_LIST_DIR}/CPackHelpers.cmake" NO_POLICY_SCOPE)
find_tool(CPACK_OWN_TOUCH touch "it sets the packaged files' times")
find_tool(CPACK_OWN_CHMOD chmod "it sets the packaged files' modes")

# The source tarball holds the files that source-files lists, and nothing a
# build or a developer has left in the tree.
if(CPACK_OWN_SOURCE_PACKAGE)
  file(STRINGS "${CPACK_OWN_SOURCE_FILES}" files REGEX "^[^#]")
  foreach(file IN LISTS files)
    if(IS_DIRECTORY "${CPACK_OWN_SOURCE_DIR}/${file}" OR NOT EXISTS "${CPACK_OWN_SOURCE_DIR}/${file}")
      message(FATAL_ERROR "cpack: ${CPACK_OWN_SOURCE_FILES} lists ${file}, which is no file "
        "in ${CPACK_OWN_SOURCE_DIR}")
    endif()
    get_filename_component(dir "${file}" DIRECTORY)
    file(COPY "${CPACK_OWN_SOURCE_DIR}/${file}" DESTINATION "${CPACK_TEMPORARY_DIRECTORY}/${dir}")
  endforeach()
endif()

# A static program's packages say what it was linked from, as its record
# says it.  cpack has built the program before it installed it, as it
# builds any project it packs, so the record is the last link's; when a
# file the record lists has changed since all the same (cpack told not to
# build), the packages would say what the program does not hold, and cpack
# stops here, before it packs anything.
if(CPACK_OWN_LINKED_STATICALLY AND NOT CPACK_OWN_SOURCE_PACKAGE)
  include("${CMAKE_CURRENT_LIST_DIR}/StaticLibraries.cmake")
  read_built_facts()
  read_link_record("${built_link_record}")
  check_link_record()
endif()
if(CPACK_OWN_LINKED_STATICALLY AND CPACK_GENERATOR MATCHES "^(DEB|RPM)$")
  add_static_notices("${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_GENERATOR}")
  if(CPACK_GENERATOR STREQUAL "DEB")
    # PostPackRepack.cmake adds it to the control file.
    built_using_field(CPACK_OWN_BUILT_USING)
    if(NOT CPACK_OWN_BUILT_USING)
      string(REPLACE ";" ", " unowned "${unowned_inputs}")
      message(WARNING "cpack: the Debian package has no Built-Using field: no Debian "
        "package owns ${unowned}, which the program holds parts of")
    endif()
  else()
    license_expression(CPACK_RPM_PACKAGE_LICENSE)
    foreach(file IN LISTS notice_files)
      list(APPEND CPACK_RPM_PROGRAM_USER_FILELIST "%license /usr/${CPACK_OWN_LICENSE_DIR}/${file}")
    endforeach()
  endif()
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
# X: search for folders, execute only where some execute bit is set already.
run_step("${CPACK_OWN_CHMOD}" u=rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}" ${staged})
run_step("${CPACK_OWN_TOUCH}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${CPACK_TEMPORARY_DIRECTORY}"
  ${staged})
