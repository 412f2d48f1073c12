#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# A device that fills up mid-line, stood in for by the file size limit: the
# kernel takes a write up to byte N and refuses the rest.  The output is then
# the first N bytes of the transcript: the lines before the failing write
# whole, the failing one cut where the limit fell, nothing after it.  With
# SIGXFSZ ignored the refusal is reported; at its default the program is
# killed, as any program is, where the platform lets the signal reach it
# (not under Node.js, which ignores it).  Standard error goes to a pipe, which the limit
# does not reach.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

need_tool prlimit "prlimit (util-linux)"
default=()
size=$(wc -c <"$expected")
while read -r name limit signal <&5; do
    if [ "$signal" = ignored ] || ! $sigxfsz_kills; then
        default=()
        [ "$signal" = ignored ] || at_default XFSZ 25 || continue
        want_status=1 want_err="$(message write-error "$(reason "$fsize_error")")"
        if ((limit >= size)); then
            want_status=0 want_err=
        fi
    else
        at_default XFSZ 25 || continue
        want_status=153 want_err=
    fi
    head -c "$limit" "$expected" >"$tmp/prefix"
    # The test shell's own report of a killed program goes to /dev/null.
    status=0
    {
        (
            [ "$signal" = ignored ] && trap '' XFSZ
            exec "${default[@]}" prlimit --fsize="$limit" "${prog[@]}" 5<&-
        ) 2>&1 >"$tmp/out" | cat >"$tmp/err" || status=${PIPESTATUS[0]}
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
exit "$failed"
