# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the cells that check what a static program's packages say of
# the libraries it holds: which libraries, components and parts under other
# licences the program holds, read from the linker's map by CI's own
# account of them (not packaging/Libraries.cmake's), and the notices, the
# Debian copyright file and the RPM's licence checked against that.
# Sourced by lib.sh.

# held MAP: what the program linked with the map MAP (GNU ld's or
# wasm-ld's) holds, one a line:
#   library ID             glibc, gcc, llvm, mingw, winpthreads or wasi
#   component NAME         libstdc++, libsupc++, libgcc, libssp, libc++,
#                          libc++abi, libunwind, compiler-rt
#   part ID MEMBER...      bsd, demangler, softfp, ryu or gdtoa, its members
#                          sorted
held() {
    awk '
        function add(kind, name) { if (!((kind, name) in seen)) { seen[kind, name] = 1; print kind, name } }
        # normal(PATH): PATH without its "." and ".." parts.
        function normal(path,   n, i, k, part, out) {
            n = split(path, part, "/"); k = 0
            for (i = 2; i <= n; i++) {
                if (part[i] == "..") { if (k > 0) k--; continue }
                if (part[i] == "." || part[i] == "") continue
                out[++k] = part[i]
            }
            path = ""
            for (i = 1; i <= k; i++) path = path "/" out[i]
            return path
        }
        function input(path, member,   archive, part) {
            path = normal(path)
            archive = path; sub(/.*\//, "", archive)
            if (path ~ /^\/usr\/lib\/wasm32-wasi\// && archive ~ /^lib(c|c-printscan-[a-z-]+|m)\.a$/) add("library", "wasi")
            else if (path ~ /^\/usr\/(x86_64|i686)-w64-mingw32\/lib\// && archive ~ /^lib(win)?pthread\.a$/) add("library", "winpthreads")
            else if (path ~ /^\/usr\/(x86_64|i686)-w64-mingw32\/lib\//) add("library", "mingw")
            else if (archive ~ /^lib(c|c_nonshared|m|mvec|pthread|dl|rt|util|resolv|anl)(-[0-9.]+)?\.a$/) add("library", "glibc")
            if (archive ~ /^lib(stdc\+\+|supc\+\+|gcc|gcc_eh|atomic|ssp|ssp_nonshared)\.a$/) add("library", "gcc")
            if (archive ~ /^lib(c\+\+|c\+\+abi|unwind)\.a$|^libclang_rt\.builtins/) add("library", "llvm")
            if (archive == "libstdc++.a") add("component", "libstdc++")
            if (archive == "libsupc++.a") add("component", "libsupc++")
            if (archive ~ /^libgcc(_eh)?\.a$/) add("component", "libgcc")
            if (archive ~ /^libssp(_nonshared)?\.a$/) add("component", "libssp")
            if (archive == "libc++.a") add("component", "libc++")
            if (archive == "libc++abi.a" || (archive == "libc++.a" && member ~ /^cxa_/)) add("component", "libc++abi")
            if (archive == "libunwind.a") add("component", "libunwind")
            if (archive ~ /^libclang_rt\.builtins/) add("component", "compiler-rt")
            part = ""
            if (archive == "libc.a" && path !~ /wasm32-wasi/ && member ~ /^w?filedoalloc\.o$/) part = "bsd"
            if (archive ~ /^lib(std|sup)c\+\+\.a$/ && member == "cp-demangle.o") part = "demangler"
            if (archive == "libgcc.a" && (member ~ /^(add|sub|mul|div|neg|eq|ne|ge|gt|le|lt|unord)(sf|df|tf|hf|xf)[23]\.o$/ ||
                member ~ /^(extend|trunc)(sf|df|tf|hf|xf)(sf|df|tf|hf|xf)2\.o$/ ||
                member ~ /^fix(uns)?(sf|df|tf|hf|xf)(si|di|ti)\.o$/ || member ~ /^float(un)?(si|di|ti)(sf|df|tf|hf|xf)\.o$/))
                part = "softfp"
            if (archive == "libc++.a" && member ~ /^(d2fixed|d2s|f2s)\.cpp\.o$/) part = "ryu"
            if (archive == "libmingwex.a" && member ~ /^lib(32|64)_libmingwex_a-(arithchk|dmisc|dtoa|g__fmt|g_dfmt|g_ffmt|g_xfmt|gdtoa|gethex|gmisc|hd_init|hexnan|misc|qnan|smisc|strtodg|strtodnrp|strtof|strtopx|sum|ulp|mingw_pformat)\.o$/)
                part = "gdtoa"
            if (part != "" && !((part, member) in taken)) { taken[part, member] = 1; members[part] = members[part] " " member }
        }
        function object(path) {
            path = normal(path)
            if (path ~ /\/crt(begin|end)[ST]?\.o$/ && path !~ /-w64-mingw32\/lib\//) { add("component", "libgcc"); add("library", "gcc") }
            else if (path ~ /^\/usr\/lib\/wasm32-wasi\/crt1/) add("library", "wasi")
            else if (path ~ /^\/usr\/(x86_64|i686)-w64-mingw32\/lib\//) add("library", "mingw")
            else if (path ~ /\/[SgMr]?crt[1in]\.o$/) add("library", "glibc")
        }
        # GNU ld: "/path.a(member)" at the start of a line, "LOAD /path.o";
        # wasm-ld: "/path.a(member):(section)" and "/path.o:(section)" in
        # the columns of each input section.
        /^\/[^( ]+\.a\([^)]+\)/ { p = $1; sub(/\(.*/, "", p); mem = $1; sub(/^[^(]*\(/, "", mem); sub(/\).*/, "", mem); input(p, mem); next }
        /^LOAD \/.*\.o$/ { object($2); next }
        /^ +- +[0-9a-f]+ +[0-9a-f]+ +\/[^ (]+\.a\([^)]+\):\(/ { p = $4; sub(/\(.*/, "", p); mem = $4; sub(/^[^(]*\(/, "", mem); sub(/\).*/, "", mem); input(p, mem); next }
        /^ +- +[0-9a-f]+ +[0-9a-f]+ +\/[^ (]+\.o:\(/ { p = $4; sub(/:\(.*/, "", p); object(p); next }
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
    [softfp]="LGPL-2.1-or-later WITH GCC-exception-2.0" [ryu]="BSL-1.0"
    [mingw]="ZPL-2.1" [gdtoa]="LicenseRef-gdtoa" [winpthreads]="MIT AND BSD-3-Clause"
    [wasi]="Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT")
declare -A held_dep5=(
    [glibc]="LGPL-2.1+" [gcc]="GPL-3+ with GCC-exception-3.1 exception"
    [llvm]="Apache-2.0 with LLVM-exception exception" [bsd]="BSD-3-clause"
    [demangler]="GPL-2+ with GCC-exception-2.0 exception" [softfp]="LGPL-2.1+ with soft-fp exception"
    [ryu]="BSL-1.0")
declare -A held_library_of=([bsd]=glibc [demangler]=gcc [softfp]=gcc [ryu]=llvm [gdtoa]=mingw)
# held_heading ID HELD: the notice's heading of library ID, given what
# held said: its one name, or its components' names in their order and
# where they come from.
held_heading() {
    local found=() component from list
    case $1 in
    glibc) echo "The GNU C Library"; return ;;
    mingw) echo "The MinGW-w64 runtime"; return ;;
    winpthreads) echo "winpthreads, MinGW-w64's POSIX threads library"; return ;;
    wasi) echo "wasi-libc, WebAssembly's C library"; return ;;
    gcc) from=GCC; set -- "$2" libstdc++ libsupc++ libgcc libssp ;;
    llvm) from=LLVM; set -- "$2" libc++ libc++abi libunwind compiler-rt ;;
    esac
    local held=$1
    shift
    for component; do
        if grep -Fx "component $component" >/dev/null <<<"$held"; then
            if [ "$component" = compiler-rt ]; then found+=("compiler-rt's builtins"); else found+=("$component"); fi
        fi
    done
    list=${found[0]}
    if ((${#found[@]} > 1)); then
        list=$(printf '%s, ' "${found[@]:0:${#found[@]}-1}")
        list="${list%, } and ${found[-1]}"
    fi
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
        wasi)
            grep -E '^  Beside it: the licences of the code it holds from musl .*\(COPYING\.musl, COPYING\.cloudlibc\)\.$' \
                >/dev/null <<<"$section" || { echo "$notice: $heading: musl's and cloudlibc's licences not named"; exit 1; }
            ;;
        esac
        # Its parts, and no other.
        want=$(while read -r k part m; do
            if [ "$k" = part ] && [ "${held_library_of[$part]}" = "$id" ]; then echo "$m | ${held_spdx[$part]}"; fi
        done <<<"$held" | sort)
        # Its members and name may go on over lines, up to the one that
        # ends with ":"; its licence is on the line after.
        got=$(awk '/^  Under another licence( as well)?: / { sub(/^  Under another licence( as well)?: /, ""); m = $0
                    while (m !~ /:$/ && (getline line) > 0) { sub(/^ +/, "", line); m = m " " line }
                    sub(/, .*/, "", m)
                    getline; sub(/^    /, ""); sub(/ \(.*$/, ""); print m " | " $0 }' <<<"$section" | sort)
        equal "$notice: the parts under other licences named under \"$heading\"" "$got" "$want"
    done <<<"$held"
    notice_words "$notice" "$held"
    # No heading of a library not held.
    while IFS= read -r heading; do
        [ -n "${headings[$heading]-}" ] || { echo "$notice: names \"$heading\", which the program does not hold"; exit 1; }
    done < <(awk 'NR > 5 && /^[^ ]/ && /^(The GNU C Library|The MinGW-w64 runtime|winpthreads, .*|wasi-libc, .*|.*, from (GCC|LLVM))$/' "$notice")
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
# compiled_by CXX: what a notice says compiled a program that the compiler
# CXX compiled, as the compiler and dpkg say: "GCC 12.2.0, of the package
# g++-12 12.2.0-14+deb12u1".
compiled_by() {
    local said version package kind
    said=$("$1" --version | head -n 1)
    if [[ $said =~ clang\ version\ ([0-9.]+) ]]; then
        kind=Clang version=${BASH_REMATCH[1]}
    else
        kind=GCC
        version=$("$1" -dM -E -x c++ - </dev/null |
            awk '/ __GNUC__ / { a = $3 } / __GNUC_MINOR__ / { b = $3 } / __GNUC_PATCHLEVEL__ / { c = $3 } END { print a "." b "." c }')
    fi
    package=$(dpkg-query -S "$(realpath "$(command -v "$1")")" | sed 's/: .*//; s/:.*//')
    package="$package $(dpkg-query -W -f '${Version}' "$package")"
    # A GCC that gives its version as "12-win32" (Debian's mingw-w64): its
    # package's upstream version is GCC's own.
    if [ "$kind" = GCC ] && [[ ${package##* } =~ ^([0-9]+:)?(${version%%.*}\.[0-9]+\.[0-9]+)- ]]; then
        version=${BASH_REMATCH[2]}
    fi
    if [ "$kind" = Clang ]; then
        echo "Clang $version, of the package $package, a compiler not based on GCC"
    else
        echo "GCC $version, of the package $package"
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
    local unpacked=$1 top=$2 held=$3 package doc
    for package in deb rpm tarball; do
        case $package in
        deb) doc=usr/share/doc/test ;;
        rpm) doc=usr/share/licenses/test ;;
        tarball) doc=$top/share/doc/test ;;
        esac
        notice_says "$unpacked/$package/$doc/NOTICE" "$held"
        notice_texts_right "$unpacked/$package/$doc/NOTICE" "$unpacked/$package"
    done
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
# zip_texts_as_linux TOP DIR: the notice and licence texts of a Windows
# ZIP unpacked in TOP as a Linux package holds them, in DIR, for the checks
# every static package has: LF, no .txt, and the notice's lines that the
# packing wrapped joined again (their further lines are indented by 8 more
# than they are, which no line of a notice is).
zip_texts_as_linux() {
    local text name
    rm -rf "$2"
    mkdir -p "$2"
    tr -d '\r' <"$1/NOTICE.txt" | awk '
        { match($0, /^ */); indent = RLENGTH }
        NR > 1 && indent >= last + 8 { sub(/^ +/, ""); line = line " " $0; next }
        NR > 1 { print line }
        { line = $0; last = indent }
        END { print line }' | sed -E 's/(COPYING\.[-A-Za-z0-9.]*[A-Za-z0-9])\.txt/\1/g' >"$2/NOTICE"
    for text in "$1"/COPYING.*.txt "$1/LICENSE.txt"; do
        name=${text##*/}
        tr -d '\r' <"$text" >"$2/${name%.txt}"
    done
}
# notice_words_refuses NOTICE HELD: notice_words fails on NOTICE with one of
# its licences or terms made wrong at a time, and says what is missing:
# CI's account in lib/notice-words is strict where a notice's words
# matter, whatever it says before or after them.  The wrong words, from
# here and not from that account: each must be in NOTICE.
notice_words_refuses() {
    local notice=$1 held=$2 from to wrong status said
    wrong=$(mktemp)
    while IFS='|' read -r from to; do
        python3 - "$notice" "$from" "$to" >"$wrong" <<'PYTHON'
import re, sys
text, old, new = open(sys.argv[1]).read(), sys.argv[2], sys.argv[3]
pattern = r"\s+".join(re.escape(word) for word in old.split())
changed, n = re.subn(pattern, new, text, count=1)
if n != 1:
    sys.exit("the notice has no \"%s\" to make wrong" % old)
sys.stdout.write(changed)
PYTHON
        status=0
        said=$(notice_words "$wrong" "$held" 2>&1) || status=$?
        if [ "$status" = 0 ] || ! grep -F 'does not say: ' <<<"$said" >/dev/null; then
            echo "$notice with \"$from\" made \"$to\": notice_words took it (status $status): $said"
            rm -f "$wrong"
            exit 1
        fi
    done
    rm -f "$wrong"
}
# notice_words NOTICE HELD: NOTICE says, word for word, what lib/notice-words
# says each library and part that HELD names must say, in its library's
# section, and what the whole notice must; the Debian package's form where
# NOTICE points to its copyright file.
notice_words() {
    local notice=$1 held=$2 kind id part sections=()
    while read -r kind id _; do
        case $kind in
        library) sections+=("$id=$(held_heading "$id" "$held")") ;;
        part) sections+=("$id=@${held_library_of[$id]}") ;;
        esac
    done <<<"$held"
    python3 - "$notice" "$(dirname "${BASH_SOURCE[0]}")/notice-words" "${sections[@]}" <<'PYTHON'
import re, sys
notice_path, words_path, pairs = sys.argv[1], sys.argv[2], sys.argv[3:]
notice = open(notice_path).read()
deb = "/usr/share/doc/test/copyright" in notice
fixture, key = {}, None
for line in open(words_path):
    line = line.rstrip("\n")
    if line.startswith("#") or not line.strip():
        continue
    m = re.fullmatch(r"\[([a-z-]+)\]", line)
    if m:
        key = m.group(1)
        fixture[key] = []
        continue
    if line.startswith("files: "):
        if deb:
            continue
        line = line[len("files: "):]
    elif line.startswith("deb: "):
        if not deb:
            continue
        line = line[len("deb: "):]
    fixture[key].append(line)
flat = lambda text: " ".join(text.split())
paragraphs = notice.split("\n\n")
headings = {}
for pair in pairs:
    name, heading = pair.split("=", 1)
    headings[name] = heading
def section(heading):
    for p in paragraphs:
        if p.split("\n", 1)[0] == heading:
            return p
    return None
bad = []
def must(key, text, where):
    if key not in fixture:
        bad.append("lib/notice-words has no [%s]" % key)
        return
    for line in fixture[key]:
        pattern = ".*?".join(re.escape(flat(piece)) for piece in line.split("…"))
        if not re.search(pattern, flat(text)):
            bad.append("%s does not say: %s" % (where, flat(line)))
must("notice", notice, "the notice")
for name, heading in headings.items():
    if heading.startswith("@"):
        library = heading[1:]
        text = section(headings.get(library, "")) or ""
        where = "its section of %s, for its part %s" % (headings.get(library, library), name)
    else:
        text = section(heading) or ""
        where = "its section \"%s\"" % heading
        if name == "glibc":
            must("glibc-notice", notice, "the notice")
    must(name, text, where)
if bad:
    print(notice_path + ":")
    print("\n".join(bad))
    sys.exit(1)
PYTHON
}
