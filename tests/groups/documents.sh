#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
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
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

linux_only "the manual page and the README's \"When something fails\" say what the Linux program does; the README's section for this platform says what differs"
page=$source_dir/Test.1
readme=$source_dir/README.md
# A quoted diagnostic, as Markdown code: `Test: ...`.
# shellcheck disable=SC2016 # the backticks are Markdown's, not the shell's
code='`Test: [^`]*`'
statuses=" " diagnostics=""
# shellcheck disable=SC2034 # the snippets use it
default=()
declare -A status_of=() diagnostic_of=()

# happened NAME SNIPPET: runs a case and keeps its status and diagnostic.
happened() {
    status_of[$1]=0
    eval "$2" >"$tmp/out" 2>"$tmp/err" 5<&- || status_of[$1]=$?
    diagnostic_of[$1]=$(cat "$tmp/err")
    statuses+="${status_of[$1]} "
    [ -z "${diagnostic_of[$1]}" ] || diagnostics+="${diagnostic_of[$1]}"$'\n'
}
# case_of REGEX: the case whose diagnostic matches the extended regular
# expression REGEX.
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
# pattern TEXT PLACEHOLDER: TEXT as an extended regular expression that takes
# any text where PLACEHOLDER stands.
pattern() {
    local text
    text=$(sed -E 's/[][\.^$*+?(){}|]/\\&/g' <<<"$1")
    echo "${text//"$2"/.+}"
}
# is_status N: whether some case gave status N.
is_status() { [[ $statuses == *" $1 "* ]]; }
# section NAME: the manual page's section NAME, as rendered in $tmp/page.
section() { awk -v s="$1" '$0 == s { f = 1; next } f && /^[^ ]/ { exit } f' "$tmp/page"; }

# make_the_failures: every case, once.
make_the_failures() {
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
                # shellcheck disable=SC2034 # dash expands it, through happened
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
}

# manual_exit_status: EXIT STATUS holds "       N      text" entries, then
# prose.
manual_exit_status() {
    local n text name entries=" "
    section "EXIT STATUS" >"$tmp/exit"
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
}

# manual_diagnostics: each DIAGNOSTICS entry's tag, "reason" standing for the
# error's text, matches a diagnostic given, and each one given an entry.
manual_diagnostics() {
    local line text matched
    section DIAGNOSTICS | sed -En 's/^       ([^ ].*)$/\1/p' >"$tmp/tags"
    [ -s "$tmp/tags" ] || fail "manual-diagnostics: no entry found"
    while IFS= read -r line; do
        case_of "$(pattern "$line" reason)" >/dev/null ||
            fail "manual-diagnostics: the program never said \"$line\""
    done <"$tmp/tags"
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        matched=false
        while IFS= read -r text; do
            if grep -Exq -- "$(pattern "$text" reason)" <<<"$line"; then matched=true; fi
        done <"$tmp/tags"
        $matched || fail "manual-diagnostics: \"$line\" has no entry"
    done <<<"$diagnostics"
}

# manual_examples: EXAMPLES holds "$ COMMAND" lines, each followed by what it
# writes.
manual_examples() {
    local example found=false
    mkdir -p "$tmp/bin"
    printf '#!/bin/sh\nexec %s "$@"\n' "$(printf '%q ' "${prog[@]}")" >"$tmp/bin/Test"
    chmod +x "$tmp/bin/Test"
    section EXAMPLES | awk -v dir="$tmp" '
        /^       \$ / { n++; sub(/^       \$ /, ""); print > (dir "/example-" n ".sh"); close(dir "/example-" n ".sh")
                      printf "" > (dir "/example-" n ".want"); next }
        n && /^       / { sub(/^       /, ""); print >> (dir "/example-" n ".want"); close(dir "/example-" n ".want") }
        /^$/ { n = n }'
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
}

# readme_prlimit_example SAID: the output, diagnostic and status that the
# item SAID gives its prlimit example.
readme_prlimit_example() {
    local said=$1 limit rest quoted want_status status
    [[ $said =~ prlimit\ --fsize=([0-9]+) ]] || return 0
    prlimit_examples=$((prlimit_examples + 1))
    limit=${BASH_REMATCH[1]} rest=${said#*prlimit --fsize=}
    quoted=$(grep -Eo "$code" <<<"$rest" | head -n 1 | tr -d '`')
    want_status=$(grep -Eo 'status [0-9]+' <<<"$rest" | head -n 1 | awk '{ print $2 }')
    status=0
    {
        (
            trap '' XFSZ
            exec prlimit --fsize="$limit" "${prog[@]}" 5<&-
        ) 2>&1 >"$tmp/out" | cat >"$tmp/err" || status=${PIPESTATUS[0]}
    } 2>/dev/null
    head -c "$limit" "$expected" >"$tmp/prefix"
    if [[ $rest =~ the\ output\ is\ line\ ([0-9]+)\ and\ the\ \"([^\"]*)\"\ of\ line ]]; then
        { head -n "${BASH_REMATCH[1]}" "$expected"; printf '%s' "${BASH_REMATCH[2]}"; } \
            >"$tmp/said-output"
        same_file readme-prlimit-output "$tmp/said-output" "$tmp/out"
    else
        fail "readme-prlimit-output: its item does not say the output as 'the output is line N and the \"...\" of line N+1', so it cannot be checked"
    fi
    [ -n "$quoted" ] || fail "readme-prlimit-$limit: its item quotes no diagnostic (\`Test: ...\`) after the example"
    [ -n "$want_status" ] || fail "readme-prlimit-$limit: its item gives no \"status N\" after the example"
    check "readme-prlimit-$limit" "$status" "$want_status" "$tmp/prefix" "$quoted"
}

# readme_failures: the README's "When something fails", item by item.
readme_failures() {
    local item said quoted name n first_case
    awk '/^## When something fails$/ { f = 1; next } f && /^## / { exit } f' "$readme" |
        awk '/^- / { n++ } n { print > (dir "/item-" n) }' dir="$tmp"
    [ -e "$tmp/item-1" ] || fail "readme-failures: no item found"
    prlimit_examples=0
    for item in "$tmp"/item-*; do
        [ -e "$item" ] || break
        said=$(tr '\n' ' ' <"$item" | tr -s ' ')
        first_case=""
        while IFS= read -r quoted; do
            name=$(case_of "$(pattern "$quoted" "<reason>")") ||
                { fail "readme-failures: the program never said \"$quoted\""; continue; }
            [ -n "$first_case" ] || first_case=$name
        done < <({ grep -Eo "$code" <<<"$said" || :; } | tr -d '`')
        # An item need not give a status.
        n=$(grep -Eo 'exits [0-9]+' <<<"$said" | head -n 1 | awk '{ print $2 }') || n=""
        if [ -n "$n" ] && [ -n "$first_case" ] && [ "$n" != "${status_of[$first_case]}" ]; then
            fail "readme-failures: \"exits $n\", where $first_case gives status ${status_of[$first_case]}"
        fi
        while read -r _ n; do
            is_status "$n" || fail "readme-failures: no case gave status $n"
        done < <(grep -Eo '(exits|status) [0-9]+' <<<"$said")
        readme_prlimit_example "$said"
    done
    ((prlimit_examples > 0)) || fail "readme-prlimit: no item of \"When something fails\" has its prlimit example"
}

need_tool groff
need_tool prlimit
make_the_failures
groff -man -Tascii -P-cbou -rLL=2000n "$page" >"$tmp/page"
manual_exit_status
manual_diagnostics
manual_examples
readme_failures
exit "$failed"
