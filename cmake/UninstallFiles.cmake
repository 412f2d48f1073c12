# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Run by the uninstall target (Uninstall.cmake), as
#   cmake -DBUILD_DIR=BUILD -P UninstallFiles.cmake
# It removes every file that the last cmake --install from BUILD put there,
# as install_manifest.txt lists them, under the DESTDIR that install had,
# and says each one it removed.  Folders stay: the install did not record
# which ones it made.
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(record "${BUILD_DIR}/install_destdir.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "uninstall: nothing was installed from ${BUILD_DIR}: "
    "it has no install_manifest.txt, which cmake --install writes")
endif()
# The manifest lists the files without the DESTDIR they went under, so
# without the same DESTDIR the uninstall would remove files of the same
# names elsewhere.
set(destdir "$ENV{DESTDIR}")
if(EXISTS "${record}")
  file(READ "${record}" installed_destdir)
  if(NOT destdir STREQUAL installed_destdir)
    message(FATAL_ERROR "uninstall: the files were installed with DESTDIR='${installed_destdir}', "
      "and this uninstall has DESTDIR='${destdir}'; give it the same DESTDIR")
  endif()
endif()
file(STRINGS "${manifest}" files)
set(left "")
foreach(file IN LISTS files)
  set(path "${destdir}${file}")
  if(EXISTS "${path}" OR IS_SYMLINK "${path}")
    file(REMOVE "${path}")
    if(EXISTS "${path}" OR IS_SYMLINK "${path}")
      list(APPEND left "${path}")
    else()
      message(STATUS "Removed: ${path}")
    endif()
  else()
    message(STATUS "Not there: ${path}")
  endif()
endforeach()
if(left)
  string(REPLACE ";" ", " left "${left}")
  message(FATAL_ERROR "uninstall: could not remove ${left}")
endif()
file(REMOVE "${manifest}" "${record}")
