# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Included when configuring, after every install() rule.
# cmake --build BUILD --target uninstall removes what the last install from
# BUILD put there (UninstallFiles.cmake); a whole install records its
# DESTDIR for it (RecordDestdir.cmake).
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/RecordDestdir.cmake")
add_custom_target(uninstall
  COMMAND "${CMAKE_COMMAND}" "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
    -P "${CMAKE_CURRENT_LIST_DIR}/UninstallFiles.cmake"
  VERBATIM)
