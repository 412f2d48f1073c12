#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The README's Output block is what the program writes (with CRLF on
# Windows, as its standard text mode writes lines).
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

"${prog[@]}" >"$tmp/real"
awk '/^## Output$/ { s = 1; next } s && /^```/ { if (f) exit; f = 1; next } f' \
    "$source_dir/README.md" >"$tmp/block"
as_written "$tmp/block" >"$tmp/quoted"
same_file readme-output "$tmp/real" "$tmp/quoted"
exit "$failed"
