# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by cpack after it has made a package, so that the same commit gives the
# same bytes whoever builds it, under whatever umask and in whatever folder.
# - A Debian package's members (debian-binary, control.tar.*, data.tar.*) get
#   the modes of the files cpack made them from, which follow the umask: ar's
#   deterministic mode writes them again as 0644, owned by 0:0, dated 0.
# - A tarball holds the builder's user and group, and its files in the order
#   the file system lists them: it is packed again sorted by name, owned by
#   0:0, dated SOURCE_DATE_EPOCH, directories and the program 0755 and other
#   files 0644, and compressed with no name or time.
# An RPM needs nothing more.  CPackOptions.cmake found the tools and defines
# run().

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(work "${package}.normalize")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND "${CPACK_TEST_AR}" t "${package}" OUTPUT_VARIABLE members)
    string(STRIP "${members}" members)
    string(REPLACE "\n" ";" members "${members}")
    run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_AR}" x "${package}")
    file(REMOVE "${package}")
    run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_AR}" qcD "${package}" ${members})
  elseif(package MATCHES "\\.tar\\.gz$")
    run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_TAR}" -xpzf "${package}")
    file(GLOB top RELATIVE "${work}" "${work}/*")
    run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_TAR}" -cf "${package}.repacked.tar"
      --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
      --mode=u+rwX,go+rX,go-w "--mtime=@$ENV{SOURCE_DATE_EPOCH}" ${top})
    run("${CPACK_TEST_GZIP}" -9nf "${package}.repacked.tar")
    file(RENAME "${package}.repacked.tar.gz" "${package}")
  endif()
  file(REMOVE_RECURSE "${work}")
endforeach()
