#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The write of line N fails (strace injects the error): lines 1 to N-1 are out
# whole, and the diagnostic gives that error's reason.
# Labels: strace
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

linux_only "strace would see the system calls of the runtime that runs the program, not the program's"
need_strace inject
while read -r n error <&5; do
    head -n $((n - 1)) "$expected" >"$tmp/prefix"
    expect "line-$n-$error" 1 "$tmp/prefix" "$(message write-error "$(reason "$error")")" \
        "\"\${bound[@]}\" strace -qq -o /dev/null -e trace=write -e inject=write:error=$error:when=$n \"\${bare_prog[@]}\""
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
exit "$failed"
