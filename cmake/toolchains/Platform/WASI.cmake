# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The WASI platform, which CMake 3.25 does not know: read through the
# toolchain file wasm32-wasi.cmake.  A program ends in .wasm; libraries are
# static archives.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
