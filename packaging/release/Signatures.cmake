# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The sums and signatures of a release folder.  Included by Release.cmake,
# for one build folder; run on its own by release-targets, for the folder
# of every target's release:
#   cmake -DDIR=FOLDER -P Signatures.cmake
# which takes every file in FOLDER but the ones it writes.
# - With TEST_SIGNING_KEY naming a GnuPG key in the environment, each RPM is
#   signed with rpmsign, with that key and not gpg's default one;
# - SHA256SUMS, as sha256sum writes it, covers every file;
# - with the key, SHA256SUMS.asc is a detached, armoured signature of
#   SHA256SUMS, and test-release-key.asc the key's public part, that key
#   alone.
# GnuPG finds the key as it always does, GNUPGHOME included.  When a step
# fails the release stops, says why, and leaves no SHA256SUMS, signature or
# RPM behind.
cmake_policy(VERSION 3.16...3.25)

# release_fail(MESSAGE...): the release stops; the files in the variable
# release_doomed go.
macro(release_fail)
  if(release_doomed)
    file(REMOVE ${release_doomed})
  endif()
  message(FATAL_ERROR "release: " ${ARGN})
endmacro()

# release_check_key(): key, gpg_program and rpmsign_program, when
# TEST_SIGNING_KEY is set; the release stops where gpg lacks the key.
macro(release_check_key)
  set(key "$ENV{TEST_SIGNING_KEY}")
  if(key)
    find_program(gpg_program gpg)
    find_program(rpmsign_program rpmsign)
    if(NOT gpg_program)
      release_fail("TEST_SIGNING_KEY is set, and gpg is not found (Debian's gnupg)")
    endif()
    if(NOT rpmsign_program)
      release_fail("TEST_SIGNING_KEY is set, and rpmsign is not found (Debian's rpm)")
    endif()
    execute_process(COMMAND "${gpg_program}" --batch --list-secret-keys -- "${key}"
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      release_fail("gpg has no secret key for TEST_SIGNING_KEY=${key}: ${error}")
    endif()
  endif()
endmacro()

# release_sign(DIR NAME...): signs the RPMs among the files NAME... of DIR,
# writes SHA256SUMS over them all, and with the key, its signature and the
# public key.  release_check_key() first.
macro(release_sign dir)
  set(names ${ARGN})
  set(sums "${dir}/SHA256SUMS")
  set(signature "${sums}.asc")
  set(public_key "${dir}/test-release-key.asc")
  file(REMOVE "${sums}" "${signature}" "${public_key}")
  if(key)
    # Each RPM is signed as a copy, which then takes its name; the signed
    # RPMs stay doomed, so that no part of a release whose signature fails
    # below may look signed.
    foreach(name IN LISTS names)
      if(NOT name MATCHES "\\.rpm$")
        continue()
      endif()
      list(APPEND release_doomed "${dir}/${name}")
    endforeach()
    foreach(name IN LISTS names)
      if(NOT name MATCHES "\\.rpm$")
        continue()
      endif()
      set(copy "${dir}/release-signing/${name}")
      file(REMOVE_RECURSE "${dir}/release-signing")
      file(MAKE_DIRECTORY "${dir}/release-signing")
      configure_file("${dir}/${name}" "${copy}" COPYONLY)
      list(APPEND release_doomed "${copy}")
      execute_process(COMMAND "${rpmsign_program}" --define "__gpg ${gpg_program}"
          --define "_gpg_name ${key}" --addsign "${copy}"
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
      if(NOT status EQUAL 0)
        release_fail("rpmsign --addsign ${name} failed, so no RPM is left:\n${output}")
      endif()
      file(RENAME "${copy}" "${dir}/${name}")
      list(REMOVE_ITEM release_doomed "${copy}")
      message(STATUS "Signed: ${dir}/${name}")
    endforeach()
    file(REMOVE_RECURSE "${dir}/release-signing")
  endif()

  # As sha256sum writes it, in the C locale's order of the names, for
  # sha256sum -c in DIR.
  list(SORT names)
  set(lines "")
  foreach(name IN LISTS names)
    file(SHA256 "${dir}/${name}" hash)
    string(APPEND lines "${hash}  ${name}\n")
  endforeach()
  list(APPEND release_doomed "${sums}")
  file(WRITE "${sums}" "${lines}")
  message(STATUS "Made: ${sums}")

  if(key)
    list(APPEND release_doomed "${signature}.new" "${signature}" "${public_key}")
    execute_process(COMMAND "${gpg_program}" --batch --yes --local-user "${key}" --armor
        --detach-sign --output "${signature}.new" "${sums}"
      RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      release_fail("gpg could not sign SHA256SUMS: ${error}")
    endif()
    file(RENAME "${signature}.new" "${signature}")
    message(STATUS "Signed: ${signature}")
    # The public key that checks them, for users to import once they have
    # checked its fingerprint with the maintainers: that one key, without
    # the others of the keyring.
    execute_process(COMMAND "${gpg_program}" --batch --armor --export -- "${key}"
      OUTPUT_FILE "${public_key}" RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
      release_fail("gpg could not export the public key: ${error}")
    endif()
    message(STATUS "Made: ${public_key}")
  else()
    message(STATUS "Not signed: set TEST_SIGNING_KEY to a GnuPG key to sign the release")
  endif()
endmacro()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  set(release_doomed "")
  if(NOT IS_DIRECTORY "${DIR}")
    release_fail("no folder ${DIR} to sign")
  endif()
  release_check_key()
  file(GLOB files RELATIVE "${DIR}" "${DIR}/*")
  set(names "")
  foreach(name IN LISTS files)
    if(NOT IS_DIRECTORY "${DIR}/${name}"
        AND NOT name MATCHES "^(SHA256SUMS|SHA256SUMS\\.asc|test-release-key\\.asc)$")
      list(APPEND names "${name}")
    endif()
  endforeach()
  release_sign("${DIR}" ${names})
endif()
