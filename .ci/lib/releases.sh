# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the cells that make releases: a throwaway GnuPG home, the C
# library a static program holds, a test fixture of its source package, and
# a release changed and signed again.  Sourced by lib.sh; it reads nothing
# when sourced, so a script of a cell's own may source it alone.
# throwaway_gnupg: GNUPGHOME, exported, a new folder of its own, removed with
# its agent when the cell ends.  It lies in the temporary folder, not in the
# tree: gpg-agent keeps its sockets there, and a socket's path may not be
# long.
throwaway_gnupg() {
    GNUPGHOME=$(mktemp -d)
    export GNUPGHOME
    trap 'gpgconf --kill gpg-agent; rm -rf "$GNUPGHOME"' EXIT
}
# c_library_source CXX: "SOURCE VERSION" of the C library that CXX links
# statically, found as the compiler finds libc.a, independently of the
# build: its package's source, or for a cross C library the glibc its
# Built-Using names.
c_library_source() {
    local package fields
    package=$(dpkg-query -S "$(realpath "$("$1" -print-file-name=libc.a)")" | sed 's/: .*//')
    fields=$(dpkg-query -W -f '${source:Package} ${source:Version}|${Built-Using}' "$package")
    if [[ ${fields%%|*} == glibc\ * ]]; then
        echo "${fields%%|*}"
    else
        sed -n 's/.*\bglibc (= \([^)]*\)).*/glibc \1/p' <<<"${fields#*|}"
    fi
}
# c_library_sources CXX: the Debian source packages, "SOURCE VERSION" a
# line, whose source the release of a static program that CXX links
# carries for its C library: its package's own source, and for a cross C
# library the glibc that its Built-Using names too.
c_library_sources() {
    local package own
    package=$(dpkg-query -S "$(realpath "$("$1" -print-file-name=libc.a)")" | sed 's/: .*//')
    own=$(dpkg-query -W -f '${source:Package} ${source:Version}' "$package")
    echo "$own"
    c_library_source "$1" | grep -vFx "$own" || true
}
# dsc_files DSC: the files that the .dsc DSC names, one a line.
dsc_files() {
    awk '/^Checksums-Sha256:/ { f = 1; next } f && /^ / { print $3; next } f { exit }' "$1"
}
# library_source_fixture DIR SOURCE VERSION: a Debian source package made
# with dpkg-source -b under that name and version, in DIR, for a release to
# take as TEST_LIBRARY_SOURCES where the real one cannot be fetched.  It is
# a test fixture, and says so in every file: it holds nothing of SOURCE.
library_source_fixture() {
    local dir=$1 source=$2 version=$3 upstream tree work
    upstream=${version#*:}
    upstream=${upstream%-*}
    work=$(mktemp -d)
    tree=$work/$source-$upstream
    mkdir -p "$tree/debian/source"
    echo "CI test fixture standing in for the source of $source: not its source; never published." \
        >"$tree/FIXTURE"
    if [[ $version == *-* ]]; then
        # One upstream tarball for every version of it, as Debian has.
        if [ -e "$dir/${source}_$upstream.orig.tar.xz" ]; then
            cp "$dir/${source}_$upstream.orig.tar.xz" "$work/"
        else
            tar -C "$work" -cJf "$work/${source}_$upstream.orig.tar.xz" "$source-$upstream"
        fi
        echo '3.0 (quilt)' >"$tree/debian/source/format"
    else
        # A version with no Debian revision is a native package's.
        echo '3.0 (native)' >"$tree/debian/source/format"
    fi
    printf '%s (%s) unstable; urgency=medium\n\n  * CI test fixture, never published.\n\n -- CI <ci@example.invalid>  Fri, 18 Dec 2026 12:00:00 +0000\n' \
        "$source" "$version" >"$tree/debian/changelog"
    printf 'Source: %s\nMaintainer: CI <ci@example.invalid>\nStandards-Version: 4.6.2\n\nPackage: %s-fixture\nArchitecture: all\nDescription: CI test fixture, never published\n' \
        "$source" "$source" >"$tree/debian/control"
    (cd "$work" && dpkg-source -q -b "$source-$upstream") >/dev/null
    mkdir -p "$dir"
    mv "$work"/*.dsc "$work"/*.tar.* "$dir/"
    rm -rf "$work"
}
# flip FILE [OFFSET]: one byte of FILE changed, at OFFSET (by default its
# middle), the size the same.
flip() {
    local file=$1 offset=${2:-$(($(stat -c %s "$1") / 2))} byte
    byte=$(od -A n -t u1 -j "$offset" -N 1 "$file" | tr -d ' ')
    # shellcheck disable=SC2059 # the format is the byte, as an octal escape
    printf "\\$(printf '%03o' $(((byte + 1) % 256)))" |
        dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}
# signed_again DIR KEY: DIR's SHA256SUMS over every file in it, in its
# folders too (but the release key), and its signature by KEY.
signed_again() {
    (cd "$1" && rm -f SHA256SUMS SHA256SUMS.asc &&
        LC_ALL=C find . -type f ! -name 'SHA256SUMS*' ! -name '*-release-key.asc' -printf '%P\n' |
        LC_ALL=C sort | xargs sha256sum >SHA256SUMS &&
        gpg --batch --yes --local-user "$2" --armor --detach-sign -o SHA256SUMS.asc SHA256SUMS)
}
