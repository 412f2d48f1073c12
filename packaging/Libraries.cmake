# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The libraries a static program may hold parts of, what their licences are
# and what a package of the program must say of them: the table that
# StaticLibraries.cmake reads.  A library of an archive or start file that
# this table does not know stops cpack.
set(licenses_dir "${CMAKE_CURRENT_LIST_DIR}/licenses")

# The libraries.  Each: an id; the archives and the start files that belong
# to it (and where another library has files of the same names, the folders
# they are in); its components, each named when the program holds a part of it;
# where it comes from, after their names ("from GCC"), or its one name; its
# copyright holders; its licence as SPDX and as Debian's copyright format
# write it; the texts of that licence in packaging/licenses, and the same
# texts as a Debian system holds them; further notices it asks to go with
# the program; its grant, for the Debian copyright file; the Debian source
# package it is built from, for a package built from another's (a cross
# library) that names it in its Built-Using; and whether its source must go
# with the program, or else why not.
#
# A component: its name, the archives and start files that are its, and
# for one built into another's archive the members that are its there
# (Debian builds libc++abi into libc++.a); and its own licence texts.
# A library's folders (paths), where they are its alone (paths_alone), hold
# no file of a library without them: an archive there that no library of
# those folders names stops cpack, even where another library's names would
# match it (glibc's libm.a and libpthread.a have namesakes in MinGW-w64's
# folder).
set(library_ids wasi mingw winpthreads glibc gcc llvm)

# WebAssembly's C library: wasi-libc, with musl's, cloudlibc's and
# dlmalloc's code, as its LICENSE says.
set(library_wasi_paths "^/usr/lib/wasm32-wasi/")
set(library_wasi_archives "^lib(c|c-printscan-[a-z-]+|m|wasi-emulated-[a-z-]+|dl|pthread|rt|util|resolv|crypt|xnet)\\.a$")
set(library_wasi_objects "^crt1(-command|-reactor)?\\.o$")
set(library_wasi_components "")
set(library_wasi_name "wasi-libc, WebAssembly's C library")
set(library_wasi_copyright "Dan Gohman, the wasi-libc contributors, Rich Felker and the other authors of musl, Nuxi and the contributors of cloudlibc")
set(library_wasi_spdx "Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT")
set(library_wasi_dep5 "Apache-2.0 with LLVM-exception exception or Apache-2.0 or Expat")
set(library_wasi_texts COPYING.wasi-libc COPYING.Apache-2.0 COPYING.LLVM-exception COPYING.wasi-libc-MIT)
set(library_wasi_debian_texts /usr/share/common-licenses/Apache-2.0 /usr/share/doc/test/copyright)
set(library_wasi_notices COPYING.musl COPYING.cloudlibc)
set(library_wasi_notices_words
  "the licences of the code it holds from musl (MIT) and cloudlibc (BSD-2-Clause); dlmalloc's is CC0-1.0, which asks for none")
set(library_wasi_upstream "^wasi-libc$")
set(library_wasi_source_goes OFF)
set(library_wasi_no_source "Its source need not go with the program: none of its licences asks
  for it.")

# The MinGW-w64 runtime, that a Windows program is linked with, and the
# import libraries of the Windows DLLs it calls (msvcrt.dll, kernel32.dll,
# ...), which are Windows' own.  Its COPYING.MinGW-w64-runtime.txt is the
# notice that its ZPL-2.1 clause 2, and the licences of its parts, ask a
# binary's documentation to reproduce.
set(library_mingw_paths "^/usr/(x86_64|i686)-w64-mingw32/lib/")
set(library_mingw_paths_alone ON)
# Those GCC links a program with by default: the runtime's own, and the
# import libraries of the Windows DLLs.
set(library_mingw_archives "^lib(mingw32|mingwex|moldname|msvcrt|kernel32|advapi32|shell32|user32)\\.a$")
set(library_mingw_objects "^[a-z0-9_]*crt[a-z0-9_]*\\.o$")
set(library_mingw_components "")
set(library_mingw_name "The MinGW-w64 runtime")
set(library_mingw_copyright "the mingw-w64 project")
set(library_mingw_spdx "ZPL-2.1")
# What the licence covers, in one line of the notice.
set(library_mingw_scope "ZPL-2.1 is the runtime's licence as a whole: its members not
  named below are under it, or in the public domain where
  COPYING.MinGW-w64-runtime says so (its start-up code and others).")
set(library_mingw_dep5 "ZPL-2.1")
set(library_mingw_texts COPYING.MinGW-w64-runtime)
set(library_mingw_debian_texts /usr/share/doc/test/copyright)
set(library_mingw_grant_file COPYING.MinGW-w64-runtime)
set(library_mingw_upstream "^mingw-w64$")
set(library_mingw_source_goes OFF)
set(library_mingw_no_source "Its source need not go with the program: ZPL-2.1 asks only that a
  binary's documentation reproduce its notice, which
  COPYING.MinGW-w64-runtime does, with those of its parts under other
  licences.")

# winpthreads, MinGW-w64's POSIX threads, which Debian's mingw-w64
# compilers with POSIX threads (g++-mingw-w64-*-posix) link; built from the
# runtime's source package, under its own licences, as its COPYING says.
set(library_winpthreads_paths "${library_mingw_paths}")
set(library_winpthreads_archives "^lib(win)?pthread\\.a$")
set(library_winpthreads_objects "^$")
set(library_winpthreads_components "")
set(library_winpthreads_name "winpthreads, MinGW-w64's POSIX threads library")
set(library_winpthreads_copyright "the mingw-w64 project and Lockless Inc.")
set(library_winpthreads_spdx "MIT AND BSD-3-Clause")
set(library_winpthreads_dep5 "Expat and BSD-3-clause")
set(library_winpthreads_texts COPYING.winpthreads)
set(library_winpthreads_debian_texts /usr/share/doc/test/copyright)
set(library_winpthreads_grant_file COPYING.winpthreads)
set(library_winpthreads_upstream "^mingw-w64$")
set(library_winpthreads_source_goes OFF)
set(library_winpthreads_no_source "Its source need not go with the program: its licences ask only
  that a binary's documentation reproduce their notices, which
  COPYING.winpthreads does.")

set(library_glibc_archives
  "^lib(c|c_nonshared|m|mvec|pthread|dl|rt|util|resolv|anl)(-[0-9][0-9.]*)?\\.a$")
set(library_glibc_objects "^[SgMr]?crt[1in]\\.o$")
set(library_glibc_components "")
set(library_glibc_name "The GNU C Library")
set(library_glibc_copyright "Free Software Foundation, Inc. and the other authors of the GNU C Library")
set(library_glibc_spdx "LGPL-2.1-or-later")
set(library_glibc_dep5 "LGPL-2.1+")
set(library_glibc_texts COPYING.LGPL-2.1)
set(library_glibc_debian_texts /usr/share/common-licenses/LGPL-2.1)
# glibc 2.36's LICENSES: "be sure to include this file along with any
# binary distributions derived from the GNU C Library".
set(library_glibc_notices COPYING.glibc-LICENSES)
set(library_glibc_notices_words
  "its LICENSES file, the notices of its code under other licences, which it asks to go with every binary")
set(library_glibc_grant "This library is free software; you can redistribute it and/or modify it
under the terms of the GNU Lesser General Public License as published by the
Free Software Foundation; either version 2.1 of the License, or (at your
option) any later version.

On Debian systems, the complete text of the GNU Lesser General Public
License version 2.1 can be found in /usr/share/common-licenses/LGPL-2.1.")
set(library_glibc_upstream "^glibc$")
# The LGPL lets a program that holds the library be passed on with the
# library's complete source: the release carries it.
set(library_glibc_source_goes ON)

set(library_gcc_archives "^lib(stdc\\+\\+|supc\\+\\+|gcc|gcc_eh|atomic|ssp|ssp_nonshared)\\.a$")
set(library_gcc_objects "^crt(begin|end)[ST]?\\.o$|^crtfastmath\\.o$")
set(library_gcc_components stdcxx supcxx libgcc ssp atomic)
set(component_stdcxx_name "libstdc++")
set(component_stdcxx_archives "^libstdc\\+\\+\\.a$")
set(component_supcxx_name "libsupc++")
set(component_supcxx_archives "^libsupc\\+\\+\\.a$")
set(component_libgcc_name "libgcc")
set(component_libgcc_archives "^libgcc(_eh)?\\.a$")
set(component_libgcc_objects "${library_gcc_objects}")
set(component_ssp_name "libssp")
set(component_ssp_archives "^libssp(_nonshared)?\\.a$")
set(component_atomic_name "libatomic")
set(component_atomic_archives "^libatomic\\.a$")
set(library_gcc_from "GCC")
set(library_gcc_copyright "Free Software Foundation, Inc.")
set(library_gcc_spdx "GPL-3.0-or-later WITH GCC-exception-3.1")
set(library_gcc_dep5 "GPL-3+ with GCC-exception-3.1 exception")
set(library_gcc_texts COPYING.GPL-3 COPYING.GCC-exception-3.1)
set(library_gcc_debian_texts /usr/share/common-licenses/GPL-3 /usr/share/doc/test/copyright)
set(library_gcc_grant "This library is free software; you can redistribute it and/or modify it
under the terms of the GNU General Public License as published by the Free
Software Foundation; either version 3, or (at your option) any later
version.

Under Section 7 of GPL version 3, you are granted additional permissions
described in the GCC Runtime Library Exception, version 3.1, as published by
the Free Software Foundation; its text follows.

On Debian systems, the complete text of the GNU General Public License
version 3 can be found in /usr/share/common-licenses/GPL-3.")
set(library_gcc_exception COPYING.GCC-exception-3.1)
set(library_gcc_upstream "^gcc-[0-9]+$")
set(library_gcc_source_goes OFF)
# As the exception reads it; @COMPILED_BY@ says what compiled the program.
set(library_gcc_no_source "Its source need not go with the program.  The GCC Runtime Library
  Exception lets Target Code that combines these libraries with
  Independent Modules be passed on under terms of one's choice, if all of
  it was generated by Eligible Compilation Processes: ones done using
  GCC, alone or with other GPL-compatible software, or done without using
  any work based on GCC.  The program's own code, under the MIT licence,
  was compiled by @COMPILED_BY@.")
set(library_gcc_parts_no_source "The exceptions of its parts under other licences ask for no source
  either.")

set(library_llvm_archives "^lib(c\\+\\+|c\\+\\+abi|unwind)\\.a$|^libclang_rt\\.builtins(-[a-z0-9_]+)?\\.a$")
set(library_llvm_objects "^$")
set(library_llvm_components libcxx libcxxabi libunwind compilerrt)
set(component_libcxx_name "libc++")
set(component_libcxx_archives "^libc\\+\\+\\.a$")
set(component_libcxx_texts COPYING.libcxx)
set(component_libcxxabi_name "libc++abi")
set(component_libcxxabi_archives "^libc\\+\\+abi\\.a$")
set(component_libcxxabi_within "^libc\\+\\+\\.a$")
set(component_libcxxabi_members
  "^(cxa_[a-z_]+|abort_message|fallback_malloc|private_typeinfo|stdlib_[a-z_]+)\\.cpp\\.o$")
set(component_libcxxabi_texts COPYING.libcxxabi)
set(component_libunwind_name "libunwind")
set(component_libunwind_archives "^libunwind\\.a$")
set(component_libunwind_texts COPYING.libunwind)
set(component_compilerrt_name "compiler-rt's builtins")
set(component_compilerrt_archives "^libclang_rt\\.builtins(-[a-z0-9_]+)?\\.a$")
set(component_compilerrt_texts COPYING.compiler-rt)
set(library_llvm_from "LLVM")
set(library_llvm_copyright "the LLVM Project's contributors")
set(library_llvm_spdx "Apache-2.0 WITH LLVM-exception")
set(library_llvm_dep5 "Apache-2.0 with LLVM-exception exception")
set(library_llvm_texts COPYING.Apache-2.0 COPYING.LLVM-exception)
set(library_llvm_debian_texts /usr/share/common-licenses/Apache-2.0 /usr/share/doc/test/copyright)
set(library_llvm_legacy_words "Their code from before LLVM's relicensing is also under the
  University of Illinois/NCSA Open Source License and the MIT licence,
  at one's choice, as their LICENSE.TXT says")
set(library_llvm_grant "Licensed under the Apache License, Version 2.0, with LLVM Exceptions; the
exceptions' text follows.  Their code from before LLVM's relicensing is
also under the University of Illinois/NCSA Open Source License and the MIT
licence, at one's choice; the texts follow, as libc++'s LICENSE.TXT has
them.

On Debian systems, the complete text of the Apache License, Version 2.0,
can be found in /usr/share/common-licenses/Apache-2.0.")
set(library_llvm_exception COPYING.LLVM-exception)
# The legacy licences, as LICENSE.TXT gives them after its own heading.
set(library_llvm_legacy_text COPYING.libcxx)
set(library_llvm_upstream "^llvm-toolchain-[0-9]+$")
set(library_llvm_source_goes OFF)
set(library_llvm_no_source "Its source need not go with the program: the Apache License asks for
  none, and the LLVM exception lets parts compiled into a program be passed
  on without its conditions on notices.")

# The parts of a library under another licence than its own, by the
# archive members they are: the id of the library, the archive and the
# members (regular expressions, any of which matches), what they are, and
# their licence and texts as above.  A part under a licence beside its
# library's, rather than instead, says so ("as well").
set(part_ids gdtoa bsd demangler softfp ryu)
# The MinGW-w64 runtime's conversions between text and floating point:
# gdtoa, and mingw_pformat, which holds code of its.
set(part_gdtoa_library mingw)
set(part_gdtoa_archives "^libmingwex\\.a$")
set(part_gdtoa_members
  "^lib(32|64)_libmingwex_a-(arithchk|dmisc|dtoa|g__fmt|g_dfmt|g_ffmt|g_xfmt|gdtoa|gethex|gmisc|hd_init|hexnan|misc|qnan|smisc|strtodg|strtodnrp|strtof|strtopx|sum|ulp|mingw_pformat)\\.o$")
set(part_gdtoa_name "its conversions between text and floating point, gdtoa, from David M. Gay and Lucent Technologies")
set(part_gdtoa_copyright "1997-2004 Lucent Technologies and David M. Gay")
set(part_gdtoa_spdx "LicenseRef-gdtoa")
set(part_gdtoa_dep5 "gdtoa")
set(part_gdtoa_texts COPYING.MinGW-w64-runtime)
set(part_gdtoa_debian_texts /usr/share/doc/test/copyright)
set(part_gdtoa_grant_file COPYING.MinGW-w64-runtime)

# 4.4BSD's stdio buffer allocation, libio/filedoalloc.c and
# wfiledoalloc.c, the only members of glibc 2.36's libc.a that carry
# another licence than the LGPL's among those a C++ program links.
set(part_bsd_library glibc)
set(part_bsd_archives "^libc\\.a$")
set(part_bsd_members "^w?filedoalloc\\.o$")
set(part_bsd_name "its stdio buffer allocation, from 4.4BSD")
set(part_bsd_copyright "1990 The Regents of the University of California")
set(part_bsd_spdx "BSD-3-Clause")
set(part_bsd_dep5 "BSD-3-clause")
set(part_bsd_texts COPYING.BSD-3-Clause-UC)
set(part_bsd_debian_texts /usr/share/doc/test/copyright)
set(part_bsd_grant_file COPYING.BSD-3-Clause-UC)

set(part_demangler_library gcc)
set(part_demangler_archives "^libstdc\\+\\+\\.a$|^libsupc\\+\\+\\.a$")
set(part_demangler_members "^cp-demangle\\.o$")
set(part_demangler_name "its C++ demangler, from libiberty")
set(part_demangler_spdx "GPL-2.0-or-later WITH GCC-exception-2.0")
set(part_demangler_dep5 "GPL-2+ with GCC-exception-2.0 exception")
set(part_demangler_texts COPYING.GPL-2 COPYING.GCC-exception-2.0)
set(part_demangler_debian_texts /usr/share/common-licenses/GPL-2 /usr/share/doc/test/copyright)
set(part_demangler_grant "This file is free software; you can redistribute it and/or modify it
under the terms of the GNU General Public License as published by the Free
Software Foundation; either version 2 of the License, or (at your option)
any later version.

The linking exception that follows lets its compiled form be passed on,
linked into a program, without restriction.

On Debian systems, the complete text of the GNU General Public License
version 2 can be found in /usr/share/common-licenses/GPL-2.")
set(part_demangler_exception COPYING.GCC-exception-2.0)

# libgcc's soft-float routines, as GCC 12's libgcc/soft-fp names them: the
# GNU C Library's, under the LGPL with an exception of the same words as
# GCC-exception-2.0, said of the Lesser licence (Fedora's glibc names it
# so); its own text is COPYING.soft-fp-exception.
set(part_softfp_library gcc)
set(part_softfp_archives "^libgcc\\.a$")
set(part_softfp_members
  "^(add|sub|mul|div|neg|eq|ne|ge|gt|le|lt|unord)(sf|df|tf|hf|xf)[23]\\.o$"
  "^(extend|trunc)(sf|df|tf|hf|xf)(sf|df|tf|hf|xf)2\\.o$"
  "^fix(uns)?(sf|df|tf|hf|xf)(si|di|ti)\\.o$"
  "^float(un)?(si|di|ti)(sf|df|tf|hf|xf)\\.o$")
set(part_softfp_name "its soft-float routines, from the GNU C Library's soft-fp")
set(part_softfp_spdx "LGPL-2.1-or-later WITH GCC-exception-2.0")
set(part_softfp_dep5 "LGPL-2.1+ with soft-fp exception")
set(part_softfp_texts COPYING.LGPL-2.1 COPYING.soft-fp-exception)
set(part_softfp_debian_texts /usr/share/common-licenses/LGPL-2.1 /usr/share/doc/test/copyright)
set(part_softfp_grant "These files are free software; you can redistribute them and/or modify
them under the terms of the GNU Lesser General Public License as published
by the Free Software Foundation; either version 2.1 of the License, or (at
your option) any later version.

The exception that follows, in their own words, lets their compiled form be
passed on, linked into a program, without restriction.

On Debian systems, the complete text of the GNU Lesser General Public
License version 2.1 can be found in /usr/share/common-licenses/LGPL-2.1.")
set(part_softfp_exception COPYING.soft-fp-exception)

# libc++'s Ryu, from Ulf Adams by way of Microsoft's STL: its files carry the
# Boost licence beside LLVM's.
set(part_ryu_library llvm)
set(part_ryu_archives "^libc\\+\\+\\.a$")
set(part_ryu_members "^(d2fixed|d2s|f2s)\\.cpp\\.o$")
set(part_ryu_name "libc++'s Ryu floating-point conversions, from Ulf Adams and Microsoft")
set(part_ryu_as_well ON)
set(part_ryu_copyright "2018 Ulf Adams\n Microsoft Corporation")
set(part_ryu_spdx "BSL-1.0")
set(part_ryu_dep5 "BSL-1.0")
set(part_ryu_texts COPYING.BSL-1.0)
set(part_ryu_debian_texts /usr/share/doc/test/copyright)
set(part_ryu_grant_file COPYING.BSL-1.0)
