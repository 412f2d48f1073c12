#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Black-box tests of the built program: the exact bytes of standard output and
# standard error, and the exit status.
#
#   run.sh [--emulator=WORD]... GROUP PROGRAM FAILALLOC_PROGRAM PROBE_PROGRAM
#          [CMAKE BUILD_DIR CONFIG]
#
# GROUP is one of the groups named at the end; the install group also takes
# the cmake command, the build folder and the configuration to install from.
# The three programs may be given by relative paths, as from the source
# folder (bash tests/run.sh transcript build/Test ...): they are made
# absolute once, since some cases run them from another folder.
# Exit status: 0 pass, 1 fail, 77 skip.
set -u
set -o pipefail

# A cross build's programs run through the emulator given as --emulator=WORD,
# one option a word; env -i and cd must not lose it, so it gets a full path.
emulator=()
while [[ ${1-} == --emulator=* ]]; do
    emulator+=("${1#--emulator=}")
    shift
done
if ((${#emulator[@]})); then
    found=$(command -v "${emulator[0]}") || {
        echo "run.sh: emulator not found: ${emulator[0]}" >&2
        exit 2
    }
    emulator[0]=$found
fi
# absolute PATH: a relative PATH from the root; a bare command name, which is
# looked up in PATH, stays as it is.
absolute() {
    if [[ $1 == */* && $1 != /* ]]; then echo "$PWD/$1"; else echo "$1"; fi
}
group=$1
prog=("${emulator[@]}" "$(absolute "$2")")
failalloc=("${emulator[@]}" "$(absolute "$3")")
probe=("${emulator[@]}" "$(absolute "$4")")
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
expected=$here/expected.out
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failed=0

fail() {
    echo "FAIL $*"
    failed=1
}

# check NAME STATUS WANT_STATUS STDOUT_FILE STDERR_TEXT
# Compares a finished run, caught in $tmp/out and $tmp/err, with what it should
# have given.
check() {
    local name=$1 status=$2 want_status=$3 want_out=$4 want_err=$5
    if [ "$status" != "$want_status" ]; then
        fail "$name: exit status $status, expected $want_status"
    fi
    if ! cmp -s "$want_out" "$tmp/out"; then
        fail "$name: standard output differs from $want_out:"
        diff "$want_out" "$tmp/out" | head -n 20
    fi
    if [ -n "$want_err" ]; then
        printf '%s\n' "$want_err" >"$tmp/want_err"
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
    eval "$5" >"$tmp/out" 2>"$tmp/err" 5<&-
    check "$1" "$?" "$2" "$3" "$4"
}

# reason ERRNO_NAME: the C library's own text for that error.
reason() {
    "${probe[@]}" strerror "$1"
}

: >"$tmp/empty"

transcript() {
    # shellcheck disable=SC2016 # expect itself expands the snippet
    expect transcript 0 "$expected" '' '"${prog[@]}"'
}

# Nothing the program could read may change what it does.
invariance() {
    local locale_env=(LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8)
    # A locale whose decimal point is a comma, built here when the locale
    # sources are present: a program that honoured it would misread "0.03".
    if command -v localedef >/dev/null &&
        localedef -i de_DE -f UTF-8 "$tmp/de_DE.UTF-8" >/dev/null 2>&1; then
        locale_env=("LOCPATH=$tmp" "${locale_env[@]}")
    else
        echo "note: no de_DE locale sources; trying an uninstalled locale name"
    fi
    while IFS='|' read -r name snippet <&5; do
        expect "$name" 0 "$expected" '' "$snippet"
    done 5<<'EOF_CASES'
arguments|"${prog[@]}" --help --version -x - -- '' 'two words' 99999999999999999999
stdin-file|"${prog[@]}" <"$expected"
stdin-closed|"${prog[@]}" <&-
stdin-null|"${prog[@]}" </dev/null
empty-environment|env -i "${prog[@]}"
locale|env "${locale_env[@]}" "${prog[@]}"
other-directory|(cd / && exec "${prog[@]}")
stdout-pipe|"${prog[@]}" | cat
EOF_CASES
}

# at_default NAME NUMBER: sets the array default to what runs a program with
# signal NAME at its default action, or says why it cannot and fails.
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

# A failed write is reported once and ends with status 1.
write_errors() {
    local default=()
    broken_pipe
    # shellcheck disable=SC2016 # expect itself expands the snippet
    expect full-disk 1 "$tmp/empty" "Test: write error: $(reason ENOSPC)" \
        '"${prog[@]}" >/dev/full'
    if stdout_stays_closed; then
        # shellcheck disable=SC2016 # expect itself expands the snippet
        expect closed-stdout 1 "$tmp/empty" "Test: write error: $(reason EBADF)" \
            'env -u LD_PRELOAD "${prog[@]}" >&-'
    fi
    # shellcheck disable=SC2016 # expect itself expands the snippet
    expect broken-pipe-sigpipe-ignored 1 "$tmp/empty" "Test: write error: $(reason EPIPE)" \
        '(trap "" PIPE; exec "${prog[@]}") >&4'
    # With SIGPIPE at its default the program dies of it, as filters do.
    if at_default PIPE 13; then
        # shellcheck disable=SC2016 # expect itself expands the snippet
        expect broken-pipe 141 "$tmp/empty" '' '"${default[@]}" "${prog[@]}" >&4'
    fi
    exec 4>&-
}

# A device that fills up mid-line, stood in for by the file size limit: the
# kernel takes a write up to byte N and refuses the rest.  The output is then
# the first N bytes of the transcript: the lines before the failing write
# whole, the failing one cut where the limit fell, nothing after it.  With
# SIGXFSZ ignored the refusal is reported; at its default the program is
# killed, as any program is.  Standard error goes to a pipe, which the limit
# does not reach.
partial_writes() {
    local name limit signal status size want_status want_err default=()
    if ! command -v prlimit >/dev/null; then
        echo "prlimit (util-linux) not found: skipped"
        exit 77
    fi
    size=$(wc -c <"$expected")
    while read -r name limit signal <&5; do
        if [ "$signal" = ignored ]; then
            default=()
            want_status=1 want_err="Test: write error: $(reason EFBIG)"
            if ((limit >= size)); then
                want_status=0 want_err=
            fi
        else
            at_default XFSZ 25 || continue
            want_status=153 want_err=
        fi
        head -c "$limit" "$expected" >"$tmp/prefix"
        # The test shell's own report of a killed program goes to /dev/null.
        {
            (
                [ "$signal" = ignored ] && trap '' XFSZ
                exec "${default[@]}" prlimit --fsize="$limit" "${prog[@]}" 5<&-
            ) 2>&1 >"$tmp/out" | cat >"$tmp/err"
            status=${PIPESTATUS[0]}
        } 2>/dev/null
        check "fsize-$limit-$name" "$status" "$want_status" "$tmp/prefix" "$want_err"
    done 5<<'EOF_CASES'
nothing-fits 0 ignored
end-of-line-1 35 ignored
one-byte-past-line-1 36 ignored
mid-line-3 100 ignored
end-of-line-7 335 ignored
last-newline-cut 342 ignored
whole-transcript 343 ignored
mid-line-3-killed 100 default
nothing-fits-killed 0 default
EOF_CASES
}

# Each allocation the program makes, failed in turn until a run ends before
# the failing one.  A failed allocation leaves the lines before it complete,
# gives one diagnostic and ends the run with status 1, not an abort.
#
# Where the failures may come is fixed by when the program builds its string
# values: a value needs memory of its own only when its text is longer than
# the string type's inline capacity, which the probe asks of the library at
# hand.  Each row: the lines written before the value is built, its text.
out_of_memory() {
    local n status lines last=0 limit=100 capacity text got=() want=()
    capacity=$("${probe[@]}" string-capacity) || {
        fail "allocations: the probe could not tell the string capacity"
        return
    }
    while read -r lines text <&5; do
        if ((${#text} > capacity)); then
            want+=("$lines")
        fi
    done 5<<'EOF_CASES'
0 this is a multiword lexcicon entry
1 12345
1 0.03
1 9.9e+10
4 this is number 123
EOF_CASES
    # shellcheck disable=SC2016 # expect itself expands the snippet
    expect no-injection 0 "$expected" '' '"${failalloc[@]}"'
    for ((n = 1; ; n++)); do
        if ((n > limit)); then
            fail "allocations: still failing at allocation $limit; is every run failing?"
            return
        fi
        rm -f "$tmp/failed-here"
        TEST_FAIL_ALLOC=$n TEST_FAIL_ALLOC_MARK=$tmp/failed-here \
            "${failalloc[@]}" >"$tmp/out" 2>"$tmp/err"
        status=$?
        [ -e "$tmp/failed-here" ] || break
        lines=$(wc -l <"$tmp/out")
        head -n "$lines" "$expected" >"$tmp/prefix"
        check "allocation-$n" "$status" 1 "$tmp/prefix" 'Test: out of memory'
        if ((lines < last)); then
            fail "allocation-$n: $lines lines, fewer than the $last of an earlier allocation"
        fi
        last=$lines
        got+=("$lines")
    done
    if ((n == 1)); then
        fail "allocations: the program allocated nothing, so no failure was tried"
    fi
    # The first allocation number past the last one: an untouched run.
    check "allocation-$n-never-made" "$status" 0 "$expected" ''
    if [ "${got[*]}" != "${want[*]}" ]; then
        fail "allocation-schedule: allocations came after lines [$(listed "${got[@]}")];" \
            "with string capacity $capacity the string values need them after lines" \
            "[$(listed "${want[@]}")]"
    fi
    echo "note: string capacity $capacity; allocations after lines [$(listed "${got[@]}")]"
}

# listed WORD...: the words as "1, 2, 3".
listed() {
    local list
    list=$(printf '%s, ' "$@")
    echo "${list%, }"
}

# The strace groups skip where strace is missing, may not trace or cannot
# inject faults, and where the program carries AddressSanitizer, which then
# makes its own writes and whose leak check cannot run under ptrace.
need_strace() {
    if ! command -v strace >/dev/null; then
        echo "strace not found: skipped"
        exit 77
    fi
    # Read whole: grep -q would stop reading early and fail the pipe.
    if ASAN_OPTIONS=help=1 "${prog[@]}" 2>&1 >/dev/null |
        grep '^Available flags for AddressSanitizer' >/dev/null; then
        echo "the program carries AddressSanitizer, which cannot run under strace: skipped"
        exit 77
    fi
    if ! strace -o /dev/null true >/dev/null 2>&1; then
        echo "strace cannot trace here: skipped"
        exit 77
    fi
    if [ "${1-}" = inject ] &&
        ! strace -o /dev/null -e trace=write -e inject=write:error=EIO:when=1 true \
            >/dev/null 2>&1; then
        echo "strace cannot inject faults here: skipped"
        exit 77
    fi
}

# Every line reaches the output in a write of its own as it ends, to a file and
# to a pipe alike, nothing else is written anywhere, and nothing is read.
system_calls() {
    local line target
    local trace=(-qq -e signal=none -e 'trace=write,writev,pwrite64,pwritev,pwritev2' -s 256
        -o "$tmp/trace")
    need_strace
    # The lines hold no character that strace would escape.
    while IFS= read -r line; do
        printf 'write(1, "%s\\n", %d) = %d\n' "$line" $((${#line} + 1)) $((${#line} + 1))
    done <"$expected" >"$tmp/want_trace"
    for target in file pipe; do
        if [ "$target" = file ]; then
            strace "${trace[@]}" "${prog[@]}" >"$tmp/out"
        else
            strace "${trace[@]}" "${prog[@]}" | cat >"$tmp/out"
        fi
        # strace pads short calls out to a column before " = ".
        sed -E 's/\) +=/) =/' "$tmp/trace" >"$tmp/writes"
        if ! cmp -s "$tmp/want_trace" "$tmp/writes"; then
            fail "line-writes-$target: the writes were not one per line:"
            diff "$tmp/want_trace" "$tmp/writes" | head -n 30
        fi
        if ! cmp -s "$expected" "$tmp/out"; then
            fail "line-writes-$target: standard output differs"
        fi
    done
    # Standard input is never read, even when it holds something.
    strace -qq -e signal=none -e 'trace=read,readv,pread64,preadv,preadv2' -o "$tmp/trace" \
        "${prog[@]}" <"$expected" >/dev/null
    if grep -E '^[a-z0-9]+\(0,' "$tmp/trace"; then
        fail "no-stdin-read: the program read its standard input"
    fi
}

# The write of line N fails (strace injects the error): lines 1 to N-1 are out
# whole, and the diagnostic gives that error's reason.
write_failure_each_line() {
    local n error
    need_strace inject
    while read -r n error <&5; do
        head -n $((n - 1)) "$expected" >"$tmp/prefix"
        expect "line-$n-$error" 1 "$tmp/prefix" "Test: write error: $(reason "$error")" \
            "strace -qq -o /dev/null -e trace=write -e inject=write:error=$error:when=$n \"\${prog[@]}\""
    done 5<<'EOF_CASES'
1 ENOSPC
2 EIO
3 EPIPE
4 EDQUOT
5 ENOSPC
6 EIO
7 EFBIG
8 ENOSPC
EOF_CASES
}

# same NAME WANT_FILE GOT_FILE
same() {
    if ! cmp -s "$2" "$3"; then
        fail "$1: differs from $2:"
        diff "$2" "$3" | head -n 20
    fi
}

# The README's Output block is what the program writes.
readme() {
    "${prog[@]}" >"$tmp/real"
    awk '/^## Output$/ { s = 1; next } s && /^```/ { if (f) exit; f = 1; next } f' \
        "$source_dir/README.md" >"$tmp/quoted"
    same readme-output "$tmp/real" "$tmp/quoted"
}

# The manual page renders without a warning, mandoc's strictest lint finds
# nothing in it, and its OUTPUT section, as a reader sees it, is what the
# program writes.
manual_page() {
    local page=$source_dir/Test.1
    if ! command -v groff >/dev/null; then
        echo "groff not found: skipped"
        exit 77
    fi
    if ! groff -man -ww -z "$page" 2>"$tmp/warnings" || [ -s "$tmp/warnings" ]; then
        fail "manual-renders-cleanly:"
        cat "$tmp/warnings"
    fi
    if ! command -v mandoc >/dev/null; then
        echo "note: mandoc not found; its lint is not run"
    elif ! mandoc -Tlint -Wall "$page" >"$tmp/warnings" 2>&1 || [ -s "$tmp/warnings" ]; then
        fail "manual-lint: mandoc -Tlint -Wall says:"
        cat "$tmp/warnings"
    fi
    "${prog[@]}" >"$tmp/real"
    groff -man -Tutf8 -P-cbou "$page" |
        awk '/^OUTPUT$/ { s = 1; next } s && /^[^ ]/ { exit } s' |
        sed -n 's/^       //p' >"$tmp/quoted"
    same manual-output "$tmp/real" "$tmp/quoted"
}

# The install rule puts the program and its manual page where a user, and
# man, look for them.
install_rule() {
    local cmake=$1 build=$2 config=$3 prefix=$tmp/prefix found status=0
    # cmake --install rewrites the build folder's list of installed files and
    # the DESTDIR they went under; keep the user's own, which the uninstall
    # target reads.
    local kept
    for kept in install_manifest.txt install_destdir.txt; do
        rm -f "$tmp/$kept"
        if [ -e "$build/$kept" ]; then cp -p "$build/$kept" "$tmp/$kept"; fi
    done
    "$cmake" --install "$build" --config "$config" --prefix "$prefix" >"$tmp/log" 2>&1 ||
        status=$?
    for kept in install_manifest.txt install_destdir.txt; do
        if [ -e "$tmp/$kept" ]; then mv "$tmp/$kept" "$build/$kept"; else rm -f "$build/$kept"; fi
    done
    if [ "$status" != 0 ]; then
        fail "install: cmake --install failed:"
        cat "$tmp/log"
        return
    fi
    # shellcheck disable=SC2016 # expect itself expands the snippet
    expect installed-program 0 "$expected" '' '"${emulator[@]}" "$prefix/bin/Test"'
    # Minimal images may hold a stand-in man that formats nothing.
    if ! man -l "$source_dir/Test.1" >/dev/null 2>&1; then
        echo "note: no working man here; the manual page's place is not checked"
        return
    fi
    found=$(man -M "$prefix/share/man" -w Test 2>&1)
    case $found in
    "$prefix/share/man/man1/Test.1.gz" | "$prefix/share/man/man1/Test.1") ;;
    *) fail "installed-manual: man -M $prefix/share/man -w Test gave: $found" ;;
    esac
    MANWIDTH=80 man -M "$prefix/share/man" Test >"$tmp/installed" 2>&1
    MANWIDTH=80 man -l "$source_dir/Test.1" >"$tmp/source" 2>&1
    same installed-manual-reads-as-source "$tmp/source" "$tmp/installed"
}

# What the manual page and the README say the program does when something
# fails is what it does.  The failures are made again here (a full device, a
# closed standard output, a broken pipe, a file size limit, a failed
# allocation), and from what they gave:
# - the manual page, read as rendered: each EXIT STATUS entry is a status the
#   program gives, each status it gives has an entry, and an entry that
#   speaks of writes, of memory or of the eight lines has that case's
#   status; every "status N" of its prose is one the shell reported; each
#   DIAGNOSTICS entry matches a diagnostic the program gave, and each
#   diagnostic matches an entry; each EXAMPLES command gives what follows it;
# - the README's "When something fails": each diagnostic it quotes is one
#   the program gave, each "exits N" is the status of the case whose
#   diagnostic that item quotes, every "status N" is one the shell reported,
#   and its prlimit example gives the output, diagnostic and status it says.
documents() {
    local name status statuses=" " diagnostics="" line n text want_status
    # A quoted diagnostic, as Markdown code: `Test: ...`.
    # shellcheck disable=SC2016 # the backticks are Markdown's, not the shell's
    local code='`Test: [^`]*`'
    local page=$source_dir/Test.1 readme=$source_dir/README.md default=()
    for tool in groff prlimit; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool not found: skipped"
            exit 77
        fi
    done
    declare -A status_of=() diagnostic_of=()
    # happened NAME SNIPPET: runs a case and keeps its status and diagnostic.
    happened() {
        eval "$2" >"$tmp/out" 2>"$tmp/err" 5<&-
        status_of[$1]=$?
        diagnostic_of[$1]=$(cat "$tmp/err")
        statuses+="${status_of[$1]} "
        [ -z "${diagnostic_of[$1]}" ] || diagnostics+="${diagnostic_of[$1]}"$'\n'
    }
    broken_pipe
    # shellcheck disable=SC2016 # happened itself expands the snippets
    {
        happened eight-lines '"${prog[@]}"'
        happened full-disk '"${prog[@]}" >/dev/full'
        if stdout_stays_closed; then
            happened closed-stdout 'env -u LD_PRELOAD "${prog[@]}" >&-'
        fi
        happened broken-pipe-ignored '(trap "" PIPE; exec "${prog[@]}") >&4'
        happened out-of-memory 'TEST_FAIL_ALLOC=1 "${failalloc[@]}"'
        happened file-size-ignored '(trap "" XFSZ; exec prlimit --fsize=0 "${prog[@]}") 2>&1 >"$tmp/big" | cat >&2'
        if at_default PIPE 13; then
            happened broken-pipe '{ "${default[@]}" "${prog[@]}" >&4; } 2>/dev/null'
            # dash reports the same status as bash.
            if command -v dash >/dev/null; then
                # shellcheck disable=SC2016,SC2034 # dash expands it; happened uses it
                local report='"$@" >&4'
                happened broken-pipe-dash 'dash -c "$report" dash "${default[@]}" "${prog[@]}"'
                [ "${status_of[broken-pipe-dash]}" = "${status_of[broken-pipe]}" ] ||
                    fail "dash-broken-pipe: dash reports ${status_of[broken-pipe-dash]}, bash ${status_of[broken-pipe]}"
            fi
        fi
        if at_default XFSZ 25; then
            happened file-size '{ "${default[@]}" prlimit --fsize=0 "${prog[@]}" >"$tmp/big"; } 2>/dev/null'
        fi
    }
    exec 4>&-
    # The case whose diagnostic matches the extended regular expression $1.
    case_of() {
        local name
        for name in "${!diagnostic_of[@]}"; do
            if [ -n "${diagnostic_of[$name]}" ] && grep -Exq -- "$1" <<<"${diagnostic_of[$name]}"; then
                echo "$name"
                return
            fi
        done
        return 1
    }
    # pattern TEXT PLACEHOLDER: TEXT as an extended regular expression that
    # takes any text where PLACEHOLDER stands.
    pattern() {
        local text
        text=$(sed -E 's/[][\.^$*+?(){}|]/\\&/g' <<<"$1")
        echo "${text//"$2"/.+}"
    }
    # is_status N: whether some case gave status N.
    is_status() { [[ $statuses == *" $1 "* ]]; }

    groff -man -Tascii -P-cbou -rLL=2000n "$page" >"$tmp/page"
    section() { awk -v s="$1" '$0 == s { f = 1; next } f && /^[^ ]/ { exit } f' "$tmp/page"; }
    # EXIT STATUS: "       N      text" entries, then prose.
    section "EXIT STATUS" >"$tmp/exit"
    local entries=" "
    while read -r n text; do
        entries+="$n "
        if ! is_status "$n"; then
            fail "manual-exit-status-$n: the program gives no status $n ($text)"
        fi
        for name in full-disk:write out-of-memory:memory eight-lines:"eight lines"; do
            if [[ $text == *"${name#*:}"* ]] && [ "${status_of[${name%%:*}]}" != "$n" ]; then
                fail "manual-exit-status-$n: it speaks of ${name#*:}, where the status is ${status_of[${name%%:*}]}"
            fi
        done
    done < <(sed -En 's/^       ([0-9]+)  +(.*)$/\1 \2/p' "$tmp/exit")
    for name in eight-lines full-disk out-of-memory; do
        if [[ $entries != *" ${status_of[$name]} "* ]]; then
            fail "manual-exit-status: no entry for status ${status_of[$name]}, which $name gives"
        fi
    done
    # Every status the prose names.
    while read -r _ n; do
        is_status "$n" || fail "manual-exit-status-prose: no case gave status $n"
    done < <(grep -Eo 'status [0-9]+' "$tmp/exit")
    # DIAGNOSTICS: each entry's tag, "reason" standing for the error's text.
    section DIAGNOSTICS | sed -En 's/^       ([^ ].*)$/\1/p' >"$tmp/tags"
    [ -s "$tmp/tags" ] || fail "manual-diagnostics: no entry found"
    while IFS= read -r line; do
        case_of "$(pattern "$line" reason)" >/dev/null ||
            fail "manual-diagnostics: the program never said \"$line\""
    done <"$tmp/tags"
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        local matched=false
        while IFS= read -r text; do
            if grep -Exq -- "$(pattern "$text" reason)" <<<"$line"; then matched=true; fi
        done <"$tmp/tags"
        $matched || fail "manual-diagnostics: \"$line\" has no entry"
    done <<<"$diagnostics"
    # EXAMPLES: "$ COMMAND" lines, each followed by what it writes.
    mkdir -p "$tmp/bin"
    printf '#!/bin/sh\nexec %s "$@"\n' "$(printf '%q ' "${prog[@]}")" >"$tmp/bin/Test"
    chmod +x "$tmp/bin/Test"
    section EXAMPLES | awk -v dir="$tmp" '
        /^       \$ / { n++; sub(/^       \$ /, ""); print > (dir "/example-" n ".sh"); close(dir "/example-" n ".sh")
                      printf "" > (dir "/example-" n ".want"); next }
        n && /^       / { sub(/^       /, ""); print >> (dir "/example-" n ".want"); close(dir "/example-" n ".want") }
        /^$/ { n = n }'
    local example found=false
    for example in "$tmp"/example-*.sh; do
        [ -e "$example" ] || break
        found=true
        (cd "$tmp" && PATH="$tmp/bin:$PATH" bash "$example") >"$tmp/got" 2>&1
        if ! cmp -s "${example%.sh}.want" "$tmp/got"; then
            fail "manual-example: \$ $(cat "$example") gave:"
            cat "$tmp/got"
            echo "where the page says:"
            cat "${example%.sh}.want"
        fi
    done
    $found || fail "manual-example: no example found"

    # The README's "When something fails", item by item.
    awk '/^## When something fails$/ { f = 1; next } f && /^## / { exit } f' "$readme" |
        awk '/^- / { n++ } n { print > (dir "/item-" n) }' dir="$tmp"
    [ -e "$tmp/item-1" ] || fail "readme-failures: no item found"
    local item said quoted
    for item in "$tmp"/item-*; do
        [ -e "$item" ] || break
        tr '\n' ' ' <"$item" | tr -s ' ' >"$tmp/said"
        said=$(cat "$tmp/said")
        local first_case=""
        while IFS= read -r quoted; do
            name=$(case_of "$(pattern "$quoted" "<reason>")") ||
                { fail "readme-failures: the program never said \"$quoted\""; continue; }
            [ -n "$first_case" ] || first_case=$name
        done < <(grep -Eo "$code" <<<"$said" | tr -d '`')
        n=$(grep -Eo 'exits [0-9]+' <<<"$said" | head -n 1 | awk '{ print $2 }')
        if [ -n "$n" ] && [ -n "$first_case" ] && [ "$n" != "${status_of[$first_case]}" ]; then
            fail "readme-failures: \"exits $n\", where $first_case gives status ${status_of[$first_case]}"
        fi
        while read -r _ n; do
            is_status "$n" || fail "readme-failures: no case gave status $n"
        done < <(grep -Eo '(exits|status) [0-9]+' <<<"$said")
        # The prlimit example: the output, diagnostic and status it says.
        if [[ $said =~ prlimit\ --fsize=([0-9]+) ]]; then
            local limit=${BASH_REMATCH[1]} rest=${said#*prlimit --fsize=}
            quoted=$(grep -Eo "$code" <<<"$rest" | head -n 1 | tr -d '`')
            want_status=$(grep -Eo 'status [0-9]+' <<<"$rest" | head -n 1 | awk '{ print $2 }')
            {
                (
                    trap '' XFSZ
                    exec prlimit --fsize="$limit" "${prog[@]}" 5<&-
                ) 2>&1 >"$tmp/out" | cat >"$tmp/err"
                status=${PIPESTATUS[0]}
            } 2>/dev/null
            head -c "$limit" "$expected" >"$tmp/prefix"
            if [[ $rest =~ the\ output\ is\ line\ ([0-9]+)\ and\ the\ \"([^\"]*)\"\ of\ line ]]; then
                { head -n "${BASH_REMATCH[1]}" "$expected"; printf '%s' "${BASH_REMATCH[2]}"; } \
                    >"$tmp/said-output"
                same readme-prlimit-output "$tmp/said-output" "$tmp/out"
            fi
            check "readme-prlimit-$limit" "$status" "$want_status" "$tmp/prefix" "$quoted"
        fi
    done
}

case $group in
transcript) transcript ;;
invariance) invariance ;;
write-errors) write_errors ;;
partial-writes) partial_writes ;;
out-of-memory) out_of_memory ;;
system-calls) system_calls ;;
write-failure-each-line) write_failure_each_line ;;
readme) readme ;;
manual-page) manual_page ;;
documents) documents ;;
install) install_rule "${@:5}" ;;
*)
    echo "run.sh: unknown group: $group" >&2
    exit 2
    ;;
esac
exit "$failed"
