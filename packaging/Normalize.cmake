# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by cpack after it has made its packages, so that the same commit gives
# the same bytes whoever builds it, under whatever umask and in whatever
# folder, and so that each says what cpack cannot make it say.
# - A Debian package's members (debian-binary, control.tar.*, data.tar.*) get
#   the modes of the files cpack made them from, which follow the umask: ar's
#   deterministic mode writes them again as 0644, owned by 0:0, dated 0.
# - The Debian control file gets a static program's Built-Using, which cpack
#   knows nothing of.
# - Beside the Debian package goes the package of the program's debug
#   symbols, as debhelper makes one: test-dbgsym_VERSION_ARCH.ddeb.  cpack
#   cannot name a package .ddeb, so it is made here.
# - A tarball holds the builder's user and group, and its files in the order
#   the file system lists them: it is packed again sorted by name, owned by
#   root, dated SOURCE_DATE_EPOCH, directories and the program 0755 and other
#   files 0644, and compressed with no name or time.  A static program's
#   tarballs get the notice of the libraries it holds beside their LICENSE
#   (StaticLibraries.cmake).
# An RPM needs nothing more.  CPackOptions.cmake found the tools and defines
# run().

# tar_again(WORK TARBALL MEMBER...): packs the MEMBERs of WORK, as they are
# named there and in that order, into the gzipped TARBALL.
function(tar_again work tarball)
  run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_TAR}" -cf "${tarball}.repacked"
    --format=gnu --sort=name --owner=root:0 --group=root:0
    --mode=u+rwX,go+rX,go-w "--mtime=@$ENV{SOURCE_DATE_EPOCH}" ${ARGN})
  run("${CPACK_TEST_GZIP}" -9nf "${tarball}.repacked")
  file(RENAME "${tarball}.repacked.gz" "${tarball}")
endfunction()

# dbgsym_package(DIR HEAD TAIL): the package of the debug symbols
# .build-id/HEAD/TAIL.debug, made in DIR.
function(dbgsym_package output_dir head tail)
  set(name "${CPACK_PACKAGE_NAME}-dbgsym")
  set(ddeb "${output_dir}/${name}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.ddeb")
  set(root "${CPACK_TOPLEVEL_DIRECTORY}/${name}")
  file(REMOVE_RECURSE "${root}")
  set(file "usr/lib/debug/.build-id/${head}/${tail}.debug")
  file(COPY "${test_debug_dir}/.build-id/${head}/${tail}.debug"
    DESTINATION "${root}/usr/lib/debug/.build-id/${head}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(MAKE_DIRECTORY "${root}/usr/share/doc")
  file(SIZE "${root}/${file}" size)
  # As dpkg-gencontrol counts it: KiB per file, rounded up, and one for each
  # folder and link.
  math(EXPR kib "(${size} + 1023) / 1024 + 8")
  file(MD5 "${root}/${file}" md5)
  file(WRITE "${root}/DEBIAN/control" "Package: ${name}
Source: ${CPACK_PACKAGE_NAME}
Version: ${CPACK_PACKAGE_VERSION}
Auto-Built-Package: debug-symbols
Architecture: ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}
Maintainer: ${CPACK_PACKAGE_CONTACT}
Installed-Size: ${kib}
Depends: ${CPACK_PACKAGE_NAME} (= ${CPACK_PACKAGE_VERSION})
Section: debug
Priority: optional
Description: debug symbols for ${CPACK_PACKAGE_NAME}
Build-Ids: ${head}${tail}
")
  file(WRITE "${root}/DEBIAN/md5sums" "${md5}  ${file}\n")
  file(GLOB_RECURSE staged LIST_DIRECTORIES true "${root}/*")
  run("${CPACK_TEST_CHMOD}" u=rwX,go=rX "${root}" ${staged})
  # Its documentation is the program's, as for the debug symbols packages
  # that debhelper makes.
  file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${name}" SYMBOLIC)
  run("${CPACK_TEST_TOUCH}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" "${root}" ${staged}
    "${root}/usr/share/doc/${name}")
  # run() removes it too if this fails.
  list(APPEND CPACK_PACKAGE_FILES "${ddeb}")
  run("${CPACK_TEST_DPKG_DEB}" --root-owner-group -Zgzip -z9 --build "${root}" "${ddeb}")
  file(REMOVE_RECURSE "${root}")
  message(STATUS "cpack: and its debug symbols: ${ddeb}")
endfunction()

# What a static program holds, once for all its tarballs.
set(notices OFF)
if(CPACK_GENERATOR STREQUAL "TGZ" AND CPACK_TEST_LINKED_STATICALLY AND NOT CPACK_TEST_SOURCE_PACKAGE)
  set(notices ON)
  program_libraries()
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(work "${package}.normalize")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND "${CPACK_TEST_AR}" t "${package}" OUTPUT_VARIABLE members)
    string(STRIP "${members}" members)
    string(REPLACE "\n" ";" members "${members}")
    run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_AR}" x "${package}")
    if(CPACK_TEST_BUILT_USING)
      if(NOT EXISTS "${work}/control.tar.gz")
        message(FATAL_ERROR "cpack: ${package} has no control.tar.gz")
      endif()
      file(MAKE_DIRECTORY "${work}/control")
      run("${CMAKE_COMMAND}" -E chdir "${work}/control" "${CPACK_TEST_TAR}" -xzf ../control.tar.gz)
      execute_process(COMMAND "${CPACK_TEST_TAR}" -tzf "${work}/control.tar.gz"
        OUTPUT_VARIABLE entries)
      string(STRIP "${entries}" entries)
      string(REPLACE "\n" ";" entries "${entries}")
      # One paragraph: cpack ends it with an empty line.
      file(READ "${work}/control/control" control)
      string(REGEX REPLACE "\n+$" "\n" control "${control}")
      file(WRITE "${work}/control/control" "${control}Built-Using: ${CPACK_TEST_BUILT_USING}\n")
      tar_again("${work}/control" "${work}/control.tar.gz" --no-recursion ${entries})
    endif()
    file(REMOVE "${package}")
    run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_AR}" qcD "${package}" ${members})
  elseif(package MATCHES "\\.tar\\.gz$")
    run("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_TEST_TAR}" -xpzf "${package}")
    if(notices)
      test_static_notices("${work}" TGZ)
    endif()
    file(GLOB top RELATIVE "${work}" "${work}/*")
    tar_again("${work}" "${package}" ${top})
  endif()
  file(REMOVE_RECURSE "${work}")
endforeach()
# Last, so that a failed step before leaves no debug symbols package.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_TEST_DEBUG_SYMBOLS)
  program_built()
  file(GLOB debug RELATIVE "${test_debug_dir}/.build-id" "${test_debug_dir}/.build-id/*/*.debug")
  if(NOT debug MATCHES "^([0-9a-f][0-9a-f])/([0-9a-f]+)\\.debug$")
    file(REMOVE ${CPACK_PACKAGE_FILES})
    message(FATAL_ERROR "cpack: ${test_program} has no debug symbols beside it")
  endif()
  dbgsym_package("${CPACK_OUTPUT_FILE_PREFIX}" "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
endif()
