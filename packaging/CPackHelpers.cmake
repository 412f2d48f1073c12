# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the scripts that cpack runs: CPackOptions.cmake and the pre-
# and post-build scripts, each of which includes this file itself.

# cpack reads its scripts with no policies set: these are the build's (and
# CMP0109: a file that cannot be run is not a program).
cmake_policy(VERSION 3.16...3.25)

# find_tool(VAR TOOL WHAT): the path of TOOL in VAR, or cpack stops before it
# has made anything, saying what TOOL is for.  A file that cannot be run is
# not the tool.
macro(find_tool var tool what)
  find_program(${var} ${tool})
  if(NOT ${var})
    message(FATAL_ERROR "cpack: ${tool} not found: ${what}")
  endif()
endmacro()

# run_step(COMMAND...): runs one command of a packaging step.  When it fails,
# the packages cpack has made so far go, since they are not the packages
# they should be, and cpack stops with what the command said.
function(run_step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    if(CPACK_PACKAGE_FILES)
      file(REMOVE ${CPACK_PACKAGE_FILES})
    endif()
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "cpack: ${command}: ${status}\n${error}")
  endif()
endfunction()

# stop(MESSAGE...): cpack stops with MESSAGE, and the packages it has made
# so far go, as they are not the packages they should be: a post-build
# script's error alone fails cpack but leaves them.
function(stop)
  if(CPACK_PACKAGE_FILES)
    file(REMOVE ${CPACK_PACKAGE_FILES})
  endif()
  string(CONCAT text ${ARGN})
  message(FATAL_ERROR "${text}")
endfunction()

# read_built_facts(): the facts of the build of the configuration being
# packed (cmake/BuiltProgram.cmake): built_program, built_link_map,
# built_debug_dir, ...
macro(read_built_facts)
  if(CPACK_BUILD_CONFIG)
    set(config "${CPACK_BUILD_CONFIG}")
  else()
    set(config "${CPACK_OWN_BUILD_TYPE}")
  endif()
  if(NOT EXISTS "${CPACK_OWN_BUILT_FACTS}${config}.cmake")
    message(FATAL_ERROR "cpack: no ${config} build is configured here")
  endif()
  include("${CPACK_OWN_BUILT_FACTS}${config}.cmake")
endmacro()
