# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by the release target (packaging/CMakeLists.txt), as
#   cmake -DCPACK=CPACK -DBUILD_DIR=BUILD -DCONFIG=CONFIG -P Release.cmake
# It makes, in BUILD, the release: the Debian package, the RPM and the
# tarball with their debug symbols' packages, the source tarball, for a
# static program the exact source of the C library it holds parts of (the
# LGPL asks for it; library-source fetches it, or takes it from
# TEST_LIBRARY_SOURCES), and SHA256SUMS over all of them.  With
# TEST_SIGNING_KEY naming a GnuPG key in the environment it signs the RPMs
# and writes SHA256SUMS.asc, a detached, armoured signature of SHA256SUMS,
# and test-release-key.asc, the key's public part.  GnuPG finds the key as
# it always does, GNUPGHOME included.  When a step fails the release stops
# and says why, and leaves no SHA256SUMS, signature or RPM behind.  Checked
# by the CI cells release and docs-releasing.
cmake_policy(VERSION 3.16...3.25)
set(key "$ENV{TEST_SIGNING_KEY}")
set(sums "${BUILD_DIR}/SHA256SUMS")
set(signature "${sums}.asc")
file(REMOVE "${sums}" "${signature}" "${BUILD_DIR}/test-release-key.asc")

# fail(MESSAGE...): the release stops; the files in the variable doomed go.
set(doomed "")
macro(fail)
  if(doomed)
    file(REMOVE ${doomed})
  endif()
  message(FATAL_ERROR "release: " ${ARGN})
endmacro()

if(key)
  find_program(gpg_program gpg)
  find_program(rpmsign_program rpmsign)
  if(NOT gpg_program)
    fail("TEST_SIGNING_KEY is set, and gpg is not found (Debian's gnupg)")
  endif()
  if(NOT rpmsign_program)
    fail("TEST_SIGNING_KEY is set, and rpmsign is not found (Debian's rpm)")
  endif()
  execute_process(COMMAND "${gpg_program}" --batch --list-secret-keys -- "${key}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    fail("gpg has no secret key for TEST_SIGNING_KEY=${key}: ${error}")
  endif()
endif()

# The library sources a static program's release carries, by the program's
# record of what it was linked from; got before anything is made, so that
# a release that cannot have them stops at once.
set(library_sources "")
include("${BUILD_DIR}/built-${CONFIG}.cmake" OPTIONAL RESULT_VARIABLE facts)
if(NOT facts)
  fail("no ${CONFIG} build is configured in ${BUILD_DIR}")
endif()
if(built_link_record)
  include("${CMAKE_CURRENT_LIST_DIR}/../StaticLibraries.cmake")
  read_link_record("${built_link_record}")
  check_link_record()
  foreach(id IN LISTS linked_libraries)
    if(NOT library_${id}_source_goes)
      continue()
    endif()
    library_source(${id} source source_version)
    if(NOT source)
      fail("the program holds parts of ${library_${id}_name}, and no package owned what it "
        "was linked from, so the source the release must carry cannot be named")
    endif()
    execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/library-source" "${source}"
        "${source_version}" "${BUILD_DIR}"
      RESULT_VARIABLE status OUTPUT_VARIABLE names ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      fail("the program holds parts of ${library_${id}_name} ${source} ${source_version}, "
        "whose source the release must carry, and it cannot be had. Nothing was made or "
        "signed.\n${error}")
    endif()
    string(STRIP "${names}" names)
    string(REPLACE "\n" ";" names "${names}")
    foreach(name IN LISTS names)
      list(APPEND library_sources "${BUILD_DIR}/${name}")
      list(APPEND doomed "${BUILD_DIR}/${name}")
      message(STATUS "Source of ${source} ${source_version}: ${BUILD_DIR}/${name}")
    endforeach()
  endforeach()
endif()

# made(VAR OUTPUT): the files that a cpack run's OUTPUT says it made.
function(made var output)
  string(REGEX MATCHALL "(- package: [^\n]+ generated\\.|cpack: and its debug symbols: [^\n]+)"
    lines "${output}")
  set(files "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^(- package: |cpack: and its debug symbols: )" "" file "${line}")
    string(REGEX REPLACE " generated\\.$" "" file "${file}")
    list(APPEND files "${file}")
  endforeach()
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

set(configuration "")
if(CONFIG)
  set(configuration -C "${CONFIG}")
endif()
set(artefacts "")
set(rpms "")
foreach(run "-G;DEB" "-G;RPM" "-G;TGZ" "--config;CPackSourceConfig.cmake")
  execute_process(COMMAND "${CPACK}" ${run} ${configuration}
    WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  string(REPLACE ";" " " run "${run}")
  if(NOT status EQUAL 0)
    fail("cpack ${run} failed:\n${output}")
  endif()
  made(files "${output}")
  if(NOT files)
    fail("cpack ${run} made nothing:\n${output}")
  endif()
  foreach(file IN LISTS files)
    message(STATUS "Made: ${file}")
    if(file MATCHES "\\.rpm$")
      list(APPEND rpms "${file}")
    endif()
  endforeach()
  list(APPEND artefacts ${files})
endforeach()
list(APPEND artefacts ${library_sources})

if(key)
  # Each RPM is signed as a copy, which then takes its name.
  list(APPEND doomed ${rpms})
  foreach(rpm IN LISTS rpms)
    get_filename_component(name "${rpm}" NAME)
    set(copy "${BUILD_DIR}/release-signing/${name}")
    file(REMOVE_RECURSE "${BUILD_DIR}/release-signing")
    file(MAKE_DIRECTORY "${BUILD_DIR}/release-signing")
    configure_file("${rpm}" "${copy}" COPYONLY)
    list(APPEND doomed "${copy}")
    execute_process(COMMAND "${rpmsign_program}" --define "__gpg ${gpg_program}"
        --define "_gpg_name ${key}" --addsign "${copy}"
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      fail("rpmsign --addsign ${name} failed, so no RPM is left:\n${output}")
    endif()
    file(RENAME "${copy}" "${rpm}")
    message(STATUS "Signed: ${rpm}")
  endforeach()
  file(REMOVE_RECURSE "${BUILD_DIR}/release-signing")
  # The signed RPMs stay doomed: should a signature below fail, no part of
  # the release may look signed.
  list(REMOVE_ITEM doomed "${copy}")
endif()

# SHA256SUMS, as sha256sum writes it, for sha256sum -c in BUILD.
set(names "")
foreach(file IN LISTS artefacts)
  get_filename_component(dir "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME)
  if(NOT dir STREQUAL BUILD_DIR)
    fail("cpack made ${file} outside ${BUILD_DIR}")
  endif()
  list(APPEND names "${name}")
endforeach()
list(SORT names)
set(lines "")
foreach(name IN LISTS names)
  file(SHA256 "${BUILD_DIR}/${name}" hash)
  string(APPEND lines "${hash}  ${name}\n")
endforeach()
file(WRITE "${sums}" "${lines}")
list(APPEND doomed "${sums}")
message(STATUS "Made: ${sums}")

if(key)
  list(APPEND doomed "${signature}.new")
  execute_process(COMMAND "${gpg_program}" --batch --yes --local-user "${key}" --armor
      --detach-sign --output "${signature}.new" "${sums}"
    RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    fail("gpg could not sign SHA256SUMS: ${error}")
  endif()
  file(RENAME "${signature}.new" "${signature}")
  list(APPEND doomed "${signature}" "${BUILD_DIR}/test-release-key.asc")
  message(STATUS "Signed: ${signature}")
  # The public key that checks them, for users to import once they have
  # checked its fingerprint with the maintainers.
  execute_process(COMMAND "${gpg_program}" --batch --armor --export -- "${key}"
    OUTPUT_FILE "${BUILD_DIR}/test-release-key.asc" RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    fail("gpg could not export the public key: ${error}")
  endif()
  message(STATUS "Made: ${BUILD_DIR}/test-release-key.asc")
else()
  message(STATUS "Not signed: set TEST_SIGNING_KEY to a GnuPG key to sign the release")
endif()
