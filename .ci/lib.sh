# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the CI cells, each a script beside this file that sources it.
# A cell runs from the top of the tree, in build-ci/NAME, and fails at its
# first failed check; a last line "result: ..." goes on its result line.
# In a pipe, grep reads its input whole (>/dev/null, not -q): with pipefail,
# a writer killed by SIGPIPE when grep stopped early would fail the check.
set -euo pipefail

# shellcheck disable=SC2034 # the cells that source this file use it
version=$(sed -n 's/^  VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)

# Each cell builds apart from the README's build, with warnings as errors.
configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DTEST_WARNINGS_AS_ERRORS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@"
    cmake --build "$dir"
}
# ISO C++17, not the GNU dialect, for every compilation.
strict_iso() {
    if grep -- '-std=' "$1/compile_commands.json" | grep -v -- '-std=c++17 '; then
        echo "$1: not compiled as ISO C++17"
        exit 1
    fi
    grep -q -- '-std=c++17 ' "$1/compile_commands.json"
}
# linked DIR static|dynamic
linked() {
    local got=static
    if readelf -l "$1/Test" | grep INTERP >/dev/null; then got=dynamic; fi
    [ "$got" = "$2" ] || { echo "$1/Test is linked $got, expected $2"; exit 1; }
}
# suite DIR STATIC|DYNAMIC CMAKE_ARGS...: one toolchain cell, built as ISO
# C++17 and linked as it should be, runs the whole suite.
suite() {
    local dir=$1 linking=$2
    shift 2
    configure "$dir" "$@"
    strict_iso "$dir"
    linked "$dir" "$linking"
    (cd "$dir" && ctest --output-on-failure)
}
# oom_note DIR: the out-of-memory group's note from the last test run in DIR.
oom_note() {
    grep -h '^note: string capacity' "$1/Testing/Temporary/LastTest.log" | sed 's/^note: //'
}
# copy_tree DEST: the project's files, without git's or the builds'.
copy_tree() {
    mkdir -p "$1"
    tar -c --exclude=./.git --exclude='./build*' . | tar -x -C "$1"
}
# toolchain_file FILE TRIPLET [EMULATOR...]: the toolchain file a user would
# write for Debian's cross compiler to TRIPLET, its processor the triplet's
# first word, as toolchain files usually say.
toolchain_file() {
    local file=$1 triplet=$2
    shift 2
    {
        echo "set(CMAKE_SYSTEM_NAME Linux)"
        echo "set(CMAKE_SYSTEM_PROCESSOR ${triplet%%-*})"
        echo "set(CMAKE_CXX_COMPILER $triplet-g++)"
        if (($#)); then echo "set(CMAKE_CROSSCOMPILING_EMULATOR $*)"; fi
    } >"$file"
}

# check_list NAME LISTING FILE...: LISTING, one name a line, holds the FILEs and no more.
check_list() {
    local name=$1 got=$2
    shift 2
    if [ "$got" != "$(printf '%s\n' "$@" | sort)" ]; then
        echo "$name holds:"
        echo "$got"
        exit 1
    fi
}
# same NAME GOT WANT
same() {
    [ "$2" = "$3" ] || { echo "$1 is '$2', expected '$3'"; exit 1; }
}
# field PACKAGE NAME WANT: the control field NAME of PACKAGE is WANT.
field() {
    same "$1: $2" "$(dpkg-deb -f "$1" "$2")" "$3"
}
# rpm_tag PACKAGE FORMAT WANT: rpm -qp --qf FORMAT of PACKAGE is WANT.
rpm_tag() {
    same "$1: $2" "$(rpm -qp --qf "$2" "$1")" "$3"
}
deb_files() { dpkg-deb -c "$1" | awk '!/\/$/ { sub(/^\.\//, "", $6); print $6 }' | sort; }
# tarball_holds TARBALL TOP: the program, its manual page and the licence
# under TOP, and no more.
tarball_holds() {
    check_list "$1" "$(tar -tzf "$1" | grep -v '/$' | sort)" "$2/bin/Test" \
        "$2/share/man/man1/Test.1.gz" "$2/share/doc/test/LICENSE"
    cmp LICENSE <(tar -xzOf "$1" "$2/share/doc/test/LICENSE")
}
# rpm_holds RPM: the program, its manual page, its licence marked as such
# and the licence's folder, and no more; not relocatable.
rpm_holds() {
    check_list "$1" "$(rpm -qp --qf '[%{FILEFLAGS:fflags} %{FILENAMES}\n]' "$1" | sort)" \
        " /usr/bin/Test" " /usr/share/licenses/test" "l /usr/share/licenses/test/LICENSE" \
        "d /usr/share/man/man1/Test.1.gz"
    rpm_tag "$1" '[%{PREFIXES}]' ''
}
# packages DIR UMASK [CPACK_ARGS...]: makes the three packages in the build
# folder DIR under UMASK: the packages must not show it.
packages() {
    local dir=$1 mask=$2
    shift 2
    rm -f "$dir"/test_*.deb "$dir"/test-*.tar.gz "$dir"/test-*.rpm
    (umask "$mask" && cd "$dir" && for generator in DEB TGZ RPM; do
        cpack -G "$generator" "$@" || exit
    done) >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; exit 1; }
}
# refused DIR MESSAGE COMMAND...: COMMAND, run in the build folder DIR, is a
# cpack run that fails, says MESSAGE (cmake wraps it: it is read as one
# line) and leaves no package in DIR.
refused() {
    local dir=$1 message=$2 status=0
    shift 2
    rm -f "$dir"/test[-_]*
    (cd "$dir" && "$@") >"$dir/refused.log" 2>&1 || status=$?
    cat "$dir/refused.log"
    [ "$status" != 0 ] || { echo "$*: succeeded"; exit 1; }
    tr -s ' \n' '  ' <"$dir/refused.log" | grep -F "$message" >/dev/null ||
        { echo "$*: did not say: $message"; exit 1; }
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
        grep -vE '^(drwxr-xr-x .*|-rwxr-xr-x .*/bin/Test|-rw-r--r-- .*[^/])$' || true)
    [ -z "$odd" ] || { echo "$1: entries with other modes:"; echo "$odd"; exit 1; }
}
package_modes() {
    local deb=$1 rpm=$2 tarball=$3
    dpkg-deb -c "$deb" | modes "$deb"
    tar -tvzf "$tarball" | modes "$tarball"
    rpm -qplv "$rpm" | modes "$rpm"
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
    same "$rpm: the program's sha256" \
        "$(rpm -qp --qf '[%{FILEDIGESTS} %{FILENAMES}\n]' "$rpm" | awk '$2 == "/usr/bin/Test" { print $1 }')" \
        "$(sha256sum <"$work/deb/usr/bin/Test" | awk '{ print $1 }')"
}
