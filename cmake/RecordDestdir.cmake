# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run at install time, by install(SCRIPT), last.  CMake's install_manifest.txt
# lists the files without the DESTDIR they went under, so a whole install
# (no single component, as cmake --install runs it) keeps its DESTDIR beside
# it, in install_destdir.txt, for the uninstall target (UninstallFiles.cmake).
if(NOT CMAKE_INSTALL_COMPONENT)
  file(WRITE "${built_build_dir}/install_destdir.txt" "$ENV{DESTDIR}")
endif()
