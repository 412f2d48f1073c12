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
# the status and the command.  Functions inherit it (-E); so do
# substitutions, where it stays silent: one that fails is its assignment's
# failure, named in the cell's own shell, and one whose failure is tested
# (if said=$(…)) is no failure of the cell's.
trap '[ "$BASHPID" != "$$" ] || echo "${BASH_SOURCE[0]:-$0}: line $LINENO: status $?: $BASH_COMMAND" >&2' ERR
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
# hardening_used DIR [RUNNER...]: each flag that configuring DIR lists as
# hardening shows, on DIR's platform, the effect it is there for: not an
# object that merely differs (a flag that changes no instruction still
# changes the debug information), but the fault it stops stopped, or the
# code it adds there.  The probe lib/hardening-probe.cpp is built with
# src/Test.cpp's own compile line, linked as the program is, once with
# every listed flag and once with all but the one tried, and run by RUNNER
# (the platform's emulator; none for this machine's own programs).  The evidence, by flag:
#   -fstack-protector-*   an overrun of a local array stopped on return
#   -D_FORTIFY_SOURCE=N   a memcpy past its buffer stopped before it
#   -D_GLIBCXX_ASSERTIONS std::string's operator[] past its end stopped
#   -fstack-clash-protection  a frame of many pages touched a page at a time
#   -fcf-protection=full  functions begin with endbr, what IBT checks
# each with the probe built without the flag as the control, which must
# not show it.  A stop is what the platform prints: glibc's "*** stack
# smashing detected ***"; on Windows libssp's trap, as Wine reports it
# (libssp writes its words to a console Wine has not).  The link's flags
# are read from the program's headers instead (hardening_linked).  A
# listed flag with no evidence known for its platform stops the caller.
hardening_used() {
    local dir=$1 listed directory command target link objdump flag i exe=""
    local flags=() shown=() runner=("${@:2}")
    listed=$(cmake "$dir" | sed -n 's/^-- Hardening: \([^;]*\).*/\1/p')
    [ -n "$listed" ] || { echo "$dir: configuring it prints no Hardening line"; exit 1; }
    if [ "$listed" = none ]; then echo "hardening: none listed"; return; fi
    { read -r directory; read -r command; } < <(python3 -c 'import json, sys
entry = next(e for e in json.load(open(sys.argv[1])) if e["file"].endswith("/src/Test.cpp"))
print(entry["directory"]); print(entry["command"])' "$dir/compile_commands.json")
    # The probe for src/Test.cpp, compiled and linked in one: the compile
    # line's flags reach the link (the stack protector's library), and the
    # program's -static.
    # shellcheck disable=SC2016 # $out and $probe are set where it runs
    command=$(sed -E 's/ -o [^ ]*Test\.cpp\.o(bj)? / -o "$out" /; s| -c [^ ]*/src/Test\.cpp$| "$probe"|' <<<"$command")
    # shellcheck disable=SC2016
    [[ $command == *' -o "$out"'*' "$probe"' ]] || { echo "$dir: no object or source in the compile line: $command"; exit 1; }
    link=$(cat "$dir/CMakeFiles/Test.dir/link.txt")
    [[ " $link " != *' -static '* ]] || command+=' -static'
    target=$("${command%% *}" -dumpmachine)
    # mingw-w64's checked calls are libssp's, which GCC links only with the
    # stack protector: the probe built without it needs it named.
    [[ $target != *mingw32 ]] || { exe=.exe; command+=' -lssp'; }
    objdump=objdump
    if command -v "$target-objdump" >/dev/null; then objdump=$target-objdump; fi
    read -ra flags <<<"$listed"
    # Every flag's evidence known before anything is built.
    for flag in "${flags[@]}"; do
        [ "$flag" = -U_FORTIFY_SOURCE ] || hardening_kind "$flag" "$target" >/dev/null ||
            { echo "$dir: $flag is listed as hardening, and no evidence of its use on $target is known"; exit 1; }
    done
    local with=$directory/hardening-probe-with$exe without=$directory/hardening-probe-without$exe
    hardening_probe "$directory" "$with" "$command" || exit 1
    for ((i = 0; i < ${#flags[@]}; i++)); do
        flag=${flags[i]}
        if [ "$flag" = -U_FORTIFY_SOURCE ]; then
            i=$((i + 1))
            flag+=" ${flags[i]}"
        fi
        local evidence kind
        kind=$(hardening_kind "$flag" "$target")
        if [ "$kind" = linked ]; then
            evidence=$(hardening_linked "$dir" "$flag") || { echo "$dir: $evidence"; exit 1; }
            shown+=("$flag: $evidence")
            continue
        fi
        local unflagged=${command/ $flag / }
        [ "$unflagged" != "$command" ] || { echo "$dir: $flag is listed, but not in the compile line"; exit 1; }
        hardening_probe "$directory" "$without" "$unflagged" || exit 1
        # shellcheck disable=SC2016 # regular expressions, not expansions
        case $kind in
        clash) evidence=$(hardening_code "$objdump" "$with" "$without" \
            'touches each page of a large frame' '^[[:space:]]*[0-9a-f]+:[[:space:]]+or[lq]?[[:space:]]+\$0x0,\(%[er]sp\)') ;;
        marks) evidence=$(hardening_code "$objdump" "$with" "$without" \
            'begins with endbr, the mark IBT checks' '^[[:space:]]*[0-9a-f]+:[[:space:]]+endbr(64|32)$') ;;
        *) evidence=$(hardening_stopped "$kind" "$target" "$with" "$without" "${runner[@]}") ;;
        esac || { echo "$dir: $evidence"; exit 1; }
        # The marks are enforced only in a program marked as having them,
        # which the linker gives only where every object it links has them.
        if [ "$kind" = marks ]; then
            if readelf -n "$dir/Test" | grep -E 'x86 feature: .*IBT' >/dev/null; then
                evidence+="; the program is marked for IBT"
            else
                evidence+="; the program is not marked for IBT (readelf -n): not every object it links has the marks"
            fi
        fi
        shown+=("$flag: $evidence")
    done
    rm -f "$with" "$without"
    echo "hardening, as $target uses it:"
    printf '  %s\n' "${shown[@]}"
}
# hardening_kind FLAG TARGET: the kind of evidence FLAG shows on TARGET,
# or status 1 where there is none.  Only what the platform uses: Windows
# has neither IBT's marks nor a use for stack-clash probes, as it probes
# each page itself, and its linker sets the PE header's bits by itself.
hardening_kind() {
    case $1@$2 in
    -Wl,*@*-linux-* | PIE@*-linux-*) echo linked ;;
    -fstack-protector*@*) echo stack ;;
    *-D_FORTIFY_SOURCE=*@*) echo fortify ;;
    -D_GLIBCXX_ASSERTIONS@*) echo assertions ;;
    -fstack-clash-protection@*-linux-*) echo clash ;;
    -fcf-protection=full@*-linux-*) echo marks ;;
    *) return 1 ;;
    esac
}
# hardening_linked DIR FLAG: the program DIR/Test's headers, as the kernel
# and the dynamic loader read them, show the link's FLAG.
hardening_linked() {
    local program=$1/Test header
    case $2 in
    -Wl,-z,noexecstack)
        header=$(readelf -lW "$program" | awk '$1 == "GNU_STACK" { print $(NF - 1) }')
        [ "$header" = RW ] || { echo "$program: its GNU_STACK header is '$header', not RW"; return 1; }
        echo "the stack not executable: GNU_STACK RW" ;;
    -Wl,-z,relro)
        readelf -lW "$program" | grep -E '^[[:space:]]+GNU_RELRO ' >/dev/null ||
            { echo "$program has no GNU_RELRO header"; return 1; }
        echo "relocations made read-only: GNU_RELRO" ;;
    -Wl,-z,now)
        readelf -dW "$program" | grep -E '\((FLAGS|BIND_NOW)\).*(BIND_NOW|NOW)' >/dev/null ||
            { echo "$program has no BIND_NOW in its dynamic section"; return 1; }
        echo "all relocations made at start-up: BIND_NOW" ;;
    PIE)
        readelf -dW "$program" | grep -E '\(FLAGS_1\).* PIE' >/dev/null ||
            { echo "$program is not marked PIE in its dynamic section"; return 1; }
        echo "placed at a random address: FLAGS_1 PIE" ;;
    *) echo "$2 is of the link, and no evidence of its use is known"; return 1 ;;
    esac
}
# hardening_probe DIRECTORY OUT COMMAND: the probe built as OUT by
# COMMAND, run in DIRECTORY.
hardening_probe() {
    local out=$2 probe said
    # shellcheck disable=SC2034 # $out and $probe are the command's
    probe=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib/hardening-probe.cpp
    said=$(cd "$1" && eval "$3" 2>&1) || { echo "the probe does not build: $3"; echo "$said"; return 1; }
}
# hardening_stopped MODE TARGET WITH WITHOUT [RUNNER...]: the probe's MODE,
# built with the flag (WITH), is stopped as TARGET's platform stops it, at
# the fault (or, for the stack protector, on return from it); built without
# (WITHOUT), it gets past the fault, or, where that is the stop's place, is
# not so stopped.  Prints the evidence, or why there is none.
hardening_stopped() {
    local mode=$1 target=$2 with=$3 without=$4 pattern status out err said past=no
    shift 4
    case $mode:$target in
    stack:*mingw32 | fortify:*mingw32) pattern='Unhandled illegal instruction' ;;
    stack:*) pattern='\*\*\* stack smashing detected \*\*\*' ;;
    fortify:*) pattern='\*\*\* buffer overflow detected \*\*\*' ;;
    assertions:*) pattern="Assertion '__pos <= size\(\)' failed" ;;
    esac
    [ "$mode" != stack ] || past=yes
    # A runner that is one of these functions reaches timeout as a shell.
    # shellcheck disable=SC2016 # that shell expands its own arguments
    if [ $# -gt 0 ] && declare -F "$1" >/dev/null; then set -- bash -c "$(declare -f "$1")"'; "$@"' - "$@"; fi
    err=$(mktemp)
    status=0
    out=$(timeout --kill-after=10 60 "$@" "$with" "$mode" 64 2>"$err") || status=$?
    # Stopped: not the line it prints when it runs on (Wine's debugger says
    # what it found on standard output), the platform's words, past the
    # fault only where the stop comes after it, and a failed status, but
    # under Wine: a program its debugger took is reported 0 on a busy
    # machine, 29 (STATUS_ILLEGAL_INSTRUCTION's low byte) on an idle one.
    local got=no
    if grep -Ex $'past the fault\r?' "$err" >/dev/null; then got=yes; fi
    if { [ "$status" = 0 ] && [[ $target != *mingw32 ]]; } || grep -Ex -- '-?[0-9]+' >/dev/null <<<"$out" ||
        ! grep -E -- "$pattern" "$err" >/dev/null || [ "$got" != "$past" ]; then
        echo "the probe's $mode fault was not stopped as this platform stops it (/$pattern/, past the fault: $past): status $status; standard output:"
        head -n 3 <<<"$out"
        echo "standard error:"
        head -n 5 "$err"
        rm -f "$err"
        return 1
    fi
    said=$(grep -E -m 1 -o -- "$pattern" "$err")
    status=0
    out=$(timeout --kill-after=10 60 "$@" "$without" "$mode" 64 2>"$err") || status=$?
    if if [ "$past" = yes ]; then grep -E -- "$pattern" "$err"; else ! grep -Ex $'past the fault\r?' "$err"; fi >/dev/null; then
        echo "without the flag, the probe's $mode fault is stopped the same way, so the stop is not the flag's evidence; standard error:"
        head -n 5 "$err"
        rm -f "$err"
        return 1
    fi
    rm -f "$err"
    local what
    case $mode in
    stack) what="a local array overrun, stopped on return" ;;
    fortify) what="a memcpy past its buffer, stopped before it" ;;
    assertions) what="operator[] past the string's end, stopped before it" ;;
    esac
    echo "$what: \"$said\"; without the flag not so, status $status"
}
# hardening_code OBJDUMP WITH WITHOUT WHAT REGEX: the probe's big_frame,
# built with the flag (WITH), has an instruction matching REGEX (WHAT says
# what it does); built without (WITHOUT), it has none.
hardening_code() {
    local objdump=$1 what=$4 regex=$5 with without
    function_code() {
        "$objdump" -d --no-show-raw-insn "$1" |
            awk '/^[0-9a-f]+ <_?big_frame>:$/ { on = 1; next } on && /^$/ { exit } on'
    }
    with=$(function_code "$2")
    without=$(function_code "$3")
    [ -n "$with" ] || { echo "the probe has no big_frame to read"; return 1; }
    grep -E -- "$regex" >/dev/null <<<"$with" ||
        { echo "the probe's big_frame does not show that it $what (/$regex/):"; head -n 8 <<<"$with"; return 1; }
    if grep -E -- "$regex" >/dev/null <<<"$without"; then
        echo "the probe's big_frame $what without the flag too, so that is not the flag's evidence"
        return 1
    fi
    echo "big_frame $what: $(grep -E -m 1 -- "$regex" <<<"$with" | sed -E 's/^[[:space:]]*[0-9a-f]+:[[:space:]]+//')"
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
