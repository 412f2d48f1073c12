#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The eight lines, nothing on standard error, status 0.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# shellcheck disable=SC2016 # expect itself expands the snippet
expect transcript 0 "$expected" '' '"${prog[@]}"'
exit "$failed"
