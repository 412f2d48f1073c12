#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Each allocation the program makes, failed in turn until a run ends before
# the failing one.  A failed allocation leaves the lines before it complete,
# gives one diagnostic and ends the run with status 1, not an abort.
#
# Where the failures may come is fixed by when the program builds its string
# values: a value needs memory of its own only when its text is longer than
# the string type's inline capacity, which the probe asks of the library at
# hand.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

last=0 limit=100 got=() want=()
capacity=$("${probe[@]}" string-capacity | tr -d '\r') || {
    fail "allocations: the probe could not tell the string capacity"
    exit "$failed"
}
# The string values in the order they are built, each after the lines
# written before it.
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
        exit "$failed"
    fi
    rm -f "$tmp/failed-here"
    status=0
    TEST_FAIL_ALLOC=$n TEST_FAIL_ALLOC_MARK=$tmp/failed-here \
        "${failalloc[@]}" >"$tmp/out" 2>"$tmp/err" || status=$?
    [ -e "$tmp/failed-here" ] || break
    lines=$(wc -l <"$tmp/out")
    head -n "$lines" "$expected" >"$tmp/prefix"
    check "allocation-$n" "$status" 1 "$tmp/prefix" "$(message out-of-memory)"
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
exit "$failed"
