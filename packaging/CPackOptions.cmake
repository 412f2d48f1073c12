# Read by cpack for each package it makes: Debian's own files (copyright,
# changelog, lintian overrides) go into the Debian package alone.
if(CPACK_GENERATOR STREQUAL "DEB")
  list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build_dir)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${build_dir}" Test debian /)
endif()
