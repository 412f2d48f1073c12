#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Every line reaches the output in a write of its own as it ends, to a file and
# to a pipe alike, nothing else is written anywhere, and nothing is read.
# Labels: strace
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

linux_only "strace would see the system calls of the runtime that runs the program, not the program's"
trace=(-qq -e signal=none -e 'trace=write,writev,pwrite64,pwritev,pwritev2' -s 256 -o "$tmp/trace")
need_strace trace
# The lines hold no character that strace would escape.
while IFS= read -r line; do
    printf 'write(1, "%s\\n", %d) = %d\n' "$line" $((${#line} + 1)) $((${#line} + 1))
done <"$expected" >"$tmp/want_trace"
for target in file pipe; do
    if [ "$target" = file ]; then
        "${bound[@]}" strace "${trace[@]}" "${bare_prog[@]}" >"$tmp/out"
    else
        "${bound[@]}" strace "${trace[@]}" "${bare_prog[@]}" | cat >"$tmp/out"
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
"${bound[@]}" strace -qq -e signal=none -e 'trace=read,readv,pread64,preadv,preadv2' -o "$tmp/trace" \
    "${bare_prog[@]}" <"$expected" >/dev/null
if grep -E '^[a-z0-9]+\(0,' "$tmp/trace"; then
    fail "no-stdin-read: the program read its standard input"
fi
exit "$failed"
