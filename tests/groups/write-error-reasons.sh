#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# A failed write is reported with its own reason, whatever the calls after it
# do to errno.  The test-only build is made to change errno in calls that
# succeed, as C lets any library call do: its allocations leave errno at
# ENOMEM, as an allocator may, and its strtol, where the linker can wrap it,
# sets EINVAL when it converts nothing, as POSIX lets strtol do (the line
# "this is number 123").  On a full device, under a file size limit and for
# a pipe with no reader, it must still give that failure's own reason.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

clobber=(env TEST_CLOBBER_ERRNO=1 "TEST_CLOBBER_ERRNO_MARK=$tmp/clobbered")
# That it does change errno, or the cases below would prove nothing.
"${clobber[@]}" "${failalloc[@]}" >/dev/null 2>&1
kinds=$(sort -u "$tmp/clobbered" 2>/dev/null | paste -sd ' ')
case " $kinds " in
*" new "*) ;;
*) fail "clobbering: the test-only build changed errno after no allocation (it said: $kinds)" ;;
esac
if [[ " $kinds " != *" strtol "* ]]; then
    echo "note: the linker cannot wrap strtol here: only the allocations change errno"
fi
broken_pipe
# shellcheck disable=SC2016 # expect itself expands the snippets
{
    expect full-disk 1 "$tmp/empty" "$(message write-error "$(reason ENOSPC)")" \
        '"${clobber[@]}" "${failalloc[@]}" >/dev/full'
    expect broken-pipe-sigpipe-ignored 1 "$tmp/empty" "$(message write-error "$(reason "$pipe_error")")" \
        '(trap "" PIPE; exec "${clobber[@]}" "${failalloc[@]}") >&4'
}
exec 4>&-
if command -v prlimit >/dev/null; then
    # Nothing fits; standard error goes to a pipe, which the limit does not reach.
    status=0
    {
        (
            trap '' XFSZ
            exec prlimit --fsize=0 "${clobber[@]}" "${failalloc[@]}" 5<&-
        ) 2>&1 >"$tmp/out" | cat >"$tmp/err" || status=${PIPESTATUS[0]}
    } 2>/dev/null
    check file-size-limit "$status" 1 "$tmp/empty" "$(message write-error "$(reason "$fsize_error")")"
else
    echo "note: prlimit not found: the file size limit is not tried"
fi
# A write that fails with no error to name (errno left at 0): the message
# gives no reason, where "Success" would be one.  The failing fwrite is in
# the test-only build where the program is linked dynamically on Linux.
rm -f "$tmp/fwrite-failed"
if [ "$platform" = Linux ] && command -v readelf >/dev/null &&
    readelf -l "${failalloc[${#failalloc[@]} - 1]}" | grep INTERP >/dev/null; then
    # shellcheck disable=SC2016 # expect itself expands the snippet
    expect no-reason 1 "$tmp/empty" "$(message write-error-no-reason)" \
        'env TEST_FAIL_FWRITE=1 TEST_FAIL_FWRITE_MARK="$tmp/fwrite-failed" "${failalloc[@]}"'
    [ -e "$tmp/fwrite-failed" ] || fail "no-reason: the test-only fwrite did not fail the write"
else
    echo "note: a write that fails with no reason is not tried: the test-only fwrite stands in only where the program is linked dynamically on Linux"
fi
echo "note: the calls that changed errno: $kinds"
exit "$failed"
