# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by cpack after it has made a generator's packages, first of its
# post-build scripts (CPACK_POST_BUILD_SCRIPTS), so that the same commit
# gives the same bytes whoever builds it, under whatever umask and in
# whatever folder, and so that each package says what cpack cannot make it
# say:
# - a Debian package's members (debian-binary, control.tar.*, data.tar.*) get
#   the modes of the files cpack made them from, which follow the umask: ar's
#   deterministic mode writes them again as 0644, owned by 0:0, dated 0;
# - the Debian control file gets an Installed-Size counted as dpkg-gencontrol
#   counts it, KiB per file rounded up and one for each folder and link
#   (cpack adds the sizes of the folders as the file system reports them,
#   which differ from one file system to another), and a static program's
#   Built-Using, which cpack knows nothing of (PrePackStaging.cmake worked
#   it out);
# - a tarball holds the builder's user and group, and its files in the order
#   the file system lists them: it is packed again sorted by name, owned by
#   root, dated SOURCE_DATE_EPOCH, directories and the program 0755 and other
#   files 0644, and compressed with no name or time.  A static program's
#   tarballs get the notice of the libraries it holds beside their LICENSE
#   (StaticLibraries.cmake);
# - a ZIP (a Windows program's) is laid out as Windows users expect it
#   (PlatformPackage.cmake), with its README and the notices, and packed
#   again the same way, with zip: its files in the order of their names,
#   dated SOURCE_DATE_EPOCH (in UTC, as a ZIP's times are local), 0755 and
#   0644, with no extra fields;
# - the program's tarball gets its README (PlatformPackage.cmake), and a
#   WASI program's its runner.
# An RPM needs nothing more.
include("${CMAKE_CURRENT_LIST_DIR}/CPackHelpers.cmake" NO_POLICY_SCOPE)
include("${CMAKE_CURRENT_LIST_DIR}/PlatformPackage.cmake")

# tar_again(WORK TARBALL MEMBER...): packs the MEMBERs of WORK, as they are
# named there and in that order, into the gzipped TARBALL.
function(tar_again work tarball)
  run_step("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_OWN_TAR}" -cf "${tarball}.repacked"
    --format=gnu --sort=name --owner=root:0 --group=root:0
    --mode=u+rwX,go+rX,go-w "--mtime=@$ENV{SOURCE_DATE_EPOCH}" ${ARGN})
  run_step("${CPACK_OWN_GZIP}" -9nf "${tarball}.repacked")
  file(RENAME "${tarball}.repacked.gz" "${tarball}")
endfunction()

if(CPACK_GENERATOR MATCHES "^(DEB|TGZ)$")
  find_tool(CPACK_OWN_TAR tar "it packs the packages again")
  find_tool(CPACK_OWN_GZIP gzip "it compresses the packages")
endif()
if(CPACK_GENERATOR STREQUAL "DEB")
  find_tool(CPACK_OWN_AR ar "it writes the Debian package's members again")
endif()
if(CPACK_GENERATOR STREQUAL "ZIP")
  find_tool(CPACK_OWN_ZIP zip "it packs the ZIP again, reproducibly")
  find_tool(CPACK_OWN_TOUCH touch "it sets the packaged files' times")
endif()

# zip_again(WORK ZIP): packs the files of WORK, sorted by name, into ZIP
# with zip -X: no extra fields, whose times (the change time among them)
# would differ from one build to the next; each entry is dated
# SOURCE_DATE_EPOCH in a ZIP's local time, which the packing takes as UTC.
function(zip_again work zip)
  file(GLOB_RECURSE files RELATIVE "${work}" "${work}/*")
  list(SORT files)
  string(REPLACE ";" "\n" listing "${files}")
  file(WRITE "${work}.files" "${listing}\n")
  file(GLOB_RECURSE all LIST_DIRECTORIES true "${work}/*")
  run_step("${CPACK_OWN_TOUCH}" -h -d "@$ENV{SOURCE_DATE_EPOCH}" ${all})
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${CPACK_OWN_ZIP}" -X -D -9 -q "${zip}.repacked" -@
    WORKING_DIRECTORY "${work}" INPUT_FILE "${work}.files" RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    file(REMOVE ${CPACK_PACKAGE_FILES})
    message(FATAL_ERROR "cpack: zip -X -D -9: ${status}\n${error}")
  endif()
  file(REMOVE "${work}.files")
  file(RENAME "${zip}.repacked" "${zip}")
endfunction()

# What a static program holds, once for all its tarballs.
set(notices OFF)
if(CPACK_GENERATOR MATCHES "^(TGZ|ZIP)$" AND CPACK_OWN_LINKED_STATICALLY AND NOT CPACK_OWN_SOURCE_PACKAGE)
  set(notices ON)
  include("${CMAKE_CURRENT_LIST_DIR}/StaticLibraries.cmake")
  read_built_facts()
  read_link_record("${built_link_record}")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  set(work "${package}.normalize")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  if(package MATCHES "\\.deb$")
    execute_process(COMMAND "${CPACK_OWN_AR}" t "${package}" OUTPUT_VARIABLE members)
    string(STRIP "${members}" members)
    string(REPLACE "\n" ";" members "${members}")
    run_step("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_OWN_AR}" x "${package}")
    foreach(member IN ITEMS control.tar.gz data.tar.gz)
      if(NOT EXISTS "${work}/${member}")
        message(FATAL_ERROR "cpack: ${package} has no ${member}")
      endif()
    endforeach()
    file(MAKE_DIRECTORY "${work}/control")
    run_step("${CMAKE_COMMAND}" -E chdir "${work}/control" "${CPACK_OWN_TAR}" -xzf ../control.tar.gz)
    execute_process(COMMAND "${CPACK_OWN_TAR}" -tzf "${work}/control.tar.gz"
      OUTPUT_VARIABLE entries)
    string(STRIP "${entries}" entries)
    string(REPLACE "\n" ";" entries "${entries}")
    # KiB per file, rounded up, and one for each folder and link.
    execute_process(COMMAND "${CPACK_OWN_TAR}" -tvzf "${work}/data.tar.gz" OUTPUT_VARIABLE listing)
    string(REPLACE "\n" ";" listing "${listing}")
    set(kib 0)
    foreach(line IN LISTS listing)
      if(line MATCHES "^-[^ ]* +[^ ]+ +([0-9]+) ")
        math(EXPR kib "${kib} + (${CMAKE_MATCH_1} + 1023) / 1024")
      elseif(line MATCHES "^[dlh]" AND NOT line MATCHES " \\./$")
        math(EXPR kib "${kib} + 1")
      endif()
    endforeach()
    # One paragraph: cpack ends it with an empty line.
    file(READ "${work}/control/control" control)
    string(REGEX REPLACE "\n+$" "\n" control "${control}")
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
    if(CPACK_OWN_BUILT_USING)
      string(APPEND control "Built-Using: ${CPACK_OWN_BUILT_USING}\n")
    endif()
    file(WRITE "${work}/control/control" "${control}")
    tar_again("${work}/control" "${work}/control.tar.gz" --no-recursion ${entries})
    file(REMOVE "${package}")
    run_step("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_OWN_AR}" qcD "${package}" ${members})
  elseif(package MATCHES "\\.tar\\.gz$")
    run_step("${CMAKE_COMMAND}" -E chdir "${work}" "${CPACK_OWN_TAR}" -xpzf "${package}")
    if(notices)
      add_static_notices("${work}" TGZ)
    endif()
    tarball_extras("${work}")
    file(GLOB top RELATIVE "${work}" "${work}/*")
    tar_again("${work}" "${package}" ${top})
  elseif(package MATCHES "\\.zip$")
    run_step("${CMAKE_COMMAND}" -E chdir "${work}" "${CMAKE_COMMAND}" -E tar xf "${package}")
    if(notices)
      add_static_notices("${work}" ZIP)
    endif()
    windows_layout("${work}")
    # The modes the staging gave, whatever the umask of the unpacking.
    file(GLOB_RECURSE unpacked LIST_DIRECTORIES true "${work}/*")
    find_tool(CPACK_OWN_CHMOD chmod "it sets the packaged files' modes")
    run_step("${CPACK_OWN_CHMOD}" u=rwX,go=rX ${unpacked})
    zip_again("${work}" "${package}")
  endif()
  file(REMOVE_RECURSE "${work}")
endforeach()
