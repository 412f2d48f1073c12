#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Nothing the program could read may change what it does: arguments,
# standard input, the environment, a comma-decimal locale, the folder it
# runs in, a pipe for standard output.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

locale_env=(LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8)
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
exit "$failed"
