# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the cells that check packages: their names, contents, fields,
# notices and licence texts, modes and gzip headers, the debug symbols in
# them, and cpack runs that must refuse.  Sourced by lib.sh.
# It reads version, which lib.sh sets.
# shellcheck disable=SC2154
# field PACKAGE NAME WANT: the control field NAME of PACKAGE is WANT.
field() {
    equal "$1: $2" "$(dpkg-deb -f "$1" "$2")" "$3"
}
# rpm_tag PACKAGE FORMAT WANT: rpm -qp --qf FORMAT of PACKAGE is WANT.
rpm_tag() {
    equal "$1: $2" "$(rpm -qp --qf "$2" "$1")" "$3"
}
# deb_files PACKAGE: the files, not folders, of a Debian package, sorted.
deb_files() { dpkg-deb -c "$1" | awk '!/\/$/ { sub(/^\.\//, "", $6); print $6 }' | sort; }
# package_names DIR DEB_ARCH RPM_ARCH TRIPLET: the six packages a build
# folder makes for its target.  Sets: deb, ddeb, rpm, debuginfo, tarball,
# debug_tarball, and top, the tarballs' one folder.
package_names() {
    deb=$1/test_${version}_$2.deb
    ddeb=$1/test-dbgsym_${version}_$2.ddeb
    rpm=$1/test-$version-1.$3.rpm
    debuginfo=$1/test-debuginfo-$version-1.$3.rpm
    tarball=$1/test-$version-$4.tar.gz
    debug_tarball=$1/test-$version-$4-debug.tar.gz
    top=test-$version-$4
}
# release_names ARCH: the artefacts a release of the target ARCH of
# packaging/targets holds, one a line: a Linux target's six packages, a
# Windows target's ZIP and debug ZIP, a WASI target's tarball and debug
# tarball, and its .buildinfo.
release_names() {
    local arch compiler multiarch rpm_arch
    read -r arch compiler multiarch rpm_arch _ < <(awk -v a="$1" '$1 == a' packaging/targets)
    [ -n "$arch" ] || { echo "release_names: no target $1 in packaging/targets" >&2; exit 1; }
    case $compiler in
    *-w64-mingw32) printf '%s\n' "test-$version-$multiarch.zip" "test-$version-$multiarch-debug.zip" ;;
    *-wasi) printf '%s\n' "test-$version-$multiarch.tar.gz" "test-$version-$multiarch-debug.tar.gz" ;;
    *)
        package_names "" "$arch" "$rpm_arch" "$multiarch"
        printf '%s\n' "${deb#/}" "${ddeb#/}" "${rpm#/}" "${debuginfo#/}" "${tarball#/}" "${debug_tarball#/}"
        ;;
    esac
    echo "test_${version}_$arch.buildinfo"
}
# built_using CXX: the Built-Using field of a static program that CXX links,
# found as the compiler finds the C and C++ libraries, independently of how
# the build does: the Debian source package and version of each, and for a
# cross library, after it, the glibc or GCC it was built from, as its own
# Built-Using names it.
built_using() {
    local archive package upstream sources=() fields
    for archive in libc.a libstdc++.a; do
        package=$(dpkg-query -S "$(realpath "$("$1" -print-file-name="$archive")")" | sed 's/: .*//')
        fields=$(dpkg-query -W -f '${source:Package} (= ${source:Version})|${Built-Using}' "$package")
        sources+=("${fields%%|*}")
        if [ "$archive" = libc.a ]; then upstream='glibc'; else upstream='gcc-[0-9]+'; fi
        if ! [[ ${fields%%|*} =~ ^($upstream)\  ]]; then
            while read -r entry; do sources+=("$entry"); done < <(tr ',' '\n' <<<"${fields#*|}" |
                sed 's/^ *//' | grep -E "^($upstream) \(= ")
        fi
    done
    printf '%s\n' "${sources[@]}" | paste -sd ',' | sed 's/,/, /g'
}
# notice_files NOTICE: the files beside the licence of a static program's
# package: its notice, and every text beside it that it names.
notice_files() { echo NOTICE; named_texts "$1"; }
# texts_verbatim WHERE FILE...: each licence text FILE in the folder WHERE
# is the tree's own copy, packaging/licenses/FILE, byte for byte.
texts_verbatim() {
    local where=$1 file
    shift
    for file; do
        [ "$file" = NOTICE ] && continue
        cmp -s "packaging/licenses/$file" "$where/$file" ||
            { echo "$where/$file is missing, or not packaging/licenses/$file"; exit 1; }
    done
}
# tarball_holds TARBALL TOP static|dynamic: the README, the program, its
# manual page and the licence under TOP, with a static program's notice and
# the texts it names, each the tree's own, and no more; the README is for
# its target and its linking, in lines of 76 characters at most but for
# the indented commands.
tarball_holds() {
    local notice=() work
    if [ "$3" = static ]; then
        work=$(mktemp -d)
        tar -xzf "$1" -C "$work" "$2/share/doc/test"
        mapfile -t notice < <(notice_files "$work/$2/share/doc/test/NOTICE")
        texts_verbatim "$work/$2/share/doc/test" "${notice[@]}"
        rm -rf "$work"
        notice=("${notice[@]/#/$2/share/doc/test/}")
    fi
    check_list "$1" "$(tar -tzf "$1" | grep -v '/$' | sort)" "$2/README" "$2/bin/Test" \
        "$2/share/man/man1/Test.1.gz" "$2/share/doc/test/LICENSE" "${notice[@]}"
    cmp LICENSE <(tar -xzOf "$1" "$2/share/doc/test/LICENSE")
    local readme
    readme=$(tar -xzOf "$1" "$2/README")
    equal "$1: its README's title" "$(head -n 1 <<<"$readme")" \
        "Test $version for Linux (${2#test-"$version"-})"
    grep -E "^The program is linked ${3}ally: " <<<"$readme" >/dev/null ||
        { echo "$1: its README does not say the program is linked ${3}ally"; exit 1; }
    if awk 'length > 76 && !/^    / { print; bad = 1 } END { exit !bad }' <<<"$readme"; then
        echo "$1: its README's lines above are longer than 76 characters"; exit 1
    fi
}
# linux_readme_runs TARBALL DEBUG_TARBALL TOP: the README's commands, run in
# the folder TOP of both tarballs unpacked: the program prints what the
# README says, man renders the manual page, gdb finds main's line in
# src/Test.cpp; its gpg and sha256sum are README.md's, which the release
# cell runs.
linux_readme_runs() {
    local work blocks block kind said printed kinds_ran=()
    work=$(mktemp -d)
    tar -xzf "$1" -C "$work"
    tar -xzf "$2" -C "$work"
    blocks=$work/blocks
    text_blocks "$work/$3/README" "$blocks"
    for block in "$blocks"/*; do
        kind=${block##*-}
        case $kind in
        output) continue ;;
        gpg)
            while IFS= read -r line; do
                grep -Fx -- "$line" README.md >/dev/null ||
                    { echo "$1: its README's \"$line\" is none of README.md's"; exit 1; }
            done <"$block"
            continue
            ;;
        sh | man | gdb) ;;
        *) echo "$1: its README has a block of kind $kind, which CI does not check: $(cat "$block")"; exit 1 ;;
        esac
        said=$(cd "$work/$3" && MANPAGER=cat MANWIDTH=80 bash -e "$block" 2>&1) ||
            { echo "$1: its README's block failed: $(cat "$block")"; echo "$said"; exit 1; }
        case $kind in
        sh)
            printed=$(printed_by "$block")
            equal "what the README's block prints" "$said" "$(cat "$printed")"
            ;;
        man) equal "what the README's man prints" "$said" "$(MANPAGER=cat MANWIDTH=80 man -l Test.1 2>&1)" ;;
        gdb)
            grep -E '^Line [0-9]+ of "src/Test\.cpp" starts at address .* <main\(\)>' <<<"$said" >/dev/null ||
                { echo "$1: its README's gdb block finds no line of main:"; echo "$said"; exit 1; }
            ;;
        esac
        kinds_ran+=("$kind")
        echo "$1: its README's block ran: $(head -n 1 "$block")"
    done
    equal "the kinds of the README's blocks that ran" "$(printf '%s\n' "${kinds_ran[@]}" | sort | paste -sd ' ')" "gdb man sh"
    rm -rf "$work"
}
# rpm_holds RPM static|dynamic: the program, its manual page, its licence
# (and a static program's notice and the texts it names, each the tree's
# own) marked as such, and the licence's folder, and no more; not
# relocatable.
rpm_holds() {
    local notice=() work
    if [ "$2" = static ]; then
        work=$(mktemp -d)
        rpm2cpio "$1" | (cd "$work" && cpio -idm --quiet)
        mapfile -t notice < <(notice_files "$work/usr/share/licenses/test/NOTICE")
        texts_verbatim "$work/usr/share/licenses/test" "${notice[@]}"
        rm -rf "$work"
        notice=("${notice[@]/#/l /usr/share/licenses/test/}")
    fi
    check_list "$1" "$(rpm -qp --qf '[%{FILEFLAGS:fflags} %{FILENAMES}\n]' "$1" | sort)" \
        " /usr/bin/Test" " /usr/share/licenses/test" "l /usr/share/licenses/test/LICENSE" \
        "d /usr/share/man/man1/Test.1.gz" "${notice[@]}"
    rpm_tag "$1" '[%{PREFIXES}]' ''
}
# debug_packages_hold DEB_ARCH PROGRAM static|dynamic: the three debug
# symbols packages hold the one file named by PROGRAM's build-id, with the
# fields of their kind.  Reads: ddeb, debuginfo, debug_tarball and top, as
# package_names sets them.
debug_packages_hold() {
    local id file notice=()
    id=$(build_id "$2")
    [ -n "$id" ] || { echo "$2 has no build-id"; exit 1; }
    file=usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    check_list "$ddeb" "$(deb_files "$ddeb")" "$file" usr/share/doc/test-dbgsym
    field "$ddeb" Package test-dbgsym
    field "$ddeb" Source test
    field "$ddeb" Version "$version"
    field "$ddeb" Architecture "$1"
    field "$ddeb" Section debug
    field "$ddeb" Depends "test (= $version)"
    field "$ddeb" Auto-Built-Package debug-symbols
    field "$ddeb" Build-Ids "$id"
    check_list "$debuginfo" "$(rpm -qp --qf '[%{FILENAMES}\n]' "$debuginfo" | sort)" \
        "/$file" "/${file%/*}"
    rpm -qp --provides "$debuginfo" | grep -Fx "debuginfo(build-id) = $id" >/dev/null ||
        { echo "$debuginfo does not provide debuginfo(build-id) = $id"; exit 1; }
    if [ "$3" = static ]; then
        mapfile -t notice < <(notice_files <(tar -xzOf "$tarball" "$top/share/doc/test/NOTICE"))
        notice=("${notice[@]/#/$top/share/doc/test/}")
    fi
    check_list "$debug_tarball" "$(tar -tzf "$debug_tarball" | grep -v '/$' | sort)" \
        "$top/${file#usr/}" "$top/share/doc/test/LICENSE" "${notice[@]}"
}
# gdb_finds WHERE DEBUG_DIR PROGRAM: gdb, told where the debug symbols are,
# finds main's line in src/Test.cpp.  Reads: GDB, the gdb to run (gdb when
# unset; gdb-multiarch for another target).
gdb_finds() {
    local said
    said=$("${GDB:-gdb}" -batch -iex "set debug-file-directory $2" -ex 'info line main' "$3" 2>&1)
    echo "gdb, $1: $said"
    grep -E '^Line [0-9]+ of "src/Test\.cpp" starts at address' >/dev/null <<<"$said" ||
        { echo "gdb found no line of main in src/Test.cpp with $1"; exit 1; }
}
# debug_symbols_found WORK: the program from each package, its debug symbols
# from the package beside it, unpacked in WORK: stripped, with a build-id and
# a .gnu_debuglink that names the debug file, and gdb finds main in
# src/Test.cpp.  Reads: the six packages and top, as package_names sets
# them, and GDB (gdb_finds).
debug_symbols_found() {
    local work=$1 id
    rm -rf "$work"
    mkdir -p "$work/deb" "$work/rpm" "$work/tarball"
    dpkg-deb -x "$deb" "$work/deb"
    dpkg-deb -x "$ddeb" "$work/deb"
    rpm2cpio "$rpm" | (cd "$work/rpm" && cpio -idm --quiet)
    rpm2cpio "$debuginfo" | (cd "$work/rpm" && cpio -idm --quiet)
    tar -xzf "$tarball" -C "$work/tarball"
    tar -xzf "$debug_tarball" -C "$work/tarball"
    id=$(build_id "$work/deb/usr/bin/Test")
    if readelf -S "$work/deb/usr/bin/Test" | grep -E ' \.(symtab|debug_info) ' >/dev/null; then
        echo "the packaged program is not stripped"
        exit 1
    fi
    equal "the packaged program's .gnu_debuglink" \
        "$(readelf --string-dump=.gnu_debuglink "$work/deb/usr/bin/Test" | sed -n 's/^ *\[ *0\] *//p')" \
        "${id:2}.debug"
    gdb_finds "the Debian packages" "$work/deb/usr/lib/debug" "$work/deb/usr/bin/Test"
    gdb_finds "the RPMs" "$work/rpm/usr/lib/debug" "$work/rpm/usr/bin/Test"
    gdb_finds "the tarballs" "$work/tarball/$top/lib/debug" "$work/tarball/$top/bin/Test"
}
# copyright_checked DEB: the Debian package's copyright file passes cme's
# strict check of the machine-readable format.
copyright_checked() {
    local copy
    copy=$(mktemp)
    dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/share/doc/test/copyright >"$copy"
    cme check dpkg-copyright --strict -file "$copy" ||
        { echo "cme: $1's copyright file"; rm -f "$copy"; exit 1; }
    rm -f "$copy"
}
# gzip_clean NAME FILE: the gzip header of FILE has no file name and no
# time, which would differ from build to build, as file(1) reads it: it
# names the one ('was "NAME"') and the other ("last modified") where the
# header holds them.
gzip_clean() {
    local said
    said=$(file -b -- "$2")
    [[ $said == "gzip compressed data"* ]] || { echo "$1 is not gzip: $said"; exit 1; }
    if [[ $said == *', was "'* ]]; then echo "$1: the gzip header holds a file name: $said"; exit 1; fi
    if [[ $said == *"last modified: "* ]]; then echo "$1: the gzip header holds a time: $said"; exit 1; fi
}
# rpm_payload RPM FILE: the RPM's payload as it is stored, compressed, in
# FILE: what follows its headers, where rpm's own reader leaves off.
rpm_payload() {
    /usr/bin/python3 -c '
import os
import sys

import rpm

ts = rpm.TransactionSet()
ts.setVSFlags(rpm._RPMVSF_NOSIGNATURES | rpm._RPMVSF_NODIGESTS)
fd = os.open(sys.argv[1], os.O_RDONLY)
ts.hdrFromFdno(fd)
with open(sys.argv[2], "wb") as out:
    while True:
        chunk = os.read(fd, 1 << 20)
        if not chunk:
            break
        out.write(chunk)
' "$1" "$2"
}
# gzips_clean WORK PACKAGE...: gzip_clean for each tarball, each Debian
# package's members, each RPM's payload, and every .gz file inside them all.
gzips_clean() {
    local work=$1 package member n=0
    shift
    rm -rf "$work"
    mkdir -p "$work"
    for package; do
        n=$((n + 1))
        mkdir -p "$work/$n"
        package=$(full_path "$package")
        case $package in
        *.tar.gz)
            gzip_clean "$package" "$package"
            tar -xzf "$package" -C "$work/$n"
            ;;
        *.deb | *.ddeb)
            for member in $(ar t "$package"); do
                if [[ $member == *.gz ]]; then
                    ar p "$package" "$member" >"$work/member"
                    gzip_clean "$package:$member" "$work/member"
                fi
            done
            dpkg-deb -x "$package" "$work/$n"
            ;;
        *.rpm)
            if [ "$(rpm -qp --nosignature --qf '%{PAYLOADCOMPRESSOR}' "$package")" = gzip ]; then
                rpm_payload "$package" "$work/payload"
                gzip_clean "$package's payload" "$work/payload"
            fi
            rpm2cpio "$package" | (cd "$work/$n" && cpio -idm --quiet)
            ;;
        esac
        while IFS= read -r -d '' member; do
            gzip_clean "$package:${member#"$work/$n/"}" "$member"
        done < <(find "$work/$n" -name '*.gz' -type f -print0)
    done
    echo "gzip headers: no name, no time, in $*"
}
# make_packages DIR UMASK [CPACK_ARGS...]: makes the three packages in the
# build folder DIR under UMASK, which the packages must not show; cpack's
# output goes to DIR/cpack.log.
make_packages() {
    local dir=$1 mask=$2
    shift 2
    rm -f "$dir"/test_*.deb "$dir"/test-dbgsym_*.ddeb "$dir"/test-*.tar.gz "$dir"/test-*.rpm
    (umask "$mask" && cd "$dir" && for generator in DEB TGZ RPM; do
        cpack -G "$generator" "$@" || exit
    done) >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; exit 1; }
    no_cmake_warnings "cpack in $dir" "$(cat "$dir/cpack.log")"
}
# refused DIR MESSAGE COMMAND...: COMMAND, run in the build folder DIR, is a
# cpack run that fails, says MESSAGE and leaves no package in DIR.
refused() {
    local dir=$1 message=$2
    shift 2
    rm -f "$dir"/test[-_]*
    fails_saying "$message" env -C "$dir" "$@"
    if ls "$dir"/test[-_]* 2>/dev/null; then
        echo "$*: left a package behind"
        exit 1
    fi
}
# Whatever the umask: directories and the program 0755, other files 0644.
# modes NAME: the listing on stdin, as ls -l gives it, has no other mode.
modes() {
    local odd
    odd=$(awk '{ print $1, $NF }' |
        grep -vE '^(drwxr-xr-x .*|-rwxr-xr-x .*/bin/Test(\.exe|\.wasm)?|-rw-r--r-- .*[^/])$' || true)
    [ -z "$odd" ] || { echo "$1: entries with other modes:"; echo "$odd"; exit 1; }
}
package_modes() {
    local package
    for package; do
        case $package in
        *.deb | *.ddeb) dpkg-deb -c "$package" | grep -v ' -> ' | modes "$package" ;;
        *.rpm) rpm -qplv "$package" | modes "$package" ;;
        *.tar.gz) tar -tvzf "$package" | modes "$package" ;;
        esac
    done
}
# unpacked_runs DEB TARBALL RPM [EMULATOR...]: the program from each package
# writes the transcript, and the RPM's is the Debian package's, byte for byte.
unpacked_runs() {
    local deb=$1 tarball=$2 rpm=$3 work
    shift 3
    work=$(dirname "$deb")/unpacked
    rm -rf "$work"
    mkdir -p "$work"
    dpkg-deb -x "$deb" "$work/deb"
    "$@" "$work/deb/usr/bin/Test" | cmp tests/expected.out -
    tar -xzf "$tarball" -C "$work"
    "$@" "$work"/test-*/bin/Test | cmp tests/expected.out -
    cmp "$work/deb/usr/bin/Test" "$work"/test-*/bin/Test
    equal "$rpm: the program's sha256" \
        "$(rpm -qp --qf '[%{FILEDIGESTS} %{FILENAMES}\n]' "$rpm" | awk '$2 == "/usr/bin/Test" { print $1 }')" \
        "$(sha256sum <"$work/deb/usr/bin/Test" | awk '{ print $1 }')"
}
# licence_of FILE: which licence or exception FILE's text is, as
# licensecheck names it; nothing when it is none of these.  The documents
# that gather the notices of a library's parts (glibc's LICENSES, LLVM's,
# MinGW-w64's, wasi-libc's and musl's) licensecheck reads as the list of
# the licences they hold, so they are known by their titles; so is LLVM's
# exception, which it takes for the GPL it speaks of.
licence_of() {
    local text said
    text=$(head -c 4000 "$1" | tr -s ' \n\t' '   ')
    case $text in
    *"The LLVM Project is under the Apache License v2.0 with LLVM Exceptions"*) echo LLVM-LICENSE.TXT; return ;;
    *"LLVM Exceptions to the Apache 2.0 License"*) echo LLVM-exception; return ;;
    *"copying permission notices for various files in the GNU C Library distribution"*) echo glibc-LICENSES; return ;;
    *"MinGW-w64 runtime licensing"*) echo ZPL-2.1 LicenseRef-gdtoa; return ;;
    *"wasi-libc as a whole is multi-licensed"*) echo wasi-libc-LICENSE; return ;;
    *"musl as a whole is licensed under the following standard MIT license"*) echo musl-MIT; return ;;
    esac
    said=$(licensecheck --check=. --shortname-scheme=spdx --lines=0 -- "$1" | sed 's/^.*: //; s/^\*No copyright\* //')
    case $said in
    *" with GCC-exception-3.1 exception") echo GCC-exception-3.1 ;;
    *" with GCC-exception-2.0 exception") echo GCC-exception-2.0 ;;
    LGPL-2.1) echo LGPL-2.1 ;;
    GPL-3) echo GPL-3.0 ;;
    GPL-2) echo GPL-2.0 ;;
    Apache-2.0 | BSD-3-Clause | BSD-2-Clause | BSL-1.0 | MIT) echo "$said" ;;
    # winpthreads' COPYING: MIT, and the BSD-3-Clause of its parts.
    "BSD-3-Clause and/or MIT") echo "BSD-3-Clause MIT" ;;
    esac
}
# in_copyright COPYRIGHT LICENCE: whether the Debian copyright file holds
# the text of LICENCE (a licence or an exception of licence_of's), which
# no Debian system's common licences hold.
in_copyright() {
    local found
    case $2 in
    GCC-exception-3.1) found="GCC RUNTIME LIBRARY EXCEPTION" ;;
    GCC-exception-2.0) found="unlimited permission to link the" ;;
    LLVM-exception) found="LLVM Exceptions to the Apache 2.0 License" ;;
    BSD-3-Clause) found="Redistribution and use in source and binary forms" ;;
    BSL-1.0) found="Boost Software License - Version 1.0" ;;
    glibc-LICENSES) found="copying permission notices for various files in the" ;;
    LLVM-LICENSE.TXT) found="University of Illinois/NCSA" ;;
    *) return 1 ;;
    esac
    # As words, whatever the lines' breaks and indents.
    tr -s ' \n' '  ' <"$1" | grep -F "$found" >/dev/null
}
# notice_texts_right NOTICE ROOT: each licence that NOTICE names, with the
# texts it names for it, is that licence: the licence itself and each
# exception of its SPDX expression has one of those texts; the C library's
# LICENSES and LLVM's legacy licences it names are those.  A text is a
# file beside NOTICE, a file of the package unpacked in ROOT
# (/usr/share/doc/test/copyright, which holds the texts that Debian's
# common licences lack), or a file every Debian system has
# (/usr/share/common-licenses/...).
notice_texts_right() {
    local notice_file=$1 root=$2 line spdx texts text term file want got files=() beside
    beside=$(dirname "$notice_file")
    while IFS= read -r line; do
        if [[ $line =~ ^\ *(Licence:\ )?([A-Za-z0-9.+-]+(\ (WITH|OR|AND)\ [A-Za-z0-9.+-]+)*)\ \((.+)\)$ ]]; then
            spdx=${BASH_REMATCH[2]} texts=${BASH_REMATCH[5]}
            # Each licence and exception of the expression.
            want=$(tr ' ' '\n' <<<"$spdx" | grep -vxE 'WITH|OR|AND' | sed 's/-or-later$//' | tr '\n' ' ')
        elif [[ $line =~ ^\ *Beside\ it:\ its\ LICENSES\ file,.*\ \((.+)\)\.$ ]]; then
            spdx="glibc's LICENSES" texts=${BASH_REMATCH[1]} want=glibc-LICENSES
        elif [[ $line =~ ^\ *Beside\ it:\ the\ licences\ of\ the\ code\ it\ holds\ from\ musl.*\ \((.+)\)\.$ ]]; then
            spdx="wasi-libc's parts" texts=${BASH_REMATCH[1]} want="musl-MIT BSD-2-Clause"
        elif [[ $line =~ ^\ *at\ one\'s\ choice,\ as\ their\ LICENSE\.TXT\ says\ \((.+)\)\.$ ]]; then
            spdx="LLVM's legacy licences" texts=${BASH_REMATCH[1]} want=LLVM-LICENSE.TXT
        else
            continue
        fi
        got=""
        IFS=, read -r -a files <<<"$texts"
        for file in "${files[@]}"; do
            file=${file# }
            if [[ $file == /usr/share/common-licenses/* ]]; then
                text=$file
            elif [[ $file == /* ]]; then
                text=$root$file
            else
                text=$beside/$file
            fi
            [ -f "$text" ] || { echo "$notice_file names $file for $spdx, and there is no such file"; exit 1; }
            if [[ $file == */copyright ]]; then
                for term in $want; do
                    if in_copyright "$text" "$term"; then got+=" $term"; fi
                done
            else
                got+=" $(licence_of "$text")"
            fi
        done
        # Each term of the licence has its text among them (a text may hold
        # more than one, as MinGW-w64's notices do).
        for term in $want; do
            [[ " $got " == *" $term "* ]] ||
                { echo "the texts $notice_file names for $spdx ($texts) are:$got; none is $term's"; exit 1; }
        done
    done <"$notice_file"
}
# copyright_paths_there DEB: every path that a Files: paragraph of the
# Debian package's copyright file names, but *, is one the package holds.
copyright_paths_there() {
    local pattern listing found path
    listing=$(deb_files "$1")
    while read -r pattern; do
        [ "$pattern" = "*" ] && continue
        found=false
        while IFS= read -r path; do
            # shellcheck disable=SC2053 # the pattern is a glob
            [[ $path == $pattern ]] && { found=true; break; }
        done <<<"$listing"
        $found || { echo "$1: its copyright file names $pattern, which the package does not hold"; exit 1; }
    done < <(dpkg-deb --fsys-tarfile "$1" | tar -xO ./usr/share/doc/test/copyright |
        sed -n 's/^Files: //p' | tr ' ' '\n' | sed '/^$/d')
}
# zip_as_packed ZIP: each member of ZIP is as the packing writes it (zip -X
# -D, dated SOURCE_DATE_EPOCH in UTC): no extra field (zip writes owner ids
# and times there unless -X), no folder entries, members in the order of
# their names, each dated the changelog's entry (a ZIP's two-second
# steps), 0755 for a program and 0644 for the rest, made on Unix, and no
# comment.  Python's zipfile reads the ZIP.
zip_as_packed() {
    python3 - "$1" "$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)" <<'PYTHON'
import sys, time, zipfile
path, epoch = sys.argv[1], int(sys.argv[2])
t = time.gmtime(epoch)
when = (t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec // 2 * 2)
bad = []
with zipfile.ZipFile(path) as z:
    infos = z.infolist()
    names = [i.filename for i in infos]
    if names != sorted(names):
        bad.append("members not in the order of their names")
    if z.comment:
        bad.append("a comment: %r" % z.comment)
    for i in infos:
        mode = i.external_attr >> 16
        want = 0o100755 if i.filename.endswith(".exe") else 0o100644
        if i.filename.endswith("/"):
            bad.append("%s: a folder entry" % i.filename)
        if i.extra:
            bad.append("%s: an extra field %s" % (i.filename, i.extra.hex()))
        if i.date_time != when:
            bad.append("%s: dated %s, not %s" % (i.filename, i.date_time, when))
        if mode != want:
            bad.append("%s: mode %o, not %o" % (i.filename, mode, want))
        if i.create_system != 3:
            bad.append("%s: made on system %d, not Unix" % (i.filename, i.create_system))
        if i.comment:
            bad.append("%s: a comment" % i.filename)
if bad:
    print(path + ": not as the packing writes it:")
    print("\n".join(bad[:10]))
    sys.exit(1)
print("%s: %d members, no extra field, dated %s UTC, 0755 and 0644" % (path, len(infos), time.strftime("%Y-%m-%d %H:%M:%S", t)))
PYTHON
}
