# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by cpack once it has installed a package's files into its staging
# folder, before it packs them: whatever the umask and the source files'
# times, folders and programs are 0755, other files 0644, and every file
# time is SOURCE_DATE_EPOCH.  The Debian package and the tarballs take the
# modes from here, the RPM the modes and the times.

# CPackOptions.cmake found the tools and defines run().

# The source tarball holds the files that packaging/source-files lists, and
# nothing a build or a developer has left in the tree.
if(CPACK_TEST_SOURCE_PACKAGE)
  file(STRINGS "${CPACK_TEST_SOURCE_FILES}" files REGEX "^[^#]")
  foreach(file IN LISTS files)
    if(IS_DIRECTORY "${CPACK_TEST_SOURCE_DIR}/${file}" OR NOT EXISTS "${CPACK_TEST_SOURCE_DIR}/${file}")
      message(FATAL_ERROR "cpack: ${CPACK_TEST_SOURCE_FILES} lists ${file}, which is no file "
        "in ${CPACK_TEST_SOURCE_DIR}")
    endif()
    get_filename_component(dir "${file}" DIRECTORY)
    file(COPY "${CPACK_TEST_SOURCE_DIR}/${file}" DESTINATION "${CPACK_TEMPORARY_DIRECTORY}/${dir}")
  endforeach()
endif()

# A static program's Debian package and RPM say which libraries it holds
# parts of (StaticLibraries.cmake); the tarballs get it in Normalize.cmake,
# since cpack packs only what it installed into them.
if(CPACK_TEST_LINKED_STATICALLY AND CPACK_GENERATOR MATCHES "^(DEB|RPM)$")
  program_libraries()
  test_static_notices("${CPACK_TEMPORARY_DIRECTORY}" "${CPACK_GENERATOR}")
  if(CPACK_GENERATOR STREQUAL "DEB")
    test_built_using(CPACK_TEST_BUILT_USING)
    if(NOT CPACK_TEST_BUILT_USING)
      string(REPLACE ";" ", " unowned "${test_unowned}")
      message(WARNING "cpack: the Debian package has no Built-Using field: no Debian "
        "package owns ${unowned}, which the program holds parts of")
    endif()
  else()
    test_license_expression(CPACK_RPM_PACKAGE_LICENSE)
    foreach(file IN LISTS test_notice_files)
      list(APPEND CPACK_RPM_PROGRAM_USER_FILELIST "%license /usr/${CPACK_TEST_LICENCE_DIR}/${file}")
    endforeach()
  endif()
endif()

file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
# X: search for folders, execute only where some execute bit is set already.
run("${CPACK_TEST_CHMOD}" u=rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}" ${staged})
run("${CPACK_TEST_TOUCH}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${CPACK_TEMPORARY_DIRECTORY}"
  ${staged})
