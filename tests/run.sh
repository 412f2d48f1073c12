#!/bin/bash
# Black-box tests of the built program: the exact bytes of standard output and
# standard error, and the exit status.
#
#   run.sh GROUP PROGRAM FAILALLOC_PROGRAM
#
# GROUP is one of the functions below.  Exit status: 0 pass, 1 fail, 77 skip.
set -u
set -o pipefail

group=$1
prog=$2
failalloc=$3
here=$(cd "$(dirname "$0")" && pwd)
expected=$here/expected.out
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

# expect NAME STATUS STDOUT_FILE STDERR_TEXT SNIPPET
# Runs SNIPPET with standard output and standard error caught in files (unless
# the snippet sends them elsewhere) and compares all three.  Tables of cases
# are read on fd 5, so a program that read its standard input could not eat
# the rows after its own.
expect() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4 snippet=$5 status
    eval "$snippet" >"$tmp/out" 2>"$tmp/err" 5<&-
    status=$?
    if [ "$status" != "$want_status" ]; then
        echo "FAIL $name: exit status $status, expected $want_status"
        failed=1
    fi
    if ! cmp -s "$want_out" "$tmp/out"; then
        echo "FAIL $name: standard output differs from $want_out:"
        diff "$want_out" "$tmp/out" | head -n 20
        failed=1
    fi
    if [ -n "$want_err" ]; then
        printf '%s\n' "$want_err" >"$tmp/want_err"
    else
        : >"$tmp/want_err"
    fi
    if ! cmp -s "$tmp/want_err" "$tmp/err"; then
        echo "FAIL $name: standard error was:"
        head -c 2000 "$tmp/err"
        echo "expected:"
        cat "$tmp/want_err"
        failed=1
    fi
}

: >"$tmp/empty"

transcript() {
    expect transcript 0 "$expected" '' '"$prog"'
}

# Nothing the program could read may change what it does.
invariance() {
    local locale_env
    # A locale whose decimal point is a comma, built here when the locale
    # sources are present: a program that honoured it would misread "0.03".
    if command -v localedef >/dev/null &&
        localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" >/dev/null 2>&1; then
        locale_env="LOCPATH=$tmp LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8"
    else
        echo "note: no de_DE locale sources; trying an uninstalled locale name"
        locale_env="LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8"
    fi
    while IFS='|' read -r name snippet <&5; do
        expect "$name" 0 "$expected" '' "$snippet"
    done 5<<EOF
arguments|"\$prog" --help --version -x - -- '' 'two words' 99999999999999999999
stdin-file|"\$prog" <"\$expected"
stdin-closed|"\$prog" <&-
stdin-null|"\$prog" </dev/null
empty-environment|env -i "\$prog"
locale|env $locale_env "\$prog"
other-directory|(cd / && exec "\$prog")
stdout-pipe|"\$prog" | cat
EOF
}

# A failed write is reported once and ends with status 1.
write_errors() {
    local sigpipe_default
    # fd 4: a pipe whose only reader has already gone.
    mkfifo "$tmp/fifo" && exec 3<>"$tmp/fifo" 4>"$tmp/fifo" 3<&-
    expect full-disk 1 "$tmp/empty" 'Test: write error: No space left on device' \
        '"$prog" >/dev/full'
    expect closed-stdout 1 "$tmp/empty" 'Test: write error: Bad file descriptor' \
        '"$prog" >&-'
    expect broken-pipe-sigpipe-ignored 1 "$tmp/empty" 'Test: write error: Broken pipe' \
        '(trap "" PIPE; exec "$prog") >&4'
    # With SIGPIPE at its default the program dies of it, as filters do.
    if env --default-signal=PIPE true 2>/dev/null; then
        sigpipe_default='env --default-signal=PIPE "$prog" >&4'
    elif [ $((0x$(awk '/^SigIgn/ {print $2}' /proc/$$/status) & 0x1000)) = 0 ]; then
        sigpipe_default='"$prog" >&4'
    else
        echo "note: SIGPIPE is ignored here; skipping the default-SIGPIPE case"
        sigpipe_default=
    fi
    if [ -n "$sigpipe_default" ]; then
        expect broken-pipe 141 "$tmp/empty" '' "$sigpipe_default"
    fi
    exec 4>&-
}

# Each allocation the program makes, failed in turn: the lines before it are
# complete, one diagnostic follows, and the run ends with status 1, not an abort.
out_of_memory() {
    local n lines
    while read -r n lines <&5; do
        head -n "$lines" "$expected" >"$tmp/prefix"
        expect "allocation-$n" 1 "$tmp/prefix" 'Test: out of memory' \
            "TEST_FAIL_ALLOC=$n \"\$failalloc\""
    done 5<<EOF
1 0
2 4
EOF
    # The program makes no third allocation, and the injector alone changes nothing.
    expect allocation-3 0 "$expected" '' 'TEST_FAIL_ALLOC=3 "$failalloc"'
    expect no-injection 0 "$expected" '' '"$failalloc"'
}

# The strace groups skip where strace is missing or may not trace.
need_strace() {
    if ! command -v strace >/dev/null; then
        echo "strace not found: skipped"
        exit 77
    fi
    if ! strace -o /dev/null true 2>/dev/null; then
        echo "strace cannot trace here: skipped"
        exit 77
    fi
}

# Every line reaches the output in a write of its own as it ends, to a file and
# to a pipe alike, nothing else is written anywhere, and nothing is read.
system_calls() {
    local line target
    local trace=(-qq -e signal=none -e trace=write,writev,pwrite64,pwritev,pwritev2 -s 256
        -o "$tmp/trace")
    need_strace
    # The lines hold no character that strace would escape.
    while IFS= read -r line; do
        printf 'write(1, "%s\\n", %d) = %d\n' "$line" $((${#line} + 1)) $((${#line} + 1))
    done <"$expected" >"$tmp/want_trace"
    for target in file pipe; do
        if [ "$target" = file ]; then
            strace "${trace[@]}" "$prog" >"$tmp/out"
        else
            strace "${trace[@]}" "$prog" | cat >"$tmp/out"
        fi
        # strace pads short calls out to a column before " = ".
        sed -E 's/\) +=/) =/' "$tmp/trace" >"$tmp/writes"
        if ! cmp -s "$tmp/want_trace" "$tmp/writes"; then
            echo "FAIL line-writes-$target: the writes were not one per line:"
            diff "$tmp/want_trace" "$tmp/writes" | head -n 30
            failed=1
        fi
        if ! cmp -s "$expected" "$tmp/out"; then
            echo "FAIL line-writes-$target: standard output differs"
            failed=1
        fi
    done
    # Standard input is never read, even when it holds something.
    strace -qq -e signal=none -e trace=read,readv,pread64,preadv,preadv2 -o "$tmp/trace" \
        "$prog" <"$expected" >/dev/null
    if grep -E '^[a-z0-9]+\(0,' "$tmp/trace"; then
        echo "FAIL no-stdin-read: the program read its standard input"
        failed=1
    fi
}

# The write of line N fails (strace injects the error): lines 1 to N-1 are out
# whole, and the diagnostic gives that error's reason.
write_failure_each_line() {
    local n error reason
    need_strace
    while read -r n error reason <&5; do
        head -n $((n - 1)) "$expected" >"$tmp/prefix"
        expect "line-$n-$error" 1 "$tmp/prefix" "Test: write error: $reason" \
            "strace -qq -o /dev/null -e trace=write -e inject=write:error=$error:when=$n \"\$prog\""
    done 5<<EOF
1 ENOSPC No space left on device
2 EIO Input/output error
3 EPIPE Broken pipe
4 EDQUOT Disk quota exceeded
5 ENOSPC No space left on device
6 EIO Input/output error
7 EFBIG File too large
8 ENOSPC No space left on device
EOF
}

case $group in
transcript) transcript ;;
invariance) invariance ;;
write-errors) write_errors ;;
out-of-memory) out_of_memory ;;
system-calls) system_calls ;;
write-failure-each-line) write_failure_each_line ;;
*)
    echo "run.sh: unknown group: $group" >&2
    exit 2
    ;;
esac
exit "$failed"
