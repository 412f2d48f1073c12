#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# A failed write is reported once and ends with status 1: a full device, a
# closed standard output, a broken pipe with SIGPIPE ignored; with SIGPIPE
# at its default the program dies of it, as filters do, where the platform
# has it (Linux); elsewhere the write fails as with SIGPIPE ignored.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# shellcheck disable=SC2034 # the snippets use it
default=()
broken_pipe
# shellcheck disable=SC2016 # expect itself expands the snippets
{
    expect full-disk 1 "$tmp/empty" "$(message write-error "$(reason ENOSPC)")" \
        '"${prog[@]}" >/dev/full'
    if stdout_stays_closed; then
        expect closed-stdout 1 "$tmp/empty" "$(message write-error "$(reason EBADF)")" \
            'env -u LD_PRELOAD "${prog[@]}" >&-'
    fi
    expect broken-pipe-sigpipe-ignored 1 "$tmp/empty" "$(message write-error "$(reason "$pipe_error")")" \
        '(trap "" PIPE; exec "${prog[@]}") >&4'
    if at_default PIPE 13; then
        if $sigpipe_kills; then
            expect broken-pipe 141 "$tmp/empty" '' '"${default[@]}" "${prog[@]}" >&4'
        else
            expect broken-pipe 1 "$tmp/empty" "$(message write-error "$(reason "$pipe_error")")" \
                '"${default[@]}" "${prog[@]}" >&4'
        fi
    fi
}
exec 4>&-
exit "$failed"
