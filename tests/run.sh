#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Black-box tests of the built program: the exact bytes of standard output and
# standard error, and the exit status.
#
#   run.sh [--emulator=WORD]... [--platform=Linux|Windows|WASI]
#          [--run-timeout=SECONDS] GROUP
#          PROGRAM FAILALLOC_PROGRAM PROBE_PROGRAM [CMAKE BUILD_DIR CONFIG]
#
# The platform is the one the programs are built for (Linux when not given):
# a Windows program writes its lines with CRLF, and each platform reports
# failures in its own way.  Each run of a program is stopped after SECONDS
# (120 when not given), and its case fails as hung.  GROUP is one of the files in groups/, without
# its .sh: that folder is the list of groups, and CTest registers each of
# them (CMakeLists.txt).  The install group also takes the cmake command,
# the build folder and the configuration to install from.  The three programs may be given by
# relative paths, as from the source folder (bash tests/run.sh transcript
# build/Test ...).  Each group is a script that reads these arguments
# through lib.sh, which holds what the groups share.
# Exit status: 0 pass, 1 fail, 77 skip.
set -u
group=
for arg; do
    if [[ $arg != --emulator=* && $arg != --platform=* && $arg != --run-timeout=* ]]; then
        group=$arg
        break
    fi
done
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z $group || $group == */* || ! -f $here/groups/$group.sh ]]; then
    echo "run.sh: unknown group: $group" >&2
    exit 2
fi
exec bash "$here/groups/$group.sh" "$@"
