# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers that run commands as on another machine: a throwaway copy of this
# one, a minimal Debian root, and a terminal whose prompts are answered as a
# user would.  Sourced by lib.sh.
# can_make_scratch_machine: whether on_scratch_machine can work here: as
# root, with mount namespaces and overlayfs.
can_make_scratch_machine() {
    [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null && grep -qw overlay /proc/filesystems
}
# on_scratch_machine KEEP COMMAND...: COMMAND, as root, on a throwaway copy
# of this machine: an overlay of / whose changes go to a tmpfs of its own
# and are gone when it ends, except in the folder KEEP, which is the real
# one.  There a sudo that runs its command stands in for sudo, and rpm keeps
# its database in /var/lib/rpm, as on Fedora and openSUSE (Debian's keeps it
# in the user's home), so that rpm, dnf and zypper share it.  So a command
# that installs into the system, or a wrong uninstall, changes nothing here.
# With SCRATCH_PIVOT=yes the copy is made the root of the mount namespace
# (pivot_root), not only of the command (chroot), so that an ordinary user
# there can make user namespaces of its own (bubblewrap, mmdebstrap's
# unshare mode), which the kernel refuses in a chroot.
on_scratch_machine() {
    local scratch status=0
    scratch=$(mktemp -d)
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    unshare -m --propagation private bash -c '
        set -e
        scratch=$1 keep=$2 here=$3 pivot=$4
        shift 4
        mount -t tmpfs scratch "$scratch"
        mkdir -p "$scratch/upper" "$scratch/work" "$scratch/root"
        mount -t overlay scratch -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" \
            "$scratch/root"
        mount --rbind /dev "$scratch/root/dev"
        mount --rbind /sys "$scratch/root/sys"
        mount -t proc proc "$scratch/root/proc"
        mkdir -p "$scratch/root$keep"
        mount --bind "$keep" "$scratch/root$keep"
        printf "#!/bin/sh\n# A stand-in for sudo on a scratch machine: already root.\nexec \"\$@\"\n" \
            >"$scratch/root/usr/local/bin/sudo"
        chmod 0755 "$scratch/root/usr/local/bin/sudo"
        mkdir -p "$scratch/root/etc/rpm"
        echo "%_dbpath /var/lib/rpm" >"$scratch/root/etc/rpm/macros.scratch-machine"
        if [ "$pivot" = yes ]; then
            mkdir -p "$scratch/root/.scratch-old"
            cd "$scratch/root"
            pivot_root . .scratch-old
            umount -l /.scratch-old
            rmdir /.scratch-old
            exec env -C "$here" "$@"
        fi
        exec chroot "$scratch/root" env -C "$here" "$@"
    ' - "$scratch" "$(full_path "$1")" "$PWD" "${SCRATCH_PIVOT:-no}" "${@:2}" || status=$?
    rmdir "$scratch" 2>/dev/null || true
    return "$status"
}
# can_make_debian_root: whether mmdebstrap --mode=root and in_root can work
# here: as root, with mount namespaces.
can_make_debian_root() {
    [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null
}
# root_skip REASON...: the cell cannot make a Debian root here, for want of
# root or of a mount namespace, and skips, saying which; where it could
# make one, that is no reason, and the cell fails.
root_skip() {
    if [ "$(id -u)" != 0 ]; then skip not-root "$* (making a Debian root needs root)"; fi
    skip no-namespace "$* (making a Debian root needs a mount namespace)"
}
# mirror_entry SUITE DIR: the deb line of this machine's own Debian mirror,
# the one its own release comes from, for SUITE's main archive; DIR is a
# folder for debian-entries' scratch files.
mirror_entry() {
    local codename
    codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
    bash packaging/release/debian-entries deb "$2" | awk -v own="$codename" -v suite="$1" '{
        for (i = 1; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) break
        if ($(i + 1) == own) { line = ""; for (j = 1; j <= i; j++) line = line $j " "; print line suite " main"; exit } }'
}
# in_root ROOT COMMAND...: COMMAND in the Debian root ROOT, with /proc, /sys
# and /dev.
in_root() {
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    unshare -m --propagation private bash -c 'set -e; r=$1; shift
        mount -t proc proc "$r/proc"; mount --rbind /sys "$r/sys"; mount --rbind /dev "$r/dev"
        exec chroot "$r" "$@"' - "$@"
}
# Sets, when sourced: as_nobody, the words that run a command as nobody,
# whose home in a root is /home/ci.
# shellcheck disable=SC2034 # the cells that source this file use it
as_nobody=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups env HOME=/home/ci)
# as_a_user_answers COMMAND: COMMAND, a line of shell, run in a terminal of
# its own (script), answering its prompts as a user who wants it done
# would: yes to "Continue?", "Is this ok [y/N]", "Do you want to continue?
# [Y/n]", abort at "Abort, retry, ignore?"; its output goes to standard
# output, its status is its own.
as_a_user_answers() {
    local char seen="" status=0 pid out in
    coproc prompted { timeout 600 script -qfec "$1" /dev/null; }
    # bash forgets a coprocess's descriptors and number once it ends.
    # shellcheck disable=SC2154 # coproc sets it
    pid=$prompted_PID
    exec {out}<&"${prompted[0]}" {in}>&"${prompted[1]}"
    while IFS= read -r -N 1 -u "$out" char; do
        printf '%s' "$char"
        seen+=$char
        case $seen in
        *"Continue? "*": "* | *"[y/N]: "* | *"[Y/n] "*)
            printf 'y\n' >&"$in"
            seen=""
            ;;
        *"Abort, retry, ignore? "*": "*)
            printf 'a\n' >&"$in"
            seen=""
            ;;
        esac
    done
    exec {out}<&- {in}>&-
    wait "$pid" || status=$?
    return "$status"
}
# in_root_with ROOT DIR COMMAND...: COMMAND in the Debian root ROOT, as
# in_root, with this machine's folder DIR seen at its own path there.
in_root_with() {
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    unshare -m --propagation private bash -c 'set -e; r=$1 d=$2; shift 2
        mount -t proc proc "$r/proc"; mount --rbind /sys "$r/sys"; mount --rbind /dev "$r/dev"
        mkdir -p "$r$d"; mount --bind "$d" "$r$d"
        exec chroot "$r" "$@"' - "$@"
}
# debian_root ROOT PACKAGES [ARCHITECTURES]: a minimal root of this
# machine's own suite, from its own mirror, with the packages PACKAGES
# (comma-separated), for the architectures given (comma-separated, this
# machine's by default).
debian_root() {
    local codename entry
    codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
    entry=$(mirror_entry "$codename" "$(dirname "$1")")
    [ -n "$entry" ] || { echo "no Debian entry for $codename here"; exit 1; }
    rm -rf "$1"
    mmdebstrap --quiet --variant=minbase --mode=root ${3:+"--architectures=$3"} --include="$2" \
        "$codename" "$1" "$entry"
}
