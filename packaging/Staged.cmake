# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by cpack once it has installed a package's files into its staging
# folder, before it packs them: whatever the umask and the source files'
# times, folders and programs are 0755, other files 0644, and every file
# time is SOURCE_DATE_EPOCH.  The Debian package and the tarball take the
# modes from here, the RPM the modes and the times.

# CPackOptions.cmake found the tools and defines run().
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
# X: search for folders, execute only where some execute bit is set already.
run("${CPACK_TEST_CHMOD}" u=rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}" ${staged})
run("${CPACK_TEST_TOUCH}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${CPACK_TEMPORARY_DIRECTORY}"
  ${staged})
