# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# WebAssembly for WASI (wasm32-wasi), with Debian's clang, lld, llvm's
# strip, wasi-libc, libc++ and compiler-rt for wasm32 (clang, lld, llvm,
# wasi-libc, libc++-dev-wasm32, libc++abi-dev-wasm32,
# libclang-rt-dev-wasm32):
#   cmake -S . -B build-wasi -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/wasm32-wasi.cmake
# The program is Test.wasm; the tests run it under Node.js's WASI.
set(CMAKE_SYSTEM_NAME WASI)
# CMake's knowledge of the platform, Platform/WASI.cmake, is beside this file.
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# binutils' strip and objcopy cannot read a WebAssembly program; LLVM's can.
find_program(CMAKE_STRIP NAMES llvm-strip llvm-strip-14 REQUIRED)
find_program(CMAKE_OBJCOPY NAMES llvm-objcopy llvm-objcopy-14 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR
  node --no-warnings --experimental-wasi-unstable-preview1 "${CMAKE_CURRENT_LIST_DIR}/wasi-run.mjs")
