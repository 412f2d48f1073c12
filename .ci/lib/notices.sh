# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the cells that check what a static program's packages say of
# the libraries it holds: which libraries, components and parts under other
# licences the program holds, read from the linker's map by CI's own
# account of them (not packaging/Libraries.cmake's), and the notices, the
# Debian copyright file and the RPM's licence checked against that.
# Sourced by lib.sh.

# held MAP: what the program linked with the map MAP holds, one a line:
#   library ID             glibc, gcc or llvm
#   component NAME         libstdc++, libsupc++, libgcc, libc++, libc++abi,
#                          libunwind
#   part ID MEMBER...      bsd, demangler, softfp or ryu, its members sorted
held() {
    awk '
        function add(kind, name) { if (!((kind, name) in seen)) { seen[kind, name] = 1; print kind, name } }
        /^\/[^( ]+\.a\([^)]+\)/ {
            path = $1; sub(/\(.*/, "", path); member = $1; sub(/^[^(]*\(/, "", member); sub(/\).*/, "", member)
            archive = path; sub(/.*\//, "", archive)
            if (archive ~ /^lib(c|c_nonshared|m|mvec|pthread|dl|rt|util|resolv|anl)(-[0-9.]+)?\.a$/) add("library", "glibc")
            if (archive ~ /^lib(stdc\+\+|supc\+\+|gcc|gcc_eh|atomic|ssp|ssp_nonshared)\.a$/) add("library", "gcc")
            if (archive ~ /^lib(c\+\+|c\+\+abi|unwind)\.a$/) add("library", "llvm")
            if (archive == "libstdc++.a") add("component", "libstdc++")
            if (archive == "libsupc++.a") add("component", "libsupc++")
            if (archive ~ /^libgcc(_eh)?\.a$/) add("component", "libgcc")
            if (archive == "libc++.a") add("component", "libc++")
            if (archive == "libc++abi.a" || (archive == "libc++.a" && member ~ /^cxa_/)) add("component", "libc++abi")
            if (archive == "libunwind.a") add("component", "libunwind")
            part = ""
            if (archive == "libc.a" && member ~ /^w?filedoalloc\.o$/) part = "bsd"
            if (archive ~ /^lib(std|sup)c\+\+\.a$/ && member == "cp-demangle.o") part = "demangler"
            if (archive == "libgcc.a" && (member ~ /^(add|sub|mul|div|neg|eq|ne|ge|gt|le|lt|unord)(sf|df|tf|hf|xf)[23]\.o$/ ||
                member ~ /^(extend|trunc)(sf|df|tf|hf|xf)(sf|df|tf|hf|xf)2\.o$/ ||
                member ~ /^fix(uns)?(sf|df|tf|hf|xf)(si|di|ti)\.o$/ || member ~ /^float(un)?(si|di|ti)(sf|df|tf|hf|xf)\.o$/))
                part = "softfp"
            if (archive == "libc++.a" && member ~ /^(d2fixed|d2s|f2s)\.cpp\.o$/) part = "ryu"
            if (part != "" && !((part, member) in taken)) { taken[part, member] = 1; members[part] = members[part] " " member }
        }
        /^LOAD \/.*\/crt(begin|end)[ST]?\.o$/ { add("component", "libgcc"); add("library", "gcc") }
        /^LOAD \/.*\/[SgMr]?crt[1in]\.o$/ { add("library", "glibc") }
        END { for (p in members) { n = split(substr(members[p], 2), m, " "); s = ""
              # sorted, as sort would
              for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (m[j] < m[i]) { t = m[i]; m[i] = m[j]; m[j] = t }
              for (i = 1; i <= n; i++) s = s " " m[i]; print "part " p s } }' "$1" | sort
}
# The licences, by CI's own account: SPDX and Debian copyright-format names.
declare -A held_spdx=(
    [glibc]="LGPL-2.1-or-later" [gcc]="GPL-3.0-or-later WITH GCC-exception-3.1"
    [llvm]="Apache-2.0 WITH LLVM-exception" [bsd]="BSD-3-Clause"
    [demangler]="GPL-2.0-or-later WITH GCC-exception-2.0"
    [softfp]="LGPL-2.1-or-later WITH GCC-exception-2.0" [ryu]="BSL-1.0")
declare -A held_dep5=(
    [glibc]="LGPL-2.1+" [gcc]="GPL-3+ with GCC-exception-3.1 exception"
    [llvm]="Apache-2.0 with LLVM-exception exception" [bsd]="BSD-3-clause"
    [demangler]="GPL-2+ with GCC-exception-2.0 exception" [softfp]="LGPL-2.1+ with soft-fp exception"
    [ryu]="BSL-1.0")
declare -A held_library_of=([bsd]=glibc [demangler]=gcc [softfp]=gcc [ryu]=llvm)
# held_heading ID HELD: the notice's heading of library ID, given what
# held said: its one name, or its components' names in their order and
# where they come from.
held_heading() {
    local found=() component from list
    case $1 in
    glibc) echo "The GNU C Library"; return ;;
    gcc) from=GCC; set -- libstdc++ libsupc++ libgcc "$2" ;;
    llvm) from=LLVM; set -- libc++ libc++abi libunwind "$2" ;;
    esac
    for component in "$1" "$2" "$3"; do
        if grep -Fx "component $component" >/dev/null <<<"$4"; then found+=("$component"); fi
    done
    case ${#found[@]} in
    1) list=${found[0]} ;;
    2) list="${found[0]} and ${found[1]}" ;;
    *) list="${found[0]}, ${found[1]} and ${found[2]}" ;;
    esac
    echo "$list, from $from"
}
# expected_license HELD: the SPDX expression of the program's licences, its
# terms sorted, as held says it holds them.
expected_license() {
    local id terms=(MIT)
    while read -r kind id _; do
        [ "$kind" = library ] || [ "$kind" = part ] || continue
        terms+=("${held_spdx[$id]}")
    done <<<"$1"
    printf '%s\n' "${terms[@]}" | sort | paste -sd '|'
}
# license_terms EXPRESSION: the terms of an SPDX AND expression, sorted, as
# expected_license gives them.
license_terms() { printf '%s\n' "${1// AND /$'\n'}" | sort | paste -sd '|'; }

# notice_says NOTICE HELD: the notice names each library held under its
# heading, with its licence, each part held (and none other) under its own
# library's heading with its members and licence, glibc's LICENSES beside
# it, and the legacy licences of LLVM's components.
notice_says() {
    local notice=$1 held=$2 kind id heading want got section
    local -A headings=()
    while read -r kind id _; do
        [ "$kind" = library ] || continue
        heading=$(held_heading "$id" "$held")
        headings[$heading]=1
        section=$(awk -v h="$heading" '$0 == h { f = 1; next } f && /^$/ { exit } f' "$notice")
        [ -n "$section" ] || { echo "$notice: no heading \"$heading\""; cat "$notice"; exit 1; }
        awk -v want="  Licence: ${held_spdx[$id]} (" 'index($0, want) == 1 { found = 1 } END { exit !found }' \
            <<<"$section" || { echo "$notice: $heading: not \"Licence: ${held_spdx[$id]} (...)\""; exit 1; }
        case $id in
        glibc)
            grep -E '^  Beside it: its LICENSES file, .*\((COPYING\.glibc-LICENSES|/usr/share/doc/test/copyright)\)\.$' \
                >/dev/null <<<"$section" || { echo "$notice: $heading: its LICENSES file not named"; exit 1; }
            ;;
        llvm)
            grep -F "Their code from before LLVM's relicensing is also under the" >/dev/null <<<"$section" ||
                { echo "$notice: $heading: its legacy licences not named"; exit 1; }
            ;;
        esac
        # Its parts, and no other.
        want=$(while read -r k part m; do
            if [ "$k" = part ] && [ "${held_library_of[$part]}" = "$id" ]; then echo "$m | ${held_spdx[$part]}"; fi
        done <<<"$held" | sort)
        got=$(awk '/^  Under another licence( as well)?: / { sub(/^  Under another licence( as well)?: /, ""); sub(/, .*/, ""); m = $0
                    getline; sub(/^    /, ""); sub(/ \(.*$/, ""); print m " | " $0 }' <<<"$section" | sort)
        equal "$notice: the parts under other licences named under \"$heading\"" "$got" "$want"
    done <<<"$held"
    # No heading of a library not held.
    while IFS= read -r heading; do
        [ -n "${headings[$heading]-}" ] || { echo "$notice: names \"$heading\", which the program does not hold"; exit 1; }
    done < <(awk 'NR > 5 && /^[^ ]/ && /^(The GNU C Library|.*, from (GCC|LLVM))$/' "$notice")
}
# copyright_says COPYRIGHT HELD: the Debian copyright file's paragraph for
# the program lists each library held and, under it, each of its parts;
# its License names each licence, and each has its paragraph; glibc's
# LICENSES is in it.
copyright_says() {
    local copyright=$1 held=$2 kind id want got license
    want=$(for id in glibc gcc llvm; do
        grep -Fx "library $id" >/dev/null <<<"$held" || continue
        echo " - $(held_heading "$id" "$held"): ${held_dep5[$id]}"
        while read -r kind part _; do
            if [ "$kind" = part ] && [ "${held_library_of[$part]}" = "$id" ]; then echo "   - ${held_dep5[$part]}"; fi
        done <<<"$held"
    done)
    got=$(awk '/^Files: usr\/bin\/Test$/ { f = 1 } f && /^ \.$/ { exit } f && /^ +- /' "$copyright" |
        sed -E 's/^(   - ).*: ([^:]+)$/\1\2/')
    equal "$copyright: what its paragraph for the program says it holds" "$got" "$want"
    license=$(awk '/^Files: usr\/bin\/Test$/ { f = 1 } f && /^License: / { sub(/^License: /, ""); print; exit }' "$copyright")
    while read -r kind id _; do
        [ "$kind" = library ] || [ "$kind" = part ] || continue
        [[ " and $license and " == *" and ${held_dep5[$id]} and "* ]] ||
            { echo "$copyright: its License for the program, \"$license\", lacks ${held_dep5[$id]}"; exit 1; }
        grep -Fx "License: ${held_dep5[$id]}" "$copyright" >/dev/null ||
            { echo "$copyright: no License paragraph for ${held_dep5[$id]}"; exit 1; }
    done <<<"$held"
    if grep -qx 'library glibc' <<<"$held"; then
        grep -F ' copying permission notices for various files in the' "$copyright" >/dev/null ||
            { echo "$copyright: glibc's LICENSES is not in it"; exit 1; }
    fi
}
# named_texts NOTICE: the files beside it that NOTICE names, one a line.
named_texts() {
    grep -oE '\([^()]+\)\.?$' "$1" | sed -E 's/^\(//; s/\)\.?$//' | tr ',' '\n' | sed 's/^ *//' |
        grep -E '^[A-Za-z0-9_.+-]+$' | sort -u
}
# notices_right UNPACKED TOP HELD: the three packages unpacked in
# UNPACKED/deb, UNPACKED/rpm and UNPACKED/tarball (its folder TOP) say
# what HELD says the program holds: each notice (notice_says), with the
# texts it names (notice_texts_right), and the Debian copyright file
# (copyright_says).
notices_right() {
    local unpacked=$1 top=$2 held=$3 notice
    for notice in "$unpacked/deb/usr/share/doc/test/NOTICE" "$unpacked/rpm/usr/share/licenses/test/NOTICE" \
        "$unpacked/tarball/$top/share/doc/test/NOTICE"; do
        notice_says "$notice" "$held"
    done
    notice_texts_right "$unpacked/deb/usr/share/doc/test/NOTICE" "$unpacked/deb"
    notice_texts_right "$unpacked/rpm/usr/share/licenses/test/NOTICE" "$unpacked/rpm"
    notice_texts_right "$unpacked/tarball/$top/share/doc/test/NOTICE" "$unpacked/tarball"
    copyright_says "$unpacked/deb/usr/share/doc/test/copyright" "$held"
}
# unpacked_notices DIR DEB RPM TARBALL: the three packages unpacked into
# DIR/deb, DIR/rpm and DIR/tarball, for notices_right.
unpacked_notices() {
    rm -rf "$1"
    mkdir -p "$1/deb" "$1/rpm" "$1/tarball"
    dpkg-deb -x "$2" "$1/deb"
    rpm2cpio "$3" | (cd "$1/rpm" && cpio -idm --quiet)
    tar -xzf "$4" -C "$1/tarball"
}
