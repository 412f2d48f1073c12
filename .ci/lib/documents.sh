# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the Test authors
# SPDX-License-Identifier: MIT
# Helpers for the documents' shell blocks: finding them, and running them so
# that any command that fails stops them.  Sourced by lib.sh.
# document_blocks DOCUMENT DIR: each shell block of DOCUMENT (one that opens
# with a sh fence) as a file DIR/NN-line-L-KIND.sh, in the document's order:
# L its first line, KIND what the comment on the line before it says (the
# docs cell lists them): run, machine, release, machine-release, may-fail,
# rebuild or git.  A block may be indented, as in a list item.
document_blocks() {
    mkdir -p "$2"
    awk -v dir="$2" '
        # A block in a list item is indented: its lines lose that indent.
        open && $0 == indent "```" { open = 0; close(file); next }
        open { sub("^" indent, ""); print > file; next }
        /^ *```sh$/ {
            n++
            indent = $0; sub(/```sh$/, "", indent)
            file = sprintf("%s/%02d-line-%d-%s.sh", dir, n, NR + 1, kind ? kind : "run")
            printf "" > file
            open = 1
            kind = ""
            next
        }
        { line = $0; sub(/^ +/, "", line)
          kind = line == "<!-- changes the machine -->" ? "machine" : \
                 line == "<!-- in a folder of a signed release -->" ? "release" : \
                 line == "<!-- changes the machine, in a folder of a signed release -->" ? "machine-release" : \
                 line == "<!-- may fail -->" ? "may-fail" : \
                 line == "<!-- run by the rebuild cell -->" ? "rebuild" : \
                 line == "<!-- run by the rebuild-snapshot cell, with its own snapshot -->" ? "snapshot" : \
                 line == "<!-- needs the git checkout -->" ? "git" : "" }
    ' "$1"
}
# tree_repository GITDIR TREE: a throwaway git repository at GITDIR of the
# tree TREE, everything in it committed, its git folder apart, so that the
# blocks run in TREE see no checkout.
tree_repository() {
    local git=(git --git-dir="$1" --work-tree="$2")
    "${git[@]}" init -q
    "${git[@]}" add -A
    "${git[@]}" -c user.name="Docs CI" -c user.email=docs-ci@example.invalid commit -qm "the tree as CI has it"
}
# left_behind GITDIR TREE: what has changed in TREE since tree_repository
# made GITDIR, as git status says it, one a line: a file changed, or one
# that .gitignore does not name.
left_behind() {
    git --git-dir="$1" --work-tree="$2" status --porcelain --untracked-files=all
}
# targets_stale DOC TREE: where building.md DOC's tables of targets say
# another thing than TREE's packaging/targets, one line each: its Targets
# table is that list, and its Toolchains table has a row for each cross
# target (one with no toolchain file of the project's), which names its
# Debian architecture.
targets_stale() {
    local in_table targets toolchains host_arch arch compiler
    in_table=$(awk -F'|' '/^\| target \| Debian arch/ { on = 1; next } on && /^\|---/ { next }
        on && /^\|/ { gsub(/ /, "", $3); print $3; next } on { exit }' "$1" | sort)
    targets=$(awk '!/^#/ && NF { print $1 }' "$2/packaging/targets" | sort)
    [ "$in_table" = "$targets" ] ||
        echo "its table of targets is not packaging/targets: $(diff <(echo "$in_table") <(echo "$targets") | grep '^[<>]' | tr '\n' ' ')"
    toolchains=$(awk -F'|' '/^\| compiler \| target \|/ { on = 1; next } on && /^\|---/ { next }
        on && /^\|/ && $2 ~ /cross/ { print $3; next } on && !/^\|/ { exit }' "$1")
    [ -n "$toolchains" ] || echo "it has no table of toolchains with cross rows (compiler | target | ...)"
    host_arch=$(dpkg --print-architecture)
    while read -r arch compiler _; do
        [[ -n $arch && $arch != \#* && $arch != "$host_arch" ]] || continue
        [ ! -f "$2/cmake/toolchains/$compiler.cmake" ] || continue
        grep -E "(^|[^a-z0-9])$arch([^a-z0-9]|$)" <<<"$toolchains" >/dev/null ||
            echo "its table of toolchains has no row for the cross target $arch of packaging/targets"
    done <"$2/packaging/targets"
}
# hides_a_failure BLOCK: whether BLOCK hides a failed command from the shell
# (|| true, || :, set +e, set +o errexit or pipefail); prints those lines.
hides_a_failure() {
    grep -nE '\|\|[[:space:]]*(true|:)([[:space:];)]|$)|(^|[;&|[:space:]])set[[:space:]]+\+[a-zA-Z]*e|set[[:space:]]+\+o[[:space:]]+(errexit|pipefail)' \
        "$1"
}
# block_runner BLOCK: a script that runs BLOCK one top-level command at a
# time, each through eval under errexit, so that any of them that fails, a
# list or an if included, stops it with that command's status.  A command
# ends where bash finds it whole: no syntax error, no here-document left
# open, no line continued with a backslash.  A negated command ("! grep
# ...") must give status 1, "did not match": any other status of the
# command, 2 for one that could not run (a misspelt option, a missing
# file), stops the block as a failure, which "!" alone would call success.
# It must be one pipeline: "! a && b" would hide what a gave.
block_runner() {
    local line chunk="" said inner
    echo 'set -e -o pipefail'
    # shellcheck disable=SC2016 # the runner expands it
    echo 'did_not_match() { local status=0; eval "$1" || status=$?; [ "$status" = 1 ] ||
        { echo "the negated command gave status $status, not 1 (did not match): $1" >&2; exit 1; }; }'
    while IFS= read -r line || [ -n "$line" ]; do
        chunk+="$line"$'\n'
        [[ $line == *\\ ]] && continue
        said=$(bash -n -c "$chunk" 2>&1) || continue
        [ -z "$said" ] || continue
        if [[ $chunk =~ ^[[:space:]]*![[:space:]]+(.*)$ ]]; then
            inner=${BASH_REMATCH[1]}
            if [[ $inner == *'&&'* || $inner == *'||'* || $inner == *';'* ]]; then
                echo "$1: a negated list, whose status hides its commands': ${chunk%$'\n'}" >&2
                return 1
            fi
            printf 'did_not_match %q\n' "$inner"
        else
            printf 'eval %q\n' "$chunk"
        fi
        chunk=""
    done <"$1"
    if [ -n "${chunk//[[:space:]]/}" ]; then
        echo "$1: the block ends inside a command" >&2
        return 1
    fi
}
# text_blocks README DIR: the blocks of a Windows or WASI package's README,
# lines indented by four, each as a file DIR/NN-KIND (CRs dropped, the
# indent too), in the README's order.  KIND is what the block is, from its
# first word and the paragraph before it: cmd (run in Windows' cmd),
# untried (certutil and PowerShell, which Wine has not for real), gpg, sh
# (node, sha256sum), output (what the block before it prints: the
# paragraph says "It prints:"), or name (a file name).  A block of any other
# kind stops the caller: CI would not check it.
text_blocks() {
    mkdir -p "$2"
    tr -d '\r' <"$1" | awk -v dir="$2" '
        function kind_of(first, para) {
            if (para ~ /It prints:$/) return "output"
            if (first ~ /^(certutil|Get-FileHash)$/) return "untried"
            if (first == "gpg") return "gpg"
            if (first ~ /^(node|sha256sum|bin\/Test)$/) return "sh"
            if (first == "man") return "man"
            if (first == "gdb") return "gdb"
            if (first ~ /^lldb(-[0-9]+)?$/) return "lldb"
            if (para ~ /[Ii]n cmd/) return "cmd"
            if (first ~ /^[A-Za-z0-9_.+-]+\.(zip|tar\.gz)$/) return "name"
            return "unknown"
        }
        # A block opens after an empty line; a paragraph is the lines
        # since the last empty one.
        /^    [^ ]/ && !open && blank { split(substr($0, 5), w, " "); n++
            file = sprintf("%s/%02d-%s", dir, n, kind_of(w[1], para)); open = 1 }
        open && /^    / { print substr($0, 5) > file; next }
        open && /^$/ { close(file); open = 0 }
        /^$/ { blank = 1; if (!open) last = ""; next }
        { blank = 0; last = last " " $0; para = last }'
    if [ -n "$(find "$2" -name '*-unknown')" ]; then
        echo "$1: a block CI does not know how to check:"
        cat "$2"/*-unknown
        exit 1
    fi
    [ -n "$(ls -A "$2")" ] || { echo "$1: no blocks"; exit 1; }
}
# printed_by BLOCK: the output block that follows BLOCK, one of
# text_blocks', which says what BLOCK prints; stops the caller where there
# is none, saying so on standard error (it is called in a substitution).
printed_by() {
    local next
    next=$(printf '%02d' $((10#$(basename "$1" | cut -d- -f1) + 1)))
    [ -f "$(dirname "$1")/$next-output" ] ||
        { echo "the README's block is not followed by what it prints: $(cat "$1")" >&2; exit 1; }
    echo "$(dirname "$1")/$next-output"
}
