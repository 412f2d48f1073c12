# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring, after Hardening.cmake and Binutils.cmake.
# debug_symbols(TARGET): after each link, SplitDebug.cmake copies TARGET's
# debug symbols beside it, into debug/.build-id/XX/YYYY....debug (for a
# Windows program debug/PROGRAM.debug); the install's component debug,
# which only the debug packages take, carries that folder.  Sets debug_symbols_dir, that folder, or empty where objcopy
# or the linker's --build-id is missing (then the build says so once).
set(debug_symbols_module_dir "${CMAKE_CURRENT_LIST_DIR}")
function(debug_symbols target)
  set(debug_symbols_dir "" PARENT_SCOPE)
  set(dir "$<TARGET_FILE_DIR:${target}>/debug")
  # A PE program and a WebAssembly module have no GNU build-id to name them
  # by: their symbols are PROGRAM.debug, which the PE program's
  # .gnu_debuglink names (the module's external_debug_info section), and go
  # beside it, where gdb (lldb) looks for them.
  if(WIN32 OR CMAKE_SYSTEM_NAME STREQUAL "WASI")
    if(NOT CMAKE_OBJCOPY)
      message(WARNING "objcopy missing: no debug symbols for the packages")
      return()
    endif()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND "${CMAKE_COMMAND}" "-DOBJCOPY=${CMAKE_OBJCOPY}" "-DPROGRAM=$<TARGET_FILE:${target}>"
        "-DOUTPUT=${dir}" -DNAMED_BY=file -P "${debug_symbols_module_dir}/SplitDebug.cmake"
      VERBATIM)
    install(DIRECTORY "${dir}/" DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT debug EXCLUDE_FROM_ALL)
    set(debug_symbols_dir "${dir}" PARENT_SCOPE)
    return()
  endif()
  # The packager's --build-id counts, unless it turns it off.
  if(packager_link_flags MATCHES "build-id=none")
    set(build_id OFF)
  elseif(build_id_options OR packager_link_flags MATCHES "build-id")
    set(build_id ON)
  else()
    set(build_id OFF)
  endif()
  if(NOT CMAKE_OBJCOPY OR NOT build_id)
    message(WARNING "objcopy or the linker's --build-id missing: no debug symbols for the packages")
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DOBJCOPY=${CMAKE_OBJCOPY}" "-DPROGRAM=$<TARGET_FILE:${target}>"
      "-DOUTPUT=${dir}" -DNAMED_BY=build-id -P "${debug_symbols_module_dir}/SplitDebug.cmake"
    VERBATIM)
  install(DIRECTORY "${dir}/" DESTINATION lib/debug COMPONENT debug EXCLUDE_FROM_ALL)
  set(debug_symbols_dir "${dir}" PARENT_SCOPE)
endfunction()
