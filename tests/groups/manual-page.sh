#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The manual page renders without a warning, mandoc's strictest lint finds
# nothing in it, its NAME line gives the project's summary, and its OUTPUT
# section, as a reader sees it, is what the program writes.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

page=$source_dir/Test.1
need_tool groff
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
# The summary is the project's, as CMakeLists.txt and the packages give it.
summary=$(sed -n 's/^  DESCRIPTION "\(.*\)"$/\1/p' "$source_dir/CMakeLists.txt")
name_line=$(sed -n '/^\.SH NAME$/ { n; p; q; }' "$page")
if [ -z "$summary" ] || [ "$name_line" != "Test \\- $summary" ]; then
    fail "manual-name: the NAME line is \"$name_line\", where the project's summary is \"$summary\""
fi
groff -man -Tutf8 -P-cbou "$page" |
    awk '/^OUTPUT$/ { s = 1; next } s && /^[^ ]/ { exit } s' |
    sed -n 's/^       //p' >"$tmp/section"
as_written "$tmp/section" >"$tmp/quoted"
# shellcheck disable=SC2016 # expect itself expands the snippet
expect manual-output 0 "$tmp/quoted" '' '"${prog[@]}"'
exit "$failed"
