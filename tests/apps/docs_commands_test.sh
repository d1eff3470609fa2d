#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The commands and paths the README and the pages of docs/ give still
# name what is there, so that a reader who pastes them does not meet a
# preset, a script or a program that has moved: every preset handed to
# cmake or ctest is one of CMakePresets.json, every file of the tree named
# in a command or between backticks exists, every program of the optimised
# build named there was built, and every page or file linked exists. (The
# README's lines for a machine without a desktop are run as pasted by
# readme_commands_test.)
# Usage: docs_commands_test.sh <source directory> <release build directory>
set -euo pipefail

source_dir=$(realpath "$1") release_dir=$(realpath "$2")
cd "$source_dir"
pages=(README.md docs/*.md)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

presets=$(sed -n 's/^ *"name": "\([^"]*\)".*/\1/p' CMakePresets.json | sort -u)

# What a reader copies: the indented blocks, and the text between backticks.
copied() {
    awk '/^    / { print substr($0, 5) }' "$1"
    grep -o '`[^`]*`' "$1" | tr -d '`'
}

for page in "${pages[@]}"; do
    while read -r preset; do
        grep -qxF "$preset" <<<"$presets" || fail "$page: no preset \"$preset\" in CMakePresets.json"
    done < <(copied "$page" | grep -oE -- '--preset[= ]+[A-Za-z0-9_-]+' | sed -E 's/--preset[= ]+//')

    # Paths from the top of the tree, and the programs of the build trees.
    # A placeholder (<dir>, …, *, $var) stands for what the reader chooses.
    while read -r path; do
        while [[ "$path" == *[.,:\;\)] ]]; do path=${path%?}; done
        [[ "$path" =~ [\<\>…*$] ]] && continue
        case "$path" in
            build/release/*) [ -e "$release_dir/${path#build/release/}" ] ||
                fail "$page: $path is not in the optimised build" ;;
            build/*)
                preset=${path#build/}
                preset=${preset%%/*}
                grep -qxF "$preset" <<<"$presets" || fail "$page: $path is in no preset's build tree" ;;
            *) [ -e "$path" ] || fail "$page: $path is not in the tree" ;;
        esac
    done < <(copied "$page" | tr ' \t"'"'"'=(' '\n' |
        grep -E '^(\./)?(apps|bench|build|cmake|docs|dynamics|plot|scripts|tests|window)/|^\./(run|test|package)$' |
        sed 's|^\./||' | sort -u)

    # Links to pages and files of the tree, from where the page lies.
    while read -r link; do
        link=${link%%#*}
        [ -n "$link" ] || continue
        [ -e "$(dirname "$page")/$link" ] || fail "$page: the link to $link leads nowhere"
    done < <(grep -oE '\]\([^)]+\)' "$page" | sed -E 's/^\]\(//; s/\)$//' | grep -vE '^[a-z]+:')
done

[ "$failures" -eq 0 ] || { echo "$failures paths or presets named in ${pages[*]} are not there"; exit 1; }
echo "every preset, path and link in ${pages[*]} is there"
