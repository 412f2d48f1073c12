#!/bin/bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# The install rule puts the program and its manual page where a user, and
# man, look for them (a Windows or WASI program without a manual page,
# which describes the Linux program).  It takes, after the programs, the
# cmake command, the build folder and the configuration to install from.
# shellcheck source=SCRIPTDIR/../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

if ((${#more[@]} < 3)); then
    echo "run.sh: the install group needs the cmake command, the build folder and the configuration" >&2
    exit 2
fi
cmake=${more[0]} build=${more[1]} config=${more[2]} prefix=$tmp/prefix status=0
# cmake --install rewrites the build folder's list of installed files and
# the DESTDIR they went under; keep the user's own, which the uninstall
# target reads.
for kept in install_manifest.txt install_destdir.txt; do
    rm -f "$tmp/$kept"
    if [ -e "$build/$kept" ]; then cp -p "$build/$kept" "$tmp/$kept"; fi
done
"$cmake" --install "$build" --config "$config" --prefix "$prefix" >"$tmp/log" 2>&1 ||
    status=$?
for kept in install_manifest.txt install_destdir.txt; do
    if [ -e "$tmp/$kept" ]; then mv "$tmp/$kept" "$build/$kept"; else rm -f "$build/$kept"; fi
done
if [ "$status" != 0 ]; then
    fail "install: cmake --install failed:"
    cat "$tmp/log"
    exit "$failed"
fi
# As the build names it: Test, Test.exe, Test.wasm.
name=${prog[${#prog[@]} - 1]##*/}
# shellcheck disable=SC2016 # expect itself expands the snippet
expect installed-program 0 "$expected" '' '"${bound[@]}" "${emulator[@]}" "$prefix/bin/$name"'
# A Windows or WASI program's install has no manual page.
if [ "$platform" = Windows ] || [ "$platform" = WASI ]; then
    if [ -e "$prefix/share/man" ]; then fail "installed-manual: a $platform install has a manual page"; fi
    exit "$failed"
fi
# Minimal images may hold a stand-in man that formats nothing.
if ! man -l "$source_dir/Test.1" >/dev/null 2>&1; then
    echo "note: no working man here; the manual page's place is not checked"
    exit "$failed"
fi
found=$(man -M "$prefix/share/man" -w Test 2>&1)
case $found in
"$prefix/share/man/man1/Test.1.gz" | "$prefix/share/man/man1/Test.1") ;;
*) fail "installed-manual: man -M $prefix/share/man -w Test gave: $found" ;;
esac
MANWIDTH=80 man -M "$prefix/share/man" Test >"$tmp/installed" 2>&1
MANWIDTH=80 man -l "$source_dir/Test.1" >"$tmp/source" 2>&1
same_file installed-manual-reads-as-source "$tmp/source" "$tmp/installed"
exit "$failed"
