# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Sourced first by each group in groups/, with run.sh's arguments:
#   [--emulator=WORD]... [--platform=NAME] [--run-timeout=SECONDS] GROUP
#   PROGRAM FAILALLOC_PROGRAM PROBE_PROGRAM [MORE...]
# It sets what every group may use:
#   prog, failalloc, probe   the three programs, as arrays: the bound on a
#                            run, then the emulator
#   bound                    the bound on a run alone (timeout and its limit)
#   bare_prog                the program with no bound, for a tool that must
#                            run it itself (strace); the tool then gets the bound
#   emulator                 the emulator's words, or none
#   platform                 Linux, Windows or WASI
#   more                     the arguments after the programs (the install group's)
#   source_dir, expected     the source folder, the exact transcript as
#                            the program writes it on the platform
#   tmp                      a scratch folder, removed at the end
#   failed                   1 once a check failed (fail); the group ends
#                            with "exit "$failed""
# and the helpers below.
set -u
set -o pipefail

# A cross build's programs run through the emulator given as --emulator=WORD,
# one option a word; env -i and cd must not lose it, so it gets a full path.
# Each run of a program under test is bounded, so a run that hangs (an
# emulator that never returns) fails by its case's name, long before CTest's
# limit for the whole group: 120 s, generous for an emulator on a loaded
# machine, or --run-timeout=SECONDS.
emulator=()
platform=Linux
run_timeout=120
while [[ ${1-} == --emulator=* || ${1-} == --platform=* || ${1-} == --run-timeout=* ]]; do
    case $1 in
    --emulator=*) emulator+=("${1#--emulator=}") ;;
    --platform=*) platform=${1#--platform=} ;;
    --run-timeout=*) run_timeout=${1#--run-timeout=} ;;
    esac
    shift
done
[[ $run_timeout =~ ^[1-9][0-9]{0,4}$ ]] || {
    echo "run.sh: --run-timeout takes a number of seconds, 1 to 99999: $run_timeout" >&2
    exit 2
}
if ((${#emulator[@]})); then
    found=$(command -v "${emulator[0]}") || {
        echo "run.sh: emulator not found: ${emulator[0]}" >&2
        exit 2
    }
    emulator[0]=$found
fi
# The platform the programs are built for, as CMake names it.
case $platform in
Linux | Windows | WASI) ;;
*) echo "run.sh: unknown platform: $platform" >&2; exit 2 ;;
esac
# program_path PATH: a relative PATH from the root, made absolute once, since
# some cases run the programs from another folder; a bare command name,
# which is looked up in PATH, stays as it is.
program_path() {
    if [[ $1 == */* && $1 != /* ]]; then echo "$PWD/$1"; else echo "$1"; fi
}
# timeout(1) stops the run's whole process group, an emulator's children
# too, and sends SIGKILL 10 s later to one that stays; it dies of the
# signal that ended the program, so the statuses stay the program's own.
bound=("$(command -v timeout)" --verbose --kill-after=10 "$run_timeout")
# shellcheck disable=SC2034 # the groups use them
{
    bare_prog=("${emulator[@]}" "$(program_path "$2")")
    prog=("${bound[@]}" "${bare_prog[@]}")
    failalloc=("${bound[@]}" "${emulator[@]}" "$(program_path "$3")")
    probe=("${bound[@]}" "${emulator[@]}" "$(program_path "$4")")
    more=("${@:5}")
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    expected=$source_dir/tests/expected.out
}
tmp=$(mktemp -d) || exit 1
# A helper that fails in a substitution, where it cannot end the group,
# leaves its FAIL line in $tmp/helpers; the group then fails with it.
trap 'status=$?
    if [ -s "$tmp/helpers" ]; then cat "$tmp/helpers"; status=1; fi
    rm -rf "$tmp"
    exit "$status"' EXIT
# as_written FILE: the lines of FILE as the program writes lines on this
# platform: with CRLF from a Windows program's text-mode standard output.
as_written() {
    if [ "$platform" = Windows ]; then sed 's/$/\r/' "$1"; else cat "$1"; fi
}
if [ "$platform" = Windows ]; then
    as_written "$expected" >"$tmp/expected.out"
    expected=$tmp/expected.out
fi
# A WASI program sees no folder of the machine but those its runner is
# given: the scratch folder, where the test-only builds leave their marks.
if [ "$platform" = WASI ]; then
    export WASI_DIRS=$tmp
fi
# How the platform reports what fails, as tried here: the error a write past
# the file size limit meets, and a write to a pipe with no reader; and what
# ends a program whose write meets a signal at its default action there:
# the signal (Linux), or nothing, the write failing instead.  Wine's C
# runtime reports both errors as EINVAL, and Node.js ignores SIGPIPE and
# SIGXFSZ for the WASI programs it runs; under Wine SIGXFSZ still kills.
# shellcheck disable=SC2034 # the groups use them
case $platform in
Linux) fsize_error=EFBIG pipe_error=EPIPE sigpipe_kills=true sigxfsz_kills=true ;;
Windows) fsize_error=EINVAL pipe_error=EINVAL sigpipe_kills=false sigxfsz_kills=true ;;
WASI) fsize_error=EFBIG pipe_error=EPIPE sigpipe_kills=false sigxfsz_kills=false ;;
esac
# linux_only WHAT: the group is skipped on another platform, where WHAT.
linux_only() {
    [ "$platform" = Linux ] || skip "$platform: $1"
}
# shellcheck disable=SC2034 # each group ends with it
failed=0
: >"$tmp/empty"

# fail TEXT...: one FAIL line; the group fails at its end.
fail() {
    echo "FAIL $*"
    # shellcheck disable=SC2034 # each group ends with it
    failed=1
}
# A command that fails where nothing reads its status is a fault of the
# test, not of the program: the group fails, naming the file, the line and
# the command.  A case's own status is caught (cmd || status=$?), and
# expected failures are tested (if, ||, &&).
# In the group's own shell only: a substitution's failure is its
# assignment's, named there.
unread_failure() {
    local file=$3
    [ "$BASHPID" = "$$" ] || return 0
    case $file in */lib.sh) file=tests/lib.sh ;; *) file=tests/groups/${file##*/} ;; esac
    fail "$file: line $2: status $1, and nothing reads it: $4"
}
set -E
trap 'unread_failure "$?" "$LINENO" "${BASH_SOURCE[0]}" "$BASH_COMMAND"' ERR
# skip REASON: the group is skipped (status 77), and says why.
skip() {
    echo "$1: skipped"
    exit 77
}

# check NAME STATUS WANT_STATUS STDOUT_FILE STDERR_TEXT
# Compares a finished run, caught in $tmp/out and $tmp/err, with what it should
# have given.
check() {
    local name=$1 status=$2 want_status=$3 want_out=$4 want_err=$5
    # timeout's own statuses: the run hung, and the next would likely hang
    # too, so the group stops here.
    if [ "$status" != "$want_status" ] && { [ "$status" = 124 ] || [ "$status" = 137 ]; }; then
        fail "$name: hung: stopped by the bound of $run_timeout s on each run (exit status $status); standard error was:"
        head -c 2000 "$tmp/err"
        exit 1
    fi
    # Nothing at all, where the program was to write something, is a run
    # that never reached the program's first write: under an emulator, most
    # likely one that did not start it.
    if ((${#emulator[@]})) && [ ! -s "$tmp/out" ] && [ ! -s "$tmp/err" ] &&
        { [ -s "$want_out" ] || [ -n "$want_err" ]; }; then
        fail "$name: nothing on either stream, status $status: the program never wrote, so ${emulator[0]##*/} may not have started it"
    fi
    if [ "$status" != "$want_status" ]; then
        fail "$name: exit status $status, expected $want_status"
        # What the program, or its emulator, said, even where it was to
        # say nothing: a runtime that failed to start says so there.
        if [ -s "$tmp/err" ]; then
            echo "standard error was:"
            head -c 2000 "$tmp/err"
        fi
    fi
    if ! cmp -s "$want_out" "$tmp/out"; then
        fail "$name: standard output differs from $want_out:"
        diff "$want_out" "$tmp/out" | head -n 20 || :
    fi
    if [ -n "$want_err" ]; then
        printf '%s\n' "$want_err" >"$tmp/want_err.lines"
        as_written "$tmp/want_err.lines" >"$tmp/want_err"
    else
        : >"$tmp/want_err"
    fi
    if ! cmp -s "$tmp/want_err" "$tmp/err"; then
        fail "$name: standard error was:"
        head -c 2000 "$tmp/err"
        echo "expected:"
        cat "$tmp/want_err"
    fi
}

# expect NAME STATUS STDOUT_FILE STDERR_TEXT SNIPPET
# Runs SNIPPET with standard output and standard error caught in files (unless
# the snippet sends them elsewhere) and checks all three.  Tables of cases are
# read on fd 5, so a program that read its standard input could not eat the
# rows after its own.
expect() {
    local status=0
    eval "$5" >"$tmp/out" 2>"$tmp/err" 5<&- || status=$?
    check "$1" "$status" "$2" "$3" "$4"
}

# same_file NAME WANT_FILE GOT_FILE: the two files are the same bytes.
same_file() {
    if ! cmp -s "$2" "$3"; then
        fail "$1: differs from $2:"
        diff "$2" "$3" | head -n 20 || :
    fi
}

# reason ERRNO_NAME: the C library's own text for that error (less the CR
# a Windows program ends its lines with), as the probe prints it, run as
# the program is (under its emulator); where the probe fails or prints
# nothing, the group fails, naming it, with what it said on standard error.
reason() {
    local text status=0
    text=$("${probe[@]}" strerror "$1" 2>"$tmp/reason.err") || status=$?
    text=${text//$'\r'/}
    if [ "$status" != 0 ] || [ -z "$text" ]; then
        {
            echo "FAIL reason $1: the probe ${probe[*]: -1} strerror $1 printed \"$text\", status $status; standard error was:"
            head -c 2000 "$tmp/reason.err"
        } >>"$tmp/helpers"
    fi
    printf '%s\n' "$text"
}

# message NAME [REASON]: the text of the message NAME in tests/messages,
# REASON in its place: what the program must print.
message() {
    local text
    text=$(awk -v name="$1" '$1 == name { sub(/^[^ ]+ /, ""); print; found = 1 } END { exit !found }' \
        "$source_dir/tests/messages") || { echo "tests/messages has no message $1" >&2; return 1; }
    if [[ $text == *REASON* ]]; then text=${text%%REASON*}${2-}${text#*REASON}; fi
    printf '%s\n' "$text"
}

# listed WORD...: the words as "1, 2, 3".
listed() {
    local list
    list=$(printf '%s, ' "$@")
    echo "${list%, }"
}

# need_tool TOOL [NAME]: the group is skipped where TOOL is missing, and
# says "NAME not found".
need_tool() {
    command -v "$1" >/dev/null || skip "${2:-$1} not found"
}

# at_default NAME NUMBER: sets the array default to what runs a program with
# signal NAME at its default action, or says why it cannot and returns 1.
# shellcheck disable=SC2034 # the groups' snippets use it
at_default() {
    if env "--default-signal=$1" true 2>/dev/null; then
        default=(env "--default-signal=$1")
    elif (($(printf '%d' "0x$(awk '/^SigIgn/ { print $2 }' "/proc/$$/status")") >> ($2 - 1) & 1)); then
        echo "note: SIG$1 is ignored here; skipping the cases with SIG$1 at its default"
        return 1
    else
        default=()
    fi
}

# broken_pipe: descriptor 4 is a pipe whose only reader has already gone.
broken_pipe() {
    mkfifo "$tmp/fifo"
    exec 3<>"$tmp/fifo"
    exec 4>"$tmp/fifo" 3<&-
}

# stdout_stays_closed: a closed standard output stays closed only while
# nothing else in the process opens a file, as a preloaded library may
# (libfaketime does): the closed-stdout cases run with no preload, and only
# if the probe, run the same way, finds descriptor 1 still closed when main
# starts.
stdout_stays_closed() {
    if env -u LD_PRELOAD "${probe[@]}" fd-open 1 >&-; then
        echo "note: closed-stdout skipped: descriptor 1 is open when main starts, though" \
            "the shell closed it: something in the process opened a file there"
        return 1
    fi
}

# need_strace trace|inject: the strace groups skip where strace is missing, may
# not trace or cannot inject faults, and where the program carries
# AddressSanitizer, which then makes its own writes and whose leak check
# cannot run under ptrace.
need_strace() {
    command -v strace >/dev/null || skip "strace not found"
    # Read whole: grep -q would stop reading early and fail the pipe.
    if ASAN_OPTIONS=help=1 "${prog[@]}" 2>&1 >/dev/null |
        grep '^Available flags for AddressSanitizer' >/dev/null; then
        skip "the program carries AddressSanitizer, which cannot run under strace"
    fi
    strace -o /dev/null true >/dev/null 2>&1 || skip "strace cannot trace here"
    if [ "$1" = inject ] &&
        ! strace -o /dev/null -e trace=write -e inject=write:error=EIO:when=1 true \
            >/dev/null 2>&1; then
        skip "strace cannot inject faults here"
    fi
}
