# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the CI cells, each a script beside this file that sources it.
# A cell runs from the top of the tree, in build-ci/NAME, and fails at its
# first failed check; a last line "result: ..." goes on its result line.
# In a pipe, grep reads its input whole (>/dev/null, not -q): with pipefail,
# a writer killed by SIGPIPE when grep stopped early would fail the check.
# These are CI's own helpers, apart from the suite's (tests/lib.sh); those
# of one kind are in lib/ (packages, notices, releases, machine, documents), which
# this file sources.  Each takes what it works on as arguments; where one
# reads or sets a variable of the cell instead, its comment says so
# ("Reads:", "Sets:").
set -Eeuo pipefail
# Where set -e stops a cell (a bare assignment whose command failed, a
# command in a function), the cell says why on a line of its own: where,
# the status and the command.  Functions and substitutions inherit it (-E).
trap 'echo "${BASH_SOURCE[0]:-$0}: line $LINENO: status $?: $BASH_COMMAND" >&2' ERR
# A command that does not exist fails the cell, also where the shell goes
# on past it (in a substitution, a condition, a list): .ci/cell reads the
# names noted here.
command_not_found_handle() {
    echo "$0: $1: command not found" >&2
    [ -z "${CI_MISSING_COMMANDS-}" ] || echo "$1" >>"$CI_MISSING_COMMANDS"
    return 127
}

# skip KIND REASON...: the cell cannot run here, for a reason of the KIND
# the table may allow it (not-root, no-namespace, no-scratch-machine): it
# says so in its result line and exits 77, which CTest counts as skipped.
# A reason that is not so here is a check left out, not a skip: not-root
# as root, or no-namespace where unshare makes one, fails the cell.
skip() {
    local kind=$1
    shift
    case $kind in
    not-root) if [ "$(id -u)" = 0 ]; then echo "it would skip as not root, and runs as root: $*"; exit 1; fi ;;
    no-namespace)
        if unshare -m true 2>/dev/null; then echo "it would skip for want of a namespace, and unshare makes one: $*"; exit 1; fi
        ;;
    esac
    echo "skip-kind: $kind"
    echo "result: skipped: $*"
    exit 77
}

# Sets, when sourced: version, the project's, and summary, its one-line
# description, as CMakeLists.txt gives them.
# shellcheck disable=SC2034 # the cells that source this file use them
version=$(sed -n 's/^  VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt)
# shellcheck disable=SC2034
summary=$(sed -n 's/^  DESCRIPTION "\(.*\)"$/\1/p' CMakeLists.txt)

# no_cmake_warnings NAME OUTPUT: the output of cmake or cpack run as NAME
# holds no warning of CMake's own, only those the project says with
# message(WARNING): one of CMake's is a mistake of ours (a policy unset, a
# variable given but never read) that nothing else would fail on.
no_cmake_warnings() {
    if grep -E '^CMake (Deprecation )?Warning' <<<"$2" | grep -Ev '^CMake Warning at .* \(message\):$' >/dev/null; then
        echo "FAIL $1 printed a CMake warning:"
        grep -E -A 6 '^CMake (Deprecation )?Warning' <<<"$2"
        exit 1
    fi
}
# configure DIR CMAKE_ARGS...: a build folder of the cell's own, apart from
# the README's, with warnings as errors and compile_commands.json, built.
configure() {
    local dir=$1 out
    shift
    out=$(cmake -S . -B "$dir" -DTEST_WARNINGS_AS_ERRORS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" 2>&1) ||
        { echo "$out"; exit 1; }
    echo "$out"
    no_cmake_warnings "cmake -B $dir" "$out"
    cmake --build "$dir"
}
# strict_iso DIR: ISO C++17, not the GNU dialect, for every compilation.
strict_iso() {
    if grep -- '-std=' "$1/compile_commands.json" | grep -v -- '-std=c++17 '; then
        echo "$1: not compiled as ISO C++17"
        exit 1
    fi
    grep -q -- '-std=c++17 ' "$1/compile_commands.json"
}
# hardening_changes DIR: each flag that configuring DIR lists as hardening
# changes the program there: src/Test.cpp compiled without it (and
# -U_FORTIFY_SOURCE with the -D after it) is another object.  A flag of
# the link is not tried here, and stops the caller.  Prints what it tried.
hardening_changes() {
    local dir=$1 listed directory command without flag i flags=() tried=()
    listed=$(cmake "$dir" | sed -n 's/^-- Hardening: \([^;]*\).*/\1/p')
    [ -n "$listed" ] || { echo "$dir: configuring it prints no Hardening line"; exit 1; }
    if [ "$listed" = none ]; then echo "hardening: none listed"; return; fi
    # The folder it compiles in, then the line.
    { read -r directory; read -r command; } < <(python3 -c 'import json, sys
entry = next(e for e in json.load(open(sys.argv[1])) if e["file"].endswith("/src/Test.cpp"))
print(entry["directory"]); print(entry["command"])' "$dir/compile_commands.json")
    # shellcheck disable=SC2016 # the compile line names the object $out, set where it runs
    command=$(sed -E 's/ -o [^ ]*Test\.cpp\.o(bj)? / -o "$out" /' <<<"$command")
    # shellcheck disable=SC2016
    [[ $command == *' -o "$out" '* ]] || { echo "$dir: no object in the compile line: $command"; exit 1; }
    read -ra flags <<<"$listed"
    (cd "$directory" && out=$PWD/hardening-with.o && eval "$command")
    for ((i = 0; i < ${#flags[@]}; i++)); do
        flag=${flags[i]}
        if [ "$flag" = -U_FORTIFY_SOURCE ]; then
            i=$((i + 1))
            flag+=" ${flags[i]}"
        fi
        case $flag in
        -Wl,* | PIE) echo "$dir: $flag is of the link, which this check does not try"; exit 1 ;;
        esac
        without=${command/ $flag / }
        [ "$without" != "$command" ] || { echo "$dir: $flag is listed, but not in the compile line"; exit 1; }
        (cd "$directory" && out=$PWD/hardening-without.o && eval "$without")
        if cmp -s "$directory/hardening-with.o" "$directory/hardening-without.o"; then
            echo "$dir: $flag is listed as hardening, but the object is the same without it"
            exit 1
        fi
        tried+=("$flag")
    done
    rm -f "$directory/hardening-with.o" "$directory/hardening-without.o"
    echo "hardening: each of ${tried[*]} changes the object"
}
# linked DIR static|dynamic: DIR/Test is linked so.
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
        echo "$name holds other names than it should (<: it holds, >: it should):"
        diff <(echo "$got") <(printf '%s\n' "$@" | sort) || true
        exit 1
    fi
}
# equal NAME GOT WANT: the text GOT is WANT.
equal() {
    [ "$2" = "$3" ] || { echo "$1 is '$2', expected '$3'"; exit 1; }
}
# compile_line DIR: the compile command of src/Test.cpp in the build folder
# DIR, configured with compile_commands.json.
compile_line() {
    local line
    # The path ends the line's command, quoted as \"PATH\" where it has a blank.
    line=$(grep '"command"' "$1/compile_commands.json" | grep -E 'src/Test\.cpp(\\")?"' | head -n 1) || true
    [ -n "$line" ] || { echo "$1/compile_commands.json: no command compiles src/Test.cpp" >&2; exit 1; }
    echo "$line"
}
# count TEXT REGEX: how many times REGEX matches in TEXT.
count() { grep -Eo -- "$2" <<<"$1" | wc -l; }
# hardened PROGRAM: hardening-check says yes to PIE, stack protection,
# fortify, read-only relocations and immediate binding.  It exits 1 for its
# checks beyond these five, such as control flow integrity, which the C
# library's own start files lack here.
hardened() {
    local said line
    said=$(hardening-check "$1" || true)
    echo "$said"
    for line in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
        "Read-only relocations" "Immediate binding"; do
        grep -E "^ $line: yes" >/dev/null <<<"$said" || { echo "hardening-check: $line is not yes"; exit 1; }
    done
}
# build_id PROGRAM: its GNU build-id.
build_id() { readelf -n "$1" | sed -n 's/^ *Build ID: *//p'; }
# full_path PATH: PATH from the root.
full_path() { if [[ $1 == /* ]]; then echo "$1"; else echo "$PWD/$1"; fi; }
# fails_saying MESSAGE COMMAND...: COMMAND fails and says MESSAGE (cmake
# wraps it: it is read as one line).
fails_saying() {
    local message=$1 status=0 log
    shift
    log=$(mktemp)
    "$@" >"$log" 2>&1 </dev/null || status=$?
    cat "$log"
    tr -s ' \n' '  ' <"$log" >"$log.line"
    rm -f "$log"
    [ "$status" != 0 ] || { echo "$*: succeeded"; rm -f "$log.line"; exit 1; }
    grep -F -- "$message" "$log.line" >/dev/null ||
        { echo "$*: did not say: $message"; rm -f "$log.line"; exit 1; }
    rm -f "$log.line"
}

# The helpers of each kind, in lib/.
ci_lib_dir=$(dirname "${BASH_SOURCE[0]}")/lib
# shellcheck source=SCRIPTDIR/lib/packages.sh
source "$ci_lib_dir/packages.sh"
# shellcheck source=SCRIPTDIR/lib/releases.sh
source "$ci_lib_dir/releases.sh"
# shellcheck source=SCRIPTDIR/lib/machine.sh
source "$ci_lib_dir/machine.sh"
# shellcheck source=SCRIPTDIR/lib/documents.sh
source "$ci_lib_dir/documents.sh"
# shellcheck source=SCRIPTDIR/lib/notices.sh
source "$ci_lib_dir/notices.sh"
