# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The libraries a static program may hold parts of, what their licences are
# and what a package of the program must say of them: the table that
# StaticLibraries.cmake reads.  A library of an archive or start file that
# this table does not know stops cpack.  Checked by the CI cells packages,
# cross, copyright and unowned-archive; libc++ by hand (doc/packaging.md).
# The libraries a static link may take parts of.  Each: an id; the archives
# and the start files that belong to it; its name and copyright holders;
# its licence as SPDX and as Debian's copyright format write it; the texts
# of that licence in packaging/licenses, and the same texts as a Debian
# system holds them; its grant, for the Debian copyright file; and whether
# its source must go with the program, or else why not.
set(licenses_dir "${CMAKE_CURRENT_LIST_DIR}/licenses")
set(library_ids glibc gcc llvm)
set(library_glibc_archives "^lib(c|c_nonshared|m|mvec|pthread|dl|rt|util|resolv|anl)\\.a$")
set(library_glibc_objects "^[SgMr]?crt[1in]\\.o$")
set(library_glibc_name "The GNU C Library")
set(library_glibc_copyright "Free Software Foundation, Inc. and the other authors of the GNU C Library")
set(library_glibc_spdx "LGPL-2.1-or-later")
set(library_glibc_dep5 "LGPL-2.1+")
set(library_glibc_texts COPYING.LGPL-2.1)
set(library_glibc_debian_texts /usr/share/common-licenses/LGPL-2.1)
set(library_glibc_grant "This library is free software; you can redistribute it and/or modify it
under the terms of the GNU Lesser General Public License as published by the
Free Software Foundation; either version 2.1 of the License, or (at your
option) any later version.

On Debian systems, the complete text of the GNU Lesser General Public
License version 2.1 can be found in /usr/share/common-licenses/LGPL-2.1.")
# The LGPL lets a program that holds the library be passed on with the
# library's complete source: the release carries it.
set(library_glibc_source_goes ON)

set(library_gcc_archives "^lib(stdc\\+\\+|supc\\+\\+|gcc|gcc_eh|atomic)\\.a$")
set(library_gcc_objects "^crt(begin|end)[ST]?\\.o$|^crtfastmath\\.o$")
set(library_gcc_name "libstdc++ and libgcc, from GCC")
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
set(library_gcc_source_goes OFF)
set(library_gcc_no_source "Its source need not go with the program.  GCC compiled the program from
  source under a licence of its own, which makes it an Independent Module
  and its compilation an Eligible Compilation Process, as the GCC Runtime
  Library Exception defines them, so the exception lets the program be
  passed on with these libraries' parts in it, under terms of its own.")
set(library_gcc_parts_no_source "The exceptions of its parts under other licences ask for no source
  either.")

set(library_llvm_archives "^lib(c\\+\\+|c\\+\\+abi|unwind)\\.a$")
set(library_llvm_objects "^$")
set(library_llvm_name "libc++, libc++abi and libunwind, from LLVM")
set(library_llvm_copyright "the LLVM Project's contributors")
set(library_llvm_spdx "Apache-2.0 WITH LLVM-exception")
set(library_llvm_dep5 "Apache-2.0 with LLVM-exception exception")
set(library_llvm_texts COPYING.Apache-2.0 COPYING.LLVM-exception)
set(library_llvm_debian_texts /usr/share/common-licenses/Apache-2.0 /usr/share/doc/test/copyright)
set(library_llvm_grant "Licensed under the Apache License, Version 2.0, with LLVM Exceptions; the
exceptions' text follows.

On Debian systems, the complete text of the Apache License, Version 2.0,
can be found in /usr/share/common-licenses/Apache-2.0.")
set(library_llvm_exception COPYING.LLVM-exception)
set(library_llvm_source_goes OFF)
set(library_llvm_no_source "Its source need not go with the program: the Apache License asks for
  none, and the LLVM exception lets parts compiled into a program be passed
  on without its conditions on notices.")

# The parts of a library under another licence than its own, by the
# archive members they are: the id of the library, the archive and the
# members (regular expressions, any of which matches), what they are, and
# their licence as above, or empty where the library's own covers it.
set(part_ids demangler softfp)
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
# libgcc's soft-float routines, as GCC 12's libgcc/soft-fp names them.
set(part_softfp_library gcc)
set(part_softfp_archives "^libgcc\\.a$")
set(part_softfp_members
  "^(add|sub|mul|div|neg|eq|ne|ge|gt|le|lt|unord)(sf|df|tf|hf|xf)[23]\\.o$"
  "^(extend|trunc)(sf|df|tf|hf|xf)(sf|df|tf|hf|xf)2\\.o$"
  "^fix(uns)?(sf|df|tf|hf|xf)(si|di|ti)\\.o$"
  "^float(un)?(si|di|ti)(sf|df|tf|hf|xf)\\.o$")
set(part_softfp_name "its soft-float routines, from the GNU C Library's soft-fp")
set(part_softfp_spdx "")
set(part_softfp_license_words "LGPL-2.1-or-later, with an exception that lets their compiled
    form be passed on, linked into a program, without restriction")
set(part_softfp_dep5_words "LGPL-2.1+, with an exception that lets their compiled form be
     passed on, linked into a program, without restriction")

